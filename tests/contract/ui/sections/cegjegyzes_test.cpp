#include "contract/ui/sections/cegjegyzes.h"

#include "contract/model/aznumber.h"
#include "contract/model/tagok.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/docutils.h"
#include "framework/xml/dom.h"

#include "support/gui/chapterbench.h"
#include "support/gui/pickertesting.h"

#include "framework/usermessages.h"
#include "framework/xmlreading.h"

#include "contract/ui/contractuitesting.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_cegjegyzes_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

TCégjegyzés *CégjegyzésOf(TSzerződésminta *model)
{
    return model->ÁltalánosAdatok->Cégjegyzés;
}

IkyXMLHandlerComponent *BindCégjegyzés(TSzerződésminta *model)
{
    return CégjegyzésOf(model);
}

// One sole signatory and one joint group, as a file that holds one of each.
void OneOfEach(TSzerződésminta *model)
{
    TCégjegyzés *c = CégjegyzésOf(model);
    Enter(static_cast<TAlrovat_Név *>(ItemAt(c->Önálló, 0))->Név, u"Kiss Péter"_s);
    auto *group = static_cast<TAlrovat_Együttes *>(ItemAt(c->Együttes, 0));
    Enter(group->EgyikJegyző, u"Nagy Anna"_s);
    Enter(group->MásikJegyző, u"Szabó Éva"_s);
}

QStringList MemoTexts(TkyRepeatStripeContainer *container, TkyMemo *(*memo)(TkyRepeatStripe *))
{
    QStringList texts;
    for (TkyRepeatStripe *row : container->RepeatStripes())
        texts << memo(row)->toPlainText();
    return texts;
}

QStringList KftCaptions(TkyRepeatStripeContainer *container)
{
    QStringList captions;
    for (TkyRepeatStripe *row : container->RepeatStripes())
        captions << static_cast<TkySZMRS_cegjegyzes_nev_kft *>(row)->kyLabel1->text();
    return captions;
}

QStringList GroupNameCaptions(TkyRepeatStripeContainer *groups)
{
    QStringList captions;
    for (TkyRepeatStripe *row : groups->RepeatStripes())
        captions << KftCaptions(static_cast<TkySZMRS_cegjegyzes_egyuttes_kft *>(row)->Container);
    return captions;
}

// The items of the signing-rights list of that name in a saved file.
int SavedItems(const QString &saved, const QString &list)
{
    auto dom = xml::Document::parse(saved.toUtf8(), DocumentReadOptions());
    xml::Node node = dom->documentElement();
    for (const QString &name : {u"ÁltalánosAdatok"_s, u"Cégjegyzés"_s, list})
        node = FindChildElement(node, name);
    int items = 0;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        items += child.isElement() ? 1 : 0;
    return items;
}

int DeleteButtonsShown(TkyRepeatStripeContainer *container)
{
    int shown = 0;
    for (TkyRepeatStripe *row : container->RepeatStripes())
        shown += row->DeleteButton()->isVisibleTo(row) ? 1 : 0;
    return shown;
}

} // namespace

TEST(TkySZM_cegjegyzes, ListsOfOneShowAndSaveTwoWhereTheFormAlwaysShowsTwo)
{
    struct Case
    {
        const char *name;
        std::function<bool(QWidget *, TSzerződésminta *)> bind; // makes, binds, returns ok
        TkySZMType form;
        int soleRows, jointRows;
    };
    // The Bt keeps two of each, the Ec one joint group.
    {
        SCOPED_TRACE("Bt");
        ChapterBench<TkySZM_cegjegyzes_bt> bench(kySZMBt, OneOfEach);
        bench.Bind(BindCégjegyzés);
        TCégjegyzés *c = CégjegyzésOf(bench.Model());
        EXPECT_EQ(c->Önálló->AlrovatCount(), 2);
        EXPECT_EQ(c->Együttes->AlrovatCount(), 2);
        EXPECT_EQ(bench.frame->kyRepeatStripeContainer1->RepeatStripes().size(), 2);
        EXPECT_EQ(bench.frame->kyRepeatStripeContainer2->RepeatStripes().size(), 2);
        // Two rows are the minimum: no delete buttons.
        EXPECT_EQ(DeleteButtonsShown(bench.frame->kyRepeatStripeContainer1), 0);
        EXPECT_EQ(DeleteButtonsShown(bench.frame->kyRepeatStripeContainer2), 0);
        const QString saved = bench.SavedXml();
        EXPECT_EQ(SavedItems(saved, u"Önálló"_s), 2);
        EXPECT_EQ(SavedItems(saved, u"Együttes"_s), 2);
        EXPECT_EQ(MemoTexts(bench.frame->kyRepeatStripeContainer1,
                            [](TkyRepeatStripe *r) {
                                return static_cast<TkySZMRS_cegjegyzes_nev *>(r)->kyMemo1;
                            }),
                  (QStringList{u"Kiss Péter"_s, QString()}));
        // The joint groups letter by position.
        auto *second = static_cast<TkySZMRS_cegjegyzes_egyuttes *>(
            bench.frame->kyRepeatStripeContainer2->RepeatStripes().at(1));
        EXPECT_EQ(second->kyLabel5->text(), u"b)"_s);
        bench.Shot(u"cegjegyzes-bt"_s);
    }
    {
        SCOPED_TRACE("Ec");
        ChapterBench<TkySZM_cegjegyzes_ec> bench(kySZMEc, OneOfEach);
        bench.Bind(BindCégjegyzés);
        TCégjegyzés *c = CégjegyzésOf(bench.Model());
        EXPECT_EQ(c->Önálló->AlrovatCount(), 2);
        EXPECT_EQ(c->Együttes->AlrovatCount(), 1);
        EXPECT_EQ(bench.frame->kyRepeatStripeContainer2->RepeatStripes().size(), 1);
        auto *group = static_cast<TkySZMRS_cegjegyzes_egyuttes *>(
            bench.frame->kyRepeatStripeContainer2->RepeatStripes().at(0));
        EXPECT_EQ(group->kyMemo1->toPlainText(), u"Nagy Anna"_s);
        EXPECT_EQ(group->kyLabel5->text(), u"a)"_s);
    }
}

TEST(TkySZM_cegjegyzes, TypingInARowWritesItsElement)
{
    ChapterBench<TkySZM_cegjegyzes_zrt> bench(kySZMZrt, OneOfEach);
    bench.Bind(BindCégjegyzés);
    auto *group = static_cast<TkySZMRS_cegjegyzes_egyuttes *>(
        bench.frame->kyRepeatStripeContainer2->RepeatStripes().at(1));
    group->kyMemo2->setFocus();
    typeText(group->kyMemo2, u"Tóth Ödön"_s);
    auto *item =
        static_cast<TAlrovat_Együttes *>(CégjegyzésOf(bench.Model())->Együttes->GetAlrovat(1));
    EXPECT_EQ(item->MásikJegyző->XMLNode().text(), u"Tóth Ödön"_s);
}

TEST(TkySZM_cegjegyzes, AFrameHandedAnotherElementStaysUnbound)
{
    ChapterBench<TkySZM_cegjegyzes_bt> bench(kySZMBt, OneOfEach);
    bench.Bind(BindCégjegyzés);
    auto *row = static_cast<TkySZMRS_cegjegyzes_nev *>(
        bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
    TkyNodeHandler *név = row->Element()->Név;
    ASSERT_EQ(név->XMLInputControl(), row->kyMemo1);

    bench.Bind([](TSzerződésminta *m) { return m->ÁltalánosAdatok; });
    EXPECT_EQ(bench.frame->Element(), nullptr);
    // The rows' own bindings belong to their items; the frame let go of its own.
    EXPECT_EQ(bench.frame->Bindings().Count(), 0);

    // Rows of the wrong class are ignored too.
    row->SetNodeHandler(CégjegyzésOf(bench.Model())->Együttes->GetAlrovat(0));
    EXPECT_EQ(row->Element(), nullptr);
    EXPECT_EQ(név->XMLInputControl(), nullptr);
    const QString before = név->XMLNode().text();
    typeText(row->kyMemo1, u"x"_s);
    EXPECT_EQ(név->XMLNode().text(), before);
}

TEST(TkySZM_cegjegyzes_kft, NamesLetterThroughAllGroupsAndRelabelAtOnce)
{
    const auto prepare = [](TSzerződésminta *model) {
        TCégjegyzés *c = CégjegyzésOf(model);
        Enter(static_cast<TAlrovat_Név *>(ItemAt(c->Önálló, 0))->Név, u"Egy"_s);
        Enter(static_cast<TAlrovat_Név *>(ItemAt(c->Önálló, 1))->Név, u"Kettő"_s);
        const QStringList groups[] = {{u"A1"_s, u"A2"_s, u"A3"_s}, {u"B1"_s, u"B2"_s}};
        for (int g = 0; g < 2; ++g) {
            auto *group = static_cast<TAlrovat_Együttes *>(ItemAt(c->Együttes, g));
            for (int n = 0; n < groups[g].size(); ++n)
                Enter(static_cast<TAlrovat_Név *>(ItemAt(group->EgyüttJegyzők, n))->Név,
                      groups[g].at(n));
        }
    };
    ChapterBench<TkySZM_cegjegyzes_kft> bench(kySZMKft, prepare);
    bench.Bind(BindCégjegyzés);
    TkySZM_cegjegyzes_kft *frame = bench.frame;
    EXPECT_EQ(KftCaptions(frame->kyRepeatStripeContainer1),
              (QStringList{u"a) Név (Elnevezés) "_s, u"b) Név (Elnevezés) "_s}));
    EXPECT_EQ(
        GroupNameCaptions(frame->kyRepeatStripeContainer2),
        (QStringList{u"a) Név (Elnevezés) "_s, u"b) Név (Elnevezés) "_s, u"c) Név (Elnevezés) "_s,
                     u"d) Név (Elnevezés) "_s, u"e) Név (Elnevezés) "_s}));
    auto *first = static_cast<TkySZMRS_cegjegyzes_egyuttes_kft *>(
        frame->kyRepeatStripeContainer2->RepeatStripes().at(0));
    auto *secondName =
        static_cast<TkySZMRS_cegjegyzes_nev_kft *>(first->Container->RepeatStripes().at(1));
    EXPECT_EQ(secondName->Button1->text(), u"b) Név (Elnevezés)"_s);
    EXPECT_EQ(secondName->kyMemo1->x(), secondName->kyLabel1->geometry().right() + 1);
    bench.Shot(u"cegjegyzes-kft"_s);

    // A group of three shows delete buttons, a group of two none.
    EXPECT_EQ(DeleteButtonsShown(first->Container), 3);
    const qsizetype asked = bench.messages.shown.size();
    bench.messages.queueAnswer(idYes); // the name holds data: the user agrees to its going
    QTest::mouseClick(secondName->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(bench.messages.shown.size(), asked + 1);
    EXPECT_EQ(GroupNameCaptions(frame->kyRepeatStripeContainer2),
              (QStringList{u"a) Név (Elnevezés) "_s, u"b) Név (Elnevezés) "_s,
                           u"c) Név (Elnevezés) "_s, u"d) Név (Elnevezés) "_s}));
    EXPECT_EQ(MemoTexts(first->Container,
                        [](TkyRepeatStripe *r) {
                            return static_cast<TkySZMRS_cegjegyzes_nev_kft *>(r)->kyMemo1;
                        }),
              (QStringList{u"A1"_s, u"A3"_s}));
    EXPECT_EQ(DeleteButtonsShown(first->Container), 0);
    // The sole signatories kept their own letters.
    EXPECT_EQ(KftCaptions(frame->kyRepeatStripeContainer1).size(), 2);

    // A name added to the sole list letters c) at once.
    auto *sole = frame->kyRepeatStripeContainer1->RepeatStripes().at(1);
    QTest::mouseClick(sole->AddButton(), Qt::LeftButton);
    EXPECT_EQ(KftCaptions(frame->kyRepeatStripeContainer1).last(), u"c) Név (Elnevezés) "_s);
}

namespace {

// The number of names each joint group holds in a saved file.
QList<int> SavedGroupSizes(const QString &saved)
{
    auto dom = xml::Document::parse(saved.toUtf8(), DocumentReadOptions());
    xml::Node node = dom->documentElement();
    for (const QString &name : {u"ÁltalánosAdatok"_s, u"Cégjegyzés"_s, u"Együttes"_s})
        node = FindChildElement(node, name);
    QList<int> sizes;
    for (xml::Node group = node.firstChild(); group; group = group.nextSibling()) {
        if (!group.isElement())
            continue;
        int names = 0;
        xml::Node list = FindChildElement(group, u"EgyüttJegyzők"_s);
        for (xml::Node name = list.firstChild(); name; name = name.nextSibling())
            names += name.isElement() ? 1 : 0;
        sizes << names;
    }
    return sizes;
}

QList<int> ShownGroupSizes(TkyRepeatStripeContainer *groups)
{
    QList<int> sizes;
    for (TkyRepeatStripe *row : groups->RepeatStripes())
        sizes << static_cast<TkySZMRS_cegjegyzes_egyuttes_kft *>(row)
                     ->Container->RepeatStripes()
                     .size();
    return sizes;
}

TkyMemo *FirstNameMemo(TkySZMRS_cegjegyzes_egyuttes_kft *group)
{
    return static_cast<TkySZMRS_cegjegyzes_nev_kft *>(group->Container->RepeatStripes().at(0))
        ->kyMemo1;
}

// A joint group whose one name is filled in, as a file that names one joint signatory.
void OneJointName(TSzerződésminta *model)
{
    auto *group = static_cast<TAlrovat_Együttes *>(ItemAt(CégjegyzésOf(model)->Együttes, 0));
    Enter(static_cast<TAlrovat_Név *>(ItemAt(group->EgyüttJegyzők, 0))->Név, u"Egyedül Ede"_s);
}

} // namespace

TEST(TkySZM_cegjegyzes_kft, AJointGroupShowsAndSavesTwoNamesAtLeast)
{
    struct Case
    {
        const char *name;
        TkySZMType form;
        std::function<void(TSzerződésminta *)> prepare;
    };
    const Case cases[] = {
        {"new Kft", kySZMKft, {}},
        {"new one-member Kft", kySZM1szKft, {}},
        {"Kft opened with one joint name", kySZMKft, OneJointName},
        {"one-member Kft opened with one joint name", kySZM1szKft, OneJointName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChapterBench<TkySZM_cegjegyzes_kft> bench(c.form, c.prepare);
        bench.Bind(BindCégjegyzés);
        TkyRepeatStripeContainer *groups = bench.frame->kyRepeatStripeContainer2;
        ASSERT_EQ(groups->RepeatStripes().size(), 1);
        ASSERT_EQ(ShownGroupSizes(groups), QList<int>{2});
        EXPECT_EQ(GroupNameCaptions(groups),
                  (QStringList{u"a) Név (Elnevezés) "_s, u"b) Név (Elnevezés) "_s}));
        auto *group =
            static_cast<TkySZMRS_cegjegyzes_egyuttes_kft *>(groups->RepeatStripes().at(0));
        // The second name stands between the first and the closing words.
        const QRect second =
            group->Container->RepeatStripes().at(1)->geometry().translated(group->Container->pos());
        EXPECT_LE(second.bottom(), group->kyLabelEgyuttesen->y());
        // Two names are the least: neither can be deleted.
        EXPECT_EQ(DeleteButtonsShown(group->Container), 0);
        if (c.prepare) {
            EXPECT_EQ(FirstNameMemo(group)->toPlainText(), u"Egyedül Ede"_s);
        } else {
            FirstNameMemo(group)->setFocus();
            typeText(FirstNameMemo(group), u"Első Elek"_s);
        }
        EXPECT_EQ(SavedGroupSizes(bench.SavedXml()), QList<int>{2});

        // A group added with the row's "+" names two as well; its first name typed, the file
        // holds both groups of two.
        QTest::mouseClick(group->AddButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(ShownGroupSizes(groups), (QList<int>{2, 2}));
        EXPECT_EQ(GroupNameCaptions(groups).size(), 4);
        EXPECT_EQ(GroupNameCaptions(groups).last(), u"d) Név (Elnevezés) "_s);
        auto *added =
            static_cast<TkySZMRS_cegjegyzes_egyuttes_kft *>(groups->RepeatStripes().at(1));
        FirstNameMemo(added)->setFocus();
        typeText(FirstNameMemo(added), u"Második Mária"_s);
        EXPECT_EQ(SavedGroupSizes(bench.SavedXml()), (QList<int>{2, 2}));
        bench.Shot(QStringLiteral("cegjegyzes-kft-groups-%1").arg(int(c.form)));
    }
}

// ---- the name picker of a row -----------------------------------------------------------------

namespace {

// Two members of a Bt and a client base with one more person.
void BtMembers(TSzerződésminta *model)
{
    OneOfEach(model);
    TCégformátólFüggőAdatok *data = model->CégformátólFüggőAdatok;
    AddMember<TAlrovat_BetétiTársaságBeltagja>(data->BetétiTársaságBeltagja, 0, u"Bel Tag"_s);
    AddMember<TAlrovat_BetétiTársaságKültagja>(data->BetétiTársaságKültagja, 0, u"Kül Tag"_s);
}

void ZrtMembers(TSzerződésminta *model)
{
    OneOfEach(model);
    AddMember<TAlrovat_RészvényesekAdatai>(model->CégformátólFüggőAdatok->RészvényesekAdatai, 0,
                                           u"Rész Vényes"_s);
}

} // namespace

TEST(TkySZM_cegjegyzes, ThePickerOffersMembersOfAPartnershipAndMoreElsewhere)
{
    MemoryClientBase clients(PersonXml(u"Ügyfél Ödön"_s, u"Anya"_s, {}, {}));
    struct Case
    {
        const char *name;
        bool bt;
        QStringList offered;
    };
    const Case cases[] = {
        {"Bt: the members only", true, {u"Bel Tag"_s, u"Kül Tag"_s}},
        // The Zrt offers the client base and every person of the template.
        {"Zrt: client base and template", false, {u"Rész Vényes"_s, u"Ügyfél Ödön"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList offered;
        ScriptedModal modal([&offered](QDialog &dialog) {
            auto &picker = dynamic_cast<TkyComplexNamePicker &>(dialog);
            offered = picker.fmeMixedNameSelector->ListedNames();
            Search(picker.fmeMixedNameSelector, offered.first());
            EXPECT_TRUE(picker.btnOK->isEnabled());
            QTest::mouseClick(picker.btnOK, Qt::LeftButton);
            return dialog.result();
        });
        TkyMemo *memo = nullptr;
        TkyNodeHandler *név = nullptr;
        std::unique_ptr<ChapterBench<TkySZM_cegjegyzes_bt>> bt;
        std::unique_ptr<ChapterBench<TkySZM_cegjegyzes_zrt>> zrt;
        if (c.bt) {
            bt = std::make_unique<ChapterBench<TkySZM_cegjegyzes_bt>>(kySZMBt, BtMembers);
            bt->Bind(BindCégjegyzés);
            auto *row = static_cast<TkySZMRS_cegjegyzes_nev *>(
                bt->frame->kyRepeatStripeContainer1->RepeatStripes().at(1));
            memo = row->kyMemo1;
            név = row->Element()->Név;
            QTest::mouseClick(row->Button1, Qt::LeftButton);
        } else {
            zrt = std::make_unique<ChapterBench<TkySZM_cegjegyzes_zrt>>(kySZMZrt, ZrtMembers);
            zrt->Bind(BindCégjegyzés);
            auto *row = static_cast<TkySZMRS_cegjegyzes_nev *>(
                zrt->frame->kyRepeatStripeContainer1->RepeatStripes().at(1));
            memo = row->kyMemo1;
            név = row->Element()->Név;
            QTest::mouseClick(row->Button1, Qt::LeftButton);
        }
        EXPECT_EQ(modal.runs, 1);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(memo->toPlainText(), c.offered.first());
        EXPECT_EQ(név->XMLNode().text(), c.offered.first());
    }
}

// ---- many groups ------------------------------------------------------------------------------

namespace {

// Groups of names, each name its own: "G3 N7".
std::function<void(TSzerződésminta *)> JointGroups(int groups, int names)
{
    return [groups, names](TSzerződésminta *model) {
        TCégjegyzés *c = CégjegyzésOf(model);
        for (int g = 0; g < groups; ++g) {
            auto *group = static_cast<TAlrovat_Együttes *>(ItemAt(c->Együttes, g));
            for (int n = 0; n < names; ++n)
                Enter(static_cast<TAlrovat_Név *>(ItemAt(group->EgyüttJegyzők, n))->Név,
                      u"G%1 N%2"_s.arg(g + 1).arg(n + 1));
        }
    };
}

struct TJointWork
{
    qint64 Bind = 0; // the names' captions drawn
    qint64 Add = 0;
};

// The chapter bound to groups x names, and a name added to the first group with its "+": the
// names' captions each draws. The captions letter through all groups before and after.
TJointWork CountJointGroups(int groups, int names)
{
    TJointWork work;
    ChapterBench<TkySZM_cegjegyzes_kft> bench(kySZMKft, JointGroups(groups, names));
    qint64 start = TkySZMRS_cegjegyzes_nev_kft::CaptionsDrawn();
    bench.Bind(BindCégjegyzés);
    // A long list makes its rows as they come near the screen and gives back those that go far:
    // every group and name is made here, as scrolling through the chapter would make them.
    TkyRepeatStripeContainer *list = bench.frame->kyRepeatStripeContainer2;
    bench.paper->MakeAllRows();
    work.Bind = TkySZMRS_cegjegyzes_nev_kft::CaptionsDrawn() - start;
    const auto lettered = [&](int total) {
        QStringList expected;
        for (int i = 1; i <= total; ++i)
            expected << AZNumber(i) + u") Név (Elnevezés) "_s;
        return expected;
    };
    EXPECT_EQ(GroupNameCaptions(list), lettered(groups * names));
    auto *first = static_cast<TkySZMRS_cegjegyzes_egyuttes_kft *>(list->RepeatStripes().at(0));
    start = TkySZMRS_cegjegyzes_nev_kft::CaptionsDrawn();
    QTest::mouseClick(first->Container->RepeatStripes().last()->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    work.Add = TkySZMRS_cegjegyzes_nev_kft::CaptionsDrawn() - start;
    // The names of every later group moved up by one letter, the rows made again after the
    // event loop gave back those far from the screen as well.
    bench.paper->MakeAllRows();
    EXPECT_EQ(GroupNameCaptions(list), lettered(groups * names + 1));
    return work;
}

} // namespace

// A template of many joint groups of many names: binding the chapter and adding a name cost each
// name once, not every name of every group for each name: per name, 40 groups of 40 names draw no
// more captions than 10 groups of 10 (some 8 and 10 a name to bind, one to add; the renumbering of
// every name for each name grew with the square of the names, and 50 groups of 50 names took 14 s).
TEST(TkySZM_cegjegyzes_kft, ManyGroupsOfManyNamesCostEachNameOnce)
{
    const TJointWork small = CountJointGroups(10, 10);
    const TJointWork large = CountJointGroups(40, 40);
    EXPECT_LE(large.Bind, 16 * small.Bind) << "bind: " << small.Bind << " captions for 100 names";
    // A name added to the first group moves every later name's letter: each caption once.
    EXPECT_LE(large.Add, 16 * small.Add) << "add: " << small.Add << " captions among 100 names";
}

} // namespace contract_ui_sections_cegjegyzes_test
} // namespace
