/*
 * Checks the lookup between activity codes and their texts in both directions, exact match only.
 * The fixture loads the list before each test into dictionaries reached through static calls, so a
 * test works on shared state, not on an object of its own.
 */
#include "framework/teaor.h"

#include "framework/referencetables.h"

#include <gtest/gtest.h>

namespace {
namespace framework_teaor_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class ActivityCodes : public ::testing::Test
{
protected:
    void SetUp() override { TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s); }
};

const QString grain = u"Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése"_s;

} // namespace

TEST_F(ActivityCodes, BothWays)
{
    struct Case
    {
        QString code, text;
        bool known;
    };
    const Case cases[] = {
        {u"0111"_s, grain, true}, // first line, behind the byte-order mark
        {u"9900"_s, u"Területen kívüli szervezet"_s, true},
        {u"0111 "_s, grain + u' ', false},
        {u"011 "_s, grain.toUpper(), false}, // exact keys: letter case counts
        {u""_s, u""_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Each row must hit or miss in both directions alike; a miss gives an empty string, not
        // the nearest entry.
        EXPECT_EQ(TEAORDictionaries::TEAORExists(c.code), c.known);
        EXPECT_EQ(TEAORDictionaries::TextExists(c.text), c.known);
        EXPECT_EQ(TEAORDictionaries::TextFromTEAOR(c.code), c.known ? c.text : QString());
        EXPECT_EQ(TEAORDictionaries::TEAORFromText(c.text), c.known ? c.code : QString());
    }
}

TEST_F(ActivityCodes, RefillingEmptiesFirstAndKeepsTheFirstOfRepeats)
{
    // Each direction keeps its own first entry: 0001 stays with "Egy", yet "Kettő" is a new text
    // and still leads to 0001, while 0002 finds "Egy" although "Egy" leads back to 0001.
    TEAORDictionaries::FillTEAORDictionaries(
        {u"0001=Egy"_s, u"0001=Kettő"_s, u"0002=Egy"_s, u""_s, u"hibás sor"_s});
    // This code came from the fixture's load, so its absence shows that filling replaces the
    // contents.
    EXPECT_FALSE(TEAORDictionaries::TEAORExists(u"0111"_s));
    EXPECT_EQ(TEAORDictionaries::TextFromTEAOR(u"0001"_s), u"Egy"_s);
    EXPECT_EQ(TEAORDictionaries::TEAORFromText(u"Egy"_s), u"0001"_s);
    EXPECT_EQ(TEAORDictionaries::TEAORFromText(u"Kettő"_s), u"0001"_s);
    EXPECT_EQ(TEAORDictionaries::TextFromTEAOR(u"0002"_s), u"Egy"_s);
    EXPECT_FALSE(TEAORDictionaries::TextExists(u"sor"_s));

    ReferenceTables::Reset(); // the dictionaries stay empty until the next load
    EXPECT_FALSE(TEAORDictionaries::TEAORExists(u"0001"_s));
}

} // namespace framework_teaor_test
} // namespace
