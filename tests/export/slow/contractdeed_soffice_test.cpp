// The contract-template deeds read back by LibreOffice: converted to PDF in one office run, their
// text read with pdftotext. Slow; it fails without soffice and pdftotext, which scripts/setup
// installs. With QUINTARO_SHOTS set the PDFs are kept there to be looked at.

#include "export/rtfsink.h"
#include "export/szmrtfexport.h"

#include "export/contractdeedtesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {
namespace export_slow_contractdeed_soffice_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

// Builds four deeds, converts them in one go and compares the extracted text with phrases from
// each. This catches what string tests cannot: RTF that looks right but that a word processor
// reads differently.
TEST(ContractDeedsInLibreOffice, BothDeedsReadBackWithTheirAccents)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing: run scripts/setup";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: run scripts/setup";

    QTemporaryDir dir;
    DeedFixture kft(kySZMKft);
    FillKft(kft);
    // The supervisory board choice is set both ways, "nem kerül sor." here and "sor kerül." in the
    // single-member deed, so both branches pass through the conversion.
    Set(kft.C()->FelügyelőBizottság->Választás->Érték, u"nem kerül sor."_s);
    DeedFixture one(kySZM1szKft);
    FillKft(one, 1);
    Set(one.C()->FelügyelőBizottság->Választás->Érték, u"sor kerül."_s);
    // Names typed with the company form, as lawyers and old files have them.
    Set(one.A()->CégNeveÉsRövidNeve->CégNév, u"Egyedül Korlátolt Felelősségű Társaság"_s);
    Set(one.A()->CégNeveÉsRövidNeve->RövidNév, u"Egyedül Kft."_s);
    DeedFixture bt(kySZMBt);
    FillBt(bt);
    // Choosing this sentence opens a nested choice, the form of employment, which is set right
    // below; both levels must be filled for the sentence to be complete.
    Set(bt.C()->BetétiTársaságÜzletvezetésKépviselet->Érték,
        u"minden beltag határozott ideig jogosult,"_s);
    Set(bt.C()
            ->BetétiTársaságÜzletvezetésKépviselet->MindenBeltagHatározottIdeigJogosult
            ->MegbízásMódja,
        u"munkaviszonyban"_s);
    DeedFixture zrt(kySZMZrt);
    FillZrt(zrt);
    Set(zrt.A()->TársaságVagyona->Készpénz->RészvényÉrtékTípus, u"névértékének"_s);
    Set(zrt.C()->Közgyűlés->KözgyűléstÖsszehívja->Érték, u"az igazgatóság"_s);
    // The first member names the RTF file, the PDF made from it and the row in the table below, so
    // the three must agree.
    const QList<std::pair<QString, const DeedFixture *>> deeds = {
        {u"kft"_s, &kft}, {u"egyszemelyes"_s, &one}, {u"bt"_s, &bt}, {u"zrt"_s, &zrt}};
    // A profile folder of its own keeps the run apart from an office the user has open; with a
    // shared profile the second instance would hand over its work or refuse to start.
    QStringList arguments = {u"-env:UserInstallation="_s +
                                 QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString(),
                             u"--headless"_s,
                             u"--convert-to"_s,
                             u"pdf"_s,
                             u"--outdir"_s,
                             dir.path()};
    for (const auto &[name, fixture] : deeds) {
        // The files must be complete before the process starts, as soffice gets them all as
        // arguments of a single call.
        WriteRTFFile(dir.filePath(name + u".rtf"_s), fixture->Build());
        arguments << dir.filePath(name + u".rtf"_s);
    }
    QProcess office;
    office.start(soffice, arguments);
    // Four minutes for all deeds, counting a first start with an empty profile. The wait also
    // returns false when the program could not be started.
    ASSERT_TRUE(office.waitForFinished(240000)) << "soffice did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

    // Returns the text of one converted deed and, when asked by the environment, leaves a copy of
    // its PDF in the folder named there.
    auto text = [&](const QString &name) {
        const QString pdf = dir.filePath(name + u".pdf"_s);
        if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            // QFile::copy does not overwrite, so a copy from an earlier run has to go first or the
            // old pages would stay.
            QFile::remove(shots + u"/deed-"_s + name + u".pdf"_s);
            QFile::copy(pdf, shots + u"/deed-"_s + name + u".pdf"_s);
        }
        QProcess reader;
        // With -layout the text keeps its place on the page, and "-" sends it to standard output
        // instead of a file.
        reader.start(pdftotext, {u"-layout"_s, pdf, u"-"_s});
        EXPECT_TRUE(reader.waitForFinished(60000));
        return QString::fromUtf8(reader.readAllStandardOutput());
    };
    const QString ellipses = QString(29, QChar(0x2026));
    struct Case
    {
        QString file;
        QStringList expected;
    };
    // The phrases are chosen for what may break: accents in upper and lower case, literal braces
    // as in "Kossuth {Lajos} tér", and labels whose value is empty. In "2.2. Név: Lakcím: Cégnév
    // (név): Beltag 2 Kft." the member is a company, so the labels for a person stand without
    // data.
    const Case cases[] = {
        {u"kft"_s,
         {u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, u"Társasági szerződés"_s,
          u"Példa Építő Korlátolt Felelősségű Társaság"_s,
          u"1055 Budapest Kossuth {Lajos} tér 1."_s, u"Egy Elek"_s, u"Kettő Kata"_s,
          u"Három Hugó"_s, u"b) Név: Négy Nándor 2"_s, u"Ellenjegyezte: Dr. Őrsi Ödön"_s,
          u"ügyvéd, Budapest"_s, u"Tag 2 Zrt."_s, u"Számítógépes programozás"_s, u"2026.06.30-ig"_s,
          u"Gép 3"_s}},
        {u"egyszemelyes"_s,
         {u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"_s,
          u"Alapító okirat"_s, u"Tag Ödön 1"_s, u"Egy Elek"_s, u"Három Hugó"_s,
          u"Ellenjegyezte: Dr. Őrsi Ödön"_s,
          u"cégneve: Egyedül Korlátolt Felelősségű Társaság A társaság rövidített cégneve: "
          u"Egyedül Kft. 1.2."_s}},
        {u"bt"_s,
         {u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, u"Példa Betéti Betéti Társaság"_s,
          u"2.2. Név: Lakcím: Cégnév (név): Beltag 2 Kft."_s, u"3.1. Név: Kültag Kornél 1"_s,
          u"Beltag Béla 1 gépe 1 megnevezésű 25 000 Ft értékű"_s, u"Vagyontárgy 2 értéke: 50000"_s,
          u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / "
          "munkaviszonyban látja el."_s,
          u"Kelt: Győr, 2026. február 2."_s}},
        {u"zrt"_s,
         {u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_s,
          u"Példa Részvény Zártkörűen Működő Részvénytársaság"_s, u"(i) névértékének."_s,
          u"(ii) kibocsátási értékének."_s, u"6.4. Amennyiben a részvényesek"_s,
          u"A közgyűlést a vezérigazgató/igazgatóság hívja össze."_s, u"Név: Vezér Vendel"_s,
          u"Név: Részvényes 2 Zrt."_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString t = text(c.file);
        // Line breaks and the padding made by -layout depend on fonts and page width. Reduced to
        // single blanks, an expected phrase may run across lines.
        t.replace(QRegularExpression(u"\\s+"_s), u" "_s);
        for (const QString &expected : c.expected)
            EXPECT_TRUE(t.contains(expected)) << expected.toStdString() << "\n---\n"
                                              << t.toStdString();
        // A < would be a placeholder that was never filled, a backslash a control word that ended
        // up as visible text.
        EXPECT_FALSE(t.contains(u'<')) << t.toStdString();
        EXPECT_FALSE(t.contains(QRegularExpression(u"[135]A vezető"_s))) << "markers left";
        EXPECT_FALSE(t.contains(u'\\')) << t.toStdString();
        // The footer shows the number between dashes, with or without blanks around it. Looking
        // for 2 also proves that the deed runs to a second page and that the page field is
        // computed.
        EXPECT_TRUE(t.contains(QRegularExpression(u"– ?2 ?–"_s))) << "page numbers in the footer";
    }
    // Uses the text as extracted, before any blanks are joined; two ellipses side by side are
    // enough to show that the fill-in line came through.
    EXPECT_TRUE(text(u"kft"_s).contains(u"……"_s)); // the ellipsis fill-ins (empty auditor dates)
}

} // namespace export_slow_contractdeed_soffice_test
} // namespace
