/*
 * Fills the parts of a one-member Kft's deed that depend on this form, editing one RTF string in
 * place. The values come from two blocks of the model, the general data and the form-dependent
 * data, and go to helpers that look for exact placeholders or sentences in the text. Each search
 * runs on the result of the steps before it, so a step that uses a sentence as its anchor has to
 * come before one that changes that sentence. The first item of the member list serves twice: as
 * the founder at the start and as the signer at the end.
 */
#include "export/szmrtfexport_kft.h"

#include "export/foundingtext.h"
#include "export/rtftext.h"

#include "contract/model/szerzodesminta.h"

using namespace Qt::Literals::StringLiterals;
using contract::TAlrovat_TagokTörzsbetétje, contract::TCégformátólFüggőAdatok,
    contract::TNyereségFelosztása, contract::TPótbefizetés, contract::TSzerződésminta,
    contract::TÁltalánosAdatok;

// The one-member Kft: the founder and the founder's contribution stand in the base template
// itself; the other sections are the Kft's with this form's texts.
void Fill1szKftSections(QString &document, const TSzerződésminta &model,
                        const TSZMExportContext &context)
{
    const TÁltalánosAdatok *general = model.ÁltalánosAdatok;
    const TCégformátólFüggőAdatok *data = model.CégformátólFüggőAdatok;
    // Both blocks are dereferenced unchecked below; if either is missing, the document is left as
    // it came, placeholders included.
    if (!general || !data)
        return;

    // 1. The founder.
    const TAlrovat *founder = FirstItem(data->KftTagokAdatai);
    const TMemberParts parts = MemberParts(founder);
    // The names are matched by position, so they must keep the field order of
    // TPersonOrFirmPlaceholders.
    FillPersonOrFirm(document, parts.Személymutató, parts.CégAzonosító,
                     {u"<TársaságAlapítójánakNeve>"_s, u"<TársaságAlapítójánakLakcíme>"_s,
                      u"<AlapítóCégCégnév>"_s, u"<AlapítóCégCégjegyzékSzám>"_s,
                      u"<AlapítóCégSzékhely>"_s, u"<KépviseletreJogosultNeve>"_s,
                      u"<KépviseletreJogosultLakcím>"_s});

    // 2. Capital: no percentage, and a dotted fill-in for the non-cash amount.
    FillCapitalSection(document, general->TársaságVagyona, Dots(18), false);

    // 3. The founder's contribution, without a choice of the non-cash time.
    const auto *contribution = FirstItemOf<TAlrovat_TagokTörzsbetétje>(general->TagokTörzsbetétje);
    // The name comes from the contribution item, not from the founder's data above, so the two
    // texts can differ if the model's lists do.
    FillPlaceholder(document, u"<TörzsbetétesNeve>"_s,
                    ValueRTFOrTab(contribution ? contribution->Név : nullptr));
    FillPlaceholder(document, u"<TörzsbetétÖsszege>"_s,
                    AmountRTFOr(contribution ? contribution->Összeg : nullptr, Dots(18)));
    FillPlaceholder(document, u"<TörzsbetétÖsszetételeKészpénz>"_s,
                    AmountRTFOr(contribution && contribution->Készpénz
                                    ? contribution->Készpénz->Összeg
                                    : nullptr,
                                Dots(18)));
    const TContributionForm form{
        QString(), u"\\tab <<TörzsbetétNemPénzbeliMegnevezéseÉsÉrtéke>>\\par"_s,
        u"\\tab     megnevezése: <NemPénzbeliNév> értéke: <NemPénzbeliÉrték> <Pénznem>\\par"_s,
        Dots(79), u"\\tab"_s};
    if (contribution) {
        // Takes the item by reference, hence the separate branch for a null contribution.
        FillCashAndNonCash(document, *contribution, form);
    } else { // a damaged file without the item: the fill-ins, an empty list
        FillPlaceholder(document, u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s, Ellipses(5));
        FillPlaceholder(document, u"<PénzbetétRendelkezésreBocsátásIdeje>"_s, Ellipses(14));
        // The search string includes the \tab and \par around the list placeholder, so replacing
        // it with nothing removes the whole paragraph and leaves no blank line.
        ReplaceList(document, form.NonCashSearch, QString());
    }

    // 4. The additional payment and the profit: an older template's own wordings after their
    // chapters' fixed texts, and its highest amount of the additional payment after them (written
    // first, as each line goes right after the chapter's text).
    if (const TPótbefizetés *payment = data->Pótbefizetés;
        payment && !NodeTextOf(payment->Összeg).isEmpty()) {
        const QString currency = NodeTextOf(payment->Pénznem);
        // With both texts present the result reads: fixed text, kept wording, highest amount. An
        // empty currency or HUF is printed as "Ft"; another one, such as EUR, stays as stored.
        WriteLineAfter(
            document,
            u"pótbefizetést az alapítói határozatában, az annak feltételeit is "
            u"meghatározva írhat elő."_s,
            GuardedTextRTF(u"A pótbefizetés legmagasabb összege: "_s +
                           FormatHungarianNumber(NodeTextOf(payment->Összeg)) + u' ' +
                           (currency.isEmpty() || currency == u"HUF"_s ? u"Ft"_s : currency) +
                           u'.'));
    }
    WriteKeptClause(document,
                    u"pótbefizetést az alapítói határozatában, az annak feltételeit is "
                    u"meghatározva írhat elő."_s,
                    data->Pótbefizetés && data->Pótbefizetés->Gyakoriság
                        ? data->Pótbefizetés->Gyakoriság->Érték
                        : nullptr);
    const TNyereségFelosztása *profit = general->NyereségFelosztása;
    WriteKeptClause(document, u"jogosult / nem jogosult osztalékelőleg fizetéséről határozni."_s,
                    profit ? profit->Érték : nullptr);

    // 5.-8. Dividend advance, officers, closing provisions.
    MarkDividendAdvance(document, model, KftDividendAdvance());
    FillManagingDirectors(document, model, u"\\tab <<Ügyvezetők>>\\par"_s,
                          u"09_egysz_kft_ugyvezeto_szm_rtfexport"_s,
                          {u"A vezető tisztségviselő a társaság ügyvezetését megbízási "
                           "jogviszonyban / munkaviszonyban  látja el."_s,
                           u"A vezető tisztségviselő a társaság ügyvezetését \\ul megbízási "
                           "jogviszonyban\\ulnone  / munkaviszonyban  látja el."_s,
                           u"A vezető tisztségviselő a társaság ügyvezetését megbízási "
                           "jogviszonyban / \\ul munkaviszonyban\\ulnone   látja el."_s},
                          context);
    FillCompanyManagerSection(document, model);
    FillSupervisoryBoardSection(document, data->FelügyelőBizottság,
                                u"09_kft_felugyelobizottsag_szm_rtfexport"_s, context);
    FillClosingProvisions(document, general->ZáróRendelkezések,
                          {u"a)\\~ \\i0 a Cégközlönyben"_s, u"b)\\~ \\i0 a társaság honlapján"_s,
                           Dots(73), [&](QString &d) {
                               // The lambda holds founder by reference to a local variable, so it
                               // must not outlive this call.
                               FillPlaceholder(d, u"<AlapítóAláírása>"_s,
                                               TextToRTF(MemberName(founder)));
                           }});
}
