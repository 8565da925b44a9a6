/*
 * Holds the table of the general data's sections and creates the handler of a section from its
 * row. CreateÁltalánosAdatokRovat looks the number up through FindÁltalánosAdatokRovat, refuses
 * numbers it cannot build with an exception, and hands the row's element name, item class and
 * heading to Construct. The table is built once and then only read, so pointers to its rows stay
 * usable between calls.
 */
#include "request/model/altalanosadatokrovatai.h"

#include "framework/exception.h"
#include "request/model/alrovat_02.h"
#include "request/model/alrovat_08.h"
#include "request/model/alrovat_09.h"
#include "request/model/alrovat_10.h"
#include "request/model/alrovat_11.h"
#include "request/model/alrovat_13.h"
#include "request/model/alrovat_14.h"
#include "request/model/alrovat_15.h"
#include "request/model/alrovat_16.h"
#include "request/model/alrovat_18.h"
#include "request/model/alrovat_22.h"
#include "request/model/alrovat_25.h"
#include "request/model/alrovat_26.h"
#include "request/model/alrovat_45.h"
#include "request/model/alrovat_46.h"
#include "request/model/alrovat_48.h"
#include "request/model/alrovat_51.h"
#include "request/model/alrovat_53.h"
#include "request/model/alrovat_54.h"
#include "request/model/alrovat_56.h"
#include "request/model/alrovat_63.h"
#include "request/model/alrovat_64.h"
#include "request/model/alrovat_cegmutatovaltozasidopontja.h"
#include "request/model/alrovat_cimvaltozasidopontja.h"
#include "request/model/alrovat_nevnyelvvaltozasidopontja.h"
#include "request/model/alrovat_nevvaltozasidopontja.h"
#include "request/model/rovat_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// The rows are in ascending order of number, with gaps: 13 follows 11 and so stands at index 11.
// Look a section up by its number, never by index.
const QList<TÁltalánosAdatokRovat> &ÁltalánosAdatokRovatai()
{
    // A function-local static is built at the first call, and the language makes that safe even
    // when threads arrive together. The item classes are named with string literals, which last as
    // long as the program. Section 1 has an empty item class, because its handler is constructed
    // without one.
    static const QList<TÁltalánosAdatokRovat> rovatok{
        {1, u"Cégforma"_s, u"A választott cégforma"_s, {}},
        {2, u"Cégnév"_s, u"A cég elnevezése"_s, AlrovatClassOf<TAlrovat_02>("TAlrovat_02")},
        {3, u"CégRövidNeve"_s, u"A cég rövidített elnevezése"_s,
         AlrovatClassOf<TAlrovat_03>("TAlrovat_03")},
        {4, u"CégIdegenNeve"_s,
         u"A cég idegen nyelvű elnevezése(i), idegen nyelvű rövidített elnevezése(i)"_s,
         AlrovatClassOf<TAlrovat_04>("TAlrovat_04")},
        {5, u"CégSzékhelye"_s, u"A cég székhelye"_s, AlrovatClassOf<TAlrovat_05>("TAlrovat_05")},
        {6, u"CégTelephelye"_s, u"A cég telephelye(i)"_s,
         AlrovatClassOf<TAlrovat_06>("TAlrovat_06")},
        {7, u"CégFióktelepe"_s, u"A cég fióktelepe(i)"_s,
         AlrovatClassOf<TAlrovat_07>("TAlrovat_07")},
        {8, u"AlapítóOkiratKelte"_s, u"A létesítő okirat kelte"_s,
         AlrovatClassOf<TAlrovat_08>("TAlrovat_08")},
        {9, u"CégTevékenységiKöre"_s, u"A cég tevékenysége"_s,
         AlrovatClassOf<TAlrovat_09>("TAlrovat_09")},
        {10, u"MűködésBefejezése"_s,
         u"A meghatározott időtartamra alapított cég esetén a meghatározott idő lejártának "
         u"napja"_s,
         AlrovatClassOf<TAlrovat_10>("TAlrovat_10")},
        {11, u"JegyzettTőke"_s, u"A cég jegyzett tőkéje"_s,
         AlrovatClassOf<TAlrovat_11>("TAlrovat_11")},
        {13, u"KépviseletreJogosultak"_s, u"A képviseletre jogosult(ak) adatai"_s,
         AlrovatClassOf<TAlrovat_13>("TAlrovat_13")},
        {14, u"Könyvvizsgálók"_s, u"A könyvvizsgáló(k) adatai"_s,
         AlrovatClassOf<TAlrovat_14>("TAlrovat_14")},
        {15, u"FelügyelőbizottságiTagok"_s, u"A felügyelőbizottsági tagok adatai"_s,
         AlrovatClassOf<TAlrovat_15>("TAlrovat_15")},
        {16, u"Jogelőd"_s, u"Átalakulás folytán létrejött cég esetében a jogelőd cég(ek) adatai"_s,
         AlrovatClassOf<TAlrovat_16>("TAlrovat_16")},
        {18, u"KamaraiTagság"_s, u"Annak a kamarának a megnevezése, melynek a cég tagja"_s,
         AlrovatClassOf<TAlrovat_18>("TAlrovat_18")},
        {22, u"Jogutód"_s, u"Átalakulás folytán megszűnt cég esetében a jogutód cég(ek) adatai"_s,
         AlrovatClassOf<TAlrovat_22>("TAlrovat_22")},
        {25, u"JogutódNélküliMegszűnés"_s,
         u"A jogutód nélküli megszűnés elhatározásának időpontja"_s,
         AlrovatClassOf<TAlrovat_25>("TAlrovat_25")},
        {26, u"Végelszámolás"_s, u"A végelszámolás kezdete és befejezése"_s,
         AlrovatClassOf<TAlrovat_26>("TAlrovat_26")},
        {45, u"ElektronikusElérhetőség"_s, u"A cég elektronikus elérhetősége"_s,
         AlrovatClassOf<TAlrovat_45>("TAlrovat_45")},
        {46, u"VállalatcsoportiTagság"_s, u"Az elismert vállalatcsoportban való tagság adatai"_s,
         AlrovatClassOf<TAlrovat_46>("TAlrovat_46")},
        {47, u"VállalatcsoportCégei"_s,
         u"Az elismert vállalatcsoporthoz tartozó többi cég adatai"_s,
         AlrovatClassOf<TAlrovat_47>("TAlrovat_47")},
        {48, u"KözhasznúságiFokozat"_s, u"A közhasznú jogállás adatai"_s,
         AlrovatClassOf<TAlrovat_48>("TAlrovat_48")},
        {50, u"KözpontiÜgyintézésHelye"_s, u"A cég központi ügyintézésének helye"_s,
         AlrovatClassOf<TAlrovat_50>("TAlrovat_50")},
        {51, u"ÖsszevontBeszámolóAdatai"_s,
         u"Az összevont (konszolidált) éves beszámoló készítésére vonatkozó adatok"_s,
         AlrovatClassOf<TAlrovat_51>("TAlrovat_51")},
        {52, u"ÖsszevontBeszámolóCégei"_s,
         u"Az összevont (konszolidált) éves beszámoló készítésébe bevont többi cég adatai"_s,
         AlrovatClassOf<TAlrovat_52>("TAlrovat_52")},
        {53, u"Mérlegfordulónap"_s, u"A cég üzleti évének mérlegfordulónapja"_s,
         AlrovatClassOf<TAlrovat_53>("TAlrovat_53")},
        {54, u"TulajdonosiJoggyakorló"_s,
         u"Magyar Állam tulajdonos (tag) esetén a tulajdonosi joggyakorló"_s,
         AlrovatClassOf<TAlrovat_54>("TAlrovat_54")},
        {56, u"CégiratokFordítása"_s,
         u"A cégiratok fordítása az Európai Unió melyik hivatalos nyelvén szerepel a "
         u"cégnyilvántartásban"_s,
         AlrovatClassOf<TAlrovat_56>("TAlrovat_56")},
        {63, u"TőkeegyesítőJogelőd"_s,
         u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása "
         u"esetében a jogelőd tőkeegyesítő társaság(ok) adatai"_s,
         AlrovatClassOf<TAlrovat_63>("TAlrovat_63")},
        {64, u"TőkeegyesítőJogutód"_s,
         u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása "
         u"esetében a jogutód tőkeegyesítő társaság(ok) adatai"_s,
         AlrovatClassOf<TAlrovat_64>("TAlrovat_64")},
    };
    return rovatok;
}

// The pointer leads into the static table, so the caller must not delete it and may keep it. A
// number without a row, such as 12, gives null, and the caller has to test for that before using
// the result.
const TÁltalánosAdatokRovat *FindÁltalánosAdatokRovat(int szám)
{
    for (const TÁltalánosAdatokRovat &rovat : ÁltalánosAdatokRovatai())
        if (rovat.Szám == szám)
            return &rovat;
    return nullptr;
}

// The position is the caller's running one and is passed on by reference, so sections should be
// created in element order with the same variable. Whether the section is mandatory is the
// caller's decision here; the table has no column for it.
TRovat *CreateÁltalánosAdatokRovat(IkyXMLHandlerComponent *parentHandler, int szám, int &position,
                                   bool mandatory)
{
    const TÁltalánosAdatokRovat *rovat = FindÁltalánosAdatokRovat(szám);
    // Must come before the first use of the row, which is null for an unknown number. Section 9
    // does have a row but is refused as well: the code below would make it a plain TRovat, whereas
    // the registration's Build constructs it as TRovat_09. For 12 the text reads "Ismeretlen
    // rovat: 12".
    if (!rovat || szám == 9)
        throw Exception(u"Ismeretlen rovat: %1"_s.arg(szám));
    // Section 1 has its own handler class, which takes only the element name and the position. The
    // row's heading and the mandatory argument have no effect on it.
    if (szám == 1)
        return TkyNodeHandler::Construct<TRovat_01>(parentHandler, rovat->Elem, position);
    // For 8 this gives a section on the element AlapítóOkiratKelte with items of class TAlrovat_08
    // and the number text "8". That text is made from the number, without a leading zero, just as
    // in constructRovat, so RovatByNumber can match it.
    return TkyNodeHandler::Construct<TRovat>(parentHandler, rovat->Elem, rovat->AlrovatClass,
                                             position, QString::number(szám), rovat->Fejléc,
                                             mandatory);
}

} // namespace request
