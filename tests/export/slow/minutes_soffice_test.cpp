// The signature sample, the property-use declaration, the founding minutes and the warrant
// read back from the PDF that LibreOffice makes of them. Slow (one office start-up); it fails
// without soffice and pdftotext, which scripts/setup installs. With QUINTARO_SHOTS set the PDFs
// are kept there to be looked at.

#include "export/foundingminutes.h"
#include "export/requestreaders.h"
#include "export/rtfsink.h"
#include "export/signaturesample.h"

#include "export/exporttesting.h"
#include "export/minutestesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {
namespace export_slow_minutes_soffice_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Blanks and line breaks of a justified page collapse to one blank.
QString flat(const QString &text)
{
    // Kept static so that the pattern is compiled once, on the first call. The class also takes in
    // the form feed that pdftotext puts between pages, so a sentence running over a page end still
    // matches.
    static const QRegularExpression blanks(u"\\s+"_s);
    // The replacement works in place, hence the copy of the const argument. "Kiss Ödön", a line
    // break, some indent and "Nagy Éva" become "Kiss Ödön Nagy Éva", which is how the expected
    // texts below write two list lines.
    return QString(text).replace(blanks, u" "_s).trimmed();
}

// The tag type picks the company form at compile time. The branch not taken is not instantiated,
// so the Bt routines never have to accept a list of TKktTag, nor the Kkt routines one of TBtTag.
// The list comes in empty: the members are built first, and the contributions and votes are then
// assigned on that same list.
template<class T>
void runRoutines(const xml::Document &dom, TTagLista<T> &tags)
{
    bool problem = false;
    if constexpr (std::is_same_v<T, TBtTag>) {
        BuildBtMemberTags(dom, tags, problem);
        AssignBtContributions(dom, tags, problem);
        AssignBtVotes(dom, tags, problem);
    } else {
        BuildKktMemberTags(dom, tags, problem);
        AssignKktContributions(dom, tags, problem);
        AssignKktVotes(dom, tags, problem);
    }
}

// Walks down from the document element, so the section must be the element name used for that
// form's members: one name for the partners of a Kkt, another for the general partners of a Bt.
xml::Node firstPerson(const xml::Document &dom, const QString &section)
{
    return ChildAtPath(dom.documentElement(), u"CégformátólFüggőAdatok/"_s + section +
                                                  u"/Alrovat/TermészetesSzemély/Személymutató"_s);
}

} // namespace

// All five documents are generated and written first, then converted in a single office run, and
// only after that read back one by one with pdftotext. The assertions up to the conversion are
// fatal because nothing later can work without its result; the comparisons of texts are not, so
// one run reports every missing phrase.
TEST(MinutesInLibreOffice, DocumentsReadBackWithTheirAccentsAndValues)
{
    // findExecutable gives an empty string when the program is not on the PATH. That fails the
    // test here, before any document is built.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing: run scripts/setup";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: run scripts/setup";

    // The request of the sample and the property use.
    RequestFixture r(9);
    r.AddCompanyName(u"Példa Építő Kft."_s);
    r.AddSeat(u"Győr"_s);
    // Dates go in as year-month-day with hyphens and must come out as "2025.11.30." in the
    // signature sample and the property-use declaration.
    r.AddFoundingDate(u"2025-11-30"_s);
    TProcurator signatory;
    signatory.Name = u"Őri Űrsula"_s;
    signatory.MothersName = u"Nagy Éva"_s;
    signatory.IDCardNo = u"123456AB"_s;
    signatory.Nationality = u"magyar"_s;
    signatory.AddressCardNo = u"987654CD"_s;
    // The fields are filled by position. The empty ones must leave no stray blank or comma behind:
    // the expected line is "9021 Győr, Baross út 5.".
    signatory.Address = {{}, u"9021"_s, u"Győr"_s, u"Baross"_s, u"út"_s, u"5."_s, {}, {}, {}};
    const TLawyer lawyer = FixtureLawyer();
    // The declaration takes the divided address, not the seat entry itself, so the path goes on
    // from the first live entry. With no entry, value(0) gives a default node instead of reading
    // past the end of the list.
    const xml::Node seat = ChildAtPath(
        LiveItems(ChildAtPath(RequestElement(r.Dom()), u"ÁltalánosAdatok/CégSzékhelye"_s)).value(0),
        u"TagoltCím"_s);

    // The Kkt and Bt templates.
    MemberData kiss{u"Kiss Ödön"_s};
    kiss.AnyjaNeve = u"Szűcs Ágnes"_s;
    MemberData nagy{u"Nagy Éva"_s};
    ContractData kkt;
    kkt.Cégnév = u"Fűzfa Kereskedelmi"_s;
    kkt.RövidNév = u"Fűzfa"_s;
    kkt.Tagok = {kiss, nagy};
    // The names repeat those of the members letter for letter, so each amount can be found again
    // beside its member as "300000 Ft" in the minutes.
    kkt.Törzsbetétek = {{u"Kiss Ödön"_s, u"300000"_s}, {u"Nagy Éva"_s, u"300000"_s}};
    // No number of votes is stored anywhere in this data; equal voting has to come out as "1 db
    // szavazattal" for each member.
    kkt.SzavazatMegosztás = u"minden tagnak azonos mértékű szavazata van."_s;
    kkt.Tevékenységek = {u"Könyvkiadás"_s, u"Szoftverkiadás"_s};
    // One string holds place and date. The minutes show them apart and with the month as a number:
    // "2024.05.15. napján Budapest".
    kkt.Kelt = u"Budapest, 2024. május 15."_s;
    // The copy takes over names, contributions, votes, activities and date; only the form and the
    // split of the members change. Nagy Éva moves to the limited partners, so the Bt minutes must
    // call her "kültag" and Kiss Ödön "beltag". A later change to the Kkt data above therefore
    // changes both documents.
    ContractData bt = kkt;
    bt.CégTípus = u"Betéti társaság"_s;
    bt.Tagok = {kiss};
    bt.Kültagok = {nagy};
    OpenedContract kktContract(kkt);
    OpenedContract btContract(bt);
    // Both documents are read through Dom() right after this, so a template that did not open has
    // to end the test here.
    ASSERT_TRUE(kktContract.Opened && btContract.Opened);
    TTagLista<TKktTag> kktTags;
    runRoutines(kktContract.Dom(), kktTags);
    TTagLista<TBtTag> btTags;
    runRoutines(btContract.Dom(), btTags);
    const xml::Node kktKiss = firstPerson(kktContract.Dom(), u"KözkeresetiTársaságTagjai"_s);
    const xml::Node btKiss = firstPerson(btContract.Dom(), u"BetétiTársaságBeltagja"_s);

    // The first string of each pair names the RTF file, the PDF made from it and the case that
    // checks it, so the three must stay the same. Kiss Ödön fills both person arguments of the
    // minutes.
    const QList<std::pair<QString, QString>> files = {
        {u"aminta"_s, GenerateSignatureSampleRTF(r.Dom(), signatory, lawyer)},
        {u"ingatlan"_s, GeneratePropertyUsageRTF(r.Dom(), u"Őri Űrsula"_s, seat, lawyer)},
        {u"kkt"_s, GenerateKktFoundingMinutesRTF(kktContract.Dom(), kktKiss, kktKiss, kktTags)},
        {u"bt"_s, GenerateBtFoundingMinutesRTF(btContract.Dom(), btKiss, btKiss, btTags)},
        {u"meghat"_s, GenerateSZMFoundingWarrantRTF(kktContract.Dom(), kktKiss, lawyer)},
    };
    QTemporaryDir dir;
    // A profile of its own, given as a file URL, keeps the conversion apart from an office the
    // user has open and from its settings. All files go on one command line, so the office starts
    // only once.
    QStringList arguments = {u"-env:UserInstallation="_s +
                                 QUrl::fromLocalFile(dir.filePath(u"profile"_s)).toString(),
                             u"--headless"_s,
                             u"--convert-to"_s,
                             u"pdf"_s,
                             u"--outdir"_s,
                             dir.path()};
    for (const auto &[name, rtf] : files) {
        WriteRTFFile(dir.filePath(name + u".rtf"_s), rtf);
        arguments << dir.filePath(name + u".rtf"_s);
    }
    QProcess office;
    office.start(soffice, arguments);
    // The limit is in milliseconds, four minutes for the whole batch; the default of QProcess is
    // thirty seconds. The call also returns false when the program could not be started.
    ASSERT_TRUE(office.waitForFinished(240000)) << "soffice did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

    const QString keep = qEnvironmentVariable("QUINTARO_SHOTS");
    // Returns the flattened text of one PDF. The copy for viewing is made before the text is read,
    // so it is there for a failing document too.
    auto text = [&](const QString &name) {
        const QString pdf = dir.filePath(name + u".pdf"_s);
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            // QFile::copy refuses to overwrite, so without this the PDF of an earlier run would
            // stay in the folder.
            QFile::remove(QDir(keep).filePath(name + u".pdf"_s));
            QFile::copy(pdf, QDir(keep).filePath(name + u".pdf"_s));
        }
        QProcess reader;
        // The final "-" sends the text to standard output, so no further file is needed. The
        // encoding is named because the output is decoded as UTF-8 below.
        reader.start(pdftotext, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
        // Not ASSERT: that macro returns without a value, which a lambda returning a string does
        // not allow.
        EXPECT_TRUE(reader.waitForFinished(60000)) << name.toStdString();
        return flat(QString::fromUtf8(reader.readAllStandardOutput()));
    };
    struct Case
    {
        QString file;
        QStringList expected;
    };
    const Case cases[] = {
        {u"aminta"_s,
         {u"Aláírás-minta"_s,
          u"Alulírott Őri Űrsula (an.: Nagy Éva) 9021 Győr, Baross út 5. szám alatti lakos mint "
          u"a Példa Építő Kft. cégjegyzésére jogosult személy (Tisztség:"_s,
          u"aki személyazonosságát a 123456AB számú személyi igazolvánnyal és lakcímét a "
          u"987654CD számú lakcímet igazoló hatósági igazolvánnyal kellőképpen igazolta, előttem "
          u"saját kezűleg írta alá."_s,
          u"Kijelentem, hogy az aláírás-mintát aláírásával ellátó személyt a 2017. évi LXXVIII. "
          u"tv. "
          u"(Üttv.) 32. §-ban foglaltak szerint azonosítottam."_s,
          u"Győr, 2025.11.30. napján"_s, u"Dr. Ügyvéd Ödön ügyvéd KASZ: 36061234"_s}},
        {u"ingatlan"_s,
         {u"Nyilatkozat"_s, u"Példa Építő Kft. (Cg. , képv.: Őri Űrsula)"_s,
          u"szám alatti ingatlant székhelyként"_s,
          u"Jelen nyilatkozatot mint a valósággal mindenben egyezőt, elolvasás és értelmezés után, "
          u"helybenhagyólag, cégszerűen írtuk alá."_s,
          u"Győr, 2025.11.30. napján"_s, u"Szerkesztettem és ellenjegyzem:"_s}},
        {u"kkt"_s,
         {u"JEGYZŐKÖNYV"_s,
          u"amely készült 2024.05.15. napján Budapest településen a Fűzfa Kereskedelmi Közkereseti "
          u"Társaság létrehozása kapcsán"_s,
          u"Jelen vannak: Kiss Ödön Nagy Éva mint a társaság leendő tagjai."_s,
          u"Kiss Ödön megállapítja"_s, u"2. napirendi pont: Ügyvezető megválasztása"_s,
          u"Cégforma: közkereseti társaság"_s, u"Könyvkiadás Szoftverkiadás"_s,
          u"Kiss Ödön 300000 Ft vagyoni hozzájárulással, 1 db szavazattal"_s,
          u"Kiss Ödön (anyja neve: Szűcs Ágnes) 1011 Budapest, Fő utca 1. szám alatti lakost"_s,
          u"Kiss Ödön elnök ezt követően"_s, u"Budapest, 2024.05.15. napján"_s, u"Név: Kiss Ödön"_s,
          u"Név: Nagy Éva"_s}},
        {u"bt"_s,
         {u"a Fűzfa Kereskedelmi Betéti Társaság létrehozása"_s, u"Cégforma: betéti társaság"_s,
          u"Kiss Ödön beltag 300000 Ft vagyoni hozzájárulással, 1 db szavazattal"_s,
          u"Nagy Éva kültag 300000 Ft"_s, u"Kiss Ödön ezt követően"_s}},
        {u"meghat"_s,
         {u"Meghatalmazás"_s,
          u"Kiss Ödön (anyja neve: Szűcs Ágnes) 1011 Budapest, Fő utca 1. szám alatti lakos mint "
          u"a Fűzfa Kereskedelmi Közkereseti Társaság vezető tisztségviselője, jelen okirat "
          u"aláírásával meghatalmazom Dr. Ügyvéd Ödön (KASZ: 36061234)"_s,
          u"Budapest, 2024.05.15. napján"_s, u"Fűzfa Kkt. meghatalmazó képv.: Kiss Ödön"_s,
          u"A fenti meghatalmazást elfogadom:"_s, u"meghatalmazott ügyvéd"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString t = text(c.file);
        // The expected phrase is flattened as well, so both sides have the same blanks.
        for (const QString &expected : c.expected)
            EXPECT_TRUE(t.contains(flat(expected))) << expected.toStdString() << "\n---\n"
                                                    << t.toStdString();
        // The templates mark their places as <Name>, so a "<" in the page text means a place that
        // was never filled.
        EXPECT_FALSE(t.contains(u'<')) << t.toStdString();
    }
}

} // namespace export_slow_minutes_soffice_test
} // namespace
