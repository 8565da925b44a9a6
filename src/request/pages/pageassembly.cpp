#include "request/pages/pageassembly.h"

#include "request/pages/basepages.h"

#include "request/pages/pageclassregistry.h"

#include "request/pages/kyadatlap1b.h"
#include "request/pages/kyadatlap1v1.h"
#include "request/pages/kyadatlap1v2.h"
#include "request/pages/kyadatlap1v3.h"
#include "request/pages/kyadatlap1v4.h"
#include "request/pages/kyadatlap1v5.h"
#include "request/pages/kyadatlap1v6.h"
#include "request/pages/kyadatlap1v7.h"
#include "request/pages/kyadatlap2.h"
#include "request/pages/kyadatlap3.h"
#include "request/pages/kyadatlap4n.h"
#include "request/pages/kyadatlap5b.h"
#include "request/pages/kyadatlap5v.h"
#include "request/pages/kyadatlap9.h"
#include "request/pages/kynevfogl1.h"

#include "framework/exception.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kysection.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripepool.h"
#include "framework/paper/stripereference.h"
#include "framework/rovat.h"

#include "request/model/altalanosadatok.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/rovat_01.h"
#include "request/model/sections/rovat_09.h"
#include "request/model/sections/rovat_45.h"
#include "request/model/valtozasbejegyzesikerelem.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace pagetables {

const QString GroupAdatlap = u"Adatlap"_s;
const QString GroupÁltalános = u"Általános adatok"_s;
const QString GroupCégforma = u"Cégformától függő adatok"_s;

namespace {

TPageRow header(const QString &group, const QString &pageClass)
{
    return {group, {}, pageClass, TPageAddition::Header, {}, -1, -1, {}};
}

TPageRow sheet(const QString &caption, const QString &pageClass, const QString &handler)
{
    return {GroupAdatlap, caption, pageClass, TPageAddition::Reference, handler, -1, -1, {}};
}

struct SectionName
{
    int number;
    const char16_t *caption;
};

// The captions of the general sections; the page class is TkyAlt followed by the number.
constexpr SectionName kSectionNames[] = {
    {1, u"Cégforma"},
    {2, u"Cégnév"},
    {3, u"Rövid név"},
    {4, u"Idegen név"},
    {5, u"Székhely"},
    {6, u"Telephely"},
    {7, u"Fióktelep"},
    {8, u"Létesítő okirat kelte"},
    {9, u"Tevékenység"},
    {10, u"Működés befejezése"},
    {11, u"Jegyzett tőke"},
    {13, u"Képviseletre jogosultak"},
    {14, u"Könyvvizsgálók"},
    {15, u"Felügyelőbizottsági tagok"},
    {16, u"Jogelőd"},
    {18, u"Kamarai tagság"},
    {22, u"Jogutód"},
    {25, u"Jogutód nélküli megszűnés"},
    {26, u"Végelszámolás"},
    {45, u"Elektronikus elérhetőség"},
    {46, u"Vállalatcsoporti tagság"},
    {47, u"Vállalatcsoport cégei"},
    {48, u"Közhasznúsági fokozat"},
    {50, u"Központi ügyintézés"},
    {51, u"Összevont beszámoló adatai"},
    {52, u"Összevont beszámoló cégei"},
    {53, u"Mérleg fordulónap"},
    {54, u"Tulajdonosi joggyakorló"},
    {56, u"Cégiratok fordítása"},
    {63, u"Tőkeegyesítő jogelőd"},
    {64, u"Tőkeegyesítő jogutód"},
};

QString sectionCaption(int number)
{
    for (const SectionName &name : kSectionNames)
        if (name.number == number)
            return u"%1 - %2"_s.arg(number).arg(QString::fromUtf16(name.caption));
    Q_ASSERT(false);
    return {};
}

TPageRow general(int number, TPageAddition addition = TPageAddition::Rovat)
{
    return {GroupÁltalános,
            sectionCaption(number),
            u"TkyAlt%1"_s.arg(number),
            addition,
            {},
            number,
            -1,
            {}};
}

QList<TPageRow> generalRows(const QList<int> &numbers)
{
    QList<TPageRow> rows;
    for (int number : numbers)
        rows.append(general(number));
    return rows;
}

TPageRow form(const QString &caption, const QString &pageClass, int index)
{
    return {GroupCégforma, caption, pageClass, TPageAddition::Rovat, {}, -1, index, {}};
}

TPageRow formHeader(const QString &title)
{
    return {GroupCégforma, {}, u"TkyFejlecCegf"_s, TPageAddition::FormHeader, {}, -1, -1, title};
}

} // namespace

QList<TPageRow> RegistrationDataSheet()
{
    const QString a = u"Adatlap"_s;
    return {
        header(GroupAdatlap, u"TkyFejlec"_s),
        sheet(u"Eljárás adatai"_s, u"TkyAdatlap1B"_s, a),
        sheet(u"A cég elnevezése"_s, u"TkyAdatlap2"_s, a),
        sheet(u"A cég székhelye"_s, u"TkyAdatlap3"_s, a),
        sheet(u"Költségtérítés, illeték"_s, u"TkyAdatlap5B"_s, a),
        sheet(u"Mellékletek"_s, u"TkyAdatlap6"_s, a),
        sheet(u"ÁFA nyilatkozat"_s, u"TkyAdatlap8"_s, a),
        sheet({}, u"TkyAdatlap8C"_s, a),
        sheet({}, u"TkyAdatlap8T"_s, a),
        sheet(u"Jogi képviselő adatai"_s, u"TkyAdatlap9"_s, a),
    };
}

QList<TPageRow> ChangeDataSheet()
{
    const QString a = u"Adatlap"_s;
    const QString e = u"Adatlap/EljárásAdatai"_s;
    return {
        header(GroupAdatlap, u"TkyFejlec"_s),
        sheet(u"Cégjegyzékszám"_s, u"TkyAdatlap1V1"_s, u"@cégjegyzékszám"_s),
        sheet(u"Eljárás adatai"_s, u"TkyAdatlap1V2"_s, e + u"/NévfoglalásiHatározat"_s),
        sheet({}, u"TkyAdatlap1V4"_s, e + u"/IsmételtBenyújtás"_s),
        sheet({}, u"TkyAdatlap1V5"_s, e + u"/ÁtalakulásNapja"_s),
        sheet({}, u"TkyAdatlap1V3"_s, e + u"/RtTőzsdeiBevezetésCsakTőkeemelés"_s),
        sheet({}, u"TkyAdatlap1V6"_s, e + u"/KftJegyzettTőke"_s),
        sheet({}, u"TkyAdatlap1V7"_s, e),
        sheet(u"A cég elnevezése"_s, u"TkyAdatlap2"_s, a),
        sheet(u"A cég székhelye"_s, u"TkyAdatlap3"_s, a),
        sheet(u"Költségtérítés, illeték"_s, u"TkyAdatlap5V"_s, a),
        sheet(u"Mellékletek"_s, u"TkyAdatlap6"_s, a),
        sheet(u"Jogi képviselő adatai"_s, u"TkyAdatlap9"_s, a),
    };
}

namespace {

bool showsCapitalPredecessor(TDocumentType kind, TFirmTypeID code)
{
    switch (code) {
    case 2:
    case 7:
    case 8:
    case 19:
    case 22:
        return true;
    case 9:
        return kind == dtChange;
    default:
        return false;
    }
}

} // namespace

QList<TPageRow> RegistrationGeneralData(TFirmTypeID firmTypeID)
{
    QList<TPageRow> rows{header(GroupÁltalános, u"TkyFejlecAlt"_s),
                         general(1, TPageAddition::Section)};
    rows += generalRows({2, 3, 4, 5, 6, 7, 8});
    TPageRow fixed = general(9, TPageAddition::FixedItem);
    fixed.PageClass = u"TkyAlt9Fixed"_s;
    rows.append(fixed);
    TPageRow further = general(9);
    further.Caption.clear(); // the further activities follow the main one
    rows.append(further);
    rows += generalRows({10, 11, 13, 14, 15, 16, 18, 45, 46, 47, 48, 50, 51, 52, 53, 54, 56});
    if (showsCapitalPredecessor(dtRegistration, firmTypeID))
        rows.append(general(63));
    return rows;
}

QList<TPageRow> ChangeGeneralData(TFirmTypeID firmTypeID)
{
    QList<TPageRow> rows{header(GroupÁltalános, u"TkyFejlecAlt"_s)};
    rows += generalRows({2,  3,  4,  5,  6,  7,  8,  10, 11, 13, 14, 15, 16, 18,
                         22, 25, 26, 45, 46, 47, 48, 50, 51, 52, 53, 54, 56});
    if (showsCapitalPredecessor(dtChange, firmTypeID))
        rows += generalRows({63, 64});
    return rows;
}

QList<TPageRow> FormDependentData(TDocumentType kind, TFirmTypeID firmTypeID)
{
    const bool change = kind == dtChange;
    const QString members = u"1 - A tag(ok) adatai"_s;
    const QString shareholder = u"1 - A részvényes adatai"_s;
    const QString convertible = u"A kibocsátott átváltoztatható kötvények száma és névértéke"_s;
    const QString subscription =
        u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke"_s;
    const QString management = u"Az ügyvezetés típusa"_s;
    const QString shares = u"A részvények száma és névértéke"_s;
    const QString registered =
        u"A névre szóló részvények száma és névértéke részvényfajták (részvényosztályok) szerint"_s;
    const QString announcements =
        u"A részvénytársasági hirdetmények közzétételének módja és helye"_s;
    const QString restricted = u"A részvény átruházását az alapszabály korlátozza"_s;
    const QString previousSeat =
        u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"_s;
    const QString foreignCompany = u"1 - A külföldi vállalkozás adatai"_s;
    const QString foreignCourt = u"2 - A külföldi vállalkozás cégjegyzékét (nyilvántartását) "
                                 u"vezető bíróság, illetve hatóság adatai"_s;
    const QString foreignAgent =
        u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"_s;
    auto n = [](int number, const QString &text) { return u"%1 - %2"_s.arg(number).arg(text); };

    switch (firmTypeID) {
    case 1:
        if (!change)
            return {};
        return {formHeader(u"A vállalat adatai"_s),
                form(u"1 - A vállalat típusa"_s, u"TkyCegf01_1"_s, 0),
                form(u"2 - A vállalat irányítási formája"_s, u"TkyCegf01_2"_s, 1)};
    case 3:
        return {formHeader(u"A közkereseti társaság adatai"_s), form(members, u"TkyCegf03_1"_s, 0)};
    case 4:
        return {formHeader(u"A betéti társaság adatai"_s),
                form(u"1 - A beltag(ok) adatai"_s, u"TkyCegf06_1"_s, 0),
                form(u"2 - A kültag(ok) adatai"_s, u"TkyCegf06_2"_s, 1)};
    case 5:
        return {formHeader(u"Az egyesülés adatai"_s), form(members, u"TkyCegf07_1"_s, 0)};
    case 6:
        if (!change)
            return {};
        return {formHeader(u"A közös vállalat adatai"_s), form(members, u"TkyCegf08_1"_s, 0)};
    case 7:
        return {
            formHeader(u"A korlátolt felelősségű társaság adatai"_s),
            form(members, u"TkyCegf09_1"_s, 0),
            form(u"2 - Az üzletrészen alapított jelzálog adatai"_s, u"TkyCegf09_2"_s, 1),
            form(u"3 - Közös tulajdonú üzletrész esetén a tulajdonosok adatai"_s, u"TkyCegf09_3"_s,
                 2),
            form(u"4 - Az üzletrészen alapított zálogjog alzálogjogának adatai"_s, u"TkyCegf09_4"_s,
                 3),
        };
    case 8: {
        QList<TPageRow> rows{formHeader(u"A zártkörűen működő részvénytársaság adatai"_s),
                             form(shareholder, u"TkyCegf10z_1"_s, 0),
                             form(n(3, restricted), u"TkyCegf10z_3"_s, 1)};
        int index = 2;
        if (change)
            rows.append(form(n(5, registered), u"TkyCegf10z_5"_s, index++));
        rows.append(form(n(6, convertible), u"TkyCegf10z_6"_s, index++));
        rows.append(form(n(7, subscription), u"TkyCegf10z_7"_s, index++));
        rows.append(form(n(9, management), u"TkyCegf10z_9"_s, index++));
        rows.append(form(n(10, shares), u"TkyCegf10z_10"_s, index++));
        return rows;
    }
    case 9:
        if (!change)
            return {};
        return {
            formHeader(u"A nyilvánosan működő részvénytársaság adatai"_s),
            form(n(4, u"A bemutatóra szóló részvények száma és névértéke részvényfajták "
                      u"(részvényosztályok) szerint"_s),
                 u"TkyCegf10ny_4"_s, 0),
            form(n(5, registered), u"TkyCegf10ny_5"_s, 1),
            form(n(6, convertible), u"TkyCegf10ny_6"_s, 2),
            form(n(7, subscription), u"TkyCegf10ny_7"_s, 3),
            form(n(8, announcements), u"TkyCegf10ny_8"_s, 4),
            form(n(9, management), u"TkyCegf10ny_9"_s, 5),
            form(n(10, shares), u"TkyCegf10ny_10"_s, 6),
        };
    case 10:
        return {formHeader(u"Az egyéni cég adatai"_s),
                form(u"1 - Az egyéni cég tagjának adatai"_s, u"TkyCegf11_1"_s, 0)};
    case 11:
    case 16: {
        const bool branch = firmTypeID == 16;
        const QString prefix = branch ? u"TkyCegf17_"_s : u"TkyCegf12_"_s;
        return {formHeader(branch ? u"A külföldi vállalkozás magyarországi fióktelepe adatai"_s
                                  : u"A külföldiek magyarországi közvetlen kereskedelmi "
                                    u"képviselete adatai"_s),
                form(foreignCompany, prefix + u"1"_s, 0), form(foreignCourt, prefix + u"2"_s, 1),
                form(n(3, foreignAgent), prefix + u"3"_s, 2)};
    }
    case 15:
        return {formHeader(u"Vízgazdálkodási társulat adatai"_s),
                form(u"1 - A társulat típusa"_s, u"TkyCegf16_1"_s, 0),
                form(u"2 - Az ellenőrző bizottsági tag(ok) adatai"_s, u"TkyCegf16_2"_s, 1)};
    case 17: {
        const QString independent = u"2 - A végrehajtói iroda önálló bírósági végrehajtó "
                                    u"tagjának/tagjainak adatai"_s;
        if (!change)
            return {formHeader(u"A végrehajtói iroda adatai"_s),
                    form(independent, u"TkyCegf18_2"_s, 0)};
        return {formHeader(u"A végrehajtói iroda adatai"_s),
                form(u"1 - A végrehajtói iroda tagjának/tagjainak adatai"_s, u"TkyCegf18_1"_s, 0),
                form(independent, u"TkyCegf18_2"_s, 1)};
    }
    case 18: {
        QList<TPageRow> rows{formHeader(u"Az európai gazdasági egyesülés adatai"_s),
                             form(members, u"TkyCegf19_1"_s, 0)};
        if (!change)
            rows.append(form(n(2, previousSeat), u"TkyCegf19_2"_s, 1));
        return rows;
    }
    case 19: {
        QList<TPageRow> rows{formHeader(u"Az európai részvénytársaság adatai"_s),
                             form(shareholder, u"TkyCegf20_1"_s, 0),
                             form(n(3, shares), u"TkyCegf20_3"_s, 1),
                             form(n(4, convertible), u"TkyCegf20_4"_s, 2),
                             form(n(5, subscription), u"TkyCegf20_5"_s, 3),
                             form(n(6, announcements), u"TkyCegf20_6"_s, 4)};
        int index = 5;
        if (!change)
            rows.append(form(n(7, previousSeat), u"TkyCegf20_7"_s, index++));
        rows.append(form(n(8, management), u"TkyCegf20_8"_s, index++));
        rows.append(form(n(10, restricted), u"TkyCegf20_10"_s, index++));
        return rows;
    }
    case 20:
        return {formHeader(u"A közjegyzői iroda adatai"_s),
                form(u"1 - A közjegyzői iroda tagjainak adatai"_s, u"TkyCegf21_1"_s, 0)};
    case 21:
        return {formHeader(u"A külföldi székhelyű európai gazdasági egyesülés magyarországi "
                           u"telephelyének adatai"_s),
                form(u"1 - A külföldi székhelyű európai gazdasági egyesülés adatai"_s,
                     u"TkyCegf22_1"_s, 0),
                form(n(2, foreignAgent), change ? u"TkyCegf22_2v"_s : u"TkyCegf22_2b"_s, 1)};
    case 22: {
        QList<TPageRow> rows{formHeader(u"Az európai szövetkezet adatai"_s)};
        int index = 0;
        if (!change)
            rows.append(form(n(1, previousSeat), u"TkyCegf23_1"_s, index++));
        rows.append(form(n(2, management), u"TkyCegf23_2"_s, index++));
        return rows;
    }
    default: // 2, 12, 13, 14: no pages of their own
        return {};
    }
}

QList<TPageRow> NameReservation()
{
    const QString k = u"NévfoglalásiKérelem"_s;
    const QString a = k + u"/Adatlap"_s;
    auto row = [](const QString &caption, const QString &pageClass, const QString &handler) {
        return TPageRow{{}, caption, pageClass, TPageAddition::ListedPage, handler, -1, -1, {}};
    };
    return {
        row(u"Névfoglalási kérelem"_s, u"TkyFejlec"_s, {}),
        row(u"Cégjegyzékszám"_s, u"TkyAdatlap1V1"_s, a + u"/Cégjegyzékszám"_s),
        row(u"Elnevezés"_s, u"TkyAdatlap2"_s, a),
        row(u"A cég (leendő) székhelye"_s, u"TkyAdatlap3"_s, a),
        row(u"Illeték"_s, u"TkyAdatlap4N"_s, a),
        row(u"A (leendő) cég lefoglalni kívánt elnevezése"_s, u"TkyNevfogl1"_s,
            k + u"/Névfoglalások"_s),
        row(u"Jogi képviselő adatai"_s, u"TkyAdatlap9"_s, a),
    };
}

bool Buildable(TDocumentType kind, TFirmTypeID firmTypeID)
{
    if (kind == dtReservation)
        return true;
    if (firmTypeID < 1 || firmTypeID > 22)
        return false;
    return kind == dtChange || (firmTypeID != 1 && firmTypeID != 9);
}

QList<TPageRow> AllRows(TDocumentType kind, TFirmTypeID firmTypeID)
{
    switch (kind) {
    case dtRegistration:
        return RegistrationDataSheet() + RegistrationGeneralData(firmTypeID) +
               FormDependentData(kind, firmTypeID);
    case dtChange:
        return ChangeDataSheet() + ChangeGeneralData(firmTypeID) +
               FormDependentData(kind, firmTypeID);
    case dtReservation:
        return NameReservation();
    default:
        return {};
    }
}

} // namespace pagetables

// ---- the builders ------------------------------------------------------------------------------

namespace {

TkyNodeHandler *handlerAt(TkyNodeHandler *from, const QString &path)
{
    TkyNodeHandler *handler = from;
    for (const QString &name : path.split(u'/', Qt::SkipEmptyParts)) {
        handler = handler ? request::ChildHandler(handler, name) : nullptr;
        if (!handler)
            throw Exception(u"Hibás XML elem: <%1>"_s.arg(name));
    }
    return handler;
}

TRovat *generalSection(TkyNodeHandler *request, int number)
{
    auto *general =
        dynamic_cast<request::TÁltalánosAdatokBase *>(handlerAt(request, u"ÁltalánosAdatok"_s));
    if (!general)
        throw Exception(u"Hibás XML elem: <ÁltalánosAdatok>"_s);
    auto *registration = dynamic_cast<request::TÁltalánosAdatokBejegyzés *>(general);
    auto *change = dynamic_cast<request::TÁltalánosAdatokVáltozás *>(general);
    TRovat *rovat = nullptr;
    switch (number) {
    case 1:
        rovat = registration ? registration->Rovat_01 : nullptr;
        break;
    case 2:
        rovat = general->Rovat_02;
        break;
    case 3:
        rovat = general->Rovat_03;
        break;
    case 4:
        rovat = general->Rovat_04;
        break;
    case 5:
        rovat = general->Rovat_05;
        break;
    case 6:
        rovat = general->Rovat_06;
        break;
    case 7:
        rovat = general->Rovat_07;
        break;
    case 8:
        rovat = general->Rovat_08;
        break;
    case 9:
        rovat = registration ? registration->Rovat_09 : nullptr;
        break;
    case 10:
        rovat = general->Rovat_10;
        break;
    case 11:
        rovat = general->Rovat_11;
        break;
    case 13:
        rovat = general->Rovat_13;
        break;
    case 14:
        rovat = general->Rovat_14;
        break;
    case 15:
        rovat = general->Rovat_15;
        break;
    case 16:
        rovat = general->Rovat_16;
        break;
    case 18:
        rovat = general->Rovat_18;
        break;
    case 22:
        rovat = change ? change->Rovat_22 : nullptr;
        break;
    case 25:
        rovat = change ? change->Rovat_25 : nullptr;
        break;
    case 26:
        rovat = change ? change->Rovat_26 : nullptr;
        break;
    case 45:
        rovat = general->Rovat_45;
        break;
    case 46:
        rovat = general->Rovat_46;
        break;
    case 47:
        rovat = general->Rovat_47;
        break;
    case 48:
        rovat = general->Rovat_48;
        break;
    case 50:
        rovat = general->Rovat_50;
        break;
    case 51:
        rovat = general->Rovat_51;
        break;
    case 52:
        rovat = general->Rovat_52;
        break;
    case 53:
        rovat = general->Rovat_53;
        break;
    case 54:
        rovat = general->Rovat_54;
        break;
    case 56:
        rovat = general->Rovat_56;
        break;
    case 63:
        rovat = general->Rovat_63;
        break;
    case 64:
        rovat = change ? change->Rovat_64 : nullptr;
        break;
    default:
        break;
    }
    if (!rovat)
        throw Exception(u"Hiányzó rovat: %1"_s.arg(number));
    return rovat;
}

TRovat *formSection(TkyNodeHandler *request, int index)
{
    auto *form = dynamic_cast<request::TCégformátólFüggőAdatok *>(
        handlerAt(request, u"CégformátólFüggőAdatok"_s));
    if (!form || index < 0 || index >= form->Rovatok.size())
        throw Exception(u"Hiányzó cégformától függő rovat: %1"_s.arg(index + 1));
    return form->Rovatok.at(index);
}

IkyXMLHandlerComponent *rowHandler(TkyNodeHandler *from, const TPageRow &row)
{
    if (row.Handler == u"@cégjegyzékszám"_s) {
        auto *change = dynamic_cast<request::TVáltozásbejegyzésiKérelem *>(from);
        if (!change || !change->ACégjegyzékszám)
            throw Exception(u"Hibás XML elem: <cégjegyzékszám>"_s);
        return change->ACégjegyzékszám;
    }
    return row.Handler.isEmpty() ? nullptr : handlerAt(from, row.Handler);
}

IkyXMLHandlerComponent *sectionNodeHandlerOf(TStripeReference *reference)
{
    auto *section = dynamic_cast<TSectionReference *>(reference);
    return section ? section->SectionNodeHandler() : nullptr;
}

void giveListItem(IRequestPageHost &host, int index, TStripeReference *reference)
{
    host.SetListItemReference(index, reference);
    if (IkyXMLHandlerComponent *handler = sectionNodeHandlerOf(reference))
        host.CreateListIconHandler(index, handler);
}

void wire(IRequestPageHost &host, TSectionReference *reference)
{
    if (!reference)
        return;
    // The view owns the references and outlives them, so the host may be captured.
    IRequestPageHost *hostPointer = &host;
    reference->SetOnContinueSection([hostPointer](TSectionReference *sender) {
        TRequestPageAssembly::ContinueSection(*hostPointer, sender);
    });
    reference->SetOnDiscontinueSection([hostPointer](TSectionReference *sender) {
        TRequestPageAssembly::DiscontinueSection(*hostPointer, sender);
    });
}

} // namespace

TkyStripe *TRequestPageAssembly::AppendPage(IRequestPageHost &host,
                                            const TkyStripeClass *stripeClass,
                                            IkyXMLHandlerComponent *nodeHandler, int listIndex)
{
    TStripeReferenceList &list = host.StripeReferenceList();
    const int before = list.Count();
    TkyStripe *frame = host.AppendStripeOfClass(stripeClass, nodeHandler, true);
    if (listIndex >= 0 && list.Count() > before) {
        // The new reference is the last one: its frame may already be back in the pool.
        giveListItem(host, listIndex, list.Item(list.Count() - 1));
    }
    return frame;
}

TSectionReference *TRequestPageAssembly::AppendSectionReference(IRequestPageHost &host,
                                                                const TkyStripeClass *stripeClass,
                                                                IkyXMLHandlerComponent *nodeHandler,
                                                                bool consolidate, int groupId,
                                                                const QString &caption)
{
    TStripeReference *reference =
        host.AppendStripeReferenceOfClass(stripeClass, nodeHandler, consolidate);
    auto *section = dynamic_cast<TSectionReference *>(reference);
    wire(host, section);
    if (reference && !caption.isEmpty())
        giveListItem(host, host.InsertListItemInGroup(caption, groupId), reference);
    return section;
}

TSectionReference *TRequestPageAssembly::InsertSectionReferenceAfter(
    IRequestPageHost &host, const TkyStripeClass *stripeClass, TStripeReference *afterReference,
    bool consolidate, int listIndex, int groupId, const QString &caption,
    IkyXMLHandlerComponent *nodeHandler)
{
    TStripeReference *reference = host.InsertStripeReferenceOfClassAfter(
        stripeClass, afterReference, consolidate, nodeHandler);
    auto *section = dynamic_cast<TSectionReference *>(reference);
    // Continuation pages continue in turn, or a chain stops after its second page.
    wire(host, section);
    if (reference && !caption.isEmpty() && listIndex >= 0) {
        host.InsertListItemAt(caption, listIndex, groupId);
        giveListItem(host, listIndex, reference);
    }
    return section;
}

TSectionReference *TRequestPageAssembly::AppendRovat(IRequestPageHost &host,
                                                     const TkyStripeClass *stripeClass,
                                                     TRovat *rovat, bool consolidate, int groupId,
                                                     const QString &caption)
{
    TAlrovat *first = rovat && rovat->AlrovatCount() > 0 ? rovat->GetAlrovat(0) : nullptr;
    TSectionReference *reference =
        AppendSectionReference(host, stripeClass, first, consolidate, groupId, caption);
    if (reference)
        reference->ContinueIfNeeded();
    return reference;
}

void TRequestPageAssembly::AppendFormDependentHeader(IRequestPageHost &host, const QString &title)
{
    const TkyStripeClass *headerClass = FindPageClass(u"TkyFejlecCegf"_s);
    if (!headerClass)
        return;
    TkyStripe *frame = AppendPage(host, headerClass, nullptr, -1);
    if (!frame)
        return;
    frame->setProperty("DocumentType", int(host.DocumentType()));
    if (auto *subTitle = frame->findChild<QLabel *>(u"kyLblSubTitle"_s))
        subTitle->setText(title);
}

void TRequestPageAssembly::ContinueSection(IRequestPageHost &host, TSectionReference *reference)
{
    if (!reference || reference->NextSection())
        return;
    TAlrovat *item = reference->Alrovat();
    TAlrovat *next = item ? item->NextSibling() : nullptr;
    if (!next)
        return;
    TSectionReference *nextReference = InsertSectionReferenceAfter(
        host, reference->StripeClass(), reference, true, -1, -1, {}, next);
    if (!nextReference)
        return;
    reference->SetNextSection(nextReference);
    host.StripeReferenceList().AlignElementsBelow(reference);
    next->ChildNodeChanged();
    nextReference->ContinueIfNeeded();
    host.AutoAdjustPaperSize();
}

void TRequestPageAssembly::DiscontinueSection(IRequestPageHost &host, TSectionReference *reference)
{
    TSectionReference *next = reference ? reference->NextSection() : nullptr;
    TAlrovat *item = reference ? reference->Alrovat() : nullptr;
    if (!next || !item)
        return;
    next->Discontinue(); // the chain behind it goes first
    reference->SetNextSection(nullptr);
    next->SetNodeHandler(nullptr);
    next->SetAlrovat(nullptr);
    next->SetSectionNodeHandler(nullptr);
    // The frame lets go of its controls' handlers before the items leave the model; the page to
    // drop may have no frame at all.
    if (TkyStripe *frame = next->Stripe()) {
        host.StripeReferenceList().DereferenceStripe(frame);
        next->SetStripe(nullptr);
        host.StripePool().FreeStripe(frame);
    }
    item->Discontinue();
    host.RemoveStripeReference(next);
    item->ChildNodeChanged();
    host.AutoAdjustPaperSize();
}

// ---- the request kinds --------------------------------------------------------------------------

void TRequestPageAssembly::BuildRows(IRequestPageHost &host, TkyNodeHandler *request,
                                     const QString &group, const QList<TPageRow> &rows)
{
    int groupId = -1;
    if (!group.isEmpty()) {
        host.SetGroupView(true);
        groupId = host.AddListGroup(group);
    }
    for (const TPageRow &row : rows) {
        const TkyStripeClass *stripeClass = FindPageClass(row.PageClass);
        if (row.Addition == TPageAddition::FormHeader) {
            AppendFormDependentHeader(host, row.Title);
            continue;
        }
        if (!stripeClass)
            continue; // a page class that is not built yet
        switch (row.Addition) {
        case TPageAddition::Header:
            if (TkyStripe *frame = AppendPage(host, stripeClass, nullptr, -1))
                frame->setProperty("DocumentType", int(host.DocumentType()));
            break;
        case TPageAddition::FormHeader:
            break;
        case TPageAddition::Reference:
            AppendSectionReference(host, stripeClass, rowHandler(request, row), true, groupId,
                                   row.Caption);
            break;
        case TPageAddition::Section:
            AppendSectionReference(host, stripeClass, generalSection(request, row.Section), true,
                                   groupId, row.Caption);
            break;
        case TPageAddition::FixedItem: {
            auto *rovat09 =
                dynamic_cast<request::TRovat_09 *>(generalSection(request, row.Section));
            AppendSectionReference(host, stripeClass, rovat09 ? rovat09->Alrovat1 : nullptr, true,
                                   groupId, row.Caption);
            break;
        }
        case TPageAddition::Rovat:
            AppendRovat(host, stripeClass,
                        row.Section >= 0 ? generalSection(request, row.Section)
                                         : formSection(request, row.RovatIndex),
                        true, groupId, row.Caption);
            break;
        case TPageAddition::ListedPage: {
            const int index = host.AddListItem(row.Caption, -1);
            TkyStripe *frame = AppendPage(host, stripeClass, rowHandler(request, row), index);
            if (frame && row.Handler.isEmpty())
                frame->setProperty("DocumentType", int(host.DocumentType()));
            break;
        }
        }
    }
}

void TRequestPageAssembly::BuildRegistrationDataSheet(IRequestPageHost &host,
                                                      TkyNodeHandler *request)
{
    BuildRows(host, request, pagetables::GroupAdatlap, pagetables::RegistrationDataSheet());
}

void TRequestPageAssembly::BuildChangeDataSheet(IRequestPageHost &host, TkyNodeHandler *request)
{
    BuildRows(host, request, pagetables::GroupAdatlap, pagetables::ChangeDataSheet());
}

void TRequestPageAssembly::BuildRegistrationGeneralData(IRequestPageHost &host,
                                                        TkyNodeHandler *request,
                                                        TFirmTypeID firmTypeID)
{
    BuildRows(host, request, pagetables::GroupÁltalános,
              pagetables::RegistrationGeneralData(firmTypeID));
}

void TRequestPageAssembly::BuildChangeGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                                  TFirmTypeID firmTypeID)
{
    BuildRows(host, request, pagetables::GroupÁltalános, pagetables::ChangeGeneralData(firmTypeID));
}

void TRequestPageAssembly::BuildFormDependentData(IRequestPageHost &host, TkyNodeHandler *request,
                                                  TFirmTypeID firmTypeID)
{
    BuildRows(host, request, pagetables::GroupCégforma,
              pagetables::FormDependentData(host.DocumentType(), firmTypeID));
}

void TRequestPageAssembly::BuildNameReservationPages(IRequestPageHost &host,
                                                     TkyNodeHandler *rootHandler)
{
    host.ClearList();
    host.SetGroupView(false);
    BuildRows(host, rootHandler, {}, pagetables::NameReservation());
}

void RegisterRequestPages()
{
    request::RegisterBasePages(); // the header, VAT and attachment pages
    request::RegisterActivityPages();
    request::RegisterGeneralDataPages();
    request::RegisterFurtherGeneralDataPages();
    request::RegisterMemberPages();
    request::RegisterDistinctMemberPages();
    request::RegisterSharePages();
    request::RegisterCompanyFormPages();
    const std::pair<const char16_t *, const TkyStripeClass *> pages[] = {
        {u"TkyAdatlap1B", PageClass<TkyAdatlap1B>()},
        {u"TkyAdatlap1V1", PageClass<TkyAdatlap1V1>()},
        {u"TkyAdatlap1V2", PageClass<TkyAdatlap1V2>()},
        {u"TkyAdatlap1V3", PageClass<TkyAdatlap1V3>()},
        {u"TkyAdatlap1V4", PageClass<TkyAdatlap1V4>()},
        {u"TkyAdatlap1V5", PageClass<TkyAdatlap1V5>()},
        {u"TkyAdatlap1V6", PageClass<TkyAdatlap1V6>()},
        {u"TkyAdatlap1V7", PageClass<TkyAdatlap1V7>()},
        {u"TkyAdatlap2", PageClass<TkyAdatlap2>()},
        {u"TkyAdatlap3", PageClass<TkyAdatlap3>()},
        {u"TkyAdatlap4N", PageClass<TkyAdatlap4N>()},
        {u"TkyAdatlap5B", PageClass<TkyAdatlap5B>()},
        {u"TkyAdatlap5V", PageClass<TkyAdatlap5V>()},
        {u"TkyAdatlap9", PageClass<TkyAdatlap9>()},
        {u"TkyNevfogl1", PageClass<TkyNevfogl1>()},
    };
    for (const auto &[name, stripeClass] : pages)
        RegisterPageClass(QString::fromUtf16(name), stripeClass);
    static TRequestPageAssembly assembly;
    SetRequestPageAssembly(&assembly);
}
