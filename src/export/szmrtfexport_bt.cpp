/*
 * Fills the sections of a Bt deed in an RTF document held as one string: it replaces placeholders,
 * marks the chosen alternatives and expands list markers with values from the contract model.
 * FillBtSections is the entry point and runs the section helpers on the same document, passed by
 * reference, so a later step works on the text the earlier ones left. List items are built as
 * separate fragments and filled before they are handed back for insertion, because placeholders
 * such as <Név> recur from item to item. A missing section node leaves its section untouched,
 * while a missing field inside a present section gives a fill-in.
 */
#include "export/szmrtfexport_kft.h"

#include "export/rtftext.h"

#include "contract/model/szerzodesminta.h"

using namespace Qt::Literals::StringLiterals;
using contract::TAlrovat_HatározottIdeigJogosultak, contract::TAlrovat_Hozzájárulás,
    contract::TAlrovat_IdőbeliKorlátozásNélkülJogosultak, contract::TAlrovat_NyereségFelosztása,
    contract::TAlrovat_SzavazatMegosztása, contract::TAlrovat_TagokTörzsbetétje,
    contract::TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás,
    contract::TBetétiTársaságÜzletvezetésKépviselet, contract::TCégformátólFüggőAdatok,
    contract::TIdőbeliKorlátozásNélkülJogosultSzemély,
    contract::TMindenBeltagHatározottIdeigJogosult, contract::TMindenTagKorlátozásNélkülJogosult,
    contract::TNyereségFelosztása, contract::TSzavazatMegosztása, contract::TSzemélymutató,
    contract::TSzerződésminta, contract::TTagokGyűlése, contract::TTagokTörzsbetétjeKészpénz,
    contract::TTársaságVagyona, contract::TTársaságVagyonaHozzájárulás, contract::TÁltalánosAdatok;

namespace {

// The sentence on the legal relation of the managing members, single blanks; the base template
// holds it three times behind the marker digits "1", "3" and "5".
TManagementSentence btRelationSentence()
{
    return {u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / "
            "munkaviszonyban látja el."_s,
            u"A vezető tisztségviselő a társaság ügyvezetését \\ul megbízási "
            "jogviszonyban\\ulnone  / munkaviszonyban látja el."_s,
            u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / \\ul "
            "munkaviszonyban\\ulnone  látja el."_s};
}

// The marked sentence of the base template: always replaced, so the marker goes whatever the
// value.
void fillMarkedRelation(QString &document, const QString &marker, const TkyNodeHandler *relation)
{
    // With marker "3" the text searched for begins "3A vezető tisztségviselő". The digit is what
    // tells the three otherwise equal sentences apart, so the caller has to pass the digit that
    // belongs to the node it reads the relation from.
    const TManagementSentence sentence = btRelationSentence();
    const QString text = ManagementSentenceFor(sentence, relation);
    // An empty text means that the relation holds neither of the two known values. The plain
    // sentence is then put back without its digit, and both alternatives stay open in the deed.
    RewriteSentence(document, marker + sentence.Sentence,
                    text.isEmpty() ? sentence.Sentence : text);
}

// Builds one fragment per partner from the given sub-template and numbers it by its place in the
// list, so index 0 prints as 1. Beltag and Kültag lists come in separate calls, and each is
// counted from 1. The callback takes the base type TAlrovat, which lets one function serve both
// lists.
void fillPartners(QString &document, const QString &search, const IAlrovatList *partners,
                  const QString &subTemplate, const TSZMExportContext &context)
{
    FillList(document, search, partners, [&](const TAlrovat &item, int index) {
        // Each partner needs a fresh copy of the sub-template, since filling the fragment uses up
        // its placeholders.
        QString fragment = context.Template(subTemplate);
        FillMemberItem(fragment, item, TextToRTF(QString::number(index + 1)));
        return fragment;
    });
}

// Fills the total, the cash part and the non-cash part of the company's property, the figure and
// its wording in separate placeholders. Without a property node nothing is replaced. With the node
// present, a missing cash or non-cash part still has its placeholders filled, because nullptr is
// passed on and the fill-in is used.
void fillProperty(QString &document, const TTársaságVagyona *property)
{
    if (!property)
        return;
    const TTársaságVagyonaHozzájárulás *cash = property->Készpénz;
    const TTársaságVagyonaHozzájárulás *nonCash = property->NemPénzbeliHozzájárulás;
    FillPlaceholder(document, u"<Vagyon>"_s, AmountRTFOr(property->Összeg, Dots(18)));
    FillPlaceholder(document, u"<VagyonSzövegesen>"_s, ValueRTFOr(property->Szövegesen, Dots(22)));
    FillPlaceholder(document, u"<VagyonKészpénz>"_s,
                    ValueRTFOr(cash ? cash->Összeg : nullptr, Ellipses(10)));
    FillPlaceholder(document, u"<VagyonKészpénzSzövegesen>"_s,
                    ValueRTFOrTab(cash ? cash->Szövegesen : nullptr));
    FillPlaceholder(document, u"<VagyonNempénzbeli>"_s,
                    ValueRTFOr(nonCash ? nonCash->Összeg : nullptr, Ellipses(9) + Dots(1)));
    FillPlaceholder(document, u"<VagyonNempénzbeliSzövegesen>"_s,
                    ValueRTFOrTab(nonCash ? nonCash->Szövegesen : nullptr));
    // The search text takes in the \tab before the marker and the \par after it, so the whole
    // paragraph is replaced and each item has to bring its own \tab and \par, as the fragment
    // below does.
    FillListOf<TAlrovat_Hozzájárulás>(
        document, u"\\tab <<VagyonNempénzbeliHozzájárulások>>\\par"_s,
        nonCash ? nonCash->Felsorolás : nullptr, [](const TAlrovat_Hozzájárulás &item, int) {
            // The two \~ are non-breaking spaces in RTF, which hold the name and "értéke" on one
            // line. The escaping is applied to the bare fragment, before the values go in, so the
            // inserted values do not pass through it.
            QString fragment = RTFSourceEscape(
                u"\\tab <NemPénzbeliHozzájárulás>\\~\\~értéke: <NemPénzbeliHozzájárulásÉrtéke>\\par "_s);
            FillPlaceholder(fragment, u"<NemPénzbeliHozzájárulás>"_s,
                            ValueRTFOr(item.Megnevezés, Dots(71)));
            FillPlaceholder(fragment, u"<NemPénzbeliHozzájárulásÉrtéke>"_s,
                            ValueRTFOrTab(item.Érték));
            return fragment;
        });
}

// Returns the finished fragment for one member's contribution, numbered by its place in the list
// plus one. A member without a cash node or without non-cash items still gets a complete fragment,
// with fill-ins where the values would stand.
QString contributionItem(const TAlrovat_TagokTörzsbetétje &item, int index,
                         const TSZMExportContext &context)
{
    QString fragment = context.Template(u"06_bt_tagok_vagyoni_hozzajarulasa_szm_rtfexport"_s);
    const TTagokTörzsbetétjeKészpénz *cash = item.Készpénz;
    FillPlaceholder(fragment, u"<S>"_s, TextToRTF(QString::number(index + 1)));
    FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(item.Név));
    FillPlaceholder(fragment, u"<Összeg>"_s, AmountRTFOr(item.Összeg, Dots(18)));
    FillPlaceholder(fragment, u"<Összetétel>"_s,
                    AmountRTFOr(cash ? cash->Összeg : nullptr, Dots(18)));
    FillPlaceholder(fragment, u"<RendelkezésreBocsátásIdeje>"_s,
                    ValueRTFOrTab(cash ? cash->RendelkezésreBocsátásIdeje : nullptr));
    // The sentence names both ways of paying side by side and the chosen one gets underlined. For
    // "számla" that is the part before the slash, for "házipénztár" the part after it. Any other
    // value, or a missing cash node, leaves the sentence as the sub-template has it.
    const QString manner = u"a társaság pénzforgalmi számlájára / a társaság házipénztárába"_s;
    // One field holds either value here, so the two branches exclude each other.
    // FillCashAndNonCash reads two separate fields instead and can underline both.
    const QString mode = NodeTextOf(cash ? cash->SzolgáltatásMódja1 : nullptr);
    if (mode == u"számla"_s)
        RewriteSentence(fragment, manner,
                        u"\\ul a társaság pénzforgalmi számlájára\\ulnone  / a társaság "
                        "házipénztárába"_s);
    else if (mode == u"házipénztár"_s)
        RewriteSentence(fragment, manner,
                        u"a társaság pénzforgalmi számlájára / \\ul a társaság "
                        "házipénztárába\\ulnone "_s);
    // Only the first non-cash contribution of a member is printed here.
    const auto *nonCash = FirstItemOf<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(
        item.NemPénzbeliHozzájárulás);
    FillPlaceholder(fragment, u"<NemPénzbeliNév>"_s,
                    ValueRTFOr(nonCash ? nonCash->Megnevezés : nullptr, Ellipses(8) + Dots(2)));
    FillPlaceholder(fragment, u"<NemPénzbeliÉrték>"_s,
                    AmountRTFOr(nonCash ? nonCash->Érték : nullptr, Dots(28)));
    FillPlaceholder(fragment, u"<NPRendelkezésreBocsátásIdeje>"_s,
                    ValueRTFOrTab(nonCash ? nonCash->RendelkezésreBocsátásIdeje : nullptr));
    return fragment;
}

// Marks how profit and loss are divided and fills the list of the members' shares. The list
// depends on Felsorolás alone, not on which alternative is stored, so both steps run whenever the
// node exists.
void fillProfitAndLoss(QString &document, const TNyereségFelosztása *profit,
                       const TSZMExportContext &context)
{
    if (!profit)
        return;
    const QString listed = u"az alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a "
                           "veszteség viseléséből egyik tagot sem lehet kizárni:"_s;
    // mid(3) drops the first three characters, "az ", so "az alábbi arányban" becomes "alábbi
    // arányban" and the alternative reads "b)\~ az \i0 alábbi arányban". The article thus stays in
    // front of \i0, which switches italics off. In the first pair the stored value ends in a comma
    // but the alternative in a full stop, so neither can stand in for the other.
    MarkChoice(document, profit->Érték,
               {{u"a vagyoni hozzájárulásuk arányában oszlik meg,"_s,
                 u"a)\\~ \\i0 a vagyoni hozzájárulásuk arányában oszlik meg."_s},
                {listed, u"b)\\~ az \\i0 "_s + listed.mid(3)}});
    FillListOf<TAlrovat_NyereségFelosztása>(
        document, u"\\tab <<TagokNyereségeVesztesége>>\\par"_s, profit->Felsorolás,
        [&](const TAlrovat_NyereségFelosztása &item, int) {
            QString fragment =
                context.Template(u"06_bt_tagok_nyeresege_vesztesege_szm_rtfexport"_s);
            FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(item.Név));
            FillPlaceholder(fragment, u"<NyereségMegosztásánakAránya>"_s,
                            ValueRTFOr(item.Arány, Dots(35)));
            FillPlaceholder(fragment, u"<VeszteségViselésénekAránya>"_s,
                            ValueRTFOr(item.VeszteségArány, Dots(40)));
            return fragment;
        });
}

// Fills the time, place, quorum and voting rights of the members' meeting. Time and place go
// through the function shared with the Kft, which gets a longer fill-in for the months here. A
// missing SzavazatMegosztása does not stop the section: null is passed on for its choice and its
// list.
void fillMembersMeeting(QString &document, const TTagokGyűlése *meeting)
{
    if (!meeting)
        return;
    FillMeetingTimeAndPlace(document, meeting->Gyakoriság, meeting->Hónap, Ellipses(9) + Dots(1),
                            meeting->Helyszín, meeting->TagoltCím);
    MarkChoice(document, meeting->Határozatképesség,
               {{u"több mint felét képviselő szavazásra jogosult tag"_s,
                 u"a) több mint felét képviselő szavazásra jogosult tag"_s},
                {u"%-át képviselő szavazásra jogosult tag"_s,
                 u"b) <SzavazásraJogosultSzázalék> %-át képviselő szavazásra jogosult tag"_s}});
    // The placeholder is part of the text of alternative b) above, so the choice has to be marked
    // first, while that text still holds it unfilled.
    FillPlaceholder(document, u"<SzavazásraJogosultSzázalék>"_s,
                    ValueRTFOr(meeting->HatározatképességSzázalék, Ellipses(1)));
    const TSzavazatMegosztása *votes = meeting->SzavazatMegosztása;
    const QString listed = u"a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden "
                           "tagnak legalább egy szavazata van:"_s;
    MarkChoice(document, votes ? votes->Érték : nullptr,
               {{u"minden tagnak azonos mértékű szavazata van."_s,
                 u"a) \\i0 minden tagnak azonos mértékű szavazata van."_s},
                {listed, u"b) \\i0 "_s + listed}});
    FillListOf<TAlrovat_SzavazatMegosztása>(
        document, u"\\tab <<TagokSzavazatszáma>>\\par"_s, votes ? votes->Felsorolás : nullptr,
        [](const TAlrovat_SzavazatMegosztása &item, int) {
            // The last \par is an empty paragraph that separates one member from the next. The CR
            // LF pairs only break the RTF source into lines and print nothing.
            QString fragment = RTFSourceEscape(u"\\tab Név (Cégnév): <Név>\\par\r\n"
                                               "\\tab szavazat száma: <SzavazatSzáma>\\par\r\n"
                                               "\\par\r\n"_s);
            FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(item.Név));
            FillPlaceholder(fragment, u"<SzavazatSzáma>"_s, ValueRTFOrTab(item.SzavazatSzám));
            return fragment;
        });
}

// A designated member's item: the member, the natural person a legal-person member designates,
// the start (and end) of the relation, the relation sentence.
template<class Item>
QString designatedMemberItem(const Item &item, const QString &subTemplate,
                             const TSZMExportContext &context)
{
    QString fragment = context.Template(subTemplate);
    const TSzemélymutató *person = item.KijelöltTermészetesSzemély;
    FillPlaceholder(fragment, u"<Név>"_s, ValueRTFOrTab(item.Név));
    FillPlaceholder(fragment, u"<TermészetesSzemélyNeve>"_s,
                    ValueRTFOrTab(person ? person->Név : nullptr));
    // The address lies two nodes down and either may be missing, as when the member names no
    // natural person, so both are tested before TagoltCím is read.
    FillPlaceholder(
        fragment, u"<Lakcím>"_s,
        AddressRTFOrTab(person && person->Lakóhely ? person->Lakóhely->TagoltCím : nullptr));
    FillPlaceholder(fragment, u"<JogviszonyKezdete>"_s, ValueRTFOrTab(item.JogviszonyKezdete));
    // The test is made at compile time for each Item type. A type without a JogviszonyVége field
    // drops the statement, which would not compile for it, and one with the field fills the end
    // date.
    if constexpr (requires { item.JogviszonyVége; })
        FillPlaceholder(fragment, u"<JogviszonyVége>"_s, ValueRTFOrTab(item.JogviszonyVége));
    // The sentence carries no marker digit here, because it is rewritten inside the item's own
    // fragment before that reaches the document. If the relation is neither of the known values,
    // it stays as the sub-template has it.
    FillManagementSentence(fragment, item.MegbízásMódja, btRelationSentence());
    return fragment;
}

// Marks one of the five ways of management, a) to e), and then fills the data of all five in turn,
// not just of the chosen one. A way without a node is passed on as null, so its placeholders get
// fill-ins and its marked sentence loses the digit.
void fillManagement(QString &document, const TBetétiTársaságÜzletvezetésKépviselet *management,
                    const TSZMExportContext &context)
{
    if (!management)
        return;
    // In each pair the stored value comes first and the printed alternative second, and they are
    // not interchangeable: in a) the value ends in a comma and the alternative in a full stop,
    // while in c) both keep the comma.
    MarkChoice(
        document, management->Érték,
        {{u"minden beltag időbeli korlátozás nélkül jogosult,"_s,
          u"a) \\tab\\i0 minden beltag időbeli korlátozás nélkül jogosult."_s},
         {u"az alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül jogosult(ak):"_s,
          u"b) \\tab az \\i0 alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül "
          "jogosult(ak):"_s},
         {u"minden beltag határozott ideig jogosult,"_s,
          u"c) \\tab\\i0 minden beltag határozott ideig jogosult,"_s},
         {u"az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"_s,
          u"d) \\tab\\i0 az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"_s},
         // The stored value says "üzletvezetésre", the deed "ügyvezetésre".
         {u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás "
          "nélkül jogosult:"_s,
          u"e) \\tab\\i0 az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, időbeli "
          "korlátozás nélkül jogosult:"_s}});

    const TMindenTagKorlátozásNélkülJogosult *all = management->MindenTagKorlátozásNélkülJogosult;
    FillPlaceholder(document, u"<ÜzletvezetésJogviszonyKezdete>"_s,
                    ValueRTFOrTab(all ? all->JogviszonyKezdete : nullptr));
    // Markers 1, 3 and 5 belong to a), c) and e), where one relation covers the whole alternative.
    // In b) and d) each listed member has a relation of its own, which designatedMemberItem fills.
    fillMarkedRelation(document, u"1"_s, all ? all->MegbízásMódja : nullptr);
    FillListOf<TAlrovat_IdőbeliKorlátozásNélkülJogosultak>(
        document, u"\\super\\tab\\nosupersub <<KorlátozásNélküliTagok>>\\par"_s,
        management->IdőbeliKorlátozásNélkülJogosultak,
        [&](const TAlrovat_IdőbeliKorlátozásNélkülJogosultak &item, int) {
            return designatedMemberItem(item, u"06_bt_korlatozas_nelkuli_tagok_szm_rtfexport"_s,
                                        context);
        });

    const TMindenBeltagHatározottIdeigJogosult *fixed =
        management->MindenBeltagHatározottIdeigJogosult;
    FillPlaceholder(document, u"<BeltagHatározottIdejűJogosultságKezdete>"_s,
                    ValueRTFOrTab(fixed ? fixed->JogviszonyKezdete : nullptr));
    FillPlaceholder(document, u"<BeltagHatározottIdejűJogosultságVége>"_s,
                    ValueRTFOrTab(fixed ? fixed->JogviszonyVége : nullptr));
    fillMarkedRelation(document, u"3"_s, fixed ? fixed->MegbízásMódja : nullptr);
    FillListOf<TAlrovat_HatározottIdeigJogosultak>(
        document, u"\\super\\tab\\nosupersub <<HatározottIdejűTagok>>\\par"_s,
        management->HatározottIdeigJogosultak,
        [&](const TAlrovat_HatározottIdeigJogosultak &item, int) {
            return designatedMemberItem(item, u"06_bt_hatarozott_ideju_tagok_szm_rtfexport"_s,
                                        context);
        });

    const TIdőbeliKorlátozásNélkülJogosultSzemély *sole =
        management->IdőbeliKorlátozásNélkülJogosultSzemély;
    // A member that is a natural person may have no designated person, so sole and designated are
    // tested separately: the member's own name can print while the designated name and address get
    // fill-ins.
    const TSzemélymutató *designated = sole ? sole->KijelöltTermészetesSzemély : nullptr;
    FillPlaceholder(document, u"<KorlátozásNélküliTagNeve>"_s,
                    ValueRTFOrTab(sole ? sole->Név : nullptr));
    FillPlaceholder(document, u"<JogiSzemélyTagÁltalKijelöltNeve>"_s,
                    ValueRTFOrTab(designated ? designated->Név : nullptr));
    FillPlaceholder(document, u"<JogiSzemélyTagÁltalKijelöltLakcíme>"_s,
                    AddressRTFOrTab(designated && designated->Lakóhely
                                        ? designated->Lakóhely->TagoltCím
                                        : nullptr));
    FillPlaceholder(document, u"<JogiSzemélyTagÁltalKijelöltJogviszonyKezdete>"_s,
                    ValueRTFOrTab(sole ? sole->JogviszonyKezdete : nullptr));
    fillMarkedRelation(document, u"5"_s, sole ? sole->MegbízásMódja : nullptr);
}

} // namespace

// Fills the Bt sections in the order of the deed. Both ÁltalánosAdatok and CégformátólFüggőAdatok
// are needed; if either is null the document is left as it came in. Below this test the two
// pointers are used freely, but the section nodes read from them may still be null and are tested
// by the helpers.
void FillBtSections(QString &document, const TSzerződésminta &model,
                    const TSZMExportContext &context)
{
    const TÁltalánosAdatok *general = model.ÁltalánosAdatok;
    const TCégformátólFüggőAdatok *data = model.CégformátólFüggőAdatok;
    if (!general || !data)
        return;

    // 1.-2. Partners, numbered by their position.
    fillPartners(document, u"<<TársaságBeltagjai>>\\par"_s, data->BetétiTársaságBeltagja,
                 u"06_bt_beltag_szm_rtfexport"_s, context);
    fillPartners(document, u"<<TársaságKültagjai>>\\par"_s, data->BetétiTársaságKültagja,
                 u"06_bt_kultag_szm_rtfexport"_s, context);

    // 3.-4. The company's property and the members' contributions.
    fillProperty(document, general->TársaságVagyona);
    // The index is handed on because contributions are numbered by their place in the list, like
    // the partners; the Kft takes the number from the item instead.
    FillListOf<TAlrovat_TagokTörzsbetétje>(document, u"<<TagokVagyonihozzájárulása>>\\par"_s,
                                           general->TagokTörzsbetétje,
                                           [&](const TAlrovat_TagokTörzsbetétje &item, int index) {
                                               return contributionItem(item, index, context);
                                           });

    // 5.-7. Additional payment, profit and loss, the members' meeting.
    FillAdditionalPaymentSection(
        document, data->Pótbefizetés,
        u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó "
        "tagok gyűlésén"_s,
        u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
        "jóváhagyó tagok gyűlésén"_s);
    fillProfitAndLoss(document, general->NyereségFelosztása, context);
    fillMembersMeeting(document, data->TagokGyűlése);

    // 8.-10. Management, company managers, closing provisions.
    fillManagement(document, data->BetétiTársaságÜzletvezetésKépviselet, context);
    FillCompanyManagerSection(document, model);
    // The lambda runs inside this call, between the date and the countersignature, so the captured
    // references have to last no longer than that. It gets the document back as d.
    FillClosingProvisions(
        document, general->ZáróRendelkezések,
        {u"a)\\~ \\i0 a Cégközlönyben "_s, u"b)\\~ \\i0 a társaság honlapján\\super "_s,
         Ellipses(29) + Dots(1), [&](QString &d) {
             // Both partner lists go into one signature list, Beltag first and then Kültag, in
             // place of a single marker.
             FillSignatureList(d, u"\\tab <<TagokAláírása>>\\par"_s,
                               {data->BetétiTársaságBeltagja, data->BetétiTársaságKültagja});
         }});
}
