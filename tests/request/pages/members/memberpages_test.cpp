// The member, shareholder and representative pages of the company forms, laid out by the real view
// over real requests.
#include "request/pages/members/kymemberpage.h"

#include "request/pages/companyform/forms01_12/kycegf06_2.h"
#include "request/pages/companyform/forms01_12/kycegf09_1.h"
#include "request/pages/companyform/forms01_12/kycegf09_3.h"
#include "request/pages/companyform/forms01_12/kycegf10z_1.h"

#include "request/pages/datasheet/datasheetpage.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include "../pagetesting.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/kydocument.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripepool.h"
#include "framework/rovat.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kypotlapkezbesitesi.h"
#include "request/blocks/kypotlapkiskoru.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/cegazonosito.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"
#include "request/view/kypaper.h"

#include <QCoreApplication>
#include <QMap>
#include <QRect>
#include <QSet>

#include <memory>

#include <gtest/gtest.h>

namespace {
namespace request_pages_members_memberpages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

namespace {

// A new request of the kind and company form, laid out by the view with every page the library
// builds.
class MemberRequest
{
public:
    // Clearing comes first so that classes registered by an earlier test don't carry over, and
    // registration comes before NewRequest because the view picks the pages it lays out from the
    // registry.
    MemberRequest(TDocumentType kind, TFirmTypeID code)
    {
        ClearPageClassRegistry();
        RegisterRequestPages();
        workspace.NewRequest(kind, code);
    }
    // Members are destroyed only after this body has run, so the view has to be freed here by
    // hand. Otherwise its pages would still exist when the registry that describes their classes
    // is emptied.
    ~MemberRequest()
    {
        workspace.FreeView();
        ClearPageClassRegistry();
    }

    TkyPaper *Paper() const { return workspace.View->Paper(); }

    // Gives one entry for each page of the class, in the order of the paper's own list. A section
    // continued onto more pages appears several times, and a reference of the class that is no
    // TSectionReference would appear as null.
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
        // VertScrollBy takes a distance, not a target, so the current position is subtracted. With
        // the page's top at 1200 and the paper at 400 it scrolls by 800. The frame is asked for
        // only afterwards, because a reference out of view may have none.
        Paper()->VertScrollBy(Paper()->PaperTopOf(reference) - Paper()->VertScrollPosition());
        return reference->Stripe();
    }

    // Null means that there is no page of that class at this index, or that its frame is not a
    // member page. Callers assert on the result before they use it. The call also scrolls the
    // paper, so a frame obtained earlier may since have gone to another item.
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
        IkyXMLHandlerComponent *handler = item;
        // Descends one level for each part of the path: "Jogviszony/Kezdete" looks for Jogviszony
        // under the item, then for Kezdete under that. A path without a slash is a single step.
        for (const QString &name : path.split(u'/'))
            handler = datasheet::Child(handler, name);
        return handler;
    }

    // Declared ahead of the workspace, so it is constructed before it and destroyed after it.
    // Messages raised while the request is opened or torn down still find their recorder.
    RecordingMessages messages;
    RequestWorkspace workspace;
};

QString textOf(IkyXMLHandlerComponent *handler)
{
    return request::CurrentText(dynamic_cast<TkyNodeHandler *>(handler));
}

// A control of the page itself (the blocks have controls of the same names).
QWidget *pageControl(const TkyStripe *page, const QString &name)
{
    // Null when the page has no such direct child, which is how the tests recognise a control that
    // was freed.
    return page->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

// The elements under node whose handlers hold a control.
void collectBound(const TkyDocument *document, const xml::Node &node, QStringList &bound)
{
    // The node itself is looked at first, then its attributes, then its child elements by
    // recursion. Names therefore come in document order, with repeats kept, and two lists can be
    // compared as they are. Text nodes are passed over.
    if (TkyNodeHandler *handler = document->GetHandler(node); handler && handler->XMLInputControl())
        bound.append(node.localName());
    for (int i = 0; i < node.attributeCount(); ++i)
        if (TkyNodeHandler *handler = document->GetHandler(node.attribute(i));
            handler && handler->XMLInputControl())
            bound.append(node.attribute(i).localName());
    for (int i = 0; i < node.childCount(); ++i)
        if (node.child(i).isElement())
            collectBound(document, node.child(i), bound);
}

// The list holds local names without their paths, so elements of the same name in different places
// give equal entries. An empty list means that no handler under the item, its own included, holds
// a control.
QStringList boundUnder(TAlrovat *item)
{
    QStringList bound;
    collectBound(item->OwnerDocument(), item->XMLNode(), bound);
    return bound;
}

// Goes through the typed handler of the person element to its Személymutató, the object that
// answers whether a tax number and a birth date are needed. Null if the element is not of the
// expected type.
request::TSzemélymutató *personOf(TAlrovat *item)
{
    auto *person = dynamic_cast<request::TTermészetesSzemély *>(
        MemberRequest::Element(item, u"TermészetesSzemély"_s));
    return person ? person->Személymutató : nullptr;
}

// The counterpart of personOf for the firm. Only pages whose item decides the firm's tax number
// have their result examined.
request::TCégazonosító *firmOf(TAlrovat *item)
{
    auto *firm = dynamic_cast<request::TCégmutató *>(MemberRequest::Element(item, u"Cégmutató"_s));
    return firm ? firm->CégAzonosító : nullptr;
}

// A request without a view whose form section holds two items.
struct TwoItems
{
    // Walks from the document root to the request element, whose name depends on the kind, then to
    // the data that depend on the company form, and there takes the section by its index. No view
    // is created, so a test can bind a page by hand.
    TwoItems(bool registration, TFirmTypeID code, int section)
    {
        if (registration)
            document.OpenEmptyRegDocument(code);
        else
            document.OpenEmptyChangeDocument(code);
        TkyNodeHandler *root = document.kyDocument()->DocumentElementHandler();
        TkyNodeHandler *kérelem = request::ChildHandler(
            root, registration ? u"CégbejegyzésiKérelem"_s : u"VáltozásbejegyzésiKérelem"_s);
        auto *form = dynamic_cast<request::TCégformátólFüggőAdatok *>(
            request::ChildHandler(kérelem, u"CégformátólFüggőAdatok"_s));
        // The index counts from zero: for form 7 the tests use 0 with 09_1 and 2 with 09_3.
        // QList::at requires it to lie within the list.
        rovat = form->Rovatok.at(section);
        // A loop rather than a single call, so it works from whatever number of items the section
        // opens with and adds none when there are two already.
        while (rovat->AlrovatCount() < 2)
            rovat->ContinueLastAlrovat();
    }
    TAlrovat *Item(int index) const { return rovat->GetAlrovat(index); }

    // Stands before the document for the sake of lifetime: members are destroyed in reverse order,
    // so the recorder outlives the document.
    RecordingMessages messages;
    request::TRequestDocument document;
    TRovat *rovat = nullptr;
};

// The handler has to be in place before AssignControls, since the controls are bound to elements
// found under it.
void bind(TkyStripe *page, IkyXMLHandlerComponent *handler)
{
    page->SetNodeHandler(handler);
    page->AssignControls();
}

// The reverse order of bind: the controls let go of their elements while the page still knows its
// item, and only then is the item dropped.
void unbind(TkyStripe *page)
{
    page->UnassignControls();
    page->SetNodeHandler(nullptr);
}

// Where every named control of the page stands.
QMap<QString, QRect> layoutOf(const TkyMemberPage *page)
{
    // Keyed by object name, so two layouts compare equal whatever the order of the children. A
    // freed control shows as a missing key and a moved one as a different rectangle. Nameless
    // children have no key to go by, and the status thumbnail is left out of the comparison.
    QMap<QString, QRect> layout;
    for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && child != page->kyStatusThumbnail1)
            layout.insert(child->objectName(), child->geometry());
    return layout;
}

// Takes direct children only, so stripes nested inside a block are not listed on their own.
QList<const TkyStripe *> blocksOf(const TkyMemberPage *page)
{
    QList<const TkyStripe *> blocks;
    for (const TkyStripe *block : page->findChildren<TkyStripe *>(Qt::FindDirectChildrenOnly))
        blocks.append(block);
    return blocks;
}

} // namespace

// Follows the whole way from a control to the document: find the control on the page, check that
// the right element holds it, operate it as a user would, then read the element's text back.
TEST(MemberPages, ControlsWriteTheirElements)
{
    // input: digits typed into a date, text typed into an edit, "click" for a box or a button;
    // none: a block bound as a whole to the element.
    struct Case
    {
        // The element is a path below the page's item and, like the value, is UTF-8 because of the
        // accented letters. Input and value are both null for a block.
        TDocumentType kind;
        TFirmTypeID code;
        const char *page, *control, *element, *input, *value;
    };
    // A date is typed as bare digits and stored with hyphens, so "20200102" becomes "2020-01-02".
    // A ticked box stores "igen", and a radio button stores its full sentence rather than a
    // number.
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
        {dtChange, 6, "TkyCegf08_1", "kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1", "Cégmutató",
         nullptr, nullptr},
        {dtChange, 6, "TkyCegf08_1", "kyDate4", "CsatlakozásIdőpontja", "20230415", "2023-04-15"},
        {dtChange, 6, "TkyCegf08_1", "kyEdit1", "FelelősségKorlátozása", "nincs", "nincs"},
        {dtRegistration, 7, "TkyCegf09_1", "kyRadioButton2", "SzavazatiJogMértéke", "click",
         "A szavazati jog mértéke minősített többségű befolyást biztosít"},
        {dtRegistration, 7, "TkyCegf09_1", "kyCheckBox1", "KözösKépviselő", "click", "igen"},
        {dtRegistration, 7, "TkyCegf09_1", "kyCheckBox2", "BizalmiVagyonkezelő", "click", "igen"},
        {dtRegistration, 7, "TkyCegf09_1", "kyEdit1", "EgyéniVállalkozóiNyilvántartásiSzám",
         "12345678", "12345678"},
        {dtRegistration, 7, "TkyCegf09_1", "kyDate2", "Jogviszony/Vége", "20211231", "2021-12-31"},
        {dtRegistration, 7, "TkyCegf09_3", "kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "Cégmutató", nullptr, nullptr},
        {dtRegistration, 7, "TkyCegf09_3", "kyDate1", "Jogviszony/Kezdete", "20200102",
         "2020-01-02"},
        {dtRegistration, 7, "TkyCegf09_3", "kyCheckBox1", "BizalmiVagyonkezelő", "click", "igen"},
        {dtChange, 7, "TkyCegf09_3", "kyDate3", "VáltozásIdőpontja", "20240301", "2024-03-01"},
        {dtRegistration, 8, "TkyCegf10z_1", "kyRadioButton3", "SzavazatiJogMértéke", "click",
         "A részvényes egyedüli részvényes"},
        {dtRegistration, 8, "TkyCegf10z_1", "kyCheckBox1", "BizalmiVagyonkezelő", "click", "igen"},
        {dtRegistration, 8, "TkyCegf10z_1", "kyDate2", "Jogviszony/Vége", "20211231", "2021-12-31"},
        {dtRegistration, 11, "TkyCegf12_3", "kyTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "TermészetesSzemély", nullptr, nullptr},
        {dtRegistration, 11, "TkyCegf12_3", "kyNemTermSzemelyX1", "Cégmutató", nullptr, nullptr},
        {dtRegistration, 11, "TkyCegf12_3", "kyDate1", "Jogviszony/Kezdete", "20200102",
         "2020-01-02"},
        {dtRegistration, 15, "TkyCegf16_2", "kyTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "TermészetesSzemély", nullptr, nullptr},
        {dtRegistration, 15, "TkyCegf16_2", "kyDate2", "Jogviszony/Vége", "20211231", "2021-12-31"},
        {dtRegistration, 16, "TkyCegf17_3", "kyNemTermSzemelyX1", "Cégmutató", nullptr, nullptr},
        {dtRegistration, 16, "TkyCegf17_3", "kyDate1", "Jogviszony/Kezdete", "20200102",
         "2020-01-02"},
        {dtChange, 17, "TkyCegf18_1", "kyTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "TermészetesSzemély", nullptr, nullptr},
        {dtChange, 17, "TkyCegf18_1", "kyCheckBox1", "BizalmiVagyonkezelő", "click", "igen"},
        {dtRegistration, 18, "TkyCegf19_1", "kyEdit1", "FelelősségKorlátozása", "nincs", "nincs"},
        {dtRegistration, 18, "TkyCegf19_1", "kyCheckBox1", "BizalmiVagyonkezelő", "click", "igen"},
        {dtChange, 18, "TkyCegf19_1", "kyDate4", "CsatlakozásIdőpontja", "20230415", "2023-04-15"},
        {dtRegistration, 19, "TkyCegf20_1", "kyRadioButton1", "SzavazatiJogMértéke", "click",
         "A szavazati jog mértéke meghaladja az 50%-ot"},
        {dtRegistration, 19, "TkyCegf20_1", "kyCheckBox1", "BizalmiVagyonkezelő", "click", "igen"},
        {dtChange, 21, "TkyCegf22_2v", "kyNemTermSzemelyX1", "Cégmutató", nullptr, nullptr},
        {dtChange, 21, "TkyCegf22_2v", "kyDate1", "Jogviszony/Kezdete", "20200102", "2020-01-02"},
        {dtChange, 21, "TkyCegf22_2v", "kyDate3", "VáltozásIdőpontja", "20240301", "2024-03-01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(u"%1 %2 %3"_s.arg(QLatin1StringView(c.page), QLatin1StringView(c.control))
                         .arg(int(c.kind))
                         .toStdString());
        // A new request for every row, so what one row typed or ticked cannot satisfy the check of
        // another.
        MemberRequest request(c.kind, c.code);
        TkyMemberPage *page = request.Page(QString::fromLatin1(c.page));
        ASSERT_TRUE(page);
        QWidget *widget = pageControl(page, QString::fromLatin1(c.control));
        ASSERT_TRUE(widget);
        IkyXMLHandlerComponent *element =
            MemberRequest::Element(page->Alrovat(), QString::fromUtf8(c.element));
        // A block has no single text to compare. It is enough that its node handler is the very
        // element named in the row, and the typing below is skipped.
        if (!c.input) {
            auto *block = dynamic_cast<TkyStripe *>(widget);
            ASSERT_TRUE(block);
            EXPECT_EQ(block->NodeHandler(), element);
            continue;
        }
        // A button's group is the control bound to the element.
        auto *button = dynamic_cast<TkyRadioButton *>(widget);
        // Both branches need the common type IkyXMLInputControl. For other controls the
        // dynamic_cast crosses from QWidget to that interface and gives null if the widget does
        // not implement it, which then fails the comparison.
        EXPECT_EQ(element->XMLInputControl(),
                  button ? static_cast<IkyXMLInputControl *>(button->RadioButtonGroup())
                         : dynamic_cast<IkyXMLInputControl *>(widget));
        // Compares the characters, since comparing the pointers would only compare addresses. The
        // static_cast that follows is unchecked, so a row may say "click" only for a control
        // derived from TCRBase.
        if (qstrcmp(c.input, "click") == 0)
            clickGlyph(static_cast<TCRBase *>(widget));
        else
            typeText(widget, QString::fromUtf8(c.input));
        EXPECT_EQ(textOf(element), QString::fromUtf8(c.value));
    }
}

// Lays out the same page in a change request and in a registration, and uses the first as the
// yardstick for the second, so no coordinates have to be written into the table.
TEST(MemberPages, RegistrationsFreeTheChangeOnlyControlsAndShortenThePage)
{
    // Every control keeps its place against the same page of a change request, except that a
    // lifted page's controls at or below 85 stand 53 higher; the continue box takes the change
    // date's place and the page ends under it.
    struct Case
    {
        // Freed controls must exist in the change request and be gone from the registration. Kept
        // ones must survive there. Lifted marks a page whose lower part moves up into the space of
        // the freed joining fields.
        TFirmTypeID code;
        const char *page;
        QStringList freed, kept;
        bool lifted;
    };
    const QStringList changeOnly{u"kyLabel11"_s, u"kyDate3"_s, u"kyCheckBox8"_s};
    const QStringList endDate{u"kyLabel7"_s, u"kyDate2"_s};
    const QStringList joining{u"kyLabel8"_s, u"kyDate4"_s, u"kyLabel9"_s, u"kyEdit1"_s};
    // The rows differ in more than the page name: 09_3 calls the label of its change date
    // kyLabel6, 19_1 frees the joining date but keeps kyEdit1 with its label, and only 07_1 is
    // lifted.
    const Case cases[] = {
        {3, "TkyCegf03_1", changeOnly + endDate, {u"kyDate1"_s, u"kyCheckBox1"_s}, false},
        {4, "TkyCegf06_1", changeOnly + endDate, {u"kyDate1"_s, u"kyCheckBox1"_s}, false},
        {4, "TkyCegf06_2", changeOnly, endDate + QStringList{u"kyDate1"_s}, false},
        {5, "TkyCegf07_1", changeOnly + endDate + joining, {u"kyDate1"_s, u"kyCheckBox1"_s}, true},
        {7, "TkyCegf09_1", changeOnly,
         endDate + QStringList{u"kyDate1"_s, u"kyCheckBox1"_s, u"kyCheckBox2"_s, u"kyEdit1"_s,
                               u"kyRadioButton1"_s},
         false},
        {7,
         "TkyCegf09_3",
         {u"kyLabel6"_s, u"kyDate3"_s, u"kyCheckBox8"_s},
         {u"kyDate1"_s, u"kyCheckBox1"_s},
         false},
        {8, "TkyCegf10z_1", changeOnly, endDate + QStringList{u"kyDate1"_s, u"kyRadioButton3"_s},
         false},
        {11, "TkyCegf12_3", changeOnly, endDate + QStringList{u"kyDate1"_s}, false},
        {15, "TkyCegf16_2", changeOnly, endDate + QStringList{u"kyDate1"_s}, false},
        {16, "TkyCegf17_3", changeOnly, endDate + QStringList{u"kyDate1"_s}, false},
        {18,
         "TkyCegf19_1",
         changeOnly + QStringList{u"kyLabel8"_s, u"kyDate4"_s},
         {u"kyLabel9"_s, u"kyEdit1"_s, u"kyCheckBox1"_s},
         false},
        {19, "TkyCegf20_1", changeOnly, {u"kyRadioButton1"_s, u"kyCheckBox1"_s}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const QString pageClass = QString::fromLatin1(c.page);
        // Both requests stay alive until the end of the round, because each page belongs to the
        // view of its own request and the two are compared control by control.
        MemberRequest change(dtChange, c.code);
        TkyMemberPage *designed = change.Page(pageClass);
        ASSERT_TRUE(designed);
        MemberRequest registration(dtRegistration, c.code);
        TkyMemberPage *page = registration.Page(pageClass);
        ASSERT_TRUE(page);

        for (const QString &name : c.freed) {
            // The presence in the change request is checked too. Without it a misspelt name would
            // count as freed.
            EXPECT_TRUE(pageControl(designed, name)) << name.toStdString();
            EXPECT_FALSE(pageControl(page, name)) << name.toStdString();
        }
        for (const QString &name : c.kept)
            EXPECT_TRUE(pageControl(page, name)) << name.toStdString();
        // The page's own pointers must be null as well. Later code tests them to learn whether the
        // control exists, and a pointer left to a deleted widget would pass such a test.
        EXPECT_FALSE(page->kyDate3 || page->kyLabel11 || page->kyCheckBox8);

        // On a lifted page a control at 100 in the change request is expected at 47, while one at
        // 84 stays at 84. The limit itself belongs to the moving part, so 85 becomes 32.
        const int lift = c.lifted ? 53 : 0;
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QString name = child->objectName();
            // The continue box is left out here because its new place is checked on its own after
            // the loop. The thumbnail, the shape and the XML label are not held to the rule of the
            // other controls.
            if (name.isEmpty() || child == page->kyCheckBox9 || child == page->kyStatusThumbnail1 ||
                name == u"kyShape1"_s || name == u"kyXMLLabel1"_s)
                continue;
            QWidget *same = pageControl(designed, name);
            ASSERT_TRUE(same) << name.toStdString();
            EXPECT_EQ(child->x(), same->x()) << name.toStdString();
            EXPECT_EQ(child->y(), same->y() >= 85 ? same->y() - lift : same->y())
                << name.toStdString();
        }
        // The change date exists only on the designed page, so its place is read there and
        // corrected by the lift. With the date at 300 on a lifted page the box is expected at 247,
        // and the page's height is 247 plus that of the box.
        const int continueTop = designed->kyDate3->y() - lift;
        EXPECT_EQ(page->kyCheckBox9->y(), continueTop);
        EXPECT_EQ(page->height(), continueTop + page->kyCheckBox9->height());
        EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9);
        // The shots carry the page class and the kind, as in "TkyCegf03_1-change", so the two
        // layouts of one page can be viewed side by side.
        saveShot(designed, pageClass + u"-change"_s);
        saveShot(page, pageClass + u"-registration"_s);
    }
}

// Separates two effects of the deleted mark: the element changes during the click, while the
// person's and the firm's requirements change only when the event loop delivers the page's
// message. A second click has to undo both.
TEST(MemberPages, TheDeletedMarkDropsTheRequirementsOnceTheQueuedMessageIsHandled)
{
    struct Case
    {
        TFirmTypeID code;
        const char *page;
        bool birthDate; // the page adjusts the birth-date requirement too
        bool firm;      // the item decides the firm's tax number too
    };
    // Where firm is false the firm's requirement is not examined at all, so such a row says
    // nothing about its value.
    const Case cases[] = {
        {3, "TkyCegf03_1", true, true},     {4, "TkyCegf06_1", true, true},
        {4, "TkyCegf06_2", true, true},     {5, "TkyCegf07_1", false, true},
        {6, "TkyCegf08_1", true, true},     {7, "TkyCegf09_1", true, true},
        {7, "TkyCegf09_3", true, false},    {8, "TkyCegf10z_1", true, true},
        {11, "TkyCegf12_3", false, false},  {15, "TkyCegf16_2", false, false},
        {16, "TkyCegf17_3", false, false},  {17, "TkyCegf18_1", false, true},
        {18, "TkyCegf19_1", false, true},   {19, "TkyCegf20_1", true, true},
        {21, "TkyCegf22_2v", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        // A change request in every row, because registrations have no kyCheckBox8 to click.
        MemberRequest request(dtChange, c.code);
        TkyMemberPage *page = request.Page(QString::fromLatin1(c.page));
        ASSERT_TRUE(page && page->kyCheckBox8);
        TAlrovat *item = page->Alrovat();
        request::TSzemélymutató *person = personOf(item);
        request::TCégazonosító *firm = c.firm ? firmOf(item) : nullptr;
        // Remembered before the first click as the state to return to. It has to equal the row's
        // birthDate flag: a page that adjusts the requirement starts with it on, the others with
        // it off.
        const bool birthDateBefore = person->BirthDateNeeded();
        ASSERT_TRUE(person->TaxIDNeeded());
        EXPECT_EQ(birthDateBefore, c.birthDate);
        if (firm) {
            ASSERT_TRUE(firm->TaxIDNeeded());
        }

        typeText(page->kyDate3, u"20240301"_s);
        EXPECT_EQ(textOf(MemberRequest::Element(item, u"VáltozásIdőpontja"_s)), u"2024-03-01"_s);

        clickGlyph(page->kyCheckBox8);
        EXPECT_EQ(textOf(item->Törölve()), u"true"_s);
        // Guards the order of events: if the requirement were dropped directly inside the click,
        // this line would fail although the final state is the same.
        EXPECT_TRUE(person->TaxIDNeeded()); // the message is still queued
        QCoreApplication::processEvents();
        EXPECT_FALSE(person->TaxIDNeeded());
        // On an adjusting page true turns to false. On the others the value from before must be
        // untouched, so a page that began changing it would be noticed.
        EXPECT_EQ(person->BirthDateNeeded(), c.birthDate ? false : birthDateBefore);
        if (firm) {
            EXPECT_FALSE(firm->TaxIDNeeded());
        }

        clickGlyph(page->kyCheckBox8);
        // Unticking writes "false" into the element; the text is not emptied.
        EXPECT_EQ(textOf(item->Törölve()), u"false"_s);
        QCoreApplication::processEvents();
        EXPECT_TRUE(person->TaxIDNeeded());
        EXPECT_EQ(person->BirthDateNeeded(), birthDateBefore);
        if (firm) {
            EXPECT_TRUE(firm->TaxIDNeeded());
        }
    }
}

// Plays the part of the pool by hand: one page object is bound to a first item, released, and
// bound to a second. The second round must give the same bindings and layout, and leave no trace
// on the first item.
TEST(MemberPages, APooledPageBindsTheNextItemAndUnbindsEverything)
{
    struct Case
    {
        // The class is held as a function to call, so it is looked up when the row runs and not
        // when the table is built. The section is the index that TwoItems takes.
        const char *page;
        const TkyStripeClass *(*pageClass)();
        TFirmTypeID code;
        int section;
    };
    const Case cases[] = {
        {"TkyCegf09_1", &PageClass<TkyCegf09_1>, 7, 0},
        {"TkyCegf09_3", &PageClass<TkyCegf09_3>, 7, 2},
        {"TkyCegf10z_1", &PageClass<TkyCegf10z_1>, 8, 0},
    };
    for (const Case &c : cases) {
        for (bool registration : {true, false}) {
            SCOPED_TRACE(u"%1 %2"_s.arg(QLatin1StringView(c.page))
                             .arg(registration ? "registration" : "change")
                             .toStdString());
            // Declared before the page, so the page is destroyed first and the document its
            // handlers belong to is still there at that moment.
            TwoItems request(registration, c.code, c.section);
            std::unique_ptr<TkyMemberPage> page(
                static_cast<TkyMemberPage *>(c.pageClass()->Create(nullptr)));
            // A page can be handed on to another item only if it is able to release its controls,
            // so this is the condition for all that follows.
            ASSERT_TRUE(page->Unassignable());
            TAlrovat *first = request.Item(0);
            TAlrovat *second = request.Item(1);

            bind(page.get(), first);
            // Taken from the first binding and used further down as the expected list for the
            // second item, names, order and repeats included.
            const QStringList bound = boundUnder(first);
            EXPECT_TRUE(bound.contains(u"Kezdete"_s));
            EXPECT_TRUE(bound.contains(u"Név"_s)); // through the person block
            // A freed change date keeps no control, also where the page bound it first.
            EXPECT_EQ(bound.contains(u"VáltozásIdőpontja"_s), !registration);
            EXPECT_EQ(bound.contains(u"Törölve"_s), !registration);
            // Measured after binding, not after construction, because a registration frees and
            // moves its controls during the first binding. The second binding must then find
            // nothing left to do.
            const QMap<QString, QRect> layout = layoutOf(page.get());
            const int height = page->height();
            const int bindings = page->BindingCount();
            EXPECT_GT(bindings, 0);

            // Release is checked from three sides: the page's own count, the handlers of the item,
            // and the node handlers of the blocks. A block that kept its handler would still point
            // to the first item.
            unbind(page.get());
            EXPECT_EQ(page->BindingCount(), 0);
            EXPECT_EQ(boundUnder(first), QStringList());
            for (const TkyStripe *block : blocksOf(page.get()))
                EXPECT_EQ(block->NodeHandler(), nullptr) << block->objectName().toStdString();

            bind(page.get(), second);
            EXPECT_EQ(page->Alrovat(), second);
            EXPECT_EQ(boundUnder(second), bound);
            EXPECT_EQ(boundUnder(first), QStringList());
            // 09_3's first round also bound the change date a registration then freed.
            EXPECT_GE(page->BindingCount(), bindings - 1);
            // With 20 bindings in the first round, 19 are still accepted in the second.
            EXPECT_EQ(layoutOf(page.get()), layout); // nothing freed or moved twice
            EXPECT_EQ(page->height(), height);
            if (!registration) {
                // The deleted mark and its requirements follow the item now shown.
                clickGlyph(page->kyCheckBox8);
                // The click only queues the message that alters the requirements, so they can't be
                // compared before it is delivered.
                QCoreApplication::processEvents();
                EXPECT_EQ(textOf(second->Törölve()), u"true"_s);
                EXPECT_EQ(textOf(first->Törölve()), u"false"_s);
                EXPECT_FALSE(personOf(second)->TaxIDNeeded());
                // The first item is still alive but no longer shown. Had the page kept its person
                // from the first round, the message would have changed this one.
                EXPECT_TRUE(personOf(first)->TaxIDNeeded());
            }

            // Releases the second item too, so no handler is left holding a control of the page
            // when the page is destroyed at the end of the round.
            unbind(page.get());
            EXPECT_EQ(boundUnder(second), QStringList());
        }
    }
}

// Exercises the reuse of frames through real scrolling. With six pages of one class on the paper,
// frames pass from item to item, and afterwards each item must be tied to its present frame or to
// none.
TEST(MemberPages, ScrolledAwayAndBackEveryFrameShowsItsOwnItem)
{
    struct Case
    {
        TFirmTypeID code;
        const char *page;
        int section;
    };
    const Case cases[] = {{7, "TkyCegf09_1", 0}, {7, "TkyCegf09_3", 2}, {8, "TkyCegf10z_1", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const QString pageClass = QString::fromLatin1(c.page);
        MemberRequest request(dtChange, c.code);
        QList<TSectionReference *> chain = request.References(pageClass);
        ASSERT_EQ(chain.size(), 1);
        TRovat *rovat = dynamic_cast<TRovat *>(chain.at(0)->SectionNodeHandler());
        ASSERT_TRUE(rovat);
        // Five more items, each continuing the section by a page, as the continue box does.
        for (int i = 1; i < 6; ++i) {
            // The item and the page are continued separately: first the section gets a new item
            // after the last one, then the last reference gets a following page. The list is read
            // again each time to include it. After i = 1 there are two pages, after i = 5 six.
            rovat->ContinueAlrovat(rovat->GetAlrovat(i - 1));
            chain.at(i - 1)->ContinueSection();
            chain = request.References(pageClass);
            ASSERT_EQ(chain.size(), i + 1);
        }
        TkyPaper *paper = request.Paper();
        // Sweeps the whole paper in steps of 400 so that pages come into view and leave it again.
        // With a range of 1000 the stops are 0, 400 and 800.
        for (int position = 0; position <= paper->VertScrollRange(); position += 400)
            paper->VertScrollBy(position - paper->VertScrollPosition());
        paper->VertScrollBy(-paper->VertScrollPosition());
        // A set keeps a reused frame once. If six pages were shown by three frames its size is 3,
        // which is less than the chain's 6.
        QSet<TkyStripe *> frames;
        for (TStripeReference *reference : chain)
            frames.insert(request.Show(reference)); // down once more, a page at a time
        EXPECT_LT(frames.size(), chain.size());     // some frame showed more than one item
        paper->VertScrollBy(-paper->VertScrollPosition());
        // Scrolls to the first page so that the pages further down give up their frames, which the
        // checks below need.
        request.Show(chain.at(0)); // back to the first page

        int framed = 0;
        for (TSectionReference *reference : chain) {
            // The item comes from the reference and not from the frame, so it is available for
            // pages out of view and serves as the independent side of the comparison.
            TAlrovat *item = reference->Alrovat();
            ASSERT_TRUE(item);
            auto *frame = dynamic_cast<TkyMemberPage *>(reference->Stripe());
            if (!frame) {
                EXPECT_EQ(boundUnder(item), QStringList()); // its frame went back to the pool
                continue;
            }
            ++framed;
            EXPECT_EQ(frame->Alrovat(), item);
            // The handler must hold the control of this very frame. Checking only that some
            // control is bound would miss an element still tied to the frame that showed it
            // earlier.
            EXPECT_EQ(dynamic_cast<TkyNodeHandler *>(
                          MemberRequest::Element(item, u"Jogviszony/Kezdete"_s))
                          ->XMLInputControl(),
                      frame->kyDate1);
            EXPECT_EQ(item->Törölve()->XMLInputControl(), frame->kyCheckBox8);
        }
        // Together the two limits make sure that both branches of the loop ran, for pages with a
        // frame and for pages without.
        EXPECT_GT(framed, 0);
        EXPECT_LT(framed, chain.size()); // the frames of pages out of view were reused
        // Frames in the pool hold nothing.
        int pooled = 0;
        // Frames in the pool remain children of the paper, so they turn up in this search. A frame
        // without a node handler counts as pooled; the bound ones and those of other page classes
        // are skipped.
        for (TkyMemberPage *frame : paper->findChildren<TkyMemberPage *>()) {
            if (frame->NodeHandler() || !IsPageClass(frame->ClassType(), pageClass))
                continue;
            ++pooled;
            EXPECT_EQ(frame->BindingCount(), 0);
        }
        int active = 0, standby = 0;
        // Fills both counts for this page class alone. The number found by searching the children
        // must match the pool's own figure for frames standing by.
        paper->StripePool().CountStripes(active, standby, FindPageClass(pageClass));
        EXPECT_EQ(pooled, standby);
        EXPECT_GT(standby, 0);
    }
}

namespace {

// The caption at the left of a block's row.
QString captionOf(const TkyStripe *block, const QWidget *control)
{
    // The label is found by position: at the left edge and on exactly the same height as the
    // control. The first match wins and an empty string means that there is none. Labels inside
    // nested stripes are not considered.
    for (const QLabel *label : block->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->x() == 0 && label->y() == control->y())
            return label->text();
    return QString();
}

// The "no foreign tax identifier" box of the blocks that have one.
QWidget *noTaxIdBox(TkyStripe *block)
{
    using namespace request;
    // The box is a member of three block classes, so each is tried in turn. A block of another
    // class gives null, which the caller asserts against.
    if (auto *person = dynamic_cast<TkyTermSzemelyXAdoNincsKulfoldiAzonosito *>(block))
        return person->kyCheckBox2;
    if (auto *person = dynamic_cast<TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito *>(block))
        return person->kyCheckBox2;
    if (auto *firm = dynamic_cast<TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito *>(block))
        return firm->kyCheckBox2;
    return nullptr;
}

} // namespace

// The same block classes serve several pages, and the page supplies the wording. The caption is
// read off the block as laid out, in the row of the box, and not from a setting.
TEST(MemberPages, BlocksTakeThePagesWordingForTheirNoTaxIdBox)
{
    struct Case
    {
        TDocumentType kind;
        TFirmTypeID code;
        const char *page, *block, *caption;
    };
    // The wording names the shareholder on 10z_1, where both blocks get it, and the member on
    // 17_3. The pages 12_3 and 22_2v use a shorter text that names nobody.
    const Case cases[] = {
        {dtRegistration, 8, "TkyCegf10z_1", "kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1",
         "A részvényes külföldi közteherviselési azonosítóval nem rendelkezik:"},
        {dtRegistration, 8, "TkyCegf10z_1", "kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "A részvényes külföldi közteherviselési azonosítóval nem rendelkezik:"},
        {dtRegistration, 11, "TkyCegf12_3", "kyTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "Közteherviselési azonosítóval nem rendelkezik:"},
        {dtChange, 21, "TkyCegf22_2v", "kyTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "Közteherviselési azonosítóval nem rendelkezik:"},
        {dtRegistration, 16, "TkyCegf17_3", "kyTermSzemelyXAdoNincsKulfoldiAzonosito1",
         "A tag külföldi közteherviselési azonosítóval nem rendelkezik:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            u"%1 %2"_s.arg(QLatin1StringView(c.page), QLatin1StringView(c.block)).toStdString());
        MemberRequest request(c.kind, c.code);
        TkyMemberPage *page = request.Page(QString::fromLatin1(c.page));
        ASSERT_TRUE(page);
        auto *block =
            page->findChild<TkyStripe *>(QString::fromLatin1(c.block), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(block);
        QWidget *box = noTaxIdBox(block);
        ASSERT_TRUE(box);
        EXPECT_EQ(captionOf(block, box), QString::fromUtf8(c.caption));
    }
}

// Covers three ways a block can come by its choice of agent sheets: set by the page's constructor,
// set again before each binding, or left as the block has it. The caption of the box and the
// sheets it opens must both follow that choice.
TEST(MemberPages, PagesThatChooseTheAgentSheetsNameBothInTheBlocksBox)
{
    const QString caption = u"A kézbesítési megbízott, illetve a törvényes képviselő adatai:"_s;
    // The set is a combination of flags, so the delivery agent alone and both together are
    // different values, and the comparisons below tell them apart.
    const request::TMegbízottak both = request::cmtKézbesítési | request::cmtKiskorú;

    // At construction: the natural person of 09_3 gets both, the firm the delivery agent only.
    {
        // The variable has the same name as the namespace. Expressions such as
        // request::cmtKézbesítési still compile beside it, because the lookup of a name before ::
        // ignores variables.
        TwoItems request(true, 7, 2);
        std::unique_ptr<TkyCegf09_3> page(
            static_cast<TkyCegf09_3 *>(PageClass<TkyCegf09_3>()->Create(nullptr)));
        auto *natural = page->kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
        auto *firm = page->kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
        // The page has not been bound to any item yet, so these values can only come from its
        // construction.
        EXPECT_EQ(natural->Megbízottak(), both);
        EXPECT_EQ(firm->Megbízottak(), request::TMegbízottak(request::cmtKézbesítési));
        EXPECT_EQ(captionOf(natural, natural->kyCheckBox1), caption);
        EXPECT_EQ(captionOf(firm, firm->kyCheckBox1), caption);
    }
    // Before each binding: 06_2 sets them again however they were left.
    {
        MemberRequest request(dtRegistration, 4);
        auto *page = dynamic_cast<TkyCegf06_2 *>(request.Page(u"TkyCegf06_2"_s));
        ASSERT_TRUE(page);
        auto *natural = page->kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
        EXPECT_EQ(natural->Megbízottak(), both);
        EXPECT_EQ(captionOf(natural, natural->kyCheckBox1), caption);
        // Puts the block into a state the page does not want, so that the expectation after the
        // new binding can't be met by what was left from the first one.
        natural->SetMegbízottak(request::cmtKézbesítési);
        // Fetched before the controls are released so that the page can be bound to the same item
        // again.
        IkyXMLHandlerComponent *item = page->NodeHandler();
        page->UnassignControls();
        bind(page, item);
        EXPECT_EQ(natural->Megbízottak(), both);

        // Ticking the box opens the delivery agent's sheet and the two representatives' sheets;
        // the page grows by them and what stands below moves along.
        const int height = page->height();
        const int trusteeTop = page->kyCheckBox1->y();
        clickGlyph(natural->kyCheckBox1);
        ASSERT_TRUE(natural->Kézbesítési());
        ASSERT_TRUE(natural->Kiskorú1() && natural->Kiskorú2());
        // With sheets of 200, 150 and 150 the page has to become 500 higher and kyCheckBox1 has to
        // stand 500 lower. A sheet laid over the controls instead of pushing them down would fail
        // the second check.
        const int grown = natural->Kézbesítési()->height() + natural->Kiskorú1()->height() +
                          natural->Kiskorú2()->height();
        EXPECT_EQ(page->height(), height + grown);
        EXPECT_EQ(page->kyCheckBox1->y(), trusteeTop + grown);
    }
    // A page that leaves them keeps the block's own caption.
    {
        MemberRequest request(dtRegistration, 3);
        TkyMemberPage *page = request.Page(u"TkyCegf03_1"_s);
        ASSERT_TRUE(page);
        // Asked for by the base class TkyTermSzemelyX, which is enough here because the agents,
        // the box and the sheets are all reached through it.
        auto *natural = page->findChild<request::TkyTermSzemelyX *>(
            u"kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1"_s);
        ASSERT_TRUE(natural);
        EXPECT_EQ(natural->Megbízottak(), request::TMegbízottak(request::cmtKézbesítési));
        // Only the difference from the combined caption is required, so the block's own wording
        // may change without touching this test.
        EXPECT_NE(captionOf(natural, natural->kyCheckBox1), caption);
        clickGlyph(natural->kyCheckBox1);
        EXPECT_TRUE(natural->Kézbesítési());
        // With the delivery agent alone chosen, ticking the box opens that one sheet, and the
        // representative's sheet must stay absent.
        EXPECT_FALSE(natural->Kiskorú1());
    }
}

} // namespace request_pages_members_memberpages_test
} // namespace
