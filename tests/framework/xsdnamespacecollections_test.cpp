/*
 * Checks the path hash and the two JSON-loaded collections built for XSD namespaces. A prefix map
 * finds a prefix by the hash of an element path, while a namespace list pairs prefixes with URIs.
 * The tests move from fixed hash values, through small inline JSON texts, to the named resources,
 * where a prefix found in the map must also be declared in the matching list.
 */
#include "framework/exception.h"
#include "framework/xsdnamespacecollections.h"

#include <gtest/gtest.h>

namespace {
namespace framework_xsdnamespacecollections_test {

using namespace Qt::Literals::StringLiterals;

TEST(XSDPathHash, KnownValues)
{
    // Lengths around the 12-byte blocks: no block, a partial block, exact blocks, a tail.
    struct Case
    {
        QString path;
        // Kept unsigned so the hexadecimal literals fit; the comparison casts to signed, so
        // 0xDEADBEEF is expected as -559038737.
        quint32 hash;
    };
    const Case cases[] = {
        {u"/Nyomtatvány/CégbejegyzésiKérelem"_s, 0x54B58186},
        {u""_s, 0xDEADBEEF},
        {u"/"_s, 0xA1AA5EC9},
        {u"/abcde"_s, 0x7F5975A9},
        {u"/abcdef"_s, 0xD5B9E6BD},
        {u"/abcdefghijk"_s, 0x3BD38EA5},
        {u"/abcdefghijkl"_s, 0xE8DF88A0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(XSDPathHash(c.path), qint32(c.hash));
    }
}

TEST(TXSDNamespacesList, KeepsTheDeclarationOrderAndDecodesEscapes)
{
    TXSDNamespacesList list;
    list.LoadFromJson(R"({ "z": "urn:z", "a": "urn:\"a\"", "p\u00e9": "urn:\ud83d\ude00" })");
    // "z" stands before "a", so a container that sorted by key would fail here.
    const QList<std::pair<QString, QString>> expected = {
        {u"z"_s, u"urn:z"_s}, {u"a"_s, u"urn:\"a\""_s}, {u"pé"_s, u"urn:😀"_s}};
    EXPECT_EQ(list.Items(), expected);

    // Loading again into the same list must replace the three earlier items, not add to them.
    list.LoadFromJson("{}");
    EXPECT_EQ(list.Count(), 0);
}

TEST(TXSDPathPrefixes, ReadsHexadecimalNamesAndKeepsTheFirstOfADuplicate)
{
    TXSDPathPrefixes map;
    map.LoadFromJson(R"({"ABC": "first", "abc": "second", "00000ABC": "third",
                         "54B58186": "ck", "D98CC8FA": "vk"})");
    // "ABC", "abc" and "00000ABC" all read as 0xABC and share one entry; with "ck" and "vk" that
    // makes three.
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(map.PrefixOfHash(0xABC), u"first"_s);
    EXPECT_EQ(map.PrefixOf(u"/Nyomtatvány/CégbejegyzésiKérelem"_s), u"ck"_s);
    // Eight digits from 8 up stand for a negative hash.
    EXPECT_EQ(map.PrefixOf(u"/Nyomtatvány/VáltozásbejegyzésiKérelem"_s), u"vk"_s);
    // An unknown path yields an empty string rather than an exception.
    EXPECT_EQ(map.PrefixOf(u"/Nyomtatvány/Ismeretlen"_s), QString());
}

TEST(TXSDPathPrefixes, RefusesDamagedData)
{
    struct Case
    {
        const char *json;
        // True when the namespace list must refuse the text too; a bad hexadecimal key is still an
        // acceptable name there.
        bool damagedList; // the names are only checked by the prefix map
    };
    const Case cases[] = {
        {"nem json", true},
        {R"(["ck"])", true},
        {R"({"ABC": 1})", true},
        {R"({"XYZ": "ck"})", false},
        {R"({"123456789": "ck"})", false},
        {R"({"": "ck"})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        try {
            TXSDPathPrefixes().LoadFromJson(c.json, u"próba"_s);
            // Reached only if nothing was thrown. The failure is not fatal, so the list check
            // below still runs.
            ADD_FAILURE() << "accepted";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains(u"próba"_s));
        }
        TXSDNamespacesList list;
        if (c.damagedList)
            EXPECT_THROW(list.LoadFromJson(c.json, u"próba"_s), Exception);
        else
            EXPECT_NO_THROW(list.LoadFromJson(c.json, u"próba"_s));
    }
}

TEST(TXSDPathPrefixes, ShippedMapsCoverTheRequestElements)
{
    const TXSDPathPrefixes map(u"CEGNYOMTATVANY_PM"_s);
    TXSDNamespacesList namespaces;
    namespaces.LoadFromZResource(u"cegnyomtatvany_ns"_s);
    for (const QString &request :
         {u"CégbejegyzésiKérelem"_s, u"VáltozásbejegyzésiKérelem"_s, u"NévfoglalásiKérelem"_s}) {
        const QString prefix = map.PrefixOf(u"/Nyomtatvány/"_s + request);
        // A renamed request element would change its path hash and come back empty here.
        EXPECT_FALSE(prefix.isEmpty()) << request.toStdString();
        EXPECT_TRUE(std::any_of(namespaces.Items().cbegin(), namespaces.Items().cend(),
                                [&](const auto &item) { return item.first == prefix; }));
    }
    EXPECT_NO_THROW(TXSDPathPrefixes(u"letesitookirat_pm"_s));
    EXPECT_NO_THROW(TXSDNamespacesList().LoadFromZResource(u"LETESITOOKIRAT_NS"_s));
    EXPECT_THROW(TXSDPathPrefixes(u"nincs_ilyen_terkep"_s), Exception);
}

} // namespace framework_xsdnamespacecollections_test
} // namespace
