/*
 * Checks the conversion of a company register extract into a change request. The first tests run
 * single steps (addresses, persons, offices, firms, tree operations) on small fragments; the later
 * ones run the whole conversion on fixtures and on extracts that Extract builds. Convert parses an
 * extract, has ConvertRegistryExtract fill a freshly parsed kEmptyTarget and returns the target
 * with the result flag. Whole-conversion tests hold a RecordingMessages from before the call, so
 * that they can also tell whether the user was asked or told anything.
 */
#include "upgrade/extractconvert.h"

#include "framework/xmlreading.h"

#include "support/annotatedxml.h"
#include "support/recordingmessages.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace upgrade_extractconvert_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The request document the request service hands over: its file information ahead of the root,
// the root in the request namespace with its schema attributes.
const char *const kEmptyTarget =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--fájlinformáció-->\n"
    "<Nyomtatvány xmlns=\"urn:request\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"urn:request request.xsd\"/>";

// A failed open marks the test as failed but does not stop it: a fatal assertion cannot be used in
// a function that returns a value. The caller then goes on with empty bytes.
QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(QUINTARO_FIXTURES_DIR "/extract/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Owns the target of one conversion. request() takes the root's first child, which is what the
// conversion put there, since the root of kEmptyTarget starts empty and its comment stands ahead
// of the root. After a failed conversion only result is meant to be read.
struct Conversion
{
    std::unique_ptr<xml::Document> target =
        xml::Document::parse(QByteArray(kEmptyTarget), DocumentReadOptions());
    bool result = false;
    xml::Node request() const { return target->documentElement().firstChild(); }
    QString form() const { return request().attributeValue(u"Cégforma"_s); }
};

// Reports success only through result and asserts nothing about it, so the tests of failing
// extracts can use it as well. The canonical text is taken before the call because the conversion
// gets the extract itself, not a copy.
Conversion Convert(const QByteArray &extractText)
{
    Conversion conversion;
    const auto extract = xml::Document::parse(extractText, DocumentReadOptions());
    const QByteArray before = extract->canonicalText();
    conversion.result = ConvertRegistryExtract(*extract, *conversion.target);
    EXPECT_EQ(extract->canonicalText(), before) << "the extract itself is never changed";
    return conversion;
}

// An extract of one company: general sections, then the form-dependent group (none when null).
QByteArray Extract(const QString &number, const QString &general, const char *dependent,
                   const QString &seat = u"<TagoltCím><Hely>Pécs</Hely></TagoltCím>"_s)
{
    // The three values go in by one arg call, in the order number, seat, general, which is not the
    // order of the parameters; a percent sign inside a value is therefore not taken for a
    // placeholder. The in-force item of ÁltalánosAdatok is needed: without one the conversion
    // fails, as FailsWithoutAMessage shows.
    QString text = u"<Cégjegyzék><Kiadmány cégjegyzékszám=\"%1\"><CégformátólFüggetlenAdatok>"
                   "<ÁltalánosAdatok><Alrovat állapot=\"Hatályos\"/></ÁltalánosAdatok>"
                   "<CégSzékhelye rovat=\"5\" fejléc=\"Székhely\"><Alrovat sorszám=\"1\" "
                   "állapot=\"Hatályos\">%2</Alrovat></CégSzékhelye>%3"
                   "</CégformátólFüggetlenAdatok>"_s.arg(number, seat, general);
    // Null and empty differ here: null leaves the group out, while an empty string writes a
    // CégformátólFüggőAdatok without children.
    if (dependent)
        text += u"<CégformátólFüggőAdatok>"_s + QString::fromUtf8(dependent) +
                u"</CégformátólFüggőAdatok>"_s;
    return (text + u"</Kiadmány></Cégjegyzék>"_s).toUtf8();
}

// The inside of an element, as written out.
QString Inner(const xml::Node &node)
{
    QString text;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        text += child.xml();
    return text;
}

std::unique_ptr<xml::Document> Parse(const char *text)
{
    return xml::Document::parse(QByteArray(text), DocumentReadOptions());
}

// The assertion returns from this helper only, so the caller's later checks still run after a
// failed conversion. Both sides go through canonicalText, so the fixture need not be written byte
// for byte as the conversion writes.
void ExpectSameAsFixture(const Conversion &conversion, const QString &expectedName)
{
    ASSERT_TRUE(conversion.result);
    const auto expected = xml::Document::parse(Fixture(expectedName), DocumentReadOptions());
    EXPECT_EQ(QString::fromUtf8(conversion.target->canonicalText()),
              QString::fromUtf8(expected->canonicalText()));
}

} // namespace

TEST(ExtractConvert, FindPostcodePosition)
{
    // Positions count from 1, which leaves 0 for "none". The match is the first four digits in a
    // row that do not begin with 0, and a further digit does not spoil it: "12345 Berlin" gives 1
    // and "x10510" gives 2. Characters are counted, not UTF-8 bytes: in "Pécs 7621" the 7 is the
    // sixth character but the seventh byte.
    const std::pair<const char *, int> cases[] = {{"1051 Budapest", 1}, {"H-1051 Budapest", 3},
                                                  {"Budapest 0123", 0}, {"12345 Berlin", 1},
                                                  {"x10510", 2},        {"", 0},
                                                  {"abc", 0},           {"105", 0},
                                                  {"Pécs 7621", 6}};
    for (const auto &[text, position] : cases)
        EXPECT_EQ(FindPostcodePosition(QString::fromUtf8(text)), position) << text;
}

TEST(ExtractConvert, CompositeAddressTakesItsPlace)
{
    // Only the four digits are cut out and only the ends are trimmed. "Pécs, 7621 Király u. 2"
    // thus keeps both spaces that stood around the postcode, and "H-1051 Budapest" keeps its "H-".
    // Without a postcode there is no Irsz, but Hely is written even for an empty address.
    const std::pair<const char *, const char *> cases[] = {
        {"1051 Budapest, Fő utca 1.", "<TagoltCím><!--Konvertált ÖsszetettCím--><Irsz>1051</Irsz>"
                                      "<Hely>Budapest, Fő utca 1.</Hely></TagoltCím>"},
        {"H-1051 Budapest", "<TagoltCím><!--Konvertált ÖsszetettCím--><Irsz>1051</Irsz>"
                            "<Hely>H- Budapest</Hely></TagoltCím>"},
        {" \t Budapest  0123 \n", "<TagoltCím><!--Konvertált ÖsszetettCím-->"
                                  "<Hely>Budapest  0123</Hely></TagoltCím>"},
        {"Pécs, 7621 Király u. 2", "<TagoltCím><!--Konvertált ÖsszetettCím--><Irsz>7621</Irsz>"
                                   "<Hely>Pécs,  Király u. 2</Hely></TagoltCím>"},
        {"", "<TagoltCím><!--Konvertált ÖsszetettCím--><Hely></Hely></TagoltCím>"},
    };
    for (const auto &[text, converted] : cases) {
        const auto document = xml::Document::parse(
            u"<r xmlns=\"urn:request\"><a/><ÖsszetettCím>%1</ÖsszetettCím><b/></r>"_s.arg(
                QString::fromUtf8(text)),
            DocumentReadOptions());
        const xml::Node root = document->documentElement();
        // Position 1 holds the composite address before the call and its replacement after it; the
        // neighbours a and b show that nothing else moved.
        ConvertCompositeAddress(root.child(1));
        EXPECT_EQ(Inner(root).toStdString(), std::string("<a/>") + converted + "<b/>") << text;
        EXPECT_EQ(root.child(1).namespaceUri(), u"urn:request"_s);
        EXPECT_EQ(root.child(1).prefix(), QString());
    }
}

// A Hungarian address converted from "1111 Bp" and wrapped.
#define WRAPPED_1111                                                                               \
    "<Lakóhely><TagoltCím><!--Konvertált ÖsszetettCím--><Irsz>1111</Irsz><Hely>Bp</Hely>"     \
    "</TagoltCím></Lakóhely>"

TEST(ExtractConvert, PersonIndex)
{
    // An address without Ország counts as Hungarian and goes into Lakóhely; " at " is foreign, and
    // its spaces stay in the output. A composite address is converted first and wrapped after
    // that, so "1111 Bp" ends as Irsz 1111 and Hely Bp inside Lakóhely. WRAPPED_1111 has to be a
    // macro because the expected texts are built by joining adjacent literals, which a constant
    // cannot do.
    const std::pair<const char *, const char *> cases[] = {
        // a Hungarian tax country goes, the identifier keeps its digits
        {"<Név>A</Név><AdóazonosítóJel>8123 4567 89</AdóazonosítóJel>"
         "<AdóazonosítóJelOrszág>hu</AdóazonosítóJelOrszág>",
         "<Név>A</Név><AdóazonosítóJel>8123456789</AdóazonosítóJel>"},
        // ten digits not beginning with 8: foreign
        {"<Név>A</Név><AdóazonosítóJel>7123456789</AdóazonosítóJel>",
         "<Név>A</Név><KülföldiAdóazonosítóJel>7123456789</KülföldiAdóazonosítóJel>"},
        // a foreign country: both renamed, the digits never examined
        {"<Név>A</Név><AdóazonosítóJel>8123456789</AdóazonosítóJel>"
         "<AdóazonosítóJelOrszág>DE</AdóazonosítóJelOrszág>",
         "<Név>A</Név><KülföldiAdóazonosítóJel>8123456789</KülföldiAdóazonosítóJel>"
         "<Ország>DE</Ország>"},
        // a foreign country without its identifier is renamed alone
        {"<Név>A</Név><AdóazonosítóJelOrszág>DE</AdóazonosítóJelOrszág>",
         "<Név>A</Név><Ország>DE</Ország>"},
        // an empty identifier stays as it is
        {"<Név>A</Név><AdóazonosítóJel> </AdóazonosítóJel>",
         "<Név>A</Név><AdóazonosítóJel> </AdóazonosítóJel>"},
        // foreign, then Hungarian: the home address goes first
        {"<Név>A</Név><TagoltCím><Ország> at </Ország></TagoltCím>"
         "<ÖsszetettCím>1111 Bp</ÖsszetettCím>",
         "<Név>A</Név>" WRAPPED_1111
         "<KülföldiLakóhely><TagoltCím><Ország> at </Ország></TagoltCím></KülföldiLakóhely>"},
        // two Hungarian addresses: whatever follows them goes
        {"<Név>A</Név><TagoltCím><Hely>X</Hely></TagoltCím><ÖsszetettCím>1111 Bp</ÖsszetettCím>"
         "<Állampolgárság>magyar</Állampolgárság>",
         "<Név>A</Név><Lakóhely><TagoltCím><Hely>X</Hely></TagoltCím></Lakóhely>" WRAPPED_1111},
        // one address: what follows stays
        {"<Név>A</Név><NincsAdóazonosítóJel/><TagoltCím><Hely>X</Hely></TagoltCím>"
         "<Állampolgárság>magyar</Állampolgárság>",
         "<Név>A</Név><NincsAdóazonosítóJel/><Lakóhely><TagoltCím><Hely>X</Hely></TagoltCím>"
         "</Lakóhely><Állampolgárság>magyar</Állampolgárság>"},
        // two foreign addresses: the second is dropped
        {"<TagoltCím><Ország>AT</Ország></TagoltCím><TagoltCím><Ország>DE</Ország></TagoltCím>",
         "<KülföldiLakóhely><TagoltCím><Ország>AT</Ország></TagoltCím></KülföldiLakóhely>"},
        // a child out of order stops the cursor; the identifier after it is not read
        {"<Név>A</Név><AnyjaNeve>B</AnyjaNeve><SzületésiIdő>1980</SzületésiIdő>"
         "<AdóazonosítóJel>7123456789</AdóazonosítóJel>",
         "<Név>A</Név><AnyjaNeve>B</AnyjaNeve><SzületésiIdő>1980</SzületésiIdő>"
         "<AdóazonosítóJel>7123456789</AdóazonosítóJel>"},
        // an already wrapped foreign address gets its composite address converted
        {"<KülföldiLakóhely><ÖsszetettCím>Wien 1010</ÖsszetettCím></KülföldiLakóhely>",
         "<KülföldiLakóhely><TagoltCím><!--Konvertált ÖsszetettCím--><Irsz>1010</Irsz>"
         "<Hely>Wien</Hely></TagoltCím></KülföldiLakóhely>"},
        {"", ""},
    };
#undef WRAPPED_1111
    for (const auto &[before, after] : cases) {
        const auto document = xml::Document::parse(
            u"<Személymutató>%1</Személymutató>"_s.arg(QString::fromUtf8(before)),
            DocumentReadOptions(true));
        NormalizePersonIndex(document->documentElement());
        // The conversion to std::string makes this a comparison of contents; after is a plain
        // character pointer.
        EXPECT_EQ(Inner(document->documentElement()).toStdString(), after) << before;
    }
}

TEST(ExtractConvert, OfficesAndFirmIdentifiers)
{
    struct Case
    {
        const char *before;
        const char *after;
    };
    // ügyvezető and cégvezető differ, so both stay and only the Tisztség after them goes.
    // Ügyvezető and ügyvezető are the same office when case is ignored, and then the element is
    // emptied altogether.
    const Case offices[] = {
        {"<VezetőTisztségviselő>ügyvezető</VezetőTisztségviselő>"
         "<Tisztségviselő>cégvezető</Tisztségviselő><Tisztség>x</Tisztség>",
         "<VezetőTisztségviselő>ügyvezető</VezetőTisztségviselő>"
         "<Tisztségviselő>cégvezető</Tisztségviselő>"},
        {"<VezetőTisztségviselő>Ügyvezető</VezetőTisztségviselő>"
         "<Tisztségviselő>ügyvezető</Tisztségviselő>",
         ""},
    };
    for (const Case &c : offices) {
        const auto document = xml::Document::parse(
            u"<Tisztség>%1</Tisztség>"_s.arg(QString::fromUtf8(c.before)), DocumentReadOptions());
        NormalizeOffice(document->documentElement());
        EXPECT_EQ(Inner(document->documentElement()).toStdString(), c.after) << c.before;
    }
    // The digits of 12345678-2-41 make eleven, so it stays an Adószám without its hyphens; the ten
    // of 1234567890 make it foreign. A foreign country decides without regard to the digits and
    // works from either side of the number, here standing before it. Unlike a person's address, a
    // firm's is converted but not wrapped.
    const Case firms[] = {
        {"<Adószám>12345678-2-41</Adószám><AdószámOrszág>Hu</AdószámOrszág>",
         "<Adószám>12345678241</Adószám>"},
        {"<Adószám>1234567890</Adószám>", "<KülföldiAdószám>1234567890</KülföldiAdószám>"},
        {"<AdószámOrszág>AT</AdószámOrszág><Adószám>ATU1</Adószám>",
         "<Ország>AT</Ország><KülföldiAdószám>ATU1</KülföldiAdószám>"},
        {"<AdószámOrszág>AT</AdószámOrszág>", "<Ország>AT</Ország>"},
        {"<Név>N</Név><ÖsszetettCím>9000 Győr</ÖsszetettCím>",
         "<Név>N</Név><TagoltCím><!--Konvertált ÖsszetettCím--><Irsz>9000</Irsz>"
         "<Hely>Győr</Hely></TagoltCím>"},
    };
    for (const Case &c : firms) {
        const auto document = xml::Document::parse(
            u"<CégAzonosító>%1</CégAzonosító>"_s.arg(QString::fromUtf8(c.before)),
            DocumentReadOptions());
        NormalizeFirmIdentifier(document->documentElement());
        EXPECT_EQ(Inner(document->documentElement()).toStdString(), c.after) << c.before;
    }
}

TEST(ExtractConvert, SharedTreeOperations)
{
    using Operation = std::function<void(xml::Node root)>;
    struct Case
    {
        const char *name;
        const char *before;
        Operation operation;
        const char *after;
    };
    // In the filter case items 1 and 2 go because their állapot is present but not Hatályos; item
    // 4 has no such attribute and stays. The list of names applies to the item's own children
    // only: Más goes, while the i inside Név is kept. Removing empty children likewise looks one
    // level down, so c stays although the d in it is empty.
    const Case cases[] = {
        {"filter: out of force (empty state too) goes, no state stays, attributes cut",
         "<S rovat=\"1\" fejléc=\"F\" x=\"y\"><Alrovat sorszám=\"1\" állapot=\"Törölt\"/>"
         "<Alrovat sorszám=\"2\" állapot=\"\"/><Alrovat sorszám=\"3\" állapot=\"Hatályos\" "
         "attrib=\"a\" bejegyzés=\"b\"><Név>N<i/></Név><Más/></Alrovat>"
         "<Alrovat sorszám=\"4\"><Név/></Alrovat></S>",
         [](xml::Node root) { FilterSection(root, {u"Név"_s}); },
         "<S rovat=\"1\" fejléc=\"F\"><Alrovat sorszám=\"3\" attrib=\"a\"><Név>N<i/></Név>"
         "</Alrovat><Alrovat sorszám=\"4\"><Név/></Alrovat></S>"},
        {"remove empty children keeps an element with text only", "<r><a/><b>t</b><c><d/></c></r>",
         [](xml::Node root) { RemoveEmptyChildren(root); }, "<r><b>t</b><c><d/></c></r>"},
        {"copy of two texts around an element keeps the second text only",
         "<r><src k=\"v\">egy<i>x</i>kettő</src><dst/></r>",
         [](xml::Node root) { CopyNodeAs(root.child(0), root.child(1), u"új"_s); },
         "<r><src k=\"v\">egy<i>x</i>kettő</src><dst><új k=\"v\">kettő</új></dst></r>"},
        {"copy keeps comments and the children's own names",
         "<r><src><!--m--><i>x</i></src><dst/></r>",
         [](xml::Node root) { CopyNodeAs(root.child(0), root.child(1), QString()); },
         "<r><src><!--m--><i>x</i></src><dst><src><!--m--><i>x</i></src></dst></r>"},
        {"move into counts positions as they stand", "<r><a/><b><c/></b></r>",
         [](xml::Node root) { MoveNodeInto(root.child(0), root.child(1), 1); },
         "<r><b><c/><a/></b></r>"},
        {"a walk whose operation deletes goes on at the same position",
         "<r><x/><x/><y><x/></y><x/></r>",
         [](xml::Node root) {
             // Each removal moves the later siblings one place down. After the first x goes, the
             // second stands at position 0, and a walk that stepped on to 1 would miss it. The x
             // inside y shows that the walk also goes into elements of other names.
             WalkElementsNamed(root, u"x"_s, [](const xml::Node &x) { x.parent().removeChild(x); });
         },
         "<r><y/></r>"},
    };
    for (const Case &c : cases) {
        const auto document = Parse(c.before);
        c.operation(document->documentElement());
        // The root itself is compared here, not just its inside, because the filter also cuts the
        // attributes of the section it is given.
        EXPECT_EQ(document->documentElement().xml(), QString::fromUtf8(c.after)) << c.name;
    }
}

TEST(ExtractConvert, CopiedElementsTakeTheRequestNamespace)
{
    const auto extract = Parse("<Cégnév rovat=\"1\"><Alrovat><Név>N</Név></Alrovat></Cégnév>");
    const auto target = Parse(kEmptyTarget);
    // The extract has no namespace and the target's root declares urn:request as its default.
    // Copies that stayed outside any namespace would have to be written with xmlns="" to keep
    // their meaning. The empty name lets the copy keep the name of its source.
    CopyNodeAs(extract->documentElement(), target->documentElement(), QString());
    const QString text = target->toString();
    EXPECT_FALSE(text.contains(u"xmlns=\"\""_s)) << text.toStdString();
    // Reading the written text again shows the namespace as a later reader gets it; the three
    // steps down lead through Cégnév and Alrovat to Név.
    const auto reread = xml::Document::parse(text, DocumentReadOptions());
    const xml::Node name = reread->documentElement().child(0).child(0).child(0);
    EXPECT_EQ(name.localName(), u"Név"_s);
    EXPECT_EQ(name.namespaceUri(), u"urn:request"_s);
}

TEST(ExtractConvert, KftExtractBecomesItsChangeRequest)
{
    RecordingMessages messages;
    const Conversion conversion = Convert(Fixture(u"kft.xml"_s));
    ExpectSameAsFixture(conversion, u"kft.expected.xml"_s);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(ExtractConvert, ShareCompanyExtractBecomesItsChangeRequest)
{
    RecordingMessages messages;
    ExpectSameAsFixture(Convert(Fixture(u"zrt.xml"_s)), u"zrt.expected.xml"_s);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(ExtractConvert, EveryFormDependentSection)
{
    RecordingMessages messages;
    ExpectSameAsFixture(Convert(Fixture(u"allsections.xml"_s)), u"allsections.expected.xml"_s);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Comments and processing instructions before every node of every section, item and data element
// of the fixture with every section change nothing the conversion makes; neither does a text
// standing before a person's data or between them, which stays for the fitting to list.
TEST(ExtractConvert, CommentsAndInstructionsChangeNothing)
{
    for (const QString &name : {u"allsections.xml"_s, u"kft.xml"_s, u"zrt.xml"_s}) {
        SCOPED_TRACE(name.toStdString());
        const auto document = xml::Document::parse(Fixture(name), DocumentReadOptions());
        AnnotateEveryNode(document->documentElement());
        // The plain conversion is the yardstick here, not the expected fixture, so a difference
        // can come only from the added nodes. Whether the plain result is right is checked by the
        // fixture tests above.
        const Conversion plain = Convert(Fixture(name));
        const Conversion commented = Convert(document->toBytes());
        EXPECT_EQ(commented.result, plain.result);
        EXPECT_EQ(commented.target->canonicalText().toStdString(),
                  plain.target->canonicalText().toStdString());
    }

    const auto person = Parse("<Személymutató>elöl<Név>Kiss Anna</Név>közte<SzületésiIdő>"
                              "1980-01-01</SzületésiIdő><TagoltCím><Hely>Pécs</Hely></TagoltCím>"
                              "<AnyjaNeve>Nagy Éva</AnyjaNeve></Személymutató>");
    // The texts must not stop the cursor: Név and SzületésiIdő stand in the order it follows, so
    // it still reaches the address behind them and wraps it. AnyjaNeve stays after it because only
    // one address was found.
    NormalizePersonIndex(person->documentElement());
    EXPECT_EQ(Inner(person->documentElement()).toStdString(),
              "elöl<Név>Kiss Anna</Név>közte<SzületésiIdő>1980-01-01</SzületésiIdő><Lakóhely>"
              "<TagoltCím><Hely>Pécs</Hely></TagoltCím></Lakóhely><AnyjaNeve>Nagy Éva</AnyjaNeve>");
}

TEST(ExtractConvert, CompanyFormCode)
{
    const auto mode = [](const char *items) {
        return u"<RtMűködésiMód>"_s + QString::fromUtf8(items) + u"</RtMűködésiMód>"_s;
    };
    struct Case
    {
        const char *name;
        QString number;
        QString dependent;
        int answer; // -1: no question may be asked
        const char *form;
    };
    // The code is the third and fourth characters of the number: 0109123456 gives 09, 011 only 1.
    // Just 10 gets a suffix, /Z or /Ny. The mode section is one source for it, with Zárt winning
    // over Nyilvános in the same item and deleted items passed over. Shareholders' or bearer
    // shares' data can settle it too, and the user is asked when the extract tells nothing.
    const Case cases[] = {
        {"private", u"0110000001"_s, mode("<Alrovat állapot=\"Hatályos\"><Zárt/></Alrovat>"), -1,
         "10/Z"},
        {"public", u"0110000001"_s, mode("<Alrovat állapot=\"Hatályos\"><Nyilvános/></Alrovat>"),
         -1, "10/Ny"},
        {"both", u"0110000001"_s,
         mode("<Alrovat állapot=\"Hatályos\"><Nyilvános/><Zárt/></Alrovat>"), -1, "10/Z"},
        {"the last in force decides", u"0110000001"_s,
         mode("<Alrovat állapot=\"Hatályos\"><Zárt/></Alrovat>"
              "<Alrovat állapot=\"Hatályos\"><Nyilvános/></Alrovat>"
              "<Alrovat állapot=\"Törölt\"><Zárt/></Alrovat>"),
         -1, "10/Ny"},
        {"neither, asked: yes", u"0110000001"_s, QString(), idYes, "10/Z"},
        {"neither, asked: no", u"0110000001"_s, QString(), idNo, "10/Ny"},
        {"shareholders tell a private company", u"0110000001"_s,
         u"<RészvényesekAdatai><Alrovat állapot=\"Hatályos\"><SzavazatiJogMértéke>1"
         "</SzavazatiJogMértéke></Alrovat></RészvényesekAdatai>"_s,
         -1, "10/Z"},
        {"bearer shares tell a public company", u"0110000001"_s,
         u"<BemutatóraSzólóRészvények><Alrovat állapot=\"Hatályos\"><Részvény><Darab>1</Darab>"
         "</Részvény></Alrovat></BemutatóraSzólóRészvények>"_s,
         -1, "10/Ny"},
        {"a last in-force mode that is no item gives no suffix", u"0110000001"_s,
         mode("<Alrovat állapot=\"Hatályos\"><Zárt/></Alrovat><Más állapot=\"Hatályos\"/>") +
             u"<RészvényesekAdatai><Alrovat><SzavazatiJogMértéke>1</SzavazatiJogMértéke>"
             "</Alrovat></RészvényesekAdatai>"_s,
         -1, "10/Z"},
        {"a limited company's mode is never read", u"0109123456"_s,
         mode("<Alrovat állapot=\"Hatályos\"><Zárt/></Alrovat>"), -1, "09"},
        {"a short number gives what it has", u"01"_s, QString(), -1, ""},
        {"three characters", u"011"_s, QString(), -1, "1"},
    };
    for (const Case &c : cases) {
        RecordingMessages messages;
        // An answer is queued only where a question is expected; the count at the end of the loop
        // catches both a missing and an unwanted question.
        if (c.answer >= 0)
            messages.queueAnswer(c.answer);
        // A null QString still gives a pointer to an empty string here, so Extract writes an empty
        // group and does not leave it out. The temporary bytes live until the whole expression
        // ends, which covers the call that reads them.
        const Conversion conversion =
            Convert(Extract(c.number, QString(), c.dependent.toUtf8().constData()));
        ASSERT_TRUE(conversion.result) << c.name;
        EXPECT_EQ(conversion.form().toStdString(), c.form) << c.name;
        EXPECT_EQ(messages.shown.size(), c.answer >= 0 ? 1 : 0) << c.name;
    }
}

TEST(ExtractConvert, GroupsAndDataSheetWhenSectionsAreMissing)
{
    RecordingMessages messages;
    // No form-dependent group: an empty one closes the request. No company name: an empty one.
    const Conversion conversion = Convert(Extract(u"0109000001"_s, QString(), nullptr));
    ASSERT_TRUE(conversion.result);
    // The request has three parts: the data sheet at 0, the form-independent sections at 1 and the
    // form-dependent ones at 2. The first two are made from the number and the seat that Extract
    // supplies, the third although the extract has no such group.
    const xml::Node request = conversion.request();
    EXPECT_EQ(request.childCount(), 3);
    EXPECT_EQ(request.child(2).nodeName(), u"CégformátólFüggőAdatok"_s);
    EXPECT_FALSE(request.child(2).hasChildNodes());
    EXPECT_EQ(Inner(request.child(0)).toStdString(),
              "<Cégjegyzékszám>0109000001</Cégjegyzékszám><Név></Név>"
              "<TagoltCím><Hely>Pécs</Hely></TagoltCím>");

    // A composite seat address reaches the data sheet converted.
    const Conversion composite =
        Convert(Extract(u"0109000001"_s, QString(), nullptr,
                        u"<VáltozásIdőpontja>2020</VáltozásIdőpontja><ÖsszetettCím>7621 Pécs"
                        "</ÖsszetettCím>"_s));
    // Of the seat item only the address goes to the data sheet; the VáltozásIdőpontja standing
    // before it does not.
    ASSERT_TRUE(composite.result);
    EXPECT_EQ(Inner(composite.request().child(0)).toStdString(),
              "<Cégjegyzékszám>0109000001</Cégjegyzékszám><Név></Név>"
              "<TagoltCím><!--Konvertált ÖsszetettCím--><Irsz>7621</Irsz><Hely>Pécs</Hely>"
              "</TagoltCím>");
}

TEST(ExtractConvert, FailsWithoutAMessage)
{
    // The last in-force child decides, as with the company's mode: an in-force Alrovat does not
    // help when an in-force Más follows it. The seat must yield an address, so an item with only a
    // date fails, and so does an ÖsszetettCím that holds an element where its text should be.
    const std::pair<const char *, QByteArray> cases[] = {
        {"no general item in force",
         "<Cégjegyzék><Kiadmány cégjegyzékszám=\"0109000001\"><CégformátólFüggetlenAdatok>"
         "<ÁltalánosAdatok><Alrovat állapot=\"Törölt\"/></ÁltalánosAdatok>"
         "</CégformátólFüggetlenAdatok></Kiadmány></Cégjegyzék>"},
        {"the last in-force general child is no item",
         "<Cégjegyzék><Kiadmány><CégformátólFüggetlenAdatok><ÁltalánosAdatok>"
         "<Alrovat állapot=\"Hatályos\"/><Más állapot=\"Hatályos\"/></ÁltalánosAdatok>"
         "</CégformátólFüggetlenAdatok></Kiadmány></Cégjegyzék>"},
        {"a seat item without an address",
         Extract(u"0109000001"_s, QString(), nullptr,
                 u"<VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja>"_s)},
        {"no Kiadmány", "<Cégjegyzék><Más/></Cégjegyzék>"},
        {"another root", "<Nyomtatvány><Kiadmány/></Nyomtatvány>"},
        {"an address holding elements",
         Extract(u"0109000001"_s, QString(), nullptr, u"<ÖsszetettCím><b/></ÖsszetettCím>"_s)},
    };
    for (const auto &[name, text] : cases) {
        RecordingMessages messages;
        EXPECT_FALSE(Convert(text).result) << name;
        EXPECT_TRUE(messages.shown.isEmpty()) << name;
    }
    // An extract document without any root fails the same way.
    RecordingMessages messages;
    // This case calls the conversion directly because Convert starts from bytes, and a text
    // without a root element is not well-formed XML.
    Conversion conversion;
    xml::Document empty;
    EXPECT_FALSE(ConvertRegistryExtract(empty, *conversion.target));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(ExtractConvert, RepresentationModeIsTheLastOneMetBefore)
{
    RecordingMessages messages;
    // A mode is filled in only where the item has none of its own: "egyedi" stays, and the item
    // after it gets the mode as its first child. AláíróTanúsítvány is cut on the way, and the
    // KépviseletMódja sections themselves do not reach the request. The deleted item of the second
    // mode section leaves nothing to hand on, and the earlier "önálló" does not come back for the
    // last section.
    const Conversion conversion = Convert(Extract(
        u"0109000001"_s,
        u"<KépviseletreJogosultak><Alrovat állapot=\"Hatályos\"><Jogviszony>a</Jogviszony>"
        "</Alrovat></KépviseletreJogosultak>"
        "<KépviseletMódja><Alrovat állapot=\"Hatályos\"><Meghatározás>ÖNÁLLÓ</Meghatározás>"
        "</Alrovat><Alrovat állapot=\"Hatályos\"><Meghatározás>Együttes</Meghatározás></Alrovat>"
        "</KépviseletMódja>"
        "<KépviseletreJogosultak><Alrovat állapot=\"Hatályos\"><KépviseletMódja>egyedi"
        "</KépviseletMódja></Alrovat><Alrovat állapot=\"Hatályos\"><TermészetesSzemély>"
        "<AláíróTanúsítvány>x</AláíróTanúsítvány><Személymutató><Név>N</Név></Személymutató>"
        "</TermészetesSzemély></Alrovat></KépviseletreJogosultak>"
        "<KépviseletMódja><Alrovat állapot=\"Törölt\"><Meghatározás>együttes</Meghatározás>"
        "</Alrovat></KépviseletMódja>"
        "<KépviseletreJogosultak><Alrovat állapot=\"Hatályos\"><Jogviszony>b</Jogviszony>"
        "</Alrovat></KépviseletreJogosultak>"_s,
        nullptr));
    ASSERT_TRUE(conversion.result);
    // The first section sees no mode; the second the first in-force item of the mode section
    // before it ("önálló", in capitals there); the third an emptied mode section.
    EXPECT_EQ(Inner(conversion.request().child(1)).toStdString(),
              "<CégSzékhelye rovat=\"5\" fejléc=\"Székhely\">"
              "<Alrovat sorszám=\"1\"><TagoltCím><Hely>Pécs</Hely></TagoltCím></Alrovat>"
              "</CégSzékhelye>"
              "<KépviseletreJogosultak><Alrovat><Jogviszony>a</Jogviszony></Alrovat>"
              "</KépviseletreJogosultak>"
              "<KépviseletreJogosultak><Alrovat><KépviseletMódja>egyedi</KépviseletMódja>"
              "</Alrovat><Alrovat><KépviseletMódja>önálló</KépviseletMódja><TermészetesSzemély>"
              "<Személymutató><Név>N</Név></Személymutató></TermészetesSzemély></Alrovat>"
              "</KépviseletreJogosultak>"
              "<KépviseletreJogosultak><Alrovat><Jogviszony>b</Jogviszony></Alrovat>"
              "</KépviseletreJogosultak>");
}

TEST(ExtractConvert, AttributeNamesThatAreNoQualifiedNamesAreLeftBehind)
{
    RecordingMessages messages;
    // The names with a leading colon or two colons cannot be split into a prefix and a local name,
    // which the request needs because it has a namespace.
    const Conversion conversion =
        Convert(Extract(u"0109000001"_s,
                        u"<Cégnév rovat=\"2\" ::fejléc=\"x\" a:b:c=\"y\"><Alrovat sorszám=\"1\" "
                        "állapot=\"Hatályos\" :x=\"z\"><Név :y=\"1\">N</Név></Alrovat>"
                        "</Cégnév>"_s,
                        nullptr));
    ASSERT_TRUE(conversion.result);
    // The seat section written by Extract comes first among the sections, so Cégnév is the second
    // child of the second part.
    EXPECT_EQ(Inner(conversion.request().child(1).child(1)).toStdString(),
              "<Alrovat sorszám=\"1\"><Név>N</Név></Alrovat>");
    // The request is written out and parsed once more, since it has to stay readable as a document
    // after such input.
    EXPECT_NO_THROW(xml::Document::parse(conversion.target->toBytes(), DocumentReadOptions()));
}

} // namespace upgrade_extractconvert_test
} // namespace
