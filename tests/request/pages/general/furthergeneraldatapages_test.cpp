// The general-data pages of sections 14 to 64, laid out by the real view on real requests.
#include "request/pages/general/kyalt14.h"
#include "request/pages/general/kyalt15.h"
#include "request/pages/general/kyalt16.h"
#include "request/pages/general/kyalt18.h"
#include "request/pages/general/kyalt22.h"
#include "request/pages/general/kyalt25.h"
#include "request/pages/general/kyalt26.h"
#include "request/pages/general/kyalt45.h"
#include "request/pages/general/kyalt46.h"
#include "request/pages/general/kyalt47.h"
#include "request/pages/general/kyalt48.h"
#include "request/pages/general/kyalt50.h"
#include "request/pages/general/kyalt51.h"
#include "request/pages/general/kyalt52.h"
#include "request/pages/general/kyalt53.h"
#include "request/pages/general/kyalt54.h"
#include "request/pages/general/kyalt56.h"
#include "request/pages/general/kyalt63.h"
#include "request/pages/general/kyalt64.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include "../pagetesting.h"

#include "support/gui/typing.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kytwoboxes.h"
#include "framework/controls/modalrun.h"
#include "framework/kynodehandler.h"
#include "framework/paper/sectionreference.h"
#include "framework/rovat.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kyaddresspicker.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/general/alrovat_14.h"
#include "request/model/sections/general/alrovat_15.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"
#include "request/view/kypaper.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
namespace request_pages_general_furthergeneraldatapages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;
using request::ChildHandler;

namespace {

// The company form whose requests show every page of this family (sections 63 and 64 too).
constexpr TFirmTypeID kFirmType = 2;

// A request of the kind in the real view, its pages laid out by the page library.
struct View
{
    // Clearing before registering leaves just the classes RegisterRequestPages adds, whatever an
    // earlier test left behind. The registration has to come before the request is created,
    // because the view builds its pages from these classes.
    explicit View(TDocumentType kind)
    {
        ClearPageClassRegistry();
        RegisterRequestPages();
        // Any kind other than dtRegistration opens a change request; the tests here pass
        // dtRegistration or dtChange.
        if (kind == dtRegistration)
            workspace.NewRegistration(kFirmType);
        else
            workspace.NewChange(kFirmType);
        workspace.Form.show();
    }
    ~View()
    {
        // The destructor body runs before the members are destroyed, so the workspace is still
        // whole here. The view goes first, so that no page outlives the registration of its class.
        workspace.FreeView();
        ClearPageClassRegistry();
    }

    // The paper belongs to the workspace's view, so a pointer taken from here, or a page found
    // through it, must not be used after this View has gone out of scope.
    TkyPaper *Paper() const { return workspace.View->Paper(); }

    // The first page of the class, scrolled into view so that it has its frame.
    template<class Page>
    Page *Show()
    {
        // Stripe classes are listed under the bare class name, such as TkyAlt47, so the
        // meta-object's name is brought to that form before the comparison.
        const QString name = StripeClassName(Page::staticMetaObject.className());
        for (TStripeReference *reference : Paper()->StripeReferenceList()) {
            if (reference->StripeClass()->Name != name)
                continue;
            // VertScrollBy takes a distance, not a position. With the page's top at 3000 and the
            // paper at 1200 it moves by 1800; for a page above the current position the distance
            // is negative and the paper moves back up.
            Paper()->VertScrollBy(Paper()->PaperTopOf(reference) - Paper()->VertScrollPosition());
            QApplication::processEvents();
            // Returns at the first reference with the name, so a second page of the same class is
            // not reachable through Show. The cast gives null if the stripe is not there or is of
            // another type.
            return dynamic_cast<Page *>(reference->Stripe());
        }
        // No reference carries the name: the request does not show this page. Callers take null as
        // a failed test.
        return nullptr;
    }

    // Declared ahead of the workspace, so it exists before the request is created and is destroyed
    // after it. The layout test reads its shown list.
    RecordingMessages messages;
    RequestWorkspace workspace;
};

// The element at the path under the page's item ("Cégmutató/CégAzonosító/Név", "@Törölve").
IkyXMLHandlerComponent *ElementOf(TkyStripe *page, const QString &path)
{
    auto *handler = dynamic_cast<TkyNodeHandler *>(page->NodeHandler());
    // Each step goes one element down: "Cégmutató/CégAzonosító/Név" takes three ChildHandler
    // calls. A step that finds nothing leaves null, and the steps after it keep null, so a wrong
    // path comes back as null.
    for (const QString &name : path.split(u'/')) {
        // The deleted mark is an attribute that TAlrovat hands out itself, not a child element. It
        // ends the walk at once, so it has to be the last step of a path.
        if (name == u"@Törölve"_s)
            return dynamic_cast<TAlrovat *>(handler)->Törölve();
        handler = handler ? ChildHandler(handler, name) : nullptr;
    }
    return handler;
}

// The caption of an embedded block's row: the block's label left of the control on its row.
QString RowCaption(const QWidget *control)
{
    // Just the siblings of the control are searched, so a label of the surrounding page cannot
    // match. QRect::right() is x + width - 1: a label at 10 with width 90 ends at 99, and so still
    // counts as left of a control at 100.
    for (TkyLabel *label :
         control->parentWidget()->findChildren<TkyLabel *>(Qt::FindDirectChildrenOnly))
        if (label->y() == control->y() && label->geometry().right() < control->x())
            return label->text();
    // No label on the row. The expected captions are not empty, so the comparison in the test then
    // fails.
    return {};
}

QString TextOf(IkyXMLHandlerComponent *handler)
{
    // ElementOf returns the component interface while CurrentText takes a TkyNodeHandler, hence
    // the cast across the two types.
    return request::CurrentText(dynamic_cast<TkyNodeHandler *>(handler));
}

// Shows the page of the class and plays the user's input on it.
using TPlay = std::function<TkyStripe *(View &)>;
// Wraps an input written for one page class in a function that needs just the View, so that rows
// for different page classes fit into one table.
template<class Page>
TPlay on(std::function<void(Page *)> input)
{
    // The input is captured by copy, because the returned function is stored in the table and runs
    // long after this call has ended.
    return [input](View &view) -> TkyStripe * {
        Page *page = view.Show<Page>();
        // A missing page skips the input and is returned as null, which the test reports instead
        // of the input running on a null pointer.
        if (page)
            input(page);
        return page;
    };
}

} // namespace

// Each row is one round trip: build a request, show the page, enter something as the user would,
// then read the element in the model and compare its text. The expected value is what the model
// stores, which may differ from what was typed.
TEST(FurtherGeneralDataPages, ControlsWriteTheirElements)
{
    struct Case
    {
        const char *name;
        TDocumentType kind;
        TPlay play;
        QString element; // under the page's item
        QString value;
    };
    // Works the box by a click on its glyph, so a second call on the same box clears it again.
    // Lambdas that use it need [=] to copy it in.
    const auto tick = [](TkyCheckBox *box) { clickGlyph(box); };
    // Longer than the 255 characters that the capped field below keeps, so the cut can be seen in
    // the result.
    const QString longText(300, u'x');
    // Where input and value differ, the row shows a conversion: the digits 20240201 typed into a
    // date become 2024-02-01, and an EUID typed in lower case is stored in upper case.
    const Case cases[] = {
        {"14 auditor firm", dtRegistration, on<TkyAlt14>([](TkyAlt14 *p) {
             typeText(p->kyNemTermSzemelyX1->kyMemo2, u"Audit Kft."_s);
         }),
         u"Cégmutató/CégAzonosító/Név"_s, u"Audit Kft."_s},
        {"14 auditor", dtRegistration, on<TkyAlt14>([](TkyAlt14 *p) {
             typeText(p->kyTermSzemelyXAdoNincsKulfoldiAzonosito1->kyEdit1, u"Kovács Éva"_s);
         }),
         u"TermészetesSzemély/Személymutató/Név"_s, u"Kovács Éva"_s},
        {"14 start", dtRegistration,
         on<TkyAlt14>([](TkyAlt14 *p) { typeText(p->kyDate1, u"20240201"_s); }),
         u"Jogviszony/Kezdete"_s, u"2024-02-01"_s},
        {"14 end", dtChange, on<TkyAlt14>([](TkyAlt14 *p) { typeText(p->kyDate2, u"20290131"_s); }),
         u"Jogviszony/Vége"_s, u"2029-01-31"_s},
        {"15 delegate", dtRegistration, on<TkyAlt15>([=](TkyAlt15 *p) { tick(p->kyCheckBox1); }),
         u"MunkavállalóKüldött"_s, u"igen"_s},
        {"15 member", dtChange, on<TkyAlt15>([](TkyAlt15 *p) {
             typeText(p->kyTermSzemelyXAdoNincsKulfoldiAzonosito1->kyEdit1, u"Nagy Ödön"_s);
         }),
         u"TermészetesSzemély/Személymutató/Név"_s, u"Nagy Ödön"_s},
        {"16 kind", dtRegistration, on<TkyAlt16>([](TkyAlt16 *p) {
             // The list box gets its text through SetText and not by keystrokes; the element has
             // to follow this way of setting it too.
             p->kyEditWithList1->SetText(u"Beolvadásos különválás"_s);
         }),
         u"JogutódlásTípus"_s, u"Beolvadásos különválás"_s},
        {"16 no EUID", dtRegistration, on<TkyAlt16>([=](TkyAlt16 *p) { tick(p->kyCheckBox3); }),
         u"NincsEUID"_s, u"true"_s},
        {"16 EUID upper case", dtRegistration,
         on<TkyAlt16>([](TkyAlt16 *p) { typeText(p->kyEdit5, u"huonrc.0109123456"_s); }), u"EUID"_s,
         u"HUONRC.0109123456"_s},
        {"16 name", dtChange,
         on<TkyAlt16>([](TkyAlt16 *p) { typeText(p->kyMemo1, u"Elődcég Kft."_s); }),
         u"JogelődElnevezése"_s, u"Elődcég Kft."_s},
        {"16 seat", dtRegistration,
         on<TkyAlt16>([](TkyAlt16 *p) { typeText(p->kyAddress1->kyEditWithList2, u"Pécs"_s); }),
         u"TagoltCím/Hely"_s, u"Pécs"_s},
        {"16 date", dtRegistration,
         on<TkyAlt16>([](TkyAlt16 *p) { typeText(p->kyDate3, u"20231130"_s); }),
         u"ÁtalakulásDátuma"_s, u"2023-11-30"_s},
        {"22 name", dtChange,
         on<TkyAlt22>([](TkyAlt22 *p) { typeText(p->kyMemo1, u"Utódcég Zrt."_s); }),
         u"JogutódElnevezése"_s, u"Utódcég Zrt."_s},
        {"22 kind", dtChange,
         on<TkyAlt22>([](TkyAlt22 *p) { p->kyEditWithList1->SetText(u"Kiválás"_s); }),
         u"JogutódlásTípus"_s, u"Kiválás"_s},
        {"45 web site", dtRegistration,
         on<TkyAlt45>([](TkyAlt45 *p) { typeText(p->kyEdit1, u"www.pelda.hu"_s); }), u"Honlap"_s,
         u"www.pelda.hu"_s},
        {"45 announcements", dtRegistration,
         on<TkyAlt45>([=](TkyAlt45 *p) { tick(p->kyCheckBox1); }), u"KözvetlenKözleményAHonlapon"_s,
         u"igen"_s},
        {"45 delivery address", dtRegistration,
         on<TkyAlt45>([](TkyAlt45 *p) { typeText(p->kyEdit3, u"iroda@pelda.hu"_s); }),
         u"ElektronikusKézbesítésiCím"_s, u"iroda@pelda.hu"_s},
        {"45 e-mail", dtChange,
         on<TkyAlt45>([](TkyAlt45 *p) { typeText(p->kyEdit2, u"info@pelda.hu"_s); }), u"E-mail"_s,
         u"info@pelda.hu"_s},
        {"54 name", dtRegistration,
         on<TkyAlt54>([](TkyAlt54 *p) { typeText(p->kyMemo1, u"MNV Zrt."_s); }), u"Név"_s,
         u"MNV Zrt."_s},
        {"54 seat", dtChange,
         on<TkyAlt54>([](TkyAlt54 *p) { typeText(p->kyAddress1->kyEditWithList2, u"Budapest"_s); }),
         u"TagoltCím/Hely"_s, u"Budapest"_s},
        {"63 third button", dtRegistration,
         on<TkyAlt63>([](TkyAlt63 *p) { clickGlyph(p->kyRadioButtons.at(2)); }),
         u"TőkeegyesítőJogutódlásTípus"_s,
         u"Társaság egyedüli tagjába történő beolvadás, vagy azonos részesedési aránnyal tulajdonolt társaságok egyesülése"_s},
        {"63 last button", dtRegistration,
         on<TkyAlt63>([](TkyAlt63 *p) { clickGlyph(p->kyRadioButtons.at(8)); }),
         u"TőkeegyesítőJogutódlásTípus"_s, u"Felosztás általi szétválás"_s},
        {"63 authority capped", dtRegistration,
         // Pasted as the user does: a text given (a stored one) is shown whole.
         on<TkyAlt63>([=](TkyAlt63 *p) {
             // 300 characters go onto the clipboard and the element must hold the first 255. The
             // clipboard is shared by the whole process, so this text stays on it for the rows
             // that follow.
             QGuiApplication::clipboard()->setText(longText);
             p->kyMemo2->paste();
         }),
         u"KülföldiNyilvántartóHatóságNeve"_s, QString(255, u'x')},
        {"63 foreign number", dtRegistration,
         on<TkyAlt63>([](TkyAlt63 *p) { typeText(p->kyEdit2, u"HRB 12345"_s); }),
         u"KülföldiNyilvántartásiSzám"_s, u"HRB 12345"_s},
        {"63 form", dtChange, on<TkyAlt63>([](TkyAlt63 *p) { typeText(p->kyMemo3, u"GmbH"_s); }),
         u"TársaságiForma"_s, u"GmbH"_s},
        {"64 first button", dtChange,
         on<TkyAlt64>([](TkyAlt64 *p) { clickGlyph(p->kyRadioButtons.at(0)); }),
         u"TőkeegyesítőJogutódlásTípus"_s, u"Átalakulás"_s},
        {"64 no EUID", dtChange, on<TkyAlt64>([=](TkyAlt64 *p) { tick(p->kyCheckBox3); }),
         u"NincsEUID"_s, u"true"_s},
        {"64 date", dtChange,
         on<TkyAlt64>([](TkyAlt64 *p) { typeText(p->kyDate3, u"20250630"_s); }),
         u"ÁtalakulásDátuma"_s, u"2025-06-30"_s},
        {"18 name", dtRegistration, on<TkyAlt18>([](TkyAlt18 *p) {
             typeText(p->kyMemo1, u"Budapesti Kereskedelmi Kamara"_s);
         }),
         u"Név"_s, u"Budapesti Kereskedelmi Kamara"_s},
        {"18 number", dtRegistration,
         on<TkyAlt18>([](TkyAlt18 *p) { typeText(p->kyEdit1, u"BKIK-12"_s); }), u"Számjel"_s,
         u"BKIK-12"_s},
        {"25 decision", dtChange,
         on<TkyAlt25>([](TkyAlt25 *p) { typeText(p->kyDate3, u"20240315"_s); }),
         u"ElhatározásDátuma"_s, u"2024-03-15"_s},
        {"26 start", dtChange,
         on<TkyAlt26>([](TkyAlt26 *p) { typeText(p->kyDate3, u"20240101"_s); }),
         u"VégelszámolásKezdete"_s, u"2024-01-01"_s},
        {"26 end", dtChange, on<TkyAlt26>([](TkyAlt26 *p) { typeText(p->kyDate1, u"20241231"_s); }),
         u"VégelszámolásVége"_s, u"2024-12-31"_s},
        {"26 not simplified", dtChange, on<TkyAlt26>([=](TkyAlt26 *p) { tick(p->kyCheckBox1); }),
         u"TovábbiakbanNemEgyszerűsített"_s, u"igen"_s},
        {"26 survives", dtChange, on<TkyAlt26>([=](TkyAlt26 *p) { tick(p->kyCheckBox3); }),
         u"Fennmarad"_s, u"igen"_s},
        {"46 dominant", dtRegistration, on<TkyAlt46>([=](TkyAlt46 *p) { tick(p->kyCheckBox1); }),
         u"Minőség"_s, u"uralkodó tag"_s},
        {"46 not dominant", dtRegistration, on<TkyAlt46>([=](TkyAlt46 *p) {
             // Ticked and then cleared. Clearing this box writes a value of its own, "nem uralkodó
             // tag", and does not empty the element as the boxes of page 51 do.
             tick(p->kyCheckBox1);
             tick(p->kyCheckBox1);
         }),
         u"Minőség"_s, u"nem uralkodó tag"_s},
        {"47 firm", dtRegistration,
         on<TkyAlt47>([](TkyAlt47 *p) { typeText(p->kyNemTermSzemely1->kyMemo1, u"Alfa Zrt."_s); }),
         u"Cégmutató/CégAzonosító/Név"_s, u"Alfa Zrt."_s},
        {"48 acquired", dtRegistration,
         on<TkyAlt48>([](TkyAlt48 *p) { typeText(p->kyDate3, u"20200102"_s); }),
         u"MegszerzésDátuma"_s, u"2020-01-02"_s},
        {"48 removed", dtChange,
         on<TkyAlt48>([](TkyAlt48 *p) { typeText(p->kyDate2, u"20230405"_s); }), u"TörlésDátuma"_s,
         u"2023-04-05"_s},
        {"50 settlement", dtRegistration,
         on<TkyAlt50>([](TkyAlt50 *p) { typeText(p->kyAddress1->kyEditWithList2, u"Győr"_s); }),
         u"TagoltCím/Hely"_s, u"Győr"_s},
        {"51 parent", dtRegistration, on<TkyAlt51>([=](TkyAlt51 *p) { tick(p->kyCheckBox1); }),
         u"Anyavállalat"_s,
         u"A cég összevont (konszolidált) éves beszámolót készítő anyavállalat"_s},
        {"51 subsidiary", dtRegistration, on<TkyAlt51>([=](TkyAlt51 *p) { tick(p->kyCheckBox2); }),
         u"Leányvállalat"_s,
         u"A cég összevont (konszolidált) éves beszámolóba bevont leányvállalat"_s},
        {"51 unticked", dtRegistration, on<TkyAlt51>([=](TkyAlt51 *p) {
             // The second click clears the box again, and the element must go back to empty text,
             // not to a negative value.
             tick(p->kyCheckBox2);
             tick(p->kyCheckBox2);
         }),
         u"Leányvállalat"_s, u""_s},
        {"52 firm", dtChange,
         on<TkyAlt52>([](TkyAlt52 *p) { typeText(p->kyNemTermSzemely1->kyMemo1, u"Béta Kft."_s); }),
         u"Cégmutató/CégAzonosító/Név"_s, u"Béta Kft."_s},
        {"53 month", dtRegistration,
         on<TkyAlt53>([](TkyAlt53 *p) { typeText(p->kyTwoBoxes1, u"06"_s); }),
         u"MérlegfordulónapHónap"_s, u"06"_s},
        {"53 day", dtRegistration,
         on<TkyAlt53>([](TkyAlt53 *p) { typeText(p->kyTwoBoxes2, u"30"_s); }),
         u"MérlegfordulónapNap"_s, u"30"_s},
        {"56 language", dtRegistration,
         on<TkyAlt56>([](TkyAlt56 *p) { p->kyEditWithList1->SetText(u"máltai"_s); }),
         u"CégiratNyelve"_s, u"máltai"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new request for each row, so that what one row enters cannot satisfy or disturb the
        // next.
        View view(c.kind);
        TkyStripe *page = c.play(view);
        // A failed ASSERT leaves the whole test, so the rows after it do not run. A wrong value at
        // the end of the loop is an EXPECT, and the loop goes on.
        ASSERT_TRUE(page);
        IkyXMLHandlerComponent *element = ElementOf(page, c.element);
        ASSERT_TRUE(element);
        EXPECT_EQ(TextOf(element), c.value);
    }
}

namespace {

// A page class's registration adjustment, checked against the same class in a change request.
struct Adjustment
{
    const char *name;
    // Returns void because the ASSERT macros inside it need that. A failed ASSERT ends this one
    // check, and the loop that calls it carries on with the next page class.
    std::function<void()> check;
};

// The freed function lists the controls the registration must have dropped, and the rule says
// where the page must end. The bottom control and the extra pixels are read under rule B alone; a
// row with that rule has to pass bottom, since calling an empty std::function throws.
template<class Page>
Adjustment adjustment(const char *name, TShortenRule rule,
                      std::function<QList<QWidget *>(Page *)> freed,
                      std::function<QWidget *(Page *)> bottom = {}, int extra = 0)
{
    // Everything is captured by copy: the check runs from the table after this function has
    // returned.
    return {name, [=] {
                // Both requests stay open together, because the expected sizes and positions are
                // measured on the change page and compared with the registration page. Creating
                // the second View clears and refills the class registry, and both pages are shown
                // after that.
                View registration(dtRegistration);
                View change(dtChange);
                Page *r = registration.Show<Page>();
                Page *c = change.Show<Page>();
                ASSERT_TRUE(r && c);
                // A freed control is one whose pointer in the page reads null, not one that is
                // merely hidden.
                for (QWidget *control : freed(r))
                    EXPECT_FALSE(control);
                // The same controls must exist in the change request. Without this a pointer that
                // is null in both kinds would pass as freed.
                for (QWidget *control : freed(c))
                    EXPECT_TRUE(control);
                int height = 0;
                // All the branches are compiled for each Page, whichever rule is passed, so a page
                // class used here needs the members kyDate3 and kyCheckBox9 even under M or B.
                switch (rule) {
                case TShortenRule::M:
                    // M: the registration page is as high as the minimum height of the change
                    // page.
                    height = c->minimumHeight();
                    break;
                case TShortenRule::B:
                    // QRect::bottom() is y + height - 1, so 1 is added to get the first row below
                    // the control. A control at 100 with height 24 has its bottom at 123; with an
                    // extra of 6 the page must be 130 high.
                    height = bottom(c)->geometry().bottom() + 1 + extra;
                    break;
                case TShortenRule::D:
                    // D: the page is cut where the change date's row begins, so nothing of that
                    // row remains.
                    height = c->kyDate3->y();
                    break;
                case TShortenRule::F:
                case TShortenRule::UF:
                    // Asserted first because the next lines read its position; under this rule the
                    // registration keeps the continue box.
                    ASSERT_TRUE(r->kyCheckBox9);
                    // The continue box moves up into the row the change date left, and the page
                    // ends right below it. With the date at 200 and a box 20 high, the height must
                    // be 220.
                    EXPECT_EQ(r->kyCheckBox9->y(), c->kyDate3->y());
                    height = c->kyDate3->y() + c->kyCheckBox9->height();
                    break;
                }
                EXPECT_EQ(r->height(), height);
                // The continue box goes to the section where the page keeps it.
                EXPECT_EQ(r->ContinueCheckbox(), r->kyCheckBox9);
                // For pages whose registration freed kyCheckBox9 the comparison before this one is
                // null with null: ContinueCheckbox must then give nothing either.
                EXPECT_EQ(c->ContinueCheckbox(), c->kyCheckBox9);
            }};
}

template<class Page>
QList<QWidget *> changeRow(Page *page)
{
    // For pages that lose the change date, its label and the deleted mark in a registration but
    // keep the continue box.
    return {page->kyLabel11, page->kyDate3, page->kyCheckBox8};
}

template<class Page>
QList<QWidget *> changeRowAndContinue(Page *page)
{
    // For pages that lose the continue box as well, so that the whole row is gone.
    return {page->kyLabel11, page->kyDate3, page->kyCheckBox8, page->kyCheckBox9};
}

} // namespace

TEST(FurtherGeneralDataPages, RegistrationsFreeTheChangeOnlyControlsAndShorten)
{
    const Adjustment cases[] = {
        adjustment<TkyAlt14>("14", TShortenRule::F, changeRow<TkyAlt14>),
        adjustment<TkyAlt15>("15", TShortenRule::F, changeRow<TkyAlt15>),
        adjustment<TkyAlt45>("45", TShortenRule::D, changeRowAndContinue<TkyAlt45>),
        adjustment<TkyAlt54>("54", TShortenRule::D, changeRowAndContinue<TkyAlt54>),
        adjustment<TkyAlt18>(
            "18", TShortenRule::B,
            [](TkyAlt18 *p) {
                // Page 18 gives up its deleted mark and its continue box and ends 6 pixels below
                // kyEdit1, its last remaining control.
                return QList<QWidget *>{p->kyCheckBox8, p->kyCheckBox9};
            },
            [](TkyAlt18 *p) { return p->kyEdit1; }, 6),
        adjustment<TkyAlt46>("46", TShortenRule::M, changeRow<TkyAlt46>),
        adjustment<TkyAlt47>("47", TShortenRule::F, changeRow<TkyAlt47>),
        adjustment<TkyAlt48>(
            "48", TShortenRule::B,
            [](TkyAlt48 *p) {
                // On page 48 the date that goes is kyDate2, the removal date, together with its
                // label. Here kyDate3 holds the acquisition date, which a registration needs too,
                // so it stays and marks the bottom of the page.
                return QList<QWidget *>{p->kyLabel3, p->kyDate2, p->kyCheckBox8, p->kyCheckBox9};
            },
            [](TkyAlt48 *p) { return p->kyDate3; }),
        adjustment<TkyAlt50>("50", TShortenRule::D, changeRowAndContinue<TkyAlt50>),
        adjustment<TkyAlt51>("51", TShortenRule::D, changeRowAndContinue<TkyAlt51>),
        adjustment<TkyAlt52>("52", TShortenRule::F, changeRow<TkyAlt52>),
        adjustment<TkyAlt53>("53", TShortenRule::M, changeRowAndContinue<TkyAlt53>),
    };
    for (const Adjustment &c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

// Page 56 has a test of its own because it mixes two rules: the continue box moves up as under F,
// yet the height stays at the change page's minimum as under M.
TEST(FurtherGeneralDataPages, Page56KeepsNoChangeDateInARegistration)
{
    View registration(dtRegistration);
    View change(dtChange);
    TkyAlt56 *r = registration.Show<TkyAlt56>();
    TkyAlt56 *c = change.Show<TkyAlt56>();
    ASSERT_TRUE(r && c);
    // Passes if the three pointers are all null; one control left over makes the condition true.
    EXPECT_FALSE(r->kyLabel11 || r->kyDate3 || r->kyCheckBox8);
    // The element is still in the model of a registration, but no control is bound to it.
    EXPECT_FALSE(ElementOf(r, u"VáltozásIdőpontja"_s)->XMLInputControl());
    // The cast brings the date control to the interface type that XMLInputControl returns, so that
    // both sides compare as the same kind of pointer.
    EXPECT_EQ(ElementOf(c, u"VáltozásIdőpontja"_s)->XMLInputControl(),
              static_cast<IkyXMLInputControl *>(c->kyDate3));
    ASSERT_TRUE(r->kyCheckBox9);
    EXPECT_EQ(r->kyCheckBox9->y(), c->kyDate3->y());
    EXPECT_EQ(r->height(), c->minimumHeight());
    // The height is not derived from the box here, so it is checked separately that the moved box
    // still fits on the page.
    EXPECT_GE(r->height(), r->kyCheckBox9->geometry().bottom() + 1);
    EXPECT_EQ(r->ContinueCheckbox(), r->kyCheckBox9);
}

TEST(FurtherGeneralDataPages, ChangeRequestsBindTheChangeDateAndTheDeletedMark)
{
    struct Case
    {
        const char *name;
        // Gives the page, its change date and its deleted mark. A null date means that the page
        // has no control for VáltozásIdőpontja to check, and the date part is then skipped.
        std::function<std::tuple<TkyStripe *, TkyDate *, TkyCheckBox *>(View &)> show;
    };
    const auto row = [](auto *page, TkyDate *date, TkyCheckBox *deleted) {
        // Converts the different page types, and a nullptr date, to the one tuple type that the
        // table's functions return.
        return std::tuple<TkyStripe *, TkyDate *, TkyCheckBox *>{page, date, deleted};
    };
    const Case cases[] = {
        {"18",
         [=](View &v) {
             auto *p = v.Show<TkyAlt18>();
             return row(p, nullptr, p->kyCheckBox8);
         }},
        {"26",
         [=](View &v) {
             auto *p = v.Show<TkyAlt26>();
             // On page 26 kyDate3 is the start of the winding-up and not a change date, and the
             // deleted mark is kyCheckBox4 instead of kyCheckBox8.
             return row(p, nullptr, p->kyCheckBox4);
         }},
        {"46",
         [=](View &v) {
             auto *p = v.Show<TkyAlt46>();
             return row(p, p->kyDate3, p->kyCheckBox8);
         }},
        {"47",
         [=](View &v) {
             auto *p = v.Show<TkyAlt47>();
             return row(p, p->kyDate3, p->kyCheckBox8);
         }},
        {"48",
         [=](View &v) {
             auto *p = v.Show<TkyAlt48>();
             // No date is given here: kyDate3 of page 48 writes MegszerzésDátuma.
             return row(p, nullptr, p->kyCheckBox8);
         }},
        {"50",
         [=](View &v) {
             auto *p = v.Show<TkyAlt50>();
             return row(p, p->kyDate3, p->kyCheckBox8);
         }},
        {"51",
         [=](View &v) {
             auto *p = v.Show<TkyAlt51>();
             return row(p, p->kyDate3, p->kyCheckBox8);
         }},
        {"52",
         [=](View &v) {
             auto *p = v.Show<TkyAlt52>();
             return row(p, p->kyDate3, p->kyCheckBox8);
         }},
        {"53",
         [=](View &v) {
             auto *p = v.Show<TkyAlt53>();
             return row(p, p->kyDate3, p->kyCheckBox8);
         }},
        {"56",
         [=](View &v) {
             auto *p = v.Show<TkyAlt56>();
             return row(p, p->kyDate3, p->kyCheckBox8);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        View view(dtChange);
        auto [page, date, deleted] = c.show(view);
        ASSERT_TRUE(page && deleted);
        if (date) {
            // The binding is checked first and then used, so a failure shows whether the control
            // is attached to the wrong element or the text does not get through.
            EXPECT_EQ(ElementOf(page, u"VáltozásIdőpontja"_s)->XMLInputControl(),
                      static_cast<IkyXMLInputControl *>(date));
            typeText(date, u"20250102"_s);
            EXPECT_EQ(TextOf(ElementOf(page, u"VáltozásIdőpontja"_s)), u"2025-01-02"_s);
        }
        clickGlyph(deleted);
        EXPECT_EQ(TextOf(ElementOf(page, u"@Törölve"_s)), u"true"_s);
        // Clearing the mark must leave the explicit text "false" in the attribute, not an empty
        // one.
        clickGlyph(deleted);
        EXPECT_EQ(TextOf(ElementOf(page, u"@Törölve"_s)), u"false"_s);
    }
}

TEST(FurtherGeneralDataPages, Page50sButtonOpensTheAddressPicker)
{
    View view(dtRegistration);
    TkyAlt50 *page = view.Show<TkyAlt50>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->kyAddress1->Button1->isHidden()); // the page's button stands for it
    EXPECT_TRUE(page->kyAddress1->kyLabel1->isHidden());
    EXPECT_EQ(page->Button1->toolTip(), u"Cím bemásolása..."_s);
    int runs = 0;
    // The function given here is called with the dialog when the page runs it modally, so the test
    // does not wait for a user. It refers to the local counter and must be taken out again before
    // this test ends.
    SetModalRun([&](QDialog &dialog) {
        ++runs;
        // An EXPECT and not an ASSERT, because this lambda returns a value. Rejected then closes
        // the picker as if the user had cancelled it.
        EXPECT_TRUE(dynamic_cast<request::TkyAddressPicker *>(&dialog));
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(page->Button1, Qt::LeftButton);
    // An empty function removes the replacement, so that later tests do not call into a counter
    // that no longer exists.
    SetModalRun({});
    // Exactly one run: the click reached the picker and did not open it twice.
    EXPECT_EQ(runs, 1);
}

TEST(FurtherGeneralDataPages, PagesWithoutChangeOnlyControlsKeepTheirLayout)
{
    struct Case
    {
        const char *name;
        // Returns the common base of the two pages, which has the members compared below, so both
        // fit into one table.
        std::function<TkyAltFurtherPage *(View &)> show;
    };
    const Case cases[] = {
        {"16", [](View &v) -> TkyAltFurtherPage * { return v.Show<TkyAlt16>(); }},
        {"63", [](View &v) -> TkyAltFurtherPage * { return v.Show<TkyAlt63>(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        View registration(dtRegistration);
        View change(dtChange);
        TkyAltFurtherPage *r = c.show(registration);
        TkyAltFurtherPage *ch = c.show(change);
        ASSERT_TRUE(r && ch);
        // No row is freed, so the registration page must not be shortened and has the same height
        // as in a change request.
        EXPECT_EQ(r->height(), ch->height());
        // The change date, its label and the continue box are still there in a registration,
        // unlike on the pages that go through adjustment.
        ASSERT_TRUE(r->kyDate3 && r->kyLabel11 && r->kyCheckBox9);
        EXPECT_EQ(r->ContinueCheckbox(), r->kyCheckBox9);
        EXPECT_EQ(ch->ContinueCheckbox(), ch->kyCheckBox9);
        EXPECT_FALSE(r->kyCheckBox8 || ch->kyCheckBox8); // no deleted mark on these pages
    }
}

TEST(FurtherGeneralDataPages, TheDeletedMarkDropsTheTaxIdRequirement)
{
    struct Case
    {
        const char *name;
        // Gives the deleted mark of the page and the person's identifier object in the model,
        // which is where the requirement is asked. Both belong to the View and are used while it
        // is open.
        std::function<std::pair<TkyCheckBox *, request::TSzemélymutató *>(View &)> show;
    };
    const Case cases[] = {
        {"14",
         [](View &v) {
             TkyAlt14 *p = v.Show<TkyAlt14>();
             return std::pair{p->kyCheckBox8, p->FAlrovat14->TermészetesSzemély->Személymutató};
         }},
        {"15",
         [](View &v) {
             TkyAlt15 *p = v.Show<TkyAlt15>();
             return std::pair{p->kyCheckBox8, p->FAlrovat15->TermészetesSzemély->Személymutató};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        View view(dtChange);
        auto [deleted, person] = c.show(view);
        ASSERT_TRUE(deleted && person);
        // The starting state: without it, a person that needs no tax ID at all would pass the
        // check after the tick.
        EXPECT_TRUE(person->TaxIDNeeded());
        clickGlyph(deleted);
        EXPECT_TRUE(person->TaxIDNeeded()); // the queued message has not run yet
        // The page reacts to the mark by a queued message, so the model changes when the events
        // are processed, not during the click.
        QApplication::processEvents();
        EXPECT_FALSE(person->TaxIDNeeded());
        // Clearing the mark must bring the requirement back, again after the queue has run.
        clickGlyph(deleted);
        QApplication::processEvents();
        EXPECT_TRUE(person->TaxIDNeeded());
    }
}

TEST(FurtherGeneralDataPages, Page15MovesItsDelegateBoxIntoThePersonBlock)
{
    View view(dtRegistration);
    TkyAlt15 *page = view.Show<TkyAlt15>();
    ASSERT_TRUE(page);
    auto *person = page->kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    // The delegate box is a member of the page but must be a child widget of the person block.
    EXPECT_EQ(page->kyCheckBox1->parentWidget(), person);
    // A child's geometry is in its parent's coordinates, so it is compared with the block's
    // rect(), which starts at 0,0, and not with its geometry() on the page.
    EXPECT_TRUE(person->rect().contains(page->kyCheckBox1->geometry()));
}

TEST(FurtherGeneralDataPages, BlockRowsCarryThePagesCaptions)
{
    View view(dtRegistration);
    TkyAlt14 *page14 = view.Show<TkyAlt14>();
    ASSERT_TRUE(page14);
    // RowCaption looks among the labels inside the block, so the wording of this page must have
    // reached the block's own label.
    EXPECT_EQ(RowCaption(page14->kyNemTermSzemelyX1->kyFirmRegNo1),
              u"A könyvvizsgáló gazdálkodó szervezet cégjegyzékszáma:"_s);
    EXPECT_EQ(RowCaption(page14->kyNemTermSzemelyX1->kyCheckBox3),
              u"A gazdálkodó szervezet EUID-val nem rendelkezik:"_s);
    EXPECT_EQ(RowCaption(page14->kyTermSzemelyXAdoNincsKulfoldiAzonosito1->kyCheckBox2),
              u"Közteherviselési azonosítóval nem rendelkezik:"_s);
    TkyAlt47 *page47 = view.Show<TkyAlt47>();
    ASSERT_TRUE(page47);
    EXPECT_EQ(RowCaption(page47->kyNemTermSzemely1->kyFirmRegNo1),
              u"Az elismert vállalatcsoporthoz tartozó cég cégjegyzékszáma:"_s);
}

TEST(FurtherGeneralDataPages, LayoutsKeepTheirControlsApartAndInside)
{
    // Acts as a filter: pages of other classes in the request are passed over. A listed class that
    // one kind of request does not show is not reported.
    const QStringList pages{u"TkyAlt14"_s, u"TkyAlt15"_s, u"TkyAlt16"_s, u"TkyAlt18"_s,
                            u"TkyAlt22"_s, u"TkyAlt25"_s, u"TkyAlt26"_s, u"TkyAlt45"_s,
                            u"TkyAlt46"_s, u"TkyAlt47"_s, u"TkyAlt48"_s, u"TkyAlt50"_s,
                            u"TkyAlt51"_s, u"TkyAlt52"_s, u"TkyAlt53"_s, u"TkyAlt54"_s,
                            u"TkyAlt56"_s, u"TkyAlt63"_s, u"TkyAlt64"_s};
    for (TDocumentType kind : {dtRegistration, dtChange}) {
        View view(kind);
        QStringList seen;
        for (TStripeReference *reference : view.Paper()->StripeReferenceList()) {
            const QString name = reference->StripeClass()->Name;
            if (!pages.contains(name))
                continue;
            // Names the page class and the kind of request in each failure, since one loop covers
            // many pages.
            SCOPED_TRACE(name.toStdString() + (kind == dtChange ? " change" : " registration"));
            view.Paper()->VertScrollBy(view.Paper()->PaperTopOf(reference) -
                                       view.Paper()->VertScrollPosition());
            QApplication::processEvents();
            TkyStripe *page = reference->Stripe();
            ASSERT_TRUE(page);
            seen.append(name);
            // The content right of the section frame: every shown control inside the page,
            // none over another.
            QList<QWidget *> controls;
            // Direct children alone, because controls inside an embedded block lie within the
            // block and would count as overlapping it. The block itself takes part as one
            // rectangle.
            for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!child->isHidden() && child->x() >= 75)
                    controls.append(child);
            for (int i = 0; i < controls.size(); ++i) {
                const QRect a = controls[i]->geometry();
                // Both rectangles are in the page's coordinates. A control that just touches the
                // page's edge is still inside.
                EXPECT_TRUE(page->rect().contains(a))
                    << controls[i]->metaObject()->className() << " "
                    << controls[i]->objectName().toStdString() << " at " << a.x() << "," << a.y()
                    << " " << a.width() << "x" << a.height() << " in " << page->width() << "x"
                    << page->height();
                // Starting at i + 1 compares each pair once; 4 controls give 6 pairs. Neighbours
                // may touch: one at x 100 with width 50 covers 100 to 149 and does not intersect
                // one that begins at 150.
                for (int j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(a.intersects(controls[j]->geometry()))
                        << controls[i]->metaObject()->className() << " "
                        << controls[i]->objectName().toStdString() << " over "
                        << controls[j]->metaObject()->className() << " "
                        << controls[j]->objectName().toStdString();
            }
            // With the variable set to a folder, each page is also saved as a picture, for example
            // TkyAlt14-v.png for a change request and TkyAlt14-b.png for a registration. The test
            // does not compare the pictures with anything.
            if (const char *shots = getenv("QUINTARO_SHOTS"))
                page->grab().save(u"%1/%2-%3.png"_s.arg(QString::fromLocal8Bit(shots), name,
                                                        kind == dtChange ? u"v"_s : u"b"_s));
        }
        // Guards against an empty run: if no listed page were found, the loop would have checked
        // nothing and still passed.
        EXPECT_FALSE(seen.isEmpty());
        EXPECT_TRUE(view.messages.shown.isEmpty()); // every block was typed before binding
    }
}

TEST(FurtherGeneralDataPages, TheContinueBoxAddsAPageBoundToTheNextItem)
{
    View view(dtRegistration);
    TkyAlt47 *first = view.Show<TkyAlt47>();
    ASSERT_TRUE(first && first->kyCheckBox9);
    clickGlyph(first->kyCheckBox9);
    // The reference list is read after the pending events have run, so that the page added by the
    // click is in it.
    QApplication::processEvents();
    QList<TStripeReference *> references;
    // The list is walked here directly because Show stops at the first page of a class and the
    // second one is wanted.
    for (TStripeReference *reference : view.Paper()->StripeReferenceList())
        if (reference->StripeClass()->Name == u"TkyAlt47"_s)
            references.append(reference);
    // An ASSERT, because the lines below read references[1].
    ASSERT_EQ(references.size(), 2);
    view.Paper()->VertScrollBy(view.Paper()->PaperTopOf(references[1]) -
                               view.Paper()->VertScrollPosition());
    QApplication::processEvents();
    auto *second = dynamic_cast<TkyAlt47 *>(references[1]->Stripe());
    ASSERT_TRUE(second);
    auto *item = dynamic_cast<TAlrovat *>(second->NodeHandler());
    ASSERT_TRUE(item);
    // The second page must stand on the second item, which has index 1, and not on the item of the
    // first page again.
    EXPECT_EQ(item->Index(), 1);
    typeText(second->kyNemTermSzemely1->kyMemo1, u"Gamma Bt."_s);
    EXPECT_EQ(TextOf(ElementOf(second, u"Cégmutató/CégAzonosító/Név"_s)), u"Gamma Bt."_s);
    // The first item's name must still be empty: the two pages share a class but not their data.
    EXPECT_EQ(TextOf(ElementOf(first, u"Cégmutató/CégAzonosító/Név"_s)), u""_s);
}

} // namespace request_pages_general_furthergeneraldatapages_test
} // namespace
