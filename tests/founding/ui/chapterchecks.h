#pragma once

#include "founding/model/szemely.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/kystripe.h"
#include "framework/recordhandlers.h"

#include "support/gui/clientbasetesting.h"
#include "support/gui/foundingpaper.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

// Checks shared by the chapter stripes' tests.
namespace chapterchecks {

inline void fillAddress(founding::TTCTagoltCím *address, const QString &irsz, const QString &hely)
{
    WriteText(address->Ország, QStringLiteral("HU"));
    WriteText(address->Irsz, irsz);
    WriteText(address->Hely, hely);
    WriteText(address->Terület, QStringLiteral("Fő"));
    WriteText(address->Jelleg, QStringLiteral("utca"));
    WriteText(address->Hsz, QStringLiteral("1"));
}

inline void fillPerson(founding::TTermészetesSzemély *person, const QString &name,
                       const QString &hely)
{
    WriteText(person->Név, name);
    fillAddress(person->Lakcím->TagoltCím, QStringLiteral("9021"), hely);
}

// The XML with every empty element written one way: a bound control leaves an empty text node in
// an element it shows empty, which the DOM writes as a start and an end tag.
inline QString Canonical(QString xml)
{
    // The attributes start with a blank, so a parent never passes for an empty child whose name
    // begins with the parent's ("<AB/></A>"), and a self-closed tag is not a start tag.
    static const QRegularExpression emptyPair(
        QStringLiteral(R"(<([^<>/\s]+)((?:\s[^<>]*)?)(?<!/)></\1>)"));
    xml.replace(emptyPair, QStringLiteral("<\\1\\2/>"));
    return xml;
}

// Where two XML texts part (written the same way), with some context of each; empty when they
// are equal.
inline std::string Difference(QString a, QString b)
{
    a = Canonical(a);
    b = Canonical(b);
    if (a == b)
        return {};
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 60);
    return ("…" + a.mid(from, 160) + "\n  versus\n…" + b.mid(from, 160)).toStdString();
}

// The stripes nested in owner, as laid out now: no two shown side by side overlap and each lies
// within its owner, at every level. Gives the first fault found, empty when none.
inline std::string Overlaps(const QWidget *owner)
{
    QList<const TkyStripe *> blocks;
    for (const QObject *child : owner->children())
        if (auto *stripe = qobject_cast<const TkyStripe *>(child); stripe && !stripe->isHidden())
            blocks.append(stripe);
    const auto name = [](const QWidget *w) {
        const QRect r = w->geometry();
        return (QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() +
                QStringLiteral(" (%1,%2 %3x%4)")
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height()))
            .toStdString();
    };
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QRect r = blocks[i]->geometry();
        if (r.top() < 0 || r.bottom() >= owner->height())
            return name(blocks[i]) + " leaves " + name(owner);
        for (qsizetype j = i + 1; j < blocks.size(); ++j)
            if (r.intersects(blocks[j]->geometry()))
                return name(blocks[i]) + " overlaps " + name(blocks[j]);
        if (std::string inner = Overlaps(blocks[i]); !inner.empty())
            return inner;
    }
    return {};
}

// The captions inside owner, at every level: none runs into another control beside it (the red
// frames, which surround controls on purpose, left aside). Gives the first fault found, empty when
// none.
inline std::string CaptionsClear(const QWidget *owner)
{
    const QList<QWidget *> children = owner->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *a : children) {
        const auto *label = qobject_cast<const TkyLabel *>(a);
        if (!label || label->isHidden())
            continue;
        for (const QWidget *b : children) {
            if (b == a || b->isHidden() || b->isWindow() || qobject_cast<const kyShape *>(b))
                continue;
            if (a->geometry().intersects(b->geometry()))
                return (QStringLiteral("\"") + label->text() + QStringLiteral("\" runs into ") +
                        QString::fromLatin1(b->metaObject()->className()) + u' ' + b->objectName() +
                        QStringLiteral(" in ") +
                        QString::fromLatin1(owner->metaObject()->className()))
                    .toStdString();
        }
    }
    for (const QWidget *child : children)
        if (std::string inner = CaptionsClear(child); !inner.empty())
            return inner;
    return {};
}

// A client base holding one person, "Nagy Béla" of Szeged.
inline QString clientBaseNagyBela()
{
    const QString address =
        QStringLiteral("<TagoltCím><Ország>HU</Ország><Irsz>6720</Irsz><Hely>Szeged</Hely>"
                       "<Ker/><Terület>Kárász</Terület><Jelleg>utca</Jelleg><Hsz>2</Hsz>"
                       "<Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>");
    return PersonXml(QStringLiteral("Nagy Béla"), QStringLiteral("Kovács Éva"), address, {});
}

inline void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    QCoreApplication::processEvents();
}

// The widgets laid out directly in owner, as they lie after layout: none shown covers another, and
// no shown label is cut (its text fits its width and its height). Names the offenders.
inline void ExpectNothingCoveredOrCut(const QWidget *owner)
{
    QList<const QWidget *> shown;
    for (const QObject *child : owner->children())
        if (const auto *w = qobject_cast<const QWidget *>(child); w && w->isVisibleTo(owner))
            shown << w;
    auto name = [](const QWidget *w) {
        const auto *label = qobject_cast<const QLabel *>(w);
        return (label ? label->text() : w->objectName()).toStdString();
    };
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << name(shown[i]) << " / " << name(shown[j]);
    for (const QWidget *w : shown) {
        const auto *label = qobject_cast<const QLabel *>(w);
        if (!label || label->text().isEmpty())
            continue;
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << name(label);
        }
        EXPECT_LE(needed, label->height()) << name(label);
        EXPECT_LE(label->geometry().bottom(), owner->height() - 1) << name(label);
    }
}

// Address inputs bind an address as a whole, not part by part: the walk does not enter them.
inline const QStringList &AddressParts()
{
    static const QStringList skip{QStringLiteral("TagoltCím")};
    return skip;
}

// What the controls inside owner show, one line a control in the order of the widgets: its
// object name, its value (text or mark) and whether it is hidden.
inline QStringList ShownValues(const QWidget *owner)
{
    QStringList shown;
    for (const QWidget *w : owner->findChildren<QWidget *>()) {
        QString value;
        if (const auto *line = qobject_cast<const QLineEdit *>(w))
            value = line->text();
        else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
            value = plain->toPlainText();
        else if (const auto *rich = qobject_cast<const QTextEdit *>(w))
            value = rich->toPlainText();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w);
                 button && button->isCheckable())
            value = button->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        else
            continue;
        shown << w->objectName() + QStringLiteral(": ") + value +
                     (w->isVisibleTo(owner) ? QString() : QStringLiteral(" (hidden)"));
    }
    return shown;
}

// A chapter stripe S bound to the element at path of a document of the type, new or prepared
// by fill: binding leaves the document as it was, shows() checks the values on the controls
// before anything is touched, the text elements under the chapter without a control are exactly
// unbound, and unbinding leaves the XML byte-identical. Bound again, the stripe shows the same
// values on the same controls, and unbinding once more still changes nothing.
template<class S>
void CheckChapter(TLOType type, const QString &path,
                  const std::function<void(FoundingPaper &)> &fill,
                  const std::function<void(S *)> &shows, const QStringList &unbound,
                  const QStringList &skip = AddressParts())
{
    FoundingPaper fp(type, fill);
    const QString before = fp.Xml();
    S *stripe = fp.AddStripe<S>(path);
    ASSERT_NE(stripe->Element(), nullptr);
    EXPECT_EQ(Difference(fp.Xml(), before), "") << "binding changed the document";
    if (shows)
        shows(stripe);
    EXPECT_EQ(FoundingPaper::UnboundTextElements(fp.At(path), skip).join(u'\n').toStdString(),
              unbound.join(u'\n').toStdString());
    fp.Evaluate();
    const QStringList firstShown = ShownValues(stripe);
    const QString bound = fp.Xml();
    stripe->UnassignControls();
    EXPECT_EQ(stripe->Element(), nullptr);
    EXPECT_EQ(Difference(fp.Xml(), before), "") << "unbinding changed the document";
    EXPECT_TRUE(fp.Xml() == bound) << "unbinding changed the XML:\n" << Difference(fp.Xml(), bound);
    // Nothing is bound to the chapter any more.
    const QStringList all = FoundingPaper::UnboundTextElements(fp.At(path), skip);
    EXPECT_GE(all.size(), unbound.size());

    // Bound again: the same values on the same controls.
    stripe->SetNodeHandler(fp.At(path));
    stripe->AssignControls();
    fp.Settle();
    EXPECT_EQ(Difference(fp.Xml(), before), "") << "binding again changed the document";
    if (shows) {
        SCOPED_TRACE("bound again");
        shows(stripe);
    }
    EXPECT_EQ(ShownValues(stripe).join(u'\n').toStdString(), firstShown.join(u'\n').toStdString())
        << "bound again, the stripe shows other values";
    EXPECT_EQ(FoundingPaper::UnboundTextElements(fp.At(path), skip).join(u'\n').toStdString(),
              unbound.join(u'\n').toStdString());
    fp.Evaluate();
    const QString boundAgain = fp.Xml();
    stripe->UnassignControls();
    EXPECT_TRUE(fp.Xml() == boundAgain) << "unbinding again changed the XML";
}

} // namespace chapterchecks
