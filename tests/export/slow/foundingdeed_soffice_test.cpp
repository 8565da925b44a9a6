// The founding-document deeds read back by LibreOffice: the files converted to PDF in one office
// run and read with pdftotext, as a lawyer's word processor shows them. Slow; it fails without
// soffice or pdftotext, which scripts/setup installs.

#include "export/foundingdeclarations.h"
#include "export/foundingdeed.h"
#include "export/foundingresolutions.h"
#include "export/rtfsink.h"

#include "export/foundingdeedtesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {
namespace export_slow_foundingdeed_soffice_test {

using namespace Qt::Literals::StringLiterals;
using namespace deedtesting;

namespace {

// The documents of one test written into a folder (QUINTARO_DEED_PDF_DIR keeps them for a look at
// the pages), converted by LibreOffice in one run per target format, and read back with pdftotext.
class OfficeReadBack
{
public:
    // Looks up both programs and settles the output folder. With the variable set, the documents
    // go to a folder outside the temporary one and outlive the test; mkpath creates it if needed
    // and does nothing if it is there.
    OfficeReadBack()
        : FSoffice(QStandardPaths::findExecutable(u"soffice"_s))
        , FPdftotext(QStandardPaths::findExecutable(u"pdftotext"_s))
        , Out(qEnvironmentVariableIsSet("QUINTARO_DEED_PDF_DIR")
                  ? qEnvironmentVariable("QUINTARO_DEED_PDF_DIR")
                  : FDir.path())
    {
        QDir().mkpath(Out);
    }
    // soffice and pdftotext are there; scripts/setup installs them.
    bool Ready() const { return !FSoffice.isEmpty() && !FPdftotext.isEmpty(); }
    // Besides writing the file it remembers the path, because Convert passes on exactly the files
    // written so far. Call it for every document before the first Convert.
    void Write(const QString &name, const QString &rtf)
    {
        WriteRTFFile(Out + u'/' + name + u".rtf"_s, rtf);
        FFiles << Out + u'/' + name + u".rtf"_s;
    }
    // Every written file to the format; "" when the office run succeeded, else what went wrong.
    QString Convert(const QString &format)
    {
        // May be called again with another format: the list of files is kept, and each result is
        // put beside its source under the same base name.
        QProcess office;
        // The office profile is always in the temporary folder, even when the documents are not,
        // so the folder kept for viewing holds no profile data. A second run finds the profile of
        // the first.
        office.start(FSoffice,
                     QStringList{u"-env:UserInstallation="_s +
                                     QUrl::fromLocalFile(FDir.filePath(u"profile"_s)).toString(),
                                 u"--headless"_s, u"--convert-to"_s, format, u"--outdir"_s, Out} +
                         FFiles);
        // The message stands for two cases, a run longer than four minutes and a program that
        // never started, since the wait returns false for both.
        if (!office.waitForFinished(240000))
            return u"soffice did not finish"_s;
        return office.exitCode() == 0 ? QString()
                                      : QString::fromUtf8(office.readAllStandardError());
    }
    // Needs a successful Convert to pdf first. It reports no error of its own: without a readable
    // PDF the text is empty, and the caller's search for the expected phrases fails.
    QString PdfText(const QString &name) const
    {
        QProcess reader;
        reader.start(FPdftotext, {Out + u'/' + name + u".pdf"_s, u"-"_s});
        reader.waitForFinished(60000);
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

private:
    // Deletes the folder with everything in it on destruction, so PDFs can be read only while this
    // object lives.
    QTemporaryDir FDir;
    QString FSoffice;
    QString FPdftotext;
    QStringList FFiles;

public:
    // Must stay below FDir: members are initialised in the order of declaration, and the
    // constructor takes the path from FDir when no folder is given.
    const QString Out;
};

} // namespace

TEST(FoundingDeedsInLibreOffice, TextsReadBackFromThePDF)
{
    OfficeReadBack office;
    ASSERT_TRUE(office.Ready()) << "soffice or pdftotext is missing: run scripts/setup";
    OpenedFixture kft(u"kft-filled.xml"_s);
    OpenedFixture single(u"eszkft-company.xml"_s);
    const QList<std::pair<QString, const OpenedFixture *>> files = {{u"kft"_s, &kft},
                                                                    {u"egyszemelyes"_s, &single}};
    for (const auto &[name, fixture] : files) {
        // The generator returns the RTF as separate lines; they are joined with CR LF here to make
        // one document.
        const QStringList lines = FoundingDeedLines(fixture->Root());
        ASSERT_FALSE(lines.isEmpty());
        office.Write(name, lines.join(u"\r\n"_s));
    }
    // One office run per target format: PDF for the pages, UTF-8 text for the no-break spaces
    // that a PDF turns into plain blanks.
    for (const QString &format : {u"pdf"_s, u"txt:Text (encoded):UTF8"_s}) {
        // Stops at the first format that fails, as the checks below need the files of both.
        const QString failed = office.Convert(format);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    }
    auto text = [&](const QString &name) { return office.PdfText(name); };
    const QString out = office.Out;
    // The no-break space is built from its code so that it can be seen in the source; typed
    // directly it would look like a normal blank.
    const QString nb = QString(QChar(0x00a0));
    struct Case
    {
        QString file;
        QStringList expected;
    };
    // The two deeds share a layout but differ in annex number, title and the wording for founders,
    // and each row holds phrases that show which form was used. Names like "Łukasz {Kovács}" test
    // a letter outside code page 1250's Hungarian set together with braces that RTF must escape.
    const Case cases[] = {
        {u"kft"_s,
         {u"6. számú melléklet a 21/2006. (V. 18.) IM rendelethez"_s,
          u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, u"Társasági szerződés"_s,
          u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
          u"XI. A társaság taggyűlése"_s, u"XVIII. Egyéb rendelkezések"_s,
          u"Árvíztűrő Tükörfúró Kft."_s, u"Łukasz {Kovács}"_s, u"Kiss Cecília"_s,
          u"Kelt: Budapest, 2025. március 5."_s,
          u"(Okirati ellenjegyzés / közjegyzői okirat elemei)"_s,
          u"Ellenjegyzem Budapesten, 2025. március 5. napján."_s, u"Dr. Ügyvéd Ödön ügyvéd"_s}},
        {u"egyszemelyes"_s,
         {u"7. számú melléklet a 21/2006. (V. 18.) IM rendelethez"_s, u"Alapító okirat"_s,
          u"II. A társaság alapítója"_s, u"Anyavállalat Zrt."_s, u"Ősz Örs"_s,
          u"Képviseletében eljár Ősz Örs"_s, u"Kelt: Szombathely"_s, u"Ellenjegyzem."_s}},
    };
    // Read from the text export, not the PDF: the parts of the date must be tied by no-break
    // spaces so that a line cannot end inside it. The PDF rows above look for the same date with
    // ordinary blanks.
    QFile plain(out + u"/kft.txt"_s);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(plain.readAll())
                    .contains(u"Kelt: Budapest, 2025."_s + nb + u"március"_s + nb + u"5."_s));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString t = text(c.file);
        // The text is searched as extracted, without joining blanks, so each phrase has to fit on
        // one printed line. Keep new ones short.
        for (const QString &expected : c.expected)
            EXPECT_TRUE(t.contains(expected)) << expected.toStdString() << "\n---\n"
                                              << t.left(3000).toStdString();
    }
}

TEST(FoundingDeclarationsInLibreOffice, TextsReadBackFromThePDF)
{
    OfficeReadBack office;
    ASSERT_TRUE(office.Ready()) << "soffice or pdftotext is missing: run scripts/setup";
    OpenedFixture kft(u"kft-filled.xml"_s);
    OpenedFixture single(u"eszkft-company.xml"_s);
    // These pointers lead into the models held by the two fixtures, so the fixtures must live as
    // long as the documents are being generated.
    const auto *deed = kft.Root().KftTársaságiSzerződés;
    const auto *one = single.Root().ESzKftAlapítóOkirat;
    // Indexes start at 0: the second manager signs for the company with several members, the first
    // for the single-member one.
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<founding::TKFTÜgyvezető>(1);
    const auto *founderManager =
        one->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<founding::TKFTÜgyvezető>(0);
    // Only the name and the KASZ number are filled; the documents have to cope with the other
    // fields left at their defaults.
    TLawyer lawyer;
    lawyer.Name = u"Dr. Ügyvéd Ödön"_s;
    lawyer.KASZ = u"36061234"_s;
    // Every text is generated before anything is written. A trailing 1 in the name marks the
    // single-member form, and the choice of the expected date below relies on it, so a new
    // document must follow the same naming.
    const QList<std::pair<QString, QString>> files = {
        {u"tagjegyzek"_s, GenerateMembersListRTF(deed, manager, lawyer)},
        {u"befizetes"_s, GenerateDepositRTF(deed, manager, lawyer)},
        {u"apport"_s, GenerateApportRTF(deed, manager, lawyer)},
        {u"tagjegyzek1"_s, GenerateMembersListEgyszRTF(one, founderManager, lawyer)},
        {u"befizetes1"_s, GenerateDepositEgyszRTF(one, founderManager, lawyer)},
        {u"apport1"_s, GenerateApportEgyszRTF(one, founderManager, lawyer)},
        {u"jegyzokonyv"_s, GenerateKftFoundingMinutesRTF(
                               deed, manager, deed->Tagok->Tag()->ItemAs<founding::TKFTTag>(0))},
        {u"hatarozat1"_s, GenerateEgyszKftFoundingDecisionRTF(one, founderManager)},
        {u"meghatalmazas"_s,
         GenerateLOFoundingWarrantRTF(
             kft.Root(),
             deed->Tagok->Tag()->ItemAs<founding::TKFTTag>(0)->SzemélyAdatok->TermészetesSzemély,
             lawyer)}};
    for (const auto &[name, rtf] : files)
        office.Write(name, rtf);
    // One conversion for all nine documents, because starting the office costs far more than
    // converting another short file.
    const QString failed = office.Convert(u"pdf"_s);
    ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
    // The single-member fixture has no date: today's stands in it.
    const QString kftDate = u"2025.03.05. napján"_s;
    // TodayText ends without a full stop, so the one after the day is added here to match the form
    // of the fixed date.
    const QString today = TodayText() + u". napján"_s;
    struct Case
    {
        QString file;
        QStringList expected;
    };
    // The rows need only a title and a few values from the right fixture, enough to notice swapped
    // documents or a missing name. The date is not listed, since the loop adds it to each row.
    const Case cases[] = {
        {u"tagjegyzek"_s,
         {u"TAGJEGYZÉKE"_s, u"Łukasz {Kovács}"_s, u"Példa Holding Zrt."_s,
          u"Mellékszolgáltatásra a tag nem kötelezett."_s, u"Tóth Ágnes"_s}},
        {u"befizetes"_s,
         {u"NYILATKOZAT"_s, u"Łukasz {Kovács} tag befizetett"_s, u"Dr. Ügyvéd Ödön"_s}},
        {u"apport"_s,
         {u"NYILATKOZAT"_s, u"Laptop megnevezésű"_s, u"Szoftverlicenc megnevezésű"_s,
          u"elfogadom."_s}},
        {u"tagjegyzek1"_s, {u"TAGJEGYZÉKE"_s, u"Anyavállalat Zrt."_s, u"(üzletrész: 100%)"_s}},
        {u"befizetes1"_s, {u"egyedüli tagja"_s}},
        {u"apport1"_s, {u"Gépkocsi megnevezésű"_s}},
        {u"jegyzokonyv"_s,
         {u"JEGYZŐKÖNYV"_s, u"Łukasz {Kovács}"_s, u"Társaság létrehozása"_s,
          u"60%-os üzletrésszel"_s}},
        {u"hatarozat1"_s, {u"ALAPÍTÓI HATÁROZAT"_s, u"Anyavállalat Zrt."_s}},
        {u"meghatalmazas"_s, {u"Meghatalmazás"_s, u"Łukasz {Kovács}"_s, u"Dr. Ügyvéd Ödön"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString t = office.PdfText(c.file);
        // "apport1" ends in 1 and gets today's date; "apport" gets the date stored in the deed.
        const QString date = c.file.endsWith(u'1')          ? today
                             : c.file == u"meghatalmazas"_s ? u"2025.03.05. napján"_s
                                                            : kftDate;
        // The date is checked like any other phrase, so a document that lost its closing line
        // fails even when its own phrases are all found.
        for (const QString &expected : c.expected + QStringList{date})
            EXPECT_TRUE(t.contains(expected)) << expected.toStdString() << "\n---\n"
                                              << t.left(3000).toStdString();
    }
}

} // namespace export_slow_foundingdeed_soffice_test
} // namespace
