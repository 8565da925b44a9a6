/*
 * Checks the lookups over the postal code and district lists: whether a code and a settlement
 * belong together, and which settlements or district a code has. The functions share whatever
 * lists are loaded, so the test that swaps one has to put it back through
 * ReferenceTables::Reset().
 */
#include "framework/irszdb.h"

#include "framework/exception.h"
#include "framework/referencetables.h"

#include <gtest/gtest.h>

namespace {
namespace framework_irszdb_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class ZipNoTables : public ::testing::Test
{};

} // namespace

TEST_F(ZipNoTables, IsZipNoInDB)
{
    struct Case
    {
        QString zipNo, city;
        bool found;
    };
    // Letter case is ignored but blanks are not: "budapest" is found for 1011, "Budapest " and "
    // 1011" are not.
    const Case cases[] = {
        {u"1011"_s, u"budapest"_s, true},
        {u"1011"_s, u"Budapest "_s, false},
        {u" 1011"_s, u"Budapest"_s, false},
        {u"1007"_s, u"Budapest"_s, true},     // first line, behind the byte-order mark
        {u"9985"_s, u"FELSŐSZÖLNÖK"_s, true}, // last line, accented capitals
        {u"7838"_s, u"Piskó"_s, true},
        {u"7838"_s, u"Budapest"_s, false},
        {u"1011"_s, u""_s, false},
        {u""_s, u""_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.zipNo + u'|' + c.city).toStdString());
        EXPECT_EQ(IsZipNoInDB(c.zipNo, c.city), c.found);
    }
}

TEST_F(ZipNoTables, SettlementsAndDistricts)
{
    // The lists are compared in order, so Vajszló must come first although Besence precedes it
    // alphabetically.
    EXPECT_EQ(SettlementsOfZipNo(u"7838"_s),
              (QStringList{u"Vajszló"_s, u"Besence"_s, u"Hirics"_s, u"Lúzsok"_s, u"Nagycsány"_s,
                           u"Páprád"_s, u"Piskó"_s, u"Vejti"_s}));
    EXPECT_EQ(SettlementsOfZipNo(u"1007"_s), QStringList{u"Budapest"_s});
    EXPECT_EQ(SettlementsOfZipNo(u"9985"_s), QStringList{u"Felsőszölnök"_s});
    EXPECT_TRUE(SettlementsOfZipNo(u"783 "_s).isEmpty()); // a partly typed code
    EXPECT_TRUE(SettlementsOfZipNo(u"0000"_s).isEmpty());

    EXPECT_EQ(DistrictOfZipNo(u"1011"_s), u"I."_s);
    EXPECT_EQ(DistrictOfZipNo(u"1239"_s), u"XXIII."_s);
    EXPECT_EQ(DistrictOfZipNo(u"1007"_s), std::nullopt); // Budapest without a district line
    EXPECT_EQ(DistrictOfZipNo(u"7838"_s), std::nullopt);
    // Exact sizes: adding or dropping an entry in either list means changing these numbers too.
    EXPECT_EQ(ZipNoList().Count(), 3568);
    EXPECT_EQ(DistrictList().Count(), 160);
}

TEST_F(ZipNoTables, LoadingReplacesTheList)
{
    LoadZipNoList(u"ker"_s);
    // The loaded list pairs 1011 with "I." in place of Budapest, again whatever the letter case.
    EXPECT_TRUE(IsZipNoInDB(u"1011"_s, u"i."_s));
    EXPECT_FALSE(IsZipNoInDB(u"1011"_s, u"Budapest"_s));
    EXPECT_THROW(LoadDistList(u"NINCSILYEN"_s), Exception);
    EXPECT_EQ(DistrictOfZipNo(u"1011"_s), u"I."_s); // a failed load keeps the list

    // The fixture restores nothing, so without this, later tests in the same process would meet
    // the swapped list.
    ReferenceTables::Reset();
    EXPECT_TRUE(IsZipNoInDB(u"1011"_s, u"Budapest"_s));
}

} // namespace framework_irszdb_test
} // namespace
