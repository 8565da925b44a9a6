// The pledge pages and the member pages of sole traders, bailiffs, notaries and agents, on real
// requests laid out by the view.
#include "request/pages/companyform/forms01_12/kycegf09_2.h"
#include "request/pages/companyform/forms01_12/kycegf09_4.h"
#include "request/pages/companyform/forms01_12/kycegf11_1.h"
#include "request/pages/companyform/forms16_23/kycegf18_2.h"
#include "request/pages/companyform/forms16_23/kycegf21_1.h"
#include "request/pages/companyform/forms16_23/kycegf22_2b.h"
#include "request/pages/members/kypledgepage.h"

#include "request/pages/pagefinding.h"
#include "request/pages/pagetesting.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyzipnohandler.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kynemtermszemelymegbizott.h"
#include "request/blocks/kytermszemely.h"
#include "request/blocks/kytermszemelymegbizott.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/egyenivallalkozoinyilvantartasiszam.h"
#include "request/model/handlerrules.h"
#include "request/model/jogviszony.h"
#include "request/model/penznem.h"
#include "request/model/sections/companyform/alrovat_09_02.h"
#include "request/model/sections/companyform/alrovat_09_04.h"
#include "request/model/sections/companyform/alrovat_11_01.h"
#include "request/model/sections/companyform/alrovat_18_02.h"
#include "request/model/sections/companyform/alrovat_21_01.h"
#include "request/model/sections/companyform/alrovat_22_02.h"
#include "request/model/szavazatijogterjedelme.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/valtozasbejegyzesikerelem.h"
#include "request/model/zalogjogosult.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace request_pages_members_distinctmemberpages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;
using request::CurrentText;

namespace {

// The flag picks the kind of request and the code picks the company form, which decides what pages
// the view can show. A page class asked for later has to belong to that form.
void openRequest(RequestWorkspace &workspace, bool registration, TFirmTypeID code)
{
    if (registration)
        workspace.NewRegistration(code);
    else
        workspace.NewChange(code);
}

// The tax identifier and the birth date of both parties of a pledge: required or not.
QList<bool> pledgeRequirements(request::TPledgeItem *item)
{
    // The order is fixed: tax identifier and birth date of the pledgor, then the same two of the
    // pledgee. Callers compare the whole list, so a change that reaches just one party shows as a
    // mixed list such as false, false, true, true.
    QList<bool> result;
    for (request::TTermészetesSzemély *person :
         {item->Zálogkötelezett->TermészetesSzemély, item->Zálogjogosult->TermészetesSzemély}) {
        result.append(person->Személymutató->TaxIDNeeded());
        result.append(person->Személymutató->BirthDateNeeded());
    }
    return result;
}

} // namespace

// The pledge and the sub-pledge page bind both parties, the role, the ban and (the pledge page)
// the secured amount; a registration closes the page up under the continue box.
TEST(PledgePages, Bindings)
{
    // The registry and the recorder are created before the loops and outlive each workspace, so
    // the page classes stay registered while views are built and freed.
    PageRegistry registry;
    RecordingMessages messages;
    for (const QString &className : {u"TkyCegf09_2"_s, u"TkyCegf09_4"_s}) {
        for (bool registration : {true, false}) {
            SCOPED_TRACE(className.toStdString() + (registration ? " registration" : " change"));
            RequestWorkspace workspace;
            openRequest(workspace, registration, 7);
            auto *page = dynamic_cast<TkyPledgePage *>(showPage(workspace, className));
            ASSERT_TRUE(page);
            // Both pages hold items derived from TPledgeItem, so the parties, the role and the ban
            // are reached through the base. The secured amount needs the derived type and is
            // looked up further down.
            auto *item = dynamic_cast<request::TPledgeItem *>(page->NodeHandler());
            ASSERT_TRUE(item);
            request::TZálogkötelezett *pledgor = item->Zálogkötelezett;
            request::TZálogjogosult *pledgee = item->Zálogjogosult;
            EXPECT_EQ(page->kyTermSzemelyXSzuletesiIdoAdo1->NodeHandler(),
                      pledgor->TermészetesSzemély);
            EXPECT_EQ(page->kyNemTermSzemelyXAdo1->NodeHandler(), pledgor->Cégmutató);
            EXPECT_EQ(page->kyTermSzemelyXSzuletesiIdoAdo2->NodeHandler(),
                      pledgee->TermészetesSzemély);
            EXPECT_EQ(page->kyNemTermSzemelyXAdo2->NodeHandler(), pledgee->Cégmutató);
            // The pledgor's block offers two kinds of agent, the pledgee's just one. The single
            // value is wrapped in the set type so that both sides of the comparison have the same
            // type.
            EXPECT_EQ(page->kyTermSzemelyXSzuletesiIdoAdo1->Megbízottak(),
                      request::cmtKézbesítési | request::cmtKiskorú);
            EXPECT_EQ(page->kyTermSzemelyXSzuletesiIdoAdo2->Megbízottak(),
                      request::TMegbízottak(request::cmtKézbesítési));
            for (auto *block :
                 {page->kyTermSzemelyXSzuletesiIdoAdo1, page->kyTermSzemelyXSzuletesiIdoAdo2}) {
                EXPECT_TRUE(block->DeleteLowerAddress());
                EXPECT_TRUE(block->UpperAddressForeign());
            }
            // The item number of the share sits in the pledgor's block.
            EXPECT_EQ(page->kyEdit3->parentWidget(), page->kyTermSzemelyXSzuletesiIdoAdo1);
            EXPECT_EQ(page->kyLabel7->parentWidget(), page->kyTermSzemelyXSzuletesiIdoAdo1);

            struct Row
            {
                // The same widget appears twice in a row: as the control interface, to compare
                // with what the element holds, and as a QWidget, to receive the keys. Typed and
                // written are apart because a control may change the text on its way to the
                // element.
                TkyNodeHandler *handler;
                IkyXMLInputControl *control;
                QWidget *typeInto;
                QString typed;
                QString written;
            };
            QList<Row> rows{
                {pledgor->CégjegyzékAlrovatszám, page->kyEdit3, page->kyEdit3, u"12"_s, u"12"_s}};
            // The cast succeeds for the item of the page that has a secured amount. The other page
            // must have null pointers for the amount and the currency, not unbound controls.
            if (auto *amount = dynamic_cast<request::TAlrovat_09_02 *>(item)) {
                rows.append({amount->Összeg, page->kyNumEdit2, page->kyNumEdit2, u"1500000"_s,
                             u"1500000"_s});
                // The currency is typed in small letters on purpose: "huf" has to reach the
                // element as "HUF".
                rows.append({amount->Pénznem, page->kyEdit1, page->kyEdit1, u"huf"_s, u"HUF"_s});
            } else {
                EXPECT_EQ(page->kyNumEdit2, nullptr);
                EXPECT_EQ(page->kyEdit1, nullptr);
            }
            for (const Row &row : rows) {
                EXPECT_EQ(row.handler->XMLInputControl(), row.control);
                typeText(row.typeInto, row.typed);
                EXPECT_EQ(CurrentText(row.handler), row.written);
            }
            // The ban's list is read-only: its value comes from the list or the request.
            EXPECT_EQ(item->ÜzletrésztTerhelőTilalomTípus->XMLInputControl(),
                      control(page->kyEditWithList1));
            // Writing to the element instead of typing tests the other direction: the bound
            // control has to take over the new text without being bound again.
            request::WriteText(item->ÜzletrésztTerhelőTilalomTípus, u"Elidegenítési tilalom"_s);
            EXPECT_EQ(page->kyEditWithList1->text(), u"Elidegenítési tilalom"_s);
            // The list starts with an empty entry, so a ban once chosen can be taken back to none.
            EXPECT_EQ(page->kyEditWithList1->Lines(),
                      QStringList({QString(), u"Elidegenítési és terhelési tilalom"_s,
                                   u"Elidegenítési tilalom"_s}));

            EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9);
            saveShot(page, className + (registration ? u"_reg"_s : u"_chg"_s));
            if (registration) {
                // A page just created from the same class has neither an item nor a parent, so it
                // still has the controls and places of the design. Without a parent nothing else
                // deletes it, hence the unique_ptr.
                std::unique_ptr<TkyStripe> design(page->ClassType()->Create(nullptr));
                auto *full = static_cast<TkyPledgePage *>(design.get());
                EXPECT_EQ(page->kyDate3, nullptr);
                EXPECT_EQ(page->kyLabel11, nullptr);
                EXPECT_EQ(page->kyCheckBox8, nullptr);
                EXPECT_EQ(item->VáltozásIdőpontja->XMLInputControl(), nullptr);
                // The continue box takes the date row's place under the ban's list (the bound
                // page is shorter above it: the foreign residences it leaves out take no room).
                EXPECT_EQ(page->kyCheckBox9->y() - page->kyEditWithList1->y(),
                          full->kyDate3->y() - full->kyEditWithList1->y());
                // QRect::bottom() is the last row inside the rectangle, so one is added: a box at
                // 600 that is 20 high has its bottom at 619, and the page must be 620 high.
                EXPECT_EQ(page->height(), page->kyCheckBox9->geometry().bottom() + 1);
            } else {
                // The pointers are asserted before they are compared, because a null control would
                // equal the null of an unbound element and the two checks below would pass without
                // a binding.
                ASSERT_TRUE(page->kyDate3 && page->kyCheckBox8);
                EXPECT_EQ(item->VáltozásIdőpontja->XMLInputControl(), control(page->kyDate3));
                EXPECT_EQ(item->Törölve()->XMLInputControl(), control(page->kyCheckBox8));
            }
            // Frees the view and its pages while the item and the registry still exist. The page
            // pointer is not used after this.
            workspace.FreeView();
        }
    }
}

// The role writes its own text, and the pledgee captions follow it on both pages.
TEST(PledgePages, TheRoleAndThePledgeeCaptions)
{
    PageRegistry registry;
    RecordingMessages messages;
    struct Case
    {
        QString page;
        // Each list holds the heading of the natural person first and that of the other party
        // second, in the order in which the captions lambda below reads the labels.
        QStringList pledgee; // kyLabel8, kyLabel9 with the first button
        QStringList agent;   // with the second
    };
    const Case cases[] = {
        {u"TkyCegf09_2"_s,
         {u"A zálogjogosult adatai:"_s, u"A nem természetes személy zálogjogosult adatai:"_s},
         {u"A zálogjogosulti bizományos adatai:"_s,
          u"A nem természetes személy zálogjogosulti bizományos adatai:"_s}},
        {u"TkyCegf09_4"_s,
         {u"Az alzálogjogosult adatai:"_s, u"A nem természetes személy alzálogjogosult adatai:"_s},
         {u"Az alzálogjogosulti bizományos adatai:"_s,
          u"A nem természetes személy alzálogjogosulti bizományos adatai:"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        RequestWorkspace workspace;
        openRequest(workspace, true, 7);
        auto *page = dynamic_cast<TkyPledgePage *>(showPage(workspace, c.page));
        ASSERT_TRUE(page);
        auto *item = dynamic_cast<request::TPledgeItem *>(page->NodeHandler());
        TkyNodeHandler *role = item->Zálogjogosult->ZálogjogosultVagyBizományos;
        // Reads the labels anew at each call, so one expression serves before and after every
        // click.
        auto captions = [page] {
            return QStringList{page->kyLabel8->text(), page->kyLabel9->text()};
        };
        // The element is bound to the group, not to a button, so the two buttons share one value
        // and cannot write against each other.
        EXPECT_EQ(role->XMLInputControl(), control(page->kyRadioButtonGroup1));
        EXPECT_EQ(captions(), c.pledgee); // the page's own pair while neither is ticked

        // The second button is clicked first because the page starts with the captions of the
        // first. Starting with the first button would prove nothing, as its captions are already
        // there.
        clickGlyph(page->kyRadioButton2);
        EXPECT_EQ(CurrentText(role), u"zálogjogosulti bizományos"_s);
        EXPECT_EQ(captions(), c.agent);
        clickGlyph(page->kyRadioButton1);
        // The stored role is the same on both pages, although the sub-pledge page shows captions
        // of its own. The caption text must therefore not be used as the value.
        EXPECT_EQ(CurrentText(role), u"zálogjogosult"_s);
        EXPECT_EQ(captions(), c.pledgee);

        // A value the program sets shows once the page binds again; with neither button ticked
        // the captions stay as they were.
        clickGlyph(page->kyRadioButton2);
        // The captions stand at the agent's pair when the role is emptied. That makes the last
        // check meaningful: an update that fell back to the default pair when no button is ticked
        // would fail it.
        request::WriteText(role, QString());
        EXPECT_FALSE(page->kyRadioButton1->Checked() || page->kyRadioButton2->Checked());
        page->UpdatePledgeeLabels();
        EXPECT_EQ(captions(), c.agent);
        workspace.FreeView();
    }
}

// Ticking "Törölve:" on a pledge page of a change request drops the tax identifier and the birth
// date of both parties once the queued message is handled; unticking brings them back.
TEST(PledgePages, TheDeletedMarkDropsThePersonRequirements)
{
    PageRegistry registry;
    RecordingMessages messages;
    for (const QString &className : {u"TkyCegf09_2"_s, u"TkyCegf09_4"_s}) {
        SCOPED_TRACE(className.toStdString());
        RequestWorkspace workspace;
        openRequest(workspace, false, 7);
        auto *page = dynamic_cast<TkyPledgePage *>(showPage(workspace, className));
        // The deleted mark exists in a change request and is freed in a registration, so this test
        // opens a change request and asserts the box before clicking it.
        ASSERT_TRUE(page && page->kyCheckBox8);
        auto *item = dynamic_cast<request::TPledgeItem *>(page->NodeHandler());
        // Four values, one for each entry of pledgeRequirements: two requirements for each of the
        // two parties.
        const QList<bool> all{true, true, true, true};
        const QList<bool> none{false, false, false, false};
        EXPECT_EQ(pledgeRequirements(item), all);

        clickGlyph(page->kyCheckBox8);
        EXPECT_EQ(CurrentText(item->Törölve()), u"true"_s);
        EXPECT_EQ(pledgeRequirements(item), all); // posted, not yet handled
        // Handles the posted message. The order matters: the check before this line shows that the
        // click did not change the requirements directly, and the one after it shows that the
        // message did.
        QCoreApplication::processEvents();
        EXPECT_EQ(pledgeRequirements(item), none);

        clickGlyph(page->kyCheckBox8);
        EXPECT_EQ(CurrentText(item->Törölve()), u"false"_s);
        // Unticking posts a message too, so the queue has to be handled again before the
        // requirements are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(pledgeRequirements(item), all);
        workspace.FreeView();
    }
}

// A pledge page that goes back to the pool and comes back for another item binds that item,
// unbinds everything of the first, and frees or moves nothing a second time.
TEST(PledgePages, AFrameReusedFromThePool)
{
    for (bool registration : {true, false}) {
        SCOPED_TRACE(registration ? "registration" : "change");
        // This test works without a view or a workspace: it builds the document and the page
        // itself, so it decides when the page is bound and released.
        RecordingMessages messages;
        // The document is declared before the page and so is destroyed after it. The page holds
        // handlers that belong to the document.
        request::TRequestDocument document;
        if (registration)
            document.OpenEmptyRegDocument(7);
        else
            document.OpenEmptyChangeDocument(7);
        auto *adatok = registration ? document.CégbejegyzésiKérelem()->CégformátólFüggőAdatok
                                    : document.VáltozásbejegyzésiKérelem()->CégformátólFüggőAdatok;
        TRovat *rovat = sectionOf<request::TAlrovat_09_02>(adatok);
        ASSERT_TRUE(rovat);
        // The test needs two items of the same section, one to release and one to bind afterwards.
        // Continuing the last item adds the second.
        rovat->ContinueLastAlrovat();
        ASSERT_EQ(rovat->AlrovatCount(), 2);
        auto itemAt = [rovat](int i) {
            return dynamic_cast<request::TAlrovat_09_02 *>(rovat->GetAlrovat(i));
        };
        std::unique_ptr<TkyCegf09_2> page(
            static_cast<TkyCegf09_2 *>(PageClass<TkyCegf09_2>()->Create(nullptr)));
        ASSERT_TRUE(page->Unassignable());

        // The item is set before the controls are assigned, since the bindings are made to the
        // elements of the item the page holds at that moment.
        page->SetNodeHandler(itemAt(0));
        page->AssignControls();
        // Measured after the first binding, when a registration has already been shortened. If the
        // second binding shortened the page again, its height would fall below this value.
        const int height = page->height();
        const QRect numberPlace = page->kyEdit3->geometry();
        const int bindings = page->BindingCount();
        EXPECT_EQ(itemAt(0)->Zálogkötelezett->CégjegyzékAlrovatszám->XMLInputControl(),
                  control(page->kyEdit3));

        // The reverse of binding: the controls let go of their elements while the page still knows
        // its item, and the item is taken away after that.
        page->UnassignControls();
        page->SetNodeHandler(nullptr);
        EXPECT_EQ(page->BindingCount(), 0);
        request::TAlrovat_09_02 *first = itemAt(0);
        // The list reaches into the different places where bindings are made: the page's own
        // controls, the number that sits inside the pledgor's block, and the names bound by the
        // two person blocks. A block that kept its item would show up here.
        const QList<TkyNodeHandler *> unbound{
            first->Zálogkötelezett->CégjegyzékAlrovatszám,
            first->Zálogjogosult->ZálogjogosultVagyBizományos,
            first->ÜzletrésztTerhelőTilalomTípus,
            first->Összeg,
            first->Pénznem,
            first->VáltozásIdőpontja,
            first->Törölve(),
            first->Sorszám(),
            first->Zálogkötelezett->TermészetesSzemély->Személymutató->Név,
            first->Zálogjogosult->TermészetesSzemély->Személymutató->Név};
        for (TkyNodeHandler *handler : unbound)
            EXPECT_EQ(handler->XMLInputControl(), nullptr)
                << handler->XMLNode().localName().toStdString();
        // The blocks belong to different classes, so the list is given the type of their common
        // base. A bare braced list would have no single type to deduce.
        for (TkyStripe *block : std::initializer_list<TkyStripe *>{
                 page->kyTermSzemelyXSzuletesiIdoAdo1, page->kyNemTermSzemelyXAdo1,
                 page->kyTermSzemelyXSzuletesiIdoAdo2, page->kyNemTermSzemelyXAdo2})
            EXPECT_EQ(block->NodeHandler(), nullptr);

        page->SetNodeHandler(itemAt(1));
        page->AssignControls();
        // The same count as after the first binding means that nothing was bound twice and nothing
        // was left out.
        EXPECT_EQ(page->BindingCount(), bindings);
        EXPECT_EQ(page->height(), height);
        // The number field is moved into the pledgor's block. Its place is relative to that block,
        // so a second move would show as a shifted rectangle even if the parent stayed the same.
        EXPECT_EQ(page->kyEdit3->parentWidget(), page->kyTermSzemelyXSzuletesiIdoAdo1);
        EXPECT_EQ(page->kyEdit3->geometry(), numberPlace);
        EXPECT_EQ(itemAt(1)->Zálogkötelezett->CégjegyzékAlrovatszám->XMLInputControl(),
                  control(page->kyEdit3));
        EXPECT_EQ(page->kyTermSzemelyXSzuletesiIdoAdo1->NodeHandler(),
                  itemAt(1)->Zálogkötelezett->TermészetesSzemély);
        // A page that still wrote to its first item would look right on screen, so the text is
        // checked in both items: the second has it and the first is untouched.
        typeText(page->kyEdit3, u"7"_s);
        EXPECT_EQ(CurrentText(itemAt(1)->Zálogkötelezett->CégjegyzékAlrovatszám), u"7"_s);
        EXPECT_EQ(CurrentText(itemAt(0)->Zálogkötelezett->CégjegyzékAlrovatszám), u""_s);
        if (!registration) {
            EXPECT_EQ(itemAt(1)->Törölve()->XMLInputControl(), control(page->kyCheckBox8));
        }
        // The page is released while the document is alive, before both go out of scope at the end
        // of the round.
        page->UnassignControls();
        page->SetNodeHandler(nullptr);
    }
}

namespace {

// The change controls of such a member page, and the person requirements that follow its
// deleted mark.
struct DistinctPage
{
    // The pages share no base class that gives access to these controls, and they name them
    // differently: the change date is kyDate3 on two of them and kyDate1 on the third. The two
    // functions hide this, so the tests can work by position in the list.
    QString page;
    TFirmTypeID code;
    TShortenRule rule;
    std::function<QList<QWidget *>(TkyBSection *)> changeControls; // date, label, deleted, continue
    std::function<QList<bool>(TAlrovat *)> requirements; // tax identifier (and birth date)
};

// The functions cast without a check, so the class name, the form code and the types inside the
// functions of one entry have to belong together. A new page needs all of them to match.
QList<DistinctPage> distinctPages()
{
    using namespace request;
    return {
        {u"TkyCegf11_1"_s, 10, TShortenRule::D,
         [](TkyBSection *stripe) {
             auto *page = static_cast<TkyCegf11_1 *>(stripe);
             return QList<QWidget *>{page->kyDate3, page->kyLabel11, page->kyCheckBox8,
                                     page->kyCheckBox9};
         },
         [](TAlrovat *item) {
             // This page gives two requirements, the other two pages give one each. The tests
             // therefore take the length from the list and do not assume it.
             TSzemélymutató *person = static_cast<TAlrovat_11_01 *>(item)->Személymutató;
             return QList<bool>{person->TaxIDNeeded(), person->BirthDateNeeded()};
         }},
        {u"TkyCegf18_2"_s, 17, TShortenRule::F,
         [](TkyBSection *stripe) {
             auto *page = static_cast<TkyCegf18_2 *>(stripe);
             return QList<QWidget *>{page->kyDate3, page->kyLabel5, page->kyCheckBox8,
                                     page->kyCheckBox9};
         },
         [](TAlrovat *item) {
             return QList<bool>{static_cast<TAlrovat_18_02 *>(item)->Személymutató->TaxIDNeeded()};
         }},
        {u"TkyCegf21_1"_s, 20, TShortenRule::F,
         [](TkyBSection *stripe) {
             auto *page = static_cast<TkyCegf21_1 *>(stripe);
             return QList<QWidget *>{page->kyDate1, page->kyLabel11, page->kyCheckBox1,
                                     page->kyCheckBox2};
         },
         [](TAlrovat *item) {
             // Here the identity data lie one level deeper, inside the natural person, whereas the
             // other two items hold them directly.
             return QList<bool>{static_cast<TAlrovat_21_01 *>(item)
                                    ->TermészetesSzemély->Személymutató->TaxIDNeeded()};
         }},
    };
}

} // namespace

// A registration frees the change controls and shortens the page by its rule, measured on the
// same class built for a change request; page 11_1 frees its continue box too.
TEST(DistinctMemberPages, RegistrationAdjustments)
{
    PageRegistry registry;
    RecordingMessages messages;
    for (const DistinctPage &c : distinctPages()) {
        SCOPED_TRACE(c.page.toStdString());
        RequestWorkspace workspace;
        openRequest(workspace, true, c.code);
        auto *page = dynamic_cast<TkyBSection *>(showPage(workspace, c.page));
        ASSERT_TRUE(page);
        // The yardstick is an unbound page of the same class. Nothing has been freed from it, so
        // its change date still has a place to measure, which the registration's page no longer
        // has.
        std::unique_ptr<TkyStripe> design(page->ClassType()->Create(nullptr));
        const QList<QWidget *> full = c.changeControls(static_cast<TkyBSection *>(design.get()));
        const QList<QWidget *> shown = c.changeControls(page);
        saveShot(page, c.page + u"_reg"_s);
        EXPECT_EQ(shown[0], nullptr);
        EXPECT_EQ(shown[1], nullptr);
        EXPECT_EQ(shown[2], nullptr);
        auto *alrovat = page->Alrovat();
        ASSERT_TRUE(alrovat);
        // The element is still part of the item in a registration. What has to be missing is its
        // control.
        EXPECT_EQ(child(alrovat, u"VáltozásIdőpontja"_s)->XMLInputControl(), nullptr);
        // Rule D cuts the page at the top of the change date, rule F puts the continue box there
        // and ends the page below it. With the date at 400 and a box 20 high, D gives a height of
        // 400 and F gives 420.
        if (c.rule == TShortenRule::D) {
            EXPECT_EQ(shown[3], nullptr);
            EXPECT_EQ(page->ContinueCheckbox(), nullptr);
            EXPECT_EQ(page->height(), full[0]->y());
        } else {
            ASSERT_TRUE(shown[3]);
            EXPECT_EQ(page->ContinueCheckbox(), shown[3]);
            EXPECT_EQ(shown[3]->y(), full[0]->y());
            EXPECT_EQ(page->height(), shown[3]->geometry().bottom() + 1);
        }
        // A registration has no deleted mark, so nothing can lift the requirements and each of
        // them must be set. The expected list is built to the length this page returns.
        EXPECT_EQ(c.requirements(alrovat), QList<bool>(c.requirements(alrovat).size(), true));
        workspace.FreeView();
    }
}

// In a change request the change date and the deleted mark are bound; ticking "Törölve:" drops
// the person requirements once the queued message is handled, unticking restores them.
TEST(DistinctMemberPages, ChangeRequestsAndTheDeletedMark)
{
    PageRegistry registry;
    RecordingMessages messages;
    for (const DistinctPage &c : distinctPages()) {
        SCOPED_TRACE(c.page.toStdString());
        RequestWorkspace workspace;
        openRequest(workspace, false, c.code);
        auto *page = dynamic_cast<TkyBSection *>(showPage(workspace, c.page));
        ASSERT_TRUE(page);
        TAlrovat *item = page->Alrovat();
        const QList<QWidget *> controls = c.changeControls(page);
        saveShot(page, c.page + u"_chg"_s);
        // All four controls are asserted first, because the checks below would accept a null
        // control on an unbound element, and the click needs a real box.
        ASSERT_TRUE(controls[0] && controls[1] && controls[2] && controls[3]);
        // The list holds plain widgets, so the control is cast across to the interface the element
        // stores before the two pointers are compared.
        EXPECT_EQ(child(item, u"VáltozásIdőpontja"_s)->XMLInputControl(),
                  dynamic_cast<IkyXMLInputControl *>(controls[0]));
        EXPECT_EQ(item->Törölve()->XMLInputControl(),
                  dynamic_cast<IkyXMLInputControl *>(controls[2]));
        EXPECT_EQ(page->ContinueCheckbox(), controls[3]);

        auto *deleted = static_cast<TkyCheckBox *>(controls[2]);
        // Kept as the state to return to after unticking. The assertion that follows makes sure
        // that it starts as required, as otherwise the drop could not be seen.
        const QList<bool> required = c.requirements(item);
        ASSERT_EQ(required, QList<bool>(required.size(), true));
        clickGlyph(deleted);
        EXPECT_EQ(CurrentText(item->Törölve()), u"true"_s);
        EXPECT_EQ(c.requirements(item), required); // posted, not yet handled
        QCoreApplication::processEvents();
        EXPECT_EQ(c.requirements(item), QList<bool>(required.size(), false));
        clickGlyph(deleted);
        EXPECT_EQ(CurrentText(item->Törölve()), u"false"_s);
        // Without this the restored requirements would be read too early and the mark's first
        // effect would still be in force.
        QCoreApplication::processEvents();
        EXPECT_EQ(c.requirements(item), required);
        workspace.FreeView();
    }
}

// Control → element → value written, in both request kinds.
TEST(DistinctMemberPages, Bindings)
{
    using namespace request;
    PageRegistry registry;
    RecordingMessages messages;
    struct Row
    {
        // A row describes either a control or a block, and the other pointer is null. The loops
        // test the block first, so a row with neither would demand that the element has no
        // control.
        TkyNodeHandler *handler;
        IkyXMLInputControl *control; // null: a block, checked through block
        TkyStripe *block;
        QWidget *typeInto; // null: binding only
        QString typed;
        QString written;
    };
    for (bool registration : {true, false}) {
        SCOPED_TRACE(registration ? "registration" : "change");
        {
            // Each page has a scope of its own, so its workspace is gone before the next form is
            // opened. The registry and the recorder are shared by all of them.
            RequestWorkspace workspace;
            openRequest(workspace, registration, 10);
            auto *page = dynamic_cast<TkyCegf11_1 *>(showPage(workspace, u"TkyCegf11_1"_s));
            // The page also keeps its item in a field of the exact type, which must be set by the
            // time the page is shown. The rest of this scope reads the elements through it.
            ASSERT_TRUE(page && page->Alrovat_11_01);
            TAlrovat_11_01 *item = page->Alrovat_11_01;
            EXPECT_EQ(page->kyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito1->NodeHandler(),
                      item->Személymutató);
            EXPECT_EQ(page->kyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito1->kyLabelHeading->text(),
                      u"Az egyéni cég tagjának adatai:"_s);
            EXPECT_EQ(item->EgyéniVállalkozóiNyilvántartásiSzám->XMLInputControl(),
                      control(page->kyEdit1));
            EXPECT_EQ(page->kyEdit1->maxLength(), 19);
            // The two boxes of the group: at most one ticked, each writing its caption.
            EXPECT_EQ(item->EgyéniCégTagja->XMLInputControl(), control(page->kyRadioButtonGroup1));
            clickGlyph(page->kyCheckBox3);
            EXPECT_EQ(CurrentText(item->EgyéniCégTagja), u"Az egyéni cég tagja a cégtulajdonos"_s);
            clickGlyph(page->kyCheckBox4);
            // The stored value is the caption of the box just ticked, so rewording a caption would
            // also change what is written to the request.
            EXPECT_EQ(CurrentText(item->EgyéniCégTagja),
                      u"Az egyéni cég tagja törvényes képviselője a cégtulajdonosnak"_s);
            // Ticking the second box has to clear the first, as both write to the same element.
            EXPECT_FALSE(page->kyCheckBox3->Checked());
            workspace.FreeView();
        }
        {
            RequestWorkspace workspace;
            openRequest(workspace, registration, 17);
            auto *page = dynamic_cast<TkyCegf18_2 *>(showPage(workspace, u"TkyCegf18_2"_s));
            ASSERT_TRUE(page);
            auto *item = dynamic_cast<TAlrovat_18_02 *>(page->Alrovat());
            ASSERT_TRUE(item);
            // The address, the number, the name and the extended jurisdiction belong to this inner
            // element, not to the item itself.
            TSzolgálatiHely *place = item->SzolgálatiHely;
            const Row rows[] = {
                {item->Személymutató,
                 nullptr,
                 page->kyTermSzemelyAdoCsakMagyarAzonosito1,
                 nullptr,
                 {},
                 {}},
                {item->SzavazatiJogTerjedelme, page->kyNumEdit2, nullptr, page->kyNumEdit2, u"50"_s,
                 u"50"_s},
                {place->BíróságNeve, page->kyMemo1, nullptr, page->kyMemo1,
                 u"Fővárosi Törvényszék"_s, u"Fővárosi Törvényszék"_s},
                {place->JelzőSzám, page->kyZipNoHandler1, nullptr, nullptr, {}, {}},
                {place->TagoltCím, nullptr, page->kyAddress1, nullptr, {}, {}},
                {place->IlletékességKiterjesztése, page->kyEdit4, nullptr, page->kyEdit4,
                 u"Pest megye"_s, u"Pest megye"_s},
                {item->Jogviszony->Kezdete, page->kyDate1, nullptr, nullptr, {}, {}},
                {item->Jogviszony->Vége, page->kyDate2, nullptr, nullptr, {}, {}},
            };
            for (const Row &row : rows) {
                // The element's name goes into the trace because the rows have no name of their
                // own and the failing line is the same for all of them.
                SCOPED_TRACE(row.handler->XMLNode().localName().toStdString());
                if (row.block)
                    EXPECT_EQ(row.block->NodeHandler(), row.handler);
                else
                    EXPECT_EQ(row.handler->XMLInputControl(), row.control);
                // Rows without a widget to type into check the binding alone. The date rows here
                // are of that kind.
                if (row.typeInto) {
                    typeText(row.typeInto, row.typed);
                    EXPECT_EQ(CurrentText(row.handler), row.written);
                }
            }
            // The block is limited to Hungarian addresses. The value is wrapped in the set type
            // because the block returns a set.
            EXPECT_EQ(page->kyAddress1->AddressType(), TAddressTypeSet(atHungarian));
            EXPECT_EQ(page->kyNumEdit2->maxLength(), 3);
            EXPECT_EQ(page->kyEdit4->maxLength(), 254);
            workspace.FreeView();
        }
        {
            RequestWorkspace workspace;
            openRequest(workspace, registration, 20);
            auto *page = dynamic_cast<TkyCegf21_1 *>(showPage(workspace, u"TkyCegf21_1"_s));
            ASSERT_TRUE(page && page->FAlrovat_21_01);
            TAlrovat_21_01 *item = page->FAlrovat_21_01;
            TKözjegyzőTagokAdatai *notary = item->KözjegyzőTagokAdatai;
            QString share = u"33.5"_s;
            // The number field expects the separator in force, while the element stores a point.
            // With a decimal comma the test types 33,5 and expects 33.5, so it passes under either
            // setting.
            share.replace(u'.', TkyNumEdit::DecimalSeparator());
            const Row rows[] = {
                {item->TermészetesSzemély,
                 nullptr,
                 page->kyTermSzemelyXSzuletesiIdoAdo1,
                 nullptr,
                 {},
                 {}},
                {notary->SzavazatiJogTerjedelme, page->kyNumEdit2, nullptr, page->kyNumEdit2, share,
                 u"33.5"_s},
                {notary->TagoltCím, nullptr, page->kyAddress1, nullptr, {}, {}},
                {item->BizalmiVagyonkezelő, page->kyCheckBox3, nullptr, nullptr, {}, {}},
            };
            // Works as the loop for the previous page does: a block must hold the element, a
            // control must be held by it, and text is typed where the row has some.
            for (const Row &row : rows) {
                SCOPED_TRACE(row.handler->XMLNode().localName().toStdString());
                if (row.block)
                    EXPECT_EQ(row.block->NodeHandler(), row.handler);
                else
                    EXPECT_EQ(row.handler->XMLInputControl(), row.control);
                if (row.typeInto) {
                    typeText(row.typeInto, row.typed);
                    EXPECT_EQ(CurrentText(row.handler), row.written);
                }
            }
            EXPECT_EQ(page->kyAddress1->AddressType(), TAddressTypeSet(atHungarian));
            clickGlyph(page->kyCheckBox3);
            EXPECT_EQ(CurrentText(item->BizalmiVagyonkezelő), u"igen"_s);
            clickGlyph(page->kyCheckBox3);
            // Unticking writes "nem" and does not remove the value, so after two clicks the
            // element differs from one that was never touched.
            EXPECT_EQ(CurrentText(item->BizalmiVagyonkezelő), u"nem"_s);
            workspace.FreeView();
        }
    }
}

// The registration page of a foreign grouping's representative: the agent blocks, the relation
// and the continue box; no change date and no deleted mark, and the person's tax identifier is
// required.
TEST(DistinctMemberPages, TheAgentPageOfARegistration)
{
    using namespace request;
    PageRegistry registry;
    RecordingMessages messages;
    RequestWorkspace workspace;
    openRequest(workspace, true, 21);
    auto *page = dynamic_cast<TkyCegf22_2b *>(showPage(workspace, u"TkyCegf22_2b"_s));
    // The typed item is needed for the checks below and is asserted together with the page, so a
    // page shown without its item stops the test here.
    ASSERT_TRUE(page && page->FAlrovat_22_02);
    TAlrovat_22_02 *item = page->FAlrovat_22_02;
    saveShot(page, u"TkyCegf22_2b_reg"_s);
    EXPECT_EQ(page->kyTermSzemelyMegbizott1->NodeHandler(), item->TermészetesSzemély);
    EXPECT_EQ(page->kyNemTermSzemelyMegbizott1->NodeHandler(), item->Cégmutató);
    EXPECT_EQ(item->Jogviszony->Kezdete->XMLInputControl(), control(page->kyDate1));
    EXPECT_EQ(item->Jogviszony->Vége->XMLInputControl(), control(page->kyDate2));
    // The page has no controls for these two elements, although the item has the elements
    // themselves.
    EXPECT_EQ(item->VáltozásIdőpontja->XMLInputControl(), nullptr);
    EXPECT_EQ(item->Törölve()->XMLInputControl(), nullptr);
    EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9);
    EXPECT_TRUE(item->TermészetesSzemély->Személymutató->TaxIDNeeded());
    // Typing into an edit inside the agent block shows that the block passes its binding on to its
    // own controls, which the check of its node handler alone does not prove.
    typeText(page->kyTermSzemelyMegbizott1->kyEdit1, u"Kovács Anna"_s);
    EXPECT_EQ(CurrentText(item->TermészetesSzemély->Személymutató->Név), u"Kovács Anna"_s);
    // The design leaves the full height: nothing was freed.
    std::unique_ptr<TkyStripe> design(page->ClassType()->Create(nullptr));
    // The bound page is compared with an unbound one of the same class. Unlike the other
    // registration pages tested here, this one must not be shortened.
    EXPECT_EQ(page->height(), design->height());
}

} // namespace request_pages_members_distinctmemberpages_test
} // namespace
