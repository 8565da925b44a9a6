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

using namespace Qt::Literals::StringLiterals;
using namespace deedtesting;

TEST(FoundingDeedsInLibreOffice, TextsReadBackFromThePDF)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing: run scripts/setup";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: run scripts/setup";

    OpenedFixture kft(u"kft-filled.xml"_s);
    OpenedFixture single(u"eszkft-company.xml"_s);
    QTemporaryDir dir;
    // QUINTARO_DEED_PDF_DIR keeps the files for a look at the pages.
    const QString out = qEnvironmentVariableIsSet("QUINTARO_DEED_PDF_DIR")
                            ? qEnvironmentVariable("QUINTARO_DEED_PDF_DIR")
                            : dir.path();
    QDir().mkpath(out);
    const QList<std::pair<QString, const OpenedFixture *>> files = {{u"kft"_s, &kft},
                                                                    {u"egyszemelyes"_s, &single}};
    QStringList arguments = {u"-env:UserInstallation="_s +
                                 QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString(),
                             u"--headless"_s,
                             u"--convert-to"_s,
                             u"pdf"_s,
                             u"--outdir"_s,
                             out};
    for (const auto &[name, fixture] : files) {
        const QStringList lines = FoundingDeedLines(fixture->Root());
        ASSERT_FALSE(lines.isEmpty());
        WriteRTFFile(out + u'/' + name + u".rtf"_s, lines.join(u"\r\n"_s));
        arguments << out + u'/' + name + u".rtf"_s;
    }
    // One office run per target format: PDF for the pages, UTF-8 text for the no-break spaces
    // that a PDF turns into plain blanks.
    for (const QString &format : {u"pdf"_s, u"txt:Text (encoded):UTF8"_s}) {
        QStringList run = arguments;
        run[3] = format;
        QProcess office;
        office.start(soffice, run);
        ASSERT_TRUE(office.waitForFinished(240000)) << "soffice did not finish";
        ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    }

    auto text = [&](const QString &name) {
        QProcess reader;
        reader.start(pdftotext, {out + u'/' + name + u".pdf"_s, u"-"_s});
        EXPECT_TRUE(reader.waitForFinished(60000));
        return QString::fromUtf8(reader.readAllStandardOutput());
    };
    const QString nb = QString(QChar(0x00a0));
    struct Case
    {
        QString file;
        QStringList expected;
    };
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
    QFile plain(out + u"/kft.txt"_s);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(plain.readAll())
                    .contains(u"Kelt: Budapest, 2025."_s + nb + u"március"_s + nb + u"5."_s));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString t = text(c.file);
        for (const QString &expected : c.expected)
            EXPECT_TRUE(t.contains(expected)) << expected.toStdString() << "\n---\n"
                                              << t.left(3000).toStdString();
    }
}

TEST(FoundingDeclarationsInLibreOffice, TextsReadBackFromThePDF)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing: run scripts/setup";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: run scripts/setup";

    OpenedFixture kft(u"kft-filled.xml"_s);
    OpenedFixture single(u"eszkft-company.xml"_s);
    const auto *deed = kft.Root().KftTársaságiSzerződés;
    const auto *one = single.Root().ESzKftAlapítóOkirat;
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<founding::TKFTÜgyvezető>(1);
    const auto *founderManager =
        one->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<founding::TKFTÜgyvezető>(0);
    TLawyer lawyer;
    lawyer.Name = u"Dr. Ügyvéd Ödön"_s;
    lawyer.KASZ = u"36061234"_s;
    QTemporaryDir dir;
    const QString out = qEnvironmentVariableIsSet("QUINTARO_DEED_PDF_DIR")
                            ? qEnvironmentVariable("QUINTARO_DEED_PDF_DIR")
                            : dir.path();
    QDir().mkpath(out);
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
    QStringList arguments = {u"-env:UserInstallation="_s +
                                 QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString(),
                             u"--headless"_s,
                             u"--convert-to"_s,
                             u"pdf"_s,
                             u"--outdir"_s,
                             out};
    for (const auto &[name, rtf] : files) {
        WriteRTFFile(out + u'/' + name + u".rtf"_s, rtf);
        arguments << out + u'/' + name + u".rtf"_s;
    }
    QProcess office;
    office.start(soffice, arguments);
    ASSERT_TRUE(office.waitForFinished(240000)) << "soffice did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    // The single-member fixture has no date: today's stands in it.
    const QString kftDate = u"2025.03.05. napján"_s;
    const QString today = TodayText() + u". napján"_s;
    struct Case
    {
        QString file;
        QStringList expected;
    };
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
        QProcess reader;
        reader.start(pdftotext, {out + u'/' + c.file + u".pdf"_s, u"-"_s});
        ASSERT_TRUE(reader.waitForFinished(60000));
        const QString t = QString::fromUtf8(reader.readAllStandardOutput());
        const QString date = c.file.endsWith(u'1')          ? today
                             : c.file == u"meghatalmazas"_s ? u"2025.03.05 napján"_s
                                                            : kftDate;
        for (const QString &expected : c.expected + QStringList{date})
            EXPECT_TRUE(t.contains(expected)) << expected.toStdString() << "\n---\n"
                                              << t.left(3000).toStdString();
    }
}
