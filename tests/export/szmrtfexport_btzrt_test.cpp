/*
 * Checks the deeds of the Bt and the Zrt at two levels, by searching RTF source as text and
 * without an office program. The first test loads the templates and counts the exact places and
 * sentences that filling relies on. The other tests change a DeedFixture through an edit, build
 * the deed and look for passages in the result, often with the underlining that marks a chosen
 * alternative. Expected texts are written readably and go through Src before the search, so a
 * change in a template's wording or control words usually has to be followed in both levels.
 */
#include "export/szmrtfexport.h"

#include "export/szmrtfexport_kft.h"

#include "export/contractdeedtesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace export_szmrtfexport_btzrt_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

using Edit = std::function<void(DeedFixture &)>;

// Each call starts from a new fixture, so cases cannot affect one another. The edit runs before
// Build and therefore changes the data, not the finished text. Without an edit the deed shows what
// comes of the fixture as it is first set up.
QString deed(TkySZMType form, const Edit &edit = {})
{
    DeedFixture f(form);
    // An empty std::function tests as false; calling it would throw.
    if (edit)
        edit(f);
    return f.Build();
}

// The written-out text as it stands in a built deed (ellipsis fill-ins stay characters).
int count(const QString &rtf, const QString &text)
{
    // Only the pieces between ellipses go through Src; the ellipses are put back raw. A text
    // without one is a single piece and is converted whole. The empty pieces have to be kept:
    // "Kelt: " with 29 ellipses and a closing ".\par" splits into 30 pieces, 28 of them empty, and
    // joining them gives the 29 back.
    QStringList parts = text.split(QChar(0x2026));
    for (QString &part : parts)
        part = Src(part);
    return int(rtf.count(parts.join(QChar(0x2026))));
}

// The match is literal, control words, blanks and line ends included, and may lie anywhere in the
// deed. Where the number of places matters, the tests use count instead.
bool has(const QString &rtf, const QString &text)
{
    return count(rtf, text) > 0;
}

// The sentence without any marking. Once an alternative is underlined, control words split it, so
// finding this text in a deed means that neither alternative was marked there.
const QString kRelation = u"A vezető tisztségviselő a társaság ügyvezetését megbízási "
                          "jogviszonyban / munkaviszonyban látja el."_s;

} // namespace

// ---- templates ----------------------------------------------------------------------------------

TEST(SZMDeedBtZrtSource, TemplatesHoldWhatTheFillersSearchFor)
{
    const QString bt = u"06_bt_szm_rtfexport"_s;
    const QString zrt = u"10_zrt_szm_rtfexport"_s;
    // A count of 1 demands the text and forbids a second copy; a count of 0 demands that the text
    // is absent. The cases are only collected at first and are checked together in the loop near
    // the end.
    struct Case
    {
        QString name;
        QString text;
        int count;
    };
    QList<Case> cases;
    // Texts that both forms share, so each goes in once for the Bt and once for the Zrt.
    for (const QString &text : {
             // The texts include the control words and line ends around a place, so reformatting a
             // template can break a match even when its visible wording is unchanged. A name in
             // single brackets is also found inside the same name in double brackets; the count of
             // 1 therefore rules out having both forms in one template.
             u"<TársaságCégneve>"_s,
             u"\\tab <<TársaságIdegenÉsRövidNevei>>\\par"_s,
             u"<TársaságSzékhelye>"_s,
             u"\r\n<<TársaságTelephelyei>>\\par"_s,
             u"\r\n<<TársaságFiókTelepei>>\\par"_s,
             u"<Főtevékenység>"_s,
             u"a) \\i0 határozatlan"_s,
             u"b) \\i0 határozott, <MűködésIdőtartama>-ig"_s,
             u"\\tab <<ÖnállóCégjegyzésreJogosultak>>\\par"_s,
             u"\\i\\tab\\i0 <<EgyüttesCégjegyzésiJoggalRendelkezők>>\\par"_s,
             u"a) \\i0 sor kerülhet."_s,
             u"\\tab <<Cégvezetők>>\\par"_s,
             u"<KönyvvizsgálóNeve>"_s,
             u"<HelyettesKönyvvizsgálóMegbízásLejárata>"_s,
             u"a) \\i0 pótbefizetést előírhat."_s,
             u"<PótbefizetésLegmagasabbÖsszege>"_s,
             u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő "
             "(pótbefizetés gyakorisága)."_s,
             u"<Kelt>"_s,
             u"a) \\i0 székhelyére vagy telephelyére."_s,
             u"<JogiKépviselőNeve>"_s,
             u"<JogiKépviselőKASZ>"_s,
         })
        cases << Case{bt, text, 1} << Case{zrt, text, 1};
    // Places of the Bt alone: the same texts must be missing from the Zrt template, which catches
    // a passage copied into the wrong form.
    for (const QString &text : {
             // The relation sentence stands three times in this template, so a digit is set
             // directly before each copy, 1, 3 or 5, to tell them apart. The digits must not reach
             // the deed; the test of the management choices looks for any left over.
             u"\r\n<<TársaságBeltagjai>>\\par"_s,
             u"\r\n<<TársaságKültagjai>>\\par"_s,
             u"<Vagyon>"_s,
             u"<VagyonSzövegesen>"_s,
             u"<VagyonKészpénz>"_s,
             u"<VagyonKészpénzSzövegesen>"_s,
             u"<VagyonNempénzbeli>"_s,
             u"<VagyonNempénzbeliSzövegesen>"_s,
             u"\\tab <<VagyonNempénzbeliHozzájárulások>>\\par"_s,
             u"\r\n<<TagokVagyonihozzájárulása>>\\par"_s,
             u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves "
             "beszámolót jóváhagyó tagok gyűlésén"_s,
             u"a)\\~ \\i0 a vagyoni hozzájárulásuk arányában oszlik meg."_s,
             u"b)\\~ az \\i0 alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a "
             "veszteség viseléséből egyik tagot sem lehet kizárni:"_s,
             u"\\tab <<TagokNyereségeVesztesége>>\\par"_s,
             u"b) \\i0 <TaggyűlésGyakoriságHónap>  hónapi gyakorisággal"_s,
             u"b) \\i0 <TaggyűlésCím> címre."_s,
             u"a) több mint felét képviselő szavazásra jogosult tag"_s,
             u"b) <SzavazásraJogosultSzázalék> %-át képviselő szavazásra jogosult tag"_s,
             u"a) \\i0 minden tagnak azonos mértékű szavazata van."_s,
             u"\\tab <<TagokSzavazatszáma>>\\par"_s,
             u"a) \\tab\\i0 minden beltag időbeli korlátozás nélkül jogosult."_s,
             u"b) \\tab az \\i0 alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül "
             "jogosult(ak):"_s,
             u"c) \\tab\\i0 minden beltag határozott ideig jogosult,"_s,
             u"d) \\tab\\i0 az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig "
             "jogosult(ak):"_s,
             u"e) \\tab\\i0 az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, "
             "időbeli korlátozás nélkül jogosult:"_s,
             u"<ÜzletvezetésJogviszonyKezdete>"_s,
             u"1"_s + kRelation,
             u"\\super\\tab\\nosupersub <<KorlátozásNélküliTagok>>\\par"_s,
             u"<BeltagHatározottIdejűJogosultságKezdete>"_s,
             u"<BeltagHatározottIdejűJogosultságVége>"_s,
             u"3"_s + kRelation,
             u"\\super\\tab\\nosupersub <<HatározottIdejűTagok>>\\par"_s,
             u"<KorlátozásNélküliTagNeve>"_s,
             u"<JogiSzemélyTagÁltalKijelöltNeve>"_s,
             u"<JogiSzemélyTagÁltalKijelöltLakcíme>"_s,
             u"<JogiSzemélyTagÁltalKijelöltJogviszonyKezdete>"_s,
             u"5"_s + kRelation,
             u"a)\\~ \\i0 a Cégközlönyben "_s,
             u"b)\\~ \\i0 a társaság honlapján\\super "_s,
             u"Kelt:\\tab <Kelt>"_s,
             u"\\tab <<TagokAláírása>>\\par"_s,
         })
        cases << Case{bt, text, 1} << Case{zrt, text, 0};
    // The reverse of the list above: once in the Zrt, never in the Bt.
    for (const QString &text : {
             // The pair "névértékének" and "kibocsátási értékének" occurs for cash and again for
             // the non-cash part. The digit in "(1i)" and "(2i)" keeps the two pairs apart, and in
             // the deed both must read "(i)". The lone "6.<S>" numbers the closing point of
             // chapter 6, whose number depends on how many contributions come before it.
             u"\r\n<<TársaságTagjai>>\\par"_s,
             u"<AlapTőke>"_s,
             u"<AlapTőkeSzöveges>"_s,
             u"<AlapTőkeKészpénz>"_s,
             u"<AlapTőkeKészpénzSzöveges>"_s,
             u"<AlapTőkeKészpénzSzázalék>"_s,
             u"<AlapTőkeKészpénzBefizetett>"_s,
             u"<AlapTőkeKészpénzBefizetettSzázalék>"_s,
             u"(1i) \\i0 névértékének."_s,
             u"(1ii) \\i0 kibocsátási értékének."_s,
             u"<AlapTőkeNemPénzbeli>"_s,
             u"<AlapTőkeNemPénzbeliSzöveges>"_s,
             u"<AlapTőkeNemPénzbeliSzázalék>"_s,
             u"<RendelkezésreBocsátottÖsszeg>"_s,
             u"<RendelkezésreBocsátottÖsszegSzázalék>"_s,
             u"(2i) \\i0 névértékének."_s,
             u"(2ii) \\i0 kibocsátási értékének."_s,
             u"a) \\i0 jelen alapszabály melléklete, és a nem pénzbeli vagyoni hozzájárulás "
             "előzetes felülvizsgálatát"_s,
             u"b) \\i0 készítésére nem kerül sor."_s,
             u"<NemPénzbeliHozzájárulástÉrtékelőNeve>"_s,
             u"<NemPénzbeliHozzájárulástÉrtékelőCíme>"_s,
             u"<NemPénzbeliHozzájárulástÉrtékelőCég>"_s,
             u"<NemPénzbeliHozzájárulástÉrtékelőCégjegyzékszáma>"_s,
             u"<NemPénzbeliHozzájárulástÉrtékelőSzékhelye>"_s,
             u"<TörzsRészvényDarab>"_s,
             u"<TörzsRészvényNévérték>"_s,
             u"a) \\i0 nyomdai úton történik."_s,
             u"b) \\i0 dematerializált módon történik."_s,
             u"a) \\i0 megegyezik a részvények névértékével."_s,
             u"b) \\i0 <RészvényKibocsátásiÉrtéke> <Pénznem>, azaz "
             "<RészvényKibocsátásiÉrtékeSzöveges> \\~<PénznemSzövegesen>."_s,
             u"\r\n<<TagokTörzsbetétje>>\\par"_s,
             u"6.<S>"_s,
             u"<AlapTőkeKészpénzBefizetésiHatáridő>"_s,
             u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves "
             "beszámolót jóváhagyó közgyűlésen"_s,
             u"a)\\~ \\i0 a részvénytársaság beleegyezésére nincs szükség."_s,
             u"b)\\~ \\i0 a részvénytársaság beleegyezésére van szükség a Polgári "
             "Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:220 §-ában meghatározott "
             "módon."_s,
             u"<TársaságiBeleegyezésMegtagadásánakOkai>"_s,
             u"jogosult / nem jogosult osztalékelőleg fizetéséről határozni."_s,
             u"b) \\i0 <KözgyűlésGyakoriságHónap> \\~hónapi gyakorisággal"_s,
             u"b) \\i0 <KözgyűlésCím>\\~címre."_s,
             u"A közgyűlést a vezérigazgató/igazgatóság hívja össze."_s,
             u"a)\\~ \\i0 postai úton"_s,
             u"b)\\~ \\i0 elektronikus úton"_s,
             u"a)\\~ \\i0 ülés tartásával"_s,
             u"b)\\~ \\i0írásbeli döntéshozatallal is"_s,
             u"a) \\i0 a közgyűlés napjára is összehívható."_s,
             u"b) \\i0 az eredeti időpontot legfeljebb huszonegy nappal követő időpontra "
             "hívható össze."_s,
             u"c) \\i0 az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő "
             "időpontra hívható össze."_s,
             u"a)\\~ \\i0 igazgatóság működik és a társaságot az igazgatóság tagjai "
             "képviselik."_s,
             u"\r\n<<IgazgatóságTagjai>>\\par"_s,
             u"\r\n<Vezérigazgató>\\par"_s,
             u"a) \\i0 sor kerül."_s,
             u"\\tab <<FelügyelőBizottságTagjai>>\\par"_s,
             u"a) \\i0 működik."_s,
             u"b) \\i0 nem működik."_s,
             u"b)\\~ \\i0 társaság honlapján"_s,
             u"\r\n<<RészvényesekAláírása>>\\par"_s,
         })
        cases << Case{zrt, text, 1} << Case{bt, text, 0};

    // Adds seven cases for one template that is repeated per person: the opening line given by the
    // caller and six places for the address, the company and its representative. The opening line
    // differs because it carries the chapter, as in "2.<S>.", where <S> takes the position in the
    // list.
    const auto member = [&](const QString &name, const QString &first) {
        for (const QString &text :
             {first, u"<Lakcím>"_s, u"<CégNév>"_s, u"<Cégjegyzékszám>"_s, u"<Székhely>"_s,
              u"<KépviseletreJogosultNeve>"_s, u"<KépviseletreJogosultLakcím>"_s})
            cases << Case{name, text, 1};
    };
    member(u"06_bt_beltag_szm_rtfexport"_s, u"2.<S>.\\tab Név: <Név>\\par"_s);
    member(u"06_bt_kultag_szm_rtfexport"_s, u"3.<S>.\\tab Név: <Név>\\par"_s);
    member(u"10_zrt_reszvenyes_szm_rtfexport"_s, u"2.<S>.\\tab Név: <Név>\\par"_s);
    member(u"10_zrt_tagok_torzsbetetje_szm_rtfexport"_s, u"6.<S>.\\tab Név: <Név>\\par"_s);
    // The block of the supervisory board has no numbered points, so its opening line starts at the
    // tab.
    member(u"10_zrt_felugyelobizottsag_szm_rtfexport"_s, u"\\tab Név: <Név>\\par"_s);
    const QString btContribution = u"06_bt_tagok_vagyoni_hozzajarulasa_szm_rtfexport"_s;
    // The account and the till stand in one sentence, divided by a slash. A deed keeps both and
    // underlines the one that applies, so the template must hold the full sentence.
    for (const QString &text :
         {u"8.<S>.\\tab Név (Cégnév): <Név>\\par"_s, u"<Összeg>"_s, u"<Összetétel>"_s,
          u"<RendelkezésreBocsátásIdeje>"_s,
          u"a társaság pénzforgalmi számlájára / a társaság házipénztárába"_s,
          u"<NemPénzbeliNév>"_s, u"<NemPénzbeliÉrték>"_s, u"<NPRendelkezésreBocsátásIdeje>"_s})
        cases << Case{btContribution, text, 1};
    for (const QString &text :
         {u"<Név>"_s, u"<NyereségMegosztásánakAránya>"_s, u"<VeszteségViselésénekAránya>"_s})
        cases << Case{u"06_bt_tagok_nyeresege_vesztesege_szm_rtfexport"_s, text, 1};
    // Both lists of designated members use the same block, apart from the end date checked after
    // the loop.
    for (const QString &designated : {u"06_bt_korlatozas_nelkuli_tagok_szm_rtfexport"_s,
                                      u"06_bt_hatarozott_ideju_tagok_szm_rtfexport"_s}) {
        // The sentence is counted here alone and below with the control word before it. Both
        // counts are 1, so the only copy is the one right after the control word, and no marker
        // digit can stand between.
        for (const QString &text : {u"<Név>"_s, u"<TermészetesSzemélyNeve>"_s, u"<Lakcím>"_s,
                                    u"<JogviszonyKezdete>"_s, kRelation})
            cases << Case{designated, text, 1};
        // A control word before the sentence: a date ending in 3 or 5 never meets a marker.
        cases << Case{designated, u"\\li709 "_s + kRelation, 1};
    }
    // Only members with a fixed time have an end date; the template for the others must not offer
    // a place for one.
    cases << Case{u"06_bt_hatarozott_ideju_tagok_szm_rtfexport"_s, u"<JogviszonyVége>"_s, 1}
          << Case{u"06_bt_korlatozas_nelkuli_tagok_szm_rtfexport"_s, u"<JogviszonyVége>"_s, 0};
    const QString zrtContribution = u"10_zrt_tagok_torzsbetetje_szm_rtfexport"_s;
    // The same template has already passed through the member cases above, which cover its name
    // and address lines; these are its amounts and share counts.
    for (const QString &text :
         {u"<VagyoniHozzájárulásÖsszeg>"_s, u"<VagyoniHozzájárulásKészpénz>"_s,
          u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s, u"\\tab <<NemPénzbeliHozzájárulások>>\\par"_s,
          u"alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_s,
          u"<RészvényekSzámaPénzbeliHozzájárulásUtán>"_s,
          u"<RészvényekSzámaNemPénzbeliHozzájárulásUtán>"_s, u"<RészvényekSzámaÖsszesen>"_s})
        cases << Case{zrtContribution, text, 1};
    const QString board = u"10_zrt_igazgatosag_tagjai_szm_rtfexport"_s;
    // The management sentence is taken from the Kft export and not from kRelation, so this
    // template has to follow the Kft wording, spacing included. A change there shows up here as a
    // failed count.
    for (const QString &text :
         {u"\\tab Név: <Név>\\par"_s, u"<Lakcím>"_s, u"a) \\i0 határozott időre,"_s,
          u"b) \\i0 határozatlan időre"_s, u"<JogviszonyKezdete>"_s, u"<JogviszonyVége>"_s,
          KftManagementSentence().Sentence})
        cases << Case{board, text, 1};
    // as_const keeps the loop from detaching the list. The expectations are not fatal, so one run
    // lists each text that is missing or doubled, with its template named in the trace.
    for (const Case &c : std::as_const(cases)) {
        SCOPED_TRACE((c.name + u": "_s + c.text).toStdString());
        EXPECT_EQ(LoadTemplate(c.name).count(Src(c.text)), c.count);
    }
    // The page set-up: A4 for the Bt, the reader's for the Zrt.
    const QString a4 = u"\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_s;
    EXPECT_EQ(LoadTemplate(bt).count(a4), 1);
    EXPECT_FALSE(LoadTemplate(zrt).contains(u"\\paperw"_s));
    // These two texts are plain ASCII, so they are searched for without Src. The footer must be
    // there once only, as must the generator group.
    for (const QString &name : {bt, zrt}) {
        const QString text = LoadTemplate(name);
        EXPECT_EQ(text.count(u"{\\*\\generator Quintaro}"_s), 1);
        EXPECT_EQ(text.count(u"{\\footer\\qc\\f0\\fs20 \\'96 {\\field"_s), 1);
    }
}

// ---- the Bt -------------------------------------------------------------------------------------

TEST(SZMDeedBt, PartnersAreNumberedByPositionAndSignGeneralFirst)
{
    // Adds a third limited partner without a name to the filled data, to see what an unnamed entry
    // does to the numbering and to the signatures.
    const QString rtf = deed(kySZMBt, [](DeedFixture &f) {
        FillBt(f);
        f.AddMember<TAlrovat_BetétiTársaságKültagja>(QString(), {}, f.C()->BetétiTársaságKültagja);
        // Every partner gets the same stored number, 9. Since the deed must still read 2.1, 2.2
        // and 3.1 to 3.3, the numbers can only come from the place in the list.
        for (TRovat *rubric : {f.C()->BetétiTársaságBeltagja, f.C()->BetétiTársaságKültagja})
            for (TAlrovat *item : rubric->Alrovatok())
                xml::Node(item->XMLNode()).setAttribute(u"sorszám"_s, u"9"_s);
    });
    // The second general partner is a company, so its personal name line holds just a tab and the
    // name moves to the company line. The unnamed partner keeps a point of its own, 3.3, although
    // it does not sign.
    for (const QString &text :
         {u"2.1.\\tab Név: Beltag Béla 1\\par"_s, u"2.2.\\tab Név: \\tab\\par"_s,
          u"\\tab Cégnév (név): Beltag 2 Kft.\\par"_s, u"3.1.\\tab Név: Kültag Kornél 1\\par"_s,
          u"3.2.\\tab Név: Kültag Kornél 2\\par"_s, u"3.3.\\tab Név: \\tab\\par"_s})
        EXPECT_TRUE(has(rtf, text)) << text.toStdString();
    // The control words that open one signature block, up to the name. Counting them counts the
    // signatures: two general and two named limited partners make 4. The longer text below also
    // fixes their order, as the blocks must follow each other without a gap.
    const QString sign = u"\\pard\\qj\\keepn\\par\\tab\\tab\\par\\pard\\qj\\tab Név: "_s;
    EXPECT_EQ(count(rtf, sign), 4); // the nameless limited partner does not sign
    EXPECT_TRUE(has(rtf, sign + u"Beltag Béla 1\\par\r\n"_s + sign + u"Beltag 2 Kft.\\par\r\n"_s +
                             sign + u"Kültag Kornél 1\\par\r\n"_s));
}

TEST(SZMDeedBt, ContributionsPropertyAndProfit)
{
    // FillBt has to come first, because the edit then reaches for the second contribution, which
    // must already be there.
    const QString rtf = deed(kySZMBt, [](DeedFixture &f) {
        FillBt(f);
        // GetAlrovat hands out the general item type, so the cast has to match what this rubric
        // holds. The index counts from zero: 1 is the second contribution.
        auto *second =
            static_cast<TAlrovat_TagokTörzsbetétje *>(f.A()->TagokTörzsbetétje->GetAlrovat(1));
        Set(second->Készpénz->SzolgáltatásMódja1, u"házipénztár"_s);
        // The stored value is plain text, while the template breaks the same sentence with control
        // words after "az". The alternative must be recognised and underlined all the same.
        Set(f.A()->NyereségFelosztása->Érték,
            u"az alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség "
            "viseléséből egyik tagot sem lehet kizárni:"_s);
        Set(f.C()->Pótbefizetés->Gyakoriság->Érték,
            u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót "
            "jóváhagyó tagok gyűlésén"_s);
    });
    // Contributions numbered by position; the till underlined in that member's point only.
    EXPECT_TRUE(has(rtf, u"8.1.\\tab Név (Cégnév): Beltag Béla 1\\par"_s));
    EXPECT_TRUE(has(rtf, u"8.4.\\tab Név (Cégnév): Kültag Kornél 2\\par"_s));
    // Four contributions give four copies of the sentence. One has the till underlined, and the
    // next check finds the other three without any underlining, so a choice made for one member
    // does not spill over to the others.
    EXPECT_EQ(count(rtf, u"a társaság pénzforgalmi számlájára / \\ul a társaság "
                         "házipénztárába\\ulnone "_s),
              1);
    EXPECT_EQ(count(rtf, u"a társaság pénzforgalmi számlájára / a társaság házipénztárába "_s), 3);
    // Chapter 8 prints a member's first non-cash contribution only; chapter 7 all of the
    // company's.
    EXPECT_TRUE(has(rtf, u"Beltag Béla 1 gépe 1 megnevezésű 25\u00a0000 Ft értékű"_s));
    EXPECT_FALSE(has(rtf, u"gépe 2"_s));
    // Two non-cash items share the one place in chapter 7, so the second brings its own paragraph
    // end and tab with it. The values stay as stored, 50000, while chapter 8 groups the digits
    // with a no-break space.
    EXPECT_TRUE(has(rtf, u"\\tab Vagyontárgy 1\\~\\~értéke: 50000\\par \\tab Vagyontárgy "
                         "2\\~\\~értéke: 50000\\par "_s));
    EXPECT_TRUE(has(rtf, u"\\ul b)\\~ az \\i0 alábbi arányban oszlik meg"_s));
    // The stored annual value lacks "éves"; it marks the alternative that has it.
    EXPECT_TRUE(has(rtf, u"\\ul a) \\i0üzleti évenként egy alkalommal, a számviteli törvény "
                         "szerinti éves beszámolót jóváhagyó tagok gyűlésén\\ulnone "_s));
    EXPECT_TRUE(has(rtf, u"Kelt:\\tab Győr, 2026. február 2.\\par"_s));
}

TEST(SZMDeedBt, ManagementChoicesAndRelationSentences)
{
    // Each case stores one management choice and one relation. Texts in present must be in the
    // deed and those in absent must not.
    struct Case
    {
        const char *name;
        QString choice;
        QString relation; // of every managing member
        QStringList present;
        QStringList absent;
    };
    const QString mandate = u"A vezető tisztségviselő a társaság ügyvezetését \\ul megbízási "
                            "jogviszonyban\\ulnone  / munkaviszonyban látja el."_s;
    // The stored choices differ slightly from the template on purpose: the first ends in a comma
    // where the template has a full stop, the second has "üzletvezetésre" for "ügyvezetésre" and
    // lacks a comma. Each must still mark its alternative. The relation "egyéb" fits neither half
    // of the sentence, so nothing is underlined, yet the marker digits must go.
    const Case cases[] = {
        {"a relation that is neither still removes the markers",
         u"minden beltag időbeli korlátozás nélkül jogosult,"_s,
         u"egyéb"_s,
         {u"\\ul a) \\tab\\i0 minden beltag időbeli korlátozás nélkül jogosult.\\ulnone "_s,
          u"\\tab "_s + kRelation + u"\\par"_s},
         {u"1A vezető"_s, u"3A vezető"_s, u"5A vezető"_s, u"\\ul megbízási"_s}},
        {"the sole member, stored with \"üzletvezetésre\"",
         u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás "
         "nélkül jogosult:"_s,
         u"munkaviszonyban"_s,
         {u"\\ul e) \\tab\\i0 az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, "
          "időbeli korlátozás nélkül jogosult:\\ulnone "_s,
          u"\\tab A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / \\ul "
          "munkaviszonyban\\ulnone  látja el.\\par"_s},
         {u"1A vezető"_s, u"5A vezető"_s}},
        {"members for a fixed time",
         u"az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"_s,
         u"megbízási jogviszonyban"_s,
         {u"\\ul d) \\tab\\i0 az alábbi"_s, mandate},
         {u"\\ul a) \\tab"_s, u"\\ul b) \\tab"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All parts of the management data are filled in each case, whichever alternative is
        // chosen, so the relation has to be marked in the base sentences and in the list of
        // members alike.
        const QString rtf = deed(kySZMBt, [&](DeedFixture &f) {
            TBetétiTársaságÜzletvezetésKépviselet *m = f.C()->BetétiTársaságÜzletvezetésKépviselet;
            Set(m->Érték, c.choice);
            Set(m->MindenTagKorlátozásNélkülJogosult->MegbízásMódja, c.relation);
            // The dates here end in 3 or 5 by design, the same digits that mark the sentences in
            // the template. Removing a marker by its digit alone would damage them.
            Set(m->MindenTagKorlátozásNélkülJogosult->JogviszonyKezdete, u"2025-01-03"_s);
            Set(m->MindenBeltagHatározottIdeigJogosult->MegbízásMódja, c.relation);
            Set(m->MindenBeltagHatározottIdeigJogosult->JogviszonyVége, u"2030-12-25"_s);
            Set(m->IdőbeliKorlátozásNélkülJogosultSzemély->MegbízásMódja, c.relation);
            auto *fixed = f.Next<TAlrovat_HatározottIdeigJogosultak>(m->HatározottIdeigJogosultak);
            Set(fixed->Név, u"Határozott Hédi"_s);
            Set(fixed->JogviszonyVége, u"2029-05-05"_s);
            Set(fixed->MegbízásMódja, c.relation);
            // This member gets no relation, so its sentence must stay unmarked in all three cases,
            // even beside a member whose sentence is underlined.
            auto *other = f.Next<TAlrovat_HatározottIdeigJogosultak>(m->HatározottIdeigJogosultak);
            Set(other->Név, u"Másik Márta"_s);
            Set(other->JogviszonyVége, u"2028-03-03"_s);
        });
        for (const QString &text : c.present)
            EXPECT_TRUE(has(rtf, text)) << text.toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(has(rtf, text)) << text.toStdString();
        // The base template's three sentences and those of the three listed members (the two
        // for a fixed time and the template's empty one without a time limit), rewritten or
        // plain; the member without a relation keeps the plain one.
        EXPECT_EQ(count(rtf, u"látja el."_s), 6);
        // The date ends in 3 and comes just before the sentence. Finding it whole, followed by the
        // plain sentence, shows that the removal of markers left it alone.
        EXPECT_TRUE(
            has(rtf, u"A jogviszony vége: 2028-03-03\\par\r\n\\pard\\qj\\li709 "_s + kRelation));
    }
}

// ---- the Zrt ------------------------------------------------------------------------------------

TEST(SZMDeedZrt, ShareCapitalValueBasisAndIssueValue)
{
    // The edit is the only input of a case. FillZrt is not called here, so whatever a case does
    // not set stays as the fixture has it.
    struct Case
    {
        const char *name;
        Edit edit;
        QStringList present;
        QStringList absent;
    };
    const Case cases[] = {
        {"no value basis: the markers go, nothing underlined",
         [](DeedFixture &) {},
         {u"\\i\\tab (i) \\i0 névértékének.\\par\r\n\\i\\tab (ii) \\i0 kibocsátási értékének."_s},
         {u"(1i)"_s, u"(2ii)"_s, u"\\ul (i"_s}},
        {"nominal value for cash, issue value for the rest",
         [](DeedFixture &f) {
             // The two stored values are written differently: this one without a full stop, the
             // issue value with one. Both must mark their line, cash in the first pair and
             // non-cash in the second, which also shows that the pairs are not mixed up.
             Set(f.A()->TársaságVagyona->Készpénz->RészvényÉrtékTípus, u"névértékének"_s);
             Set(f.A()->TársaságVagyona->NemPénzbeliHozzájárulás->RészvényÉrtékTípus,
                 u"kibocsátási értékének."_s);
         },
         {u"\\ul (i) \\i0 névértékének.\\ulnone \\par\r\n\\i\\tab (ii) \\i0 kibocsátási"_s,
          u"(i) \\i0 névértékének.\\par\r\n\\i\\tab \\ul (ii) \\i0 kibocsátási "
          "értékének.\\ulnone "_s},
         {}},
        {"a full stop too many marks nothing",
         [](DeedFixture &f) {
             Set(f.A()->TársaságVagyona->Készpénz->RészvényÉrtékTípus, u"névértékének."_s);
         },
         {},
         {u"\\ul (i"_s}},
        {"issue value of the shares, filled after marking",
         [](DeedFixture &f) {
             // The choice is stored as a letter and not as a sentence. Alternative b) holds places
             // for the amount and the currency, so it can be found by its template text only while
             // these are still unfilled. The underlining must then enclose the filled values,
             // "1200 Ft, azaz ezerkétszáz".
             Set(f.A()->TársaságVagyona->Részvények->KibocsátásiÉrtéke, u"b"_s);
             Set(f.A()->TársaságVagyona->Részvények->KibocsátásiÉrtékeÖsszeg, u"1200"_s);
             Set(f.A()->TársaságVagyona->Részvények->KibocsátásiÉrtékeSzövegesen, u"ezerkétszáz"_s);
         },
         {u"\\ul b) \\i0 1200 Ft, azaz ezerkétszáz \\~forint.\\ulnone "_s},
         {u"\\ul a) \\i0 megegyezik"_s}},
        {"the valuing auditor's report",
         [](DeedFixture &f) {
             // Only the beginning of the sentence is stored, up to its comma, but the underlining
             // must run on to "felülvizsgálatát".
             Set(f.A()->TársaságVagyona->KönyvvizsgálóIgénybevétel,
                 u"jelen alapszabály melléklete,"_s);
             SetPerson(f.A()->TársaságVagyona->Könyvvizsgáló->Személymutató, u"Értékelő Emma"_s);
         },
         {u"\\ul a) \\i0 jelen alapszabály melléklete, és a nem pénzbeli vagyoni hozzájárulás "
          "előzetes felülvizsgálatát\\ulnone "_s,
          u"\\tab Név: Értékelő Emma\\par\r\n\\tab Lakcím: 1011 Budapest Fő utca 1.\\par"_s},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString rtf = deed(kySZMZrt, c.edit);
        for (const QString &text : c.present)
            EXPECT_TRUE(has(rtf, text)) << text.toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(has(rtf, text)) << text.toStdString();
    }
}

TEST(SZMDeedZrt, ContributionsMeetingBoardAndSignatures)
{
    // FillZrt supplies the shareholders, the board and the chief executive; the lines after it set
    // the choices this test looks at.
    const QString rtf = deed(kySZMZrt, [](DeedFixture &f) {
        FillZrt(f);
        // The stored value has an article and the template sentence has not. Only the word
        // "igazgatóság" may be underlined, not the "vezérigazgató" before the slash.
        Set(f.C()->Közgyűlés->KözgyűléstÖsszehívja->Érték, u"az igazgatóság"_s);
        Set(f.C()->Közgyűlés->KözgyűlésHelyszíne->Érték, u"székhelyére vagy telephelyére"_s);
        // The stored text lacks the closing "is" of the template's alternative, which must be
        // marked nevertheless, with "is" inside the underlining.
        Set(f.C()->Közgyűlés->HatározatMódja->Érték, u"írásbeli döntéshozatallal"_s);
        Set(f.A()->NyereségFelosztása->OsztalékelőlegHatározat, u"jogosult"_s);
        // A plain yes selects the alternative in which the transfer of shares needs the company's
        // consent.
        Set(f.C()->RészvényÁtruházás->Korlátozás, u"igen"_s);
        // Stored with hyphens, expected in the closing point of chapter 6 as "2026.12.31-ig".
        Set(f.C()->TörzsbetétekHatárideje->PénzbeliHozzájárulás, u"2026-12-31"_s);
    });
    // The second shareholder is a company: name and address hold a tab each and the company line
    // has the name. A missing value of a contribution prints as dots instead, as in the third
    // one's non-cash item.
    for (const QString &text : {
             u"2.1.\\tab Név: Részvényes Rózsa 1\\par"_s,
             u"6.1.\\tab Név: Részvényes Rózsa 1\\par"_s,
             u"6.2.\\tab Név: \\tab\\par\r\n\\tab Lakcím: \\tab\\par\r\n\\tab Cégnév (név): "
             "Részvényes 2 Zrt."_s,
             u"\\tab     megnevezése: Szabadalom 3 értéke: ........................ Ft,\\par"_s,
             u"összesen: 100 db."_s,
             // Three contributions: the closing point of chapter 6 is the fourth.
             u"6.4.\\tab Amennyiben a részvényesek"_s,
             u"fennmaradó összeget 2026.12.31-ig befizetni"_s,
             u"A közgyűlést a vezérigazgató/\\ul igazgatóság\\ulnone  hívja össze."_s,
             u"\\ul a) \\i0 székhelyére vagy telephelyére.\\ulnone "_s,
             u"\\ul b)\\~ \\i0írásbeli döntéshozatallal is\\ulnone "_s,
             u"\\ul jogosult\\ulnone  / nem jogosult osztalékelőleg"_s,
             u"\\ul b)\\~ \\i0 a részvénytársaság beleegyezésére van szükség"_s,
             u"\\ul a)\\~ \\i0 igazgatóság működik"_s,
             u"11.2.\\tab Az igazgatóság tagjai:\\par\r\n\\tab Név: Igazgató Ilona\\par"_s,
             u"11.3.\\tab A vezérigazgató:\\par\r\n\\tab Név: Vezér Vendel\\par"_s,
             u"\\ul megbízási jogviszonyban\\ulnone   / munkaviszonyban  látja el."_s,
             u"A részvényesek "
             u"aláírása:\\par\r\n\\pard\\qj\\keepn\\par\\tab\\tab\\par\\pard\\qj\\tab "
             u"Név: Részvényes Rózsa "
             "1\\par"_s,
         })
        EXPECT_TRUE(has(rtf, text)) << text.toStdString();
    EXPECT_EQ(count(rtf, u"\\ul a) \\i0 határozott időre,\\ulnone "_s), 2); // the board only
    EXPECT_FALSE(has(rtf, u"\\ul a vezérigazgató"_s));
}

TEST(SZMDeedZrt, TheChiefExecutivesBlockStandsWithTabsWhenNoneIsRecorded)
{
    // No edit at all, so this is the deed of a form nobody has filled in. It must keep its lines
    // for completion by hand and show no unfilled place in those checked here.
    const QString rtf = deed(kySZMZrt);
    EXPECT_TRUE(has(rtf, u"11.3.\\tab A vezérigazgató:\\par\r\n\\tab Név: \\tab\\par\r\n\\tab "
                         "Lakcím: \\tab\\par"_s));
    EXPECT_TRUE(has(rtf, u"6.2.\\tab Amennyiben"_s)); // the template's one empty contribution
    // A missing date leaves a row of 29 ellipsis characters, which count compares raw.
    EXPECT_TRUE(has(rtf, u"Kelt: "_s + QString(29, QChar(0x2026)) + u".\\par"_s));
}

} // namespace export_szmrtfexport_btzrt_test
} // namespace
