/*
 * Generates signature samples and property usage statements from a request DOM and checks the
 * finished RTF. Each test fills a RequestFixture, passes its DOM to the generator together with a
 * person and a lawyer, and runs the result through expectFinished before looking for sentences.
 * Plain Hungarian text is compared after escaping it with TextToRTF, the same way it stands in the
 * output. The tables pair small differences in the request with the wording they must produce.
 */
#include "export/signaturesample.h"

#include "export/requestreaders.h"
#include "export/rtfutils.h"

#include "framework/verstring.h"

#include "export/exporttesting.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
namespace export_signaturesample_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The plain text is escaped first, since accented letters stand in the RTF as \'xx and a direct
// search would miss them. The phrase must be unbroken in the RTF: a control word in its middle
// prevents a match.
bool has(const QString &rtf, const QString &plain)
{
    return rtf.contains(TextToRTF(plain));
}

// Checks that hold for every generated document: ASCII only, the program version in the generator
// tag, and no placeholder left unfilled. The ASSERT inside leaves only this function, so the
// calling test goes on after a failure.
void expectFinished(const QString &rtf)
{
    for (const QChar c : rtf)
        ASSERT_LE(c.unicode(), 127);
    EXPECT_TRUE(rtf.contains(u"{\\*\\generator Quintaro "_s + GetProgramVersion() + u'}'));
    // Matches <name> and <<name>>. Blanks, braces and backslashes are excluded, so a stray < in
    // running text does not count as a placeholder.
    static const QRegularExpression placeholder(u"<<?[^<>\\s{}\\\\]+>>?"_s);
    EXPECT_FALSE(placeholder.match(rtf).hasMatch())
        << placeholder.match(rtf).captured().toStdString();
}

// A person with the data the samples print, so that a test can clear single fields and watch what
// takes their place.
TProcurator signatory()
{
    TProcurator p;
    p.Name = u"Kiss Anna"_s;
    p.MothersName = u"Szabó Éva"_s;
    p.IDCardNo = u"123456AB"_s;
    p.Nationality = u"magyar"_s;
    p.AddressCardNo = u"987654CD"_s;
    // The parts left empty must vanish without stray commas or blanks: this prints as "1011
    // Budapest, Fő utca 1.".
    p.Address = {{}, u"1011"_s, u"Budapest"_s, u"Fő"_s, u"utca"_s, u"1."_s, {}, {}, {}};
    p.OfficeName = u"cégvezető"_s;
    return p;
}

} // namespace

TEST(SignatureSample, TheTemplateFollowsTheRequestKindAndTheContractTemplate)
{
    struct Case
    {
        bool change;
        QString contractTemplate;
        QString name;
        QString fragment; // what tells the template from the others
    };
    // Two choices give four templates: new registration or change, and contract template used or
    // not. Only "igen" selects the szminta form; "nem" and a missing mark both lead to the plain
    // one, and the table covers one of each.
    const Case cases[] = {
        {false, u"igen"_s, u"aminta-szminta_alapitas"_s,
         u"a cégbejegyzési eljárás során ellenjegyeztem, és azt a szerződésminta alapján készült "
         u"létesítő okiratot"_s},
        {false, u"nem"_s, u"aminta"_s,
         u"a cégbejegyzési eljárás során ellenjegyeztem, és azt a cégbejegyzési kérelemhez"_s},
        {true, u"igen"_s, u"aminta-szminta_modositas"_s,
         u"a cég-változásbejegyzési eljárás során ellenjegyeztem, és azt a változásbejegyzési "
         u"kérelemhez csatolom, amelyhez a szerződésminta alapján készült létesítő okiratot"_s},
        {true, u""_s, u"aminta_modositas"_s,
         u"a cég-változásbejegyzési eljárás során ellenjegyeztem, és azt a változásbejegyzési "
         u"kérelemhez csatolom, amelyhez a létesítő okiratnak"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        RequestFixture r(9, c.change);
        r.AddCompanyName(u"Minta Kft."_s);
        r.AddSeat(u"Győr"_s);
        r.AddFoundingDate(u"2024-05-15"_s);
        if (!c.contractTemplate.isEmpty()) {
            // Written into the DOM: the change request's model has no handler for the mark.
            xml::Node procedure = ChildAtPath(RequestElement(r.Dom()), u"Adatlap/EljárásAdatai"_s);
            xml::Node mark = ChildAtPath(procedure, u"Szerződésminta"_s);
            // An existing element is reused and a new one appended only when there is none, so the
            // DOM never holds two marks of which one would be ignored.
            if (!mark)
                mark = procedure.insertNewChildElement(procedure.childCount(), u"Szerződésminta"_s);
            mark.setText(c.contractTemplate);
        }
        // The name is checked apart from the text, so a failure shows whether the choice or the
        // filling went wrong.
        EXPECT_EQ(SignatureSampleTemplateName(r.Dom()), c.name);
        const QString rtf = GenerateSignatureSampleRTF(r.Dom(), signatory(), FixtureLawyer());
        expectFinished(rtf);
        EXPECT_TRUE(has(rtf, c.fragment));
        // The article as "Minta Kft." is read, in the plain change form too, where it was "a(z)".
        EXPECT_TRUE(has(rtf, u"szám alatti lakos mint a "_s));
        EXPECT_FALSE(has(rtf, u"a(z) "_s));
        EXPECT_TRUE(has(rtf, u"Győr, 2024.05.15. napján"_s));
    }
}

TEST(SignatureSample, FillsNameAndAddressTwiceAndKeepsTheBlanksForMissingData)
{
    RequestFixture r(9);
    r.AddCompanyName(u"Minta Kft."_s);
    TProcurator p = signatory();
    // An empty office and an empty card number are treated differently: the first leaves a dotted
    // line of 30 points to fill in by hand, the second just a gap with the undecided article
    // "a(z)", hence the two blanks in the expected text.
    p.OfficeName.clear();
    p.IDCardNo.clear();
    const QString rtf = GenerateSignatureSampleRTF(r.Dom(), p, FixtureLawyer());
    expectFinished(rtf);
    EXPECT_TRUE(
        has(rtf, u"cégjegyzésére jogosult személy (Tisztség:"_s + QString(30, u'.') + u")"_s));
    EXPECT_TRUE(has(rtf, u"a(z)  számú személyi igazolvánnyal"_s));
    EXPECT_TRUE(has(rtf, u"a 987654CD számú lakcímet"_s)); // "kilenc...": a consonant
    EXPECT_TRUE(has(rtf, u"magyar állampolgár"_s));
    // The template names the person in two places. A replacement that stopped after the first
    // occurrence would give 1 here.
    EXPECT_EQ(rtf.count(u"{\\b Kiss Anna}"_s), 2);
    EXPECT_EQ(
        rtf.count(TextToRTF(u" (an.: Szabó Éva) 1011 Budapest, Fő utca 1. szám alatti lakos"_s)),
        2);
    // The fixture's lawyer has a KASZ number but no chamber, so dots stand for the chamber while
    // the number is printed.
    EXPECT_TRUE(has(rtf, u"Alulírott Dr. Ügyvéd Ödön ügyvéd (nyilvántartó kamara: "_s +
                             QString(30, u'.') + u", KASZ: 36061234)"_s));
}

TEST(PropertyUsage, NamesThePropertyKindAndTheCompany)
{
    struct Case
    {
        const char *name;
        bool change;
        QString registrationNumber; // stored on a change request
        bool branch;
        QString expected;
    };
    // The first two rows vary the property, the last two the registration number. Ten stored
    // digits are printed in groups of 2, 2 and 6: 0109123456 becomes 01-09-123456. Without a
    // number the "Cg. " label stays and nothing follows it.
    const Case cases[] = {
        {"seat of a registration", false, {}, false, u"szám alatti ingatlant székhelyként"_s},
        {"branch of a change request", true, u"0109123456"_s, true,
         u"szám alatti ingatlant fióktelepként"_s},
        {"no registration number", true, {}, false, u"(Cg. , képv.: Kiss Anna)"_s},
        {"a registration number", true, u"0109123456"_s, false,
         u"(Cg. 01-09-123456, képv.: Kiss Anna)"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture r(9, c.change);
        r.AddCompanyName(u"Minta Kft."_s);
        r.AddSeat(u"Győr"_s);
        // The attribute is left out altogether for an empty number, so that row tests a missing
        // attribute and not an empty one.
        if (!c.registrationNumber.isEmpty())
            xml::Node(RequestElement(r.Dom()))
                .setAttribute(u"cégjegyzékszám"_s, c.registrationNumber);
        // The seat is always in the request; the branch rows only add an item and point the lookup
        // at the other section, so the generator has to tell the kind from the node it is given.
        QString section = u"CégSzékhelye"_s;
        if (c.branch) {
            auto *item = r.NewItem<request::TAlrovat_07>(r.Általános()->Rovat_07);
            RequestFixture::SetDeleted(item, false);
            RequestFixture::SetAddress(
                item->Cím, {{}, u"6720"_s, u"Szeged"_s, {}, u"Kárász"_s, u"utca"_s, u"2."_s});
            section = u"CégFióktelepe"_s;
        }
        // value(0) gives a default node when the section has no live item, and the assert on the
        // property then ends the test before the generator runs.
        const xml::Node property = ChildAtPath(
            LiveItems(ChildAtPath(RequestElement(r.Dom()), u"ÁltalánosAdatok/"_s + section))
                .value(0),
            u"TagoltCím"_s);
        ASSERT_TRUE(property);
        // The blanks around the name are deliberate: the expected "képv.: Kiss Anna" allows only
        // one blank before it, so the generator has to trim.
        const QString rtf =
            GeneratePropertyUsageRTF(r.Dom(), u"  Kiss Anna "_s, property, FixtureLawyer());
        expectFinished(rtf);
        EXPECT_TRUE(has(rtf, c.expected)) << rtf.toStdString();
        EXPECT_TRUE(has(rtf, u"képv.: Kiss Anna"_s));
        // No founding date is set here, so only the place and the word closing the line are
        // checked. The second part is raw RTF because \par is a control word and would be escaped
        // by has().
        EXPECT_TRUE(has(rtf, u"Győr, "_s) && rtf.contains(u" napj\\'e1n\\par"_s));
    }
}

} // namespace export_signaturesample_test
} // namespace
