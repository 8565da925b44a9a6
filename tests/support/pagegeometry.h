#pragma once

#include "framework/controls/crbase.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/printable.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

#include <functional>

// The geometry of a laid-out page as the user sees it: which controls show, where they stand on
// the page, and what is wrong with them (outside the page, over a sibling, a caption that does
// not fit its label). The request pages and the contract template's chapters are checked with
// the same rules.
namespace pagegeometry {

using namespace Qt::Literals::StringLiterals;

// Shown on its page: the control and every parent up to the page (which itself may be off
// screen) are not hidden.
inline bool shownOn(const QWidget *control, const QWidget *page)
{
    for (const QWidget *w = control; w && w != page; w = w->parentWidget())
        if (w->isHidden() || w->isWindow())
            return false;
    return true;
}

// A control whose own children are the toolkit's business (an edit's viewport, a box's glyph).
inline bool closedControl(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w);
}

// The controls of a page the user sees: shown, not inside a closed control.
inline QList<QWidget *> pageControls(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!shownOn(w, page))
            continue;
        bool inside = false;
        for (const QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget())
            inside = inside || closedControl(p);
        if (!inside)
            controls.append(w);
    }
    return controls;
}

inline QString nameOf(const QWidget *w)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName();
    if (!text.isEmpty())
        name += u" \""_s + text.left(40) + u"\""_s;
    return name;
}

inline QString rectText(const QRect &r)
{
    return u"(%1,%2 %3x%4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QRect onPage(const QWidget *w, const QWidget *page)
{
    return {w->mapTo(page, QPoint()), w->size()};
}

// Backgrounds and frames that stand under other controls by design.
inline bool background(const QWidget *w)
{
    return qobject_cast<const kyShape *>(w) != nullptr;
}

// A caption label under its button of the same text: the button shows on screen, the label
// prints.
inline bool printedCaptionUnder(const QWidget *a, const QWidget *b)
{
    const auto *label = qobject_cast<const QLabel *>(a);
    const auto *button = qobject_cast<const QAbstractButton *>(b);
    return label && button && label->geometry() == button->geometry() &&
           label->text() == button->text() && !PrintableOf(const_cast<QWidget *>(b));
}

// Two sibling controls that stand over each other by design, besides the rules above.
using TOverByDesign = std::function<bool(const QWidget *a, const QWidget *b)>;

// What is wrong with a page's geometry: a shown control outside the page, two shown sibling
// controls over each other (unless overByDesign says they stand so on purpose), a caption that
// does not fit its label.
inline QStringList geometryFaults(QWidget *page, const TOverByDesign &overByDesign = {})
{
    QStringList faults;
    const QList<QWidget *> controls = pageControls(page);
    for (const QWidget *w : controls) {
        const QRect r = onPage(w, page);
        if (!page->rect().contains(r))
            faults << u"%1 %2 leaves the page %3"_s.arg(nameOf(w), rectText(r),
                                                        rectText(page->rect()));
    }
    // A one-line caption fits its label; one cut on purpose shows itself whole in its tooltip.
    for (const QWidget *w : controls) {
        const auto *label = qobject_cast<const QLabel *>(w);
        if (!label || label->wordWrap() || label->text().isEmpty() || label->text().contains(u'\n'))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (needed > room && label->toolTip() != label->text())
            faults << u"%1 %2 needs %3 pixels for its caption"_s
                          .arg(nameOf(w), rectText(onPage(w, page)))
                          .arg(needed);
    }
    // A wrapped caption has the height of its lines; a box's caption fits beside its glyph.
    for (const QWidget *w : controls) {
        const auto *label = qobject_cast<const QLabel *>(w);
        if (label && label->wordWrap() && !label->text().isEmpty() &&
            !Qt::mightBeRichText(label->text())) {
            const QRect room = label->contentsRect();
            const int needed =
                label->fontMetrics()
                    .boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text())
                    .height();
            if (needed > room.height())
                faults << u"%1 %2 needs %3 pixels of height for its caption"_s
                              .arg(nameOf(w), rectText(onPage(w, page)))
                              .arg(needed);
        }
        const auto *box = qobject_cast<const TCRBase *>(w);
        if (box && !box->Caption().isEmpty()) {
            const QRect area = box->CaptionArea();
            const QRect text = box->CaptionTextRect();
            if (text.top() < area.top() || text.bottom() > area.bottom() ||
                text.right() > area.right())
                faults << u"%1 \"%2\" %3 needs %4 for its caption"_s.arg(
                    nameOf(w), box->Caption().left(40), rectText(onPage(w, page)), rectText(text));
        }
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls.at(i);
            const QWidget *b = controls.at(j);
            if (a->parentWidget() != b->parentWidget() || background(a) || background(b) ||
                printedCaptionUnder(a, b) || printedCaptionUnder(b, a) ||
                (overByDesign && (overByDesign(a, b) || overByDesign(b, a))))
                continue;
            if (a->geometry().intersects(b->geometry()))
                faults << u"%1 %2 and %3 %4 overlap"_s.arg(nameOf(a), rectText(onPage(a, page)),
                                                           nameOf(b), rectText(onPage(b, page)));
        }
    return faults;
}

} // namespace pagegeometry
