// The single-fact pages of the company forms, laid out by the real view on real requests.
#include "request/pages/companyform/forms01_12/kycegf01_1.h"
#include "request/pages/companyform/forms01_12/kycegf01_2.h"
#include "request/pages/companyform/forms01_12/kycegf10ny_8.h"
#include "request/pages/companyform/forms01_12/kycegf10ny_9.h"
#include "request/pages/companyform/forms01_12/kycegf10z_3.h"
#include "request/pages/companyform/forms01_12/kycegf10z_9.h"
#include "request/pages/companyform/forms01_12/kycegf12_1.h"
#include "request/pages/companyform/forms01_12/kycegf12_2.h"
#include "request/pages/companyform/forms16_23/kycegf16_1.h"
#include "request/pages/companyform/forms16_23/kycegf17_1.h"
#include "request/pages/companyform/forms16_23/kycegf17_2.h"
#include "request/pages/companyform/forms16_23/kycegf19_2.h"
#include "request/pages/companyform/forms16_23/kycegf20_10.h"
#include "request/pages/companyform/forms16_23/kycegf20_6.h"
#include "request/pages/companyform/forms16_23/kycegf20_7.h"
#include "request/pages/companyform/forms16_23/kycegf20_8.h"
#include "request/pages/companyform/forms16_23/kycegf22_1.h"
#include "request/pages/companyform/forms16_23/kycegf23_1.h"
#include "request/pages/companyform/forms16_23/kycegf23_2.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include "../pagetesting.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/kynodehandler.h"
#include "framework/paper/sectionlist.h"
#include "framework/paper/stripereference.h"
#include "framework/rovat.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kykulfoldivallalkozasmegbizott.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/valtozasbejegyzesikerelem.h"
#include "request/view/kypaper.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_pages_companyform_companyformpages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

namespace {

// Any kind other than dtRegistration reads as "change". The text goes into trace messages and, in
// the last test, into the names of saved shots.
const char *kindName(TDocumentType kind)
{
    return kind == dtRegistration ? "registration" : "change";
}

// The child found by a path of element names ("NyilvántartóHatóság/Név"), each looked up from
// the start of its parent.
IkyXMLHandlerComponent *childAt(IkyXMLHandlerComponent *parent, const QString &path)
{
    // A name that isn't found turns parent null, and the names after it leave it null, so a wrong
    // path gives null instead of a crash here. Callers that dereference the result at once rely on
    // the element being there. A path without a slash is a single step.
    for (const QString &name : path.split(u'/')) {
        int position = 0;
        parent = parent ? parent->GetChild(name, position) : nullptr;
    }
    return parent;
}

// Fixture for the page tests. The usual order is New, then Show, then work on the returned page.
// The page belongs to the view, so its pointer is dead after the next New; take plain numbers out
// of it first if they are needed later.
class CompanyFormPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry outlives a single test, so it is emptied before the pages are registered
        // again and no test depends on what an earlier one left behind.
        ClearPageClassRegistry();
        RegisterRequestPages();
    }
    void TearDown() override
    {
        // The view goes first, while the page classes it was built from are still registered.
        workspace.FreeView();
        ClearPageClassRegistry();
    }

    // Replaces the current view with one for a new request of that kind and form code. An ASSERT
    // in here only leaves this helper, so tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    void New(TDocumentType kind, TFirmTypeID code)
    {
        workspace.FreeView();
        workspace.NewRequest(kind, code);
        ASSERT_TRUE(workspace.View);
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
    }

    // Needs a live view, so call it only after New or a successful Open.
    TkyPaper *Paper() const { return workspace.View->Paper(); }

    // Matches by the identity of the class object, not by its name. Null means the paper has no
    // page of that class, which the previous seat test uses as its proof that the page is not
    // offered.
    TStripeReference *ReferenceOf(const TkyStripeClass *stripeClass) const
    {
        for (TStripeReference *reference : Paper()->StripeReferenceList())
            if (reference->StripeClass() == stripeClass)
                return reference;
        return nullptr;
    }

    // Scrolls the page of that class to the top of the paper, so it has its frame.
    TkyCegfPage *Show(const TkyStripeClass *stripeClass) const
    {
        TStripeReference *reference = ReferenceOf(stripeClass);
        if (!reference)
            return nullptr;
        // VertScrollBy takes a distance, so the current position is subtracted from the target:
        // with the page top at 900 and the paper at 250, it scrolls by 650. The stripe is read
        // only after this, and the cast gives null if there is no frame or it is of another type.
        Paper()->VertScrollBy(Paper()->PaperTopOf(reference) - Paper()->VertScrollPosition());
        return dynamic_cast<TkyCegfPage *>(reference->Stripe());
    }

    // The captions of the form-dependent group in the section list.
    QStringList FormItems() const
    {
        // Items carry only a group id, so the id is turned into the group's heading and compared
        // with that text. The captions keep the order of the list.
        TSectionList *list = workspace.View->ListView1();
        QStringList items;
        for (int i = 0; i < list->Count(); ++i)
            if (list->Groups().value(list->At(i)->GroupId) == u"Cégformától függő adatok"_s)
                items.append(list->At(i)->Caption);
        return items;
    }

    // Declared before the workspace on purpose: members are destroyed in reverse order, so the
    // message recorder is still there while the workspace is torn down.
    RecordingMessages messages;
    RequestWorkspace workspace;
};

// Every control of the page lies inside it, and the page ends right below the lowest one.
void expectControlsInside(const TkyCegfPage *page)
{
    int lowest = 0;
    // Only direct children count, since a control nested in a block has coordinates relative to
    // that block. isHidden() looks at the child's own state, so it doesn't depend on whether the
    // page itself is visible.
    for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden() || child->objectName() == u"kyShape1"_s)
            continue;
        EXPECT_LE(child->geometry().right(), page->width()) << child->objectName().toStdString();
        // QRect::bottom() is the last pixel row inside the control: one at y 100 with height 20
        // has bottom 119 and needs a page at least 120 high.
        EXPECT_LT(child->geometry().bottom(), page->height()) << child->objectName().toStdString();
        lowest = std::max(lowest, child->geometry().bottom());
    }
    // lowest + 1 is the height the controls need, and 10 more pixels are tolerated below them.
    // With lowest 119 and a minimum height of 80 the page may be 130 high; with a minimum of 200
    // it may be 200.
    EXPECT_LE(page->height(), std::max(page->minimumHeight(), lowest + 1 + 10));
}

} // namespace

// Drives each control as a user would and reads the result from the bound XML element, so a wrong
// binding, a wrong button value or a missing conversion shows up as a text mismatch.
TEST_F(CompanyFormPages, EachControlWritesItsElement)
{
    enum Action { Type, Click, ClickTwice, ChooseCountry };
    struct Case
    {
        TDocumentType kind;
        // The form code the request is opened with; it has to be a form that carries the page
        // below, or Show returns null.
        TFirmTypeID code;
        const TkyStripeClass *page;
        // The object name that findChild looks for on the page.
        const char *control;
        Action action;
        QString input; // typed text, or the country code whose line is chosen
        // Path for childAt, starting from the page's Alrovat.
        QString element;
        // The element's text after the action. It is empty for ClickTwice, because unticking these
        // boxes clears the element instead of writing "false".
        QString written;
    };
    // Common start of the paths below: with "EUID" added it becomes "Cégmutató/CégAzonosító/EUID".
    const QString azonosító = u"Cégmutató/CégAzonosító/"_s;
    const QString jointStock = u"egyszemélyes igazgatóság"_s;
    // Some rows expect other text than was typed: "ch.zh" must be stored as "CH.ZH", and "de"
    // typed into the country list as "DE". Pages that exist in both kinds may differ too: the
    // third button of TkyCegf23_2 writes "igazgató elnök" in a registration and "ügyvezető elnök"
    // in a change.
    const Case cases[] = {
        {dtChange, 1, PageClass<TkyCegf01_1>(), "kyEdit1", Type, u"Tröszti vállalat"_s,
         u"VállalatTípus"_s, u"Tröszti vállalat"_s},
        {dtChange, 1, PageClass<TkyCegf01_2>(), "kyEdit1", Type, u"vállalati tanács"_s, u"Forma"_s,
         u"vállalati tanács"_s},
        {dtChange, 9, PageClass<TkyCegf10ny_8>(), "kyEdit1", Type, u"Cégközlöny"_s,
         u"KözzétételMódja"_s, u"Cégközlöny"_s},
        {dtRegistration, 19, PageClass<TkyCegf20_6>(), "kyEdit1", Type, u"honlapján"_s,
         u"KözzétételMódja"_s, u"honlapján"_s},
        {dtChange,
         9,
         PageClass<TkyCegf10ny_9>(),
         "kyRadioButton2",
         Click,
         {},
         u"RtÜgyvezetésTípusa"_s,
         u"igazgatótanács"_s},
        {dtRegistration,
         8,
         PageClass<TkyCegf10z_9>(),
         "kyRadioButton2",
         Click,
         {},
         u"RtÜgyvezetésTípusa"_s,
         jointStock},
        {dtRegistration,
         19,
         PageClass<TkyCegf20_8>(),
         "kyRadioButton2",
         Click,
         {},
         u"RtÜgyvezetésTípusa"_s,
         jointStock},
        {dtChange,
         19,
         PageClass<TkyCegf20_8>(),
         "kyRadioButton3",
         Click,
         {},
         u"RtÜgyvezetésTípusa"_s,
         u"igazgatótanács"_s},
        {dtRegistration,
         8,
         PageClass<TkyCegf10z_3>(),
         "kyRadioButton1",
         Click,
         {},
         u"Korlátozás"_s,
         u"igen"_s},
        {dtChange,
         19,
         PageClass<TkyCegf20_10>(),
         "kyRadioButton2",
         Click,
         {},
         u"Korlátozás"_s,
         u"nem"_s},
        {dtRegistration,
         15,
         PageClass<TkyCegf16_1>(),
         "kyRadioButton2",
         Click,
         {},
         u"VízgazdálkodásiTársulatTípus"_s,
         u"Víziközmű-társulat"_s},
        {dtRegistration,
         22,
         PageClass<TkyCegf23_2>(),
         "kyRadioButton1",
         Click,
         {},
         u"Típus"_s,
         u"igazgatóság"_s},
        {dtRegistration,
         22,
         PageClass<TkyCegf23_2>(),
         "kyRadioButton3",
         Click,
         {},
         u"Típus"_s,
         u"igazgató elnök"_s},
        {dtChange,
         22,
         PageClass<TkyCegf23_2>(),
         "kyRadioButton3",
         Click,
         {},
         u"Típus"_s,
         u"ügyvezető elnök"_s},
        {dtRegistration, 11, PageClass<TkyCegf12_1>(), "kyEditWithList1", ChooseCountry, u"CH"_s,
         azonosító + u"Ország"_s, u"CH"_s},
        {dtChange, 11, PageClass<TkyCegf12_1>(), "kyEditWithList1", ChooseCountry, u"DE"_s,
         azonosító + u"Ország"_s, u"DE"_s},
        {dtRegistration, 11, PageClass<TkyCegf12_1>(), "kyEdit5", Type, u"ch.zh"_s,
         azonosító + u"EUID"_s, u"CH.ZH"_s},
        {dtRegistration,
         11,
         PageClass<TkyCegf12_1>(),
         "kyCheckBox3",
         Click,
         {},
         azonosító + u"NincsEUID"_s,
         u"true"_s},
        {dtRegistration, 11, PageClass<TkyCegf12_1>(), "kyEdit4", Type, u"CHE-1"_s,
         azonosító + u"KülföldiAdószám"_s, u"CHE-1"_s},
        {dtRegistration,
         11,
         PageClass<TkyCegf12_1>(),
         "kyCheckBox2",
         ClickTwice,
         {},
         azonosító + u"NincsAdószám"_s,
         {}},
        {dtRegistration, 11, PageClass<TkyCegf12_1>(), "kyEdit1", Type, u"AG"_s,
         u"KülföldiCégforma"_s, u"AG"_s},
        {dtChange, 11, PageClass<TkyCegf12_1>(), "kyMemo2", Type, u"Handelsregister"_s,
         u"NyilvántartóHatóság/Név"_s, u"Handelsregister"_s},
        {dtRegistration, 11, PageClass<TkyCegf12_1>(), "kyEdit3", Type, u"CHE-2"_s,
         u"NyilvántartóHatóság/NyilvántartásiSzám"_s, u"CHE-2"_s},
        {dtRegistration, 11, PageClass<TkyCegf12_2>(), "kyMemo2", Type, u"Landesgericht Wien"_s,
         u"Név"_s, u"Landesgericht Wien"_s},
        {dtChange, 16, PageClass<TkyCegf17_2>(), "kyMemo2", Type, u"Amtsgericht"_s, u"Név"_s,
         u"Amtsgericht"_s},
        {dtRegistration, 16, PageClass<TkyCegf17_1>(), "kyEdit5", Type, u"at123"_s,
         azonosító + u"EUID"_s, u"AT123"_s},
        {dtRegistration,
         16,
         PageClass<TkyCegf17_1>(),
         "kyCheckBox3",
         Click,
         {},
         azonosító + u"NincsEUID"_s,
         u"true"_s},
        {dtRegistration, 16, PageClass<TkyCegf17_1>(), "kyMemo1", Type, u"Müller GmbH"_s,
         azonosító + u"Név"_s, u"Müller GmbH"_s},
        {dtRegistration, 16, PageClass<TkyCegf17_1>(), "kyEdit4", Type, u"ATU123"_s,
         azonosító + u"KülföldiAdószám"_s, u"ATU123"_s},
        {dtRegistration, 16, PageClass<TkyCegf17_1>(), "kyEditWithList1", ChooseCountry, u"AT"_s,
         azonosító + u"Ország"_s, u"AT"_s},
        {dtChange, 16, PageClass<TkyCegf17_1>(), "kyEditWithList1", Type, u"de"_s,
         azonosító + u"Ország"_s, u"DE"_s},
        {dtRegistration,
         16,
         PageClass<TkyCegf17_1>(),
         "kyCheckBox2",
         Click,
         {},
         azonosító + u"NincsAdószám"_s,
         u"true"_s},
        {dtChange,
         16,
         PageClass<TkyCegf17_1>(),
         "kyCheckBox2",
         ClickTwice,
         {},
         azonosító + u"NincsAdószám"_s,
         {}},
        {dtRegistration,
         21,
         PageClass<TkyCegf22_1>(),
         "kyCheckBox3",
         ClickTwice,
         {},
         azonosító + u"NincsEUID"_s,
         {}},
        {dtRegistration, 16, PageClass<TkyCegf17_1>(), "kyEdit1", Type, u"GmbH"_s,
         u"KülföldiCégforma"_s, u"GmbH"_s},
        {dtRegistration, 16, PageClass<TkyCegf17_1>(), "kyMemo2", Type, u"Firmenbuch"_s,
         u"NyilvántartóHatóság/Név"_s, u"Firmenbuch"_s},
        {dtRegistration, 16, PageClass<TkyCegf17_1>(), "kyEdit3", Type, u"FN 123"_s,
         u"NyilvántartóHatóság/NyilvántartásiSzám"_s, u"FN 123"_s},
        {dtChange, 21, PageClass<TkyCegf22_1>(), "kyEdit5", Type, u"de.hrb"_s,
         azonosító + u"EUID"_s, u"DE.HRB"_s},
        {dtRegistration, 21, PageClass<TkyCegf22_1>(), "kyMemo1", Type, u"EWIV Köln"_s,
         azonosító + u"Név"_s, u"EWIV Köln"_s},
        {dtRegistration, 21, PageClass<TkyCegf22_1>(), "kyEdit3", Type, u"HRA 9"_s,
         u"NyilvántartóHatóság/NyilvántartásiSzám"_s, u"HRA 9"_s},
        {dtRegistration, 18, PageClass<TkyCegf19_2>(), "kyMemo2", Type, u"Registergericht"_s,
         u"NyilvántartóHatóság/Név"_s, u"Registergericht"_s},
        {dtRegistration, 19, PageClass<TkyCegf20_7>(), "kyEdit3", Type, u"HRB 77"_s,
         u"NyilvántartóHatóság/NyilvántartásiSzám"_s, u"HRB 77"_s},
        {dtRegistration, 22, PageClass<TkyCegf23_1>(), "kyMemo2", Type, u"Tribunale"_s,
         u"NyilvántartóHatóság/Név"_s, u"Tribunale"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.page->Name.toStdString() << " " << c.control << " " << kindName(c.kind));
        // A fresh request for each row keeps the text written by one row from satisfying the next.
        ASSERT_NO_FATAL_FAILURE(New(c.kind, c.code));
        TkyCegfPage *page = Show(c.page);
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->Alrovat());
        // findChild searches nested widgets too, but prefers the most direct child. A name used
        // both on the page and inside a block therefore gives the page's own control.
        auto *control = page->findChild<QWidget *>(QString::fromLatin1(c.control));
        ASSERT_TRUE(control);
        IkyXMLHandlerComponent *element = childAt(page->Alrovat(), c.element);
        ASSERT_TRUE(element);
        // The element must start empty, or the final comparison could pass on text that the
        // control never wrote.
        EXPECT_EQ(element->NodeText(), QString());
        switch (c.action) {
        case Type:
            typeText(control, c.input);
            break;
        case Click:
            // The cast is unchecked. It holds because the table uses the click actions only with
            // radio buttons and check boxes; a new row has to keep to that.
            clickGlyph(static_cast<TCRBase *>(control));
            break;
        case ClickTwice: // ticked, then unticked
            clickGlyph(static_cast<TCRBase *>(control));
            // Checked between the clicks, since an empty text at the end would also result if
            // neither click had reached the box.
            EXPECT_EQ(element->NodeText(), u"true"_s);
            clickGlyph(static_cast<TCRBase *>(control));
            break;
        case ChooseCountry: {
            auto *list = static_cast<TkyEditWithList *>(control);
            // ValueLines and Lines run in parallel: the code at one index belongs to the line at
            // the same index, which starts with the code, such as "CH - ". An unknown code gives
            // -1 and stops the test at the next check.
            const int row = int(list->ValueLines().indexOf(c.input));
            ASSERT_GE(row, 0);
            EXPECT_TRUE(list->Lines().at(row).startsWith(c.input + u" - "_s));
            // The list has to be opened before DropList() and its view are used.
            list->DropListDown();
            ASSERT_TRUE(list->DropList());
            QAbstractItemView *view = list->DropList()->view();
            // The chosen row may lie outside the open part of the list, so it is scrolled into
            // view before being picked.
            view->scrollTo(view->model()->index(row, 0));
            chooseDropListLine(*list, row);
            // The edit keeps just the code, not the whole line that was chosen.
            EXPECT_EQ(list->text(), c.input);
            break;
        }
        }
        // A null and an empty QString compare equal, so the rows with no written text accept
        // either.
        EXPECT_EQ(element->NodeText(), c.written);
    }
}

// The caption and the stored value of a button are separate. In a change the third button shows
// two terms joined by a slash but stores only the first, while in a registration both are the
// same.
TEST_F(CompanyFormPages, TheThirdManagementButtonSpeaksTheRequestsTerm)
{
    const TkyStripeClass *page23_2 = PageClass<TkyCegf23_2>();
    ASSERT_NO_FATAL_FAILURE(New(dtRegistration, 22));
    auto *registration = dynamic_cast<TkyCegf23_2 *>(Show(page23_2));
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->kyRadioButton3->Caption(), u"igazgató elnök"_s);
    EXPECT_EQ(registration->kyRadioButton3->TxtChecked(), u"igazgató elnök"_s);

    // This frees the registration's page, so the pointer above must not be used from here on. The
    // class object is not part of the view and can be used again.
    ASSERT_NO_FATAL_FAILURE(New(dtChange, 22));
    auto *change = dynamic_cast<TkyCegf23_2 *>(Show(page23_2));
    ASSERT_TRUE(change);
    EXPECT_EQ(change->kyRadioButton3->Caption(), u"ügyvezető elnök/igazgató elnök"_s);
    EXPECT_EQ(change->kyRadioButton3->TxtChecked(), u"ügyvezető elnök"_s);
}

// Writes a file with a given management type, opens it in the workspace and checks which button is
// ticked. The last two rows hold a term that belongs to the other kind of request, so no button
// may match.
TEST_F(CompanyFormPages, ALoadedManagementTypeTicksItsButton)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        TDocumentType kind;
        QString stored;
        int ticked; // 0: none
    };
    const Case cases[] = {
        {dtRegistration, u"igazgató elnök"_s, 3},
        {dtChange, u"ügyvezető elnök"_s, 3},
        {dtChange, u"igazgatótanács"_s, 2},
        // The other kind's term is no button's value.
        {dtRegistration, u"ügyvezető elnök"_s, 0},
        {dtChange, u"igazgató elnök"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << kindName(c.kind) << " " << c.stored.toStdString());
        const QString file = dir.filePath(u"szovetkezet.xml"_s);
        {
            // The writing document lives in its own scope and is gone before the workspace opens
            // the file. The variable shares its name with the namespace, yet request:: below still
            // finds the namespace, because a lookup before :: ignores variables.
            request::TRequestDocument request;
            request::TCégformátólFüggőAdatok *adatok = nullptr;
            // The two kinds have different root elements, but both hold the form-dependent data in
            // the same type, so the code after this branch serves both.
            if (c.kind == dtRegistration) {
                request.OpenEmptyRegDocument(22);
                adatok = request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok;
            } else {
                request.OpenEmptyChangeDocument(22);
                adatok = request.VáltozásbejegyzésiKérelem()->CégformátólFüggőAdatok;
            }
            // The management type is reached by position, as the last Rovat of form 22. If another
            // were added after it, this line would pick the wrong one.
            TRovat *management = adatok->Rovatok.constLast();
            IkyXMLHandlerComponent *típus = childAt(management->GetAlrovat(0), u"Típus"_s);
            (void)típus->NodeText(); // an element never read takes no text
            típus->SetXMLNodeText(c.stored);
            // Queued before the save, so that a message raised during it finds its answer waiting.
            messages.queueAnswer(idOK);
            ASSERT_TRUE(request.SaveFileAs(file));
        }
        ASSERT_TRUE(workspace.Open(file));
        auto *page = dynamic_cast<TkyCegf23_2 *>(Show(PageClass<TkyCegf23_2>()));
        ASSERT_TRUE(page);
        // ticked counts from 1 and the buttons from 0: ticked 3 expects only index 2 to be
        // checked, and ticked 0 matches no index, so every button must be clear.
        for (int i = 0; i < page->RadioButtons().size(); ++i)
            EXPECT_EQ(page->RadioButtons().at(i)->Checked(), i + 1 == c.ticked) << i + 1;
        // Binding never changes the stored term: one no button stands for stays in the file until
        // a button is chosen.
        EXPECT_EQ(childAt(page->Alrovat(), u"Típus"_s)->NodeText(), c.stored);
        // Each round saves to the same file name, so the request is closed before the next round
        // writes that file again.
        EXPECT_TRUE(workspace.Close());
    }
}

// Compares each page in a registration with the same page in a change request, where the change
// row gives the measurements for the expected height.
TEST_F(CompanyFormPages, ARegistrationDropsTheChangeRowsAndShortensByTheRule)
{
    // How a registration finds its height. M takes the minimum height of the change page. D cuts
    // the page off at the top of the date. F keeps the continue check box, moved up to where the
    // date stood. NoChangeRow has nothing to compare with and stays at its own minimum height.
    enum Rule { M, F, D, NoChangeRow };
    struct Case
    {
        TFirmTypeID code;
        const TkyStripeClass *page;
        Rule rule;
    };
    const Case cases[] = {
        {8, PageClass<TkyCegf10z_3>(), M}, {8, PageClass<TkyCegf10z_9>(), M},
        {11, PageClass<TkyCegf12_1>(), D}, {11, PageClass<TkyCegf12_2>(), D},
        {15, PageClass<TkyCegf16_1>(), M}, {16, PageClass<TkyCegf17_1>(), D},
        {16, PageClass<TkyCegf17_2>(), D}, {18, PageClass<TkyCegf19_2>(), NoChangeRow},
        {19, PageClass<TkyCegf20_6>(), F}, {19, PageClass<TkyCegf20_7>(), NoChangeRow},
        {19, PageClass<TkyCegf20_8>(), M}, {19, PageClass<TkyCegf20_10>(), M},
        {21, PageClass<TkyCegf22_1>(), D}, {22, PageClass<TkyCegf23_1>(), NoChangeRow},
        {22, PageClass<TkyCegf23_2>(), M},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page->Name.toStdString());
        // The same class in a change request gives its own change row.
        int changeDateTop = -1;
        // The measurements stay at -1 for NoChangeRow, and its branch below doesn't read them.
        int continueHeight = -1;
        int changeMinimum = -1;
        int changeHeight = -1;
        if (c.rule != NoChangeRow) {
            ASSERT_NO_FATAL_FAILURE(New(dtChange, c.code));
            TkyCegfPage *change = Show(c.page);
            ASSERT_TRUE(change);
            ASSERT_TRUE(change->kyDate3 && change->kyLabel11 && change->kyCheckBox8 &&
                        change->kyCheckBox9);
            // Copied into plain numbers now, because the New for the registration destroys this
            // page.
            changeDateTop = change->kyDate3->y();
            continueHeight = change->kyCheckBox9->height();
            changeMinimum = change->minimumHeight();
            changeHeight = change->height();
            expectControlsInside(change);
            saveShot(change, c.page->Name + u"_change"_s);
        }

        ASSERT_NO_FATAL_FAILURE(New(dtRegistration, c.code));
        TkyCegfPage *page = Show(c.page);
        ASSERT_TRUE(page);
        // The members must be null, not just hidden: the registration page has no such controls at
        // all.
        EXPECT_FALSE(page->kyLabel11);
        EXPECT_FALSE(page->kyDate3);
        EXPECT_FALSE(page->kyCheckBox8);
        EXPECT_EQ(page->kyCheckBox9 != nullptr, c.rule == F);
        // For the rules other than F both sides are null, so this also checks that no continue box
        // is reported where none exists.
        EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9);
        // The search goes through nested widgets as well, so a date field left inside a block
        // would be found too.
        EXPECT_EQ(page->findChildren<TkyDate *>().size(), 0);
        switch (c.rule) {
        case M:
            EXPECT_EQ(page->height(), changeMinimum);
            break;
        case D:
            EXPECT_EQ(page->height(), changeDateTop);
            break;
        case F:
            // With the date at y 120 and a check box 20 high, the box must stand at 120 and the
            // page must be 140 high.
            EXPECT_EQ(page->kyCheckBox9->y(), changeDateTop);
            EXPECT_EQ(page->height(), changeDateTop + continueHeight);
            break;
        case NoChangeRow:
            EXPECT_EQ(page->height(), page->minimumHeight());
            break;
        }
        // NoChangeRow is left out because changeHeight is still -1 there and the comparison would
        // fail.
        if (c.rule != NoChangeRow) {
            EXPECT_LT(page->height(), changeHeight);
        }
        // The paper lays the page out at its shortened height.
        EXPECT_EQ(Paper()->DisplayedBottomPositionOf(ReferenceOf(c.page)) -
                      Paper()->DisplayedTopPositionOf(ReferenceOf(c.page)),
                  page->height());
        expectControlsInside(page);
        saveShot(page, c.page->Name + u"_registration"_s);
    }
}

TEST_F(CompanyFormPages, AChangeRequestBindsTheChangeDateAndTheDeletedMark)
{
    struct Case
    {
        TFirmTypeID code;
        const TkyStripeClass *page;
    };
    // TkyCegf19_2, TkyCegf20_7 and TkyCegf23_1 are absent: they are the pages listed as
    // NoChangeRow in the test above.
    const Case cases[] = {
        {1, PageClass<TkyCegf01_1>()},   {1, PageClass<TkyCegf01_2>()},
        {8, PageClass<TkyCegf10z_3>()},  {8, PageClass<TkyCegf10z_9>()},
        {9, PageClass<TkyCegf10ny_8>()}, {9, PageClass<TkyCegf10ny_9>()},
        {11, PageClass<TkyCegf12_1>()},  {11, PageClass<TkyCegf12_2>()},
        {15, PageClass<TkyCegf16_1>()},  {16, PageClass<TkyCegf17_1>()},
        {16, PageClass<TkyCegf17_2>()},  {19, PageClass<TkyCegf20_6>()},
        {19, PageClass<TkyCegf20_8>()},  {19, PageClass<TkyCegf20_10>()},
        {21, PageClass<TkyCegf22_1>()},  {22, PageClass<TkyCegf23_2>()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page->Name.toStdString());
        ASSERT_NO_FATAL_FAILURE(New(dtChange, c.code));
        TkyCegfPage *page = Show(c.page);
        ASSERT_TRUE(page);
        TAlrovat *item = page->Alrovat();
        ASSERT_TRUE(item);
        ASSERT_TRUE(page->kyDate3 && page->kyCheckBox8 && page->kyCheckBox9);
        // The date control is cast to the interface type so that both sides are pointers of the
        // same type, and the check is that this very control is bound, not one that merely looks
        // the same.
        EXPECT_EQ(childAt(item, u"VáltozásIdőpontja"_s)->XMLInputControl(),
                  static_cast<IkyXMLInputControl *>(page->kyDate3));
        EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9);
        EXPECT_EQ(page->kyLabel11->text(), u"A változás időpontja:"_s);

        clickGlyph(page->kyCheckBox8);
        EXPECT_EQ(item->Törölve()->NodeText(), u"true"_s);
        clickGlyph(page->kyCheckBox8);
        // Unticking this box writes "false", unlike the NincsAdószám and NincsEUID boxes, which
        // leave their element empty.
        EXPECT_EQ(item->Törölve()->NodeText(), u"false"_s);
        expectControlsInside(page);
    }
}

TEST_F(CompanyFormPages, APreviousSeatPageLeavesTheChangeDateUnboundAndTypesItsAddresses)
{
    struct Case
    {
        TFirmTypeID code;
        const TkyStripeClass *page;
        // TkyCegf17_1 and TkyCegf22_1 keep the address under the company's identifier, the other
        // pages directly under the item. The names contain accented letters, so the path is read
        // as UTF-8.
        const char *addressPath; // the bound address, from the item
    };
    const Case cases[] = {
        {18, PageClass<TkyCegf19_2>(), "TagoltCím"},
        {19, PageClass<TkyCegf20_7>(), "TagoltCím"},
        {22, PageClass<TkyCegf23_1>(), "TagoltCím"},
        {11, PageClass<TkyCegf12_2>(), "TagoltCím"},
        {16, PageClass<TkyCegf17_2>(), "TagoltCím"},
        {16, PageClass<TkyCegf17_1>(), "Cégmutató/CégAzonosító/TagoltCím"},
        {21, PageClass<TkyCegf22_1>(), "Cégmutató/CégAzonosító/TagoltCím"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page->Name.toStdString());
        ASSERT_NO_FATAL_FAILURE(New(dtRegistration, c.code));
        TkyCegfPage *page = Show(c.page);
        ASSERT_TRUE(page);
        auto *address = page->findChild<request::TkyAddress *>(u"kyAddress1"_s);
        ASSERT_TRUE(address);
        // Identity, not equal content: the address block must work on the very element that
        // belongs to this page's item.
        EXPECT_EQ(static_cast<IkyXMLHandlerComponent *>(address->TagoltCím()),
                  childAt(page->Alrovat(), QString::fromUtf8(c.addressPath)));
        EXPECT_TRUE(address->TypeIsSet());
        EXPECT_TRUE(address->CountryShown()); // the mixed layout
        // The element exists even without a date field on the page; what is checked is that no
        // control is attached to it. A missing element would crash here instead of failing.
        EXPECT_EQ(childAt(page->Alrovat(), u"VáltozásIdőpontja"_s)->XMLInputControl(), nullptr);
    }
}

// The page has to be present or absent in both places, the section list and the paper, since
// either one could offer it without the other.
TEST_F(CompanyFormPages, OnlyARegistrationOfAEuropeanCompanyShowsItsPreviousSeat)
{
    // The caption is compared whole, with its leading number, so a renumbered item fails as well.
    const QString previousSeat =
        u"7 - Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"_s;
    ASSERT_NO_FATAL_FAILURE(New(dtRegistration, 19));
    EXPECT_TRUE(FormItems().contains(previousSeat));
    EXPECT_TRUE(ReferenceOf(PageClass<TkyCegf20_7>()));
    ASSERT_NO_FATAL_FAILURE(New(dtChange, 19));
    EXPECT_FALSE(FormItems().contains(previousSeat));
    EXPECT_FALSE(ReferenceOf(PageClass<TkyCegf20_7>()));
    // The next item keeps its number 8 although 7 is missing. It also shows that the group was
    // filled, so the absence above is not due to an empty list.
    EXPECT_TRUE(FormItems().contains(u"8 - Az ügyvezetés típusa"_s));
}

// On this page the agent block edits the whole Cégmutató element, while the page's own rows write
// other parts of the same element, such as EUID.
TEST_F(CompanyFormPages, TheRepresentationsEnterpriseIsTheAgentBlocksWhole)
{
    for (TDocumentType kind : {dtRegistration, dtChange}) {
        SCOPED_TRACE(kindName(kind));
        ASSERT_NO_FATAL_FAILURE(New(kind, 11));
        auto *page = dynamic_cast<TkyCegf12_1 *>(Show(PageClass<TkyCegf12_1>()));
        ASSERT_TRUE(page);
        request::TkyKulfoldiVallalkozasMegbizott *block = page->kyKulfoldiVallalkozasMegbizott1;
        // The block must hold the same object that the page's item has; a copy would take the
        // typed name without it ever reaching the request.
        EXPECT_EQ(static_cast<IkyXMLHandlerComponent *>(block->Cégmutató()),
                  childAt(page->Alrovat(), u"Cégmutató"_s));
        // The block holds the name; the page's own rows stand below it.
        typeText(block->kyMemo1, u"Zürcher AG"_s);
        EXPECT_EQ(childAt(page->Alrovat(), u"Cégmutató/CégAzonosító/Név"_s)->NodeText(),
                  u"Zürcher AG"_s);
        // bottom() is the block's last pixel row, so a greater y means the page's row begins below
        // the block without overlapping it.
        EXPECT_GT(page->kyEdit5->y(), block->geometry().bottom());
        // The name is typed in the block, so the page's own name field must not exist a second
        // time; the same goes for its address control.
        EXPECT_FALSE(page->kyMemo1);
        EXPECT_FALSE(page->kyAddress1);
        expectControlsInside(page);
        // The kind is part of the name, so the second round doesn't overwrite the shot of the
        // first.
        saveShot(page, u"TkyCegf12_1_"_s + QString::fromLatin1(kindName(kind)));
    }
}

} // namespace request_pages_companyform_companyformpages_test
} // namespace
