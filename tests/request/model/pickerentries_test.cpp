/*
 * Builds small request fragments as XML text, parses them and checks which addresses, persons and
 * firms the collectors put into a sorted entry list. String helpers supply complete fragments, and
 * each test spoils or nests some of them to show what is left out. A collector gets the root
 * element and an empty list; the tests then compare the display texts joined in list order. Where
 * two inputs give equal texts, the entry's node is traced to its parent element to prove which one
 * was kept.
 */
#include "request/model/pickerentries.h"

#include "framework/xmlreading.h"

#include "modeltesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_pickerentries_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// A structured address with its eleven parts.
QString Address(const QString &ország, const QString &irsz, const QString &hely,
                const QString &terület = u"Fő"_s)
{
    // Jelleg and Hsz are fixed, so an address with the default street ends in "Fő utca 1". A
    // country goes in front with a hyphen: "hu", "9021", "Győr" is expected as "hu-9021 Győr Fő
    // utca 1", and without a country the text starts at the postcode.
    return u"<TagoltCím><Ország>%1</Ország><Irsz>%2</Irsz><Hely>%3</Hely><Ker/>"
           u"<Terület>%4</Terület><Jelleg>utca</Jelleg><Hsz>1</Hsz><Épület/><Lépcsőház/>"
           u"<Szint/><Ajtó/></TagoltCím>"_s.arg(ország, irsz, hely, terület);
}

QString EmptyAddress()
{
    // The same eleven elements as in a filled address, so only the missing content can make a
    // collector pass over it.
    return u"<TagoltCím><Ország/><Irsz/><Hely/><Ker/><Terület/><Jelleg/><Hsz/><Épület/>"
           u"<Lépcsőház/><Szint/><Ajtó/></TagoltCím>"_s;
}

QString Person(const QString &név, const QString &address = Address({}, u"1011"_s, u"Budapest"_s))
{
    // One arg call fills all three places in a single pass, so a percent sign in the name or
    // address is not taken for a placeholder. The empty birth date adds nothing to the expected
    // entry text.
    return u"<Személymutató><Név>%1</Név><SzületésiIdő/><AnyjaNeve>Anya</AnyjaNeve>"
           u"<Lakóhely>%2</Lakóhely><KülföldiLakóhely>%3</KülföldiLakóhely></Személymutató>"_s.arg(
               név, address, EmptyAddress());
}

QString Firm(const QString &név, const QString &address)
{
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám>"
           u"<Név>%1</Név>%2</CégAzonosító></Cégmutató>"_s.arg(név, address);
}

struct Collected
{
    // Keeps the tree alive while tests follow the entries' nodes to their parents. Declared before
    // the list, it is destroyed after it.
    std::unique_ptr<xml::Document> document;
    TSortedEntryList list;
    QString Texts() const { return list.Texts().join(u" | "_s); }
};

// A template, so that plain collector functions and lambdas binding a further argument both fit.
template<class Collect>
Collected CollectFrom(const QString &xml, Collect collect)
{
    Collected result{xml::Document::parse(xml, DocumentReadOptions()), {}};
    collect(result.document->documentElement(), result.list);
    return result;
}

} // namespace

TEST(PickerEntries, SortsIgnoringCaseAndKeepsTheFirstOfEqualTexts)
{
    auto doc = xml::Document::parse(u"<R><a/><b/><c/><d/></R>"_s, DocumentReadOptions());
    const xml::Node root = doc->documentElement();
    TSortedEntryList list;
    EXPECT_TRUE(list.Add(u"béla"_s, root.child(0)));
    EXPECT_TRUE(list.Add(u"Anna"_s, root.child(1)));
    // Equal to "béla" when case is ignored, the accented letter included. The refused entry does
    // not replace the first: the lookup below still gives child 0, not child 2.
    EXPECT_FALSE(list.Add(u"BÉLA"_s, root.child(2)));
    EXPECT_TRUE(list.Add(u"cecil"_s, root.child(3)));
    EXPECT_EQ(list.Texts(), (QStringList{u"Anna"_s, u"béla"_s, u"cecil"_s}));
    EXPECT_EQ(list.Find(u"BéLA"_s), root.child(0));
    EXPECT_TRUE(list.Find(u"Dénes"_s).isNull());
}

TEST(PickerEntries, OffersAddressesOfTheAcceptedKinds)
{
    const QString hungarian = Address({}, u"1011"_s, u"Budapest"_s);
    const QString huLower = Address(u"hu"_s, u"9021"_s, u"Győr"_s);
    const QString german = Address(u"DE"_s, u"10115"_s, u"Berlin"_s);
    // Besides the three plain addresses, this holds one under JogiKépviselőAdatai, one without a
    // town, one equal to the first except for case, and one with only its Hely element. None of
    // these four may add an entry.
    const QString xml =
        u"<Kérelem><A>%1</A><B>%2<X/></B><C>%3</C>"
        u"<JogiKépviselőAdatai>%4</JogiKépviselőAdatai>"
        u"<D>%5</D><E>%6</E><F><TagoltCím><Hely>Pécs</Hely></TagoltCím></F>"
        u"</Kérelem>"_s.arg(hungarian, huLower, german, Address({}, u"6720"_s, u"Szeged"_s),
                            Address({}, u"7621"_s, {}),
                            Address({}, u"1011"_s, u"BUDAPEST"_s, u"FŐ"_s));
    struct Case
    {
        const char *name;
        TAddressTypeSet accepted;
        QStringList texts;
    };
    const Case cases[] = {
        {"Hungarian skips DE",
         atHungarian,
         {u"1011 Budapest Fő utca 1"_s, u"hu-9021 Győr Fő utca 1"_s}},
        {"foreign skips empty and hu", atForeign, {u"DE-10115 Berlin Fő utca 1"_s}},
        {"mixed takes both",
         atHungarian | atForeign,
         {u"1011 Budapest Fő utca 1"_s, u"DE-10115 Berlin Fő utca 1"_s,
          u"hu-9021 Győr Fő utca 1"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Binds the accepted kinds, since CollectFrom passes only the root and the list.
        auto collected = CollectFrom(xml, [&](const xml::Node &root, TSortedEntryList &list) {
            CollectAddresses(root, c.accepted, list);
        });
        EXPECT_EQ(collected.Texts(), c.texts.join(u" | "_s));
    }
    // The address that differs only in case stands for the first one in document order.
    auto collected = CollectFrom(xml, [](const xml::Node &root, TSortedEntryList &list) {
        CollectAddresses(root, atHungarian, list);
    });
    // E holds the same address in capitals, so finding A as the parent shows that the earlier node
    // was kept.
    EXPECT_EQ(collected.list.Find(u"1011 budapest fő utca 1"_s).parent().localName(), u"A"_s);
}

TEST(PickerEntries, ForeignAddressNode)
{
    struct Case
    {
        const char *ország;
        bool foreign;
    };
    // An empty country counts as domestic, as does HU in either case; another code is foreign, in
    // lower case too.
    const Case cases[] = {{"", false}, {"HU", false}, {"hu", false}, {"DE", true}, {"at", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ország);
        // Postcode and town stay empty, so the country alone decides.
        auto doc = xml::Document::parse(Address(QString::fromUtf8(c.ország), {}, {}),
                                        DocumentReadOptions());
        EXPECT_EQ(IsForeignAddressNode(doc->documentElement()), c.foreign);
    }
}

TEST(PickerEntries, OffersPersonsWithANameOnce)
{
    // B repeats A in capitals, C has a blank name, and D carries a second person nested before its
    // closing tag, who is not offered separately. The last two lack the other person elements, and
    // one also has an element inside its name. Only Kiss Anna and Nagy Béla remain.
    const QString xml =
        u"<Kérelem><A>%1</A><B>%2</B><C>%3</C><D>%4</D>"
        u"<Személymutató><Név>Hiányos</Név></Személymutató>"
        u"<Személymutató><Név>Vegyes<b/></Név></Személymutató></Kérelem>"_s.arg(
            Person(u"Kiss Anna"_s), Person(u"KISS ANNA"_s), Person(u"   "_s),
            Person(u"Nagy Béla"_s)
                .replace(u"</Személymutató>"_s, Person(u"Belső Bea"_s) + u"</Személymutató>"_s));
    auto collected = CollectFrom(xml, CollectPersonNodes);
    EXPECT_EQ(collected.Texts(), u"Kiss Anna; an.: Anya; 1011 Budapest Fő utca 1 | "
                                 u"Nagy Béla; an.: Anya; 1011 Budapest Fő utca 1"_s);
    EXPECT_EQ(collected.list.Entries().first().Node.parent().localName(), u"A"_s);
}

TEST(PickerEntries, OffersFirmsWithANameAndSomeAddress)
{
    // Only the first firm qualifies. The second has a town of one space, which does not count as
    // an address; the third has a blank name; Gamma has no address element at all.
    const QString xml = u"<Kérelem>%1%2%3%4</Kérelem>"_s.arg(
        Firm(u"Alfa Kft."_s, Address({}, u"1011"_s, u"Budapest"_s)),
        Firm(u"Béta Kft."_s, EmptyAddress().replace(u"<Hely/>"_s, u"<Hely> </Hely>"_s)),
        Firm(u"  "_s, Address({}, u"1011"_s, u"Budapest"_s)),
        u"<Cégmutató><CégAzonosító><Név>Gamma</Név></CégAzonosító></Cégmutató>"_s);
    auto collected = CollectFrom(xml, CollectFirmNodes);
    ASSERT_EQ(collected.list.Count(), 1);
    EXPECT_TRUE(collected.Texts().startsWith(u"Alfa Kft."_s));
}

TEST(PickerEntries, CompanionDocumentsByTheirRoot)
{
    const QString lakcím = u"<Lakcím>%1</Lakcím>"_s.arg(Address({}, u"1011"_s, u"Budapest"_s));
    struct Case
    {
        const char *name;
        QString xml;
        QStringList persons;
        QStringList firms;
    };
    // The founding document names firms by Elnevezés and Székhely, and the spaces around names and
    // numbers are trimmed. A person there needs no address, as Vezető Vera shows, but an empty
    // name gives no entry, nor does a firm without a seat. Under an unknown root even a complete
    // person is ignored.
    const Case cases[] = {
        {"contract template as the request",
         u"<SzerződésMinta><T>%1</T>%2</SzerződésMinta>"_s.arg(
             Person(u"Kiss Anna"_s), Firm(u"Alfa Kft."_s, Address({}, u"1011"_s, u"Budapest"_s))),
         {u"Kiss Anna; an.: Anya; 1011 Budapest Fő utca 1"_s},
         {u"Alfa Kft.; cj: 01-09-123456; 1011 Budapest Fő utca 1; cjsz.: 01-09-123456"_s}},
        {"founding document",
         u"<LétesítőOkirat><Tagok><TermészetesSzemély><Név>Kiss Anna</Név>%1"
         u"</TermészetesSzemély><Cégvezető><Név>Vezető Vera</Név></Cégvezető>"
         u"<KépviseletreJogosult><Név/></KépviseletreJogosult></Tagok>"
         u"<Cégmutató><Elnevezés> Alfa Kft. </Elnevezés><Székhely>%2</Székhely></Cégmutató>"
         u"<Cégmutató><Elnevezés>Béta Bt.</Elnevezés><NyilvántartásiSzám>12</NyilvántartásiSzám>"
         u"<Cégjegyzékszám> 01-06-000001 </Cégjegyzékszám><Székhely>%2</Székhely></Cégmutató>"
         u"<Cégmutató><Elnevezés>Nincs székhely</Elnevezés></Cégmutató>"
         u"</LétesítőOkirat>"_s.arg(lakcím, Address({}, u"1011"_s, u"Budapest"_s)),
         {u"Kiss Anna; 1011 Budapest Fő utca 1"_s, u"Vezető Vera"_s},
         {u"Alfa Kft.; 1011 Budapest Fő utca 1"_s,
          u"Béta Bt.; ny. sz.: 12; cjsz.: 01-06-000001; 1011 Budapest Fő utca 1"_s}},
        {"any other root", u"<Más>%1</Más>"_s.arg(Person(u"Kiss Anna"_s)), {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each collector gets a freshly parsed document and its own list, so persons and firms
        // cannot mix. An empty expectation joins to an empty string, which matches an empty list.
        EXPECT_EQ(CollectFrom(c.xml, CollectCompanionPersons).Texts(), c.persons.join(u" | "_s));
        EXPECT_EQ(CollectFrom(c.xml, CollectCompanionFirms).Texts(), c.firms.join(u" | "_s));
    }
}

} // namespace request_model_pickerentries_test
} // namespace
