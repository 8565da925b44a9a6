// The declarations read back by LibreOffice: what a lawyer's word processor shows of the files.
// Slow (one office start-up); it fails without soffice, which scripts/setup installs.

#include "export/officerdeclarations.h"
#include "export/rtfsink.h"

#include "export/exporttesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {
namespace export_slow_soffice_test {

using namespace Qt::Literals::StringLiterals;

// Converts to plain text instead of PDF. A paragraph then stays on one line, so whole sentences
// can be searched for without first collapsing blanks and line breaks.
TEST(DeclarationsInLibreOffice, TextsReadBackWithTheirAccents)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing: run scripts/setup";

    RequestFixture r(7);
    r.AddSeat(u"Győr"_s);
    r.AddCompanyName(u"Példa Építő Kft."_s);
    r.AddFoundingDate(u"2025-11-30"_s);
    // Fields by position again; the two empty ones must not show in "9021 Győr, Baross út 5.".
    const AddressParts address{{}, u"9021"_s, u"Győr"_s, {}, u"Baross"_s, u"út"_s, u"5."_s};
    PersonData kiss{u"Kiss Péter"_s, u"Nagy Éva"_s, address};
    kiss.VezetőTisztségviselő = u"ügyvezető"_s;
    // With both a start and an end, the acceptance must speak of a fixed period: "2026.01.15
    // napjától 2030.12.31 napjáig".
    kiss.Kezdete = u"2026-01-15"_s;
    kiss.Vége = u"2030-12-31"_s;
    // Differs from the first officer in name only, so mother's name and address are expected
    // unchanged in the second half of the joined file.
    PersonData őri = kiss;
    őri.Név = u"Őri Űrsula"_s;
    // No end date is set, which must give the other wording, "határozatlan időtartamra", after the
    // start "2026.02.01".
    PersonData board{u"Felügyelő Ferenc"_s, u"Kovács Ilona"_s, address};
    board.Kezdete = u"2026-02-01"_s;
    const xml::Node kissItem = r.AddRepresentative(kiss)->XMLNode();
    const xml::Node őriItem = r.AddRepresentative(őri)->XMLNode();
    const xml::Node boardItem = r.AddSupervisor(board)->XMLNode();
    const TLawyer lawyer = FixtureLawyer();

    QTemporaryDir dir;
    // Kept in a variable because it is used twice: as a file of its own and as the first part of
    // the joined one.
    const QString gt23 = GenerateGt23RTF(kissItem, 7, lawyer);
    const QList<std::pair<QString, QString>> files = {
        {u"gt23"_s, gt23},
        {u"elfogad"_s, GenerateAcceptanceRTF(kissItem, 7, lawyer)},
        {u"fb"_s, GenerateSupervisorAcceptanceRTF(boardItem, 7, lawyer)},
        {u"ketto"_s, JoinDeclarations({gt23, GenerateGt23RTF(őriItem, 7, lawyer)})},
    };
    // The conversion argument has three parts: the file extension, the export filter and its
    // character set. Naming UTF8 keeps ő and ű from depending on the machine's locale. The private
    // profile keeps the run apart from an office already open.
    QStringList arguments = {u"-env:UserInstallation="_s +
                                 QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString(),
                             u"--headless"_s,
                             u"--convert-to"_s,
                             u"txt:Text (encoded):UTF8"_s,
                             u"--outdir"_s,
                             dir.path()};
    for (const auto &[name, rtf] : files) {
        WriteRTFFile(dir.filePath(name + u".rtf"_s), rtf);
        arguments << dir.filePath(name + u".rtf"_s);
    }
    QProcess office;
    office.start(soffice, arguments);
    // Fatal, since without the converted files each later read would fail too; four minutes cover
    // all four documents.
    ASSERT_TRUE(office.waitForFinished(240000)) << "soffice did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

    auto text = [&](const QString &name) {
        QFile file(dir.filePath(name + u".txt"_s));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QString t = QString::fromUtf8(file.readAll());
        // A byte order mark still present after decoding is no part of the declaration, so it is
        // dropped.
        if (t.startsWith(QChar(0xfeff)))
            t.remove(0, 1);
        return t;
    };
    // These declarations write the day without a full stop after it, unlike the "2025.11.30." of
    // the signature sample. The place is the town of the seat.
    const QString signing = u"Győr, 2025.11.30 napján"_s;
    // Ends with a blank so that the cases can append the office directly: "ügyvezetőjeként" in one
    // declaration, "ügyvezetőjévé" in the other. Adjacent literals are joined by the compiler, and
    // the u prefix of the first holds for the rest.
    const QString kissLine = u"Kiss Péter (an.: Nagy Éva) 9021 Győr, Baross út 5. szám alatti "
                             "lakos kijelentem, hogy a Példa Építő Kft. "_s;
    struct Case
    {
        QString file;
        QStringList expected;
    };
    const Case cases[] = {
        {u"gt23"_s,
         {kissLine + u"ügyvezetőjeként"_s,
          u"Jelen nyilatkozatot mint a valósággal mindenben egyezőt, a Cégbíróság részére "
          "tettem meg."_s}},
        {u"elfogad"_s,
         {kissLine + u"ügyvezetőjévé választásomat 2026.01.15 napjától 2030.12.31 napjáig "
                     "terjedő határozott időszakra elfogadom."_s,
          u"Kijelentem, hogy velem szemben kizáró okok"_s}},
        {u"fb"_s,
         {u"Felügyelő Ferenc (an.: Kovács Ilona) 9021 Győr, Baross út 5. szám alatti lakos "
          "kijelentem, hogy a Példa Építő Kft. felügyelőbizottsági tagjává választásomat "
          "2026.02.01 napjától határozatlan időtartamra elfogadom."_s,
          u"Kijelentem, hogy velem szemben kizáró okok"_s, u"felügyelőbizottsági tag"_s}},
        {u"ketto"_s,
         {kissLine, u"Őri Űrsula (an.: Nagy Éva) 9021 Győr, Baross út 5. szám alatti lakos"_s,
          u"Jelen nyilatkozatot mint a valósággal mindenben egyezőt, a Cégbíróság részére "
          "tettem meg."_s}},
    };
    // The countersignature, the place and date, the lawyer's name and the absence of a leftover
    // "<" are checked for each of the four files, so the cases list only what sets them apart.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString t = text(c.file);
        for (const QString &expected : c.expected)
            EXPECT_TRUE(t.contains(expected)) << expected.toStdString() << "\n---\n"
                                              << t.toStdString();
        EXPECT_TRUE(t.contains(u"Szerkesztettem és ellenjegyzem:"_s));
        EXPECT_TRUE(t.contains(signing));
        EXPECT_TRUE(t.contains(u"Dr. Ügyvéd Ödön"_s));
        EXPECT_FALSE(t.contains(u'<')) << t.toStdString();
    }
    // The loop only asks whether a phrase occurs, so it would not notice a declaration that lost
    // its heading in joining. Two headings and two countersignatures show that both parts arrived
    // whole.
    EXPECT_EQ(text(u"ketto"_s).count(u"NYILATKOZAT"_s), 2);
    EXPECT_EQ(text(u"ketto"_s).count(u"Szerkesztettem és ellenjegyzem:"_s), 2);
}

} // namespace export_slow_soffice_test
} // namespace
