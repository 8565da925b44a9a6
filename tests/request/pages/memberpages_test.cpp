// The member, shareholder and representative pages of the company forms, laid out by the real view
// over real requests.
#include "request/pages/kymemberpage.h"

#include "request/pages/datasheetpage.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include "pagetesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"
#include "support/shots.h"
#include "support/typing.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/kydocument.h"
#include "framework/paper/sectionreference.h"
#include "framework/rovat.h"
#include "request/model/cegazonosito.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/requestnodes.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"
#include "request/view/kypaper.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A new request of the kind and company form, laid out by the view with every page the library
// builds.
class MemberRequest
{
public:
    // The registry is emptied and refilled before the request is created, so the view finds
    // exactly the classes registered here, whatever an earlier test left. A kind other than
    // dtRegistration opens a change request. The recorder is declared before the workspace and so
    // is destroyed after it.
    MemberRequest(TDocumentType kind, TFirmTypeID code)
    {
        ClearPageClassRegistry();
        RegisterRequestPages();
        if (kind == dtRegistration)
            workspace.NewRegistration(code);
        else
            workspace.NewChange(code);
    }
    // The view is let go first, while the page classes are normally still registered, and then the
    // registry is left empty for the next test. The workspace itself is destroyed after this body
    // has run.
    ~MemberRequest()
    {
        workspace.FreeView();
        ClearPageClassRegistry();
    }

    TkyPaper *Paper() const { return workspace.View->Paper(); }

    // Matches by class name and passes over references that have no stripe class. The result keeps
    // the paper's order, which is what the index of Page counts by.
    QList<TSectionReference *> References(const QString &pageClass) const
    {
        QList<TSectionReference *> references;
        for (TStripeReference *reference : Paper()->StripeReferenceList())
            if (reference->StripeClass() && reference->StripeClass()->Name == pageClass)
                references.append(dynamic_cast<TSectionReference *>(reference));
        return references;
    }

    // Scrolls the page into view and gives its frame.
    TkyStripe *Show(TStripeReference *reference) const
    {
        // VertScrollBy takes a distance, not a position: a page at 3000 seen from 1200 needs 1800,
        // and one above the current position gives a negative distance. The frame is read after
        // the scroll, not before it.
        Paper()->VertScrollBy(Paper()->PaperTopOf(reference) - Paper()->VertScrollPosition());
        return reference->Stripe();
    }

    // The index counts pages of this one class. The result is null both when there are too few of
    // them and when the frame is not a TkyMemberPage, so callers assert it before use. Calling it
    // scrolls the paper.
    TkyMemberPage *Page(const QString &pageClass, int index = 0) const
    {
        const QList<TSectionReference *> references = References(pageClass);
        if (index >= references.size())
            return nullptr;
        return dynamic_cast<TkyMemberPage *>(Show(references.at(index)));
    }

    // The item's element by its path ("Jogviszony/Kezdete").
    static IkyXMLHandlerComponent *Element(IkyXMLHandlerComponent *item, const QString &path)
    {
        // Each part of the path goes one level down from the handler found before:
        // "Jogviszony/Kezdete" takes two steps, while a name without a slash takes one and gives a
        // direct child of the item.
        IkyXMLHandlerComponent *handler = item;
        for (const QString &name : path.split(u'/'))
            handler = datasheet::Child(handler, name);
        return handler;
    }

    RecordingMessages messages;
    RequestWorkspace workspace;
};

QString textOf(IkyXMLHandlerComponent *handler)
{
    return request::CurrentText(dynamic_cast<TkyNodeHandler *>(handler));
}

// A control of the page itself (the blocks have controls of the same names).
QWidget *control(const TkyStripe *page, const QString &name)
{
    // Gives null when the page has no such child, and the checks for freed controls depend on
    // that.
    return page->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

// The identity data sit one level below the person element. Null means that the element is not of
// the expected type, so the result also tells whether there is a person to ask.
request::TSzemélymutató *personOf(TAlrovat *item)
{
    auto *person = dynamic_cast<request::TTermészetesSzemély *>(
        MemberRequest::Element(item, u"TermészetesSzemély"_s));
    return person ? person->Személymutató : nullptr;
}

request::TCégazonosító *firmOf(TAlrovat *item)
{
    auto *firm = dynamic_cast<request::TCégmutató *>(MemberRequest::Element(item, u"Cégmutató"_s));
    return firm ? firm->CégAzonosító : nullptr;
}

} // namespace

// Each row gets a request of its own, so a value written by one row cannot help or spoil the next.
// The binding is checked first and the typing after it, which tells a wrong binding from a wrong
// conversion.
TEST(MemberPages, ControlsWriteTheirElements)
{
    // input: digits typed into a date, text typed into an edit, "click" for a box or a button;
    // none: a block bound as a whole to the element.
    struct Case
    {
        TDocumentType kind;
        TFirmTypeID code;
        const char *page, *control, *element, *input, *value;
    };
    // The value is the text stored in the element, not what was typed: the digits 20200102 are
    // stored as 2020-01-02, and ticking a box stores "igen". Controls that a registration frees,
    // such as kyDate3, need a change request.
    const Case cases[] = {
        {dtRegistration, 3, "TkyCegf03_1", "kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1",
         "TermészetesSzemély", nullptr, nullptr},
        {dtRegistration, 3, "TkyCegf03_1", "kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "Cégmutató", nullptr, nullptr},
        {dtRegistration, 3, "TkyCegf03_1", "kyDate1", "Jogviszony/Kezdete", "20200102",
         "2020-01-02"},
        {dtRegistration, 3, "TkyCegf03_1", "kyCheckBox1", "BizalmiVagyonkezelő", "click", "igen"},
        {dtChange, 3, "TkyCegf03_1", "kyDate2", "Jogviszony/Vége", "20211231", "2021-12-31"},
        {dtChange, 3, "TkyCegf03_1", "kyDate3", "VáltozásIdőpontja", "20240301", "2024-03-01"},
        {dtRegistration, 4, "TkyCegf06_1", "kyDate1", "Jogviszony/Kezdete", "20200102",
         "2020-01-02"},
        {dtRegistration, 4, "TkyCegf06_2", "kyDate2", "Jogviszony/Vége", "20211231", "2021-12-31"},
        {dtRegistration, 4, "TkyCegf06_2", "kyCheckBox1", "BizalmiVagyonkezelő", "click", "igen"},
        {dtRegistration, 5, "TkyCegf07_1", "kyTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "TermészetesSzemély", nullptr, nullptr},
        {dtRegistration, 5, "TkyCegf07_1", "kyDate1", "Jogviszony/Kezdete", "20200102",
         "2020-01-02"},
        {dtChange, 5, "TkyCegf07_1", "kyDate4", "CsatlakozásIdőpontja", "20230415", "2023-04-15"},
        {dtChange, 5, "TkyCegf07_1", "kyEdit1", "FelelősségKorlátozása", "legfeljebb 1000 Ft",
         "legfeljebb 1000 Ft"},
        {dtChange, 5, "TkyCegf07_1", "kyDate2", "Jogviszony/Vége", "20211231", "2021-12-31"},
    };
    for (const Case &c : cases) {
        // The kind is part of the trace because some pages, such as TkyCegf03_1, are tried in both
        // kinds of request.
        SCOPED_TRACE(u"%1 %2 %3"_s.arg(QLatin1StringView(c.page), QLatin1StringView(c.control))
                         .arg(int(c.kind))
                         .toStdString());
        MemberRequest request(c.kind, c.code);
        TkyMemberPage *page = request.Page(QString::fromLatin1(c.page));
        ASSERT_TRUE(page);
        QWidget *widget = control(page, QString::fromLatin1(c.control));
        ASSERT_TRUE(widget);
        IkyXMLHandlerComponent *element =
            MemberRequest::Element(page->Alrovat(), QString::fromUtf8(c.element));
        // A block takes the whole element as its node handler instead of being the element's input
        // control, so it is checked from the block's side and nothing is typed.
        if (!c.input) {
            auto *block = dynamic_cast<TkyStripe *>(widget);
            ASSERT_TRUE(block);
            EXPECT_EQ(block->NodeHandler(), element);
            continue;
        }
        // The widget is cast to the control interface before comparing, because the interface can
        // lie at another address within the object than the QWidget part.
        EXPECT_EQ(element->XMLInputControl(), dynamic_cast<IkyXMLInputControl *>(widget));
        if (qstrcmp(c.input, "click") == 0)
            clickGlyph(static_cast<TCRBase *>(widget));
        else
            typeText(widget, QString::fromUtf8(c.input));
        EXPECT_EQ(textOf(element), QString::fromUtf8(c.value));
    }
}

// The change request's page serves as the yardstick, so apart from the threshold and the lift the
// test holds no coordinates and follows a redesign of the form.
TEST(MemberPages, RegistrationsFreeTheChangeOnlyControlsAndShortenThePage)
{
    // Every control keeps its place against the same page of a change request, except that a
    // lifted page's controls at or below 85 stand 53 higher; the continue box takes the change
    // date's place and the page ends under it.
    struct Case
    {
        TFirmTypeID code;
        const char *page;
        QStringList freed, kept;
        bool lifted;
    };
    // These three names go from all four pages. TkyCegf06_2 keeps its end date in a registration,
    // so there endDate stands among the kept names.
    const QStringList changeOnly{u"kyLabel11"_s, u"kyDate3"_s, u"kyCheckBox8"_s};
    const QStringList endDate{u"kyLabel7"_s, u"kyDate2"_s};
    const QStringList joining{u"kyLabel8"_s, u"kyDate4"_s, u"kyLabel9"_s, u"kyEdit1"_s};
    const Case cases[] = {
        {3, "TkyCegf03_1", changeOnly + endDate, {u"kyDate1"_s, u"kyCheckBox1"_s}, false},
        {4, "TkyCegf06_1", changeOnly + endDate, {u"kyDate1"_s, u"kyCheckBox1"_s}, false},
        {4, "TkyCegf06_2", changeOnly, endDate + QStringList{u"kyDate1"_s}, false},
        {5, "TkyCegf07_1", changeOnly + endDate + joining, {u"kyDate1"_s, u"kyCheckBox1"_s}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const QString pageClass = QString::fromLatin1(c.page);
        // Both requests stay alive until the end of the round, since their pages are compared
        // control by control. Creating the second one clears and refills the class registry, so
        // the change page is fetched before that.
        MemberRequest change(dtChange, c.code);
        TkyMemberPage *designed = change.Page(pageClass);
        ASSERT_TRUE(designed);
        MemberRequest registration(dtRegistration, c.code);
        TkyMemberPage *page = registration.Page(pageClass);
        ASSERT_TRUE(page);

        for (const QString &name : c.freed) {
            EXPECT_TRUE(control(designed, name)) << name.toStdString();
            EXPECT_FALSE(control(page, name)) << name.toStdString();
        }
        for (const QString &name : c.kept)
            EXPECT_TRUE(control(page, name)) << name.toStdString();
        // The page's own pointers must be null as well, not just the children gone, because code
        // that tests these fields would otherwise use a deleted control.
        EXPECT_FALSE(page->kyDate3 || page->kyLabel11 || page->kyCheckBox8);

        const int lift = c.lifted ? 53 : 0;
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QString name = child->objectName();
            // The continue box moves by a rule of its own, checked below. The other names listed
            // here are left out of the comparison.
            if (name.isEmpty() || child == page->kyCheckBox9 || child == page->kyStatusThumbnail1 ||
                name == u"kyShape1"_s || name == u"kyXMLLabel1"_s)
                continue;
            QWidget *same = control(designed, name);
            ASSERT_TRUE(same) << name.toStdString();
            EXPECT_EQ(child->x(), same->x()) << name.toStdString();
            // The threshold is taken on the designed position: on a lifted page a control at 85
            // moves to 32, while one at 84 stays. With a lift of 0 both branches give the same
            // place.
            EXPECT_EQ(child->y(), same->y() >= 85 ? same->y() - lift : same->y())
                << name.toStdString();
        }
        // If the change date stood at 200 on a lifted page, the continue box would be expected at
        // 147 and the page would end at 147 plus the height of the box.
        const int continueTop = designed->kyDate3->y() - lift;
        EXPECT_EQ(page->kyCheckBox9->y(), continueTop);
        EXPECT_EQ(page->height(), continueTop + page->kyCheckBox9->height());
        EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9);
        saveShot(designed, pageClass + u"-change"_s);
        saveShot(page, pageClass + u"-registration"_s);
    }
}

TEST(MemberPages, TheDeletedMarkDropsTheRequirementsOnceTheQueuedMessageIsHandled)
{
    struct Case
    {
        TFirmTypeID code;
        const char *page;
        bool birthDate; // the page adjusts the birth-date requirement too
        bool firm;      // the item decides the firm's tax number too
    };
    const Case cases[] = {
        {3, "TkyCegf03_1", true, true},
        {4, "TkyCegf06_1", true, true},
        {4, "TkyCegf06_2", true, true},
        {5, "TkyCegf07_1", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        MemberRequest request(dtChange, c.code);
        TkyMemberPage *page = request.Page(QString::fromLatin1(c.page));
        ASSERT_TRUE(page && page->kyCheckBox8);
        TAlrovat *item = page->Alrovat();
        request::TSzemélymutató *person = personOf(item);
        request::TCégazonosító *firm = c.firm ? firmOf(item) : nullptr;
        // On TkyCegf07_1 the birth date is not required to begin with, so it has to stay that way
        // through both clicks. On the other pages it goes from required to not required and back.
        const bool birthDateBefore = person->BirthDateNeeded();
        ASSERT_TRUE(person->TaxIDNeeded());
        EXPECT_EQ(birthDateBefore, c.birthDate);
        if (firm) {
            ASSERT_TRUE(firm->TaxIDNeeded());
        }

        clickGlyph(page->kyCheckBox8);
        EXPECT_EQ(textOf(item->Törölve()), u"true"_s);
        EXPECT_TRUE(person->TaxIDNeeded()); // the message is still queued
        // Delivers the posted message that recalculates the requirements. The click itself has
        // already written the element, so text and requirements differ until this call.
        QCoreApplication::processEvents();
        EXPECT_FALSE(person->TaxIDNeeded());
        EXPECT_EQ(person->BirthDateNeeded(), c.birthDate ? false : birthDateBefore);
        if (firm) {
            EXPECT_FALSE(firm->TaxIDNeeded());
        }

        // The second click proves that the requirements are worked out from the mark each time and
        // not just switched off once.
        clickGlyph(page->kyCheckBox8);
        EXPECT_EQ(textOf(item->Törölve()), u"false"_s);
        QCoreApplication::processEvents();
        EXPECT_TRUE(person->TaxIDNeeded());
        EXPECT_EQ(person->BirthDateNeeded(), birthDateBefore);
        if (firm) {
            EXPECT_TRUE(firm->TaxIDNeeded());
        }
    }
}
