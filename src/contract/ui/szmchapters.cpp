#include "contract/ui/szmchapters.h"

#include "contract/ui/sections/cegjegyzes.h"
#include "contract/ui/sections/cegnev.h"
#include "contract/ui/sections/cegvezeto.h"
#include "contract/ui/sections/hatarozat.h"
#include "contract/ui/sections/konyvvizsgalo.h"
#include "contract/ui/sections/kozgyules.h"
#include "contract/ui/sections/reszveny.h"
#include "contract/ui/sections/tagok.h"
#include "contract/ui/sections/testuletek.h"
#include "contract/ui/sections/torzstoke.h"
#include "contract/ui/sections/vagyon.h"
#include "contract/ui/sections/zaro.h"
#include "contract/ui/szerzodesmintakezdete.h"

using namespace Qt::StringLiterals;

namespace contract {

namespace {

template<class T>
const TkyStripeClass *F()
{
    return StripeClass<T>();
}

const QString Általános = u"ÁltalánosAdatok"_s;
const QString Cégforma = u"CégformátólFüggőAdatok/"_s;
const QString Adat = u"ÁltalánosAdatok/"_s;

// The chapters of each form in the order of the deed. A chapter whose frame is not part of the
// program yet is left out of its table; it takes its place here by one line.

TSZMLayout kft()
{
    return {F<TkySzerzodesmintaKezdeteKft>(),
            u"Társasági szerződés"_s,
            {
                {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
                 F<TkySZM_cegnev_szekhely_telephely_kft>(), Általános},
                {u"II. A társaság tagjai"_s, F<TkySZM_tagok_adatai_kft>(),
                 Cégforma + u"KftTagokAdatai"_s},
                {u"V. A társaság törzstőkéje"_s, F<TkySZM_tarsasag_torzstokeje_kft>(),
                 Adat + u"TársaságVagyona"_s},
                {u"VI. Az egyes tagok törzsbetétje"_s, F<TkySZM_tag_torzsbetetje_kft>(),
                 Adat + u"TagokTörzsbetétje"_s},
                {u"XIII. Cégvezető"_s, F<TkySZM_cegvezeto_kft>(), Adat + u"Cégvezető"_s},
                {u"XIV. Cégjegyzés"_s, F<TkySZM_cegjegyzes_kft>(), Adat + u"Cégjegyzés"_s},
                {u"XV. Felügyelőbizottság"_s, F<TkySZM_felugyelobizottsag_kft>(),
                 Cégforma + u"FelügyelőBizottság"_s},
                {u"XVI. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo_kft>(), Adat + u"Könyvvizsgáló"_s},
                {u"XVII. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_kft>(), {}},
                {u"XVIII. Egyéb rendelkezések"_s, F<TkySZM_egyeb_rendelkezesek_kft>(),
                 Adat + u"ZáróRendelkezések"_s},
            }};
}

TSZMLayout egyszKft()
{
    TSZMLayout layout{
        F<TkySzerzodesmintaKezdeteEgyszKft>(),
        u"Alapító okirat"_s,
        {
            {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_egysz_kft>(), Általános},
            {u"II. A társaság alapítója"_s, F<TkySZM_tagok_adatai_egysz_kft>(),
             Cégforma + u"KftTagokAdatai"_s},
            {u"V. A társaság törzstőkéje"_s, F<TkySZM_tarsasag_torzstokeje_egysz_kft>(),
             Adat + u"TársaságVagyona"_s},
            {u"VI. A tag törzsbetétje"_s, F<TkySZM_tag_torzsbetetje_egysz_kft>(),
             Adat + u"TagokTörzsbetétje"_s},
            {u"XI. Az alapítói határozat"_s, F<TkySZM_alapitoi_hatarozat_egysz_kft>(), {}},
            {u"XIII. Cégvezető"_s, F<TkySZM_cegvezeto_kft>(), Adat + u"Cégvezető"_s},
            {u"XIV. Cégjegyzés"_s, F<TkySZM_cegjegyzes_kft>(), Adat + u"Cégjegyzés"_s},
            {u"XV. Felügyelőbizottság"_s, F<TkySZM_felugyelobizottsag_egysz_kft>(),
             Cégforma + u"FelügyelőBizottság"_s},
            {u"XVI. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo_kft>(), Adat + u"Könyvvizsgáló"_s},
            {u"XVII. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_egysz_kft>(), {}},
            {u"XVIII. Egyéb rendelkezések"_s, F<TkySZM_egyeb_rendelkezesek_egysz_kft>(),
             Adat + u"ZáróRendelkezések"_s},
        }};
    layout.SignatureMinimum = 1;
    return layout;
}

TSZMLayout bt()
{
    return {F<TkySSzerzodesmintaKezdete>(),
            u"Társasági szerződés"_s,
            {
                {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
                 F<TkySZM_cegnev_szekhely_telephely_bt>(), Általános},
                {u"2. A társaság beltagja(i)"_s, F<TkySZM_tarsasag_beltagja_bt>(),
                 Cégforma + u"BetétiTársaságBeltagja"_s},
                {u"3. A társaság kültagja(i)"_s, F<TkySZM_tarsasag_kultagja_bt>(),
                 Cégforma + u"BetétiTársaságKültagja"_s},
                {u"6. A tagok felelőssége"_s, F<TkySZM_tagok_felelossege_bt>(), {}},
                {u"7. A társaság vagyona"_s, F<TkySZM_tarsasag_vagyona_bt>(),
                 Adat + u"TársaságVagyona"_s},
                {u"8. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje"_s,
                 F<TkySZM_tagok_vagyoni_hozzajarulasa_bt>(), Adat + u"TagokTörzsbetétje"_s},
                {u"13. Cégvezető"_s, F<TkySZM_cegvezeto_bt>(), Adat + u"Cégvezető"_s},
                {u"14. Cégjegyzés"_s, F<TkySZM_cegjegyzes_bt>(), Adat + u"Cégjegyzés"_s},
                {u"15. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo>(), Adat + u"Könyvvizsgáló"_s},
                {u"16. A tagsági viszony megszűnése"_s, F<TkySZM_jogviszony_megszunese>(), {}},
                {u"17. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_bt_kkt>(), {}},
                {u"18. Vegyes és záró rendelkezések, nyilatkozatok"_s,
                 F<TkySZM_zaro_rendelkezesek_bt>(), Adat + u"ZáróRendelkezések"_s},
            }};
}

TSZMLayout kkt()
{
    return {F<TkySSzerzodesmintaKezdete>(),
            u"Társasági szerződés"_s,
            {
                {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
                 F<TkySZM_cegnev_szekhely_telephely_kkt>(), Általános},
                {u"2. A társaság tagjai"_s, F<TkySZM_tagok_adatai_kkt>(),
                 Cégforma + u"KözkeresetiTársaságTagjai"_s},
                {u"5. A tagok felelőssége"_s, F<TkySZM_tagok_felelossege_kkt>(), {}},
                {u"6. A társaság vagyona"_s, F<TkySZM_tarsasag_vagyona_kkt>(),
                 Adat + u"TársaságVagyona"_s},
                {u"7. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje"_s,
                 F<TkySZM_tagok_vagyoni_hozzajarulasa_kkt>(), Adat + u"TagokTörzsbetétje"_s},
                {u"12. Cégvezető"_s, F<TkySZM_cegvezeto_kkt>(), Adat + u"Cégvezető"_s},
                {u"13. Cégjegyzés"_s, F<TkySZM_cegjegyzes_kkt>(), Adat + u"Cégjegyzés"_s},
                {u"14. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo_kkt>(), Adat + u"Könyvvizsgáló"_s},
                {u"15. A tagsági viszony megszűnése"_s, F<TkySZM_jogviszony_megszunese>(), {}},
                {u"16. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_bt_kkt>(), {}},
                {u"17. Vegyes és záró rendelkezések, nyilatkozatok"_s,
                 F<TkySZM_zaro_rendelkezesek_kkt>(), Adat + u"ZáróRendelkezések"_s},
            }};
}

TSZMLayout ec()
{
    return {
        F<TkySSzerzodesmintaKezdete>(),
        u"Alapító okirat"_s,
        {
            {u"1. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_ec>(), Általános},
            {u"2. Az egyéni cég tagja"_s, F<TkySZM_tag_adatai_ec>(), Cégforma + u"EcTagAdatai"_s},
            {u"5. Az egyéni cég jegyzett tőkéje"_s, F<TkySZM_tarsasag_torzstokeje_ec>(),
             Adat + u"TársaságVagyona"_s},
            {u"7. Cégvezető"_s, F<TkySZM_cegvezeto_ec>(), Adat + u"Cégvezető"_s},
            {u"8. Cégjegyzés"_s, F<TkySZM_cegjegyzes_ec>(), Adat + u"Cégjegyzés"_s},
            {u"9. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo>(), Adat + u"Könyvvizsgáló"_s},
            {u"10. Az egyéni cég megszűnése"_s, F<TkySZM_tarsasag_megszunese_ec>(), {}},
            {u"11. Egyéb rendelkezések"_s, F<TkySZM_egyeb_rendelkezesek_egysz_ec>(),
             Adat + u"ZáróRendelkezések"_s},
        }};
}

TSZMLayout zrt()
{
    return {
        F<TkySSzerzodesmintaKezdete>(),
        u"Alapszabály"_s,
        {
            {u"1. A társaság neve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_zrt>(), Általános},
            {u"2. A társaság alapítói (részvényesei)"_s, F<TkySZM_tagok_adatai_zrt>(),
             Cégforma + u"RészvényesekAdatai"_s},
            {u"8. A részvény átruházásának korlátozása"_s,
             F<TkySZM_reszveny_atruhazasanak_korlatozasa>(), Cégforma + u"RészvényÁtruházás"_s},
            {u"10. A közgyűlés"_s, F<TkySZM_kozgyules_zrt>(), Cégforma + u"Közgyűlés"_s},
            {u"11. Az igazgatóság, a vezérigazgató, a képviselet"_s,
             F<TkySZM_igazgatosag_vezerigazgato_zrt>(), Cégforma + u"IgazgatóságVezérigazgató"_s},
            {u"12. Cégvezető"_s, F<TkySZM_cegvezeto_zrt>(), Adat + u"Cégvezető"_s},
            {u"13. Cégjegyzés"_s, F<TkySZM_cegjegyzes_zrt>(), Adat + u"Cégjegyzés"_s},
            {u"14. Felügyelőbizottság"_s, F<TkySZM_felugyelobizottsag_zrt>(),
             Cégforma + u"FelügyelőBizottság"_s},
            {u"15. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo_zrt>(), Adat + u"Könyvvizsgáló"_s},
            {u"16. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_zrt>(), {}},
            {u"17. Egyéb rendelkezések"_s, F<TkySZM_zaro_rendelkezesek_zrt>(),
             Adat + u"ZáróRendelkezések"_s},
        }};
}

TSZMLayout egyszZrt()
{
    return {F<TkySSzerzodesmintaKezdete>(),
            u"Alapszabály"_s,
            {
                {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
                 F<TkySZM_cegnev_szekhely_telephely_zrt>(), Általános},
                {u"2. A társaság részvényese"_s, F<TkySZM_tagok_adatai_egysz_zrt>(),
                 Cégforma + u"RészvényesekAdatai"_s},
                {u"8. Az alapítói (részvényesi) határozat"_s,
                 F<TkySZM_alapitoi_hatarozat_egysz_zrt>(),
                 {}},
                {u"9. Az igazgatóság, a vezérigazgató, a képviselet"_s,
                 F<TkySZM_igazgatosag_vezerigazgato_egysz_zrt>(),
                 Cégforma + u"IgazgatóságVezérigazgató"_s},
                {u"10. Cégvezető"_s, F<TkySZM_cegvezeto_egysz_zrt>(), Adat + u"Cégvezető"_s},
                {u"11. Cégjegyzés"_s, F<TkySZM_cegjegyzes_egysz_zrt>(), Adat + u"Cégjegyzés"_s},
                {u"12. Felügyelőbizottság"_s, F<TkySZM_felugyelobizottsag_egysz_zrt>(),
                 Cégforma + u"FelügyelőBizottság"_s},
                {u"13. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo_egysz_zrt>(),
                 Adat + u"Könyvvizsgáló"_s},
                {u"14. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_egysz_zrt>(), {}},
                {u"15. Egyéb rendelkezések"_s, F<TkySZM_zaro_rendelkezesek_egysz_zrt>(),
                 Adat + u"ZáróRendelkezések"_s},
            }};
}

} // namespace

const TSZMLayout *SZMLayout(TkySZMType form)
{
    static const TSZMLayout layouts[] = {kft(), egyszKft(), bt(), kkt(), ec(), zrt(), egyszZrt()};
    static constexpr TkySZMType forms[] = {kySZMKft, kySZM1szKft, kySZMBt,    kySZMKkt,
                                           kySZMEc,  kySZMZrt,    kySZM1szZrt};
    for (int i = 0; i < 7; ++i)
        if (forms[i] == form)
            return &layouts[i];
    return nullptr;
}

} // namespace contract
