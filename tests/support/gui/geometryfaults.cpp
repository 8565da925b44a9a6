/*
 * Measures a laid-out page of widgets and returns one line of text for each layout fault found.
 * PageControls first gathers the controls to judge, leaving out hidden ones and the inner parts of
 * closed controls. GeometryFaults then passes over that list for controls leaving the page,
 * captions too large for their place and siblings that overlap. Positions in the messages are in
 * page coordinates through OnPage, so the page must be an ancestor of what is measured. Nothing is
 * laid out here: sizes are taken as they stand at the call.
 */
#include "support/gui/geometryfaults.h"

#include "framework/controls/crbase.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/printable.h"
#include "framework/paper/kystripe.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace geometry {

namespace {

// A control whose own children are the toolkit's business (an edit's viewport, a box's glyph).
bool closedControl(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w);
}

// Backgrounds and frames that stand under other controls by design.
bool background(const QWidget *w)
{
    return qobject_cast<const kyShape *>(w) != nullptr;
}

// A block that only holds controls: a nested stripe, a plain panel.
bool block(const QWidget *w)
{
    // The exact meta-object is compared because a cast to QWidget would succeed for every widget.
    return qobject_cast<const TkyStripe *>(w) || w->metaObject() == &QWidget::staticMetaObject;
}

// A caption label under its button of the same text: the button shows on screen, the label
// prints.
bool printedCaptionUnder(const QWidget *a, const QWidget *b)
{
    const auto *label = qobject_cast<const QLabel *>(a);
    const auto *button = qobject_cast<const QAbstractButton *>(b);
    // The order of arguments counts: a must be the label and b the button. A button that prints
    // itself does not qualify, as both captions would then appear on paper.
    return label && button && label->geometry() == button->geometry() &&
           label->text() == button->text() && !PrintableOf(const_cast<QWidget *>(b));
}

} // namespace

bool ShownOn(const QWidget *control, const QWidget *page)
{
    // Each ancestor's own hidden flag is read, stopping before the page, so the page itself need
    // not be on screen. A separate window below the page does not count as part of it.
    for (const QWidget *w = control; w && w != page; w = w->parentWidget())
        if (w->isHidden() || w->isWindow())
            return false;
    return true;
}

QList<QWidget *> PageControls(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!ShownOn(w, page))
            continue;
        // Only ancestors are tested, so a combo box is listed itself while the line edit inside it
        // is not.
        bool inside = false;
        for (const QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget())
            inside = inside || closedControl(p);
        if (!inside)
            controls.append(w);
    }
    return controls;
}

QString NameOf(const QWidget *w)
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

QString RectText(const QRect &r)
{
    return u"(%1,%2 %3x%4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect OnPage(const QWidget *w, const QWidget *page)
{
    return {w->mapTo(page, QPoint()), w->size()};
}

QStringList GeometryFaults(QWidget *page, const Rules &rules)
{
    QStringList faults;
    const QList<QWidget *> controls = PageControls(page);
    for (const QWidget *w : controls) {
        const QRect r = OnPage(w, page);
        // Touching the edge is allowed: on a page 760 wide, a control at x 700 may be 60 wide, but
        // 61 is a fault.
        if (!page->rect().contains(r))
            faults << u"%1 %2 leaves the page %3"_s.arg(NameOf(w), RectText(r),
                                                        RectText(page->rect()));
    }
    // A one-line caption fits its label; one cut on purpose shows itself whole in its tooltip.
    for (const QWidget *w : controls) {
        const auto *label = qobject_cast<const QLabel *>(w);
        if (!label || label->wordWrap() || label->text().isEmpty() || label->text().contains(u'\n'))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        // The margin is taken off both sides: contents 100 wide with a margin of 2 leave 96 for
        // the caption.
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (needed > room && label->toolTip() != label->text())
            faults << u"%1 %2 needs %3 pixels for its caption"_s
                          .arg(NameOf(w), RectText(OnPage(w, page)))
                          .arg(needed);
    }
    // A wrapped caption has the height of its lines; a box's caption fits beside its glyph.
    for (const QWidget *w : controls) {
        const auto *label = qobject_cast<const QLabel *>(w);
        if (label && label->wordWrap() && !label->text().isEmpty() &&
            !Qt::mightBeRichText(label->text())) {
            // The text is wrapped at the label's inner width and only the resulting height is
            // compared. Rich text is passed over above, since plain font metrics would measure its
            // tags as words.
            const QRect room = label->contentsRect();
            const int needed =
                label->fontMetrics()
                    .boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text())
                    .height();
            if (needed > room.height())
                faults << u"%1 %2 needs %3 pixels of height for its caption"_s
                              .arg(NameOf(w), RectText(OnPage(w, page)))
                              .arg(needed);
        }
        const auto *box = qobject_cast<const TCRBase *>(w);
        if (box && !box->Caption().isEmpty()) {
            const QRect area = box->CaptionArea();
            const QRect text = box->CaptionTextRect();
            // The caption may reach the edges of its area; only crossing one is a fault.
            if (text.top() < area.top() || text.bottom() > area.bottom() ||
                text.right() > area.right())
                faults << u"%1 \"%2\" %3 needs %4 for its caption"_s.arg(
                    NameOf(w), box->Caption().left(40), RectText(OnPage(w, page)), RectText(text));
        }
    }
    // Starting j after i meets each pair once, so an overlap is not reported a second time with
    // the names swapped.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls.at(i);
            const QWidget *b = controls.at(j);
            // Only siblings are compared: their geometries share one parent's coordinates, and a
            // child naturally lies over its parent. The tests that depend on order are asked both
            // ways round, and the optional rule is called only when it is set.
            if (a->parentWidget() != b->parentWidget() || background(a) || background(b) ||
                printedCaptionUnder(a, b) || printedCaptionUnder(b, a) ||
                (rules.OverByDesign && (rules.OverByDesign(a, b) || rules.OverByDesign(b, a))))
                continue;
            // Neighbours that merely touch pass: one at x 0 with width 50 ends at 49, clear of one
            // starting at 50.
            if (!a->geometry().intersects(b->geometry()))
                continue;
            const bool blockA = block(a);
            // With exactly one block in the pair, its empty space may be overlapped; two blocks,
            // or two plain controls, go on to the general report below.
            if (rules.BlocksByTheirControls && blockA != block(b)) {
                const QWidget *holder = blockA ? a : b;
                const QWidget *other = blockA ? b : a;
                const QRect over = OnPage(other, page);
                const QWidget *covered = nullptr;
                // Looks at any depth inside the block, hence page coordinates, and keeps the first
                // control hit, so a pair yields one fault at the most.
                for (const QWidget *w : controls)
                    if (!covered && holder->isAncestorOf(w) && !block(w) && !background(w) &&
                        OnPage(w, page).intersects(over))
                        covered = w;
                if (covered)
                    faults << u"%1 %2 and %3 %4 overlap"_s.arg(NameOf(covered),
                                                               RectText(OnPage(covered, page)),
                                                               NameOf(other), RectText(over));
                continue;
            }
            faults << u"%1 %2 and %3 %4 overlap"_s.arg(NameOf(a), RectText(OnPage(a, page)),
                                                       NameOf(b), RectText(OnPage(b, page)));
        }
    return faults;
}

} // namespace geometry
