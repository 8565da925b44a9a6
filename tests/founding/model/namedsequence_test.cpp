/*
 * Checks how a TNamedSequence ties a run of equally named XML elements to item handlers inside a
 * holder. The tests bind a small document through lotesting::bind and read counts, flags, states
 * and the XML, often after adding or removing items or moving a bound. A small holder with an
 * adjustable lower bound covers the plain rules, while the site and member lists of the founding
 * model show how a change in the list reaches the holder's own state. Where a state dump is
 * compared with a fresh one, the edited document has to say what it would say if it were bound
 * anew.
 */
#include "founding/model/namedsequence.h"

#include "founding/model/altalanosadatok.h"
#include "founding/model/tagok.h"
#include "founding/model/ugyvezetes.h"

#include "lotesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace founding_model_namedsequence_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using lotesting::bind;

namespace {

// A holder of "Név" items with bounds chosen per test.
struct Bounds
{
    // CreateChildNodes reads this while a document is being bound, so a test has to set it before
    // calling bind. It is static and outlives the test, so a test that changes it puts it back to
    // 0 for those that count on an optional list.
    static inline int Min = 0;
};

// The list is followed by one other element, so a test can see that created items go in front of
// the next sibling and not at the end of the holder.
class TestHolder : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    std::unique_ptr<TNamedSequence> Név;
    // A plain pointer that the holder does not delete, unlike the sequence, which it owns.
    TCJSzovegCJSzöveg *Vége = nullptr;

protected:
    void CreateChildNodes() override
    {
        TLOParentedNodeHandler::CreateChildNodes();
        // With no upper bound CanAdd holds at every count. The sequence comes before Vége because
        // that is the document order: in an H that holds only <Vége/>, the created Név is expected
        // at child 0.
        Név = Sequence(u"Név"_s, LOItemClass<TCJSzovegCJSzöveg>, Bounds::Min,
                       TNamedSequence::Unbounded, u"A név megadása kötelező."_s);
        Vége = Child<TCJSzovegCJSzöveg>(u"Vége"_s);
    }
};

// For 2 this gives <Név>n0</Név><Név>n1</Név>; for 0 it gives nothing, so that the holder starts
// without an item.
QString names(int count)
{
    QString xml;
    for (int i = 0; i < count; ++i)
        xml += u"<Név>n%1</Név>"_s.arg(i);
    return xml;
}

} // namespace

TEST(TNamedSequence, CountsAfterBinding)
{
    struct Case
    {
        int elements, min, count;
        bool canDelete;
        const char *mandatory; // per item
    };
    // The expected count is the largest of the elements present, the lower bound and 1, because an
    // empty list still offers one item. Deleting is possible only above the larger of the bound
    // and 1. An item is optional only when it stands alone and the bound is 0. With 1 element and
    // a bound of 2, one item is created, the count is 2, nothing can be deleted and the flags are
    // "11".
    const Case cases[] = {
        {0, 0, 1, false, "0"},  {1, 0, 1, false, "0"},  {2, 0, 2, true, "11"},
        {3, 0, 3, true, "111"}, {0, 1, 1, false, "1"},  {1, 1, 1, false, "1"},
        {3, 1, 3, true, "111"}, {0, 2, 2, false, "11"}, {1, 2, 2, false, "11"},
        {2, 2, 2, false, "11"}, {3, 2, 3, true, "111"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.elements << " elements, min " << c.min);
        Bounds::Min = c.min;
        auto bound =
            bind<TestHolder>(u"<R><H>"_s + names(c.elements) + u"<Vége/></H></R>"_s, u"H"_s);
        TNamedSequence &seq = *bound.Handler->Név;
        ASSERT_EQ(seq.Count(), c.count);
        EXPECT_EQ(seq.CanDelete(), c.canDelete);
        EXPECT_TRUE(seq.CanAdd());
        QString flags;
        for (TLOParentedNodeHandler *item : seq.Items())
            flags += item->Mandatory() ? u'1' : u'0';
        EXPECT_EQ(flags, QString::fromUtf8(c.mandatory));
        // Items stand in document order, the missing ones created before the next sibling.
        const xml::Node h = bound.Handler->XMLNode();
        for (int i = 0; i < seq.Count(); ++i)
            EXPECT_EQ(seq[i]->XMLNode(), h.child(i));
        // The items take child indexes 0 to Count() - 1, so the sibling has to stand at index
        // Count().
        EXPECT_EQ(h.child(seq.Count()).localName(), u"Vége"_s);
    }
    Bounds::Min = 0;
}

// A comment node between two items neither ends the list nor takes an index in it, so b is item 1
// although it is the third child of H. The XML comes back unchanged because binding finds every
// element it needs.
TEST(TNamedSequence, CommentsBetweenItemsAndAnotherElementAfter)
{
    auto bound = bind<TestHolder>(
        u"<R><H><Név>a</Név><!--közte--><Név>b</Név><Név>c</Név><Vége>x</Vége></H></R>"_s, u"H"_s);
    TNamedSequence &seq = *bound.Handler->Név;
    ASSERT_EQ(seq.Count(), 3);
    EXPECT_EQ(seq[1]->NodeText(), u"b"_s);
    EXPECT_EQ(seq[2]->NodeText(), u"c"_s);
    EXPECT_EQ(bound.Handler->Vége->NodeText(), u"x"_s);
    EXPECT_EQ(toXml(*bound.Document),
              u"<R><H><Név>a</Név><!--közte--><Név>b</Név><Név>c</Név><Vége>x</Vége></H></R>"_s);
}

// One site with no data is optional and silent. A second one turns both into mandatory items, and
// removing either brings back the silent state for the one that remains.
TEST(TNamedSequence, SecondSiteMakesBothMandatory)
{
    auto bound = bind<TCégTelephelyek>(u"<R/>"_s, u"CégTelephelyek"_s);
    TNamedSequence &seq = *bound.Handler->Telephely;
    const QString message = u"A további telephely megadása kötelező, vagy az elem törlendő."_s;
    ASSERT_EQ(seq.Count(), 1);
    EXPECT_FALSE(seq[0]->Mandatory());
    EXPECT_EQ(seq[0]->State(), kysIrrelevant);
    EXPECT_EQ(bound.Handler->State(), kysIrrelevant);
    EXPECT_FALSE(seq[0]->StatusDisplayEnabled()); // a lone empty optional item shows nothing

    int updates = 0;
    seq.OnListUpdated = [&updates](TNamedSequence *) { ++updates; };
    TLOParentedNodeHandler *second = seq.AddNewItemAfter(seq[0]);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(seq.Count(), 2);
    EXPECT_EQ(seq[1], second);
    for (TLOParentedNodeHandler *item : seq.Items()) {
        EXPECT_TRUE(item->Mandatory());
        EXPECT_EQ(item->State(), kysError);
        EXPECT_EQ(item->StateString(), message);
    }
    EXPECT_EQ(bound.Handler->State(), kysError);
    EXPECT_EQ(bound.Handler->StateString(), message);
    EXPECT_TRUE(seq[0]->StatusDisplayEnabled());
    // The states above were reached by one edit on a bound document; a fresh binding of the same
    // XML has to arrive at the same ones.
    EXPECT_EQ(lotesting::stateDump(*bound.Document),
              lotesting::freshStateDump<TCégTelephelyek>(*bound.Document, u"CégTelephelyek"_s));

    ASSERT_TRUE(seq.Remove(seq[0]));
    EXPECT_EQ(updates, 2);
    ASSERT_EQ(seq.Count(), 1);
    // The surviving handler moves from index 1 to 0 and is not rebuilt, so pointers to the other
    // items stay good across a removal.
    EXPECT_EQ(seq[0], second);
    EXPECT_FALSE(second->Mandatory());
    EXPECT_EQ(second->State(), kysIrrelevant);
    EXPECT_EQ(bound.Handler->State(), kysIrrelevant);
    EXPECT_EQ(lotesting::stateDump(*bound.Document),
              lotesting::freshStateDump<TCégTelephelyek>(*bound.Document, u"CégTelephelyek"_s));
}

TEST(TNamedSequence, RemoveDeletesTheElementAndFreesTheHandler)
{
    auto bound = bind<TKFTTagok>(u"<R/>"_s, u"Tagok"_s);
    TNamedSequence &seq = *bound.Handler->Tag();
    auto *registry = lotesting::registry(bound.Root);
    ASSERT_EQ(seq.Count(), 2);
    EXPECT_FALSE(seq.CanDelete());
    // The list has two members at the least, so a refused removal returns false here; the third
    // member makes one possible.
    EXPECT_FALSE(seq.Remove(seq[0])); // at the bound
    TLOParentedNodeHandler *third = seq.AddNewItemAfter(seq[1]);
    ASSERT_TRUE(seq.CanDelete());
    lotesting::typeInto(*bound.Document, u"Tagok/Tag[2]/SzemélyAdatok/TermészetesSzemély/Név"_s,
                        u"Kiss Anna"_s);
    // Counts are taken and callbacks set only after the third member was added and named, so the
    // differences below come from the removal alone. The XML node is kept because the checks after
    // the removal must not go through third any more.
    const int registered = bound.Document->RegisteredCount();
    const int persons = registry->NaturalPersons.size();
    const xml::Node element = third->XMLNode();
    int updates = 0, changes = 0;
    seq.OnListUpdated = [&updates](TNamedSequence *) { ++updates; };
    bound.Document->OnNodeTextChanged = [&changes](TkyDocument *) { ++changes; };
    // Reading the state makes it valid, which gives the StateValid check after the removal its
    // meaning.
    const TkyState before = bound.Handler->State();
    ASSERT_EQ(before, kysError);

    ASSERT_TRUE(seq.Remove(third));
    EXPECT_EQ(updates, 1);
    // The whole subtree goes, yet the document reports a single change.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(element.isInTree());
    EXPECT_EQ(bound.Handler->XMLNode().childCount(), 2);
    EXPECT_EQ(bound.Document->GetHandler(element), nullptr);
    EXPECT_LT(bound.Document->RegisteredCount(), registered - 50); // the member's whole subtree
    // The member's person and the firm's representative left the natural-person list.
    EXPECT_EQ(registry->NaturalPersons.size(), persons - 2);
    // This has to be asked before the dump, which reads the states and so makes them valid again.
    EXPECT_FALSE(bound.Handler->StateValid()); // the holder is judged again
    EXPECT_EQ(lotesting::stateDump(*bound.Document),
              lotesting::freshStateDump<TKFTTagok>(*bound.Document, u"Tagok"_s));
}

TEST(TNamedSequence, InsertBeforeAndMandatoryMessageOfNewItems)
{
    auto bound = bind<TestHolder>(u"<R><H><Név>a</Név><Vége/></H></R>"_s, u"H"_s);
    TNamedSequence &seq = *bound.Handler->Név;
    // The bound is 0 here, so the new empty item is mandatory only because there are now two. It
    // carries the message given when the sequence was built.
    TLOParentedNodeHandler *first = seq.InsertNewItemBefore(seq[0]);
    ASSERT_EQ(seq.Count(), 2);
    EXPECT_EQ(seq[0], first);
    EXPECT_EQ(first->MandatoryMessage(), u"A név megadása kötelező."_s);
    EXPECT_EQ(toXml(*bound.Document), u"<R><H><Név/><Név>a</Név><Vége/></H></R>"_s);
    EXPECT_EQ(first->State(), kysError);
    // The new message has to reach items that exist already, even one whose state has been read.
    seq.SetMandatoryMessage(u"Más üzenet."_s);
    EXPECT_EQ(first->State(), kysError);
    EXPECT_EQ(first->StateString(), u"Más üzenet."_s);
}

// The holder of a long list is judged through the members that changed, in error or in warning,
// and says at every step what the same document says when it is bound afresh (every handler's
// state and message): a member put into error and out of it, an earlier one into error of
// another kind, members added in front and in the middle, members in error deleted.
TEST(TNamedSequence, TheHolderOfALongListSaysWhatAFreshBindingSays)
{
    auto bound = bind<TKFTTagok>(u"<R/>"_s, u"Tagok"_s);
    TkyDocument &document = *bound.Document;
    TNamedSequence &seq = *bound.Handler->Tag();
    while (seq.Count() < 12)
        seq.AddNewItemAfter(seq[seq.Count() - 1]);
    // Indexes count from 0, so path(6, name) leads to the seventh member.
    const auto path = [](int i, const QString &rest) { return u"Tagok/Tag[%1]/"_s.arg(i) + rest; };
    const QString name = u"SzemélyAdatok/TermészetesSzemély/Név"_s;
    const QString share = u"Üzletrész/ÜzletrészMértéke"_s;
    for (int i = 0; i < seq.Count(); ++i)
        lotesting::fillKftMember(seq.ItemAs<TKFTTag>(i), u"Tag %1"_s.arg(i));

    struct Step
    {
        const char *what;
        std::function<void()> change;
    };
    // The steps run in order and each builds on the list the previous ones left. The member
    // without a name starts at 6, moves to 7 when one is inserted in front and to 8 when one is
    // added after index 4, so seq[8] removes it. The count goes from 12 to 14 and back to 12.
    const Step steps[] = {
        {"a middle member's name cleared",
         [&] { lotesting::typeInto(document, path(6, name), {}); }},
        {"an earlier member's share wrong",
         [&] { lotesting::typeInto(document, path(2, share), u"0.025"_s); }},
        {"the earlier member mended",
         [&] { lotesting::typeInto(document, path(2, share), u"0.5"_s); }},
        {"an empty member added in front", [&] { seq.InsertNewItemBefore(seq[0]); }},
        {"one added in the middle", [&] { seq.AddNewItemAfter(seq[4]); }},
        {"one added in the middle, filled in",
         [&] { lotesting::fillKftMember(seq.ItemAs<TKFTTag>(5), u"Új"_s); }},
        {"the member without a name deleted", [&] { ASSERT_TRUE(seq.Remove(seq[8])); }},
        {"the empty member in front deleted", [&] { ASSERT_TRUE(seq.Remove(seq[0])); }},
        {"the last member's name cleared",
         [&] { lotesting::typeInto(document, path(seq.Count() - 1, name), {}); }},
        {"and given back",
         [&] { lotesting::typeInto(document, path(seq.Count() - 1, name), u"Utolsó"_s); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The root first, so that the members are judged through their holder.
        const QString dump = lotesting::stateDump(document);
        EXPECT_EQ(dump.toStdString(),
                  lotesting::freshStateDump<TKFTTagok>(document, u"Tagok"_s).toStdString());
        // The first member in error speaks for the list.
        QString first;
        for (int i = 0; i < seq.Count() && first.isEmpty(); ++i)
            if (seq[i]->State() == kysError)
                first = seq[i]->StateString();
        // Both directions matter: the holder is in error when some member is, and stops being so
        // once the last such member is mended or deleted.
        EXPECT_EQ(bound.Handler->State() == kysError, !first.isEmpty());
        if (!first.isEmpty()) {
            EXPECT_EQ(bound.Handler->StateString().toStdString(), first.toStdString());
        }
    }
    EXPECT_EQ(seq.Count(), 12);
}

// Moving the bound must judge an existing item again, although its state was already read and
// neither its text nor the count has changed.
TEST(TNamedSequence, RaisingTheLowerBoundMakesItemsMandatory)
{
    auto bound = bind<TestHolder>(u"<R><H><Név/><Vége/></H></R>"_s, u"H"_s);
    TNamedSequence &seq = *bound.Handler->Név;
    EXPECT_EQ(seq[0]->State(), kysIrrelevant);
    seq.SetMinOccurrences(1);
    EXPECT_TRUE(seq[0]->Mandatory());
    EXPECT_EQ(seq[0]->State(), kysError);
    EXPECT_FALSE(seq.CanDelete());
    seq.SetMinOccurrences(0);
    EXPECT_EQ(seq[0]->State(), kysIrrelevant);
}

TEST(TNamedSequence, ChangedFollowsTheBounds)
{
    struct Case
    {
        int min;
        const char *items;
        bool changed;
    };
    // The list counts as changed when it has more items than binding would create by itself, or
    // when an item has content. Two empty items are a change under a bound of 0 or 1, but not
    // under 2.
    const Case cases[] = {
        {0, "<Név/>", false},
        {0, "<Név>a</Név>", true},
        {0, "<Név/><Név/>", true},
        {1, "<Név/>", false},
        {1, "<Név/><Név/>", true},
        {2, "<Név/><Név/>", false},
        {2, "<Név/><Név>b</Név>", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        Bounds::Min = c.min;
        auto bound = bind<TestHolder>(
            u"<R><H>"_s + QString::fromUtf8(c.items) + u"<Vége/></H></R>"_s, u"H"_s);
        EXPECT_EQ(bound.Handler->Név->Changed(), c.changed);
    }
    Bounds::Min = 0;
}

} // namespace founding_model_namedsequence_test
} // namespace
