/*
 * Checks the text handling around a company extract service and a document upload, using fixed
 * strings and byte arrays plus one temporary file, with no server. Request values go in as Unicode
 * text and come out percent-encoded, while replies go in as raw bytes and come out as parsed rows,
 * an identifier or a message. The reply checks return an empty string for acceptance, so an
 * expected `{}` means success. File reading reports trouble through messages, which a recorder
 * object captures for comparison. The expected Hungarian texts are compared whole, so rewording a
 * message means changing it here too.
 */
#include "shell/services/companyextract.h"

#include "shell/services/creationdocument.h"
#include "shell/services/httptransport.h"
#include "support/recordingmessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace shell_services_companyextract_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

// Each character becomes its single code page 1250 byte before escaping: ő is F5 and gives %F5,
// where UTF-8 would give two escapes. The unescaped punctuation is its own set, since underscore
// and tilde are escaped while characters such as * and $ stay.
TEST(CompanyExtract, EncodingOverCodePage1250)
{
    const struct
    {
        QString text, encoded;
    } cases[] = {
        {u" "_s, u"%20"_s},
        {u"á"_s, u"%E1"_s},
        {u"Á"_s, u"%C1"_s},
        {u"_"_s, u"%5F"_s},
        {u"~"_s, u"%7E"_s},
        {u"*-.!$'(),"_s, u"*-.!$'(),"_s},
        {u"ő"_s, u"%F5"_s},
        {u"Ű"_s, u"%DB"_s},
        {u"a&b=c+d/e"_s, u"a%26b%3Dc%2Bd%2Fe"_s},
        {u"\"#%:@[`{"_s, u"%22%23%25%3A%40%5B%60%7B"_s},
        {u"\x7f"_s, u"%7F"_s},
        {u"Kovács Éva"_s, u"Kov%E1cs%20%C9va"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EncodeExtractValue(c.text), c.encoded) << c.text.toStdString();
    // Values are encoded one by one and joined afterwards, so the & and = between fields stay
    // literal while the same characters inside a value would be escaped.
    EXPECT_EQ(ExtractBaseQuery(u"0109123456"_s, u"Dr. Kiss Ádám"_s, u"KA-12"_s),
              u"cg=0109123456&nev=Dr.%20Kiss%20%C1d%E1m&ka=KA-12"_s);
    // The brackets of the key stay literal here, although EncodeExtractValue turns [ into %5B.
    EXPECT_EQ(SectionValue(u"12"_s), u"rovat[]=12"_s);
}

TEST(CompanyExtract, SectionListReply)
{
    // Two groups with two sections each must flatten to 2 + 4 = 6 rows, each group name preceding
    // its sections. The Egyeb element stands among the sections to show that an unknown child adds
    // no row.
    const QByteArray reply = R"(<?xml version="1.0" encoding="UTF-8"?>
<Valasz>
  <Alapadatok><Cegnev>Példa Kft.</Cegnev></Alapadatok>
  <RovatCsoport>
    <CsoportNev>Általános adatok</CsoportNev>
    <Rovat><RovatId>1</RovatId><RovatNev>Cégnév</RovatNev></Rovat>
    <Rovat><RovatId>3</RovatId><RovatNev>Székhely</RovatNev></Rovat>
    <Egyeb/>
  </RovatCsoport>
  <RovatCsoport>
    <CsoportNev>Tagok</CsoportNev>
    <Rovat><RovatId>5</RovatId><RovatNev>Tagok</RovatNev></Rovat>
    <Rovat><RovatId>12</RovatId><RovatNev>Jegyzett tőke</RovatNev></Rovat>
  </RovatCsoport>
</Valasz>)";
    TSectionList list;
    ASSERT_TRUE(ParseSectionList(reply, list));
    EXPECT_EQ(list.CompanyName, u"Példa Kft."_s);
    // Stops the test on a wrong count, because the loop below indexes six rows without checking.
    ASSERT_EQ(list.Items.size(), 6);
    const struct
    {
        bool header;
        QString caption, value;
        bool ticked;
    } expected[] = {
        {true, u"Általános adatok"_s, {}, false},
        {false, u"Cégnév"_s, u"rovat[]=1"_s, true},
        {false, u"Székhely"_s, u"rovat[]=3"_s, false},
        {true, u"Tagok"_s, {}, false},
        {false, u"Tagok"_s, u"rovat[]=5"_s, true},
        {false, u"Jegyzett tőke"_s, u"rovat[]=12"_s, false},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.Items[i].Header, expected[i].header);
        EXPECT_EQ(list.Items[i].Caption, expected[i].caption);
        EXPECT_EQ(list.Items[i].Value, expected[i].value);
        EXPECT_EQ(list.Items[i].Ticked, expected[i].ticked);
    }
    // Input that breaks off and well-formed XML with another root must both be refused. Only the
    // return value is checked, so nothing is promised about what the list holds after a failure.
    EXPECT_FALSE(ParseSectionList("<Valasz><RovatCsoport>", list));
    EXPECT_FALSE(ParseSectionList("<Other/>", list));
    EXPECT_TRUE(CheckSectionListReply(reply).isEmpty());
}

TEST(CompanyExtract, ReplyRules)
{
    const QString sectionError = u"Rovatlista hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s;
    const QString offerError = u"Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s;
    const QString extractError = u"Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s;
    const QByteArray serverError =
        "<Valasz><QuintaroError>Nincs elég egyenleg.</QuintaroError></Valasz>";
    // Every reply runs through all three checks, as one that suits one request can be wrong for
    // another. A QuintaroError text replaces the check's own message in each of them. An
    // identifier made only of blanks counts as missing, but just the price offer needs one, so the
    // section check still accepts that reply.
    const struct
    {
        const char *name;
        QByteArray reply;
        QString sections, offer, extract;
    } cases[] = {
        {"good",
         "<Valasz><Azonosito> 77 </Azonosito><Arajanlat>1000 Ft</Arajanlat></Valasz>",
         {},
         {},
         extractError},
        {"server error", serverError, u"Nincs elég egyenleg."_s, u"Nincs elég egyenleg."_s,
         u"Nincs elég egyenleg."_s},
        {"wrong root", "<Hiba><Azonosito>1</Azonosito></Hiba>", sectionError, offerError,
         extractError},
        {"not XML", "<html><body>502", sectionError, offerError, extractError},
        {"no identifier",
         "<Valasz><Arajanlat>1000 Ft</Arajanlat></Valasz>",
         {},
         offerError,
         extractError},
        {"empty identifier",
         "<Valasz><Azonosito>  </Azonosito></Valasz>",
         {},
         offerError,
         extractError},
        {"extract", "<Cégjegyzék><Cég/></Cégjegyzék>", sectionError, offerError, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that no row can pass on values left by an earlier one.
        QString id, text;
        EXPECT_EQ(CheckSectionListReply(c.reply), c.sections);
        EXPECT_EQ(CheckPriceOfferReply(c.reply, id, text), c.offer);
        EXPECT_EQ(CheckExtractReply(c.reply), c.extract);
        // Only the "good" row gets here, which is why the values are fixed; its " 77 " must arrive
        // trimmed as "77". Another accepted row would need its own expected identifier and text.
        if (c.offer.isEmpty()) {
            EXPECT_EQ(id, u"77"_s);
            EXPECT_EQ(text, u"1000 Ft"_s);
        }
    }
}

TEST(CreationDocument, FailureReasons)
{
    THTTPSThreadResult notContacted;
    THTTPSThreadResult failed;
    // With contact made but no status code set, the reason comes from StatusText.
    failed.ServerContacted = true;
    failed.StatusText = u"Connection refused"_s;
    const auto status = [](int code) {
        THTTPSThreadResult r;
        r.ServerContacted = true;
        r.Status = code;
        return r;
    };
    EXPECT_EQ(UploadFailureReason(notContacted, {}), u"Nem sikerült kapcsolódni a szerverhez"_s);
    EXPECT_EQ(UploadFailureReason(failed, {}),
              u"A feltöltés során a következő hiba történt:\r\nConnection refused"_s);
    // The body is decoded from a single-byte code page, so E1 becomes á, and its trailing line end
    // is dropped.
    EXPECT_EQ(UploadFailureReason(status(422), "Hib\xE1s XML\r\n"),
              u"A szerver válasza: a kérés nem végrehajtható (422)\r\nHibás XML"_s);
    // An empty body adds no second line to the message.
    EXPECT_EQ(UploadFailureReason(status(302), ""), u"A szerver válasza: átirányítás (302)"_s);
    EXPECT_EQ(UploadFailureReason(status(503), "x"),
              u"A szerver válasza: belső szerverhiba (503)\r\nx"_s);
    // A code with no description still gets reported, which leaves two spaces before the bracket.
    EXPECT_EQ(UploadFailureReason(status(100), "x"), u"A szerver válasza:  (100)\r\nx"_s);
    EXPECT_EQ(ProposedPDFName(u"/a/b/alapito.xml"_s), u"/a/b/alapito.pdf"_s);
}

// A PDF ends with its end-of-file marker: an answer that stops short of it (a transfer with no
// announced length, closed early) is none.
TEST(CreationDocument, OnlyAWholePDFLooksLikeOne)
{
    // The filler makes the body over 5000 bytes long, so the marker has to be found near the end
    // of a large reply. The row with 3000 bytes after an old marker shows that a marker too far
    // from the end does not count, and the HTML row that the marker alone is not enough.
    const QByteArray body = "%PDF-1.7\n" + QByteArray(5000, 'p') + "\ntrailer\n";
    const struct
    {
        const char *name;
        QByteArray reply;
        bool pdf;
    } cases[] = {
        {"whole", body + "%%EOF", true},
        {"a line end after the marker", body + "%%EOF\r\n", true},
        {"cut before the marker", body, false},
        {"cut inside the marker", body + "%%EO", false},
        {"an old marker far before the cut", body + "%%EOF\n" + QByteArray(3000, 'q'), false},
        {"HTML", "<html>%%EOF</html>", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LooksLikePDF(c.reply), c.pdf) << c.name;
}

TEST(CreationDocument, ReadDocumentText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"alapito.xml"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The byte order mark and the blanks at both ends must vanish from the result, while the
    // accented letters are read as UTF-8.
    file.write("\xEF\xBB\xBF \r\n<Alapító>Győr</Alapító>\r\n\t");
    file.close();
    RecordingMessages messages;
    EXPECT_EQ(ReadDocumentText(path), u"<Alapító>Győr</Alapító>"_s);
    EXPECT_TRUE(messages.shown.isEmpty());
    // A missing file and a folder both fail to open as a file; each must return empty text and
    // show one message starting with the path.
    for (const QString &bad : {dir.filePath(u"missing.xml"_s), dir.path()}) {
        EXPECT_TRUE(ReadDocumentText(bad).isEmpty());
        EXPECT_TRUE(messages.last().text.startsWith(bad));
    }
    EXPECT_EQ(messages.shown.size(), 2);
    // Emptied on disk, or left with blanks only: told as empty, not passed over in silence.
    const QString emptied = [] {
        // Takes the real wording from ShowFileEmpty with the one-letter name X. The inner recorder
        // lives only within the lambda, so its message does not count in the outer one.
        RecordingMessages probe;
        ShowFileEmpty(u"X"_s);
        return probe.last().text;
    }();
    for (const QByteArray &content : {QByteArray(), QByteArray("\xEF\xBB\xBF \r\n\t")}) {
        messages.shown.clear();
        QFile empty(path);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        empty.write(content);
        empty.close();
        EXPECT_TRUE(ReadDocumentText(path).isEmpty());
        ASSERT_EQ(messages.shown.size(), 1);
        // Swaps the leading X for the path, which works only while the message begins with the
        // file name.
        EXPECT_EQ(messages.last().text, QString(emptied).replace(0, 1, path));
        EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    }
}

} // namespace shell_services_companyextract_test
} // namespace
