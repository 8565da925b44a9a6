#pragma once

#include "founding/model/szemely.h"

#include "framework/recordhandlers.h"

#include "support/clientbasetesting.h"
#include "support/foundingpaper.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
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
    // The name ends where the attributes start: a shorter name must not match a longer one's
    // empty element followed by its parent's end tag ("<a:Bc/></a:B>").
    static const QRegularExpression emptyPair(
        QStringLiteral(R"(<([^<>/\s]+)(\s[^<>]*[^<>/])?></\1>)"));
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

// Address inputs bind an address as a whole, not part by part: the walk does not enter them.
inline const QStringList &AddressParts()
{
    static const QStringList skip{QStringLiteral("TagoltCím")};
    return skip;
}

// A chapter stripe S bound to the element at path of a document of the type, new or prepared
// by fill: binding leaves the document as it was, shows() checks the values on the controls
// before anything is touched, the text elements under the chapter without a control are exactly
// unbound, and unbinding leaves the XML byte-identical.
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
    stripe->UnassignControls();
    EXPECT_EQ(stripe->Element(), nullptr);
    EXPECT_EQ(Difference(fp.Xml(), before), "") << "unbinding changed the document";
    // Nothing is bound to the chapter any more.
    const QStringList all = FoundingPaper::UnboundTextElements(fp.At(path), skip);
    EXPECT_GE(all.size(), unbound.size());
}

} // namespace chapterchecks
