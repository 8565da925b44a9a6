/*
 * Fills the sections of a Kft deed from the contract model and holds the section functions it
 * shares with the Bt. FillKftSections drives the Kft path, handing one document by reference from
 * section to section. What differs between company forms, such as sub-template names, fill-ins and
 * sentence variants, comes in as arguments or small form structs. The text is changed by search
 * and replace, so a sentence that contains a placeholder has to be rewritten before that
 * placeholder is filled. A null section is left untouched, while a null field in a present section
 * gives its fill-in.
 */
#include "export/szmrtfexport_kft.h"

#include "export/rtftext.h"
#include "export/rtfutils.h"

#include "contract/model/szerzodesminta.h"

using namespace Qt::Literals::StringLiterals;
using contract::TAlrovat_FelügyelőBizottságiTag, contract::TAlrovat_FixÜzletrész,
    contract::TAlrovat_KftÜzletrészek, contract::TAlrovat_NyereségFelosztása,
    contract::TAlrovat_Név, contract::TAlrovat_SzavazatMegosztása2,
    contract::TAlrovat_TagokTörzsbetétje,
    contract::TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás,
    contract::TAlrovat_TársaságÜgyvezetője, contract::TAlrovat_Üzletrészek, contract::TCégAzonosító,
    contract::TCégformátólFüggőAdatok, contract::TEgyszerűÉrték, contract::TFelügyelőBizottság,
    contract::TKftKözösÜzletrész, contract::TMegbízásIdeje, contract::TNyereségFelosztása,
    contract::TNévTagoltCím, contract::TOsztalékraJogosultTag, contract::TPótbefizetés,
    contract::TSZM_TagoltCím, contract::TSzemélymutató, contract::TSzerződésminta,
    contract::TTagokTörzsbetétjeKészpénz, contract::TTársaságTaggyűlése, contract::TTársaságVagyona,
    contract::TTársaságVagyonaHozzájárulás, contract::TZáróRendelkezések,
    contract::TÁltalánosAdatok, contract::TÜzletrész, contract::TÜzletrészÁtruházás;

namespace {

// Lets callers hand an optional choice node straight to MarkChoice: a missing node becomes a null
// value instead of a dereferenced null pointer.
const TkyNodeHandler *valueOf(const TEgyszerűÉrték *choice)
{
    return choice ? choice->Érték : nullptr;
}

// ---- business shares ----------------------------------------------------------------------------

QString fixShareFragment(const QString &number, const TkyNodeHandler *percent,
                         const TkyNodeHandler *name)
{
    // Both the current and the old share lists are printed through this fragment, so a change of
    // layout here reaches both. The number comes in as RTF, ready to insert.
    QString fragment = RTFSourceEscape(u"\\tab <S>. üzletrész <Százalék> %\\par\r\n"
                                       "\\tab Név (Cégnév): <Név>\\par\r\n"
                                       "\\par\r\n"_s);
    FillPlaceholder(fragment, u"<S>"_s, number);
    FillPlaceholder(fragment, u"<Százalék>"_s, ValueRTFOr(percent, Dots(45)));
    FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(name));
    return fragment;
}

// Builds the fragment of a share held by several owners. It takes single fields rather than an
// item, because the current and the old lists keep the same data in different types. The owner
// list is expanded inside the fragment, so its marker is gone before the fragment joins the
// others.
QString jointShareItem(const QString &number, const TkyNodeHandler *percent,
                       const IAlrovatList *owners, const TNévTagoltCím *representative,
                       const TSZMExportContext &context)
{
    QString fragment = context.Template(u"09_kft_uzletresz_szm_rtfexport"_s);
    FillPlaceholder(fragment, u"<S>"_s, number);
    FillPlaceholder(fragment, u"<Százalék>"_s, ValueRTFOr(percent, Dots(45)));
    FillListOf<TAlrovat_Név>(
        fragment, u"<<ÜzletrészTulajdonosok>>\\par"_s, owners, [](const TAlrovat_Név &owner, int) {
            // The owner's name is filled in this line alone, before it is inserted, so <Név> here
            // cannot be mixed up with that of another owner.
            QString line = RTFSourceEscape(u"\\tab Név (Cégnév): <Név>\\par\r\n"_s);
            FillPlaceholder(line, u"<Név>"_s, ValueRTFOrTab(owner.Név));
            return line;
        });
    FillPlaceholder(fragment, u"<KözösKépviselő>"_s,
                    ValueRTFOrTab(representative ? representative->Név : nullptr));
    FillPlaceholder(fragment, u"<KözösKépviselőLakcím>"_s,
                    AddressRTFOrTab(representative ? representative->TagoltCím : nullptr));
    return fragment;
}

// Prints the business shares in two lists, shares with one owner and joint shares. It reads the
// current list first and falls back on the old lists of TÜzletrész only if the current one yields
// nothing at all. The choice above the lists comes from the old node in both cases.
void fillBusinessShares(QString &document, const TCégformátólFüggőAdatok &data,
                        const TSZMExportContext &context)
{
    const TÜzletrész *old = data.Üzletrész;
    MarkChoice(
        document, old ? old->Érték : nullptr,
        {{u"a tagok törzsbetétjéhez igazodik."_s, u"a) \\i0 a tagok törzsbetétjéhez igazodik."_s},
         {u"a tagok törzsbetétjétől eltér."_s, u"b) \\i0 a tagok törzsbetétjétől eltér."_s}});

    const QString fixSearch = u"\\tab <<FixÜzletrészek>>\\par"_s;
    const QString jointSearch = u"\\tab <<Üzletrészek>>\\par"_s;
    // The current place: one item may hold an own share, a joint share, or both.
    QString fixed;
    // The fragments are collected in two strings during one pass, since the two kinds are mixed in
    // the current list but stand at different places in the deed.
    QString joint;
    const IAlrovatList *current = data.KftÜzletrész ? data.KftÜzletrész->Üzletrészek : nullptr;
    // The test of current belongs to the loop condition, so a missing list simply gives no rounds
    // and leaves both strings empty for the fallback test.
    for (int i = 0; current && i < current->AlrovatCount(); ++i) {
        const auto *item = dynamic_cast<const TAlrovat_KftÜzletrészek *>(current->GetAlrovat(i));
        if (!item)
            continue;
        // A percentage or a name is enough to print the own share; the other gets a fill-in. An
        // item with neither adds nothing, so blank rows do not show up in the deed.
        if (!NodeTextOf(item->Százalék).isEmpty() || !NodeTextOf(item->Név).isEmpty())
            fixed += fixShareFragment(NumberRTF(item), item->Százalék, item->Név);
        // This is not an else branch: an item that holds both kinds adds to both lists, under the
        // same number. The number is derived from the item and not from i, so skipped rows do not
        // shift the others.
        if (const TKftKözösÜzletrész *shared = item->KözösÜzletrész; HoldsData(shared))
            joint += jointShareItem(NumberRTF(item), shared->Százalék, shared->Tulajdonosok,
                                    shared->KözösKépviselő, context);
    }
    // A template the format change left as it was keeps its shares in the old lists.
    if (fixed.isEmpty() && joint.isEmpty() && old &&
        (HoldsData(old->FixÜzletrészek) || HoldsData(old->Üzletrészek))) {
        // Both strings have to be empty to get here. If the current list yields a single joint
        // share, the old lists are ignored altogether, even where they hold own shares, so the two
        // sources are never mixed in one deed.
        FillListOf<TAlrovat_FixÜzletrész>(
            document, fixSearch, old->FixÜzletrészek, [](const TAlrovat_FixÜzletrész &item, int) {
                return fixShareFragment(NumberRTF(&item), item.Százalék, item.Név);
            });
        FillListOf<TAlrovat_Üzletrészek>(
            document, jointSearch, old->Üzletrészek, [&](const TAlrovat_Üzletrészek &item, int) {
                return jointShareItem(NumberRTF(&item), item.Százalék, item.Tulajdonosok,
                                      item.KözösKépviselő, context);
            });
        // The two calls above have dealt with both markers, so the replacement below, which would
        // work with empty strings, must not run.
        return;
    }
    // Either string may be empty here, for instance when there are only joint shares; the call is
    // made all the same so that the marker of the empty list is dealt with too.
    ReplaceList(document, fixSearch, fixed);
    ReplaceList(document, jointSearch, joint);
}

// Marks three independent choices: the right of first refusal, the consent to a transfer to
// outsiders, and transfer on grounds other than sale. Each reads its own node, so one left open
// does not affect the other two.
void fillShareTransfer(QString &document, const TÜzletrészÁtruházás *transfer)
{
    if (!transfer)
        return;
    MarkChoice(document, valueOf(transfer->ElővásárlásiJog),
               {{u"jogosultság a fenti sorrendben illeti meg."_s,
                 u"a)\\~ \\i0 jogosultság a fenti sorrendben illeti meg."_s},
                {u"jogosultság nem illeti meg."_s, u"b)\\~ \\i0 jogosultság nem illeti meg."_s}});
    // The values of the pair differ by the one word "nem" before "szükséges", so they have to be
    // kept whole; a shortened value such as "beleegyezése" would fit both.
    MarkChoice(document, valueOf(transfer->SzemélyreÁtruházás),
               {{u"a taggyűlés (a társaság) beleegyezése szükséges."_s,
                 u"a)\\~ \\i0 a taggyűlés (a társaság) beleegyezése szükséges."_s},
                {u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s,
                 u"b)\\~ \\i0 a taggyűlés (a társaság) beleegyezése nem szükséges."_s}});
    MarkChoice(
        document, valueOf(transfer->AdásvételKívüliJogcím),
        {{u"az üzletrész átruházható"_s, u"a)\\~ \\i0 az üzletrész átruházható."_s},
         {u"az üzletrész nem ruházható át."_s, u"b)\\~ \\i0 az üzletrész nem ruházható át."_s}});
}

// Marks how the profit is divided, lists the members' shares and marks who is entitled to the
// dividend. The advance on the dividend belongs to the same node but is left to
// MarkDividendAdvance.
void fillProfit(QString &document, const TNyereségFelosztása *profit)
{
    if (!profit)
        return;
    MarkChoice(
        document, profit->Érték,
        {{u"a törzsbetétek arányában oszlik meg."_s,
          u"a) \\i0 a törzsbetétek arányában oszlik meg."_s},
         {u"az alábbi arányban oszlik meg:"_s, u"b) \\i0 az alábbi arányban oszlik meg:"_s}});
    FillListOf<TAlrovat_NyereségFelosztása>(
        document, u"\\tab <<NyereségFelosztása>>\\par"_s, profit->Felsorolás,
        [](const TAlrovat_NyereségFelosztása &item, int) {
            QString fragment =
                RTFSourceEscape(u"\\tab Név (Cégnév): <Név>\\par\r\n"
                                "\\tab Arány: <NyereségFelosztásánakAránya> %\\par\r\n"_s);
            FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(item.Név));
            FillPlaceholder(fragment, u"<NyereségFelosztásánakAránya>"_s,
                            ValueRTFOr(item.Arány, Dots(43)));
            return fragment;
        });
    const TOsztalékraJogosultTag *entitled = profit->OsztalékraJogosultTag;
    // The stored values are just the opening words of the alternatives: "a tárgyév" stands for the
    // whole sentence of b) with its month and day. With no entitled node both alternatives stay
    // unmarked, and the month and day still get fill-ins below.
    MarkChoice(document, entitled ? entitled->Érték : nullptr,
               {{u"az osztalékfizetésről szóló döntés meghozatalának időpontjában"_s,
                 u"a) \\i0 az osztalékfizetésről szóló döntés meghozatalának időpontjában a "
                 "társasággal szemben a tagsági jogai gyakorlására jogosult."_s},
                {u"a tárgyév"_s,
                 u"b) \\i0 a tárgyév <NyereségFelosztásaHónap> hónap <NyereségFelosztásaNap> "
                 "napjáig a társasággal szemben a tagsági jogai gyakorlására jogosult volt."_s}});
    const QString dayFillIn = Ellipses(1) + Dots(2);
    // Month and day stand inside the text of alternative b), so they are filled after the choice
    // is marked; filled earlier, that text would no longer contain the placeholders it is written
    // with.
    FillPlaceholder(document, u"<NyereségFelosztásaHónap>"_s,
                    ValueRTFOr(entitled ? entitled->Hónap : nullptr, dayFillIn));
    FillPlaceholder(document, u"<NyereségFelosztásaNap>"_s,
                    ValueRTFOr(entitled ? entitled->Nap : nullptr, dayFillIn));
}

// Fills how decisions are taken, when and where the meeting is held, the votes of the members and
// when a repeated meeting may be called. The Kft passes a shorter fill-in for the months than the
// Bt does.
void fillMembersMeeting(QString &document, const TTársaságTaggyűlése *meeting)
{
    if (!meeting)
        return;
    MarkChoice(document, valueOf(meeting->HatározatMódja),
               {{u"taggyűlés tartásával"_s, u"a) \\i0 taggyűlés tartásával"_s},
                {u"írásbeli döntéshozatallal is"_s, u"b) \\i0írásbeli döntéshozatallal is"_s}});
    FillMeetingTimeAndPlace(document, meeting->Gyakoriság, meeting->Hónap, Ellipses(4) + Dots(1),
                            meeting->Helyszín, meeting->TagoltCím);
    FillListOf<TAlrovat_SzavazatMegosztása2>(
        document, u"\\tab <<TársaságTaggyűlése>>\\par"_s, meeting->SzavazatMegosztása,
        [](const TAlrovat_SzavazatMegosztása2 &item, int) {
            QString fragment =
                RTFSourceEscape(u"\\tab Név (Cégnév): <Név>\\par\r\n"
                                "\\tab szavazatszám: <SzavazatSzám> arány: <Arány>%\\par"_s);
            FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(item.Név));
            // The fill-in is put together from escaped ellipses and a plain full stop and is used
            // only if the number of votes is missing.
            FillPlaceholder(fragment, u"<SzavazatSzám>"_s,
                            ValueRTFOr(item.SzavazatSzám, RTFSourceEscape(Ellipses(13)) + u"."_s));
            FillPlaceholder(fragment, u"<Arány>"_s, ValueRTFOrTab(item.Arány));
            return fragment;
        });
    // The two long values share their ending and differ in "legfeljebb" against "legalább három és
    // legfeljebb". They are named because each serves twice, as the stored value and as the text
    // of its alternative after the letter and \i0.
    const QString repeated = u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra "
                             "hívható össze."_s;
    const QString repeatedLater = u"az eredeti időpontot legalább három és legfeljebb tizenöt "
                                  "nappal követő időpontra hívható össze."_s;
    MarkChoice(document, meeting->Megismételt,
               {{u"a taggyűlés napjára is összehívható."_s,
                 u"a) \\i0 a taggyűlés napjára is összehívható."_s},
                {repeated, u"b) \\i0 "_s + repeated},
                {repeatedLater, u"c) \\i0 "_s + repeatedLater}});
}

// Used both as the stored value and, after "a) \i0", as the text of the alternative, so the two
// cannot drift apart. The Bt needs two different texts at this point and passes them separately.
QString kftAnnualFrequency()
{
    return u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
           "jóváhagyó taggyűlésen"_s;
}

} // namespace

// ---- meetings -----------------------------------------------------------------------------------

void FillMeetingTimeAndPlace(QString &document, const TkyNodeHandler *frequency,
                             const TkyNodeHandler *months, const QString &monthsFillIn,
                             const TkyNodeHandler *place, const TSZM_TagoltCím *address)
{
    // The choice has to come before the months are filled, because the text of b) contains their
    // placeholder. The same holds for the place and the address below.
    MarkChoice(document, frequency,
               {{u"legalább egyszer"_s, u"a) \\i0 legalább egyszer"_s},
                {u"hónapi gyakorisággal"_s,
                 u"b) \\i0 <TaggyűlésGyakoriságHónap>  hónapi gyakorisággal"_s}});
    FillPlaceholder(document, u"<TaggyűlésGyakoriságHónap>"_s, ValueRTFOr(months, monthsFillIn));
    MarkChoice(document, place,
               {{u"székhelyére vagy telephelyére."_s, u"a) \\i0 székhelyére vagy telephelyére."_s},
                {u"címre."_s, u"b) \\i0 <TaggyűlésCím> címre."_s}});
    // The address is filled whichever place is chosen, so a meeting held at the seat still has the
    // other alternative completed with the fill-in.
    FillPlaceholder(document, u"<TaggyűlésCím>"_s, AddressRTFOr(address, Ellipses(38)));
}

// ---- capital and contributions ------------------------------------------------------------------

void FillCapitalSection(QString &document, const TTársaságVagyona *capital,
                        const QString &nonCashFillIn, bool withPercentage)
{
    // Without a capital node the section keeps its placeholders. Once it exists, the cash and
    // non-cash parts are optional, and each null part is passed on as a null field so that the
    // fill-in appears.
    if (!capital)
        return;
    const TTársaságVagyonaHozzájárulás *cash = capital->Készpénz;
    const TTársaságVagyonaHozzájárulás *nonCash = capital->NemPénzbeliHozzájárulás;
    FillPlaceholder(document, u"<TörzsTőke>"_s, AmountRTFOr(capital->Összeg, Dots(18)));
    FillPlaceholder(document, u"<TörzsTőkeSzövegesen>"_s, ValueRTFOrTab(capital->Szövegesen));
    FillPlaceholder(document, u"<TörzsTőkeKészpénz>"_s,
                    AmountRTFOr(cash ? cash->Összeg : nullptr, Dots(18)));
    FillPlaceholder(document, u"<TörzsTőkeKészpénzSzövegesen>"_s,
                    ValueRTFOrTab(cash ? cash->Szövegesen : nullptr));
    FillPlaceholder(document, u"<TörzsTőkeNempénzbeli>"_s,
                    AmountRTFOr(nonCash ? nonCash->Összeg : nullptr, nonCashFillIn));
    FillPlaceholder(document, u"<TörzsTőkeNempénzbeliSzövegesen>"_s,
                    ValueRTFOrTab(nonCash ? nonCash->Szövegesen : nullptr));
    // The percentage exists in some base texts only, so the caller says whether to fill it. With
    // false the placeholder is not touched at all, not even with a fill-in.
    if (withPercentage)
        FillPlaceholder(document, u"<TörzsTőkeNempénzbeliSzázalék>"_s,
                        ValueRTFOr(nonCash ? nonCash->TörzstőkeSzázalék : nullptr, Dots(44)));
}

// Gives the Kft wording that FillCashAndNonCash works with. The strings are passed by position, so
// their order has to follow the fields of TContributionForm; two of them swapped would still
// compile.
TContributionForm KftContributionForm()
{
    return {u" "_s, u"\\tab <<NemPénzbeliHozzájárulások>>\\par"_s,
            u"\\tab     megnevezése: <NemPénzbeliNév> értéke: <NemPénzbeliÉrték> <Pénznem>,\\par"_s,
            Dots(74), u"\\tab"_s};
}

// Fills the part of a contribution that deals with cash paid in and with non-cash items. The texts
// that depend on the company form come from form, the data from item. A null cash node leaves both
// payment sentences unmarked and gives fill-ins for the amount and the deadline.
void FillCashAndNonCash(QString &fragment, const TAlrovat_TagokTörzsbetétje &item,
                        const TContributionForm &form)
{
    const TTagokTörzsbetétjeKészpénz *cash = item.Készpénz;
    FillPlaceholder(
        fragment, u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s,
        ValueRTFOr(cash ? cash->CégbejegyzésigSzolgáltatandóÖsszeg : nullptr, Ellipses(5)));
    // The two ways of paying are kept in two fields and tested on their own, so neither, one or
    // both can be underlined. If the account is chosen, "befizetés" stays plain and the underline
    // starts after it.
    if (NodeTextOf(cash ? cash->SzolgáltatásMódja1 : nullptr) == u"számla"_s)
        RewriteSentence(fragment, u"befizetés a társaság pénzforgalmi számlájára"_s,
                        u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone"_s +
                            form.AccountUnderlineEnd);
    if (NodeTextOf(cash ? cash->SzolgáltatásMódja2 : nullptr) == u"házipénztár"_s)
        RewriteSentence(fragment, u"a társaság házipénztárába."_s,
                        u"\\ul a társaság házipénztárába\\ulnone ."_s);
    FillPlaceholder(fragment, u"<PénzbetétRendelkezésreBocsátásIdeje>"_s,
                    DeadlineRTFOr(cash ? cash->RendelkezésreBocsátásIdeje : nullptr, Ellipses(14)));
    // Each non-cash item is printed on a line of its own, unlike in the Bt contribution, where
    // just the first one appears.
    FillListOf<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(
        fragment, form.NonCashSearch, item.NemPénzbeliHozzájárulás,
        [&](const TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás &nonCash, int) {
            QString line = RTFSourceEscape(form.NonCashLine);
            FillPlaceholder(line, u"<NemPénzbeliNév>"_s,
                            ValueRTFOr(nonCash.Megnevezés, form.NonCashNameFillIn));
            FillPlaceholder(line, u"<NemPénzbeliÉrték>"_s,
                            AmountRTFOr(nonCash.Érték, form.NonCashValueFillIn));
            return line;
        });
}

// Fills the one sentence on when the non-cash contribution is handed over. A member may have
// several non-cash items but the sentence exists once, so one manner and one time are picked
// first, then the sentence is marked, and the deadline goes in last.
void FillNonCashDelivery(QString &fragment, const TAlrovat_TagokTörzsbetétje &item)
{
    // The time and manner of the non-cash contribution: the first non-cash item that holds them,
    // else the item's own fields (a template the format change left as it was).
    const TkyNodeHandler *manner = nullptr;
    const TkyNodeHandler *time = nullptr;
    const auto *nonCash = item.NemPénzbeliHozzájárulás;
    // Manner and time are looked for independently and the first non-empty one wins. If item 1 has
    // only a manner and item 2 only a time, both are used, although they come from different
    // items. The loop therefore does not stop at the first hit.
    for (int i = 0; nonCash && i < nonCash->AlrovatCount(); ++i) {
        const auto *entry = nonCash->GetAlrovat(i);
        if (!manner && entry && !NodeTextOf(entry->RendelkezésreBocsátásMódja).isEmpty())
            manner = entry->RendelkezésreBocsátásMódja;
        if (!time && entry && !NodeTextOf(entry->RendelkezésreBocsátásIdeje).isEmpty())
            time = entry->RendelkezésreBocsátásIdeje;
    }
    // The item's own field is consulted only if no list entry gave a value, so data in the list
    // takes precedence. Manner and time fall back separately.
    if (!manner)
        manner = item.RendelkezésreBocsátásMódja;
    if (!time)
        time = item.RendelkezésreBocsátásIdeje;
    // The search text contains the deadline placeholder itself. It can be found only while that
    // placeholder is unfilled, which is why the FillPlaceholder call stands at the end of the
    // function. Both replacements carry the placeholder on for that call.
    const QString sentence =
        u"alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_s;
    const QString mannerText = NodeTextOf(manner);
    // The chosen half is underlined and the other stays readable. With "alapításkor" the underline
    // ends before the slash, with "cégbejegyzést követően" it runs through the deadline. Any other
    // text leaves the sentence open.
    if (mannerText == u"alapításkor"_s)
        RewriteSentence(fragment, sentence,
                        u"\\ul alapításkor\\ulnone /cégbejegyzést követően "
                        "<NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_s);
    else if (mannerText == u"cégbejegyzést követően"_s)
        RewriteSentence(fragment, sentence,
                        u"alapításkor/\\ul cégbejegyzést követően "
                        "<NemPénzbeliRendelkezésreBocsátásIdeje>-ig\\ulnone "_s);
    // The deadline is filled even if "alapításkor" is chosen, since the second half of the
    // sentence is still printed and would otherwise show its placeholder.
    FillPlaceholder(fragment, u"<NemPénzbeliRendelkezésreBocsátásIdeje>"_s,
                    DeadlineRTFOr(time, Ellipses(9) + Dots(1)));
}

// Fills one member's contribution in a fragment that the caller has loaded and inserts afterwards.
// <Összeg> and <KészpénzÖsszeg> may be filled in either order: the opening bracket is part of the
// search text, so the shorter name does not match inside the longer one.
void FillContributionItem(QString &fragment, const TAlrovat_TagokTörzsbetétje &item)
{
    FillPlaceholder(fragment, u"<S>"_s, NumberRTF(&item));
    FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(item.Név));
    FillPlaceholder(fragment, u"<Összeg>"_s, AmountRTFOr(item.Összeg, Dots(18)));
    FillPlaceholder(fragment, u"<KészpénzÖsszeg>"_s,
                    AmountRTFOr(item.Készpénz ? item.Készpénz->Összeg : nullptr, Dots(18)));
    FillCashAndNonCash(fragment, item, KftContributionForm());

    FillNonCashDelivery(fragment, item);
}

// ---- additional payment, dividend advance -------------------------------------------------------

void FillAdditionalPaymentSection(QString &document, const TPótbefizetés *section,
                                  const QString &annualValue, const QString &annualAlternative)
{
    // The section is shared with the Bt, so annualValue is what the model stores and
    // annualAlternative what the deed prints. For the Bt they differ by more than the letter in
    // front: the printed text has "éves beszámolót" where the value has "beszámolót".
    if (!section)
        return;
    MarkChoice(document, valueOf(section->VeszteségFedezet),
               {{u"pótbefizetést előírhat."_s, u"a) \\i0 pótbefizetést előírhat."_s},
                {u"pótbefizetést nem írhat elő."_s, u"b) \\i0 pótbefizetést nem írhat elő."_s}});
    FillPlaceholder(document, u"<PótbefizetésLegmagasabbÖsszege>"_s,
                    AmountRTFOr(section->Összeg, Dots(18)));
    // The second value, "üzleti évenként", is also how the annual value begins, so the opening
    // words alone do not tell the two apart. The more specific value stands first in the list.
    MarkChoice(document, valueOf(section->Gyakoriság),
               {{annualValue, annualAlternative},
                {u"üzleti évenként"_s,
                 u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő "
                 "(pótbefizetés gyakorisága)."_s}});
    // The number of occasions stands in the text of b), so it is filled after the choice. It comes
    // from the same node as the choice, which may be null.
    FillPlaceholder(document, u"<PótbefizetésGyakorisága>"_s,
                    ValueRTFOrTab(section->Gyakoriság ? section->Gyakoriság->Alkalom : nullptr));
}

// Supplies the two marked forms of the sentence on the dividend advance, entitled first and not
// entitled second. The plain sentence they replace is kept in MarkDividendAdvance.
TDividendAdvanceForm KftDividendAdvance()
{
    return {u"\\ul jogosult \\ulnone  / nem jogosult osztalékelőleg fizetéséről határozni."_s,
            u"jogosult / \\ul nem jogosult\\ulnone  osztalékelőleg fizetéséről határozni."_s};
}

// Underlines whether an advance on the dividend may be decided. It takes the whole model and tests
// ÁltalánosAdatok itself, so it does not depend on an earlier check. A missing or unknown value
// leaves the sentence open.
void MarkDividendAdvance(QString &document, const TSzerződésminta &model,
                         const TDividendAdvanceForm &form)
{
    const TNyereségFelosztása *profit =
        model.ÁltalánosAdatok ? model.ÁltalánosAdatok->NyereségFelosztása : nullptr;
    const QString value = NodeTextOf(profit ? profit->OsztalékelőlegHatározat : nullptr);
    const QString sentence = u"jogosult / nem jogosult osztalékelőleg fizetéséről határozni."_s;
    // The comparison has to be for the whole value: "nem jogosult" contains "jogosult", so a
    // search for the word would take a refusal for an entitlement.
    if (value == u"jogosult"_s)
        RewriteSentence(document, sentence, form.Jogosult);
    else if (value == u"nem jogosult"_s)
        RewriteSentence(document, sentence, form.NemJogosult);
}

// ---- officers -----------------------------------------------------------------------------------

TManagementSentence KftManagementSentence()
{
    return {u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban  / "
            "munkaviszonyban  látja el."_s,
            u"A vezető tisztségviselő a társaság ügyvezetését \\ul megbízási "
            "jogviszonyban\\ulnone   / munkaviszonyban  látja el."_s,
            u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban  / \\ul "
            "munkaviszonyban\\ulnone   látja el."_s};
}

// Picks the marked sentence for the stored relation and returns an empty string for anything else.
// What to do with the empty result is left to the caller: FillManagementSentence changes nothing,
// while fillMarkedRelation of the Bt puts the plain sentence back to get rid of its marker.
QString ManagementSentenceFor(const TManagementSentence &sentence,
                              const TkyNodeHandler *managementRelation)
{
    const QString relation = NodeTextOf(managementRelation);
    if (relation == u"megbízási jogviszonyban"_s)
        return sentence.Mandate;
    if (relation == u"munkaviszonyban"_s)
        return sentence.Employment;
    return {};
}

void FillManagementSentence(QString &fragment, const TkyNodeHandler *managementRelation,
                            const TManagementSentence &sentence)
{
    if (const QString text = ManagementSentenceFor(sentence, managementRelation); !text.isEmpty())
        RewriteSentence(fragment, sentence.Sentence, text);
}

// Fills the data common to officers: the person or firm, the start and end of the term, its kind
// and, if wanted, the legal relation. It serves both managing directors and supervisory board
// members. A missing term gives fill-ins for both dates and no marked choice.
void FillOfficerItem(QString &fragment, const TSzemélymutató *person, const TCégAzonosító *firm,
                     const TMegbízásIdeje *term, const TkyNodeHandler *managementRelation,
                     const TManagementSentence &sentence)
{
    FillPersonOrFirm(fragment, person, firm);
    FillPlaceholder(fragment, u"<JogviszonyKezdete>"_s,
                    ValueRTFOrTab(term ? term->Kezdete : nullptr));
    FillPlaceholder(fragment, u"<JogviszonyVége>"_s, ValueRTFOrTab(term ? term->Vége : nullptr));
    // The stored value for a fixed term ends in a comma, "határozott időre,", while the
    // alternative is printed without it; the value for an indefinite term has no comma.
    MarkChoice(fragment, term ? term->Érték : nullptr,
               {{u"határozott időre,"_s, u"a) \\i0 határozott időre"_s},
                {u"határozatlan időre"_s, u"b) \\i0 határozatlan időre"_s}});
    // An empty plain sentence tells that this kind of officer has no sentence on the relation, and
    // there is then nothing to search for. The supervisory board call passes neither a relation
    // nor a sentence.
    if (!sentence.Sentence.isEmpty())
        FillManagementSentence(fragment, managementRelation, sentence);
}

// Expands the list of managing directors, with search text, sub-template and sentence chosen by
// the caller so that other company forms can use it. The data node may be null here, in which case
// a null list is passed on.
void FillManagingDirectors(QString &document, const TSzerződésminta &model, const QString &search,
                           const QString &subTemplate, const TManagementSentence &sentence,
                           const TSZMExportContext &context)
{
    const TCégformátólFüggőAdatok *data = model.CégformátólFüggőAdatok;
    FillListOf<TAlrovat_TársaságÜgyvezetője>(
        document, search, data ? data->TársaságÜgyvezetője : nullptr,
        [&](const TAlrovat_TársaságÜgyvezetője &item, int) {
            QString fragment = context.Template(subTemplate);
            FillOfficerItem(fragment, item.SzemélyMutató, item.CégAzonosító, item.MegbízásIdeje,
                            item.MegbízásMódja, sentence);
            return fragment;
        });
}

// Marks whether a supervisory board is elected and lists its members. The list does not depend on
// the choice: members present in the model are printed even if the choice is open or says that
// there is no board.
void FillSupervisoryBoardSection(QString &document, const TFelügyelőBizottság *board,
                                 const QString &subTemplate, const TSZMExportContext &context)
{
    if (!board)
        return;
    MarkChoice(document, valueOf(board->Választás),
               {{u"sor kerül."_s, u"a) \\i0 sor kerül."_s},
                {u"nem kerül sor."_s, u"b) \\i0 nem kerül sor."_s}});
    FillListOf<TAlrovat_FelügyelőBizottságiTag>(
        document, u"\\tab <<FelügyelőBizottságTagjai>>\\par"_s, board->Tagok,
        [&](const TAlrovat_FelügyelőBizottságiTag &item, int) {
            QString fragment = context.Template(subTemplate);
            FillOfficerItem(fragment, item.Személymutató, item.CégAzonosító, item.MegbízásIdeje);
            return fragment;
        });
}

// ---- closing provisions -------------------------------------------------------------------------

void FillSignatureList(QString &document, const QString &search,
                       std::initializer_list<const IAlrovatList *> memberLists)
{
    // The signatures of all lists are gathered in one string first, because the deed has a single
    // marker for them and the first replacement would use it up.
    QString signatures;
    // The lists are printed in the order in which they are given, and a null list is passed over.
    // For the Bt this puts the Beltag signatures before the Kültag ones.
    for (const IAlrovatList *members : memberLists) {
        for (int i = 0; members && i < members->AlrovatCount(); ++i) {
            const QString name = MemberName(members->GetAlrovat(i));
            if (name.isEmpty())
                continue; // a member without a name does not sign
            // The empty line and the signing space kept on the page of the name under them.
            QString fragment = RTFSourceEscape(
                u"\\pard\\qj\\keepn\\par\\tab\\tab\\par\\pard\\qj\\tab Név: <AláíróNeve>\\par\r\n"_s);
            // The name is plain text, as MemberName returns it, and has to be turned into RTF
            // before it goes into the fragment.
            FillPlaceholder(fragment, u"<AláíróNeve>"_s, TextToRTF(name));
            signatures += fragment;
        }
    }
    ReplaceList(document, search, signatures);
}

// Fills the place of publication, the date, the signatures and the countersignature. The form
// supplies the wording of the two alternatives, the fill-in of the date and the callback for the
// signatures, which is how the member lists of different company forms get in without being known
// here.
void FillClosingProvisions(QString &document, const TZáróRendelkezések *closing,
                           const TClosingForm &form)
{
    if (!closing)
        return;
    MarkChoice(document, valueOf(closing->KözzétételMódja),
               {{u"a Cégközlönyben"_s, form.Cégközlöny}, {u"a társaság honlapján"_s, form.Honlap}});
    FillPlaceholder(document, u"<Kelt>"_s, ValueRTFOr(closing->Kelt, form.KeltFillIn));
    // The callback is optional; a form without one leaves the signature marker alone. It gets the
    // same document and changes it in place, so the fills below work on the text with the
    // signatures in it.
    if (form.Signatures)
        form.Signatures(document);
    // The countersignature as the lawyer reads it: decoded (code page 1250) where the template
    // keeps it in base64.
    const QString countersignature =
        closing->Ellenjegyezte ? closing->Ellenjegyezte->DisplayText().trimmed() : QString();
    // The text has been trimmed, so one made of blanks counts as empty and gives a tab to write
    // on. This test is needed because the name is held as a string here and not as a node for
    // ValueRTFOrTab.
    FillPlaceholder(document, u"<JogiKépviselőNeve>"_s,
                    countersignature.isEmpty() ? u"\\tab"_s : TextToRTF(countersignature));
    FillPlaceholder(document, u"<JogiKépviselőKASZ>"_s, ValueRTFOrTab(closing->KASZ));
}

// ---- the Kft ------------------------------------------------------------------------------------

void FillKftSections(QString &document, const TSzerződésminta &model,
                     const TSZMExportContext &context)
{
    const TÁltalánosAdatok *general = model.ÁltalánosAdatok;
    const TCégformátólFüggőAdatok *data = model.CégformátólFüggőAdatok;
    // Both nodes are read by nearly all sections, so without either of them the document is
    // returned unchanged rather than half filled. After this test data can be dereferenced, as the
    // call for the business shares does.
    if (!general || !data)
        return;

    // 1. Members.
    FillList(document, u"<<TársaságTagjai>>\\par"_s, data->KftTagokAdatai,
             [&](const TAlrovat &item, int) {
                 QString fragment = context.Template(u"09_kft_tag_szm_rtfexport"_s);
                 // Members get the number derived from the item itself, whereas the Bt counts its
                 // partners by their place in the list.
                 FillMemberItem(fragment, item, NumberRTF(&item));
                 return fragment;
             });

    // 2. Capital.
    FillCapitalSection(document, general->TársaságVagyona, u"\\tab"_s, true);

    // 3. Contributions.
    FillListOf<TAlrovat_TagokTörzsbetétje>(
        document, u"<<TagokTörzsbetétje>>\\par"_s, general->TagokTörzsbetétje,
        [&](const TAlrovat_TagokTörzsbetétje &item, int) {
            QString fragment = context.Template(u"09_kft_tagok_torzsbetetje_szm_rtfexport"_s);
            FillContributionItem(fragment, item);
            return fragment;
        });

    // 4. Additional payment.
    FillAdditionalPaymentSection(document, data->Pótbefizetés, kftAnnualFrequency(),
                                 u"a) \\i0"_s + kftAnnualFrequency());

    // 5.-8. Shares, their transfer, the profit, the members' meeting.
    fillBusinessShares(document, *data, context);
    fillShareTransfer(document, data->ÜzletrészÁtruházás);
    fillProfit(document, general->NyereségFelosztása);
    // A separate step because the sentence lies outside the choices that fillProfit marks; it
    // reads the profit node again from the model and does nothing if that is missing.
    MarkDividendAdvance(document, model, KftDividendAdvance());
    fillMembersMeeting(document, data->TársaságTaggyűlése);

    // 9.-12. Officers and the closing provisions.
    FillManagingDirectors(document, model, u"\\super\\tab\\nosupersub <<Ügyvezetők>>\\~\\par"_s,
                          u"09_kft_ugyvezeto_szm_rtfexport"_s, KftManagementSentence(), context);
    FillCompanyManagerSection(document, model);
    FillSupervisoryBoardSection(document, data->FelügyelőBizottság,
                                u"09_kft_felugyelobizottsag_szm_rtfexport"_s, context);
    FillClosingProvisions(
        document, general->ZáróRendelkezések,
        {u"a)\\~ \\i0 a Cégközlönyben"_s, u"b)\\~ \\i0 a társaság honlapján\\super"_s,
         Ellipses(29) + Dots(1), [&](QString &d) {
             // The Kft has one list of members, so a single list is given. The lambda is called
             // during FillClosingProvisions, while data is still valid.
             FillSignatureList(d, u"\\tab <<TagokAláírása>>\\par"_s, {data->KftTagokAdatai});
         }});
}
