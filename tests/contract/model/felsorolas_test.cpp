/*
 * Checks a list of numbered items bound to one XML element: how it is read or created, how its
 * items are numbered, added and removed, and which children it refuses. ListFixture loads an XML
 * text and builds the list at the L element below the root; the tests then drive the list and
 * compare items, numbers and XML. Renumbering is reached in two ways, by calling SorszámUpdate and
 * by reading State(), which renumbers only when a list's structure or first number has changed.
 */
#include "contract/model/felsorolas.h"

#include "contract/model/complextypes.h"

#include "framework/exception.h"

#include "contracttesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace contract_model_felsorolas_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

using TNevek = TFelsorolás<TAlrovat_Név>;

// A list of names under the fixture's root.
struct ListFixture : ContractFixture
{
    TNevek *list = nullptr;
    explicit ListFixture(const QString &xml)
        : ContractFixture(xml)
    {
        list = Build<TNevek>(u"L"_s);
    }
    QStringList numbers() const { return Numbers(list); }
    QList<bool> mandatory() const
    {
        QList<bool> flags;
        for (const TAlrovat *item : list->Alrovatok())
            flags << item->Mandatory();
        return flags;
    }
};

// Every item is written with the same number 9, so the numbers the tests expect can only come from
// the list's own numbering. The values go in unescaped and must hold no markup characters.
QString names(const QStringList &values)
{
    QString xml;
    for (const QString &value : values)
        xml += u"<Alrovat sorszám=\"9\"><Név>"_s + value + u"</Név></Alrovat>"_s;
    return xml;
}

} // namespace

// A number is the item's place among all child nodes plus the list's first number, so a comment
// uses one up: a, comment, b, c stand at 0, 1, 2, 3 and the items get 1, 3, 4. Items read from XML
// are mandatory except the last; a missing or empty element gives one item that is not mandatory.
TEST(TFelsorolás, BindingNumbersAndMandatoryItems)
{
    struct Case
    {
        const char *name;
        QString xml;
        QStringList numbers;
        QList<bool> mandatory;
    };
    const Case cases[] = {
        {"new list", u"<K/>"_s, {u"1"_s}, {false}},
        {"empty list element", u"<K><L/></K>"_s, {u"1"_s}, {false}},
        {"three read",
         u"<K><L>"_s + names({u"a"_s, u"b"_s, u"c"_s}) + u"</L></K>"_s,
         {u"1"_s, u"2"_s, u"3"_s},
         {true, true, false}},
        {"comment before the second",
         u"<K><L>"_s + names({u"a"_s}) + u"<!--x-->"_s + names({u"b"_s, u"c"_s}) + u"</L></K>"_s,
         {u"1"_s, u"3"_s, u"4"_s},
         {true, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture f(c.xml);
        EXPECT_EQ(f.numbers(), c.numbers);
        EXPECT_EQ(f.mandatory(), c.mandatory);
        if (c.mandatory.first()) {
            EXPECT_EQ(f.list->GetAlrovat(0)->MandatoryMessage(), u"A rovat kitöltése kötelező."_s);
        }
    }
}

TEST(TFelsorolás, AddingLandsBehindTheCommentAndRenumbers)
{
    ListFixture f(u"<K><L>"_s + names({u"a"_s}) + u"<!--x-->"_s + names({u"b"_s, u"c"_s}) +
                  u"</L></K>"_s);
    // The argument counts items, not child nodes: 1 means in front of "b", although the comment is
    // child 1.
    TAlrovat_Név *added = f.list->AddAlrovat(1);
    EXPECT_EQ(f.list->GetAlrovat(1), added);
    // It stands in the middle and is still not mandatory, unlike a middle item read from XML.
    EXPECT_FALSE(added->Mandatory());
    // The new element sits right before the second item, behind the comment.
    EXPECT_EQ(added->IndexOfXMLNode(), 2);
    // Adding renumbers at once: the new item at child 2 gets 3, and "b" and "c" move up to 4 and
    // 5.
    EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"3"_s, u"4"_s, u"5"_s}));
}

TEST(TFelsorolás, ContinueAfterTheLastAndTheFirst)
{
    ListFixture f(u"<K><L>"_s + names({u"a"_s, u"b"_s}) + u"</L></K>"_s);
    TAlrovat_Név *last = f.list->ContinueAlrovat(f.list->GetAlrovat(1));
    EXPECT_EQ(f.list->GetAlrovat(2), last);
    EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    TAlrovat_Név *second = f.list->ContinueAlrovat(f.list->GetAlrovat(0));
    EXPECT_EQ(f.list->GetAlrovat(1), second);
    EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(f.list->GetAlrovat(2)->Név->NodeText(), u"b"_s);
    // An item not in the list goes to the front.
    TAlrovat_Név *front = f.list->ContinueAlrovat(nullptr);
    EXPECT_EQ(f.list->GetAlrovat(0), front);
}

// Two items but three child nodes: an insert that took the item index 2 for a child index would
// land in front of "b".
TEST(TFelsorolás, ContinueOnTheLastWithACommentBetweenItemsAppends)
{
    ListFixture f(u"<K><L>"_s + names({u"a"_s}) + u"<!--x-->"_s + names({u"b"_s}) + u"</L></K>"_s);
    TAlrovat_Név *added = f.list->ContinueAlrovat(f.list->GetAlrovat(1));
    EXPECT_EQ(f.list->GetAlrovat(2), added);
    EXPECT_EQ(added->IndexOfXMLNode(), 3); // after "b", not in front of it
    EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"3"_s, u"4"_s}));
}

TEST(TFelsorolás, RemovingTheMiddleRenumbersOnlyWhenAsked)
{
    ListFixture f(u"<K><L>"_s + names({u"a"_s, u"b"_s, u"c"_s}) + u"</L></K>"_s);
    const int before = f.doc->RegisteredCount();
    f.list->RemoveAlrovat(f.list->GetAlrovat(1));
    // Removing leaves a gap: "c" keeps its 3 until a renumbering closes it.
    EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"3"_s}));
    EXPECT_FALSE(f.Xml().contains(u"<Név>b</Név>"_s));
    // The item with its two attributes, its name and the name's changed mark: nothing below a
    // removed item stays registered.
    EXPECT_EQ(f.doc->RegisteredCount(), before - 5);
    f.list->SorszámUpdate();
    EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"2"_s}));
}

TEST(TFelsorolás, DiscontinueDropsEverythingAfterTheItem)
{
    ListFixture f(u"<K><L>"_s + names({u"a"_s, u"b"_s, u"c"_s}) + u"</L></K>"_s);
    // A list whose element is missing still has one item, which serves here as an item foreign to
    // f.list.
    ListFixture other(u"<K/>"_s);
    f.list->Discontinue(other.list->GetAlrovat(0)); // not in the list: nothing
    EXPECT_EQ(f.list->AlrovatCount(), 3);
    f.list->Discontinue(f.list->GetAlrovat(0));
    EXPECT_EQ(f.list->AlrovatCount(), 1);
    EXPECT_EQ(f.list->GetAlrovat(0)->Név->NodeText(), u"a"_s);
}

TEST(TFelsorolás, StartNumberAndRenumberingEvent)
{
    ListFixture f(u"<K><L>"_s + names({u"a"_s, u"b"_s}) + u"</L></K>"_s);
    int calls = 0;
    f.list->AfterSorszámUpdate = [&](TFelsorolásBase *sender) {
        EXPECT_EQ(sender, f.list);
        ++calls;
    };
    // The setter and the update together raise the event once.
    f.list->SetSorszámKezdete(4);
    f.list->SorszámUpdate();
    EXPECT_EQ(f.numbers(), (QStringList{u"4"_s, u"5"_s}));
    EXPECT_EQ(calls, 1);
    (void)f.list->State(); // reading the state renumbers
    EXPECT_EQ(calls, 2);
}

// Reading the state renumbers the list only when a list gained or lost an item or its first number
// changed: a change within an item (a keystroke in a member's name) leaves the numbering alone.
TEST(TFelsorolás, OnlyAChangedStructureRenumbers)
{
    ListFixture f(u"<K><L>"_s + names({u"a"_s, u"b"_s, u"c"_s}) + u"</L></K>"_s);
    // This list belongs to a fixture of its own, yet removing an item from it makes f.list
    // renumber on its next state read, as the fourth step expects.
    ListFixture other(u"<K><L>"_s + names({u"x"_s, u"y"_s}) + u"</L></K>"_s);
    int calls = 0;
    f.list->AfterSorszámUpdate = [&](TFelsorolásBase *) { ++calls; };
    (void)f.list->State();
    // The first read renumbers the freshly built list. That has to be over before the steps, or
    // the first one would count 1 instead of 0.
    ASSERT_EQ(calls, 1);
    struct Step
    {
        const char *what;
        std::function<void()> change;
        int renumberings;
        QStringList numbers;
    };
    // The steps build on each other: after the removal the list holds "b" and "cc", so two numbers
    // are expected from there on.
    const Step steps[] = {
        {"a name typed into",
         [&] { f.list->GetAlrovat(2)->Név->SetXMLNodeText(u"cc"_s); },
         0,
         {u"1"_s, u"2"_s, u"3"_s}},
        {"another name typed into",
         [&] { f.list->GetAlrovat(0)->Név->SetXMLNodeText(u"aa"_s); },
         0,
         {u"1"_s, u"2"_s, u"3"_s}},
        {"an item removed",
         [&] { f.list->RemoveAlrovat(f.list->GetAlrovat(0)); },
         1,
         {u"1"_s, u"2"_s}},
        {"another list's item removed",
         [&] { other.list->RemoveAlrovat(other.list->GetAlrovat(0)); },
         1,
         {u"1"_s, u"2"_s}},
        {"the first number changed", [&] { f.list->SetSorszámKezdete(7); }, 1, {u"7"_s, u"8"_s}},
        {"the same first number", [&] { f.list->SetSorszámKezdete(7); }, 0, {u"7"_s, u"8"_s}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        const int before = calls;
        step.change();
        // Each step has its state invalidated, so a step expecting 0 shows that invalidating and
        // reading alone do not renumber.
        f.list->InvalidateState();
        (void)f.list->State();
        EXPECT_EQ(calls - before, step.renumberings);
        EXPECT_EQ(f.numbers(), step.numbers);
    }
    EXPECT_EQ(f.list->GetAlrovat(1)->Név->NodeText(), u"cc"_s);
}

TEST(TFelsorolás, DuplicateNumbersAreErrors)
{
    ListFixture f(u"<K><L>"_s + names({u"a"_s, u"b"_s}) + u"</L></K>"_s);
    // Numbers set behind the list's back are rewritten when the state is read.
    xml::Node(f.list->GetAlrovat(1)->Sorszám()->XMLNode()).setText(u"1"_s);
    f.list->InvalidateState();
    (void)f.list->State();
    EXPECT_FALSE(f.list->GetAlrovat(1)->Duplikált());
    // A number the list keeps equal in two items is reported on both (the list is renumbered
    // with its new first number).
    f.list->AfterSorszámUpdate = [](TFelsorolásBase *list) {
        // The event runs after the list has numbered its items, so these equal numbers are what
        // the duplicate check then finds. The cast holds because the handler is set on a TNevek.
        for (TAlrovat *item : static_cast<TNevek *>(list)->Alrovatok())
            xml::Node(item->Sorszám()->XMLNode()).setText(u"1"_s);
    };
    // Without a new first number the read would not renumber, the handler would not run and no
    // duplicate would arise.
    f.list->SetSorszámKezdete(2);
    f.list->InvalidateState();
    EXPECT_EQ(f.list->State(), kysError);
    EXPECT_TRUE(f.list->GetAlrovat(0)->Duplikált());
    EXPECT_EQ(f.list->GetAlrovat(0)->StateString(), u"Az alrovat sorszám nem egyedi."_s);
}

TEST(TFelsorolás, GenericDrivingAndRefusals)
{
    ListFixture f(u"<K/>"_s);
    // Any list is driven through the instance of the base item class.
    TFelsorolás<TAlrovat> *generic = f.list;
    TAlrovat *item = generic->ContinueAlrovat(generic->GetAlrovat(0));
    // Called through the base type, the list still creates items of its own class.
    EXPECT_NE(dynamic_cast<TAlrovat_Név *>(item), nullptr);
    EXPECT_EQ(generic->AlrovatCount(), 2);
    EXPECT_THROW(generic->GetAlrovat(2), Exception);
    EXPECT_THROW(generic->GetAlrovat(-1), Exception);

    // No list without an item class.
    ContractFixture g(u"<K/>"_s);
    try {
        int position = 0;
        TkyNodeHandler::Construct<TFelsorolás<TAlrovat>>(g.doc->DocumentElementHandler(), u"L"_s,
                                                         TFelsorolásItemClass{}, position);
        FAIL() << "built without an item class";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Hibás konstruktor (TFelsorolás)"_s);
    }
    // The refusal leaves the XML as it was, with no L element added.
    EXPECT_EQ(g.Xml(), u"<K/>"_s);
}

TEST(TFelsorolás, ForeignChildrenRefuseTheFile)
{
    struct Case
    {
        const char *name;
        QString xml;
        QString message;
    };
    const Case cases[] = {
        {"element after the items", u"<K><L><Alrovat/><X/></L></K>"_s, u"Hibás XML elem: <X>"_s},
        {"element between the items", u"<K><L><Alrovat/><X/><Alrovat/></L></K>"_s,
         u"Hibás XML elem: <X>"_s},
        {"only a foreign element", u"<K><L><X/></L></K>"_s, u"Hibás XML elem: <X>"_s},
        {"text", u"<K><L><Alrovat/>szöveg</L></K>"_s, u"Hibás XML elem"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A plain ContractFixture is used because ListFixture would build the list in its
        // constructor, outside the try block.
        ContractFixture f(c.xml);
        try {
            f.Build<TNevek>(u"L"_s);
            ADD_FAILURE() << "accepted";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace contract_model_felsorolas_test
} // namespace
