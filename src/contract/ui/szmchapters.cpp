/*
 * Holds the tables from which a contract template is laid out, one for each of seven company
 * forms: the heading, then the chapters in deed order, each with its frame class and the path of
 * the element that frame edits. One builder function per form returns its table by value;
 * SZMLayout keeps all seven and hands out a pointer to the one asked for. The tables name frame
 * classes only, so no frame is created here. Several path strings are shared between the builders,
 * so a change to one of them moves the binding in every form that uses it.
 */
#include "contract/ui/szmchapters.h"

#include "contract/ui/sections/alaptoke.h"
#include "contract/ui/sections/cegjegyzes.h"
#include "contract/ui/sections/cegnev.h"
#include "contract/ui/sections/cegvezeto.h"
#include "contract/ui/sections/hatarozat.h"
#include "contract/ui/sections/konyvvizsgalo.h"
#include "contract/ui/sections/kozgyules.h"
#include "contract/ui/sections/mukodes.h"
#include "contract/ui/sections/nyereseg.h"
#include "contract/ui/sections/potbefizetes.h"
#include "contract/ui/sections/reszveny.h"
#include "contract/ui/sections/tagok.h"
#include "contract/ui/sections/tagokgyulese.h"
#include "contract/ui/sections/testuletek.h"
#include "contract/ui/sections/tevekenyseg.h"
#include "contract/ui/sections/torzstoke.h"
#include "contract/ui/sections/ugyvezetes.h"
#include "contract/ui/sections/uzletresz.h"
#include "contract/ui/sections/vagyon.h"
#include "contract/ui/sections/zaro.h"
#include "contract/ui/szerzodesmintakezdete.h"

using namespace Qt::StringLiterals;

namespace contract {

namespace {

// Lets a table row name a frame by its type: F<T>() yields the class record of T, and no instance
// of T is made. The rows stay constant data that can be kept for the whole run.
template<class T>
const TkyStripeClass *F()
{
    return StripeClass<T>();
}

// The general-data element itself, which the first chapter of each form binds. It has no trailing
// slash, unlike Adat below, so the two cannot be swapped: Általános + u"Cégvezető"_s would give
// the single name "ÁltalánosAdatokCégvezető" and not a path to a child.
const QString Általános = u"ÁltalánosAdatok"_s;
// Prefix of the elements that depend on the company form. The slash belongs to the prefix because
// names are appended as they are: with u"Pótbefizetés"_s it becomes
// "CégformátólFüggőAdatok/Pótbefizetés".
const QString Cégforma = u"CégformátólFüggőAdatok/"_s;
// Prefix of the children of the general data. These strings are initialised in the order they are
// written, so both prefixes have to stay above the paths that are put together from them.
const QString Adat = u"ÁltalánosAdatok/"_s;

// The chapters of each form in the order of the deed.

const QString Tevékenység = Adat + u"CégTevékenységiKöre"_s;
// Bound by all seven forms, as Tevékenység is, although the frame class that edits it differs
// between them.
const QString Működés = Adat + u"MűködésBefejezése"_s;
// Bound by five forms. The ec has no such chapter, and the one-person zrt has one of fixed text
// that binds nothing.
const QString Pótbefizetés = Cégforma + u"Pótbefizetés"_s;
// Bound by every form but the ec, which has no chapter on profit.
const QString Nyereség = Adat + u"NyereségFelosztása"_s;
// Bound by the two kft forms and the ec. The bt and the kkt each have a management element of
// their own, and the two zrt forms share "IgazgatóságVezérigazgató".
const QString Ügyvezető = Cégforma + u"TársaságÜgyvezetője"_s;

// The Bt's activities are its fourth chapter: its points read "4.1" and "4.2".
void btActivities(TkyStripe *frame)
{
    // The cast gives null for a frame of another class and the result is used at once, so this
    // function belongs only in a row whose frame is TkySZM_tevekenysegi_kor. The kkt and both zrt
    // forms use the same class for their third chapter and set no number. If the bt's chapters are
    // reordered, the "4" here has to follow the caption.
    qobject_cast<TkySZM_tevekenysegi_kor *>(frame)->SetFejezet(u"4"_s);
}

// The kft with several members: eighteen chapters with Roman numerals. Only XVII, on the winding
// up, is fixed text and has an empty path; each of the others binds an element.
TSZMLayout kft()
{
    // The chapter number is part of the caption text and is not counted from the position in the
    // list. Inserting or removing a row therefore means renumbering the captions after it by hand.
    // The rows are filled by position as well: caption, frame class, element, then the optional
    // Setup and Shows.
    return {F<TkySzerzodesmintaKezdeteKft>(),
            u"Társasági szerződés"_s,
            {
                {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
                 F<TkySZM_cegnev_szekhely_telephely_kft>(), Általános},
                {u"II. A társaság tagjai"_s, F<TkySZM_tagok_adatai_kft>(),
                 Cégforma + u"KftTagokAdatai"_s},
                {u"III. A társaság tevékenységi köre(i)"_s, F<TkySZM_tevekenysegi_kor_numbered>(),
                 Tevékenység},
                {u"IV. A társaság működésének időtartama"_s, F<TkySZM_mukodes_idotartama_kft>(),
                 Működés},
                {u"V. A társaság törzstőkéje"_s, F<TkySZM_tarsasag_torzstokeje_kft>(),
                 Adat + u"TársaságVagyona"_s},
                {u"VI. Az egyes tagok törzsbetétje"_s, F<TkySZM_tag_torzsbetetje_kft>(),
                 Adat + u"TagokTörzsbetétje"_s},
                {u"VII. Pótbefizetés"_s, F<TkySZM_potbefizetes_kft>(), Pótbefizetés},
                {u"VIII. Üzletrész"_s, F<TkySZM_uzletresz_kft>(), Cégforma + u"KftÜzletrész"_s},
                {u"IX. Az üzletrészek átruházása, felosztása"_s,
                 F<TkySZM_uzletresz_atruhazas_kft>(), Cégforma + u"ÜzletrészÁtruházás"_s},
                {u"X. A nyereség felosztása"_s, F<TkySZM_nyereseg_felosztasa_kft>(), Nyereség},
                {u"XI. A társaság taggyűlése"_s, F<TkySZM_tarsasag_taggyulese_kft>(),
                 Cégforma + u"TársaságTaggyűlése"_s},
                {u"XII. Az ügyvezetés és képviselet"_s, F<TkySZM_ugyvezeto_kft>(), Ügyvezető},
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

// The kft with one member keeps the eighteen numbers of kft() but not all of its bindings.
// Chapters VIII, IX and XI, which edit elements there, are fixed text here with an empty path, as
// XVII is in both. The frames for the activities, the managing director, the company manager, the
// signing and the auditor are the same classes in both forms, so a change to one of those frames
// shows in both.
TSZMLayout egyszKft()
{
    // Built as a named local, where the other builders return the braces directly, because one
    // more field is set after the list.
    TSZMLayout layout{
        F<TkySzerzodesmintaKezdeteEgyszKft>(),
        u"Alapító okirat"_s,
        {
            {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_egysz_kft>(), Általános},
            {u"II. A társaság alapítója"_s, F<TkySZM_tagok_adatai_egysz_kft>(),
             Cégforma + u"KftTagokAdatai"_s},
            {u"III. A társaság tevékenységi köre(i)"_s, F<TkySZM_tevekenysegi_kor_numbered>(),
             Tevékenység},
            {u"IV. A társaság működésének időtartama"_s, F<TkySZM_mukodes_idotartama_egysz_kft>(),
             Működés},
            {u"V. A társaság törzstőkéje"_s, F<TkySZM_tarsasag_torzstokeje_egysz_kft>(),
             Adat + u"TársaságVagyona"_s},
            {u"VI. A tag törzsbetétje"_s, F<TkySZM_tag_torzsbetetje_egysz_kft>(),
             Adat + u"TagokTörzsbetétje"_s},
            {u"VII. A pótbefizetés"_s, F<TkySZM_potbefizetes_egysz_kft>(), Pótbefizetés},
            {u"VIII. Üzletrész"_s, F<TkySZM_uzletresz_egysz_kft>(), {}},
            {u"IX. Az egyszemélyes társaság működése"_s,
             F<TkySZM_uzletresz_atruhazas_egysz_kft>(),
             {}},
            {u"X. A nyereség felosztása"_s, F<TkySZM_nyereseg_felosztasa_egysz_kft>(), Nyereség},
            {u"XI. Az alapítói határozat"_s, F<TkySZM_alapitoi_hatarozat_egysz_kft>(), {}},
            {u"XII. Az ügyvezetés és képviselet"_s, F<TkySZM_ugyvezeto_kft>(), Ügyvezető},
            {u"XIII. Cégvezető"_s, F<TkySZM_cegvezeto_kft>(), Adat + u"Cégvezető"_s},
            {u"XIV. Cégjegyzés"_s, F<TkySZM_cegjegyzes_kft>(), Adat + u"Cégjegyzés"_s},
            {u"XV. Felügyelőbizottság"_s, F<TkySZM_felugyelobizottsag_egysz_kft>(),
             Cégforma + u"FelügyelőBizottság"_s},
            {u"XVI. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo_kft>(), Adat + u"Könyvvizsgáló"_s},
            {u"XVII. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_egysz_kft>(), {}},
            {u"XVIII. Egyéb rendelkezések"_s, F<TkySZM_egyeb_rendelkezesek_egysz_kft>(),
             Adat + u"ZáróRendelkezések"_s},
        }};
    // The closing chapter must offer at least one signature line. The other six layouts leave the
    // field at 0, which sets no minimum.
    layout.SignatureMinimum = 1;
    return layout;
}

// The bt has two kinds of members, each with a chapter and an element of its own (2 and 3). This
// moves the rest one number on from the kkt: the activities are chapter 4 here and 3 there, the
// closing provisions 18 and 17.
TSZMLayout bt()
{
    // The activities row is the only one in these tables with a Setup function; it runs before the
    // frame is bound and gives the points the prefix of chapter 4. Chapters 6, 16 and 17 are fixed
    // text.
    return {
        F<TkySSzerzodesmintaKezdete>(),
        u"Társasági szerződés"_s,
        {
            {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_bt>(), Általános},
            {u"2. A társaság beltagja(i)"_s, F<TkySZM_tarsasag_beltagja_bt>(),
             Cégforma + u"BetétiTársaságBeltagja"_s},
            {u"3. A társaság kültagja(i)"_s, F<TkySZM_tarsasag_kultagja_bt>(),
             Cégforma + u"BetétiTársaságKültagja"_s},
            {u"4. A társaság tevékenységi köre(i)"_s, F<TkySZM_tevekenysegi_kor>(), Tevékenység,
             btActivities},
            {u"5. A társaság működésének időtartama"_s, F<TkySZM_mukodes_idotartama>(), Működés},
            {u"6. A tagok felelőssége"_s, F<TkySZM_tagok_felelossege_bt>(), {}},
            {u"7. A társaság vagyona"_s, F<TkySZM_tarsasag_vagyona_bt>(),
             Adat + u"TársaságVagyona"_s},
            {u"8. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje"_s,
             F<TkySZM_tagok_vagyoni_hozzajarulasa_bt>(), Adat + u"TagokTörzsbetétje"_s},
            {u"9. Pótbefizetés"_s, F<TkySZM_potbefizetes_bt>(), Pótbefizetés},
            {u"10. A nyereség felosztása, a veszteség viselése"_s,
             F<TkySZM_nyereseg_felosztasa_bt>(), Nyereség},
            {u"11. A tagok gyűlése"_s, F<TkySZM_tagok_gyulese_bt>(), Cégforma + u"TagokGyűlése"_s},
            {u"12. Az ügyvezetés és képviselet"_s, F<TkySZM_uzletvezetes_kepviselet_bt>(),
             Cégforma + u"BetétiTársaságÜzletvezetésKépviselet"_s},
            {u"13. Cégvezető"_s, F<TkySZM_cegvezeto_bt>(), Adat + u"Cégvezető"_s},
            {u"14. Cégjegyzés"_s, F<TkySZM_cegjegyzes_bt>(), Adat + u"Cégjegyzés"_s},
            {u"15. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo>(), Adat + u"Könyvvizsgáló"_s},
            {u"16. A tagsági viszony megszűnése"_s, F<TkySZM_jogviszony_megszunese>(), {}},
            {u"17. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_bt_kkt>(), {}},
            {u"18. Vegyes és záró rendelkezések, nyilatkozatok"_s,
             F<TkySZM_zaro_rendelkezesek_bt>(), Adat + u"ZáróRendelkezések"_s},
        }};
}

// The kkt follows the order of the bt with a single chapter for the members, so it has seventeen
// chapters. It shares with bt() the frames for the activities, the duration, the end of membership
// and the winding up, and has its own classes for the rest.
TSZMLayout kkt()
{
    // Chapters 5, 15 and 16 have an empty path: their frames show fixed text and edit no element.
    return {
        F<TkySSzerzodesmintaKezdete>(),
        u"Társasági szerződés"_s,
        {
            {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_kkt>(), Általános},
            {u"2. A társaság tagjai"_s, F<TkySZM_tagok_adatai_kkt>(),
             Cégforma + u"KözkeresetiTársaságTagjai"_s},
            {u"3. A társaság tevékenységi köre(i)"_s, F<TkySZM_tevekenysegi_kor>(), Tevékenység},
            {u"4. A társaság működésének időtartama"_s, F<TkySZM_mukodes_idotartama>(), Működés},
            {u"5. A tagok felelőssége"_s, F<TkySZM_tagok_felelossege_kkt>(), {}},
            {u"6. A társaság vagyona"_s, F<TkySZM_tarsasag_vagyona_kkt>(),
             Adat + u"TársaságVagyona"_s},
            {u"7. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje"_s,
             F<TkySZM_tagok_vagyoni_hozzajarulasa_kkt>(), Adat + u"TagokTörzsbetétje"_s},
            {u"8. Pótbefizetés"_s, F<TkySZM_potbefizetes_kkt>(), Pótbefizetés},
            {u"9. A nyereség felosztása, a veszteség viselése"_s,
             F<TkySZM_nyereseg_felosztasa_kkt>(), Nyereség},
            {u"10. A tagok gyűlése"_s, F<TkySZM_tagok_gyulese_kkt>(), Cégforma + u"TagokGyűlése"_s},
            {u"11. Az ügyvezetés és képviselet"_s, F<TkySZM_uzletvezetes_kepviselet_kkt>(),
             Cégforma + u"KözkeresetiTársaságÜzletvezetésKépviselet"_s},
            {u"12. Cégvezető"_s, F<TkySZM_cegvezeto_kkt>(), Adat + u"Cégvezető"_s},
            {u"13. Cégjegyzés"_s, F<TkySZM_cegjegyzes_kkt>(), Adat + u"Cégjegyzés"_s},
            {u"14. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo_kkt>(), Adat + u"Könyvvizsgáló"_s},
            {u"15. A tagsági viszony megszűnése"_s, F<TkySZM_jogviszony_megszunese>(), {}},
            {u"16. A társaság megszűnése"_s, F<TkySZM_tarsasag_megszunese_bt_kkt>(), {}},
            {u"17. Vegyes és záró rendelkezések, nyilatkozatok"_s,
             F<TkySZM_zaro_rendelkezesek_kkt>(), Adat + u"ZáróRendelkezések"_s},
        }};
}

// The shortest layout, with eleven chapters: it has none for members' contributions, supplementary
// payments, profit or a supervisory board. Only chapter 10 is fixed text.
TSZMLayout ec()
{
    // The capital chapter binds "TársaságVagyona", the same element as the kft's "törzstőke" and
    // the zrt's "alaptőke": the captions differ by form while the element stays the same.
    return {
        F<TkySSzerzodesmintaKezdete>(),
        u"Alapító okirat"_s,
        {
            {u"1. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_ec>(), Általános},
            {u"2. Az egyéni cég tagja"_s, F<TkySZM_tag_adatai_ec>(), Cégforma + u"EcTagAdatai"_s},
            {u"3. Az egyéni cég tevékenységi köre(i)"_s, F<TkySZM_tevekenysegi_kor_ec>(),
             Tevékenység},
            {u"4. Az egyéni cég működésének időtartama"_s, F<TkySZM_mukodes_idotartama_ec>(),
             Működés},
            {u"5. Az egyéni cég jegyzett tőkéje"_s, F<TkySZM_tarsasag_torzstokeje_ec>(),
             Adat + u"TársaságVagyona"_s},
            {u"6. Az ügyvezetés és képviselet"_s, F<TkySZM_ugyvezeto_ec>(), Ügyvezető},
            {u"7. Cégvezető"_s, F<TkySZM_cegvezeto_ec>(), Adat + u"Cégvezető"_s},
            {u"8. Cégjegyzés"_s, F<TkySZM_cegjegyzes_ec>(), Adat + u"Cégjegyzés"_s},
            {u"9. Könyvvizsgáló"_s, F<TkySZM_konyvvizsgalo>(), Adat + u"Könyvvizsgáló"_s},
            {u"10. Az egyéni cég megszűnése"_s, F<TkySZM_tarsasag_megszunese_ec>(), {}},
            {u"11. Egyéb rendelkezések"_s, F<TkySZM_egyeb_rendelkezesek_egysz_ec>(),
             Adat + u"ZáróRendelkezések"_s},
        }};
}

// The zrt with several shareholders: seventeen chapters, of which only 16 is fixed text. Chapter
// 8, on restricting the transfer of shares, appears in no other form.
TSZMLayout zrt()
{
    // Chapter 6 is the one row bound to the root, by the path ".". Its path alone would not tell
    // which list it shows, so Shows names "ÁltalánosAdatok/TagokTörzsbetétje", and a message about
    // that list can still be traced to this chapter. The nullptr before it fills the place of
    // Setup, since the fields are given by position. In the kft, bt and kkt forms the
    // contributions chapter binds that element directly and needs no Shows.
    return {
        F<TkySSzerzodesmintaKezdete>(),
        u"Alapszabály"_s,
        {
            {u"1. A társaság neve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_zrt>(), Általános},
            {u"2. A társaság alapítói (részvényesei)"_s, F<TkySZM_tagok_adatai_zrt>(),
             Cégforma + u"RészvényesekAdatai"_s},
            {u"3. A társaság tevékenységi köre(i)"_s, F<TkySZM_tevekenysegi_kor>(), Tevékenység},
            {u"4. A társaság működésének időtartama"_s, F<TkySZM_mukodes_idotartama_zrt>(),
             Működés},
            {u"5. A társaság alaptőkéje"_s, F<TkySZM_tarsasag_alaptokeje_zrt>(),
             Adat + u"TársaságVagyona"_s},
            {u"6. Az alaptőke rendelkezésre bocsátása, a részvényeknek a részvényesek közötti megoszlása"_s,
             F<TkySZM_reszvenyek_megoszlasa_zrt>(),
             u"."_s,
             nullptr,
             {Adat + u"TagokTörzsbetétje"_s}},
            {u"7. Pótbefizetés"_s, F<TkySZM_potbefizetes_zrt>(), Pótbefizetés},
            {u"8. A részvény átruházásának korlátozása"_s,
             F<TkySZM_reszveny_atruhazasanak_korlatozasa>(), Cégforma + u"RészvényÁtruházás"_s},
            {u"9. A nyereség felosztása"_s, F<TkySZM_nyereseg_felosztasa_zrt>(), Nyereség},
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

// The zrt with one shareholder: fifteen chapters, without the two on the distribution of shares
// and on their transfer. A founder's resolution of fixed text stands where zrt() has the general
// meeting. Chapters 6, 8 and 14 bind nothing.
TSZMLayout egyszZrt()
{
    // The name, activities and duration chapters use the same frame classes as zrt(); from the
    // capital on, each chapter has a class of its own for this form.
    return {
        F<TkySSzerzodesmintaKezdete>(),
        u"Alapszabály"_s,
        {
            {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
             F<TkySZM_cegnev_szekhely_telephely_zrt>(), Általános},
            {u"2. A társaság részvényese"_s, F<TkySZM_tagok_adatai_egysz_zrt>(),
             Cégforma + u"RészvényesekAdatai"_s},
            {u"3. A társaság tevékenységi köre(i)"_s, F<TkySZM_tevekenysegi_kor>(), Tevékenység},
            {u"4. A társaság működésének időtartama"_s, F<TkySZM_mukodes_idotartama_zrt>(),
             Működés},
            {u"5. A társaság alaptőkéje"_s, F<TkySZM_tarsasag_alaptokeje_egysz_zrt>(),
             Adat + u"TársaságVagyona"_s},
            {u"6. A pótbefizetés"_s, F<TkySZM_potbefizetes_egysz_zrt>(), {}},
            {u"7. A nyereség felosztása"_s, F<TkySZM_nyereseg_felosztasa_egysz_zrt>(), Nyereség},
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

// Finds the layout by a linear search over the forms. The pointer leads into a static table, so it
// stays valid for the rest of the run, is the same on each call for a form, and must not be
// deleted.
const TSZMLayout *SZMLayout(TkySZMType form)
{
    // All seven layouts are built together on the first call, whichever form is asked for, and are
    // kept from then on. Building them here and not at namespace scope puts off the work until a
    // template is needed.
    static const TSZMLayout layouts[] = {kft(), egyszKft(), bt(), kkt(), ec(), zrt(), egyszZrt()};
    // The forms in the same order as the layouts above; the shared index is all that ties them
    // together. For example kySZMBt stands at index 2, and layouts[2] is what bt() returned.
    // Swapping entries in one array alone would give a form the chapters of another.
    static constexpr TkySZMType forms[] = {kySZMKft, kySZM1szKft, kySZMBt,    kySZMKkt,
                                           kySZMEc,  kySZMZrt,    kySZM1szZrt};
    // The bound is the length of both arrays. A new form needs an entry at the same place in each
    // and a higher bound here; otherwise it is not found.
    for (int i = 0; i < 7; ++i)
        if (forms[i] == form)
            return &layouts[i];
    // A value outside the list gets null and not a default layout, so the caller has to test the
    // result before using it.
    return nullptr;
}

} // namespace contract
