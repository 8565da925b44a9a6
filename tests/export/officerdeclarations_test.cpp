/*
 * Checks which declaration template an officer gets, what the templates contain, and what comes
 * out when they are filled and joined. choiceRows maps firm code, offices and end date to three
 * template names and serves twice: to test the choice itself and to reach every template when
 * generating. templateRows holds the wording expected in each template, and kindOf derives from a
 * template's name which placeholders it must carry. Requests are built in RequestFixture, whose
 * serialised form is compared before and after to show that nothing writes to it.
 */
#include "export/officerdeclarations.h"

#include "export/requestreaders.h"
#include "export/rtfutils.h"

#include "framework/exception.h"
#include "framework/resourceloader.h"
#include "framework/xmlreading.h"

#include "exporttesting.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {
namespace export_officerdeclarations_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// These spellings are data, not labels: the choice compares them letter by letter, and the
// capitalised "Ügyvezető" in the table below finds no executive template.
const QString kÜgyvezető = u"ügyvezető"_s;
const QString kCégvezető = u"cégvezető"_s;
const QString kVégelszámoló = u"végelszámoló"_s;
const QString kIgTag = u"igazgatósági tag"_s;
const QString kIgElnök = u"igazgató elnök"_s;
const QString kVezérig = u"vezérigazgató"_s;
const QString kItTag = u"igazgatótanácsi tag"_s;
// The choice depends only on an end date being present; the value itself matters when a
// declaration is filled, where it prints as 2030.12.31.
const QString kEnd = u"2030-12-31"_s;

// One input and its three expected answers. O, E and V are the texts itemDocument puts into
// Tisztségviselő, VezetőTisztségviselő and Vége; an empty template name means that no declaration
// exists for that input.
struct ChoiceRow
{
    TFirmTypeID code;
    QString O, E, V;
    QString gt23, acceptance, supervisor;
};

// Every row of the three choice tables and their edge cases.
const QList<ChoiceRow> &choiceRows()
{
    // When both offices are filled, the winner depends on the table. For code 3 with cégvezető and
    // ügyvezető, the GT23 template follows cégvezető but the acceptance follows ügyvezető.
    // Végelszámoló beats ügyvezető in the acceptance for code 7, yet loses to it for code 10. An
    // end date picks the form ending in H, except for ElfogadnyilC, which has none, and for GT23
    // templates, which state no term. The number in a template's name is not the firm code: code 7
    // uses 09, code 4 uses 06 and code 10 uses 11.
    static const QList<ChoiceRow> rows = {
        {7, {}, kÜgyvezető, {}, u"09_Gt23nyil"_s, u"09_Elfogadnyil"_s, u"Elfogadnyil-FB"_s},
        {7, {}, kÜgyvezető, kEnd, u"09_Gt23nyil"_s, u"09_ElfogadnyilH"_s, u"Elfogadnyil-FBH"_s},
        {7, {}, u"Ügyvezető"_s, {}, {}, {}, u"Elfogadnyil-FB"_s}, // offices compare exactly
        {2, kCégvezető, {}, {}, u"Gt23nyilC"_s, {}, u"02_ElfogadnyilFB"_s},
        {22, kCégvezető, {}, {}, u"Gt23nyilC"_s, {}, {}},
        {3, kCégvezető, {}, {}, u"Gt23nyilC"_s, u"ElfogadnyilC"_s, u"Elfogadnyil-FB"_s},
        {4, kCégvezető, {}, kEnd, u"Gt23nyilC"_s, u"ElfogadnyilC"_s, u"Elfogadnyil-FBH"_s},
        {7, kCégvezető, {}, {}, u"Gt23nyilC"_s, u"ElfogadnyilC"_s, u"Elfogadnyil-FB"_s},
        {8, kCégvezető, {}, {}, u"Gt23nyilC"_s, u"ElfogadnyilC"_s, u"Elfogadnyil-FB"_s},
        {9, kCégvezető, {}, {}, u"Gt23nyilC"_s, u"ElfogadnyilC"_s, {}},
        {10, kCégvezető, {}, {}, u"Gt23nyilC"_s, u"ElfogadnyilC"_s, {}},
        {3, kCégvezető, kÜgyvezető, {}, u"Gt23nyilC"_s, u"03_Elfogadnyil"_s, u"Elfogadnyil-FB"_s},
        {11, kVégelszámoló, {}, {}, {}, u"ElfogadnyilV"_s, {}},
        {11, kVégelszámoló, {}, kEnd, {}, u"ElfogadnyilVH"_s, {}},
        {2, kVégelszámoló, {}, {}, {}, u"ElfogadnyilV"_s, u"02_ElfogadnyilFB"_s},
        {7,
         kVégelszámoló,
         kÜgyvezető,
         {},
         u"09_Gt23nyil"_s,
         u"ElfogadnyilV"_s,
         u"Elfogadnyil-FB"_s},
        {10, kVégelszámoló, kÜgyvezető, {}, u"11_Gt23nyil"_s, u"11_Elfogadnyil"_s, {}},
        {10, kVégelszámoló, {}, {}, {}, {}, {}},
        {10, {}, kÜgyvezető, kEnd, u"11_Gt23nyil"_s, u"11_ElfogadnyilH"_s, {}},
        {2, {}, kIgTag, {}, u"02_Gt23nyil"_s, u"02_Elfogadnyil"_s, u"02_ElfogadnyilFB"_s},
        {2, {}, kIgTag, kEnd, u"02_Gt23nyil"_s, u"02_ElfogadnyilH"_s, u"02_ElfogadnyilFBH"_s},
        {2, {}, kIgElnök, {}, u"02_Gt23nyilE"_s, u"02_ElfogadnyilE"_s, u"02_ElfogadnyilFB"_s},
        {2, {}, kIgElnök, kEnd, u"02_Gt23nyilE"_s, u"02_ElfogadnyilEH"_s, u"02_ElfogadnyilFBH"_s},
        {2, {}, kÜgyvezető, {}, {}, {}, u"02_ElfogadnyilFB"_s},
        {3, {}, u"tag"_s, {}, u"03_Gt23nyil"_s, {}, u"Elfogadnyil-FB"_s},
        {3, {}, kÜgyvezető, {}, u"03_Gt23nyil"_s, u"03_Elfogadnyil"_s, u"Elfogadnyil-FB"_s},
        {3, {}, kÜgyvezető, kEnd, u"03_Gt23nyil"_s, u"03_ElfogadnyilH"_s, u"Elfogadnyil-FBH"_s},
        {3, {}, {}, {}, {}, {}, u"Elfogadnyil-FB"_s},
        {4, {}, u"beltag"_s, {}, u"06_Gt23nyil"_s, {}, u"Elfogadnyil-FB"_s},
        {4, {}, kÜgyvezető, {}, u"06_Gt23nyil"_s, u"06_Elfogadnyil"_s, u"Elfogadnyil-FB"_s},
        {4, {}, kÜgyvezető, kEnd, u"06_Gt23nyil"_s, u"06_ElfogadnyilH"_s, u"Elfogadnyil-FBH"_s},
        {8, {}, kVezérig, {}, u"10b_Gt23nyil"_s, u"10b_Elfogadnyil"_s, u"Elfogadnyil-FB"_s},
        {8, {}, kVezérig, kEnd, u"10b_Gt23nyil"_s, u"10b_ElfogadnyilH"_s, u"Elfogadnyil-FBH"_s},
        {8, {}, kIgTag, {}, u"10_Gt23nyil"_s, u"10_Elfogadnyil"_s, u"Elfogadnyil-FB"_s},
        {8, {}, kItTag, {}, {}, {}, u"Elfogadnyil-FB"_s},
        {9, {}, kIgTag, kEnd, u"10_Gt23nyil"_s, u"10_ElfogadnyilH"_s, {}},
        {9, {}, kIgTag, {}, u"10_Gt23nyil"_s, u"10_Elfogadnyil"_s, {}},
        {9, {}, kItTag, {}, {}, u"10c_Elfogadnyil"_s, {}},
        {9, {}, kItTag, kEnd, {}, u"10c_ElfogadnyilH"_s, {}},
        {9, {}, kVezérig, {}, {}, {}, {}},
        {0, kCégvezető, kÜgyvezető, {}, u"Gt23nyilC"_s, {}, {}},
    };
    return rows;
}

// Builds the smallest register entry the choice functions need. The caller must keep the returned
// document for as long as it uses a node taken from it.
std::unique_ptr<xml::Document> itemDocument(const ChoiceRow &row)
{
    auto text = [](const QString &name, const QString &value) {
        // An empty value still writes its element, as a self-closing tag, so the choice is tested
        // on elements that are present but empty rather than absent.
        return value.isEmpty() ? u"<%1/>"_s.arg(name) : u"<%1>%2</%1>"_s.arg(name, value);
    };
    // The three parts go into one arg call, which replaces the markers in a single pass; text
    // already inserted is not searched for markers again. Kezdete stays empty, since the choice
    // does not rest on the start date.
    return xml::Document::parse(u"<Alrovat Törölve=\"false\"><Tisztség>%1%2</Tisztség>"
                                "<Jogviszony><Kezdete/>%3</Jogviszony></Alrovat>"_s.arg(
                                    text(u"Tisztségviselő"_s, row.O),
                                    text(u"VezetőTisztségviselő"_s, row.E), text(u"Vége"_s, row.V)),
                                DocumentReadOptions());
}

// An H at the end of a kind marks a fixed term, which needs an end date as well as a start date.
enum class Kind { Gt23, Acceptance, AcceptanceH, Supervisory, SupervisoryH };

Kind kindOf(const QString &name)
{
    // Tested first, because a GT23 name would otherwise fall through to the acceptance kinds at
    // the bottom.
    if (name.contains(u"Gt23"_s))
        return Kind::Gt23;
    // FB has to be looked for before the plain H test, or Elfogadnyil-FBH would count as an
    // officer's acceptance.
    if (name.contains(u"FB"_s))
        return name.endsWith(u'H') ? Kind::SupervisoryH : Kind::Supervisory;
    return name.endsWith(u'H') ? Kind::AcceptanceH : Kind::Acceptance;
}

// The placeholders each kind of template holds, as the layout names them.
QSet<QString> placeholdersOf(Kind kind)
{
    // Address, company, signing place and date, and the countersigning lawyer appear in every
    // kind; the branches below add the rest.
    QSet<QString> names = {u"<cjLakóhelyIrsz>"_s,
                           u"<cjLakóhelyVáros>"_s,
                           u"<cjLakóhelyKözterületNeve>"_s,
                           u"<cjLakóhelyKözterületJellege>"_s,
                           u"<cjLakóhelyHázszám>"_s,
                           u"<cjLakóhelyÉpület>"_s,
                           u"<cjLakóhelyEmelet>"_s,
                           u"<cjLakóhelyAjtó>"_s,
                           u"<CégTeljesNeve>"_s,
                           u"<Kelt>"_s,
                           u"<Dátum>"_s,
                           u"<jkNeve>"_s,
                           u"<jkKASZ>"_s};
    // The person is named by a different pair of placeholders in the supervisory templates,
    // although the address keeps the cj names there too.
    if (kind == Kind::Supervisory || kind == Kind::SupervisoryH)
        names += {u"<FBtagNeve>"_s, u"<FBtagAnyjaNeve>"_s};
    else
        names += {u"<cjNeve>"_s, u"<cjAnyjaNeve>"_s};
    // A GT23 declaration speaks of no term, so it has neither a start nor an end date.
    if (kind != Kind::Gt23)
        names += u"<JogviszonyKezdeteDátum>"_s;
    if (kind == Kind::AcceptanceH || kind == Kind::SupervisoryH)
        names += u"<JogviszonyVégeDátum>"_s;
    return names;
}

// Placeholders as the templates hold them, read back into plain names. The footer's field result
// "Refresh >F9<" swallows nothing, because a match holds no angle bracket.
QSet<QString> scanPlaceholders(const QString &rtf)
{
    // A set, so a placeholder used several times in a template, such as the name in the text and
    // again under the signature, counts once.
    QSet<QString> found;
    static const QRegularExpression pattern(u"<[^<>]*>"_s);
    for (const auto &match : pattern.globalMatch(rtf)) {
        // A name with accented letters stands in the template in escaped form. Comparing it with
        // each SearchString gives the readable name back; a bracketed text that matches none is
        // kept as found and makes the comparison with placeholdersOf fail.
        QString name = match.captured();
        for (const TPlaceholder &p : Placeholders())
            if (p.SearchString == name)
                name = p.Name;
        found.insert(name);
    }
    return found;
}

// office is the phrase that follows the company name, caption the line under the signature, and
// term the words that follow office. term stays empty for GT23 templates, where it is not looked
// at.
struct TemplateRow
{
    QString name, office, caption, term;
};

// The fixed fragments of each template: office phrase, caption and term sentence.
const QList<TemplateRow> &templateRows()
{
    // The sentence for an open-ended term, shared by the acceptances other than the supervisory
    // ones.
    const QString ind = u"<JogviszonyKezdeteDátum> napjával kezdődő határozatlan időtartamra "
                        "elfogadom."_s;
    // The fixed-term sentence used outside the 02 templates.
    const QString h = u"<JogviszonyKezdeteDátum> napjától <JogviszonyVégeDátum> napjáig terjedő "
                      "határozott időszakra elfogadom."_s;
    // The 02 templates word the fixed term differently, "tartó időszakra" instead of "terjedő
    // határozott időszakra", so the two sentences cannot be merged.
    const QString h02 = u"<JogviszonyKezdeteDátum> napjától <JogviszonyVégeDátum> napjáig tartó "
                        "időszakra elfogadom."_s;
    const QString tag = u"igazgatósági tagjává választásomat"_s;
    const QString ügyv = u"ügyvezetőjévé választásomat"_s;
    const QString fb = u"felügyelőbizottsági tagjává választásomat"_s;
    const QString fbc = u"felügyelőbizottsági tag"_s;
    // A new template needs a row here and a row in choiceRows that leads to it, and both counts of
    // 34 in the tests have to be raised. The supervisory terms stop at "időtartamra" or
    // "időszakra", without the closing "elfogadom." of the others.
    static const QList<TemplateRow> rows = {
        {u"02_Gt23nyil"_s, u"igazgatósági tagjaként"_s, kIgTag, {}},
        {u"02_Gt23nyilE"_s, u"igazgató elnökeként"_s, kIgElnök, {}},
        {u"03_Gt23nyil"_s, u"ügyvezetőjeként"_s, kÜgyvezető, {}},
        {u"06_Gt23nyil"_s, u"ügyvezetőjeként"_s, kÜgyvezető, {}},
        {u"09_Gt23nyil"_s, u"ügyvezetőjeként"_s, kÜgyvezető, {}},
        {u"10_Gt23nyil"_s, u"igazgatóságának tagjaként"_s, kIgTag, {}},
        {u"10b_Gt23nyil"_s, u"vezérigazgatójaként"_s, kVezérig, {}},
        {u"11_Gt23nyil"_s, u"ügyvezetőjeként"_s, kÜgyvezető, {}},
        {u"Gt23nyilC"_s, u"cégvezetőjeként"_s, kCégvezető, {}},
        {u"02_Elfogadnyil"_s, tag, kIgTag, ind},
        {u"02_ElfogadnyilH"_s, tag, kIgTag, h02},
        {u"02_ElfogadnyilE"_s, u"igazgató elnökévé választásomat"_s, kIgElnök, ind},
        {u"02_ElfogadnyilEH"_s, u"igazgató elnökévé választásomat"_s, kIgElnök, h02},
        {u"03_Elfogadnyil"_s, ügyv, kÜgyvezető, ind},
        {u"03_ElfogadnyilH"_s, ügyv, kÜgyvezető, h},
        {u"06_Elfogadnyil"_s, ügyv, kÜgyvezető, ind},
        {u"06_ElfogadnyilH"_s, ügyv, kÜgyvezető, h},
        {u"09_Elfogadnyil"_s, ügyv, kÜgyvezető, ind},
        {u"09_ElfogadnyilH"_s, ügyv, kÜgyvezető, h},
        {u"10_Elfogadnyil"_s, tag, kIgTag, ind},
        {u"10_ElfogadnyilH"_s, tag, kIgTag, h},
        {u"10b_Elfogadnyil"_s, u"vezérigazgatójává választásomat"_s, kVezérig, ind},
        {u"10b_ElfogadnyilH"_s, u"vezérigazgatójává választásomat"_s, kVezérig, h},
        {u"10c_Elfogadnyil"_s, u"igazgatótanácsi tagjává választásomat"_s, kItTag, ind},
        {u"10c_ElfogadnyilH"_s, u"igazgatótanácsi tagjává választásomat"_s, kItTag, h},
        {u"11_Elfogadnyil"_s, ügyv, kÜgyvezető, ind},
        {u"11_ElfogadnyilH"_s, ügyv, kÜgyvezető, h},
        {u"ElfogadnyilC"_s, u"cégvezetőjévé választásomat"_s, kCégvezető, ind},
        {u"ElfogadnyilV"_s, u"végelszámolójává történő megválasztásomat"_s, kVégelszámoló, ind},
        {u"ElfogadnyilVH"_s, u"végelszámolójává történő megválasztásomat"_s, kVégelszámoló,
         u"<JogviszonyKezdeteDátum> napjától a végelszámolás lezárásáig, de legkésőbb "
         "<JogviszonyVégeDátum> napjáig terjedő határozott időszakra elfogadom."_s},
        {u"02_ElfogadnyilFB"_s, fb, fbc,
         u"<JogviszonyKezdeteDátum> napjával kezdődően határozatlan időtartamra"_s},
        {u"02_ElfogadnyilFBH"_s, fb, fbc,
         u"<JogviszonyKezdeteDátum> napjától <JogviszonyVégeDátum> napjáig tartó határozott "
         "időszakra"_s},
        {u"Elfogadnyil-FB"_s, fb, fbc,
         u"<JogviszonyKezdeteDátum> napjától határozatlan időtartamra"_s},
        {u"Elfogadnyil-FBH"_s, fb, fbc,
         u"<JogviszonyKezdeteDátum> napjától <JogviszonyVégeDátum> napjáig terjedő határozott "
         "időszakra"_s},
    };
    return rows;
}

// Lets the tests state phrases in readable Hungarian: the phrase is escaped the way the templates
// are and then searched for. It finds only text that runs on without a control word or group
// inside it.
bool contains(const QString &rtf, const QString &plain)
{
    return rtf.contains(TextToRTF(plain));
}

} // namespace

TEST(OfficerDeclarations, ChoiceTables)
{
    // Asks the three choice functions about the same entry, including combinations an office would
    // not normally meet, because each function has its own precedence.
    for (const ChoiceRow &row : choiceRows()) {
        SCOPED_TRACE(u"code %1, office \"%2\", executive \"%3\", end \"%4\""_s.arg(row.code)
                         .arg(row.O, row.E, row.V)
                         .toStdString());
        // Held in a variable through the whole pass, since item is only a node within this
        // document.
        const auto doc = itemDocument(row);
        const xml::Node item = doc->documentElement();
        EXPECT_EQ(GetGt23TemplateName(item, row.code), row.gt23);
        EXPECT_EQ(GetAcceptanceTemplateName(item, row.code), row.acceptance);
        EXPECT_EQ(GetSupervisorAcceptanceTemplateName(item, row.code), row.supervisor);
    }
    // A node that cannot be read gives no template.
    EXPECT_EQ(GetGt23TemplateName(xml::Node(), 7), QString());
    EXPECT_EQ(GetAcceptanceTemplateName(xml::Node(), 7), QString());
    EXPECT_EQ(GetSupervisorAcceptanceTemplateName(xml::Node(), 7), QString());
}

// Tests the questions that decide whether a declaration can be offered at all: somebody must be
// named, not deleted, and hold an office for which the firm code has a template.
TEST(OfficerDeclarations, CommandTests)
{
    struct Case
    {
        const char *name;
        TFirmTypeID code;
        QList<PersonData> representatives, supervisors;
        bool gt23, acceptance, supervisor;
    };
    const PersonData manager{u"Kiss Péter"_s, {}, {}, {}, {}, kÜgyvezető};
    // The name is a single blank, which has to count as missing just as an empty one would.
    const PersonData unnamed{u" "_s, {}, {}, {}, {}, kÜgyvezető};
    // Differs from manager only in the deleted mark, so a refusal can come from nothing else.
    PersonData deleted = manager;
    deleted.Törölve = true;
    // "tag" is an executive office that gives a GT23 template for code 3 but no acceptance, which
    // separates the two questions in the last row.
    const PersonData clerk{u"Kiss Péter"_s, {}, {}, {}, {}, u"tag"_s};
    const Case cases[] = {
        {"a Kft manager and a board member", 7, {manager}, {manager}, true, true, true},
        {"names missing", 7, {unnamed, unnamed}, {unnamed}, false, false, false},
        {"only a deleted manager", 7, {deleted}, {}, false, false, false},
        {"code 9 and 10 have no supervisory templates", 9, {}, {manager}, false, false, false},
        {"code 3: any executive office for GT23, acceptance only for a manager",
         3,
         {clerk},
         {},
         true,
         false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is made with 7 in each case; the code under test is the one passed to the
        // calls below.
        RequestFixture r(7);
        for (const PersonData &p : c.representatives)
            r.AddRepresentative(p);
        for (const PersonData &p : c.supervisors)
            r.AddSupervisor(p);
        // Asking must not change the request, so its text is compared again after the three calls.
        const QString before = r.Serialised();
        EXPECT_EQ(CanGenerateGt23(r.Dom(), c.code), c.gt23);
        EXPECT_EQ(CanGenerateAcceptance(r.Dom(), c.code), c.acceptance);
        EXPECT_EQ(CanGenerateSupervisorAcceptance(r.Dom(), c.code), c.supervisor);
        EXPECT_EQ(r.Serialised(), before);
    }
}

// Examines the templates as stored, before anything is filled in, so that a damaged or wrongly
// edited resource is caught by name.
TEST(OfficerDeclarations, EveryTemplateHasThePageSetUpAndItsPlaceholders)
{
    // Guards against a row being lost from the table, which would otherwise leave a template
    // silently untested.
    ASSERT_EQ(templateRows().size(), 34);
    for (const TemplateRow &row : templateRows()) {
        SCOPED_TRACE(row.name.toStdString());
        const QString rtf = LoadTemplate(row.name);
        const QByteArray bytes = ReadResource(row.name);
        // Where char is signed, a byte above 0x7f is negative, so this finds any letter saved raw
        // instead of as an escape.
        for (const char byte : bytes)
            ASSERT_GE(byte, 0) << "not 7-bit";
        // Every line ends with CR LF: no lone CR or LF in the resource.
        EXPECT_EQ(QString::fromLatin1(bytes), rtf);
        EXPECT_FALSE(
            QString::fromLatin1(bytes).contains(QRegularExpression(u"\r(?!\n)|(?<!\r)\n"_s)));

        EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi\\ansicpg1250\\deff0"_s));
        EXPECT_TRUE(rtf.contains(u"\\fcharset238 Times New Roman CE"_s));
        EXPECT_TRUE(rtf.contains(u"{\\*\\falt Times New Roman}"_s));
        EXPECT_TRUE(rtf.contains(u"\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418"
                                 "\\margb1418"_s));
        // The stored template names the generator without a version; a filled declaration carries
        // the version too, so filling must find this exact group once.
        EXPECT_EQ(rtf.count(u"{\\*\\generator Quintaro}"_s), 1);
        EXPECT_TRUE(rtf.contains(u"{\\footer\\qc"_s));
        // The page number between two dashes is a field. Its stored result is only a text to be
        // shown until the field is refreshed, and its angle brackets are the ones scanPlaceholders
        // has to step over.
        EXPECT_TRUE(
            rtf.contains(u"\\'96 {\\field{\\*\\fldinst { PAGE }}{\\fldrslt {Refresh >F9<}}} "
                         "\\'96"_s));
        EXPECT_TRUE(rtf.contains(u"\\viewkind1\\uc1"_s));
        // The first \pard begins the body, so a joined document takes no header part.
        EXPECT_GT(rtf.indexOf(u"\\pard"_s), rtf.indexOf(u"\\viewkind1"_s));

        const Kind kind = kindOf(row.name);
        // Compares whole sets, so a placeholder too many fails as surely as one that is missing.
        EXPECT_EQ(scanPlaceholders(rtf), placeholdersOf(kind));
        EXPECT_TRUE(contains(rtf, u"NYILATKOZAT"_s));
        EXPECT_TRUE(contains(rtf, u"szám alatti lakos"_s));
        EXPECT_TRUE(contains(rtf, u" kijelentem, hogy a(z) "_s));
        // The company name in bold, then the office phrase; the signature's name, then the caption.
        EXPECT_TRUE(rtf.contains(u"{\\b "_s + TextToRTF(u"<CégTeljesNeve>"_s) + u"} "_s +
                                 TextToRTF(row.office + u' ')));
        // The name above the caption comes from the supervisory pair or the officer pair, matching
        // the choice made in placeholdersOf.
        const bool board = kind == Kind::Supervisory || kind == Kind::SupervisoryH;
        // The caption has to be the paragraph directly below the name; finding both somewhere in
        // the text would not be enough.
        EXPECT_TRUE(rtf.contains(u"\\pard\\qc "_s + (board ? u"<FBtagNeve>"_s : u"<cjNeve>"_s) +
                                 u"\\par\r\n"_s + TextToRTF(row.caption) + u"\\par\r\n"_s));
        EXPECT_TRUE(contains(rtf, u"<Kelt>, <Dátum> napján"_s));
        EXPECT_TRUE(contains(rtf, u"Szerkesztettem és ellenjegyzem:"_s));
        EXPECT_TRUE(contains(rtf, u"KASZ: <jkKASZ>"_s));
        if (kind == Kind::Gt23) {
            EXPECT_TRUE(contains(rtf, u"Jelen nyilatkozatot mint a valósággal mindenben egyezőt, "
                                      "a Cégbíróság részére tettem meg."_s));
            EXPECT_TRUE(contains(rtf, u"9/B. §"_s));
        } else {
            // Joined with one blank before the search, so the office phrase and the term must
            // follow each other in the same run of text.
            EXPECT_TRUE(contains(rtf, row.office + u' ' + row.term));
            EXPECT_TRUE(contains(rtf, u"Kijelentem, hogy velem szemben kizáró okok"_s));
        }
        // The prefix covers the open-ended and the fixed-term liquidator templates.
        if (row.name.startsWith(u"ElfogadnyilV"_s)) {
            EXPECT_TRUE(contains(rtf, u"Kijelentem, hogy mint a 2006. évi V. tv. 98. § (2) "
                                      "bekezdésben meghatározott vezető tisztségviselő"_s));
        }
        // The prefix takes in the GT23 template and both acceptances used for firm code 10.
        if (row.name.startsWith(u"11_"_s)) {
            EXPECT_TRUE(contains(rtf, u"2009. évi CXV. törvény 20. § (6)"_s));
        }

        // A blank-aware placeholder follows a blank of text: not a line start, not the blank
        // that ends a control word.
        for (const TPlaceholder &p : Placeholders()) {
            // Only this kind depends on the blank in front of it; other placeholders may start a
            // line.
            if (p.Kind != TPlaceholderKind::BlankAware)
                continue;
            // Visits each occurrence, starting the next search one character further on.
            for (qsizetype at = rtf.indexOf(p.SearchString); at >= 0;
                 at = rtf.indexOf(p.SearchString, at + 1)) {
                // There must be room for the blank and at least one character before it, or the
                // two checks below would have nothing to look at.
                ASSERT_GE(at, 2);
                EXPECT_EQ(rtf.at(at - 1), u' ') << p.Name.toStdString();
                const QString before = rtf.left(at - 1);
                // The blank after a control word such as \b or \fs24 only ends that word and is
                // not text. The pattern, tied to the end, recognises that case in what stands
                // before the blank.
                EXPECT_FALSE(before.contains(QRegularExpression(u"\\\\[a-z]+-?[0-9]*$"_s)))
                    << p.Name.toStdString();
            }
        }
    }
}

// Walks the choice table until each template has been produced once, so the path from an entry to
// its template and on to the filled text is tested together.
TEST(OfficerDeclarations, GeneratingEveryTemplateFillsIt)
{
    // One fixture person per template, through the choice tables.
    QSet<QString> generated;
    for (const ChoiceRow &row : choiceRows()) {
        // The position in this array picks the generator further down, and the flag says whether
        // the person is entered as a supervisor. The order must therefore stay GT23, acceptance,
        // supervisory.
        const std::pair<QString, bool> runs[] = {
            {row.gt23, false}, {row.acceptance, false}, {row.supervisor, true}};
        for (int run = 0; run < 3; ++run) {
            const QString name = runs[run].first;
            // Many rows lead to the same template; only the first of them generates it.
            if (name.isEmpty() || generated.contains(name))
                continue;
            SCOPED_TRACE(name.toStdString());
            generated.insert(name);
            RequestFixture r(7);
            r.AddSeat(u"Győr"_s);
            // The braces would open and close an RTF group if they were inserted unescaped.
            r.AddCompanyName(u"Példa {Kft.}"_s);
            // Shows up twice in an acceptance: as the signing date 2025.11.30 and, because the
            // person has no start date, as the start of the term.
            r.AddFoundingDate(u"2025-11-30"_s);
            PersonData p{u"Kiss Péter"_s,
                         u"Nagy Éva"_s,
                         {{}, u"9021"_s, u"Győr"_s, {}, u"Baross"_s, u"út"_s, u"5."_s}};
            // The person takes offices and end date from the row, so the generator makes the same
            // choice that the table expects.
            p.Tisztségviselő = row.O;
            p.VezetőTisztségviselő = row.E;
            p.Vége = row.V;
            const xml::Node item = runs[run].second ? r.AddSupervisor(p)->XMLNode()
                                                    : r.AddRepresentative(p)->XMLNode();
            // Taken after the fixture is complete; the comparison at the end shows that generating
            // reads the request without altering it.
            const QString before = r.Serialised();
            const QString rtf =
                run == 0   ? GenerateGt23RTF(item, row.code, FixtureLawyer())
                : run == 1 ? GenerateAcceptanceRTF(item, row.code, FixtureLawyer())
                           : GenerateSupervisorAcceptanceRTF(item, row.code, FixtureLawyer());
            // Nothing may remain unfilled, and the footer's "Refresh >F9<" does not count.
            EXPECT_EQ(scanPlaceholders(rtf), QSet<QString>());
            EXPECT_FALSE(rtf.contains(QRegularExpression(u"[^\\x00-\\x7f]"_s)));
            EXPECT_TRUE(rtf.contains(u"{\\*\\generator Quintaro 4.25.2.0}"_s));
            EXPECT_TRUE(contains(rtf, u"{\\b Kiss Péter} (an.: Nagy Éva) 9021 Győr, Baross út 5. "
                                      "szám alatti lakos"_s) ||
                        rtf.contains(u"{\\b "_s + TextToRTF(u"Kiss Péter"_s) + u"}"_s +
                                     TextToRTF(u" (an.: Nagy Éva) 9021 Győr, Baross út 5. "
                                               "szám alatti lakos"_s)));
            EXPECT_TRUE(rtf.contains(TextToRTF(u"Példa {Kft.}"_s)));
            EXPECT_TRUE(contains(rtf, u"Győr, 2025.11.30 napján"_s));
            EXPECT_TRUE(contains(rtf, u"Dr. Ügyvéd Ödön"_s));
            if (kindOf(name) != Kind::Gt23) {
                // No start date: the signing date stands in.
                EXPECT_TRUE(contains(rtf, u"2025.11.30 napj"_s));
            }
            // GT23 declarations are left out because they print no term even when the entry has an
            // end date.
            if (!row.V.isEmpty() && kindOf(name) != Kind::Gt23) {
                EXPECT_TRUE(contains(rtf, u"2030.12.31 napjáig"_s));
            }
            EXPECT_EQ(r.Serialised(), before);
        }
    }
    // As many templates as templateRows lists, so none of them is out of reach of the choice
    // table.
    EXPECT_EQ(generated.size(), 34);
}

// Shows what becomes of gaps: some turn into dotted lines to be filled in by hand, others vanish
// without leaving stray blanks.
TEST(OfficerDeclarations, MissingDataPrintsDotsAndNothing)
{
    RequestFixture r(7);
    // The mother's name consists of blanks, and the address has only a town and a house number.
    auto *item = r.AddSupervisor({u"Kovács Anna"_s,
                                  u"  "_s,
                                  {{}, {}, u"Pécs"_s, {}, {}, {}, u"3."_s},
                                  {},
                                  {},
                                  {},
                                  u"2026-02-01"_s});
    const QString rtf = GenerateSupervisorAcceptanceRTF(item->XMLNode(), 7, TLawyer());
    // A blank mother's name becomes 56 dots. The missing postcode and street leave no gap, and the
    // comma after the town stays, which gives "Pécs, 3."
    EXPECT_TRUE(contains(rtf, u"(an.: "_s + QString(56, u'.') + u") Pécs, 3. szám alatti"_s));
    // The entry's own start date is printed; with no end date, the open-ended wording is chosen.
    EXPECT_TRUE(contains(rtf, u"2026.02.01 napjától határozatlan"_s));
    // An empty lawyer leaves 30 dots for the KASZ number, so the declaration can still be printed.
    EXPECT_TRUE(rtf.contains(u"KASZ: "_s + QString(30, u'.')));
    // The choice function answers a missing template with an empty name, but generating throws. A
    // caller should ask first whether the declaration is possible.
    EXPECT_THROW(GenerateGt23RTF(item->XMLNode(), 9, TLawyer()), Exception); // no template
}

TEST(OfficerDeclarations, JoiningDeclarations)
{
    RequestFixture r(7);
    const xml::Node a = r.AddRepresentative({u"Antal"_s, {}, {}, {}, {}, kÜgyvezető})->XMLNode();
    const xml::Node b = r.AddRepresentative({u"Béla"_s, {}, {}, {}, {}, kÜgyvezető})->XMLNode();
    const QString first = GenerateGt23RTF(a, 7, FixtureLawyer());
    const QString second = GenerateGt23RTF(b, 7, FixtureLawyer());
    // A single declaration passes through unchanged, with no page break added.
    EXPECT_EQ(JoinDeclarations({first}), first);
    const QString joined = JoinDeclarations({first, second});
    // For two documents the result has to equal that of JoinDocuments, so the list version adds
    // nothing of its own.
    EXPECT_EQ(joined, JoinDocuments(first, second));
    // One page break for two declarations, and one \rtf1, since the second document brings only
    // its body and not its header.
    EXPECT_EQ(joined.count(u"\\page"_s), 1);
    EXPECT_EQ(joined.count(u"\\rtf1"_s), 1);
    // The order of the list is the order of the pages.
    EXPECT_LT(joined.indexOf(u"Antal"_s), joined.indexOf(u"B\\'e9la"_s));
    // A document without a body would drop the ones before it: an error, not a shorter file.
    EXPECT_THROW(JoinDeclarations({first, u"{\\rtf1 nincs}"_s, second}), Exception);
}

} // namespace export_officerdeclarations_test
} // namespace
