/*
 * Pins down what the program reads out of its XML documents and the text it makes from them. Small
 * documents are written inline and parsed with the framework's own reading options. The tests then
 * check which kind, type and company form are recognised, how a company form is written back, and
 * whether a request and its companion agree. Further tables cover address, person and firm lines,
 * amounts in Hungarian words, input checks, and the encoding helpers. The tests share no state,
 * and their tables are the place to add a case when a rule changes.
 */
#include "framework/docutils.h"

#include "framework/documentkinds.h"
#include "framework/exception.h"
#include "framework/xmlreading.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {
namespace framework_docutils_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The callers dereference the result without a check, so this is for well-formed text only. Broken
// files are tested through GetDocumentInformation and GetDocumentKindOfFirstElement instead, which
// take a path or bare bytes.
std::unique_ptr<xml::Document> parse(const QString &text)
{
    return xml::Document::parse(text, DocumentReadOptions());
}

// Adatlap stands before the request element on purpose: a reader that simply took the root's first
// child would miss the request. Both values go into one arg call, which fills the places in a
// single pass, so a percent sign inside a value is not taken for a place of its own.
QString requestXml(const char *requestElement, const QString &cégforma)
{
    return u"<Nyomtatvány><Adatlap/><%1 Cégforma=\"%2\"/></Nyomtatvány>"_s.arg(
        QString::fromUtf8(requestElement), cégforma);
}

} // namespace

// Each row checks the whole record, so a field that does not belong to the kind must stay at its
// neutral value: a contract template has dtNone and form code 0, and a request has kySZMUndefined
// and tlotUnknown. Where the template's type text is not recognised, only the type is lost; the
// document still counts as dkSzerződésminta.
TEST(DocumentInformation, RecognisesEveryKindOfFile)
{
    struct Case
    {
        const char *name;
        const char *xml;
        TDocumentKind kind;
        TDocumentType type;
        // The code is the program's own running number, not the number in the short code: "09" is
        // 7, "10/Z" is 8 and "03" is 3. Code 0 stands for no form, and its texts are empty.
        TFirmTypeID code;
        const char *shortCode;
        const char *formName;
        TkySZMType szm;
        TLOType lo;
    };
    const Case cases[] = {
        {"registration", "<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"09\"/></Nyomtatvány>",
         dkKérelem, dtRegistration, 7, "09", "Korlátolt felelősségű társaság", kySZMUndefined,
         tlotUnknown},
        {"change, other elements passed over",
         "<Nyomtatvány><!--x--><Adatlap/>\n<VáltozásbejegyzésiKérelem Cégforma=\"10/Z\"/>"
         "</Nyomtatvány>",
         dkKérelem, dtChange, 8, "10/Z", "Zártkörűen működő részvénytársaság", kySZMUndefined,
         tlotUnknown},
        {"reservation", "<Nyomtatvány><NévfoglalásiKérelem/></Nyomtatvány>", dkKérelem,
         dtReservation, 0, "", "", kySZMUndefined, tlotUnknown},
        {"request in a namespace",
         "<n:Nyomtatvány xmlns:n=\"urn:k\"><n:CégbejegyzésiKérelem Cégforma=\"03\"/>"
         "</n:Nyomtatvány>",
         dkKérelem, dtRegistration, 3, "03", "Közkereseti társaság", kySZMUndefined, tlotUnknown},
        {"contract template",
         "<SzerződésMinta><ÁltalánosAdatok><CégTípus>Egszemélyes korlátolt felelősségű társaság"
         "</CégTípus></ÁltalánosAdatok></SzerződésMinta>",
         dkSzerződésminta, dtNone, 0, "", "", kySZM1szKft, tlotUnknown},
        {"contract template, name spelt otherwise",
         "<SzerződésMinta><ÁltalánosAdatok><CégTípus>Egyszemélyes korlátolt felelősségű társaság"
         "</CégTípus></ÁltalánosAdatok></SzerződésMinta>",
         dkSzerződésminta, dtNone, 0, "", "", kySZMUndefined, tlotUnknown},
        {"contract template, empty type",
         "<SzerződésMinta><ÁltalánosAdatok><CégTípus/></ÁltalánosAdatok></SzerződésMinta>",
         dkSzerződésminta, dtNone, 0, "", "", kySZMUndefined, tlotUnknown},
        {"founding document", "<LétesítőOkirat><Fejléc/><ZrtAlapszabály/></LétesítőOkirat>",
         dkLétesítőOkirat, dtNone, 0, "", "", kySZMUndefined, tlotZrtAlapszabály},
        {"registry extract", "<Cégjegyzék><Cég/></Cégjegyzék>", dkKiadmány, dtNone, 0, "", "",
         kySZMUndefined, tlotUnknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = parse(QString::fromUtf8(c.xml));
        // Taken before the call, because some readers do write: GetCompanyFormCode replaces "**"
        // in a change request, as CodesFromTheRequest shows. No row here uses that value, so the
        // text must come back unchanged.
        const QString before = doc->toString();
        const TDocumentInformation info = GetDocumentInformationFromXML(*doc);
        EXPECT_EQ(info.DocumentKind, c.kind);
        EXPECT_EQ(info.KYDocumentType, c.type);
        EXPECT_EQ(info.FirmTypeID, c.code);
        EXPECT_EQ(info.FirmIDString, GetCompanyFormText(c.code));
        EXPECT_EQ(info.ShortFirmIDString, QString::fromUtf8(c.shortCode));
        EXPECT_EQ(info.FirmDescriptorString, QString::fromUtf8(c.formName));
        EXPECT_EQ(info.SZMDocumentType, c.szm);
        EXPECT_EQ(info.LODocumentType, c.lo);
        // The record was made from a document in memory, so there is no path to fill in. FromFiles
        // checks the path for a document read from disk.
        EXPECT_TRUE(info.FileName.isEmpty());
        EXPECT_EQ(doc->toString(), before); // reading leaves the DOM as it was
    }
}

// A document that cannot be read gives a record equal to a new one, not one filled halfway. The
// first case has a good request element under a foreign root, and the second a good root without a
// request; neither half is enough to report dkKérelem.
TEST(DocumentInformation, UnreadableDocumentsGiveAClearedRecord)
{
    const char *cases[] = {
        "<Valami><CégbejegyzésiKérelem Cégforma=\"09\"/></Valami>",
        "<Nyomtatvány><Adatlap/></Nyomtatvány>", // none of the three request elements
        "<SzerződésMinta><ÁltalánosAdatok><CégTípus>Bt<b/></CégTípus></ÁltalánosAdatok>"
        "</SzerződésMinta>", // a type that is not text
    };
    for (const char *xml : cases) {
        SCOPED_TRACE(xml);
        auto doc = parse(QString::fromUtf8(xml));
        EXPECT_EQ(GetDocumentInformationFromXML(*doc), TDocumentInformation());
    }
    xml::Document empty;
    EXPECT_EQ(GetDocumentInformationFromXML(empty), TDocumentInformation());

    // The three fields are set to values that differ from a new record's, so that clearing has
    // something to undo.
    TDocumentInformation info;
    info.FileName = u"x"_s;
    info.DocumentKind = dkKiadmány;
    info.FirmTypeID = 3;
    ClearDocumentInformation(info);
    EXPECT_EQ(info, TDocumentInformation());
}

// The kind of a file its parse refused, told by its first element alone: what stands before the
// element is passed over, a prefix is no part of the name, and bytes without an element tell no
// kind.
TEST(DocumentInformation, TheFirstElementOfBytesTellsTheirKind)
{
    // The first row's document is never closed, yet its kind is told. In the second row a byte
    // order mark, a declaration, a comment naming Nyomtatvány and an instruction containing <x>
    // stand before the element, and taking any of them for the element would give the wrong kind.
    // Cégjegyzékek shows that the whole name must match, not just its beginning.
    const struct
    {
        const char *bytes;
        TDocumentKind kind;
    } cases[] = {
        {"<Cégjegyzék><e>", dkKiadmány},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- <Nyomtatvány> -->\r\n<?pi <x>?>"
         "<k:Cégjegyzék xmlns:k=\"urn:k\"><e>",
         dkKiadmány},
        {"<!DOCTYPE Cégjegyzék><Nyomtatvány/>", dkKérelem},
        {"<SzerződésMinta\t>", dkSzerződésminta},
        {"<LétesítőOkirat/>", dkLétesítőOkirat},
        {"<Cégjegyzékek>", dkUnknown},
        {"<!-- <Cégjegyzék> ", dkUnknown}, // a comment never closed
        {"Cégjegyzék", dkUnknown},
        {"", dkUnknown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(GetDocumentKindOfFirstElement(QByteArray(c.bytes)), c.kind);
    }
}

TEST(DocumentInformation, FromFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the full path of the file written. The QFile is destroyed when the lambda ends,
    // which flushes and closes it, so the data is on disk before anyone reads it. EXPECT_TRUE is
    // used because gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns one.
    auto write = [&](const QString &name, const QByteArray &data) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    };
    // A change request with "**" must give form code 13 when read from a file too, the same answer
    // CodesFromTheRequest expects from the parsed document.
    const QString request =
        write(u"k.xml"_s, requestXml("VáltozásbejegyzésiKérelem", u"**"_s).toUtf8());
    const QString malformed = write(u"m.xml"_s, "<Nyomtatvány><CégbejegyzésiKérelem>");
    const QString notXml = write(u"n.xml"_s, "PK\x03\x04 binary");

    const TDocumentInformation info = GetDocumentInformation(request);
    EXPECT_EQ(info.FileName, request);
    EXPECT_EQ(info.DocumentKind, dkKérelem);
    EXPECT_EQ(info.FirmTypeID, 13);

    // A file cut short, one that is not XML and one that was never written must end alike: no
    // exception reaches the caller, and the record equals a new one.
    for (const QString &file : {malformed, notXml, dir.filePath(u"nincs.xml"_s)}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(GetDocumentInformation(file), TDocumentInformation());
    }
}

// The type is told by the name of a child of the root. Two spellings of the one-member Kft deed
// give the same type and may even stand side by side, as may a repeated ZrtAlapszabály. Children
// that name two different types contradict each other and give tlotUnknown.
TEST(DocumentInformation, FoundingDocumentTypes)
{
    struct Case
    {
        const char *children;
        TLOType type;
    };
    const Case cases[] = {
        {"<BtTársaságiSzerződés/>", tlotBtTársaságiSzerződés},
        {"<KftTársaságiSzerződés/>", tlotKftTársaságiSzerződés},
        {"<ESzKftAlapítóOkirat/>", tlotEgyszemélyesKftAlapítóOkirat},
        {"<EgyszemélyesKftAlapítóOkirat/>", tlotEgyszemélyesKftAlapítóOkirat},
        {"<ESzKftAlapítóOkirat/><EgyszemélyesKftAlapítóOkirat/>", tlotEgyszemélyesKftAlapítóOkirat},
        {"<ZrtAlapszabály/>", tlotZrtAlapszabály},
        {"<ZrtAlapszabály/><ZrtAlapszabály/>", tlotZrtAlapszabály},
        {"<EszZrtAlapszabály/>", tlotEgyszemélyesZrtAlapszabály},
        {"<KKTTársaságiSzerződés/>", tlotKKTTársaságiSzerződés},
        {"<EgyéniCégAlapítóOkirat/>", tlotEgyéniCégAlapítóOkirat},
        {"<VégrehajtóiIrodaAlapítóOkirat/>", tlotVégrehajtóiIrodaAlapítóOkirat},
        {"<EszVégrehajtóiIrodaAlapítóOkirat/>", tlotEszVégrehajtóiIrodaAlapítóOkirat},
        {"<ZrtAlapszabály/><KftTársaságiSzerződés/>", tlotUnknown},
        {"<Fejléc><ZrtAlapszabály/></Fejléc>", tlotUnknown}, // only children of the root count
        {"", tlotUnknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.children);
        auto doc =
            parse(u"<LétesítőOkirat>%1</LétesítőOkirat>"_s.arg(QString::fromUtf8(c.children)));
        EXPECT_EQ(GetLOType(*doc), c.type);
    }
}

// The value of Cégforma must match exactly, including case and suffix: "10/Z" is 8, but "10/z" and
// "10" are 0. An unknown or empty value gives 0 and does not throw.
TEST(CompanyForm, CodesFromTheRequest)
{
    struct Case
    {
        const char *element;
        const char *value;
        TFirmTypeID code;
        // What the attribute holds after the call. Reading the code has a side effect in one case:
        // a change request's "**" is answered with 13 and rewritten to "14", the short code of 13.
        // The other rows keep the value they came with.
        const char *valueAfter;
    };
    const Case cases[] = {
        {"CégbejegyzésiKérelem", "09", 7, "09"},       {"CégbejegyzésiKérelem", "10/Z", 8, "10/Z"},
        {"CégbejegyzésiKérelem", "10/Ny", 9, "10/Ny"}, {"CégbejegyzésiKérelem", "10", 0, "10"},
        {"CégbejegyzésiKérelem", "10/z", 0, "10/z"},   {"CégbejegyzésiKérelem", "01", 1, "01"},
        {"CégbejegyzésiKérelem", "22", 21, "22"},      {"CégbejegyzésiKérelem", "23", 22, "23"},
        {"CégbejegyzésiKérelem", "04", 0, "04"},       {"CégbejegyzésiKérelem", "", 0, ""},
        {"CégbejegyzésiKérelem", "**", 0, "**"}, // only a change request knows "**"
        {"VáltozásbejegyzésiKérelem", "**", 13, "14"}, {"VáltozásbejegyzésiKérelem", "06", 4, "06"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.value);
        auto doc = parse(requestXml(c.element, QString::fromUtf8(c.value)));
        EXPECT_EQ(GetCompanyFormCode(*doc), c.code);
        const xml::Node request =
            FindChildElement(doc->documentElement(), QString::fromUtf8(c.element));
        EXPECT_EQ(request.attributeValue(u"Cégforma"_s), QString::fromUtf8(c.valueAfter));
    }

    // A reservation has no company form, so its code is 0 even when the attribute holds a value
    // that a registration would read as 7. A Nyomtatvány without a request element is another
    // matter and throws.
    auto reservation =
        parse(u"<Nyomtatvány><NévfoglalásiKérelem Cégforma=\"09\"/></Nyomtatvány>"_s);
    EXPECT_EQ(GetCompanyFormCode(*reservation), 0);
    auto none = parse(u"<Nyomtatvány/>"_s);
    EXPECT_THROW(GetCompanyFormCode(*none), Exception);
}

TEST(CompanyForm, EveryCodeWrittenReadsBack)
{
    // Codes run from 1 to 22 without a gap, though the short codes do not: 22 is written as "23".
    // Writing and reading back each one catches a table row whose short code is missing or shared
    // with an earlier row.
    for (TFirmTypeID code = 1; code <= 22; ++code) {
        SCOPED_TRACE(code);
        // The literals join without blanks or line breaks between the elements, so that the
        // firstChild calls below meet elements and not text.
        auto doc = parse(u"<Nyomtatvány><CégbejegyzésiKérelem><ÁltalánosAdatok><Cégforma>"
                         "<CégformaMegnevezés/></Cégforma></ÁltalánosAdatok>"
                         "</CégbejegyzésiKérelem></Nyomtatvány>"_s);
        SetCompanyForm(*doc, code);
        const xml::Node request = doc->documentElement().firstChild();
        EXPECT_EQ(request.attributeValue(u"Cégforma"_s), GetCompanyFormShortCode(code));
        // The three steps lead through ÁltalánosAdatok and Cégforma to CégformaMegnevezés.
        // SetCompanyForm must fill this element as well as the attribute, and with the long text:
        // the short code, two blanks and the name, as in the line for code 13 below.
        EXPECT_EQ(request.firstChild().firstChild().firstChild().text(), GetCompanyFormText(code));
        EXPECT_EQ(GetCompanyFormCode(*doc), code);
    }
    EXPECT_EQ(GetCompanyFormName(7), u"Korlátolt felelősségű társaság"_s);
    EXPECT_EQ(GetCompanyFormName(8), u"Zártkörűen működő részvénytársaság"_s);
    EXPECT_EQ(GetCompanyFormName(9), u"Nyilvánosan működő részvénytársaság"_s);
    EXPECT_EQ(GetCompanyFormText(13), u"14  Közhasznú társaság"_s);
    EXPECT_EQ(GetCompanyFormShortCode(22), u"23"_s);
    // The values just outside 1 to 22, and a negative one, give empty texts instead of reading
    // past the table. Code 0 matters most, since it is what the readers return for no form.
    for (TFirmTypeID outside : {0, -1, 23}) {
        EXPECT_TRUE(GetCompanyFormText(outside).isEmpty());
        EXPECT_TRUE(GetCompanyFormShortCode(outside).isEmpty());
        EXPECT_TRUE(GetCompanyFormName(outside).isEmpty());
    }
}

// A change request needs nothing but its own element, and only the attribute is checked. A
// registration also keeps the form's name in a nested element, so one without that path throws.
TEST(CompanyForm, SettingIt)
{
    auto change = parse(u"<Nyomtatvány><VáltozásbejegyzésiKérelem/></Nyomtatvány>"_s);
    SetCompanyForm(*change, 9);
    EXPECT_EQ(change->documentElement().firstChild().attributeValue(u"Cégforma"_s), u"10/Ny"_s);

    auto reservation = parse(u"<Nyomtatvány><NévfoglalásiKérelem/></Nyomtatvány>"_s);
    // Written out instead of using EXPECT_THROW because the message itself is checked. ADD_FAILURE
    // is reached only when SetCompanyForm returns normally, and it keeps a missing exception from
    // passing unnoticed.
    try {
        SetCompanyForm(*reservation, 7);
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Hibás dokumentum-típus cégtípus-beállításkor"_s);
    }
    auto withoutPath = parse(u"<Nyomtatvány><CégbejegyzésiKérelem/></Nyomtatvány>"_s);
    EXPECT_THROW(SetCompanyForm(*withoutPath, 7), Exception);
}

TEST(CompanyForm, ContractTemplateTypes)
{
    // This text is matched as it is spelt here: RecognisesEveryKindOfFile shows the spelling
    // "Egyszemélyes" giving kySZMUndefined. Changing the table's text changes which templates are
    // recognised.
    EXPECT_EQ(GetSZMTypeText(kySZM1szKft), u"Egszemélyes korlátolt felelősségű társaság"_s);
    // Walks the enumeration by number, so its values must stay consecutive between these two ends.
    // The text of kySZMUndefined must lead back to itself as well.
    for (int type = kySZMUndefined; type <= kySZM1szZrt; ++type)
        EXPECT_EQ(SZMTypeFromText(GetSZMTypeText(TkySZMType(type))), TkySZMType(type));
    EXPECT_EQ(SZMTypeFromText(u"betéti társaság"_s), kySZMUndefined);
}

// A party named by bare text is a firm when its name names a company form (the table's long
// names, their abbreviations, a foreign firm's form) or holds a whole word of a body that is no
// natural person; a person when it reads as a person's name in whatever case, with its titles,
// particles and profession; and neither where it tells neither, so that nobody guesses.
TEST(CompanyForm, APartysNameTellsAFirmFromAPerson)
{
    constexpr TPartyNameKind F = TPartyNameKind::Firm;
    constexpr TPartyNameKind P = TPartyNameKind::Person;
    constexpr TPartyNameKind U = TPartyNameKind::Unknown;
    struct Case
    {
        const char *name;
        TPartyNameKind kind;
    };
    // Some rows come in pairs that hold a rule from both sides. "Alapi Péter" and "Egyházi Zsófia"
    // are persons although their names begin like Alap and Egyház, which mark firms as whole
    // words. "Kovács" alone tells nothing, but "Kovácsné" is a person. "Kovács és Társa" stays
    // unknown, while "Kert és Társa Bt." is a firm by its form. "Kovács Béla egyéni vállalkozó" is
    // a person, "Nagy Egyéni Cég" a firm. Six name words in a row are too many for one person.
    const Case cases[] = {
        // persons as extracts write them
        {"Bankó Péter", P},
        {"Kovács Anna", P},
        {"KOVÁCS BÉLA", P},
        {"kovács béla", P},
        {"SZABÓ-TÓTH ESZTER MÁRIA", P},
        {"dr. Kiss-Nagy Éva", P},
        {"Dr. Példa Ágnes ügyvéd", P},
        {"dr. Példa Ágnes, ügyvéd", P},
        {"Kovács Béla egyéni vállalkozó", P},
        {"KOVÁCS BÉLA EGYÉNI VÁLLALKOZÓ", P},
        {"Kovács Béla e.v.", P},
        {"Kovács Béla e. v.", P},
        {"Nagy Gábor mezőgazdasági őstermelő", P},
        {"Szabó Péter közjegyző", P},
        {"Kovácsné Szabó Ilona", P},
        {"Nagy Jánosné Kiss Mária Ilona", P},
        {"Kovácsné dr. Szabó Mária Ilona", P},
        {"özv. Takács Lajosné", P},
        {"Kovácsné", P},
        {"ifj. Takács Géza", P},
        {"id. Horváth Gábor Zoltán", P},
        {"Prof. Dr. Kiss János", P},
        {"Ludwig van Beethoven", P},
        {"Jean-Pierre de la Fontaine", P},
        {"Seán O'Brien", P},
        {"Maria D’Angelo", P},
        {"Karl-Heinz von der Heide", P},
        {"Alapi Péter", P},
        {"Egyházi Zsófia", P},
        {"Kamarás Ödön", P},
        {"Berend Iván", P},
        {"Városi Katalin", P},
        {"Magyar Péter", P},
        {"Kovács B. Anna", P},
        // firms by their form, in any case, at the end or spelled out
        {"Példa Takarék Zrt.", F},
        {"Zálog Bank Nyrt.", F},
        {"Bizomány kft", F},
        {"BIZOMÁNY KFT.", F},
        {"Kert és Társa Bt.", F},
        {"Dunamenti Korlátolt Felelősségű Társaság", F},
        {"Példa Zártkörűen Működő Részvénytársaság", F},
        {"Magyar Posta Zártkörűen Működő Részvénytársaság", F},
        {"Nagy Egyéni Cég", F},
        {"Alpenbank GmbH", F},
        {"Müller Aktiengesellschaft", F},
        {"Raiffeisen Bank International AG", F},
        {"Erste Group Bank AG", F},
        {"Credit S.A.", F},
        {"Lender Ltd.", F},
        {"Kredit Leasing s.r.o.", F},
        {"Banca Intesa S.p.A.", F},
        {"Smith & Co", F},
        {"Példa Kft. f.a.", F},
        {"Példa Kft. \"v.a.\"", F},
        {"Hitel Kereskedő Kft. felszámolás alatt", F},
        // firms and bodies by a whole word
        {"Magyar Állam", F},
        {"Budapest Főváros XIII. Kerületi Önkormányzat", F},
        {"Erzsébetváros Önkormányzata", F},
        {"Magyar Államkincstár", F},
        {"Magyar Nemzeti Bank", F},
        {"Példa Takarékszövetkezet", F},
        {"Példa Jelzálogbank", F},
        {"Nemzeti Adó- és Vámhivatal", F},
        {"Magyar Vöröskereszt", F},
        {"MAGYAR VÖRÖSKERESZT", F},
        {"Fővárosi Törvényszék", F},
        {"Szegedi Ítélőtábla", F},
        {"Váci Egyházmegye", F},
        {"Esztergom-Budapesti Főegyházmegye", F},
        {"Magyarországi Református Egyház", F},
        {"Magyar Posta", F},
        {"Példa Alapítvány", F},
        {"Példa Közalapítvány", F},
        {"Hegyvidéki Sportegyesület", F},
        {"Széchenyi Tőkealap", F},
        {"Nemzeti Kulturális Alap", F},
        {"Dr. Kovács és Társa Ügyvédi Iroda", F},
        {"Dr. Kovács Ügyvédi Iroda", F},
        {"Pest Megyei Kormányhivatal", F},
        {"Budapesti Kereskedelmi és Iparkamara", F},
        {"Példa Egyesület", F},
        {"Dunai Vízgazdálkodási Társulat", F},
        {"Példa Biztosító", F},
        // what tells neither
        {"ABC", U},
        {"Hitelező 2000", U},
        {"HX 2000", U},
        {"Kovács", U},
        {"Kovács és Társa", U},
        {"Szabó Béla Kovács Anna Nagy Péter", U},
        {"", U},
        {"   ", U},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClassifyPartyName(QString::fromUtf8(c.name)), c.kind) << c.name;
}

// The request goes first and its companion second. One-member and ordinary kinds of the same form
// agree, so "09" fits both the template and the deed of a one-member Kft. A form with no matching
// companion, such as "02", "10/Ny" or a template beside "18", is refused.
TEST(CompanyForm, RequestAndCompanionMatch)
{
    auto template_ = [](TkySZMType type) {
        return u"<SzerződésMinta><ÁltalánosAdatok><CégTípus>%1</CégTípus></ÁltalánosAdatok>"
               "</SzerződésMinta>"_s.arg(GetSZMTypeText(type));
    };
    auto founding = [](const char *element) {
        return u"<LétesítőOkirat><%1/></LétesítőOkirat>"_s.arg(QString::fromUtf8(element));
    };
    struct Case
    {
        const char *name;
        QString request;
        QString other;
        bool match;
    };
    auto req = [&](const char *code) {
        return requestXml("CégbejegyzésiKérelem", QString::fromUtf8(code));
    };
    // The last three rows fix the edge cases. Beside a request, a second request or an unknown
    // root does not match. When the first document is no request, there is no form to compare and
    // the answer is true, even for a Kft template beside a Zrt deed.
    const Case cases[] = {
        {"Kft, one-member Kft template", req("09"), template_(kySZM1szKft), true},
        {"Kft, Zrt founding document", req("09"), founding("ZrtAlapszabály"), false},
        {"Kft, one-member Kft deed", req("09"), founding("ESzKftAlapítóOkirat"), true},
        {"Szövetkezet never", req("02"), template_(kySZMKft), false},
        {"Kkt", req("03"), template_(kySZMKkt), true},
        {"Kkt, Bt deed", req("03"), founding("BtTársaságiSzerződés"), false},
        {"Bt deed", req("06"), founding("BtTársaságiSzerződés"), true},
        {"Zrt, one-member template", req("10/Z"), template_(kySZM1szZrt), true},
        {"Nyrt", req("10/Ny"), template_(kySZMZrt), false},
        {"Egyéni cég", req("11"), template_(kySZMEc), true},
        {"Végrehajtói iroda deed", req("18"), founding("EszVégrehajtóiIrodaAlapítóOkirat"), true},
        {"Végrehajtói iroda has no template", req("18"), template_(kySZMKft), false},
        {"other is a request", req("09"), req("09"), false},
        {"other is unknown", req("09"), u"<Semmi/>"_s, false},
        {"first is no request", template_(kySZMKft), founding("ZrtAlapszabály"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto request = parse(c.request);
        auto other = parse(c.other);
        EXPECT_EQ(CompanyFormsMatch(*request, *other), c.match);
    }
}

// Empty and blank parts vanish together with their label, so a district of " " leaves no "ker."
// behind. A country is joined to the postcode by a hyphen, as in "AT-1010", and without a country
// the line starts with the postcode. Eleven empty parts give an empty line.
TEST(ElementTexts, AddressLines)
{
    struct Case
    {
        QStringList parts;
        QString line;
    };
    const Case cases[] = {
        {{"", "1052", "Budapest", "V", "Váci", "utca", "12", "A", "2", "3", "4"},
         u"1052 Budapest V ker. Váci utca 12 A ép. 2 lph. 3 em. 4 ajtó"_s},
        {{"AT", "1010", "Wien", "", "Ring", "", "5", "", "", "", ""}, u"AT-1010 Wien Ring 5"_s},
        {{"", "7400", "Kaposvár", " ", "", "", "7", "", "", " ", ""}, u"7400 Kaposvár 7"_s},
        {{"", "", "", "", "", "", "", "", "", "", ""}, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The parts go by position, from country and postcode to floor and door, so each row must
        // have exactly eleven strings, empty ones included.
        const QStringList &p = c.parts;
        EXPECT_EQ(
            FormatAddressLine(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10]),
            c.line);
    }
}

namespace {

// Writes out each of the eleven elements, even the empty ones, because AddressNodeToText throws on
// an address that lacks some, as the end of PersonAndFirm shows. With "Budapest" and "1" the line
// reads "1011 Budapest Fő utca 1".
QString address(const QString &hely, const QString &hsz)
{
    return u"<TagoltCím><Ország/><Irsz>1011</Irsz><Hely>%1</Hely><Ker/><Terület>Fő</Terület>"
           "<Jelleg>utca</Jelleg><Hsz>%2</Hsz><Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>"_s
               .arg(hely, hsz);
}

} // namespace

TEST(ElementTexts, PersonAndFirm)
{
    // The blanks around the name must be trimmed, and the foreign address, present but with empty
    // parts, must leave no stray separator. The foreign tax number comes out with its country in
    // front, although the XML has them the other way round.
    const QString person =
        u"<Személymutató><Név> Kiss Anna </Név><SzületésiIdő>1980-02-03</SzületésiIdő>"
        "<AnyjaNeve>Nagy Éva</AnyjaNeve><AdóazonosítóJel>8123456789</AdóazonosítóJel>"
        "<KülföldiAdóazonosítóJel>X1</KülföldiAdóazonosítóJel><Ország>DE</Ország>"
        "<Lakóhely>%1</Lakóhely><KülföldiLakóhely><TagoltCím><Ország/><Irsz/><Hely/><Ker/>"
        "<Terület/><Jelleg/><Hsz/><Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>"
        "</KülföldiLakóhely></Személymutató>"_s.arg(address(u"Budapest"_s, u"1"_s));
    EXPECT_EQ(PersonNodeToText(parse(person)->documentElement()),
              u"Kiss Anna; szül.: 1980-02-03; an.: Nagy Éva; 1011 Budapest Fő utca 1; "
              "aaj.: 8123456789; aaj.: DE X1"_s);
    // Without the mother's name element the whole text is empty, not merely shorter.
    // QString::replace does nothing when it finds no match, so the fragment must stay the same as
    // in person above.
    QString withoutMother = person;
    withoutMother.replace(u"<AnyjaNeve>Nagy Éva</AnyjaNeve>"_s, QString());
    EXPECT_EQ(PersonNodeToText(parse(withoutMother)->documentElement()), QString());
    // The foreign pair is joined as given: a country without an identifier keeps its blank.
    struct Pair
    {
        QString ország, külföldi, tail;
    };
    // Unlike the name, this pair is not trimmed: " DE" and "X1 " keep their blanks, and an empty
    // country leaves two blanks before X1. The pair is dropped when neither half holds more than
    // blanks.
    const Pair pairs[] = {
        {u"DE"_s, u""_s, u"; aaj.: DE "_s},
        {u""_s, u"X1"_s, u"; aaj.:  X1"_s},
        {u" DE"_s, u"X1 "_s, u"; aaj.:  DE X1 "_s},
        {u""_s, u" "_s, u""_s},
    };
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.tail.toStdString());
        QString changed = person;
        // The fragment must match the one in person letter for letter; otherwise nothing is
        // replaced and each row would test the same document.
        changed.replace(
            u"<KülföldiAdóazonosítóJel>X1</KülföldiAdóazonosítóJel><Ország>DE</Ország>"_s,
            u"<KülföldiAdóazonosítóJel>%1</KülföldiAdóazonosítóJel><Ország>%2</Ország>"_s.arg(
                p.külföldi, p.ország));
        EXPECT_EQ(PersonNodeToText(
                      xml::Document::parse(changed, DocumentReadOptions(true))->documentElement()),
                  u"Kiss Anna; szül.: 1980-02-03; an.: Nagy Éva; 1011 Budapest Fő utca 1; "
                  "aaj.: 8123456789"_s +
                      p.tail);
    }

    const QString firm =
        u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám>"
        "<NyilvántartásiSzám/><KülföldiNyilvántartásiSzám>HRB 1</KülföldiNyilvántartásiSzám>"
        "<KülföldiNyilvántartóHatóságNeve>AG München</KülföldiNyilvántartóHatóságNeve>"
        "<Név>Minta Kft.</Név>%1<Adószám>12345678-2-41</Adószám><Ország>DE</Ország>"
        "</CégAzonosító></Cégmutató>"_s.arg(address(u"Pécs"_s, u"2"_s));
    // The company register number appears twice, after the name as "cj" and again as "cjsz.". The
    // empty NyilvántartásiSzám leaves nothing, so the foreign number alone follows "ny. sz.", with
    // its authority in brackets.
    EXPECT_EQ(FirmNodeToText(parse(firm)->documentElement()),
              u"Minta Kft.; cj: 01-09-123456; 1011 Pécs Fő utca 2; asz.: 12345678-2-41 (DE); "
              "cjsz.: 01-09-123456; ny. sz.: HRB 1 (AG München)"_s);
    // A firm without any content gives an empty text, whereas an address lacking its elements
    // throws, so callers of AddressNodeToText must be ready for an exception.
    EXPECT_EQ(FirmNodeToText(parse(u"<Cégmutató/>"_s)->documentElement()), QString());

    auto incomplete = parse(u"<TagoltCím><Irsz>1011</Irsz></TagoltCím>"_s);
    EXPECT_THROW(AddressNodeToText(incomplete->documentElement()), Exception);
}

// Words are made from groups of three digits. Ten and twenty change before a unit: tíz and húsz,
// but tizenegy and huszonkettő. One is spoken before hundred and thousand, as in egyszáz and
// egyezer. The hyphens are compared too: 2500 has none, 1000005 has one after the millions.
TEST(NumberWords, Examples)
{
    const QString nine = u"kilencszázkilencvenkilenc"_s;
    struct Case
    {
        qint64 n;
        QString words;
    };
    // Zero, negative numbers and anything from 10 to the 18th upwards give an empty text, so an
    // empty result means no words, not zero. The largest number with words is six groups of 999,
    // for which the word above is used six times.
    const Case cases[] = {
        {0, u""_s},
        {1, u"egy"_s},
        {10, u"tíz"_s},
        {11, u"tizenegy"_s},
        {20, u"húsz"_s},
        {22, u"huszonkettő"_s},
        {100, u"egyszáz"_s},
        {200, u"kettőszáz"_s},
        {1000, u"egyezer"_s},
        {2500, u"kettőezerötszáz"_s},
        {1500000, u"egymillió-ötszázezer"_s},
        {3000000, u"hárommillió"_s},
        {1000005, u"egymillió-öt"_s},
        {2001000, u"kettőmillió-egyezer"_s},
        {2345678, u"kettőmillió-háromszáznegyvenötezer-hatszázhetvennyolc"_s},
        {1234567, u"egymillió-kettőszázharmincnégyezerötszázhatvanhét"_s},
        {999'999'999'999'999'999, nine + u"billiárd"_s + nine + u"billió-"_s + nine +
                                      u"milliárd-"_s + nine + u"millió-"_s + nine + u"ezer-"_s +
                                      nine},
        {1'000'000'000'000'000'000, u""_s}, // no Hungarian group word beyond billiárd here
        {std::numeric_limits<qint64>::max(), u""_s},
        {-5, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NumberToWords(c.n), c.words);
    }
}

// The two functions differ on bad input. Text that is no positive number, or has too many digits
// for 64 bits, gives "nulla" as an amount but nothing as forint. An empty field stays empty in
// both. 1000000000000000000 is a valid number but has no words, so it also gives two empty texts.
TEST(NumberWords, AmountFields)
{
    struct Case
    {
        QString source;
        QString amount;
        QString forint;
    };
    const Case cases[] = {
        {u""_s, u""_s, u""_s},
        {u"0"_s, u"nulla"_s, u""_s},
        {u"-5"_s, u"nulla"_s, u""_s},
        {u"12a"_s, u"nulla"_s, u""_s},
        {u"99999999999999999999"_s, u"nulla"_s, u""_s},
        {u"2500"_s, u"kettőezerötszáz"_s, u"kettőezerötszáz forint"_s},
        {u"3000000"_s, u"hárommillió"_s, u"hárommillió forint"_s},
        {u"1000000000000000000"_s, u""_s, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        EXPECT_EQ(FillAmountInWords(c.source), c.amount);
        EXPECT_EQ(FillForintInWords(c.source), c.forint);
    }
}

// An empty text is valid, but one that starts with a blank is not. German letters pass along with
// the Hungarian ones, while ñ, the euro sign, the backslash and the tab are refused.
TEST(Checks, InputText)
{
    struct Case
    {
        QString text;
        bool valid;
    };
    const Case cases[] = {
        {u""_s, true},      {u"Kovács Őrs Ű"_s, true}, {u" Kovács"_s, false},
        {u"10 €"_s, false}, {u"a\tb"_s, false},        {u"§ 5 (1) a) [x] {y} <z> ~^@"_s, true},
        {u"C:\\"_s, false}, {u"ñ"_s, false},           {u"Straße Äpfel"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(IsValidInputText(c.text), c.valid);
    }
    int allowed = 0;
    // Counts over the whole range of UTF-16 units, so a character added to or dropped from the
    // permitted set shows up even if no row above uses it. The counter is an int because a
    // char16_t would wrap round at 0xFFFF and the loop would not end.
    for (int u = 0; u <= 0xFFFF; ++u)
        allowed += IsValidInputChar(QChar(char16_t(u))) ? 1 : 0;
    EXPECT_EQ(allowed, 115);
}

TEST(Checks, EmailAddresses)
{
    struct Case
    {
        const char *address;
        bool valid;
    };
    // The domain needs at least five characters, so "cd.ef" passes and "c.de" fails. Length alone
    // is not enough: "bcd.e" has five, but only one after the dot. Doubled dots are refused on
    // either side of the @ sign, and so are a second @ and an underscore in the domain.
    const Case cases[] = {
        {"ab@cd.ef", true},    {"ab@c.de", false}, // domain of four characters
        {"ab@bcd.e", false},                       // one character after the first dot
        {"a..b@cd.ef", false}, {"ab@cd..ef", false},  {"a'b@cd.ef", false},
        {"@cd.ef", false},     {"abcd.ef", false},    {"first.last+tag@sub.example.hu", true},
        {"a@b@cd.ef", false},  {"ab@cd_x.ef", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(IsValidEmailAddress(QString::fromUtf8(c.address)), c.valid);
    }
}

// The flag and the options must agree: with true, a list without a set option is refused, and with
// false, a list with set options is.
TEST(Checks, ChoicesAndIndexes)
{
    EXPECT_TRUE(IsValidChoice(true, {false, true, false}));
    EXPECT_FALSE(IsValidChoice(true, {false, false}));
    EXPECT_TRUE(IsValidChoice(false, {false, false}));
    EXPECT_FALSE(IsValidChoice(false, {true, true}));
    // The last match wins: "b" stands at 1 and 3, and 3 is returned. The comparison minds case,
    // and a text not found gives -1.
    EXPECT_EQ(IndexOfString(u"b"_s, {u"a"_s, u"b"_s, u"c"_s, u"b"_s}), 3);
    EXPECT_EQ(IndexOfString(u"B"_s, {u"a"_s, u"b"_s}), -1);
}

// The digest is taken over the UTF-16 form of the string and written in upper-case hex. Hashing
// the UTF-8 bytes instead would change both results, even for the plain letter A.
TEST(TextHelpers, Sha1OverUtf16)
{
    EXPECT_EQ(SHA1HexOfString(u"A"_s), u"EF420ABFDDBDA7B9EE665D85EF62E4A437554003"_s);
    EXPECT_EQ(SHA1HexOfString(u"Győr"_s), u"B3B0A049CC83B54D52040E88C8CB7BA536F06DE4"_s);
}

TEST(TextHelpers, Base64AndCompression)
{
    // The flag chooses the bytes under the Base64: one byte a letter when false, UTF-8 with two
    // bytes for each of these letters when true. Decoding must be given the same flag as encoding,
    // which the loop below does for both.
    EXPECT_EQ(QByteArray::fromBase64(Base64EncodeString(u"őű"_s, false).toLatin1()),
              QByteArray("\xF5\xFB"));
    EXPECT_EQ(QByteArray::fromBase64(Base64EncodeString(u"őű"_s, true).toLatin1()),
              QByteArray("\xC5\x91\xC5\xB1"));
    for (bool utf8 : {false, true})
        EXPECT_EQ(Base64DecodeString(Base64EncodeString(u"Árvíztűrő"_s, utf8), utf8),
                  u"Árvíztűrő"_s);
    EXPECT_EQ(Base64DecodeString(u"!!!!"_s, false), QString());

    const QString text = u"Árvíztűrő tükörfúrógép "_s.repeated(40);
    const QString packed = CompressToBase64(text);
    // The data starts with the zlib header itself, so qCompress output cannot be used as it comes:
    // it puts four bytes of length in front.
    EXPECT_TRUE(QByteArray::fromBase64(packed.toLatin1()).startsWith("\x78\xDA")); // best level
    EXPECT_LT(packed.size(), text.size());
    EXPECT_EQ(DecompressFromBase64(packed), text);
    // An empty text survives the round trip, but damaged input gives the same empty result, so a
    // caller cannot tell the two apart by the text alone.
    EXPECT_EQ(DecompressFromBase64(CompressToBase64(QString())), QString());

    const QByteArray raw = QByteArray::fromBase64(packed.toLatin1());
    // Two kinds of damage: the last four bytes, which are zlib's checksum, cut off, and one byte
    // in the middle changed. XOR with a value other than zero is certain to alter the byte.
    // Neither may return part of the text.
    QByteArray flipped = raw;
    flipped[raw.size() / 2] = char(flipped[raw.size() / 2] ^ 0x55);
    for (const QByteArray &damaged : {raw.left(raw.size() - 4), flipped}) {
        EXPECT_EQ(DecompressFromBase64(QString::fromLatin1(damaged.toBase64())), QString());
    }
    EXPECT_EQ(DecompressFromBase64(u"nem base64!"_s), QString());
}

TEST(TextHelpers, FileInfoMarkerAndTimeStamp)
{
    // The marker counts with its expected content or with nothing after it, but not with other
    // content. The fourth child is an element of a similar name and not a comment, so it must not
    // count.
    auto doc = parse(u"<a><!--RmlsZUluZm8=eHl6RmlsZUluZm8=--><!--RmlsZUluZm8=eHl6-->"
                     "<!--RmlsZUluZm8=--><RmlsZUluZm8_/></a>"_s);
    const xml::Node a = doc->documentElement();
    EXPECT_TRUE(IsFileInfoNode(a.child(0)));
    EXPECT_FALSE(IsFileInfoNode(a.child(1)));
    EXPECT_TRUE(IsFileInfoNode(a.child(2)));
    EXPECT_FALSE(IsFileInfoNode(a.child(3)));

    // Month, day, hour and second have one digit or fall before noon here, which would show a
    // missing leading zero.
    EXPECT_EQ(HistoryTimeStamp(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
              u"2024.03.05 14:07:09"_s);
}

// Writes the number in base 26 with a as 0, which is not how spreadsheet columns are lettered: 26
// is 1 times 26 plus 0, hence "ba", and 676 is 26 times 26, hence "baa". A negative number is its
// positive form behind a minus sign.
TEST(DocUtils, IntToLetters)
{
    struct Case
    {
        int n;
        const char *letters;
    };
    const Case cases[] = {{0, "a"},     {25, "z"},    {26, "ba"}, {27, "bb"},
                          {676, "baa"}, {-27, "-bb"}, {-1, "-b"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(IntToLetters(c.n), QString::fromUtf8(c.letters));
    }
    // The smallest int has no positive counterpart in the same type, so the digits must be worked
    // out without negating it as an int.
    EXPECT_TRUE(IntToLetters(std::numeric_limits<int>::min())
                    .startsWith(u"-"_s)); // no overflow on the sign
}

} // namespace framework_docutils_test
} // namespace
