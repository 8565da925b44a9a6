/*
 * Checks the XML that general-data items produce and accept. The table test builds a section from
 * an empty element, compares the child names of its single item with a fixed list, then feeds that
 * item's XML to a second section and expects the same list, so creation and loading are held to
 * one order. The other tests cover items loaded out of order, unknown child elements, class names
 * outside the lookup, and section 1, which has no items and carries its content itself. Fixtures
 * are built anew for every case, so no document passes from one row to the next.
 */
#include "framework/exception.h"
#include "request/model/sections/altalanosalrovatclasses.h"
#include "request/model/sections/rovat_01.h"

#include "sectiontesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_sections_altalanosalrovatclasses_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

TEST(GeneralDataAlrovatClasses, EveryItemHoldsItsChildrenInSchemaOrder)
{
    struct Case
    {
        int szám;
        // Child element names in the required order, separated by single blanks to match the join
        // in the loop below.
        QString children;
    };
    const QString cím = u"TagoltCím VáltozásIdőpontja"_s;
    const QString cégmutató = u"Cégmutató VáltozásIdőpontja"_s;
    // The lists are those of a change request, yet some, such as 8, 9 and 18, still have no
    // VáltozásIdőpontja.
    const Case cases[] = {
        {2, u"Név KormányhatározatSzáma VáltozásIdőpontja"_s},
        {3, u"Név VáltozásIdőpontja"_s},
        {4, u"Név Nyelv VáltozásIdőpontja"_s},
        {5, cím},
        {6, cím},
        {7, cím},
        {8, u"OkiratDátuma"_s},
        {9, u"TEÁOR25 TevékenységiKörMegnevezés Főtevékenység"_s},
        {10, u"BefejezésIdeje"_s},
        {11, u"Összeg Pénznem VáltozásIdőpontja"_s},
        {13, u"KépviseletMódja MeghatározóAláíró MásikAláíróNeve Tisztség TermészetesSzemély "
             u"Cégmutató CímpéldányCsatolva Jogviszony VáltozásIdőpontja"_s},
        {14, u"TermészetesSzemély Cégmutató Jogviszony VáltozásIdőpontja"_s},
        {15, u"Cégmutató TermészetesSzemély MunkavállalóKüldött Jogviszony VáltozásIdőpontja"_s},
        {16, u"JogutódlásTípus Cégjegyzékszám EUID NincsEUID JogelődElnevezése TagoltCím "
             u"ÁtalakulásDátuma"_s},
        {18, u"Név Számjel"_s},
        {22, u"JogutódlásTípus Cégjegyzékszám EUID NincsEUID JogutódElnevezése TagoltCím "
             u"ÁtalakulásDátuma"_s},
        {25, u"ElhatározásDátuma"_s},
        {26, u"VégelszámolásKezdete VégelszámolásVége TovábbiakbanNemEgyszerűsített Fennmarad"_s},
        {45, u"Honlap KözvetlenKözleményAHonlapon ElektronikusKézbesítésiCím E-mail "
             u"VáltozásIdőpontja"_s},
        {46, u"Minőség VáltozásIdőpontja"_s},
        {47, cégmutató},
        {48, u"MegszerzésDátuma TörlésDátuma"_s},
        {50, cím},
        {51, u"Anyavállalat Leányvállalat VáltozásIdőpontja"_s},
        {52, cégmutató},
        {53, u"MérlegfordulónapHónap MérlegfordulónapNap VáltozásIdőpontja"_s},
        {54, u"Név TagoltCím VáltozásIdőpontja"_s},
        {56, u"CégiratNyelve VáltozásIdőpontja"_s},
        {63, u"TőkeegyesítőJogutódlásTípus Cégjegyzékszám EUID NincsEUID "
             u"KülföldiNyilvántartásiSzám KülföldiNyilvántartóHatóságNeve TársaságElnevezése "
             u"TagoltCím TársaságiForma ÁtalakulásDátuma"_s},
        {64, u"TőkeegyesítőJogutódlásTípus Cégjegyzékszám KülföldiNyilvántartásiSzám "
             u"KülföldiNyilvántartóHatóságNeve EUID NincsEUID TársaságElnevezése TagoltCím "
             u"TársaságiForma ÁtalakulásDátuma"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szám);
        // No item is given, so the one item expected next must be made by the section itself.
        // Number 2 is padded to two digits and looks up the class "TAlrovat_02".
        SectionFixture f(c.szám, {}, dtChange);
        // Stops the test here if the item is missing, because Item() below takes index 0 without
        // checking the size.
        ASSERT_EQ(f.rovat->Alrovatok().size(), 1);
        const xml::Node item = f.Item()->XMLNode();
        EXPECT_EQ(ChildNames(item).join(u' ').toStdString(), c.children.toStdString());
        // Read back, the children are found again in place, not created twice.
        SectionFixture loaded(c.szám, f.Item()->XMLNode().xml(), dtChange);
        EXPECT_EQ(ChildNames(loaded.Item()->XMLNode()).join(u' '), c.children);
    }
}

TEST(GeneralDataAlrovatClasses, LoadedItemsAreOrderedAndUnknownChildrenRejected)
{
    // The children are given as date, day, month, the reverse of the order expected afterwards.
    SectionFixture reordered(
        53,
        u"<Alrovat><VáltozásIdőpontja/><MérlegfordulónapNap>31</MérlegfordulónapNap>"
        u"<MérlegfordulónapHónap>12</MérlegfordulónapHónap></Alrovat>"_s,
        dtRegistration);
    const xml::Node item = reordered.Item()->XMLNode();
    EXPECT_EQ(ChildNames(item), QStringList({u"MérlegfordulónapHónap"_s, u"MérlegfordulónapNap"_s,
                                             u"VáltozásIdőpontja"_s}));
    // The text shows that the loaded month was moved to the front with its value, not replaced by
    // a new empty element.
    EXPECT_EQ(item.firstChild().text(), u"12"_s);

    for (int szám : {2, 13, 64}) {
        SCOPED_TRACE(szám);
        try {
            // The exception has to come out of the fixture's constructor, during loading. If
            // construction succeeds, the next line records the failure.
            SectionFixture f(szám, u"<Alrovat><Idegen/></Alrovat>"_s);
            ADD_FAILURE() << "an unknown child was accepted";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), u"Hibás XML elem: <Idegen>"_s);
        }
    }
    // Names of other classes are not these.
    EXPECT_FALSE(GeneralDataAlrovatClass("TAlrovat_12"));
    // This name begins with the valid "TAlrovat_09", so the lookup has to compare the whole name
    // and not just a prefix.
    EXPECT_FALSE(GeneralDataAlrovatClass("TAlrovat_09_01"));
}

TEST(GeneralDataAlrovatClasses, Section1NeedsTheCompanyFormName)
{
    struct Case
    {
        const char *content;
        TkyState state;
        const char *message;
    };
    const Case cases[] = {
        {"", kysError, "A rovat kitöltése kötelező."},
        {"<CégformaMegnevezés>Korlátolt felelősségű társaság</CégformaMegnevezés>", kysOK, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        ModelFixture f(u"<R><Cégforma>%1</Cégforma></R>"_s.arg(QString::fromUtf8(c.content)));
        auto *rovat = f.Build<TRovat_01>(u"Cégforma"_s);
        EXPECT_TRUE(rovat->Alrovatok().isEmpty());
        EXPECT_EQ(rovat->State(), c.state);
        EXPECT_EQ(rovat->StateString().toStdString(), c.message);
        // The input element has no attributes, so both the number and the heading must have been
        // written while the section was built.
        EXPECT_EQ(rovat->XMLNode().attributeValue(u"rovat"_s), u"1"_s);
        EXPECT_EQ(rovat->XMLNode().attributeValue(u"fejléc"_s), u"A választott cégforma"_s);
    }
}

} // namespace request_model_sections_altalanosalrovatclasses_test
} // namespace
