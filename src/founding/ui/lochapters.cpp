/*
 * Describes, for each of the nine deed types, which stripes the data entry shows and in what
 * order. A layout is an opening stripe class, a window title and a list of chapters, each made of
 * a caption, a second string without spaces and a stripe class. One function builds each layout,
 * and LOLayout keeps the results in a table indexed by type. Every layout starts with the general
 * data and ends with the date and the countersignature, but the chapters between them differ, so a
 * change to a shared chapter usually has to be repeated in several functions.
 */
#include "founding/ui/lochapters.h"

#include "founding/ui/lokezdete.h"
#include "founding/ui/stripes/altalanos.h"
#include "founding/ui/stripes/atruhazas.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/felosztas.h"
#include "founding/ui/stripes/felugyelobizottsag.h"
#include "founding/ui/stripes/gyules.h"
#include "founding/ui/stripes/kepviselet.h"
#include "founding/ui/stripes/konyvvizsgalo.h"
#include "founding/ui/stripes/potbefizetes.h"
#include "founding/ui/stripes/tagsag.h"
#include "founding/ui/stripes/tevekenyseg.h"
#include "founding/ui/stripes/toke.h"
#include "founding/ui/stripes/uzletresz.h"
#include "founding/ui/stripes/vezetestipus.h"
#include "founding/ui/stripes/vezetesugyvezeto.h"
#include "founding/ui/stripes/vezeto.h"
#include "founding/ui/stripes/zaro.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// Shortens StripeClass so that a chapter fits on a row. The pointer stands for the stripe's type,
// the same kind of value a stripe returns from ClassType(), so a layout can name a stripe without
// holding an instance. The header that declares T must be included above.
template<class T>
const TkyStripeClass *S()
{
    return StripeClass<T>();
}

// The chapters of each type in the order of the deed.

TLOLayout bt()
{
    // Beltagok and Kültagok use the same stripe class, so only the caption and the second string
    // tell the two chapters apart; looking a chapter up by class alone would confuse them. The
    // caption and the second string are separate values and need not match: "Cégvezető" goes with
    // "Cégvezetők". Changing the wording of a caption therefore must not touch the second string.
    // Here the joint representation chapter stands before Cégvezető, an order that only kkt()
    // shares.
    return {
        S<TkyLOTarsasagiSzerzodesKezdeteBt>(),
        u"Társasági szerződés - adatbevitel"_s,
        {
            {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosAltalanosAdatok>()},
            {u"Beltagok"_s, u"Beltagok"_s, S<TkyLOTagsagBTTagok>()},
            {u"Kültagok"_s, u"Kültagok"_s, S<TkyLOTagsagBTTagok>()},
            {u"Tevékenységi körök"_s, u"TevékenységiKörök"_s, S<TkyLOTEAORTevekenysegiKorok>()},
            {u"Működés időtartama"_s, u"MűködésIdőtartama"_s, S<TkyLOIdoMukodesIdotartama>()},
            {u"Vagyon"_s, u"Vagyon"_s, S<TkyLOTokeVagyon>()},
            {u"Pótbefizetés"_s, u"Pótbefizetés"_s, S<TkyLOPotbefizetesPotbefizetes>()},
            {u"Tagok gyűlése"_s, u"TagokGyűlése"_s, S<TkyLOGyulesTagokGyulese>()},
            {u"Ügyvezetés és képviselet"_s, u"ÜgyvezetésKépviselet"_s, S<TkyLOCommonMegbizatas>()},
            {u"Együttes képviselet"_s, u"EgyüttesKépviselet"_s, S<TkyLOKepviseletKepviselet>()},
            {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetok>()},
            {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
             S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
            {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
            {u"Közlemény helye"_s, u"KözleményHelye"_s, S<TkyLOCommonKozlemenyHelye>()},
            {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
            {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
        }};
}

// Has eighteen chapters, with the business share, its transfer, profit distribution and the
// members' meeting between the capital and the management. Unlike bt(), it puts Cégvezető before
// joint representation and uses the TkyLOVezetoCegvezetokKepviseletiJogMegadhato stripe for it.
// The same stripe serves the single-member form and both share company layouts, so a change in
// that class reaches four layouts.
TLOLayout kft()
{
    // Some second strings differ from their captions by more than the spaces: "Üzletrész" goes
    // with "KözösÜzletrész", and "Taggyűlés" with "TagGyűlés", where the capital in the middle
    // matters to an exact comparison.
    return {
        S<TkyLOTarsasagiSzerzodesKezdeteKft>(),
        u"Társasági szerződés - adatbevitel"_s,
        {
            {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosAltalanosAdatok>()},
            {u"Tagok"_s, u"Tagok"_s, S<TkyLOTagsagKFTTagok>()},
            {u"Tevékenységi körök"_s, u"TevékenységiKörök"_s, S<TkyLOTEAORTevekenysegiKorok>()},
            {u"Működés időtartama"_s, u"MűködésIdőtartama"_s, S<TkyLOIdoMukodesIdotartama>()},
            {u"Törzstőke"_s, u"Törzstőke"_s, S<TkyLOTokeTorzstoke>()},
            {u"Pótbefizetés"_s, u"Pótbefizetés"_s, S<TkyLOPotbefizetesPotbefizetes>()},
            {u"Üzletrész"_s, u"KözösÜzletrész"_s, S<TkyLOUzletreszKozosUzletresz>()},
            {u"Üzletrész átruházás"_s, u"ÜzletrészÁtruházás"_s,
             S<TkyLOAtruhazasUzletreszAtruhazas>()},
            {u"Nyereségfelosztás"_s, u"NyereségFelosztás"_s, S<TkyLOFelosztasNyeresegFelosztas>()},
            {u"Taggyűlés"_s, u"TagGyűlés"_s, S<TkyLOGyulesTaggyules>()},
            {u"Ügyvezetés és képviselet"_s, u"ÜgyvezetésKépviselet"_s,
             S<TkyLOVezetesKFTUgyvezetes>()},
            {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>()},
            {u"Együttes képviselet"_s, u"EgyüttesKépviselet"_s, S<TkyLOKepviseletKepviselet>()},
            {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
             S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
            {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
            {u"Közlemény helye"_s, u"KözleményHelye"_s, S<TkyLOCommonKozlemenyHelye>()},
            {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
            {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
        }};
}

// The single-member form of kft(), with fourteen chapters instead of eighteen. Supplementary
// payment, the business share, its transfer and the members' meeting are left out, and the member
// list gives way to one founder. Profit distribution has its own single-member stripe, while the
// capital and management stripes are the same classes as in kft(), so a change in those shows in
// both.
TLOLayout egyszKft()
{
    return {
        S<TkyAlapitoOkiratKezdeteEgyszKft>(),
        u"Alapító okirat - adatbevitel"_s,
        {
            {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosAltalanosAdatok>()},
            {u"Alapító"_s, u"Alapító"_s, S<TkyLOTagsagEKFTTag>()},
            {u"Tevékenységi körök"_s, u"TevékenységiKörök"_s, S<TkyLOTEAORTevekenysegiKorok>()},
            {u"Működés időtartama"_s, u"MűködésIdőtartama"_s, S<TkyLOIdoMukodesIdotartama>()},
            {u"Törzstőke"_s, u"Törzstőke"_s, S<TkyLOTokeTorzstoke>()},
            {u"Nyereségfelosztás"_s, u"NyereségFelosztás"_s,
             S<TkyLOFelosztasEgyszemelyesNyeresegFelosztas>()},
            {u"Ügyvezetés és képviselet"_s, u"ÜgyvezetésKépviselet"_s,
             S<TkyLOVezetesKFTUgyvezetes>()},
            {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>()},
            {u"Együttes képviselet"_s, u"EgyüttesKépviselet"_s, S<TkyLOKepviseletKepviselet>()},
            {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
             S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
            {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
            {u"Közlemény helye"_s, u"KözleményHelye"_s, S<TkyLOCommonKozlemenyHelye>()},
            {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
            {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
        }};
}

// Follows the outline of kft(), with shareholders, share capital, shares, share transfer and a
// general meeting in place of the corresponding chapters. Supplementary payment and profit
// distribution use the very same stripe classes as kft(). Note the spelling of the second strings
// "AlapTőke" and "Részvény": the first has an inner capital, the second is singular although its
// caption is plural.
TLOLayout zrt()
{
    return {
        S<TkyLOAlapszabalyKezdeteZrt>(),
        u"Alapszabály - adatbevitel"_s,
        {
            {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosAltalanosAdatok>()},
            {u"Részvényesek"_s, u"Részvényesek"_s, S<TkyLOTagsagZRTTagok>()},
            {u"Tevékenységi körök"_s, u"TevékenységiKörök"_s, S<TkyLOTEAORTevekenysegiKorok>()},
            {u"Működés időtartama"_s, u"MűködésIdőtartama"_s, S<TkyLOIdoMukodesIdotartama>()},
            {u"Alaptőke"_s, u"AlapTőke"_s, S<TkyLOTokeAlaptoke>()},
            {u"Részvények"_s, u"Részvény"_s, S<TkyLOTokeReszveny>()},
            {u"Pótbefizetés"_s, u"Pótbefizetés"_s, S<TkyLOPotbefizetesPotbefizetes>()},
            {u"Részvényátruházás"_s, u"RészvényÁtruházás"_s, S<TkyLOAtruhazasReszvenyAtruhazas>()},
            {u"Nyereségfelosztás"_s, u"NyereségFelosztás"_s, S<TkyLOFelosztasNyeresegFelosztas>()},
            {u"Közgyűlés"_s, u"Közgyűlés"_s, S<TkyLOGyulesKozGyules>()},
            {u"Ügyvezetés és képviselet"_s, u"ÜgyvezetésKépviselet"_s,
             S<TkyLOVezetesZrtUgyvezetes>()},
            {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>()},
            {u"Együttes képviselet"_s, u"EgyüttesKépviselet"_s, S<TkyLOKepviseletKepviselet>()},
            {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
             S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
            {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
            {u"Közlemény helye"_s, u"KözleményHelye"_s, S<TkyLOCommonKozlemenyHelye>()},
            {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
            {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
        }};
}

// The single-shareholder form of zrt(), without supplementary payment, share transfer and the
// general meeting, which leaves fifteen chapters. Capital and shares have stripes of their own
// here but keep the second strings "AlapTőke" and "Részvény", so those two strings alone do not
// say which class is shown. Profit distribution is shared with egyszKft(), management with zrt().
TLOLayout egyszZrt()
{
    return {
        S<TkyAlapszabalyKezdeteEgyszZrt>(),
        u"Alapszabály - adatbevitel"_s,
        {
            {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosAltalanosAdatok>()},
            {u"Részvényes"_s, u"Részvényes"_s, S<TkyLOTagsagEZRTTag>()},
            {u"Tevékenységi körök"_s, u"TevékenységiKörök"_s, S<TkyLOTEAORTevekenysegiKorok>()},
            {u"Működés időtartama"_s, u"MűködésIdőtartama"_s, S<TkyLOIdoMukodesIdotartama>()},
            {u"Alaptőke"_s, u"AlapTőke"_s, S<TkyLOTokeEZRTAlaptoke>()},
            {u"Részvények"_s, u"Részvény"_s, S<TkyLOTokeEZRTReszveny>()},
            {u"Nyereségfelosztás"_s, u"NyereségFelosztás"_s,
             S<TkyLOFelosztasEgyszemelyesNyeresegFelosztas>()},
            {u"Ügyvezetés és képviselet"_s, u"ÜgyvezetésKépviselet"_s,
             S<TkyLOVezetesZrtUgyvezetes>()},
            {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetokKepviseletiJogMegadhato>()},
            {u"Együttes képviselet"_s, u"EgyüttesKépviselet"_s, S<TkyLOKepviseletKepviselet>()},
            {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
             S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
            {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
            {u"Közlemény helye"_s, u"KözleményHelye"_s, S<TkyLOCommonKozlemenyHelye>()},
            {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
            {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
        }};
}

// From the activities chapter onward this list equals that of bt(), row for row, including joint
// representation before Cégvezető. Only the opening stripe and the members differ: one Tagok
// chapter stands where bt() has two. An edit to the common part most likely belongs in both
// functions.
TLOLayout kkt()
{
    return {
        S<TkyLOTarsasagiSzerzodesKezdeteKkt>(),
        u"Társasági szerződés - adatbevitel"_s,
        {
            {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosAltalanosAdatok>()},
            {u"Tagok"_s, u"Tagok"_s, S<TkyLOTagsagKKTTagok>()},
            {u"Tevékenységi körök"_s, u"TevékenységiKörök"_s, S<TkyLOTEAORTevekenysegiKorok>()},
            {u"Működés időtartama"_s, u"MűködésIdőtartama"_s, S<TkyLOIdoMukodesIdotartama>()},
            {u"Vagyon"_s, u"Vagyon"_s, S<TkyLOTokeVagyon>()},
            {u"Pótbefizetés"_s, u"Pótbefizetés"_s, S<TkyLOPotbefizetesPotbefizetes>()},
            {u"Tagok gyűlése"_s, u"TagokGyűlése"_s, S<TkyLOGyulesTagokGyulese>()},
            {u"Ügyvezetés és képviselet"_s, u"ÜgyvezetésKépviselet"_s, S<TkyLOCommonMegbizatas>()},
            {u"Együttes képviselet"_s, u"EgyüttesKépviselet"_s, S<TkyLOKepviseletKepviselet>()},
            {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetok>()},
            {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
             S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
            {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
            {u"Közlemény helye"_s, u"KözleményHelye"_s, S<TkyLOCommonKozlemenyHelye>()},
            {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
            {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
        }};
}

// Thirteen chapters for a single member, with capital, profit distribution and management stripes
// that no other layout uses. There is no chapter for the place of announcements; the vi() and
// egyszVi() layouts lack it too. Cégvezető uses the plain TkyLOVezetoCegvezetok stripe, as in
// bt().
TLOLayout ec()
{
    return {S<TkyLOAlapitoOkiratKezdeteEc>(),
            u"Alapító okirat - adatbevitel"_s,
            {
                {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosAltalanosAdatok>()},
                {u"Tag"_s, u"Tag"_s, S<TkyLOTagsagECTag>()},
                {u"Tevékenységi körök"_s, u"TevékenységiKörök"_s, S<TkyLOTEAORTevekenysegiKorok>()},
                {u"Működés időtartama"_s, u"MűködésIdőtartama"_s, S<TkyLOIdoMukodesIdotartama>()},
                {u"Tőke"_s, u"Tőke"_s, S<TkyLOTokeECToke>()},
                {u"Nyereségfelosztás"_s, u"NyereségFelosztás"_s,
                 S<TkyLOFelosztasECNyeresegFelosztas>()},
                {u"Ügyvezetés és képviselet"_s, u"ÜgyvezetésKépviselet"_s,
                 S<TkyLOVezetesECUgyvezetes>()},
                {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetok>()},
                {u"Együttes képviselet"_s, u"EgyüttesKépviselet"_s, S<TkyLOKepviseletKepviselet>()},
                {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
                 S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
                {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
                {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
                {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
            }};
}

// Takes the capital, supplementary payment, business share, transfer and profit distribution
// stripes from kft(), but has its own general data, members and meeting stripes. A single main
// activity replaces the activities list, and there is no chapter for the duration of operation.
// The management chapter is captioned "Irodavezető" yet keeps the second string
// "ÜgyvezetésKépviselet", as in the other layouts.
TLOLayout vi()
{
    return {
        S<TkyLOAlapitoOkiratKezdeteVhi>(),
        u"Alapító okirat - adatbevitel"_s,
        {
            {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosVHIAltalanosAdatok>()},
            {u"Tagok"_s, u"Tagok"_s, S<TkyLOTagsagVHITagok>()},
            {u"Főtevékenység"_s, u"Főtevékenység"_s, S<TkyLOTEAORFotevekenyseg>()},
            {u"Törzstőke"_s, u"Törzstőke"_s, S<TkyLOTokeTorzstoke>()},
            {u"Pótbefizetés"_s, u"Pótbefizetés"_s, S<TkyLOPotbefizetesPotbefizetes>()},
            {u"Üzletrész"_s, u"KözösÜzletrész"_s, S<TkyLOUzletreszKozosUzletresz>()},
            {u"Üzletrész átruházás"_s, u"ÜzletrészÁtruházás"_s,
             S<TkyLOAtruhazasUzletreszAtruhazas>()},
            {u"Nyereségfelosztás"_s, u"NyereségFelosztás"_s, S<TkyLOFelosztasNyeresegFelosztas>()},
            {u"Taggyűlés"_s, u"TagGyűlés"_s, S<TkyLOGyulesVHITaggyules>()},
            {u"Irodavezető"_s, u"ÜgyvezetésKépviselet"_s, S<TkyloVezetesVHIUgyvezetes>()},
            {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetok>()},
            {u"Együttes képviselet"_s, u"EgyüttesKépviselet"_s, S<TkyLOKepviseletKepviselet>()},
            {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
             S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
            {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
            {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
            {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
        }};
}

// The single-founder form of vi(), reduced from sixteen chapters to eleven. It is the only layout
// without a joint representation chapter, so code that walks the layouts cannot count on finding
// one.
TLOLayout egyszVi()
{
    return {
        S<TkyLOAlapitoOkiratKezdeteEvhi>(),
        u"Alapító okirat - adatbevitel"_s,
        {
            {u"Általános adatok"_s, u"ÁltalánosAdatok"_s, S<TkyLOAltalanosVHIAltalanosAdatok>()},
            {u"Alapító"_s, u"Alapító"_s, S<TkyloTagsagEVHITag>()},
            {u"Főtevékenység"_s, u"Főtevékenység"_s, S<TkyLOTEAORFotevekenyseg>()},
            {u"Törzstőke"_s, u"Törzstőke"_s, S<TkyLOTokeTorzstoke>()},
            {u"Nyereségfelosztás"_s, u"NyereségFelosztás"_s,
             S<TkyLOFelosztasEgyszemelyesNyeresegFelosztas>()},
            {u"Irodavezető"_s, u"ÜgyvezetésKépviselet"_s, S<TkyLOVezeteseVHIUgyvezetes>()},
            {u"Cégvezető"_s, u"Cégvezetők"_s, S<TkyLOVezetoCegvezetok>()},
            {u"Felügyelőbizottság"_s, u"FelügyelőBizottság"_s,
             S<TkyLOFelugyeloBizottsagFelugyeloBizottsag>()},
            {u"Könyvvizsgáló"_s, u"Könyvvizsgáló"_s, S<TkyLOKonyvvizsgaloKonyvvizsgalo>()},
            {u"Kelt"_s, u"Kelt"_s, S<TkyLOCommonKelt>()},
            {u"Ellenjegyzés"_s, u"Ellenjegyzés"_s, S<TkyLOEllenjegyzes>()},
        }};
}

} // namespace

// Returns the layout of a type, or null when the type lies outside the table, so a caller has to
// test the result. The pointer refers to static storage: the caller does not own it, and it stays
// valid between calls.
const TLOLayout *LOLayout(TLOType type)
{
    // Built once, on the first call. The order must follow the enumerators of TLOType, consecutive
    // from tlotBtTársaságiSzerződés; the compiler does not check this, and a swapped entry would
    // silently give one deed type the chapters of another.
    static const TLOLayout layouts[] = {bt(),  kft(), egyszKft(), zrt(),    egyszZrt(),
                                        kkt(), ec(),  vi(),       egyszVi()};
    // Counts from the first deed type, so that one gives 0 and bt(), the value three above it
    // gives 3 and zrt(), and the value eight above gives egyszVi(). A value below the first turns
    // negative and one nine above reaches the array size; both are turned away next.
    const int index = int(type) - int(tlotBtTársaságiSzerződés);
    if (index < 0 || index >= int(std::size(layouts)))
        return nullptr;
    return &layouts[index];
}

} // namespace founding
