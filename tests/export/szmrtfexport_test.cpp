/*
 * Checks the company deed that is built as RTF source from a contract template model and then
 * exported through a sink. Most tests start from a DeedFixture, change the model with an Edit,
 * build the deed as a string and look for exact RTF fragments, marks and line ends in it. The
 * first tests check what that rests on: the escaping of letters and the presence of each searched
 * text in the template resources. The last ones run the whole export and look at the bytes
 * written, the calls made to the sink and the unchanged model. Expected texts are written with
 * plain Hungarian letters and escaped just before the comparison, so blanks, tabs and CR LF in
 * them must match exactly.
 */
#include "export/szmrtfexport.h"

#include "export/rtfsink.h"
#include "export/szmrtfexport_kft.h"

#include "framework/exception.h"
#include "framework/verstring.h"
#include "framework/xmlreading.h"

#include "contract/model/oldtemplates.h"
#include "export/contractdeedtesting.h"
#include "export/recordingsink.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace export_szmrtfexport_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

using Edit = std::function<void(DeedFixture &)>;

// Builds the deed of one form as a string, with no sink and no file. The edit runs between the
// making of the fixture and Build, so whatever it sets or adds is in the model when the text is
// made. A pointer held by the context is borrowed and must stay valid until this returns.
QString deed(TkySZMType form, const Edit &edit = {},
             const TSZMExportContext &context = TSZMExportContext())
{
    DeedFixture f(form);
    // The default edit is an empty std::function, which converts to false; calling it would throw
    // std::bad_function_call. Such a call gives the deed of the fixture as constructed, which the
    // tests of fill-ins for missing values use.
    if (edit)
        edit(f);
    return f.Build(context);
}

QString filledKft(const Edit &edit = {})
{
    // FillKft comes first, so the caller's edit sees the filled model and can override a value or
    // add a further item. A member added by the edit is therefore the fourth, numbered 2.4. The
    // lambda may capture by reference because deed runs it before it returns.
    return deed(kySZMKft, [&](DeedFixture &f) {
        FillKft(f);
        if (edit)
            edit(f);
    });
}

// The written-out text as it stands in a built deed: the ellipsis fill-ins stay characters until
// the file is written.
bool has(const QString &rtf, const QString &text)
{
    // Escaping the whole text would turn each ellipsis into \'85, which a built deed does not hold
    // at such places. So the text is cut at U+2026, each part is escaped alone, and the parts are
    // joined with the raw character again. For "Kelt: ….\par" the parts are "Kelt: " and ".\par".
    // A text without an ellipsis is a single part and is simply escaped.
    QStringList parts = text.split(QChar(0x2026));
    for (QString &part : parts)
        part = Src(part);
    return rtf.contains(parts.join(QChar(0x2026)));
}

} // namespace

// ---- source form --------------------------------------------------------------------------------

TEST(SZMDeedSource, EscapesLettersLikeTheTemplates)
{
    // The escape works on template source, not on values: control words, braces and placeholders
    // pass through unchanged and just the letters outside ASCII become \' and two hex digits,
    // their code page 1250 byte. Thus á gives \'e1, ő gives \'f5 and ű gives \'fb. In these C++
    // literals each doubled backslash is one backslash of RTF.
    struct Case
    {
        QString written;
        QString escaped;
    };
    const Case cases[] = {
        {u"<TársaságCégneve>"_s, u"<T\\'e1rsas\\'e1gC\\'e9gneve>"_s},
        {u"<cjLakóhelyIrsz>"_s, u"<cjLak\\'f3helyIrsz>"_s},
        {u"\\tab A társaság idegen nyelvű cégneve:\\~ <TársaságIdegenNyelvűCégneve>\\par"
         "\\tab A társaság idegen nyelvű rövidített cégneve:  "
         "<TársaságIdegenNyelvűRövidítettCégneve>\\par"_s,
         u"\\tab A t\\'e1rsas\\'e1g idegen nyelv\\'fb c\\'e9gneve:\\~ "
         "<T\\'e1rsas\\'e1gIdegenNyelv\\'fbC\\'e9gneve>\\par\\tab A t\\'e1rsas\\'e1g idegen "
         "nyelv\\'fb r\\'f6vid\\'edtett c\\'e9gneve:  "
         "<T\\'e1rsas\\'e1gIdegenNyelv\\'fbR\\'f6vid\\'edtettC\\'e9gneve>\\par"_s},
        {u"\\tab Név: <ÖnállóCégjegyzésreJogosult>\\par "_s,
         u"\\tab N\\'e9v: <\\'d6n\\'e1ll\\'f3C\\'e9gjegyz\\'e9sreJogosult>\\par "_s},
        {u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone "_s,
         u"befizet\\'e9s \\ul a t\\'e1rsas\\'e1g p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra\\ulnone "_s},
        {u"\\ul a társaság házipénztárába\\ulnone ."_s,
         u"\\ul a t\\'e1rsas\\'e1g h\\'e1zip\\'e9nzt\\'e1r\\'e1ba\\ulnone ."_s},
        {u"alapításkor/\\ul cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"
         "\\ulnone "_s,
         u"alap\\'edt\\'e1skor/\\ul c\\'e9gbejegyz\\'e9st k\\'f6vet\\'f5en "
         "<NemP\\'e9nzbeliRendelkez\\'e9sreBocs\\'e1t\\'e1sIdeje>-ig\\ulnone "_s},
        {KftDividendAdvance().Jogosult,
         u"\\ul jogosult \\ulnone  / nem jogosult osztal\\'e9kel\\'f5leg fizet\\'e9s\\'e9r\\'f5l "
         "hat\\'e1rozni."_s},
        {KftDividendAdvance().NemJogosult,
         u"jogosult / \\ul nem jogosult\\ulnone  osztal\\'e9kel\\'f5leg fizet\\'e9s\\'e9r\\'f5l "
         "hat\\'e1rozni."_s},
        {KftManagementSentence().Mandate,
         u"A vezet\\'f5 tiszts\\'e9gvisel\\'f5 a t\\'e1rsas\\'e1g \\'fcgyvezet\\'e9s\\'e9t \\ul "
         "megb\\'edz\\'e1si jogviszonyban\\ulnone   / munkaviszonyban  l\\'e1tja el."_s},
        {KftManagementSentence().Employment,
         u"A vezet\\'f5 tiszts\\'e9gvisel\\'f5 a t\\'e1rsas\\'e1g \\'fcgyvezet\\'e9s\\'e9t "
         "megb\\'edz\\'e1si jogviszonyban  / \\ul munkaviszonyban\\ulnone   l\\'e1tja el."_s},
        {u"…–"_s, u"\\'85\\'96"_s},
        {u"{\\rtf1 plain ASCII}"_s, u"{\\rtf1 plain ASCII}"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RTFSourceEscape(c.written), c.escaped);
    // A character that the code page cannot hold must raise an exception, so that it is not lost
    // or replaced in a deed without notice.
    EXPECT_THROW(RTFSourceEscape(u"pipa ✓"_s), Exception); // code page 1250 has no check mark
}

// Every text the fillers search for stands in its template as often as the deed needs it, and
// every template is 7-bit with CR LF line ends; a base template has its page set-up, one
// generator group and the footer, an item sub-template is a fragment.
TEST(SZMDeedSource, TemplatesHoldWhatTheFillersSearchFor)
{
    const QString kft = u"09_kft_szm_rtfexport"_s;
    const QString one = u"09_egysz_kft_szm_rtfexport"_s;
    // One text looked for in one template, with the exact number of times it must occur. A count
    // of 0 demands that it is absent. Matching is by substring, so the closing bracket matters:
    // "<TörzsTőke>" does not match inside "<TörzsTőkeKészpénz>", and both can be expected once.
    struct Case
    {
        QString name;
        QString text;
        int count;
    };
    QList<Case> cases;
    // What both Kft base templates share.
    const QStringList common = {
        u"<TársaságCégneve>"_s,
        u"<TársaságRövidCégneve>"_s,
        u"\\tab <<TársaságIdegenÉsRövidNevei>>\\par"_s,
        u"<TársaságSzékhelye>"_s,
        u"a) \\i0 egyben a központi ügyintézés helye is."_s,
        u"b) \\i0 nem azonos a központi ügyintézés helyével: <TársaságKözpontiÜgyintézésHelye>"_s,
        u"\r\n<<TársaságTelephelyei>>\\par"_s,
        u"\r\n<<TársaságFiókTelepei>>\\par"_s,
        u"<Főtevékenység>"_s,
        u"\r\n<<EgyébTevékenységiKörök>>\\par"_s,
        u"a) \\i0 határozatlan"_s,
        u"b) \\i0 határozott, <MűködésIdőtartama>-ig"_s,
        u"\\tab <<ÖnállóCégjegyzésreJogosultak>>\\par"_s,
        u"\\i\\tab\\i0 <<EgyüttesCégjegyzésiJoggalRendelkezők>>\\par"_s,
        u"a) \\i0 sor kerülhet."_s,
        u"b) \\i0 nem kerülhet sor."_s,
        u"\\tab <<Cégvezetők>>\\par"_s,
        u"a) \\i0 sor kerül."_s,
        u"b) \\i0 nem kerül sor."_s,
        u"\\tab <<FelügyelőBizottságTagjai>>\\par"_s,
        u"a)\\~ \\i0 a Cégközlönyben"_s,
        u"b)\\~ \\i0 a társaság honlapján"_s,
        u"<Kelt>"_s,
        u"<JogiKépviselőNeve>"_s,
        u"<JogiKépviselőKASZ>"_s,
        u"<TörzsTőke>"_s,
        u"<TörzsTőkeSzövegesen>"_s,
        u"<TörzsTőkeKészpénz>"_s,
        u"<TörzsTőkeKészpénzSzövegesen>"_s,
        u"<TörzsTőkeNempénzbeli>"_s,
        u"<TörzsTőkeNempénzbeliSzövegesen>"_s,
        u"jogosult / nem jogosult osztalékelőleg fizetéséről határozni."_s,
        u"<KönyvvizsgálóNeve>"_s,
        u"<KönyvvizsgálóLakcíme>"_s,
        u"<KönyvvizsgálóNyilvántartásiSzáma>"_s,
        u"<KönyvvizsgálóCégNeve>"_s,
        u"<KönyvvizsgálóCégjegyzékSzáma>"_s,
        u"<KönyvvizsgálóSzékhelye>"_s,
        u"<KönyvvizsgálóFelelősSzemélyNeve>"_s,
        u"<KönyvvizsgálóFelelősSzemélyNyilvántartásiSzáma>"_s,
        u"<KönyvvizsgálóFelelősSzemélyLakcíme>"_s,
        u"<HelyettesKönyvvizsgálóNeve>"_s,
        u"<HelyettesKönyvvizsgálóLakcíme>"_s,
        u"<HelyettesKönyvvizsgálóMegbízásKezdete>"_s,
        u"<HelyettesKönyvvizsgálóMegbízásLejárata>"_s,
    };
    // Each shared text makes two cases, one for either base template, so a text missing from just
    // one of them is reported under that template's name.
    for (const QString &text : common)
        cases << Case{kft, text, 1} << Case{one, text, 1};
    // Blanks are part of the searched text. Some alternatives have none after \i0, as in "b)
    // \i0írásbeli": once escaped, the letter starts with a backslash, which ends the control word
    // by itself. Adding a blank here, or in the template alone, would make the search fail.
    const QStringList kftOnly = {
        u"\r\n<<TársaságTagjai>>\\par"_s,
        u"<TörzsTőkeNempénzbeliSzázalék>"_s,
        u"\r\n<<TagokTörzsbetétje>>\\par"_s,
        u"a) \\i0 pótbefizetést előírhat."_s,
        u"b) \\i0 pótbefizetést nem írhat elő."_s,
        u"<PótbefizetésLegmagasabbÖsszege>"_s,
        u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
        "jóváhagyó taggyűlésen"_s,
        u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő (pótbefizetés "
        "gyakorisága)."_s,
        u"a) \\i0 a tagok törzsbetétjéhez igazodik."_s,
        u"b) \\i0 a tagok törzsbetétjétől eltér."_s,
        u"\\tab <<FixÜzletrészek>>\\par"_s,
        u"\\tab <<Üzletrészek>>\\par"_s,
        u"a)\\~ \\i0 jogosultság a fenti sorrendben illeti meg."_s,
        u"b)\\~ \\i0 jogosultság nem illeti meg."_s,
        u"a)\\~ \\i0 a taggyűlés (a társaság) beleegyezése szükséges."_s,
        u"b)\\~ \\i0 a taggyűlés (a társaság) beleegyezése nem szükséges."_s,
        u"a)\\~ \\i0 az üzletrész átruházható."_s,
        u"b)\\~ \\i0 az üzletrész nem ruházható át."_s,
        u"a) \\i0 a törzsbetétek arányában oszlik meg."_s,
        u"b) \\i0 az alábbi arányban oszlik meg:"_s,
        u"\\tab <<NyereségFelosztása>>\\par"_s,
        u"a) \\i0 az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal "
        "szemben a tagsági jogai gyakorlására jogosult."_s,
        u"b) \\i0 a tárgyév <NyereségFelosztásaHónap> hónap <NyereségFelosztásaNap> napjáig a "
        "társasággal szemben a tagsági jogai gyakorlására jogosult volt."_s,
        u"a) \\i0 taggyűlés tartásával"_s,
        u"b) \\i0írásbeli döntéshozatallal is"_s,
        u"a) \\i0 legalább egyszer"_s,
        u"b) \\i0 <TaggyűlésGyakoriságHónap>  hónapi gyakorisággal"_s,
        u"a) \\i0 székhelyére vagy telephelyére."_s,
        u"b) \\i0 <TaggyűlésCím> címre."_s,
        u"\\tab <<TársaságTaggyűlése>>\\par"_s,
        u"a) \\i0 a taggyűlés napjára is összehívható."_s,
        u"b) \\i0 az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható "
        "össze."_s,
        u"c) \\i0 az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő "
        "időpontra hívható össze."_s,
        u"\\super\\tab\\nosupersub <<Ügyvezetők>>\\~\\par"_s,
        u"a) \\i0 biztosíthat."_s,
        u"b) \\i0 nem biztosíthat."_s,
        u"b)\\~ \\i0 a társaság honlapján\\super"_s,
        u"\\tab <<TagokAláírása>>\\par"_s,
    };
    // The texts of one form must also be absent from the other form's template. For the business
    // manager list the surroundings make the difference: the Kft has "\super\tab\nosupersub
    // <<Ügyvezetők>>\~\par", while the one-member template has "\tab <<Ügyvezetők>>\par", so
    // neither string is found in the other template.
    for (const QString &text : kftOnly)
        cases << Case{kft, text, 1} << Case{one, text, 0};
    // The one-member template holds the founder's and the contribution's lines itself, because
    // there is one of each. In the Kft the same payment wording stands in the contribution
    // fragment, which is why its base template must not contain it.
    const QStringList oneOnly = {
        u"<TársaságAlapítójánakNeve>"_s,
        u"<TársaságAlapítójánakLakcíme>"_s,
        u"<AlapítóCégCégnév>"_s,
        u"<AlapítóCégCégjegyzékSzám>"_s,
        u"<AlapítóCégSzékhely>"_s,
        u"<KépviseletreJogosultNeve>"_s,
        u"<KépviseletreJogosultLakcím>"_s,
        u"<TörzsbetétesNeve>"_s,
        u"<TörzsbetétÖsszege>"_s,
        u"<TörzsbetétÖsszetételeKészpénz>"_s,
        u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s,
        u"befizetés a társaság pénzforgalmi számlájára"_s,
        u"a társaság házipénztárába."_s,
        u"<PénzbetétRendelkezésreBocsátásIdeje>"_s,
        u"\\tab <<TörzsbetétNemPénzbeliMegnevezéseÉsÉrtéke>>\\par"_s,
        u"\\tab <<Ügyvezetők>>\\par"_s,
        u"<AlapítóAláírása>"_s,
    };
    for (const QString &text : oneOnly)
        cases << Case{one, text, 1} << Case{kft, text, 0};

    // The fragments below are repeated for each item of a list. "<S>" takes the item's number:
    // "2.<S>." comes out as 2.1., 2.2. and 2.3. for the three members of a filled Kft. Each
    // placeholder must stand once per fragment.
    const QString member = u"09_kft_tag_szm_rtfexport"_s;
    for (const QString &text :
         {u"2.<S>.\\tab Név: <Név>\\par"_s, u"<Lakcím>"_s, u"<CégNév>"_s, u"<Cégjegyzékszám>"_s,
          u"<Székhely>"_s, u"<KépviseletreJogosultNeve>"_s, u"<KépviseletreJogosultLakcím>"_s})
        cases << Case{member, text, 1};
    const QString contribution = u"09_kft_tagok_torzsbetetje_szm_rtfexport"_s;
    for (const QString &text :
         {u"6.<S>.\\tab Név (Cégnév): <Név>\\par"_s, u"<Összeg>"_s, u"<KészpénzÖsszeg>"_s,
          u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s,
          u"befizetés a társaság pénzforgalmi számlájára"_s, u"a társaság házipénztárába."_s,
          u"<PénzbetétRendelkezésreBocsátásIdeje>"_s, u"\\tab <<NemPénzbeliHozzájárulások>>\\par"_s,
          u"alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_s})
        cases << Case{contribution, text, 1};
    // The percentage line and the owners' list serve own and joint shares alike; the joint
    // representative's two lines are needed for a joint share. The shares test below expects both
    // kinds from this wording.
    const QString share = u"09_kft_uzletresz_szm_rtfexport"_s;
    for (const QString &text :
         {u"\\tab <S>. üzletrész <Százalék> %\\par"_s, u"<<ÜzletrészTulajdonosok>>\\par"_s,
          u"<KözösKépviselő>"_s, u"<KözösKépviselőLakcím>"_s})
        cases << Case{share, text, 1};
    // Business managers of both forms and supervisory board members use fragments with the same
    // placeholders and the same two alternatives for the term, so one list of texts covers the
    // three templates.
    for (const QString &officer :
         {u"09_kft_ugyvezeto_szm_rtfexport"_s, u"09_egysz_kft_ugyvezeto_szm_rtfexport"_s,
          u"09_kft_felugyelobizottsag_szm_rtfexport"_s}) {
        for (const QString &text :
             {u"<Név>"_s, u"<Lakcím>"_s, u"<CégNév>"_s, u"<Cégjegyzékszám>"_s, u"<Székhely>"_s,
              u"<KépviseletreJogosultNeve>"_s, u"<KépviseletreJogosultLakcím>"_s,
              u"<JogviszonyKezdete>"_s, u"<JogviszonyVége>"_s, u"a) \\i0 határozott időre"_s,
              u"b) \\i0 határozatlan időre"_s})
            cases << Case{officer, text, 1};
    }
    cases << Case{u"09_kft_ugyvezeto_szm_rtfexport"_s, KftManagementSentence().Sentence, 1}
          << Case{u"09_egysz_kft_ugyvezeto_szm_rtfexport"_s,
                  u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / "
                  "munkaviszonyban  látja el."_s,
                  1}
          << Case{u"09_egysz_kft_ugyvezeto_szm_rtfexport"_s, u"\\tab szól.\\par"_s, 0};
    // The fragment has places for two signers, the first on the line with the group's letter.
    // Groups of three are covered by JointSigningGroupsAreLetteredFromA, which expects the second
    // signer's line to be repeated.
    const QString joint = u"cegjegyzes_egyuttes_szm_rtfexport"_s;
    for (const QString &text :
         {u"\\i\\tab <S>) \\i0 Név: <EgyüttesCégjegyzésiJoggalRendelkező1>\\par"_s,
          u"\\super\\tab       \\nosupersub  Név: <EgyüttesCégjegyzésiJoggalRendelkező2>\\par"_s,
          u"együttesen jogosultak cégjegyzésre."_s})
        cases << Case{joint, text, 1};

    // std::as_const keeps the range-for from detaching the QList, which would copy it for a loop
    // that just reads.
    for (const Case &c : std::as_const(cases)) {
        SCOPED_TRACE((c.name + u": "_s + c.text).toStdString());
        // The template is 7-bit, so the readable text must be escaped before it is counted;
        // "<Székhely>" is stored as "<Sz\'e9khely>". An exact count also catches a text that
        // stands twice, not just one that is missing.
        EXPECT_EQ(LoadTemplate(c.name).count(Src(c.text)), c.count);
    }

    // RTF gives these measures in twips, 1440 to the inch: 11907 by 16840 is 210 by 297 mm, and a
    // margin of 1418 is 2.5 cm.
    const QString a4 = u"\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_s;
    // What the raw file of each template must look like. A base template carries the document
    // header, the generator group, the footer and the heading style, while a fragment must have
    // none of them, since it is put inside a base. The paper size is a separate flag because just
    // the one-member base sets it.
    struct Layout
    {
        QString name;
        bool base;
        bool a4;
    };
    const Layout layouts[] = {{kft, true, false},
                              {one, true, true},
                              {member, false, false},
                              {contribution, false, false},
                              {share, false, false},
                              {u"09_kft_ugyvezeto_szm_rtfexport"_s, false, false},
                              {u"09_kft_felugyelobizottsag_szm_rtfexport"_s, false, false},
                              {u"09_egysz_kft_ugyvezeto_szm_rtfexport"_s, false, false},
                              {joint, false, false}};
    for (const Layout &l : layouts) {
        SCOPED_TRACE(l.name.toStdString());
        // The file is read straight from the resources rather than through LoadTemplate, so that
        // the stored bytes and line ends are what is checked. Resource names are in upper case,
        // and resource paths are case-sensitive, hence toUpper. A failed ASSERT_TRUE leaves the
        // whole test, not just this template.
        QFile file(u":/templates/"_s + l.name.toUpper() + u".rtf"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // With a signed char the bytes from 0x80 up are negative, so b > 0 refuses them together
        // with a zero byte.
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char b) { return b > 0; }));
        // Comparing both single counts with the count of pairs excludes a lone LF and a lone CR.
        // For "a\r\nb\n" there are two LF but one pair, and the check fails. The fillers search
        // for texts that contain "\r\n", so a template saved with other line ends would no longer
        // be filled.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        const QString text = QString::fromLatin1(bytes);
        EXPECT_EQ(text.startsWith(u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deftab709"_s),
                  l.base);
        // In the template the generator group holds the name alone. The exported file is expected
        // to have the program version in it, as the export test at the end checks, so the group
        // must be there exactly once to be found.
        EXPECT_EQ(text.count(u"{\\*\\generator Quintaro}"_s), l.base ? 1 : 0);
        EXPECT_EQ(text.count(u"Times New Roman CE"_s), l.base ? 1 : 0);
        EXPECT_EQ(text.count(u"{\\footer\\qc\\f0\\fs20 \\'96 {\\field{\\*\\fldinst { PAGE }}"_s),
                  l.base ? 1 : 0);
        EXPECT_EQ(text.contains(a4), l.a4);
        // The check above compares the full page set-up; this one makes sure that a template
        // without it has no paper width of another size either.
        EXPECT_EQ(text.contains(u"\\paperw"_s), l.a4);
        EXPECT_EQ(text.contains(u"\\b\\fs28 "_s), l.base); // headings at 14 points
    }
}

// ---- common sections ----------------------------------------------------------------------------

TEST(SZMDeedCommon, ActivityCodesFollowTheSetting)
{
    // Each case stores the same code and name for the main activity and for one further activity,
    // and expects both to be written the same way. Just the stored value "Bekapcsolva" turns the
    // codes on. A different value, an empty option, a missing option and no settings document at
    // all leave the bare name.
    struct Case
    {
        const char *name;
        QString settings; // "" for no settings document
        QString code;
        QString main;
    };
    const QString on = u"<Quintaro><ProgramBeállításai><TEÁORNyomtatásaSzerződésmintára>"
                       "Bekapcsolva</TEÁORNyomtatásaSzerződésmintára></ProgramBeállításai>"
                       "</Quintaro>"_s;
    // With the codes on, the text is the code, then "'08", a blank and the name: 6201 gives
    // "6201'08 Számítógépes programozás". The "'08" stays even when the code is empty, as the
    // second case shows.
    const Case cases[] = {
        {"on", on, u"6201"_s, u"6201'08 Számítógépes programozás"_s},
        {"on, no code", on, QString(), u"'08 Számítógépes programozás"_s},
        {"off",
         u"<Quintaro><ProgramBeállításai><TEÁORNyomtatásaSzerződésmintára>Kikapcsolva"
         "</TEÁORNyomtatásaSzerződésmintára></ProgramBeállításai></Quintaro>"_s,
         u"6201"_s, u"Számítógépes programozás"_s},
        {"empty",
         u"<Quintaro><ProgramBeállításai><TEÁORNyomtatásaSzerződésmintára/>"
         "</ProgramBeállításai></Quintaro>"_s,
         u"6201"_s, u"Számítógépes programozás"_s},
        {"missing option", u"<Quintaro><ProgramBeállításai/></Quintaro>"_s, u"6201"_s,
         u"Számítógépes programozás"_s},
        {"no settings", QString(), u"6201"_s, u"Számítógépes programozás"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The context gets a plain pointer to this document, so the unique_ptr has to live until
        // the deed is built. A null pointer stands for a program without settings.
        const std::unique_ptr<xml::Document> settings =
            c.settings.isEmpty() ? nullptr
                                 : xml::Document::parse(c.settings, DocumentReadOptions());
        // The settings are kept as text before the build and compared afterwards. A lookup that
        // adds the option it does not find would change the text in the "missing option" case.
        const QString before = settings ? settings->toString() : QString();
        const QString rtf = deed(
            kySZMKft,
            [&](DeedFixture &f) {
                TFőtevékenység *main = f.A()->CégTevékenységiKöre->Főtevékenység;
                Set(main->TEÁOR_08, c.code);
                Set(main->TevékenységiKörMegnevezés, u"Számítógépes programozás"_s);
                auto *other =
                    f.Next<TAlrovat_CégTevékenységiKöre>(f.A()->CégTevékenységiKöre->Felsorolás);
                Set(other->TEÁOR_08, c.code);
                Set(other->TevékenységiKörMegnevezés, u"Számítógépes programozás"_s);
            },
            TSZMExportContext(settings.get()));
        EXPECT_TRUE(has(rtf, u"3.1.\\tab Főtevékenység: "_s + c.main + u"\\par"_s));
        EXPECT_TRUE(has(rtf, u"\\tab "_s + c.main + u"\\par "_s));
        if (settings) {
            EXPECT_EQ(settings->toString(), before); // looked up, nothing created
        }
    }
}

// The deed writes the company form after each name once: a name that already ends with it, in
// its long or short spelling, in any case, with or without its full stop or closing blanks,
// stands alone; any other name gets it.
TEST(SZMDeedCommon, TheFormFollowsEachNameOnce)
{
    // The full and the short name are tested in one deed because each gets its own spelling of the
    // form: the long one after the full name, the abbreviation after the short name. A name that
    // already ends with either spelling stays as typed, even on the line for the other one.
    struct Case
    {
        TkySZMType form;
        QString full, shortName;   // as typed
        QString fullOut, shortOut; // as the deed's lines give them
    };
    const QString kft = u" Korlátolt Felelősségű Társaság"_s;
    // The form counts only as separate words at the end of the name. "Példakft." has no blank
    // before it and "Kft. Kereskedő" starts with it, so both still get the form. Upper or lower
    // case and doubled blanks inside the long form make no difference, closing blanks are cut, and
    // an empty name becomes \tab followed by the form.
    const Case cases[] = {
        {kySZMKft, u"Példa"_s, u"Példa"_s, u"Példa"_s + kft, u"Példa Kft."_s},
        {kySZMKft, u"Példa Korlátolt Felelősségű Társaság"_s, u"Példa Kft."_s,
         u"Példa Korlátolt Felelősségű Társaság"_s, u"Példa Kft."_s},
        {kySZMKft, u"Példa Kft."_s, u"Példa Korlátolt Felelősségű Társaság"_s, u"Példa Kft."_s,
         u"Példa Korlátolt Felelősségű Társaság"_s},
        {kySZMKft, u"Példa korlátolt  felelősségű TÁRSASÁG. "_s, u"Példa KFT "_s,
         u"Példa korlátolt  felelősségű TÁRSASÁG."_s, u"Példa KFT"_s},
        {kySZMKft, u"Példakft."_s, u"PéldaKft"_s, u"Példakft."_s + kft, u"PéldaKft Kft."_s},
        {kySZMKft, u"Kft. Kereskedő"_s, u"Kft Kereskedő"_s, u"Kft. Kereskedő"_s + kft,
         u"Kft Kereskedő Kft."_s},
        {kySZMKft, {}, {}, u"\\tab"_s + kft, u"\\tab Kft."_s},
        {kySZM1szKft, u"Egyedül Kft"_s, u"Egyedül kft."_s, u"Egyedül Kft"_s, u"Egyedül kft."_s},
        {kySZMBt, u"Példa Bt."_s, u"Példa Betéti Társaság"_s, u"Példa Bt."_s,
         u"Példa Betéti Társaság"_s},
        {kySZMBt, u"Példa"_s, u"Példa"_s, u"Példa Betéti Társaság"_s, u"Példa Bt."_s},
        {kySZMZrt, u"Példa Zártkörűen Működő Részvénytársaság"_s, u"Példa zrt"_s,
         u"Példa Zártkörűen Működő Részvénytársaság"_s, u"Példa zrt"_s},
        {kySZMZrt, u"Példa"_s, u"Példa"_s, u"Példa Zártkörűen Működő Részvénytársaság"_s,
         u"Példa Zrt."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.full + u" / "_s + c.shortName).toStdString());
        const QString rtf = deed(c.form, [&c](DeedFixture &f) {
            Set(f.A()->CégNeveÉsRövidNeve->CégNév, c.full);
            Set(f.A()->CégNeveÉsRövidNeve->RövidNév, c.shortName);
        });
        EXPECT_TRUE(has(rtf, u"A társaság cégneve: "_s + c.fullOut + u"\\par"_s));
        EXPECT_TRUE(has(rtf, u"A társaság rövidített cégneve: "_s + c.shortOut + u"\\par"_s));
    }
}

// A list without items must take its placeholder line out of the deed instead of leaving "<<...>>"
// or an empty entry. The lists of the shared part and of the Kft's own part are emptied together,
// so a single build covers them.
TEST(SZMDeedCommon, EmptyListsRemoveTheirWholeLine)
{
    const QString rtf = deed(kySZMKft, [](DeedFixture &f) {
        // The element type is spelled out because the members are pointers to lists of different
        // item types; a plain braced list could not deduce one common type for them.
        for (IAlrovatList *list : std::initializer_list<IAlrovatList *>{
                 f.A()->CégIdegenNeveÉsRövidNeve, f.A()->CégTelephelye, f.A()->CégFióktelepe,
                 f.A()->CégTevékenységiKöre->Felsorolás, f.A()->Cégjegyzés->Önálló,
                 f.A()->Cégjegyzés->Együttes, f.C()->KftTagokAdatai, f.A()->TagokTörzsbetétje,
                 f.A()->Cégvezető->KinevezettMunkavállaló, f.A()->NyereségFelosztása->Felsorolás,
                 f.C()->TársaságTaggyűlése->SzavazatMegosztása, f.C()->TársaságÜgyvezetője,
                 f.C()->FelügyelőBizottság->Tagok})
            Empty(list);
    });
    // Placeholders start with "<", so none may be left once the deed is built. A "<" typed into a
    // value does not disturb the check, because it is written as \'3c.
    EXPECT_FALSE(rtf.contains(u'<')) << rtf.toStdString();
    // The numbering text before a list stays; the list line goes with its tab and "\par".
    EXPECT_TRUE(has(rtf, u"1.2.\\tab A társaság idegen nyelvű cégneve(i) és rövidített "
                         "cégneve(i):\\par\r\n\r\n1.3."_s));
    // Removing the list line leaves the line break before it and the one after it, hence the two
    // CR LF in a row. RTF readers ignore bare line breaks, so no empty paragraph is printed.
    EXPECT_TRUE(has(rtf, u"1.4.\\tab A társaság telephelye(i):\\par\r\n\r\n1.5."_s));
    EXPECT_TRUE(has(rtf, u"14.2.\\tab Az együttes cégjegyzési joggal rendelkezők:\\par\r\n\r\n"_s));
}

// Every amount of a deed is written in the template's own currency, that of its capital, in
// the short name after a figure and the long one after the amount in words: the forint when none
// is given, else the one given (EUR, euró), in every form's deed and its members' fragments.
TEST(SZMDeedCommon, EveryAmountIsWrittenInTheTemplatesCurrency)
{
    // Matches the two words as whole words in this exact case. It is static so that the pattern is
    // built once for the eight deeds of this test.
    static const QRegularExpression forint(u"\\b(Ft|forint)\\b"_s);
    for (const TkySZMType form : {kySZMKft, kySZM1szKft, kySZMBt, kySZMZrt}) {
        SCOPED_TRACE(int(form));
        for (const QString &currency : {QString(), u"EUR"_s}) {
            SCOPED_TRACE(currency.toStdString());
            // The currency is set in one place, on the capital. The contributions keep whatever
            // currency the fixture gave them, so an amount elsewhere in the deed that does not
            // follow the capital's currency is caught by the last check. Setting the amounts after
            // the filling makes them the same in each form.
            const QString rtf = deed(form, [&](DeedFixture &f) {
                if (form == kySZMKft)
                    FillKft(f);
                else
                    f.AddContribution(u"Tag Ödön"_s);
                Set(f.A()->TársaságVagyona->Összeg, u"3000000"_s);
                Set(f.A()->TársaságVagyona->Szövegesen, u"hárommillió"_s);
                Set(f.A()->TársaságVagyona->Pénznem, currency);
            });
            // The Zrt's deed binds the figure and its currency with a no-break space.
            const auto written = [&rtf](const QString &amount, const QString &name) {
                // The amount and the currency name are escaped twice: Src turns them into template
                // source, then QRegularExpression::escape makes the backslashes in that literal.
                // Between them stands a blank or "\~", which is what the doubled escapes in the
                // middle part match.
                return rtf.contains(QRegularExpression(QRegularExpression::escape(Src(amount)) +
                                                       u"( |\\\\~)"_s +
                                                       QRegularExpression::escape(Src(name))));
            };
            if (currency.isEmpty()) {
                EXPECT_TRUE(written(u"3\u00a0000\u00a0000"_s, u"Ft"_s));
                EXPECT_TRUE(written(u"hárommillió"_s, u"forint"_s));
            } else {
                EXPECT_TRUE(written(u"3\u00a0000\u00a0000"_s, u"EUR"_s));
                EXPECT_TRUE(written(u"hárommillió"_s, u"euró"_s));
                // Besides finding the euro at the capital, the deed must not contain the forint
                // anywhere. When it does, the message shows 300 characters of the deed, starting
                // 200 before the first match.
                EXPECT_FALSE(rtf.contains(forint))
                    << rtf.mid(rtf.indexOf(forint) - 200, 300).toStdString();
            }
        }
    }
}

// Covers the two things that can vary in joint signing: the number of signers in a group and the
// number of groups. The first group has three signers and 26 pairs follow, which takes the
// lettering just past z.
TEST(SZMDeedCommon, JointSigningGroupsAreLetteredFromA)
{
    const QString rtf = deed(kySZMKft, [](DeedFixture &f) {
        f.AddJointGroup({u"Egy Elek"_s, u"Kettő Kata"_s, u"Három Hugó"_s});
        for (int i = 2; i <= 27; ++i)
            f.AddJointGroup({u"Első "_s + QString::number(i), u"Második "_s + QString::number(i)});
    });
    // What comes before each signer after the first: a line with "és" and then a new name line
    // without a letter. Three signers therefore need it twice, and the closing sentence follows
    // the last name.
    const QString further = u"\\tab       és\\par\r\n\\super\\tab       \\nosupersub  Név: "_s;
    EXPECT_TRUE(has(rtf, u"\\i\\tab a) \\i0 Név: Egy Elek\\par\r\n"_s + further +
                             u"Kettő Kata\\par\r\n"_s + further +
                             u"Három Hugó\\par\r\n\\tab       együttesen jogosultak "
                             "cégjegyzésre.\\par\r\n\\i\\tab b) \\i0 Név: Első 2\\par\r\n"_s +
                             further + u"Második 2\\par\r\n"_s));
    // Letters work as digits of base 26 with a as zero. Group 26 has index 25 and gets z; group 27
    // has index 26 = 1 × 26 + 0, which gives b and a, so "ba" and not "aa".
    EXPECT_TRUE(has(rtf, u"\\i\\tab z) \\i0 Név: Első 26\\par"_s));
    EXPECT_TRUE(has(rtf, u"\\i\\tab ba) \\i0 Név: Első 27\\par"_s));
    EXPECT_EQ(rtf.count(Src(u"együttesen jogosultak cégjegyzésre."_s)), 27);
}

// A group may hold its signers in two single fields instead of the list of signers. This group
// gets no list items, so both names must be taken from the fields and land in the same places as
// the first and second list item.
TEST(SZMDeedCommon, JointSignersFallBackToTheOldFields)
{
    const QString rtf = deed(kySZMKft, [](DeedFixture &f) {
        auto *group = f.Next<TAlrovat_Együttes>(f.A()->Cégjegyzés->Együttes);
        Set(group->EgyikJegyző, u"Régi Rudolf"_s);
        Set(group->MásikJegyző, u"Régi Róza"_s);
    });
    EXPECT_TRUE(has(rtf, u"a) \\i0 Név: Régi Rudolf\\par"_s));
    EXPECT_TRUE(has(rtf, u"\\nosupersub  Név: Régi Róza\\par"_s));
}

// ---- choices ------------------------------------------------------------------------------------

TEST(SZMDeedChoices, TheStoredValueMarksItsAlternativeOnly)
{
    // One stored value with the texts that must and must not follow from it. Both lists are needed
    // because the search is by substring: a plain "a) \i0 sor kerül." is also found inside its
    // underlined form, so just the absent list can prove that an alternative was left unmarked.
    struct Case
    {
        const char *name;
        Edit edit;
        QStringList present; // written out
        QStringList absent;
    };
    const QString dots76 = QString(76, u'.');
    const Case cases[] = {
        {"fixed term without an end",
         [](DeedFixture &f) {
             Set(f.Next<TAlrovat_MűködésBefejezése>(f.A()->MűködésBefejezése)->Érték,
                 u"határozott"_s);
         },
         {u"\\ul b) \\i0 határozott, "_s + dots76 + u"-ig\\ulnone "_s},
         {u"\\ul a) \\i0 határozatlan"_s}},
        {"indefinite",
         [](DeedFixture &f) {
             Set(f.Next<TAlrovat_MűködésBefejezése>(f.A()->MűködésBefejezése)->Érték,
                 u"határozatlan"_s);
         },
         {u"\\ul a) \\i0 határozatlan\\ulnone "_s},
         {u"\\ul b) \\i0 határozott"_s}},
        {"a value without its full stop marks nothing",
         [](DeedFixture &f) { Set(f.C()->FelügyelőBizottság->Választás->Érték, u"sor kerül"_s); },
         {u"a) \\i0 sor kerül."_s},
         {u"\\ul a) \\i0 sor kerül."_s, u"\\ul b) \\i0 nem kerül sor."_s}},
        {"supervisory board elected",
         [](DeedFixture &f) { Set(f.C()->FelügyelőBizottság->Választás->Érték, u"sor kerül."_s); },
         {u"\\ul a) \\i0 sor kerül.\\ulnone "_s},
         {u"\\ul b) \\i0 nem kerül sor."_s}},
        {"transfer value without a full stop",
         [](DeedFixture &f) {
             Set(f.C()->ÜzletrészÁtruházás->AdásvételKívüliJogcím->Érték,
                 u"az üzletrész átruházható"_s);
         },
         {u"\\ul a)\\~ \\i0 az üzletrész átruházható.\\ulnone "_s},
         {u"\\ul b)\\~ \\i0 az üzletrész nem ruházható át."_s}},
        {"central administration elsewhere",
         [](DeedFixture &f) {
             auto *seat = f.Next<TAlrovat_Székhely>(f.A()->CégSzékhelye);
             // The seat stores the letter of the alternative here, not its wording. The address
             // that belongs to alternative b is missing, so a \tab follows, outside the
             // underlining.
             Set(seat->ÜgyintézésHelye->Érték, u"b"_s);
         },
         {u"\\ul b) \\i0 nem azonos a központi ügyintézés helyével:\\ulnone  \\tab"_s},
         {u"\\ul a) \\i0 egyben"_s}},
        {"company manager",
         [](DeedFixture &f) {
             // Two independent choices of the same rubric are set at once; each must mark its own
             // pair of alternatives and leave the other pair alone.
             Set(f.A()->Cégvezető->Érték, u"sor kerülhet."_s);
             Set(f.A()->Cégvezető->ÁltalánosKépviseletiJog, u"nem biztosíthat."_s);
         },
         {u"\\ul a) \\i0 sor kerülhet.\\ulnone "_s, u"\\ul b) \\i0 nem biztosíthat.\\ulnone "_s},
         {u"\\ul b) \\i0 nem kerülhet sor."_s, u"\\ul a) \\i0 biztosíthat."_s}},
        {"written decisions: no blank after \\i0",
         [](DeedFixture &f) {
             Set(f.C()->TársaságTaggyűlése->HatározatMódja->Érték,
                 u"írásbeli döntéshozatallal is"_s);
         },
         {u"\\ul b) \\i0írásbeli döntéshozatallal is\\ulnone "_s},
         {u"\\ul a) \\i0 taggyűlés tartásával"_s}},
        {"meeting frequency in months, none given",
         [](DeedFixture &f) {
             // The stored value is just the end of the alternative, whose template line is "b) \i0
             // <TaggyűlésGyakoriságHónap>  hónapi gyakorisággal". The whole line has to be
             // underlined, including the fill-in of four ellipses and a full stop that stands for
             // the missing number of months.
             Set(f.C()->TársaságTaggyűlése->Gyakoriság, u"hónapi gyakorisággal"_s);
         },
         {u"\\ul b) \\i0 "_s + QString(4, QChar(0x2026)) + u".  hónapi gyakorisággal\\ulnone "_s},
         {}},
        {"meeting at an address",
         [](DeedFixture &f) { Set(f.C()->TársaságTaggyűlése->Helyszín, u"címre."_s); },
         {u"\\ul b) \\i0 "_s + QString(38, QChar(0x2026)) + u" címre.\\ulnone "_s},
         {}},
        {"repeated meeting, third alternative",
         [](DeedFixture &f) {
             Set(f.C()->TársaságTaggyűlése->Megismételt,
                 u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő "
                 "időpontra hívható össze."_s);
         },
         {u"\\ul c) \\i0 az eredeti"_s},
         {u"\\ul a) \\i0 a taggyűlés napjára"_s, u"\\ul b) \\i0 az eredeti"_s}},
        {"annual additional payment",
         [](DeedFixture &f) {
             Set(f.C()->Pótbefizetés->Gyakoriság->Érték,
                 u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
                 "jóváhagyó taggyűlésen"_s);
         },
         {u"\\ul a) \\i0üzleti évenként egy alkalommal"_s},
         {u"\\ul b) \\i0üzleti"_s}},
        {"dividend entitlement by a date",
         [](DeedFixture &f) {
             // Here the stored value is the beginning of the alternative. The month and the day
             // come from other fields, which are empty, so their fill-ins stand inside the
             // underlined text.
             Set(f.A()->NyereségFelosztása->OsztalékraJogosultTag->Érték, u"a tárgyév"_s);
         },
         {u"\\ul b) \\i0 a tárgyév ….. hónap ….. napjáig"_s},
         {u"\\ul a) \\i0 az osztalékfizetésről"_s}},
        {"dividend advance",
         [](DeedFixture &f) {
             // This choice is made within one sentence instead of between two lettered lines. Just
             // the chosen words are underlined, so the expected text is a full replacement
             // sentence and the template's unmarked sentence must be gone.
             Set(f.A()->NyereségFelosztása->OsztalékelőlegHatározat, u"nem jogosult"_s);
         },
         {KftDividendAdvance().NemJogosult},
         {u"jogosult / nem jogosult osztalékelőleg"_s}},
        {"business shares: an empty value leaves both plain",
         [](DeedFixture &) {},
         {u"a) \\i0 a tagok törzsbetétjéhez igazodik."_s},
         {u"\\ul a) \\i0 a tagok törzsbetétjéhez"_s, u"\\ul b) \\i0 a tagok törzsbetétjétől"_s}},
        {"business shares: an old value",
         [](DeedFixture &f) { Set(f.C()->Üzletrész->Érték, u"a tagok törzsbetétjétől eltér."_s); },
         {u"\\ul b) \\i0 a tagok törzsbetétjétől eltér.\\ulnone "_s},
         {u"\\ul a) \\i0 a tagok törzsbetétjéhez"_s}},
        {"publication on the website",
         [](DeedFixture &f) {
             Set(f.A()->ZáróRendelkezések->KözzétételMódja->Érték, u"a társaság honlapján"_s);
         },
         {u"\\ul b)\\~ \\i0 a társaság honlapján\\super\\ulnone "_s},
         {u"\\ul a)\\~ \\i0 a Cégközlönyben"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString rtf = deed(kySZMKft, c.edit);
        for (const QString &text : c.present)
            EXPECT_TRUE(has(rtf, text)) << text.toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(has(rtf, text)) << text.toStdString();
    }
}

// An older template's wording that none of a choice's alternatives stands for is the company's own
// provision: the deed writes it underlined on a line of its own where the chosen alternative's
// text would stand, after the last alternative; one of a clause that the deed offers no
// alternatives for stands after the chapter's fixed text. Every such wording of every old template
// is written, and nothing else is (an old "igen" or "nem" is the alternative it means). A filled
// template, whose every choice is one of the alternatives, writes no such line.
TEST(SZMDeedChoices, AnOldTemplatesOwnWordingStandsAfterTheAlternatives)
{
    // One old template file and the form it is built as. An empty second string in a pair means
    // that the place of the wording is not checked, just its presence. An empty list stands for a
    // template that is expected to keep no wording of its own.
    struct Case
    {
        const char *file;
        TkySZMType form;
        // Each kept wording with the alternative line it follows (letters written out).
        QList<std::pair<QString, QString>> kept;
    };
    const Case cases[] = {
        {"kft-4.1.0.xml",
         kySZMKft,
         {{u"a tagok a nyereségből a befizetett törzsbetéteik arányában, évente egy összegben "
           u"részesednek."_s,
           u"b) \\i0 az alábbi arányban oszlik meg:\\par"_s},
          {u"taggyűlés tartásával vagy levélszavazással"_s,
           u"b) \\i0írásbeli döntéshozatallal is\\par"_s},
          {u"negyedévente legalább egyszer"_s, u" hónapi gyakorisággal\\par"_s},
          {u"a társaság mindenkori műhelyében"_s, u" címre.\\par"_s},
          {u"az eredeti időpontot követő nyolcadik napon"_s,
           u"c) \\i0 az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő "
           u"időpontra hívható össze.\\par"_s},
          {u"üzleti évenként legfeljebb kétszer, a taggyűlés döntése szerint"_s, {}}}},
        {"kft-4.23.4.xml", kySZMKft, {}},
        {"bt-4.10.2.xml", kySZMBt, {}},
        {"zrt-4.10.0.xml",
         kySZMZrt,
         {{u"a részvényesek az osztalékot részvényeik névértékének arányában, a közgyűlést "
           u"követő harminc napon belül kapják."_s,
           u"osztalékelőleg fizetéséről határozni.\\par"_s}}},
        {"egyszkft-4.10.3.xml",
         kySZM1szKft,
         {{u"amikor az alapító szükségesnek tartja, de évente legfeljebb egyszer"_s,
           u"pótbefizetést az alapítói határozatában, az annak feltételeit is meghatározva írhat "
           u"elő.\\par"_s},
          {u"az alapító a teljes nyereségre jogosult, amelyet évente egyszer vehet fel."_s,
           u"osztalékelőleg fizetéséről határozni.\\par"_s}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        RecordingMessages messages;
        TContractDocument document;
        ASSERT_TRUE(document.OpenFile(OldTemplatePath(QString::fromLatin1(c.file))));
        // The deed is built straight from the opened document, without the fixture, so the values
        // are those that opening the old file left in the model.
        const QString rtf = BuildSZMRTF(*document.Szerződésminta(), c.form, TSZMExportContext());
        const auto keptLine = [](const QString &wording) {
            return u"\\tab \\ul "_s + wording + u"\\ulnone \\par\r\n"_s;
        };
        // Runs just when the variable names a folder, and its outcome does not affect the test.
        // The ellipses are replaced by \'85 first because toLatin1 has no place for U+2026; the
        // work is done on a copy, so the checks below still see the original text. For
        // "kft-4.1.0.xml" the file is "kept-deed-kft-4.1.0.rtf".
        if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty()) {
            // The deed as a file, to open in a word processor and look at.
            QFile out(shots + u"/kept-deed-"_s + QString::fromLatin1(c.file).section(u'.', 0, -2) +
                      u".rtf"_s);
            if (out.open(QIODevice::WriteOnly))
                out.write(QString(rtf).replace(QChar(0x2026), u"\\'85"_s).toLatin1());
        }
        // Counts the matching entries of OldTemplates. Without it, a file name that is missing
        // from that list would skip the inner checks and the case would pass having tested
        // nothing.
        int templates = 0;
        for (const OldTemplate &old : OldTemplates()) {
            if (old.file != QLatin1String(c.file))
                continue;
            ++templates;
            for (const QString &wording : old.wordings)
                EXPECT_TRUE(has(rtf, keptLine(wording))) << wording.toStdString();
            // Finding each wording shows that none is lost; the equal count shows that nothing
            // else is printed in this way. For a template without wordings the count must be 0.
            EXPECT_EQ(rtf.count(u"\r\n\\tab \\ul "_s), old.wordings.size());
        }
        EXPECT_EQ(templates, 1);
        for (const auto &[wording, after] : c.kept) {
            EXPECT_TRUE(has(rtf, keptLine(wording))) << wording.toStdString();
            if (!after.isEmpty()) {
                // The alternative's last line, its line break and the kept line are searched as
                // one text, so the kept line must follow directly with nothing in between.
                EXPECT_TRUE(has(rtf, after + u"\r\n"_s + keptLine(wording)))
                    << wording.toStdString();
            }
        }
    }
    // A filled template: each stored choice is an alternative's, or the value of no choice.
    EXPECT_FALSE(filledKft().contains(u"\r\n\\tab \\ul "_s));
}

// ---- the Kft ------------------------------------------------------------------------------------

TEST(SZMDeedKft, MembersAndContributionsAreNumberedFromTheirItems)
{
    // In the filled Kft the first and third members are persons and the second is a firm. A firm
    // has \tab at the person's name and its own name on the "Cégnév (név)" line; for a person it
    // is the other way round. A contribution has a single name line, so 6.2. shows the firm's name
    // where 2.2. shows a tab.
    const QString rtf = filledKft();
    for (const QString &text :
         {u"2.1.\\tab Név: Tag Ödön 1\\par"_s, u"2.2.\\tab Név: \\tab\\par"_s,
          u"\\tab Cégnév (név): Tag 2 Zrt.\\par"_s,
          u"\\tab Képviseletre jogosult neve: Képviselő Kata\\par"_s,
          u"\\tab Székhely: 9021 Győr Baross Gábor út 5.\\par"_s, u"2.3.\\tab Név: Tag Ödön 3"_s,
          u"6.1.\\tab Név (Cégnév): Tag Ödön 1\\par"_s, u"6.2.\\tab Név (Cégnév): Tag 2 Zrt."_s})
        EXPECT_TRUE(has(rtf, text)) << text.toStdString();
    // A person member has tabs at the firm lines.
    EXPECT_TRUE(has(rtf, u"2.1.\\tab Név: Tag Ödön 1\\par\r\n\\tab Lakcím: 1011 Budapest Fő utca "
                         "1.\\par\r\n\\tab Cégnév (név): \\tab\\par"_s));
}

// A member named like a placeholder of the member's own lines keeps the name: a filled value is
// never taken for a placeholder that is filled after it, and its "<" prints the same.
TEST(SZMDeedKft, AMemberNamedLikeAPlaceholderKeepsTheName)
{
    // The opening bracket is expected as \'3c, so the name can no longer match the placeholder
    // "<Lakcím>" when the address is filled in; the closing bracket stays as typed. The address
    // line after it must still be there with its own text.
    const QString rtf = filledKft([](DeedFixture &f) { f.AddMember(u"<Lakcím>"_s, {}); });
    EXPECT_TRUE(has(rtf, u"2.4.\\tab Név: \\'3cLakcím>\\par\r\n\\tab Lakcím: "_s))
        << rtf.toStdString();
}

// The bank account and the till are stored in two separate fields, and each field underlines its
// own words or nothing. Both, either or neither can be marked in the same sentence.
TEST(SZMDeedKft, PaymentTicksAreIndependent)
{
    struct Case
    {
        QString mode1;
        QString mode2;
        bool account;
        bool till;
    };
    // The last case swaps the two values. Each is known to the deed but stands in the wrong field,
    // so nothing may be marked.
    const Case cases[] = {{u"számla"_s, u"házipénztár"_s, true, true},
                          {u"számla"_s, QString(), true, false},
                          {QString(), u"házipénztár"_s, false, true},
                          {QString(), QString(), false, false},
                          {u"házipénztár"_s, u"számla"_s, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE((c.mode1 + u'/' + c.mode2).toStdString());
        const QString rtf = deed(kySZMKft, [&](DeedFixture &f) {
            auto *item = f.AddContribution(u"Tag"_s);
            Set(item->Készpénz->SzolgáltatásMódja1, c.mode1);
            Set(item->Készpénz->SzolgáltatásMódja2, c.mode2);
        });
        EXPECT_EQ(has(rtf, u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone / "_s),
                  c.account);
        EXPECT_EQ(has(rtf, u"\\ul a társaság házipénztárába\\ulnone ."_s), c.till);
        // The template's plain sentence may remain only when neither place is chosen; a single
        // mark already changes it.
        EXPECT_EQ(has(rtf, u"befizetés a társaság pénzforgalmi számlájára/ a társaság "
                           "házipénztárába."_s),
                  !c.account && !c.till);
    }
}

// Two parts of a contribution are checked here: the list of non-cash items and the sentence about
// when they are handed over. They are filled separately, so the sentence has to appear even if the
// list is gone.
TEST(SZMDeedKft, NonCashContributionsAndTheirDelivery)
{
    const QString rtf = filledKft();
    // Both items replace one placeholder line, so they follow each other as "\par\tab" without a
    // line break in the source. The amount is grouped with a no-break space, 100000 becoming "100
    // 000".
    EXPECT_TRUE(has(rtf, u"\\tab     megnevezése: Gép 1 értéke: 100\u00a0000 Ft,\\par\\tab     "
                         "megnevezése: Gép 2 értéke: 100\u00a0000 Ft,\\par"_s));
    // Time and manner from the first non-cash item that holds them (the second one here).
    EXPECT_EQ(rtf.count(Src(u"amelyet  alapításkor/\\ul cégbejegyzést követően 2026.06.30-ig"
                            "\\ulnone   a társaság rendelkezésére bocsát."_s)),
              3);

    // Without non-cash items the list line goes; the delivery sentence stays, from the old
    // fields of the contribution when they hold the data.
    const QString none = deed(kySZMKft, [](DeedFixture &f) {
        // The manner is set on the contribution itself because no non-cash item is left to hold
        // it. With no date given, the nine ellipses and a full stop stand before "-ig", and just
        // "alapításkor" is underlined.
        auto *item = f.AddContribution(u"Tag"_s);
        Empty(item->NemPénzbeliHozzájárulás);
        Set(item->RendelkezésreBocsátásMódja, u"alapításkor"_s);
    });
    EXPECT_FALSE(none.contains(u"<<"_s));
    EXPECT_TRUE(has(none, u"vagyoni hozzájárulás:\\par\r\n\r\n\\tab amelyet  \\ul "
                          "alapításkor\\ulnone /cégbejegyzést követően "_s +
                              QString(9, QChar(0x2026)) + u".-ig"_s));
}

// Checks where the shares are read from, how they are numbered and in which order they are
// printed. Own shares and joint shares go to two lists of the deed, though one list of items in
// the model can hold both kinds.
TEST(SZMDeedKft, BusinessSharesFromTheCurrentPlaceOrTheOldOne)
{
    const QString rtf = filledKft([](DeedFixture &f) {
        // One item holding both an own and a joint share.
        auto *both = f.Next<TAlrovat_KftÜzletrészek>(f.C()->KftÜzletrész->Üzletrészek);
        // This is the fourth item after the three of the filled Kft. The number printed is the
        // item's place in the model, so its own share of 5 % and its joint share of 7 % are both
        // "4. üzletrész", one in each list, and the own shares run 1, 3, 4.
        Set(both->Százalék, u"5"_s);
        Set(both->Név, u"Mindkettő Márk"_s);
        Set(both->KözösÜzletrész->Százalék, u"7"_s);
    });
    const QString fixed1 = Src(u"\\tab 1. üzletrész 40 %\\par\r\n\\tab Név (Cégnév): Tag Ödön 1"_s);
    const QString fixed3 = Src(u"\\tab 3. üzletrész 40 %\\par\r\n\\tab Név (Cégnév): Tag Ödön 3"_s);
    const QString fixed4 = Src(u"\\tab 4. üzletrész 5 %\\par\r\n\\tab Név (Cégnév): Mindkettő"_s);
    const QString joint2 =
        Src(u"\\tab 2. üzletrész 20 %\\par\r\n\\tab Név (Cégnév): Tag 2 Zrt."
            "\\par\r\n\\tab Név (Cégnév): Társtulajdonos 2\\par\r\n\r\n\\tab Közös "
            "képviselő: Tag 2 Zrt.\\par\r\n\\tab Lakóhely: \\tab\\par"_s);
    const QString joint4 = Src(u"\\tab 4. üzletrész 7 %\\par"_s);
    // Presence is checked before order, because indexOf gives -1 for a missing text and EXPECT_LT
    // would accept that on its left side.
    for (const QString &text : {fixed1, fixed3, fixed4, joint2, joint4})
        EXPECT_TRUE(rtf.contains(text)) << text.toStdString();
    // Own shares first in their list, then the joint ones, each in document order.
    EXPECT_LT(rtf.indexOf(fixed1), rtf.indexOf(fixed3));
    // Item 4 comes after item 2 in the model, yet its own share stands earlier in the deed: the
    // complete list of own shares precedes the joint ones.
    EXPECT_LT(rtf.indexOf(fixed4), rtf.indexOf(joint2));
    EXPECT_LT(rtf.indexOf(joint2), rtf.indexOf(joint4));

    // A template the format change left as it was prints the old lists.
    const QString old = deed(kySZMKft, [](DeedFixture &f) {
        // These items go into the two older lists, and nothing is added to the current one. The
        // deed must then take both kinds of share from the older place.
        auto *fix = f.Next<TAlrovat_FixÜzletrész>(f.C()->Üzletrész->FixÜzletrészek);
        Set(fix->Százalék, u"60"_s);
        Set(fix->Név, u"Régi Rezső"_s);
        auto *shared = f.Next<TAlrovat_Üzletrészek>(f.C()->Üzletrész->Üzletrészek);
        Set(shared->Százalék, u"40"_s);
        Set(f.Next<TAlrovat_Név>(shared->Tulajdonosok)->Név, u"Régi Rita"_s);
    });
    EXPECT_TRUE(has(old, u"üzletrész 60 %\\par\r\n\\tab Név (Cégnév): Régi Rezső"_s));
    EXPECT_TRUE(has(old, u"üzletrész 40 %\\par\r\n\\tab Név (Cégnév): Régi Rita"_s));
    // Nothing anywhere: both list lines go.
    const QString empty = deed(kySZMKft);
    EXPECT_FALSE(empty.contains(Src(u"<<FixÜzletrészek>>"_s)));
    // The dots are how a missing percentage would look. Their absence shows that no empty share
    // entry is printed when neither place holds an item.
    EXPECT_FALSE(empty.contains(Src(u"üzletrész ...."_s)));
}

// A Kft template of the 4.10 format, brought up to date on opening, exports what the old format
// held in the places that the upgrade moved it to.
TEST(SZMDeedKft, AnUpgradedOldTemplateExportsItsSignersSharesAndDelivery)
{
    RecordingMessages messages;
    TContractDocument document;
    ASSERT_TRUE(
        document.OpenFile(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/contract/kft-4.10.0.xml"_s));
    ASSERT_TRUE(document.IsDocumentModified()); // upgraded
    // The Kft builder is called directly on the opened document. The lines below pick one value
    // from each area that the upgrade touches: signers, own and joint shares, a non-cash item and
    // its delivery date.
    const QString rtf = BuildKftSZMRTF(*document.Szerződésminta(), TSZMExportContext());
    EXPECT_TRUE(has(rtf, u"a) \\i0 Név: Kiss Anna\\par"_s));
    EXPECT_TRUE(has(rtf, u"\\nosupersub  Név: Nagy Béla\\par"_s));
    EXPECT_TRUE(has(rtf, u"üzletrész 60 %\\par\r\n\\tab Név (Cégnév): Kiss Anna"_s));
    EXPECT_TRUE(has(rtf, u"üzletrész 40 %\\par\r\n\\tab Név (Cégnév): Közös Kata"_s));
    EXPECT_TRUE(has(rtf, u"megnevezése: Esztergagép értéke: 1\u00a0000\u00a0000 Ft,"_s));
    EXPECT_TRUE(has(rtf, u"\\ul cégbejegyzést követően 2025.06.30-ig\\ulnone"_s))
        << rtf.toStdString();
}

// Each manager has a fragment of its own, and the marks must stay within it. The filled Kft
// already has a manager with an employment relation and an indefinite term; the one added here has
// a fixed term and no stored relation.
TEST(SZMDeedKft, ManagementRelationIsUnderlinedInItsOwnItemOnly)
{
    const QString rtf = filledKft(
        [](DeedFixture &f) { f.AddDirector(u"Másik Mária"_s, u"határozott időre,"_s, QString()); });
    // One marked and one plain sentence show that the first manager's mark did not reach the
    // second. The counts of the two terms show the same for the alternatives. The added value
    // "határozott időre," ends with a comma and must still mark alternative a.
    EXPECT_EQ(rtf.count(Src(KftManagementSentence().Employment)), 1);
    EXPECT_EQ(rtf.count(Src(KftManagementSentence().Sentence)), 1);
    EXPECT_EQ(rtf.count(Marked(u"b) \\i0 határozatlan időre"_s)), 1);
    EXPECT_EQ(rtf.count(Marked(u"a) \\i0 határozott időre"_s)), 1);
    EXPECT_TRUE(has(rtf, u"\\tab Név: Vezető Vilma\\par"_s));
}

// The list of members and the list of signatures come from the same members but follow different
// rules: a member without a name keeps a numbered entry with tabs and gets no signature block.
TEST(SZMDeedKft, SignaturesCountersignatureAndKASZ)
{
    const QString rtf = filledKft([](DeedFixture &f) { f.AddMember(QString()); });
    // The start of one signature block, counted to find the number of signers. In RTF \keepn keeps
    // a paragraph on the same page as the next, so the space for signing is not separated from the
    // name below it.
    const QString signature = u"\\pard\\qj\\keepn\\par\\tab\\tab\\par\\pard\\qj\\tab Név: "_s;
    EXPECT_EQ(rtf.count(Src(signature)), 3); // the nameless fourth member does not sign
    EXPECT_TRUE(has(rtf, u"2.4.\\tab Név: \\tab\\par"_s)); // but is listed
    EXPECT_TRUE(has(rtf, signature + u"Tag 2 Zrt.\\par\r\n"_s));
    EXPECT_TRUE(has(rtf, u"\\tab Ellenjegyezte: Dr. Őrsi Ödön\\par\r\nügyvéd, Budapest\\par"_s));
    EXPECT_TRUE(has(rtf, u"\\tab KASZ: \\tab\\par"_s));
    EXPECT_TRUE(has(rtf, u"Kelt: Budapest, 2026. január 15.\\par"_s));
}

// Typed values need more escaping than template source: a backslash is doubled and each brace gets
// a backslash, since an RTF reader would take them raw as a control word or a group. The seat is
// put together from several fields and has to be treated in the same way.
TEST(SZMDeedKft, ValuesAreEscapedTheSeatToo)
{
    const QString rtf =
        filledKft([](DeedFixture &f) { Set(f.A()->CégNeveÉsRövidNeve->CégNév, u"A\\B {C}"_s); });
    EXPECT_TRUE(has(rtf, u"A társaság cégneve: A\\\\B \\{C\\} Korlátolt"_s));
    EXPECT_TRUE(has(rtf, u"A társaság székhelye: 1055 Budapest Kossuth \\{Lajos\\} tér 1.\\par"_s));
    const QString empty = deed(kySZMKft);
    // A missing seat leaves the line blank after the colon, unlike a missing member name, which is
    // written as \tab.
    EXPECT_TRUE(has(empty, u"1.3.\\tab A társaság székhelye: \\par"_s));
}

// A missing value is replaced by what the paper form shows at that place, dots or a tab. Length
// and kind belong to the place, not to the field's type, so each one is spelled out.
TEST(SZMDeedKft, FillInsStandForMissingValues)
{
    struct Case
    {
        TkySZMType form;
        QString text; // written out
    };
    const QString e = QString(QChar(0x2026));
    // The same missing date gives 29 ellipses and a full stop in the Kft deed but 73 full stops in
    // the one-member deed. Counts are exact where both ends of the fill-in are part of the text,
    // such as "Kelt: " before it and "\par" after it.
    const Case cases[] = {
        {kySZMKft, u"Kelt: "_s + e.repeated(29) + u".\\par"_s},
        {kySZM1szKft, u"Kelt: "_s + QString(73, u'.') + u"\\par"_s},
        {kySZMKft, u"a)\\i0\\~"_s + QString(18, u'.') + u" Ft azaz"_s},
        {kySZMKft, u"b)\\i0\\~\\tab Ft, azaz \\tab forint nem pénzbeli"_s},
        {kySZM1szKft, u"b)\\i0\\~"_s + QString(18, u'.') + u" Ft, azaz \\tab forint"_s},
        {kySZMKft, u"a törzstőke "_s + QString(44, u'.') + u" %-át"_s},
        {kySZMKft, u"összeg: "_s + e.repeated(5) + u" Ft, a szolgáltatás"_s},
        {kySZM1szKft, u"összeg: "_s + e.repeated(5) + u" Ft, a szolgáltatás"_s},
        {kySZMKft, u"összeget: "_s + e.repeated(14) + u"-ig  a"_s},
        {kySZMKft, u"megnevezése: "_s + QString(74, u'.') + u" értéke: \\tab Ft,\\par"_s},
        {kySZM1szKft, u"megnevezése: "_s + QString(79, u'.') + u" értéke: \\tab Ft\\par"_s},
        {kySZMKft, u"követően "_s + e.repeated(9) + u".-ig"_s},
        {kySZMKft, u"Arány: "_s + QString(43, u'.') + u" %\\par"_s},
        {kySZMKft, u"szavazatszám: "_s + u"\\'85"_s.repeated(13) + u". arány: \\tab%\\par"_s},
        {kySZMKft, u"a tárgyév "_s + e + u".. hónap "_s + e + u".. napjáig"_s},
        {kySZMKft, u"határozott, "_s + QString(76, u'.') + u"-ig"_s},
        {kySZMKft, u"Név: \\tab\\par"_s},
        {kySZM1szKft, u"Név: \\par"_s}, // the founder's signature line without a name
    };
    // Two deeds from untouched fixtures are enough for the whole table; each case picks the one of
    // its form.
    const QString kft = deed(kySZMKft);
    const QString one = deed(kySZM1szKft);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_TRUE(has(c.form == kySZMKft ? kft : one, c.text));
    }
    // The vote count's ellipses are escaped in the fragment; the other fill-ins reach the file.
    EXPECT_TRUE(kft.contains(u"szavazatsz\\'e1m: "_s + u"\\'85"_s.repeated(13) + u"."_s));
    EXPECT_TRUE(kft.contains(e.repeated(29) + u"."_s));
}

// ---- the one-member Kft -------------------------------------------------------------------------

TEST(SZMDeedOneMember, FounderFirmContributionAndOfficers)
{
    // The founder is a firm, so its data must go to the firm's lines while the person's lines keep
    // their tabs. The remaining edits fill one item of each kind that the one-member deed prints:
    // contribution, manager, board member and a signing group.
    const QString rtf = deed(kySZM1szKft, [](DeedFixture &f) {
        f.AddMember(u"Alapító Holding Zrt."_s, u"01-10-999999"_s);
        auto *item = f.AddContribution(u"Alapító Holding Zrt."_s);
        Set(item->Összeg, u"3000000"_s);
        Set(item->Készpénz->SzolgáltatásMódja1, u"számla"_s);
        Empty(item->NemPénzbeliHozzájárulás);
        f.AddDirector(u"Vezető Vilma"_s, u"határozatlan időre"_s, u"megbízási jogviszonyban"_s);
        Set(f.C()->FelügyelőBizottság->Választás->Érték, u"sor kerül."_s);
        auto *member = f.Next<TAlrovat_FelügyelőBizottságiTag>(f.C()->FelügyelőBizottság->Tagok);
        SetPerson(member->Személymutató, u"Felügyelő Ferenc"_s);
        Set(member->MegbízásIdeje->Érték, u"határozatlan időre"_s);
        auto *group = f.Next<TAlrovat_Együttes>(f.A()->Cégjegyzés->Együttes);
        Set(f.Next<TAlrovat_Név>(group->EgyüttJegyzők)->Név, u"Egy Elek"_s);
        Set(f.Next<TAlrovat_Név>(group->EgyüttJegyzők)->Név, u"Kettő Kata"_s);
    });
    // Several texts span more than one line on purpose. They check that neighbouring lines stay
    // together and that the removed non-cash list leaves just its line breaks, "\par\r\n\r\n\tab".
    for (const QString &text : {
             u"\\tab Név: \\tab\\par\r\n\\tab Lakcím: \\tab\\par\r\n\\tab Cégnév (név): Alapító "
             "Holding Zrt.\\par\r\n\\tab Cégjegyzékszám (nyilvántartási szám): 01-10-999999\\par"_s,
             u"\\tab Képviseletre jogosult neve: Képviselő Kata\\par\r\n\\tab Lakcím: 9022 Győr "
             "Király utca 2.\\par"_s,
             u"A törzsbetét összege: 3\u00a0000\u00a0000 Ft\\par"_s,
             // "\ulnone" without a blank, then the template's " / ".
             u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone / a társaság"_s,
             u"Nem pénzbeli vagyoni hozzájárulás:\\par\r\n\r\n\\tab A nem pénzbeli"_s,
             u"\\ul b) \\i0 határozatlan időre\\ulnone  szól.\\par"_s,
             u"\\ul megbízási jogviszonyban\\ulnone  / munkaviszonyban  látja el."_s,
             u"\\ul a) \\i0 sor kerül.\\ulnone "_s,
             u"\\tab Név: Felügyelő Ferenc\\par"_s,
             u"\\tab Név: Alapító Holding Zrt.\\par\r\n\\par\r\nOkirati"_s,
             u"\\i\\tab a) \\i0 Név: Egy Elek\\par"_s,
         })
        EXPECT_TRUE(has(rtf, text)) << text.toStdString();
    EXPECT_EQ(rtf.count(Marked(u"b) \\i0 határozatlan időre"_s)), 2); // director, board member
    EXPECT_FALSE(rtf.contains(u'<')) << rtf.toStdString();
}

// ---- the export ---------------------------------------------------------------------------------

TEST(SZMDeedExport, WritesCodePage1250WithCRLFAndLeavesTheModelAlone)
{
    // Covers the four forms that have a deed, each with its filled model, so the byte checks below
    // run on full documents.
    for (const TkySZMType form : {kySZMKft, kySZM1szKft, kySZMBt, kySZMZrt}) {
        SCOPED_TRACE(int(form));
        QTemporaryDir dir;
        DeedFixture f(form);
        form == kySZMBt ? FillBt(f) : form == kySZMZrt ? FillZrt(f) : FillKft(f);
        // The modified flag and the serialised model are taken after the filling and before the
        // export. Building the deed must not create empty elements in the model or mark the
        // document as changed.
        const bool modified = f.document.IsDocumentModified();
        const QString before = f.Serialised();
        // A sink made with a path hands that path to the export, which writes the file and then
        // opens it. The list of opened files must hold exactly this one name.
        RecordingSink sink(dir.filePath(u"okirat.rtf"_s));
        ASSERT_TRUE(ExportSZMToRTF(*f.m, form, sink, nullptr));
        EXPECT_EQ(sink.Opened, QStringList{sink.FileName});
        EXPECT_EQ(f.Serialised(), before);
        EXPECT_EQ(f.document.IsDocumentModified(), modified);

        const QByteArray bytes = readFile(sink.FileName);
        EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
        // The file must be 7-bit except for the byte 0x85, the ellipsis in code page 1250. The
        // letters of names and texts are already escapes by then, so any other high byte means
        // that a character came through unescaped.
        EXPECT_TRUE(
            std::all_of(bytes.begin(), bytes.end(), [](char b) { return b > 0 || b == '\x85'; }));
        EXPECT_GT(bytes.count('\x85'), 0); // the ellipsis fill-ins
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
        EXPECT_TRUE(
            bytes.contains("{\\*\\generator Quintaro " + GetProgramVersion().toLatin1() + "}"));
    }
}

// There are two ways to end without a file, told apart by whether the sink was asked for a name: a
// cancelled question counts one, a form without a deed counts none.
TEST(SZMDeedExport, CancelAndFormsWithoutADeedWriteNothing)
{
    QTemporaryDir dir;
    for (const TkySZMType form : {kySZMKft, kySZM1szKft, kySZMBt, kySZMZrt}) {
        DeedFixture f(form);
        // Made without a file name, the sink plays a user who cancels. The export has to return
        // false after a single question and open nothing.
        RecordingSink cancel;
        EXPECT_FALSE(ExportSZMToRTF(*f.m, form, cancel, nullptr));
        EXPECT_EQ(cancel.Asked, 1);
        EXPECT_TRUE(cancel.Opened.isEmpty());
    }

    for (const TkySZMType form : {kySZMKkt, kySZMEc, kySZM1szZrt, kySZMUndefined}) {
        SCOPED_TRACE(int(form));
        // The undefined form gets the fixture of a Kft, while the export is still told
        // kySZMUndefined. The refusal thus has to come from the form passed in, not from the
        // content of the model.
        DeedFixture f(form == kySZMUndefined ? kySZMKft : form);
        RecordingSink sink(dir.filePath(u"ures.rtf"_s));
        EXPECT_FALSE(ExportSZMToRTF(*f.m, form, sink, nullptr));
        EXPECT_EQ(sink.Asked, 0);
        EXPECT_TRUE(sink.Opened.isEmpty());
        EXPECT_FALSE(QFile::exists(sink.FileName));
    }
}

// The deed is built completely before the user is asked for a file name. A failure while building
// therefore reaches the caller as an exception, with no question asked and no partial file left
// behind.
TEST(SZMDeedExport, AMissingTemplateThrowsAndWritesNothing)
{
    QTemporaryDir dir;
    DeedFixture f(kySZMKft);
    FillKft(f);
    TSZMExportContext context;
    // Replaces the loader in the context: just the member fragment fails, and other names go on to
    // the normal LoadTemplate function. The filled Kft has members, so the fragment is sure to be
    // requested.
    context.LoadTemplate = [](const QString &name) {
        if (name == u"09_kft_tag_szm_rtfexport"_s)
            throw Exception(u"Nincs ilyen sablon: "_s + name);
        return LoadTemplate(name);
    };
    RecordingSink sink(dir.filePath(u"okirat.rtf"_s));
    EXPECT_THROW(ExportSZMToRTF(*f.m, kySZMKft, sink, context), Exception);
    EXPECT_EQ(sink.Asked, 0);
    EXPECT_FALSE(QFile::exists(sink.FileName));
}

// Lists that normally have an item are emptied here, the seat and the representatives of a firm
// among them. The deed must treat a missing first item like an empty value in each of the four
// forms.
TEST(SZMDeedExport, EmptiedRubricsAndRepresentativeListsGiveEmptyValues)
{
    for (const TkySZMType form : {kySZMKft, kySZM1szKft, kySZMBt, kySZMZrt}) {
        SCOPED_TRACE(int(form));
        const QString rtf = deed(form, [form](DeedFixture &f) {
            // Each form keeps its members in a different list, so the firm is added where that
            // form's deed reads it. The pointer gives the common part, the firm's data, so the
            // emptying below is written once.
            TCégAzonosító *firm = nullptr;
            if (form == kySZMBt)
                firm = f.AddMember<TAlrovat_BetétiTársaságBeltagja>(
                            u"Cég Kft."_s, u"01-09-000001"_s, f.C()->BetétiTársaságBeltagja)
                           ->Cégmutató->CégAzonosító;
            else if (form == kySZMZrt)
                firm = f.AddMember<TAlrovat_RészvényesekAdatai>(u"Cég Kft."_s, u"01-09-000001"_s,
                                                                f.C()->RészvényesekAdatai)
                           ->Cégmutató->CégAzonosító;
            else
                firm = f.AddMember(u"Cég Kft."_s, u"01-09-000001"_s)->Cégmutató->CégAzonosító;
            Empty(firm->KépviseletreJogosultak);
            Empty(f.A()->CégSzékhelye);
            Empty(f.A()->MűködésBefejezése);
            Empty(f.A()->TagokTörzsbetétje);
            auto *director =
                f.AddDirector(u"Vezető Vilma"_s, u"határozatlan időre"_s, u"munkaviszonyban"_s);
            Empty(director->CégAzonosító->KépviseletreJogosultak);
            // The Bt's and the Zrt's lists are emptied for each form, not just for their own; for
            // the others this changes nothing that their deeds are checked for.
            Empty(f.C()->BetétiTársaságÜzletvezetésKépviselet->IdőbeliKorlátozásNélkülJogosultak);
            Empty(f.C()->IgazgatóságVezérigazgató->Igazgatóság->Tagok);
        });
        // An empty list of representatives gives \tab like an empty name, and an empty list for
        // the seat gives a blank line end, the same results as for missing values.
        EXPECT_TRUE(has(rtf, u"Képviseletre jogosult neve: \\tab\\par"_s));
        EXPECT_TRUE(has(rtf, u"A társaság székhelye: \\par"_s));
        EXPECT_FALSE(rtf.contains(u'<')) << rtf.toStdString();
    }
}

} // namespace export_szmrtfexport_test
} // namespace
