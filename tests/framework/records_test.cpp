/*
 * Checks the address, person, organisation and activity records: how they turn into text, when
 * they count as empty, and how an address is filled from XML. Two constant addresses serve as
 * shared sample data. The address format is spelled out in the first table; the person and
 * organisation tests build their expected text from the addresses' own AsString, so they check
 * order, separators and omission rather than the address format again. The XML cases start from a
 * filled record, so they also show that reading replaces old content.
 */
#include "framework/records.h"
#include "framework/xmlreading.h"

#include <gtest/gtest.h>

namespace {
namespace framework_records_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Eleven parts, each with a different value, so that a part dropped, swapped or left behind shows
// up in a comparison.
const TCím budapest{.Ország = u"HU"_s,
                    .Irsz = u"1051"_s,
                    .Hely = u"Budapest"_s,
                    .Kerület = u"V"_s,
                    .Terület = u"Nádor"_s,
                    .Jelleg = u"utca"_s,
                    .Hsz = u"7."_s,
                    .Épület = u"A"_s,
                    .Lépcsőház = u"B"_s,
                    .Szint = u"2"_s,
                    .Ajtó = u"4"_s};
// Without country, district and the parts below the house number, so the text has to close up with
// no stray hyphen or label. Designated initialisers must keep the order in which the members are
// declared.
const TCím győr{.Irsz = u"9021"_s,
                .Hely = u"Győr"_s,
                .Terület = u"Baross Gábor"_s,
                .Jelleg = u"út"_s,
                .Hsz = u"3"_s};

} // namespace

TEST(TCím, OneLineText)
{
    struct Case
    {
        const char *name;
        TCím cím;
        QString line;
    };
    // A country code is joined to the postcode by a hyphen, and a label appears with its value
    // alone. In "settlement and floor" the blanks around Pécs are trimmed and floor 1 gets its
    // label, which gives "Pécs 1 em.".
    const Case cases[] = {
        {"every part", budapest,
         u"HU-1051 Budapest V ker. Nádor utca 7. A ép. B lph. 2 em. 4 ajtó"_s},
        {"no country code", győr, u"9021 Győr Baross Gábor út 3"_s},
        {"foreign", {.Ország = u"AT"_s, .Irsz = u"1010"_s, .Hely = u"Wien"_s}, u"AT-1010 Wien"_s},
        {"settlement and floor", {.Hely = u" Pécs "_s, .Szint = u"1"_s}, u"Pécs 1 em."_s},
        {"blanks only", {.Hely = u"  "_s, .Hsz = u" "_s, .Ajtó = u" "_s}, QString()},
        {"nothing", {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.cím.AsString(), c.line);
        // Being empty and having no text go together, so parts that hold nothing but blanks count
        // as missing.
        EXPECT_EQ(c.cím.IsEmpty(), c.line.isEmpty());
    }
}

TEST(TCím, IsHungarian)
{
    struct Case
    {
        QString ország;
        bool hungarian;
    };
    // A missing country means Hungarian and letter case is ignored, but the code is compared whole
    // and untrimmed: " HU" and "HUN" are both foreign.
    const Case cases[] = {{{}, true},       {u"HU"_s, true},   {u"hu"_s, true},  {u"hU"_s, true},
                          {u"AT"_s, false}, {u" HU"_s, false}, {u"HUN"_s, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ország.toStdString());
        EXPECT_EQ(TCím{.Ország = c.ország}.IsHungarian(), c.hungarian);
    }
}

TEST(ReadCímFromNode, FindsTheFirstFilledAddress)
{
    struct Case
    {
        const char *name;
        QString xml;
        bool firstChild; // read the root's first child instead of the root
        TCím expected;
    };
    const QString filled = u"<TagoltCím><Irsz> 9021 </Irsz><Hely>Győr</Hely></TagoltCím>"_s;
    // In "empty first, filled second" the first TagoltCím holds an empty Irsz and a blank Hely, so
    // it does not count as filled and the search goes on to the one under KülföldiLakóhely.
    const Case cases[] = {
        {"text node", u"<a>szöveg</a>"_s, true, {}},
        {"comment", u"<a><!--TagoltCím--></a>"_s, true, {}},
        {"processing instruction", u"<a><?TagoltCím x?></a>"_s, true, {}},
        {"address itself, trimmed", filled, false, {.Irsz = u"9021"_s, .Hely = u"Győr"_s}},
        {"empty first, filled second",
         u"<Személy><Lakóhely><TagoltCím><Irsz/><Hely> </Hely></TagoltCím></Lakóhely>"
         u"<KülföldiLakóhely>"_s +
             filled + u"</KülföldiLakóhely></Személy>"_s,
         false,
         {.Irsz = u"9021"_s, .Hely = u"Győr"_s}},
        {"two filled: the first",
         u"<Személy><Lakóhely>"_s + filled +
             u"</Lakóhely><TagoltCím><Hely>Pécs</Hely></TagoltCím></Személy>"_s,
         false,
         {.Irsz = u"9021"_s, .Hely = u"Győr"_s}},
        {"only Ker is the district",
         u"<TagoltCím><Kerület>XI</Kerület><Ker>V</Ker><Más>x</Más></TagoltCím>"_s,
         false,
         {.Kerület = u"V"_s}},
        {"a later part overwrites",
         u"<TagoltCím><Hsz>1</Hsz><Hsz>2</Hsz></TagoltCím>"_s,
         false,
         {.Hsz = u"2"_s}},
        {"prefixes do not matter",
         u"<p:Cég xmlns:p=\"urn:p\"><p:TagoltCím><p:Ország>AT</p:Ország></p:TagoltCím></p:Cég>"_s,
         false,
         {.Ország = u"AT"_s}},
        {"no address", u"<Személy><Név>Kiss Anna</Név></Személy>"_s, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto document = xml::Document::parse(c.xml, DocumentReadOptions());
        const xml::Node root = document->documentElement();
        // Serialised before the read and compared after it, to show that reading leaves the
        // document unchanged.
        const QString before = document->toString();
        TCím cím = budapest; // whatever was in the record goes
        // Nodes that are not elements must be accepted too and give an empty address, even where
        // their content or target reads TagoltCím.
        ReadCímFromNode(c.firstChild ? root.firstChild() : root, cím);
        EXPECT_EQ(cím, c.expected);
        EXPECT_EQ(document->toString(), before);
    }
}

TEST(TTSzemély, Texts)
{
    TTSzemély személy;
    EXPECT_TRUE(személy.IsEmpty());
    személy.AddCím(TCím{});
    EXPECT_TRUE(személy.IsEmpty());
    személy.AddCím(győr);
    EXPECT_FALSE(személy.IsEmpty());
    EXPECT_EQ(személy.AsString(), QString()); // no name, no text
    személy.Név = u"Kiss Anna"_s;
    személy.AddCím(budapest);
    // The name comes first, then the addresses in the order they were added. CímekAsString leaves
    // the name out and puts a CR LF between addresses, with none after the last.
    EXPECT_EQ(személy.AsString(),
              u"Kiss Anna; "_s + győr.AsString() + u"; "_s + budapest.AsString());
    EXPECT_EQ(személy.CímekAsString(), győr.AsString() + u"\r\n"_s + budapest.AsString());
    személy.Clear();
    EXPECT_TRUE(személy.Név.isEmpty());
    EXPECT_TRUE(személy.Címek.isEmpty());
    EXPECT_EQ(személy.CímekAsString(), QString());
}

TEST(TNTSzemély, Texts)
{
    TNTSzemély cég;
    EXPECT_TRUE(cég.IsEmpty());
    cég.Székhely = győr;
    EXPECT_FALSE(cég.IsEmpty());
    EXPECT_EQ(cég.AsString(), QString()); // no name, no text
    cég.Clear();
    cég.Elnevezés = u"Alfa Kft."_s;
    cég.Cégjegyzékszám = u"01-09-123456"_s;
    EXPECT_EQ(cég.AsString(), u"Alfa Kft.; cjsz.: 01-09-123456"_s);
    cég.NyilvántartásiSzám = u"12345"_s;
    cég.Székhely = győr;
    cég.KépviseletreJogosult.AddCím(budapest); // no name: not written
    // The order of the text is fixed: ny. sz. stands before cjsz. although the fields were set the
    // other way round.
    EXPECT_EQ(cég.AsString(),
              u"Alfa Kft.; ny. sz.: 12345; cjsz.: 01-09-123456; "_s + győr.AsString());
    cég.KépviseletreJogosult.Név = u"Kiss Anna"_s;
    EXPECT_EQ(cég.AsString(), u"Alfa Kft.; ny. sz.: 12345; cjsz.: 01-09-123456; "_s +
                                  győr.AsString() + u"; képv.: Kiss Anna; "_s +
                                  budapest.AsString());
    cég.Clear();
    EXPECT_TRUE(cég.IsEmpty());
    EXPECT_TRUE(cég.KépviseletreJogosult.Címek.isEmpty());
}

TEST(TTevékenységiKörList, DecidesByTheNameAlone)
{
    TTevékenységiKörList list;
    list.Add({u"6201"_s, u"Számítógépes programozás"_s});
    list.Add({u"7022"_s, u"Üzletviteli tanácsadás"_s});
    list.Add({u"9999"_s, u"Számítógépes programozás"_s});

    // The code plays no part in a match, while the name must agree exactly: a lower-case first
    // letter or a trailing blank is enough to miss.
    EXPECT_TRUE(list.Contains({u"0000"_s, u"Üzletviteli tanácsadás"_s}));
    EXPECT_FALSE(list.Contains({u"7022"_s, u"üzletviteli tanácsadás"_s}));
    EXPECT_FALSE(list.Contains({u"7022"_s, u"Üzletviteli tanácsadás "_s}));

    // Two entries carry this name. The call takes out the one at the front and gives 0; a name
    // that is not in the list gives -1.
    EXPECT_EQ(list.Remove({{}, u"Számítógépes programozás"_s}), 0);
    EXPECT_EQ(list.Remove({{}, u"Nincs ilyen"_s}), -1);
    QStringList codes;
    for (const TRTevékenységiKör &item : list)
        codes.append(item.TEÁOR);
    EXPECT_EQ(codes, (QStringList{u"7022"_s, u"9999"_s})); // added order, the first one removed
}

} // namespace framework_records_test
} // namespace
