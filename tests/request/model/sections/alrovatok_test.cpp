/*
 * Checks the item classes of the company-form sections through tables of expected results: which
 * children an item has, which are mandatory, what state and message it reports, and when it
 * demands a tax identifier or a birth date. ItemClassSection loads a small document, sets its type
 * and builds one section around a given item class; the tests then read that section's first item
 * or walk down from it with At. Expected structures are written as short text tokens, so Children,
 * MandatoryMessages and MandatoryBirthDates turn the live handlers into strings to compare. The
 * XML fragment builders supply stored items that are complete or lack one chosen datum. The last
 * tests reach the tax and birth date adjustments of the concrete classes through Adjusters,
 * because the tables hold items only as TAlrovat.
 */
#include "request/model/cegazonosito.h"
#include "request/model/datum.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/sections/companyform/alrovat_01_01.h"
#include "request/model/sections/companyform/alrovat_01_02.h"
#include "request/model/sections/companyform/alrovat_03_01.h"
#include "request/model/sections/companyform/alrovat_06_01.h"
#include "request/model/sections/companyform/alrovat_06_02.h"
#include "request/model/sections/companyform/alrovat_07_01.h"
#include "request/model/sections/companyform/alrovat_08_01.h"
#include "request/model/sections/companyform/alrovat_09_01.h"
#include "request/model/sections/companyform/alrovat_09_02.h"
#include "request/model/sections/companyform/alrovat_09_03.h"
#include "request/model/sections/companyform/alrovat_09_04.h"
#include "request/model/sections/companyform/alrovat_10_01.h"
#include "request/model/sections/companyform/alrovat_10_03.h"
#include "request/model/sections/companyform/alrovat_10_04.h"
#include "request/model/sections/companyform/alrovat_10_05.h"
#include "request/model/sections/companyform/alrovat_10_06.h"
#include "request/model/sections/companyform/alrovat_10_07.h"
#include "request/model/sections/companyform/alrovat_10_08.h"
#include "request/model/sections/companyform/alrovat_10_09.h"
#include "request/model/sections/companyform/alrovat_10_10.h"
#include "request/model/sections/companyform/alrovat_11_01.h"
#include "request/model/sections/companyform/alrovat_12_01.h"
#include "request/model/sections/companyform/alrovat_12_02.h"
#include "request/model/sections/companyform/alrovat_12_03.h"
#include "request/model/sections/companyform/alrovat_16_01.h"
#include "request/model/sections/companyform/alrovat_16_02.h"
#include "request/model/sections/companyform/alrovat_17_01.h"
#include "request/model/sections/companyform/alrovat_17_02.h"
#include "request/model/sections/companyform/alrovat_17_03.h"
#include "request/model/sections/companyform/alrovat_18_01.h"
#include "request/model/sections/companyform/alrovat_18_02.h"
#include "request/model/sections/companyform/alrovat_19_01.h"
#include "request/model/sections/companyform/alrovat_19_02.h"
#include "request/model/sections/companyform/alrovat_20_01.h"
#include "request/model/sections/companyform/alrovat_20_03.h"
#include "request/model/sections/companyform/alrovat_20_04.h"
#include "request/model/sections/companyform/alrovat_20_05.h"
#include "request/model/sections/companyform/alrovat_20_06.h"
#include "request/model/sections/companyform/alrovat_20_07.h"
#include "request/model/sections/companyform/alrovat_20_08.h"
#include "request/model/sections/companyform/alrovat_20_10.h"
#include "request/model/sections/companyform/alrovat_21_01.h"
#include "request/model/sections/companyform/alrovat_22_01.h"
#include "request/model/sections/companyform/alrovat_22_02.h"
#include "request/model/sections/companyform/alrovat_23_01.h"
#include "request/model/sections/companyform/alrovat_23_02.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

#include "framework/docutils.h"
#include "framework/exception.h"

#include "request/model/modeltesting.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <typeinfo>

namespace {
namespace request_model_sections_alrovatok_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// Pastes the number into both the type and its name, so the two cannot drift apart: ITEM(03_01)
// gives AlrovatClassOf<TAlrovat_03_01>("TAlrovat_03_01"). The tests print that name in their
// traces to tell which row failed.
#define ITEM(n) AlrovatClassOf<TAlrovat_##n>("TAlrovat_" #n)

// The result is used both as the tag in the XML text and as the name the request handler is
// created under, so the two match. The default branch serves dtReservation, which the deleted-mark
// test uses.
QString requestElementName(TDocumentType type)
{
    switch (type) {
    case dtRegistration:
        return u"CégbejegyzésiKérelem"_s;
    case dtChange:
        return u"VáltozásbejegyzésiKérelem"_s;
    default:
        return u"NévfoglalásiKérelem"_s;
    }
}

// One section of an item class under a request element, the way a request holds its company-form
// sections; items gives the stored items of a loaded file.
struct ItemClassSection
{
    // The document is held for as long as the fixture lives, because rovat, the items and the
    // handlers found from them are plain pointers into its tree. Keep the fixture in scope while
    // using them.
    std::unique_ptr<TkyDocument> doc;
    TRovat *rovat = nullptr;

    // With items left empty the section element has no stored item, and the structure test asserts
    // that the section then still holds exactly one, a fresh one. A stored item with an unknown
    // element makes this constructor throw, which another test relies on.
    ItemClassSection(const TAlrovatClass &itemClass, TDocumentType type, const QString &items = {},
                     const QString &cégforma = u"09"_s)
    {
        const QString request = requestElementName(type);
        doc = loadDocument(
            u"<Nyomtatvány><%1 Cégforma=\"%2\"><Rovat>%3</Rovat></%1></Nyomtatvány>"_s.arg(
                request, cégforma, items));
        // The type is set before the request and section handlers are built, so the items come
        // into being under the right type. The tests expect a registration and a change to mark
        // different children as mandatory.
        doc->SetDocumentType(type);
        int position = 0;
        auto *requestHandler =
            TkyParentedNodeHandler::Create(doc->DocumentElementHandler(), request, position);
        // The section is placed from the start of its own parent, whatever the creation of the
        // request handler left in the variable.
        position = 0;
        rovat = TkyNodeHandler::Construct<TRovat>(requestHandler, u"Rovat"_s, itemClass, position,
                                                  u"1(99)"_s, u"Próba"_s, false);
    }

    // The index must be below the number of items; at() does not add a missing one.
    TAlrovat *Item(int index = 0) const { return rovat->Alrovatok().at(index); }
};

// The handler of the element at a path of child names under a handler's element.
// The handler at the path of element names; a person's or firm's agent and a minor's
// representatives are made when the path asks for them, as a page makes them.
TkyNodeHandler *At(TkyNodeHandler *from, const QString &path)
{
    // Walks one name per step, so "Személymutató/SzületésiIdő" first finds the identification and
    // then the date inside it.
    TkyNodeHandler *handler = from;
    for (const QString &name : path.split(u'/')) {
        // The casts are repeated at each step because the handler moves down the tree. Both are
        // null for a handler that is neither a person nor a firm, and the step then falls through
        // to the plain search by element name.
        auto *person = dynamic_cast<TTermészetesSzemély *>(handler);
        auto *firm = dynamic_cast<TCégmutató *>(handler);
        // These names go through the accessor of the person or firm rather than the search below,
        // since the element need not exist until it is asked for. A plain search could then end
        // the walk with null.
        if (person && name == u"KézbesítésiMegbízott"_s) {
            handler = person->KézbesítésiMegbízott();
        } else if (person && name == u"KiskorúKépviselője"_s) {
            handler = person->KiskorúKépviselője();
        } else if (firm && name == u"KézbesítésiMegbízott"_s) {
            handler = firm->KézbesítésiMegbízott();
        } else {
            // A missing element gives a null node, and asking the document for its handler is
            // skipped in that case.
            const xml::Node node = FindChildElement(handler->XMLNode(), name);
            handler = node ? handler->OwnerDocument()->GetHandler(node) : nullptr;
        }
        // Stops at the first step that leads nowhere, so the next turn never reads from a null
        // handler. TaxFlags accepts the null result; callers that use the result directly need a
        // path that exists.
        if (!handler)
            return nullptr;
    }
    return handler;
}

// Gives the dynamic class of a handler without its namespace, or an empty string for the plain
// TkyParentedNodeHandler, so that simple children are listed by name alone. The handler must not
// be null, since typeid on a dereferenced null pointer throws.
QString className(const TkyNodeHandler *handler)
{
    if (typeid(*handler) == typeid(TkyParentedNodeHandler))
        return {};
    int status = 0;
    // The demangled name is allocated with malloc and belongs to the caller. QString copies it, so
    // it is released with free, not delete, right after the conversion.
    char *name = abi::__cxa_demangle(typeid(*handler).name(), nullptr, nullptr, &status);
    QString text = QString::fromUtf8(name);
    std::free(name);
    return text.remove(u"request::"_s);
}

// The item's children as "name[:class][=default][!]", "!" marking a mandatory one.
QString Children(TAlrovat *item)
{
    // The parts are added in a fixed order, which the table strings must follow. A plain child
    // with the default value "nem" becomes "BizalmiVagyonkezelő=nem", and a mandatory child of its
    // own class becomes "TagoltCím:TTagoltCím!".
    QStringList tokens;
    for (xml::Node child = item->XMLNode().firstChild(); child; child = child.nextSibling()) {
        TkyNodeHandler *handler = item->OwnerDocument()->GetHandler(child);
        QString token = child.localName();
        // A child without a handler is listed with a question mark. No expected row contains one,
        // so such a child fails the comparison visibly instead of being left out.
        if (!handler) {
            tokens << token + u"?"_s;
            continue;
        }
        if (const QString cls = className(handler); !cls.isEmpty())
            token += u":"_s + cls;
        if (!handler->DefaultValue().isEmpty())
            token += u"="_s + handler->DefaultValue();
        if (handler->Mandatory())
            token += u"!"_s;
        tokens << token;
    }
    return tokens.join(u' ');
}

// Collects the messages of the item's direct children in element order. Mandatory elements deeper
// down, such as a birth date inside a person, are not listed here; MandatoryBirthDates looks for
// those.
QStringList MandatoryMessages(TAlrovat *item)
{
    QStringList messages;
    for (xml::Node child = item->XMLNode().firstChild(); child; child = child.nextSibling())
        if (TkyNodeHandler *handler = item->OwnerDocument()->GetHandler(child))
            if (handler->Mandatory())
                messages << handler->MandatoryMessage();
    return messages;
}

// The paths of the birth dates under the item that must be given.
QStringList MandatoryBirthDates(TkyNodeHandler *handler, const QString &path = {})
{
    // Searches the whole subtree and builds each path relative to the handler the search began
    // with. From an item, a date inside a person's identification is reported as
    // "TermészetesSzemély/Személymutató/SzületésiIdő".
    QStringList found;
    for (xml::Node child = handler->XMLNode().firstChild(); child; child = child.nextSibling()) {
        TkyNodeHandler *childHandler = handler->OwnerDocument()->GetHandler(child);
        // A child without a handler is passed over together with everything below it.
        if (!childHandler)
            continue;
        const QString childPath =
            path.isEmpty() ? child.localName() : path + u"/"_s + child.localName();
        // Both conditions are needed: an optional birth date is not reported. The message is
        // checked here as a side effect, so a wrong text fails the calling test even when the path
        // is as expected.
        if (child.localName() == u"SzületésiIdő"_s && childHandler->Mandatory()) {
            EXPECT_EQ(childHandler->MandatoryMessage(), u"A születési idő megadása kötelező."_s);
            found << childPath;
        }
        found << MandatoryBirthDates(childHandler, childPath);
    }
    return found;
}

// The full child list shared by the rows that have just a person or a firm with the common fields.
// The literals join into one string, so the blank at the end of each piece is what separates the
// tokens.
const char *const kMember = "TermészetesSzemély:TTermészetesSzemély Cégmutató:TCégmutató "
                            "Jogviszony:TJogviszony VáltozásIdőpontja:TVáltozásIdőpontja "
                            "BizalmiVagyonkezelő=nem";
// The path is relative to the item and has the form MandatoryBirthDates builds.
const char *const kPersonBirth = "TermészetesSzemély/Személymutató/SzületésiIdő";
const char *const kPersonMessage = "A természetes személy adatainak megadása kötelező.";
const char *const kFirmMessage = "A cég adatainak megadása kötelező.";
const char *const kAddressMessage = "A cím kitöltése kötelező.";
const char *const kSharesMessage = "A részvények adatainak megadása kötelező.";
const char *const kBondsMessage = "A kötvények adatainak megadása kötelező.";
// This message comes from the item as a whole, not from a child. PersonOrFirm expects it when both
// are given or when the item has data but neither of them.
const char *const kOneOfMessage =
    "Vagy a természetes vagy a nem természetes személy egyikének megadása kötelező.";

// What one item class must look like in a registration request. The strings are compared exactly,
// so the order of children and of messages matters as much as their presence.
struct StructureRow
{
    TAlrovatClass itemClass;
    const char *children; // in a fresh registration request
    QStringList messages; // of the mandatory children, in order
    // Null where no birth date is mandatory anywhere under the item; the test compares that with
    // an empty result.
    const char *birthDate;
};

// One row for each item class. Where a person and a firm are alternatives neither carries the "!"
// mark and the message list is empty, because neither is mandatory by itself. Where only one kind
// is possible, as in 16_02 or 12_01, that child is marked and its message is listed.
const StructureRow kStructure[] = {
    {ITEM(03_01), kMember, {}, kPersonBirth},
    {ITEM(06_01), kMember, {}, kPersonBirth},
    {ITEM(06_02), kMember, {}, kPersonBirth},
    {ITEM(07_01),
     "CsatlakozásIdőpontja:TDátum FelelősségKorlátozása TermészetesSzemély:TTermészetesSzemély "
     "Cégmutató:TCégmutató Jogviszony:TJogviszony VáltozásIdőpontja:TVáltozásIdőpontja "
     "BizalmiVagyonkezelő=nem",
     {},
     nullptr},
    {ITEM(08_01),
     "CsatlakozásIdőpontja:TDátum FelelősségKorlátozása TermészetesSzemély:TTermészetesSzemély "
     "Cégmutató:TCégmutató Jogviszony:TJogviszony VáltozásIdőpontja:TVáltozásIdőpontja",
     {},
     nullptr},
    {ITEM(09_01),
     "SzavazatiJogMértéke TermészetesSzemély:TTermészetesSzemély Cégmutató:TCégmutató "
     "KözösKépviselő=nem Jogviszony:TJogviszony VáltozásIdőpontja:TVáltozásIdőpontja "
     "BizalmiVagyonkezelő=nem "
     "EgyéniVállalkozóiNyilvántartásiSzám:TEgyéniVállalkozóiNyilvántartásiSzám",
     {},
     kPersonBirth},
    {ITEM(09_02),
     "Zálogkötelezett:TZálogkötelezett! Zálogjogosult:TZálogjogosult! Összeg Pénznem:TPénznem "
     "ÜzletrésztTerhelőTilalomTípus VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A zálogkötelezett adatainak kitöltése kötelező."_s,
      u"A zálogjogosult adatainak kitöltése kötelező."_s},
     nullptr},
    {ITEM(09_03), kMember, {}, kPersonBirth},
    {ITEM(09_04),
     "Zálogkötelezett:TZálogkötelezett! Zálogjogosult:TZálogjogosult! "
     "ÜzletrésztTerhelőTilalomTípus VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A zálogkötelezett adatainak kitöltése kötelező."_s,
      u"A zálogjogosult adatainak kitöltése kötelező."_s},
     nullptr},
    {ITEM(10_01),
     "SzavazatiJogMértéke TermészetesSzemély:TTermészetesSzemély Cégmutató:TCégmutató "
     "Jogviszony:TJogviszony VáltozásIdőpontja:TVáltozásIdőpontja BizalmiVagyonkezelő=nem",
     {},
     kPersonBirth},
    {ITEM(18_01),
     "TermészetesSzemély:TTermészetesSzemély Cégmutató:TCégmutató "
     "VáltozásIdőpontja:TVáltozásIdőpontja BizalmiVagyonkezelő=nem",
     {},
     nullptr},
    {ITEM(19_01),
     "CsatlakozásIdőpontja:TDátum FelelősségKorlátozása TermészetesSzemély:TTermészetesSzemély "
     "Cégmutató:TCégmutató VáltozásIdőpontja:TVáltozásIdőpontja BizalmiVagyonkezelő=nem",
     {},
     nullptr},
    {ITEM(20_01),
     "SzavazatiJogMértéke TermészetesSzemély:TTermészetesSzemély Cégmutató:TCégmutató "
     "VáltozásIdőpontja:TVáltozásIdőpontja BizalmiVagyonkezelő=nem",
     {},
     kPersonBirth},
    {ITEM(22_02),
     "TermészetesSzemély:TTermészetesSzemély Cégmutató:TCégmutató Jogviszony:TJogviszony "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {},
     nullptr},
    {ITEM(12_03),
     "TermészetesSzemély:TTermészetesSzemély Cégmutató:TCégmutató Jogviszony:TJogviszony "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {},
     nullptr},
    {ITEM(17_03),
     "TermészetesSzemély:TTermészetesSzemély Cégmutató:TCégmutató Jogviszony:TJogviszony "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {},
     nullptr},
    {ITEM(11_01),
     "Személymutató:TSzemélymutató! KézbesítésiMegbízott:TKézbesítésiMegbízott EgyéniCégTagja! "
     "EgyéniVállalkozóiNyilvántartásiSzám:TEgyéniVállalkozóiNyilvántartásiSzám "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kPersonMessage), u"Az egyéni cég tagjának kiválasztása kötelező."_s},
     "Személymutató/SzületésiIdő"},
    {ITEM(16_02),
     "TermészetesSzemély:TTermészetesSzemély! Jogviszony:TJogviszony "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kPersonMessage)},
     nullptr},
    {ITEM(18_02),
     "Személymutató:TSzemélymutató! SzavazatiJogTerjedelme! SzolgálatiHely:TSzolgálatiHely! "
     "Jogviszony:TJogviszony VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kPersonMessage), u"A szavazati jog terjedelmének megadása kötelező."_s,
      u"A szolgálati hely megadása kötelező."_s},
     nullptr},
    {ITEM(21_01),
     "TermészetesSzemély:TTermészetesSzemély! KözjegyzőTagokAdatai:TKözjegyzőTagokAdatai "
     "VáltozásIdőpontja:TVáltozásIdőpontja BizalmiVagyonkezelő=nem",
     {QString::fromUtf8(kPersonMessage)},
     nullptr},
    {ITEM(12_01),
     "Cégmutató:TCégmutató! KülföldiCégforma NyilvántartóHatóság:TNyilvántartóHatóság "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kFirmMessage)},
     nullptr},
    {ITEM(17_01),
     "Cégmutató:TCégmutató! KülföldiCégforma NyilvántartóHatóság:TNyilvántartóHatóság "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kFirmMessage)},
     nullptr},
    {ITEM(22_01),
     "Cégmutató:TCégmutató! NyilvántartóHatóság:TNyilvántartóHatóság "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kFirmMessage)},
     nullptr},
    {ITEM(12_02),
     "Név TagoltCím:TTagoltCím! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kAddressMessage)},
     nullptr},
    {ITEM(17_02),
     "Név TagoltCím:TTagoltCím! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kAddressMessage)},
     nullptr},
    {ITEM(19_02),
     "TagoltCím:TTagoltCím! NyilvántartóHatóság:TNyilvántartóHatóság "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kAddressMessage)},
     nullptr},
    {ITEM(20_07),
     "TagoltCím:TTagoltCím! NyilvántartóHatóság:TNyilvántartóHatóság "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kAddressMessage)},
     nullptr},
    {ITEM(23_01),
     "TagoltCím:TTagoltCím! NyilvántartóHatóság:TNyilvántartóHatóság "
     "VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kAddressMessage)},
     nullptr},
    {ITEM(01_01),
     "VállalatTípus! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A vállalat típusának megadása kötelező."_s},
     nullptr},
    {ITEM(01_02),
     "Forma! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A vállalatirányítási forma megadása kötelező."_s},
     nullptr},
    {ITEM(16_01),
     "VízgazdálkodásiTársulatTípus! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A társulat típusának megadása kötelező."_s},
     nullptr},
    {ITEM(10_03),
     "Korlátozás! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A korlátozás megjelölése kötelező."_s},
     nullptr},
    {ITEM(20_10),
     "Korlátozás! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A korlátozás megjelölése kötelező."_s},
     nullptr},
    {ITEM(10_08),
     "KözzétételMódja! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A közzététel módjának megadása kötelező."_s},
     nullptr},
    {ITEM(20_06),
     "KözzétételMódja! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"A közzététel módjának megadása kötelező."_s},
     nullptr},
    {ITEM(10_09),
     "RtÜgyvezetésTípusa! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"Az ügyvezetés típusának megadása kötelező."_s},
     nullptr},
    {ITEM(20_08),
     "RtÜgyvezetésTípusa! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"Az ügyvezetés típusának megadása kötelező."_s},
     nullptr},
    {ITEM(23_02),
     "Típus! VáltozásIdőpontja:TVáltozásIdőpontja",
     {u"Az ügyvezetés típusának megadása kötelező."_s},
     nullptr},
    {ITEM(10_04),
     "Részvény:TRészvény! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kSharesMessage)},
     nullptr},
    {ITEM(10_05),
     "Részvény:TRészvény! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kSharesMessage)},
     nullptr},
    {ITEM(10_06),
     "Kötvény:TKötvény! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kBondsMessage)},
     nullptr},
    {ITEM(10_07),
     "Kötvény:TKötvény! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kBondsMessage)},
     nullptr},
    {ITEM(10_10),
     "RészvényAdatok:TRészvényX! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kSharesMessage)},
     nullptr},
    {ITEM(20_03),
     "RészvényAdatok:TRészvényX! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kSharesMessage)},
     nullptr},
    {ITEM(20_04),
     "Kötvény:TKötvény! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kBondsMessage)},
     nullptr},
    {ITEM(20_05),
     "Kötvény:TKötvény! VáltozásIdőpontja:TVáltozásIdőpontja",
     {QString::fromUtf8(kBondsMessage)},
     nullptr},
};

} // namespace

// Builds each class twice, once under a registration with no stored item and once under a change,
// because the mandatory marks depend on the type of the document.
TEST(TAlrovat_NN_MM, ChildrenMandatoryFlagsAndBirthDates)
{
    // Guards against a row being dropped unnoticed. The number has to be changed together with the
    // table when an item class is added or removed.
    ASSERT_EQ(std::size(kStructure), 46u);
    for (const StructureRow &row : kStructure) {
        SCOPED_TRACE(row.itemClass.Name);
        ItemClassSection registration(row.itemClass, dtRegistration);
        // Asserted before Item() is called, since that reads index 0 and would have nothing to
        // return from an empty section.
        ASSERT_EQ(registration.rovat->Alrovatok().size(), 1);
        TAlrovat *item = registration.Item();
        EXPECT_EQ(Children(item).toStdString(), row.children);
        // Joining with a bar keeps the borders between messages, so two messages run together do
        // not equal the expected pair.
        EXPECT_EQ(MandatoryMessages(item).join(u'|').toStdString(),
                  row.messages.join(u'|').toStdString());
        EXPECT_EQ(MandatoryBirthDates(item).join(u'|').toStdString(),
                  row.birthDate ? row.birthDate : "");
        EXPECT_EQ(item->State(), kysIrrelevant); // an optional item left empty

        // A change request demands the date of the change and no birth date.
        ItemClassSection change(row.itemClass, dtChange);
        // The date of the change is among the children of each row in the table, so the path
        // exists for all of them.
        EXPECT_TRUE(At(change.Item(), u"VáltozásIdőpontja"_s)->Mandatory());
        EXPECT_TRUE(MandatoryBirthDates(change.Item()).isEmpty());
    }
}

// The stored item holds one element that each class knows and one that none of them lists, so the
// error can only come from the second. Its text must name that element.
TEST(TAlrovat_NN_MM, UnknownElementOfAStoredItemFailsTheLoad)
{
    for (const StructureRow &row : kStructure) {
        SCOPED_TRACE(row.itemClass.Name);
        try {
            ItemClassSection f(row.itemClass, dtChange,
                               u"<Alrovat><VáltozásIdőpontja/><Idegen/></Alrovat>"_s);
            // Reached only if the constructor did not throw. An exception of a type not derived
            // from Exception is not caught here and is reported by GoogleTest as a failure of the
            // whole test.
            ADD_FAILURE() << "loaded";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message().toStdString(), "Hibás XML elem: <Idegen>");
        }
    }
}

// A fresh item gets the number 1, the deleted mark "false" and its children as empty elements in
// their fixed order.
TEST(TAlrovat_NN_MM, FreshItemXml)
{
    ItemClassSection f(ITEM(10_03), dtRegistration);
    EXPECT_EQ(f.Item()->XMLNode().xml().toStdString(),
              "<Alrovat sorszám=\"1\" Törölve=\"false\"><Korlátozás/><VáltozásIdőpontja/>"
              "</Alrovat>");

    // A stored item is put into the element order and keeps its values.
    ItemClassSection loaded(ITEM(10_03), dtChange,
                            u"<Alrovat sorszám=\"2\" Törölve=\"true\"><VáltozásIdőpontja>2020-01-01"
                            u"</VáltozásIdőpontja><Korlátozás>igen</Korlátozás></Alrovat>"_s);
    // The two children come out in the reverse of their stored order with their texts intact, and
    // the number stays 2 although this is the section's only item. Both the restriction and the
    // date are filled, so the state is OK in a change request too.
    EXPECT_EQ(loaded.Item()->XMLNode().xml().toStdString(),
              "<Alrovat sorszám=\"2\" Törölve=\"true\"><Korlátozás>igen</Korlátozás>"
              "<VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja></Alrovat>");
    EXPECT_EQ(loaded.Item()->State(), kysOK);
}

namespace {

// One complete address used by the person, the firm and the bailiff's office, so that the address
// does not add an error of its own to the cases that test something else.
const QString kAddress =
    u"<TagoltCím><Irsz>9000</Irsz><Hely>Győr</Hely><Jelleg>utca</Jelleg></TagoltCím>"_s;

// A natural person's identification; without the tax identifier or the birth date on request.
QString identification(bool taxId = true, bool birthDate = true)
{
    // An unwanted datum is left out with its whole element, not written as an empty one. With both
    // arguments true the result is complete enough for the person cases to expect kysOK.
    return u"<Név>Kiss Péter</Név>"_s +
           (birthDate ? u"<SzületésiIdő>1900-01-01</SzületésiIdő>"_s : QString()) +
           u"<AnyjaNeve>Nagy Éva</AnyjaNeve>"_s +
           (taxId ? u"<AdóazonosítóJel>8120530004</AdóazonosítóJel>"_s : QString()) +
           u"<Lakóhely>"_s + kAddress + u"</Lakóhely>"_s;
}

// Passes both switches on to identification and adds the two wrappers an item expects around a
// natural person. Items such as 11_01 and 18_02 hold the Személymutató directly, so their cases
// use identification without this function.
QString person(bool taxId = true, bool birthDate = true)
{
    return u"<TermészetesSzemély><Személymutató>"_s + identification(taxId, birthDate) +
           u"</Személymutató></TermészetesSzemély>"_s;
}

// A firm that is complete by default; passing false removes only the tax number, which the test of
// the deleted mark needs.
QString firm(bool taxNumber = true)
{
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>0109123456</Cégjegyzékszám>"
           u"<NincsEUID>true</NincsEUID><Név>Példa Kft.</Név>"_s +
           kAddress + (taxNumber ? u"<Adószám>12345676123</Adószám>"_s : QString()) +
           u"</CégAzonosító></Cégmutató>"_s;
}

// Empty content still gives a stored item, just one without data. PersonOrFirm uses this for its
// "nothing" case.
QString item(const QString &content)
{
    return u"<Alrovat>"_s + content + u"</Alrovat>"_s;
}

} // namespace

// Runs each content against each class. A checked class accepts exactly one of person and firm,
// while an unchecked one accepts both together, or a date alone.
TEST(TAlrovat_NN_MM, PersonOrFirm)
{
    struct Row
    {
        TAlrovatClass itemClass;
        // True where the class enforces the either-or rule. 12_03 and 17_03 have the same children
        // as 22_02 but do not enforce it, so the rule cannot be told from the structure.
        bool checked;
    };
    const Row rows[] = {
        {ITEM(03_01), true},  {ITEM(06_01), true},  {ITEM(06_02), true}, {ITEM(07_01), true},
        {ITEM(08_01), true},  {ITEM(09_01), true},  {ITEM(09_03), true}, {ITEM(10_01), true},
        {ITEM(18_01), true},  {ITEM(19_01), true},  {ITEM(20_01), true}, {ITEM(22_02), true},
        {ITEM(12_03), false}, {ITEM(17_03), false},
    };
    struct Case
    {
        const char *name;
        QString content;
        // The expected state for classes with the rule and for those without it.
        TkyState checkedState, uncheckedState;
    };
    // The date alone shows that the rule applies once the item holds data of some kind. A wholly
    // empty item is irrelevant in both groups, so it raises no error although neither person nor
    // firm is given.
    const Case cases[] = {
        {"person", person(), kysOK, kysOK},
        {"firm", firm(), kysOK, kysOK},
        {"person and firm", person() + firm(), kysError, kysOK},
        {"a date, neither person nor firm", u"<VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja>"_s,
         kysError, kysOK},
        {"nothing", QString(), kysIrrelevant, kysIrrelevant},
    };
    for (const Row &row : rows) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(row.itemClass.Name) + ": " + c.name);
            ItemClassSection f(row.itemClass, dtRegistration, item(c.content));
            const TkyState expected = row.checked ? c.checkedState : c.uncheckedState;
            EXPECT_EQ(f.Item()->State(), expected);
            // The one message covers both errors, too many and too few; in the other states the
            // text must be empty.
            EXPECT_EQ(f.Item()->StateString().toStdString(),
                      expected == kysError ? kOneOfMessage : "");
        }
    }
}

// Covers checks that go beyond a missing person or firm: amount and currency given together, the
// range of the voting right, and which message an incomplete item reports.
TEST(TAlrovat_NN_MM, ItemChecks)
{
    // Both parties are complete firms and there is no amount or currency, so each case can append
    // just the elements it is about.
    const QString pledge = u"<Zálogkötelezett>"_s + firm() +
                           u"</Zálogkötelezett><Zálogjogosult><ZálogjogosultVagyBizományos>"
                           u"zálogjogosult</ZálogjogosultVagyBizományos>"_s +
                           firm() + u"</Zálogjogosult>"_s;
    // Complete but for the voting right, so it serves unchanged as the case where that is missing.
    const QString bailiff = u"<Személymutató>"_s + identification() +
                            u"</Személymutató><SzolgálatiHely><JelzőSzám>1234</JelzőSzám>"
                            u"<BíróságNeve>Győri Járásbíróság</BíróságNeve>"_s +
                            kAddress + u"</SzolgálatiHely>"_s;
    // The voting right is appended last, although the item's own order puts it before the office.
    // That is harmless, as loading puts stored children into the element order.
    auto percent = [&](const char *value) {
        return bailiff + u"<SzavazatiJogTerjedelme>%1</SzavazatiJogTerjedelme>"_s.arg(
                             QString::fromUtf8(value));
    };
    const char *amountMessage = "Az összeg és a pénznem csak együttesen adható meg.";
    const char *percentMessage = "A szavazati jog terjedelmének formátuma hibás.";
    struct Case
    {
        const char *name;
        TAlrovatClass itemClass;
        QString content;
        TkyState state;
        const char *message;
    };
    // Amount and currency may both be absent or both present, but not one alone. The voting right
    // must be a whole number from 0 to 100 with both ends allowed, so 101, -1, 12.5 and a word
    // share one format message. The case without pledgee also has an amount with no currency, and
    // the message of the mandatory pledgee is the one expected.
    const Case cases[] = {
        {"pledge without amount and currency", ITEM(09_02), pledge, kysOK, ""},
        {"pledge with amount and currency", ITEM(09_02),
         pledge + u"<Összeg>1000</Összeg><Pénznem>HUF</Pénznem>"_s, kysOK, ""},
        {"pledge with an amount only", ITEM(09_02), pledge + u"<Összeg>1000</Összeg>"_s, kysError,
         amountMessage},
        {"pledge with a currency only", ITEM(09_02), pledge + u"<Pénznem>HUF</Pénznem>"_s, kysError,
         amountMessage},
        {"pledge without pledgee", ITEM(09_02),
         u"<Zálogkötelezett>"_s + firm() + u"</Zálogkötelezett><Összeg>1000</Összeg>"_s, kysError,
         "A zálogjogosult adatainak kitöltése kötelező."},
        {"sub-pledge has no amount", ITEM(09_04), pledge, kysOK, ""},
        {"voting right 0", ITEM(18_02), percent("0"), kysOK, ""},
        {"voting right 55", ITEM(18_02), percent("55"), kysOK, ""},
        {"voting right 100", ITEM(18_02), percent("100"), kysOK, ""},
        {"voting right 101", ITEM(18_02), percent("101"), kysError, percentMessage},
        {"voting right -1", ITEM(18_02), percent("-1"), kysError, percentMessage},
        {"voting right 12.5", ITEM(18_02), percent("12.5"), kysError, percentMessage},
        {"voting right in words", ITEM(18_02), percent("fele"), kysError, percentMessage},
        {"voting right missing", ITEM(18_02), bailiff, kysError,
         "A szavazati jog terjedelmének megadása kötelező."},
        {"sole proprietor without role", ITEM(11_01),
         u"<Személymutató>"_s + identification() + u"</Személymutató>"_s, kysError,
         "Az egyéni cég tagjának kiválasztása kötelező."},
        {"sole proprietor without birth date", ITEM(11_01),
         u"<Személymutató>"_s + identification(true, false) +
             u"</Személymutató><EgyéniCégTagja>Az egyéni cég tagja a cégtulajdonos"
             u"</EgyéniCégTagja>"_s,
         kysError, "A születési idő megadása kötelező."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ItemClassSection f(c.itemClass, dtRegistration, item(c.content));
        EXPECT_EQ(f.Item()->State(), c.state);
        EXPECT_EQ(f.Item()->StateString().toStdString(), c.message);
    }
}

// The rule needs both the item class and the company form. 10_05, 10_06 and 10_07 drop the
// mandatory date under "10/Z" but keep it under "10/Ny", while 10_04 and 10_10 keep it under
// "10/Z" as well.
TEST(TAlrovat_NN_MM, ShareAndBondItemsOfPrivateCompaniesNeedNoChangeDate)
{
    struct Case
    {
        TAlrovatClass itemClass;
        const char *cégforma;
        bool dateMandatory;
    };
    const Case cases[] = {
        {ITEM(10_05), "10/Z", false}, {ITEM(10_06), "10/Z", false}, {ITEM(10_07), "10/Z", false},
        {ITEM(10_05), "10/Ny", true}, {ITEM(10_06), "10/Ny", true}, {ITEM(10_07), "10/Ny", true},
        {ITEM(10_04), "10/Z", true},  {ITEM(10_10), "10/Z", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.itemClass.Name) + " " + c.cégforma);
        // A change request is used because the date is demanded there. The items text is left
        // empty, so the check is made on a fresh item, and the company form reaches the model
        // through the Cégforma attribute.
        ItemClassSection f(c.itemClass, dtChange, {}, QString::fromUtf8(c.cégforma));
        EXPECT_EQ(At(f.Item(), u"VáltozásIdőpontja"_s)->Mandatory(), c.dateMandatory);
    }
}

namespace {

// Hides the concrete item class behind two calls taking a TAlrovat, so that different classes can
// share one table. An empty birth function means the class has no such adjustment, so test it
// before calling; calling an empty std::function throws.
struct Adjusters
{
    std::function<void(TAlrovat *, bool)> tax, birth;
};

template<class T>
Adjusters AdjustersOf()
{
    Adjusters adjusters;
    // The static_cast is unchecked and is valid only when the item really is a T. ADJUST ensures
    // this by naming the same class for the item and for its adjusters.
    adjusters.tax = [](TAlrovat *item, bool call) {
        static_cast<T *>(item)->AdjustTaxIdNeeded(call);
    };
    // The requires expression asks whether T has the method at all. For a class without it the
    // branch is discarded and not compiled, and birth stays empty.
    if constexpr (requires(T * t) { t->AdjustBirthdateNeeded(true); })
        adjusters.birth = [](TAlrovat *item, bool call) {
            static_cast<T *>(item)->AdjustBirthdateNeeded(call);
        };
    return adjusters;
}

// Expands to two initialisers separated by a comma, filling itemClass and adjusters of a row in
// that order. The two fields must therefore stay next to each other in the structs that use it.
#define ADJUST(n) ITEM(n), AdjustersOf<TAlrovat_##n>()

// TaxIDNeeded and VerifyTaxID of a person's identification or a firm's.
std::pair<bool, bool> TaxFlags(TkyNodeHandler *handler)
{
    // Any other handler, or null from a path that was not found, gives true and false. No
    // expectation uses that pair, so a wrong path fails the comparison instead of passing or
    // crashing.
    if (auto *személy = dynamic_cast<TSzemélymutató *>(handler))
        return {személy->TaxIDNeeded(), személy->VerifyTaxID()};
    auto *cég = dynamic_cast<TCégazonosító *>(handler);
    return cég ? std::pair{cég->TaxIDNeeded(), cég->VerifyTaxID()} : std::pair{true, false};
}

// Empty parts are skipped, so an empty text gives no paths and the loops over it do nothing.
// Element names hold no blanks, which makes the blank usable as separator.
QStringList paths(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// The three path lists are relative to the item and separated by blanks; an empty string stands
// for none.
struct AdjustRow
{
    TAlrovatClass itemClass;
    Adjusters adjusters;
    const char *tax;       // identifications whose tax identifier the item decides on
    const char *untouched; // identifications it leaves alone
    const char *birth;     // persons whose birth date it decides on
};

// The person, the firm and the person's agent; kPAgent below leaves out the firm, for classes that
// do not decide on its tax number.
const char *const kPF = "TermészetesSzemély/Személymutató Cégmutató/CégAzonosító "
                        "TermészetesSzemély/KézbesítésiMegbízott/Személymutató";
const char *const kP = "TermészetesSzemély/Személymutató";
const char *const kPAgent = "TermészetesSzemély/Személymutató "
                            "TermészetesSzemély/KézbesítésiMegbízott/Személymutató";
const char *const kZ =
    "Zálogkötelezett/TermészetesSzemély/Személymutató Zálogkötelezett/Cégmutató/CégAzonosító "
    "Zálogjogosult/TermészetesSzemély/Személymutató Zálogjogosult/Cégmutató/CégAzonosító";
const char *const kZBirth = "Zálogkötelezett/TermészetesSzemély/Személymutató "
                            "Zálogjogosult/TermészetesSzemély/Személymutató";

} // namespace

// Tests each class in five situations. The data is needed in a registration whether or not the
// item is marked deleted, in a change only while it is not, and in a name reservation not at all.
TEST(TAlrovat_NN_MM, TaxIdAndBirthDateFollowTheDeletedMark)
{
    const AdjustRow rows[] = {
        {ADJUST(03_01), kPF, "", kP},
        {ADJUST(06_01), kPF, "", kP},
        {ADJUST(06_02), kPF, "", kP},
        {ADJUST(07_01), kPF, "", ""},
        {ADJUST(08_01), kPF, "", kP},
        {ADJUST(09_01), kPF, "", kP},
        {ADJUST(09_03), kPAgent, "Cégmutató/CégAzonosító", kP},
        {ADJUST(10_01), kPF, "", kP},
        {ADJUST(18_01), kPF, "", ""},
        {ADJUST(19_01), kPF, "", ""},
        {ADJUST(20_01), kPF, "", kP},
        {ADJUST(22_02), kPAgent, "Cégmutató/CégAzonosító", ""},
        {ADJUST(12_03), kPAgent, "Cégmutató/CégAzonosító", ""},
        {ADJUST(17_03), kPAgent, "Cégmutató/CégAzonosító", ""},
        {ADJUST(11_01), "Személymutató KézbesítésiMegbízott/Személymutató", "", "Személymutató"},
        {ADJUST(16_02), kPAgent, "", ""},
        {ADJUST(18_02), "Személymutató", "", ""},
        {ADJUST(21_01), kPAgent, "", ""},
        {ADJUST(09_02), kZ, "", kZBirth},
        {ADJUST(09_04), kZ, "", kZBirth},
    };
    struct Situation
    {
        const char *name;
        TDocumentType type;
        const char *deleted;
        bool needed;
    };
    const Situation situations[] = {
        {"registration", dtRegistration, "false", true},
        {"registration, marked deleted", dtRegistration, "true", true},
        {"change", dtChange, "false", true},
        {"change, marked deleted", dtChange, "true", false},
        {"name reservation", dtReservation, "false", false},
    };
    for (const AdjustRow &row : rows) {
        // Ties the table to the code: a class must have the birth date adjustment exactly when its
        // row lists a path for it. Adding the method to a class without filling in the row fails
        // here.
        EXPECT_EQ(bool(row.adjusters.birth), *row.birth != 0) << row.itemClass.Name;
        for (const Situation &s : situations) {
            SCOPED_TRACE(std::string(row.itemClass.Name) + ": " + s.name);
            // The stored item carries only the deleted mark. The persons and firms under it are
            // still found by At, because the missing children are created when the item is loaded.
            ItemClassSection f(row.itemClass, s.type,
                               u"<Alrovat Törölve=\"%1\"/>"_s.arg(QString::fromUtf8(s.deleted)));
            TAlrovat *alrovat = f.Item();
            // The adjustments run before the flags are read, so the flags compared below are those
            // the item has decided on.
            row.adjusters.tax(alrovat, false);
            if (row.adjusters.birth)
                row.adjusters.birth(alrovat, false);
            for (const QString &path : paths(row.tax)) {
                SCOPED_TRACE(path.toStdString());
                // Only the first flag follows the situation. Verification stays on even where the
                // identifier is not needed, for example for a deleted item of a change.
                EXPECT_EQ(TaxFlags(At(alrovat, path)), std::pair(s.needed, true));
            }
            for (const QString &path : paths(row.untouched)) {
                SCOPED_TRACE(path.toStdString());
                // Both flags stay off in all five situations, which shows that the item did not
                // touch this identification.
                EXPECT_EQ(TaxFlags(At(alrovat, path)), std::pair(false, false));
            }
            for (const QString &path : paths(row.birth)) {
                SCOPED_TRACE(path.toStdString());
                auto *személy = dynamic_cast<TSzemélymutató *>(At(alrovat, path));
                // Stops the test if the path does not lead to a person's identification, since the
                // next lines dereference the pointer.
                ASSERT_TRUE(személy);
                EXPECT_EQ(személy->BirthDateNeeded(), s.needed);
                EXPECT_TRUE(személy->VerifyBirthDate());
            }
        }
    }
}

// Follows one item through marking and unmarking. The missing datum is an error at first, a
// warning while the item is marked deleted, and an error again afterwards.
TEST(TAlrovat_NN_MM, TickingDeletedReevaluatesThePersonsAtOnce)
{
    const char *noTaxId = "Az adóazonosító jel kitöltése kötelező.";
    const char *noTaxIdWarning = "Adóazonosító jel hiányában a kérelmet elutasíthatják.";
    struct Case
    {
        const char *name;
        TAlrovatClass itemClass;
        Adjusters adjusters;
        QString content;
        // The identification whose own state and message are read. Other gaps in the item, such as
        // the bailiff's missing office, therefore do not affect the expected text.
        const char *path;
        const char *neededMessage, *deletedMessage; // an error, then a warning
    };
    // Each content leaves out just one datum of the identification under test, so the message can
    // only be about that one.
    const Case cases[] = {
        {"member without tax identifier", ADJUST(03_01), person(false), kP, noTaxId,
         noTaxIdWarning},
        {"association member without tax identifier", ADJUST(07_01), person(false), kP, noTaxId,
         noTaxIdWarning},
        {"member firm without tax number", ADJUST(03_01), firm(false), "Cégmutató/CégAzonosító",
         "Az adószám kitöltése kötelező.", "Adószám hiányában a kérelmet elutasíthatják."},
        {"member without birth date", ADJUST(03_01), person(true, false), kP,
         "A születési idő megadása kötelező.",
         "Születési idő hiányában a kérelmet elutasíthatják."},
        {"sole proprietor without tax identifier", ADJUST(11_01),
         u"<Személymutató>"_s + identification(false) + u"</Személymutató>"_s, "Személymutató",
         noTaxId, noTaxIdWarning},
        {"bailiff without tax identifier", ADJUST(18_02),
         u"<Személymutató>"_s + identification(false) + u"</Személymutató>"_s, "Személymutató",
         noTaxId, noTaxIdWarning},
        {"pledgee without tax identifier", ADJUST(09_02),
         u"<Zálogjogosult>"_s + person(false) + u"</Zálogjogosult>"_s,
         "Zálogjogosult/TermészetesSzemély/Személymutató", noTaxId, noTaxIdWarning},
    };
#undef ADJUST
#undef ITEM
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The document must be a change: in a registration the deleted mark would not lift the
        // demand, and the warning would never appear.
        ItemClassSection f(c.itemClass, dtChange, item(c.content));
        TAlrovat *alrovat = f.Item();
        // Fetched once and kept through all the steps, so the test sees the same handler change
        // its state rather than a newly made one.
        TkyNodeHandler *checked = At(alrovat, QString::fromUtf8(c.path));
        // Runs both adjustments, skipping the birth date where the class has none, as with 07_01
        // and 18_02.
        auto adjust = [&](bool call) {
            c.adjusters.tax(alrovat, call);
            if (c.adjusters.birth)
                c.adjusters.birth(alrovat, call);
        };
        // Sets the starting point before the mark is touched: the item is not deleted, so the
        // missing datum is an error.
        adjust(false);
        EXPECT_EQ(checked->State(), kysError);
        EXPECT_EQ(checked->StateString().toStdString(), c.neededMessage);

        // The mark is entered as a user's input would be and the adjustments are run again. The
        // state must drop from error to warning without the document being loaded anew.
        Enter(alrovat->Törölve(), u"true"_s);
        adjust(true);
        EXPECT_EQ(checked->State(), kysWarning);
        EXPECT_EQ(checked->StateString().toStdString(), c.deletedMessage);

        Enter(alrovat->Törölve(), u"false"_s);
        adjust(true);
        EXPECT_EQ(checked->State(), kysError);
        // Taking the mark off must bring the error back on the item as well, not only on the
        // identification inside it.
        EXPECT_EQ(alrovat->State(), kysError);
    }
}

} // namespace request_model_sections_alrovatok_test
} // namespace
