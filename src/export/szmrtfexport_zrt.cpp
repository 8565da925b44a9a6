/*
 * Fills the Zrt deed's own sections into the RTF text of the document, which the functions edit in
 * place by searching for placeholders, markers and whole sentences. FillZrtSections drives the
 * work in deed order, and local helpers handle the share capital, a shareholder's contribution and
 * the general meeting. Repeated items are built apart from the document: a sub-template is
 * fetched, its placeholders are filled in that fragment, and the finished fragment replaces a list
 * marker. Since later steps search text that earlier steps may have changed, the order of calls
 * matters where a choice's text holds placeholders or two steps touch the same sentence. Absent
 * model parts are handled in two ways: some end or skip a section, others go on as null nodes so
 * that the fill-in text can take the value's place.
 */
#include "export/szmrtfexport_kft.h"

#include "export/rtftext.h"

#include "contract/model/szerzodesminta.h"

using namespace Qt::Literals::StringLiterals;
using contract::TAlrovat_IgazgatóságTagok, contract::TAlrovat_TagokTörzsbetétje,
    contract::TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás, contract::TCégformátólFüggőAdatok,
    contract::TIgazgatóságVezérigazgató, contract::TKönyvvizsgáló, contract::TKözgyűlés,
    contract::TKözgyűlésHelyszíne, contract::TKözgyűlésPeriódus, contract::TMegbízásIdeje,
    contract::TNyereségFelosztása, contract::TRészvények, contract::TRészvényekSzáma,
    contract::TRészvényÁtruházás, contract::TSzemélymutató, contract::TSzerződésminta,
    contract::TTagokTörzsbetétjeKészpénz, contract::TTársaságVagyona,
    contract::TTársaságVagyonaHozzájárulás, contract::TTörzsbetétekHatárideje,
    contract::TVezérigazgató, contract::TÁltalánosAdatok;

namespace {

// The value basis of a part of the share capital: both markers are always rewritten, the chosen
// one underlined ("névértékének" is stored without a full stop, the other with one).
void markValueBasis(QString &document, const QString &marker, const TkyNodeHandler *basis)
{
    // A stored text that equals neither basis leaves both alternatives without underlining, but
    // their markers are still rewritten below.
    const QString value = NodeTextOf(basis);
    // The two texts differ in their full stop only on the stored side: the comparison for (i) uses
    // "névértékének" without one, while the printed text has it. Keep the compared and the printed
    // strings apart.
    const QString nominal = u"(i) \\i0 névértékének."_s;
    const QString issue = u"(ii) \\i0 kibocsátási értékének."_s;
    // The search text is the printed one with the marker put in after the parenthesis: mid(1)
    // drops "(", so marker "1" gives "(1i) \i0 névértékének." and the replacement gives back "(i)
    // \i0 névértékének.". The marker tells the cash pair from the otherwise identical non-cash
    // pair, and rewriting the unchosen alternative too keeps the digit out of the finished deed.
    RewriteSentence(document, u'(' + marker + nominal.mid(1),
                    value == u"névértékének"_s ? u"\\ul "_s + nominal + u"\\ulnone "_s : nominal);
    // Works as above, with "(1ii)" becoming "(ii)". Here the stored value carries the full stop.
    RewriteSentence(document, u'(' + marker + issue.mid(1),
                    value == u"kibocsátási értékének."_s ? u"\\ul "_s + issue + u"\\ulnone "_s
                                                         : issue);
}

// Fills the capital's total, its cash and non-cash parts, the valuer of the non-cash part and the
// shares. The cash and non-cash parts may each be null: their placeholders are then filled from
// null nodes. A missing auditor or shares record skips its block instead, so those placeholders
// stay in the document.
void fillShareCapital(QString &document, const TTársaságVagyona *capital)
{
    // Without a capital record nothing here is touched, not even the "(1i)" and "(2i)" style
    // markers.
    if (!capital)
        return;
    const TTársaságVagyonaHozzájárulás *cash = capital->Készpénz;
    const TTársaságVagyonaHozzájárulás *nonCash = capital->NemPénzbeliHozzájárulás;
    FillPlaceholder(document, u"<AlapTőke>"_s, AmountRTFOr(capital->Összeg, Dots(18)));
    FillPlaceholder(document, u"<AlapTőkeSzöveges>"_s, ValueRTFOrTab(capital->Szövegesen));

    // The fill-ins are chosen place by place: the cash amount falls back to 23 dots, the non-cash
    // amount further down to a tab. The two blocks look alike but cannot be merged without
    // changing the blank form.
    FillPlaceholder(document, u"<AlapTőkeKészpénz>"_s,
                    ValueRTFOr(cash ? cash->Összeg : nullptr, Dots(23)));
    FillPlaceholder(document, u"<AlapTőkeKészpénzSzöveges>"_s,
                    ValueRTFOrTab(cash ? cash->Szövegesen : nullptr));
    FillPlaceholder(document, u"<AlapTőkeKészpénzSzázalék>"_s,
                    ValueRTFOr(cash ? cash->TörzstőkeSzázalék : nullptr, Dots(9)));
    FillPlaceholder(document, u"<AlapTőkeKészpénzBefizetett>"_s,
                    ValueRTFOr(cash ? cash->AlapításkorBefizetettÖsszeg : nullptr, Dots(23)));
    FillPlaceholder(document, u"<AlapTőkeKészpénzBefizetettSzázalék>"_s,
                    ValueRTFOr(cash ? cash->AlapításkorBefizetettSzázalék : nullptr, Dots(12)));
    // "1" marks the cash part's pair of alternatives in the template and "2" the non-cash part's,
    // so these digits must agree with the template text.
    markValueBasis(document, u"1"_s, cash ? cash->RészvényÉrtékTípus : nullptr);

    FillPlaceholder(document, u"<AlapTőkeNemPénzbeli>"_s,
                    ValueRTFOrTab(nonCash ? nonCash->Összeg : nullptr));
    FillPlaceholder(document, u"<AlapTőkeNemPénzbeliSzöveges>"_s,
                    ValueRTFOrTab(nonCash ? nonCash->Szövegesen : nullptr));
    FillPlaceholder(document, u"<AlapTőkeNemPénzbeliSzázalék>"_s,
                    ValueRTFOr(nonCash ? nonCash->TörzstőkeSzázalék : nullptr, Dots(9)));
    FillPlaceholder(document, u"<RendelkezésreBocsátottÖsszeg>"_s,
                    AmountRTFOr(nonCash ? nonCash->AlapításkorBefizetettÖsszeg : nullptr, Dots(6)));
    FillPlaceholder(
        document, u"<RendelkezésreBocsátottÖsszegSzázalék>"_s,
        ValueRTFOr(nonCash ? nonCash->AlapításkorBefizetettSzázalék : nullptr, Dots(5)));
    markValueBasis(document, u"2"_s, nonCash ? nonCash->RészvényÉrtékTípus : nullptr);

    // The first string of a pair is the stored value, the second the alternative as it reads in
    // the deed with its label and "\i0". The stored value may be just a piece of the alternative,
    // as in a), where it stops at the comma.
    MarkChoice(document, capital->KönyvvizsgálóIgénybevétel,
               {{u"jelen alapszabály melléklete,"_s,
                 u"a) \\i0 jelen alapszabály melléklete, és a nem pénzbeli vagyoni hozzájárulás "
                 "előzetes felülvizsgálatát"_s},
                {u"készítésére nem kerül sor."_s, u"b) \\i0 készítésére nem kerül sor."_s}});
    // The valuer may be a person or a firm, so both sources are handed over with this section's
    // own placeholder names.
    if (const TKönyvvizsgáló *auditor = capital->Könyvvizsgáló) {
        const TSzemélymutató *person = auditor->Személymutató;
        FillPersonOrFirm(document, person,
                         auditor->Cégmutató ? auditor->Cégmutató->CégAzonosító : nullptr,
                         {u"<NemPénzbeliHozzájárulástÉrtékelőNeve>"_s,
                          u"<NemPénzbeliHozzájárulástÉrtékelőCíme>"_s,
                          u"<NemPénzbeliHozzájárulástÉrtékelőCég>"_s,
                          u"<NemPénzbeliHozzájárulástÉrtékelőCégjegyzékszáma>"_s,
                          u"<NemPénzbeliHozzájárulástÉrtékelőSzékhelye>"_s, QString(), QString()});
    }

    if (const TRészvények *shares = capital->Részvények) {
        FillPlaceholder(document, u"<TörzsRészvényDarab>"_s,
                        ValueRTFOrTab(shares->TörzsrészvényekSzáma));
        FillPlaceholder(document, u"<TörzsRészvényNévérték>"_s,
                        ValueRTFOr(shares->TörzsrészvényekNévértéke, Dots(12)));
        MarkChoice(
            document, shares->ElőállításánakMódja,
            {{u"nyomdai úton történik."_s, u"a) \\i0 nyomdai úton történik."_s},
             {u"dematerializált módon történik."_s, u"b) \\i0 dematerializált módon történik."_s}});
        // The b) choice is stored as the bare letter "b", since its sentence is made up of
        // amounts. The choice must be marked before the two placeholders below are filled, because
        // the alternative's text spells them out. The currency placeholders in it are not filled
        // by this function.
        MarkChoice(document, shares->KibocsátásiÉrtéke,
                   {{u"megegyezik a részvények névértékével."_s,
                     u"a) \\i0 megegyezik a részvények névértékével."_s},
                    {u"b"_s, u"b) \\i0 <RészvényKibocsátásiÉrtéke> <Pénznem>, azaz "
                             "<RészvényKibocsátásiÉrtékeSzöveges> \\~<PénznemSzövegesen>."_s}});
        FillPlaceholder(document, u"<RészvényKibocsátásiÉrtéke>"_s,
                        ValueRTFOr(shares->KibocsátásiÉrtékeÖsszeg, Dots(23)));
        FillPlaceholder(document, u"<RészvényKibocsátásiÉrtékeSzöveges>"_s,
                        ValueRTFOrTab(shares->KibocsátásiÉrtékeSzövegesen));
    }
}

// Builds one shareholder's contribution as a finished fragment. The parameters are not changed;
// the caller's list fill puts the returned text into the document.
QString contributionItem(const TAlrovat_TagokTörzsbetétje &item, const TSZMExportContext &context)
{
    QString fragment = context.Template(u"10_zrt_tagok_torzsbetetje_szm_rtfexport"_s);
    // The number comes from the item itself, so the index that the list callback receives is not
    // needed.
    FillPlaceholder(fragment, u"<S>"_s, NumberRTF(&item));
    FillPersonOrFirm(fragment,
                     item.TermészetesSzemély ? item.TermészetesSzemély->Személymutató : nullptr,
                     item.Cégmutató ? item.Cégmutató->CégAzonosító : nullptr);
    const TTagokTörzsbetétjeKészpénz *cash = item.Készpénz;
    FillPlaceholder(fragment, u"<VagyoniHozzájárulásÖsszeg>"_s, AmountRTFOr(item.Összeg, Dots(18)));
    FillPlaceholder(fragment, u"<VagyoniHozzájárulásKészpénz>"_s,
                    AmountRTFOr(cash ? cash->Összeg : nullptr, Dots(18)));
    FillPlaceholder(
        fragment, u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s,
        ValueRTFOr(cash ? cash->CégbejegyzésigSzolgáltatandóÖsszeg : nullptr, Ellipses(5)));
    // The Kft's search string and item line are reused for the non-cash list, but not its
    // fill-ins: an empty name becomes a tab here and an empty value 24 dots.
    const TContributionForm form = KftContributionForm();
    FillListOf<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(
        fragment, form.NonCashSearch, item.NemPénzbeliHozzájárulás,
        [&](const TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás &nonCash, int) {
            // The line is source text with its letters written out, so it is escaped before the
            // values go in. The values are already RTF when inserted, and escaping afterwards
            // would treat their control characters as plain text.
            QString line = RTFSourceEscape(form.NonCashLine);
            FillPlaceholder(line, u"<NemPénzbeliNév>"_s, ValueRTFOrTab(nonCash.Megnevezés));
            FillPlaceholder(line, u"<NemPénzbeliÉrték>"_s, AmountRTFOr(nonCash.Érték, Dots(24)));
            return line;
        });
    // Works on the fragment, not on the document, so the time and manner found belong to this
    // contribution.
    FillNonCashDelivery(fragment, item);
    // The share counts are stored values; the total is printed as stored and not added up from the
    // other two.
    const TRészvényekSzáma *shares = item.RészvényekSzáma;
    FillPlaceholder(fragment, u"<RészvényekSzámaPénzbeliHozzájárulásUtán>"_s,
                    ValueRTFOrTab(shares ? shares->PénzbeliHozzájárulásUtán : nullptr));
    FillPlaceholder(fragment, u"<RészvényekSzámaNemPénzbeliHozzájárulásUtán>"_s,
                    ValueRTFOrTab(shares ? shares->NemPénzbeliHozzájárulásUtán : nullptr));
    FillPlaceholder(fragment, u"<RészvényekSzámaÖsszesen>"_s,
                    ValueRTFOrTab(shares ? shares->Összesen : nullptr));
    return fragment;
}

// Marks the choices on how often, where, by whom and how the general meeting is called. Each
// choice is independent, and a missing sub-record passes a null node for its own part without
// stopping the rest.
void fillGeneralMeeting(QString &document, const TKözgyűlés *meeting)
{
    if (!meeting)
        return;
    const TKözgyűlésPeriódus *period = meeting->KözgyűlésPeriódus;
    // The choice comes before the months are filled in, because the b) alternative contains the
    // months' placeholder. The third stored value is listed with an empty alternative, as it has
    // no text of its own here.
    MarkChoice(document, period ? period->Érték : nullptr,
               {{u"legalább egyszer"_s, u"a) \\i0 legalább egyszer"_s},
                {u"hónapi gyakorisággal"_s,
                 u"b) \\i0 <KözgyűlésGyakoriságHónap> \\~hónapi gyakorisággal"_s},
                {u"megadott gyakorisággal"_s, {}}});
    FillPlaceholder(document, u"<KözgyűlésGyakoriságHónap>"_s,
                    ValueRTFOrTab(period ? period->Hónapok : nullptr));
    const TKözgyűlésHelyszíne *place = meeting->KözgyűlésHelyszíne;
    // Same order as for the frequency: the b) alternative names the address placeholder, which is
    // filled after the choice.
    MarkChoice(document, place ? place->Érték : nullptr,
               {{u"székhelyére vagy telephelyére"_s, u"a) \\i0 székhelyére vagy telephelyére."_s},
                {u"címre."_s, u"b) \\i0 <KözgyűlésCím>\\~címre."_s},
                {u"megadott címre"_s, {}}});
    FillPlaceholder(document, u"<KözgyűlésCím>"_s,
                    AddressRTFOrTab(place ? place->TagoltCím : nullptr));

    // This sentence must match the template letter for letter, as the rewriting searches for it
    // whole.
    const QString convener = u"A közgyűlést a vezérigazgató/igazgatóság hívja össze."_s;
    const QString who =
        NodeTextOf(meeting->KözgyűléstÖsszehívja ? meeting->KözgyűléstÖsszehívja->Érték : nullptr);
    if (who == u"a vezérigazgató"_s)
        RewriteSentence(document, convener,
                        u"A közgyűlést \\ul a vezérigazgató\\ulnone /igazgatóság hívja össze."_s);
    else if (who == u"az igazgatóság"_s)
        RewriteSentence(document, convener,
                        u"A közgyűlést a vezérigazgató/\\ul igazgatóság\\ulnone  hívja össze."_s);

    MarkChoice(document, meeting->MeghívásMódja ? meeting->MeghívásMódja->Érték : nullptr,
               {{u"postai úton"_s, u"a)\\~ \\i0 postai úton"_s},
                {u"elektronikus úton"_s, u"b)\\~ \\i0 elektronikus úton"_s}});
    MarkChoice(document, meeting->HatározatMódja ? meeting->HatározatMódja->Érték : nullptr,
               {{u"ülés tartásával"_s, u"a)\\~ \\i0 ülés tartásával"_s},
                {u"írásbeli döntéshozatallal"_s, u"b)\\~ \\i0írásbeli döntéshozatallal is"_s}});
    // For the b) and c) answers the stored value is the full alternative without its label, so one
    // string serves as both the value and, with "b) \i0 " or "c) \i0 " in front, the deed's text.
    const QString within = u"az eredeti időpontot legfeljebb huszonegy nappal követő időpontra "
                           "hívható össze."_s;
    const QString between = u"az eredeti időpontot legalább három és legfeljebb huszonegy "
                            "nappal követő időpontra hívható össze."_s;
    MarkChoice(document, meeting->Megismételt,
               {{u"a közgyűlés napjára is összehívható."_s,
                 u"a) \\i0 a közgyűlés napjára is összehívható."_s},
                {within, u"b) \\i0 "_s + within},
                {between, u"c) \\i0 "_s + between}});
}

} // namespace

// Fills a fragment already loaded from the board sub-template; the same code serves a board member
// and the chief executive. Person and term may be null.
void FillBoardMemberItem(QString &fragment, const TSzemélymutató *person,
                         const TMegbízásIdeje *term, const TkyNodeHandler *managementRelation)
{
    FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(person ? person->Név : nullptr));
    // The home address is reached through two pointers, and both are checked before the address is
    // read.
    FillPlaceholder(
        fragment, u"<Lakcím>"_s,
        AddressRTFOrTab(person && person->Lakóhely ? person->Lakóhely->TagoltCím : nullptr));
    MarkChoice(fragment, term ? term->Érték : nullptr,
               {{u"határozott időre,"_s, u"a) \\i0 határozott időre,"_s},
                {u"határozatlan időre"_s, u"b) \\i0 határozatlan időre"_s}});
    FillPlaceholder(fragment, u"<JogviszonyKezdete>"_s,
                    ValueRTFOrTab(term ? term->Kezdete : nullptr));
    FillPlaceholder(fragment, u"<JogviszonyVége>"_s, ValueRTFOrTab(term ? term->Vége : nullptr));
    // The Kft's sentence is reused, so the Zrt's sub-template has to hold the same wording for the
    // rewriting to find it.
    FillManagementSentence(fragment, managementRelation, KftManagementSentence());
}

// Fills the sections in deed order. The document must already hold the Zrt template's text, since
// the steps replace parts of it.
void FillZrtSections(QString &document, const TSzerződésminta &model,
                     const TSZMExportContext &context)
{
    const TÁltalánosAdatok *general = model.ÁltalánosAdatok;
    const TCégformátólFüggőAdatok *data = model.CégformátólFüggőAdatok;
    // Both records are needed throughout, so if either is null the function leaves the document as
    // it was, signatures included.
    if (!general || !data)
        return;

    // 1. Shareholders.
    FillList(document, u"<<TársaságTagjai>>\\par"_s, data->RészvényesekAdatai,
             [&](const TAlrovat &item, int) {
                 QString fragment = context.Template(u"10_zrt_reszvenyes_szm_rtfexport"_s);
                 // The item is passed on in its general type, and FillMemberItem takes care of
                 // what kind of member it is.
                 FillMemberItem(fragment, item, NumberRTF(&item));
                 return fragment;
             });

    // 2.-3. The share capital and the shareholders' contributions; the closing point of chapter 6
    // follows the items.
    fillShareCapital(document, general->TársaságVagyona);
    FillListOf<TAlrovat_TagokTörzsbetétje>(document, u"<<TagokTörzsbetétje>>\\par"_s,
                                           general->TagokTörzsbetétje,
                                           [&](const TAlrovat_TagokTörzsbetétje &item, int) {
                                               return contributionItem(item, context);
                                           });
    const int contributions =
        general->TagokTörzsbetétje ? general->TagokTörzsbetétje->AlrovatCount() : 0;
    // The closing point takes the number after the contributions: three of them give "6.4", and an
    // empty or missing list gives "6.1". The items filled their own "<S>" inside their fragments,
    // and the "6." in the search ties this fill to chapter 6.
    FillPlaceholder(document, u"6.<S>"_s, u"6."_s + QString::number(contributions + 1));
    const TTörzsbetétekHatárideje *deadline = data->TörzsbetétekHatárideje;
    FillPlaceholder(document, u"<AlapTőkeKészpénzBefizetésiHatáridő>"_s,
                    DeadlineRTFOr(deadline ? deadline->PénzbeliHozzájárulás : nullptr, Dots(12)));

    // 4.-6. Additional payment, restriction of transfer, dividend advance.
    FillAdditionalPaymentSection(
        document, data->Pótbefizetés,
        u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó "
        "közgyűlésen"_s,
        u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
        "jóváhagyó közgyűlésen"_s);
    // The stored value answers whether transfer is restricted: "nem" selects a), no consent
    // needed, and "igen" selects b), consent needed. The reasons for refusal are filled in under
    // either answer, with 51 dots as the fill-in.
    if (const TRészvényÁtruházás *transfer = data->RészvényÁtruházás) {
        MarkChoice(
            document, transfer->Korlátozás,
            {{u"nem"_s, u"a)\\~ \\i0 a részvénytársaság beleegyezésére nincs szükség."_s},
             {u"igen"_s, u"b)\\~ \\i0 a részvénytársaság beleegyezésére van szükség a Polgári "
                         "Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:220 §-ában "
                         "meghatározott módon."_s}});
        FillPlaceholder(document, u"<TársaságiBeleegyezésMegtagadásánakOkai>"_s,
                        ValueRTFOr(transfer->MegtagadásOka, Dots(51)));
    }
    const TNyereségFelosztása *profit = general->NyereségFelosztása;
    // This must run before the dividend-advance marking, which rewrites the same sentence;
    // afterwards the wording searched for here could be gone.
    WriteKeptClause(document, u"jogosult / nem jogosult osztalékelőleg fizetéséről határozni."_s,
                    profit ? profit->Érték : nullptr);
    MarkDividendAdvance(
        document, model,
        {u"\\ul jogosult\\ulnone  / nem jogosult osztalékelőleg fizetéséről határozni."_s,
         KftDividendAdvance().NemJogosult});

    // 7.-8. The general meeting, the board and the chief executive.
    fillGeneralMeeting(document, data->Közgyűlés);
    // Without this record neither the members' marker nor the chief executive's is replaced.
    if (const TIgazgatóságVezérigazgató *board = data->IgazgatóságVezérigazgató) {
        MarkChoice(document, board->Érték,
                   {{u"igazgatóság"_s,
                     u"a)\\~ \\i0 igazgatóság működik és a társaságot az igazgatóság tagjai "
                     "képviselik."_s},
                    {u"igazgatóság kinevezésére nem kerül sor"_s,
                     u"b)\\~ \\i0 igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait "
                     "vezérigazgató gyakorolja, és a vezérigazgató képviseli a társaságot."_s}});
        // One sub-template serves both the members and the chief executive, and a new copy of its
        // text is taken for every fragment, so values of one person cannot carry over to another.
        const QString subTemplate = u"10_zrt_igazgatosag_tagjai_szm_rtfexport"_s;
        FillListOf<TAlrovat_IgazgatóságTagok>(
            document, u"<<IgazgatóságTagjai>>\\par"_s,
            board->Igazgatóság ? board->Igazgatóság->Tagok : nullptr,
            [&](const TAlrovat_IgazgatóságTagok &item, int) {
                QString fragment = context.Template(subTemplate);
                FillBoardMemberItem(fragment, item.Személymutató, item.MegbízásIdeje,
                                    item.MegbízásMódja);
                return fragment;
            });
        // The chief executive's block is printed whatever the choice says.
        const TVezérigazgató *chief = board->Vezérigazgató;
        // A missing chief executive passes null for all three parts, so the block is printed with
        // its fill-ins.
        QString fragment = context.Template(subTemplate);
        FillBoardMemberItem(fragment, chief ? chief->Személymutató : nullptr,
                            chief ? chief->MegbízásIdeje : nullptr,
                            chief ? chief->MegbízásMódja : nullptr);
        // The block goes in through the list replacement although it is a single item, because its
        // marker takes up a whole paragraph together with "\par".
        ReplaceList(document, u"<Vezérigazgató>\\par"_s, fragment);
    }

    // 9.-11. Company managers, supervisory board, closing provisions.
    FillCompanyManagerSection(document, model);
    FillSupervisoryBoardSection(document, data->FelügyelőBizottság,
                                u"10_zrt_felugyelobizottsag_szm_rtfexport"_s, context);
    // The signature callback captures local variables by reference, so it is valid only while this
    // function runs; it must not be kept beyond this call. It lists the same shareholders as
    // section 1.
    FillClosingProvisions(document, general->ZáróRendelkezések,
                          {u"a)\\~ \\i0 a Cégközlönyben"_s, u"b)\\~ \\i0 társaság honlapján"_s,
                           Ellipses(29) + Dots(1), [&](QString &d) {
                               FillSignatureList(d, u"<<RészvényesekAláírása>>\\par"_s,
                                                 {data->RészvényesekAdatai});
                           }});
}
