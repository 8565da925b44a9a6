/*
 * Ties page names, class descriptors and frames together by one index: PageNames gives the name at
 * it, ClassAt the descriptor, and a FixturePage keeps it to find both again. RegisterPages puts
 * the descriptors into the registry under their names, while Assembly hands them straight to the
 * host through Class, so a page left out of the registry is still laid out. The Build methods add
 * list groups, headers, pages and list items in the order they are to appear. The label text that
 * AssignControls sets, such as P-TkyAlt2 and an element name, is what the print tests read back
 * from the paper.
 */
#pragma once

// Pages for the view's tests: one frame class per page name the view and its print dialog know,
// each a section page that shows its name (and its handler's element) in a printable label, and an
// assembly that lays them out on the request's real handlers as the page library will.

#include "request/pages/pageclassregistry.h"
#include "request/pages/requestpagehost.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/printable.h"
#include "framework/exception.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kysection.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripereference.h"

#include "request/model/altalanosadatok.h"
#include "request/model/requestnodes.h"

#include <QString>
#include <QStringList>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace fixture {

using request::ChildHandler, request::ClearPageClassRegistry, request::IRequestPageAssembly,
    request::IRequestPageHost, request::RegisterPageClass;

// The page names, in the order of their descriptors.
inline const QStringList &PageNames()
{
    // A name's place here is the template argument of its CreatePage and IsPage, so a new name
    // needs kPageClassCount raised with it.
    static const QStringList names = {
        u"TkyFejlec"_s,     u"TkyAdatlap1B"_s,  u"TkyAdatlap2"_s,     u"TkyAdatlap3"_s,
        u"TkyAdatlap5B"_s,  u"TkyAdatlap6"_s,   u"TkyAdatlap8"_s,     u"TkyAdatlap8C"_s,
        u"TkyAdatlap8T"_s,  u"TkyAdatlap9"_s,   u"TkyFejlecAlt"_s,    u"TkyAlt2"_s,
        u"TkyAlt13"_s,      u"TkyFejlecCegf"_s, u"TkyCegf03_1"_s,     u"TkyAdatlap1V1"_s,
        u"TkyAdatlap1V2"_s, u"TkyAdatlap1V4"_s, u"TkyAdatlap1V5"_s,   u"TkyAdatlap5V"_s,
        u"TkyAdatlap4N"_s,  u"TkyNevfogl1"_s,   u"TkyThrowingPage"_s, u"TkyAlt9Fixed"_s,
        u"TkyAlt9"_s,       u"TkyFixedFrame"_s};
    return names;
}
// Must equal the number of names above: with a smaller count the last names have no descriptor,
// with a larger one MakeClasses reads past the end of the list.
constexpr int kPageClassCount = 26;
constexpr int kPageHeight = 300;

// One counter for the whole program, handed out by reference. It goes up with each frame
// constructed and is not lowered when a frame is destroyed, so compare it with an earlier value or
// set it back first.
inline int &FramesMade()
{
    static int made = 0;
    return made;
}

// Declared ahead because FixturePage and IsPage call it, while its definition needs CreatePage,
// which needs the complete FixturePage.
const TkyStripeClass *ClassAt(int index);

// A section page: a label with its name, which prints, and an edit to put the focus in.
class FixturePage : public TkySection
{
public:
    FixturePage(QWidget *parent, int classIndex)
        : TkySection(parent)
        , FClassIndex(classIndex)
        , Label(new TkyLabel(this))
        , SubTitle(new TkyLabel(this))
        , Edit(new TkyEdit(this))
    {
        ++FramesMade();
        resize(700, kPageHeight);
        Label->setGeometry(20, 20, 600, 24);
        // The object name makes this label reachable by a search among the frame's children as
        // well as through the member.
        SubTitle->setObjectName(u"kyLblSubTitle"_s);
        SubTitle->setGeometry(20, 60, 600, 24);
        Edit->setGeometry(20, 120, 300, 26);
    }
    // The descriptor's address is the identity of the class: IsPage compares it, which works
    // because ClassAt gives the same address for an index each time.
    const TkyStripeClass *ClassType() const override { return ClassAt(FClassIndex); }
    // "TkyFixedFrame" keeps its frame: it cannot be unbound.
    bool Unassignable() const override { return Name() != u"TkyFixedFrame"_s; }
    void AssignControls() override
    {
        // The base class goes first, before the node handler is read for the label's text.
        TkySection::AssignControls();
        QString text = u"P-"_s + PageNames().at(FClassIndex);
        // Headers are appended with no handler and show just P-TkyFejlec; a page bound to an
        // Adatlap element shows P-TkyAdatlap8-Adatlap. The hyphen ends the page name for a reader
        // that matches word characters.
        if (NodeHandler())
            text += u"-"_s + NodeHandler()->XMLNode().localName();
        Label->setText(text);
        // The exception comes when the label is printed, not here, so the page can be built, bound
        // and shown like the others.
        if (PageNames().at(FClassIndex) == u"TkyThrowingPage"_s)
            Label->PrintSettings()->SetPrintMethod(
                [](QPainter *, int, int) { throw Exception(u"A lap nem nyomtatható."_s); });
    }
    void UnassignControls() override
    {
        // Undoes AssignControls in reverse order: the label's text goes before the base class
        // unbinds.
        Label->clear();
        TkySection::UnassignControls();
    }
    QString Name() const { return PageNames().at(FClassIndex); }

private:
    // Index into PageNames and ClassAt; fixed when the frame is made.
    int FClassIndex;

public:
    TkyLabel *Label;
    TkyLabel *SubTitle;
    TkyEdit *Edit;
};

// The index is a template argument, so the function needs nothing but the parent to know which
// page to make.
template<int N>
TkyStripe *CreatePage(QWidget *parent)
{
    return new FixturePage(parent, N);
}

// A null stripe belongs to no class and gives false.
template<int N>
bool IsPage(const TkyStripe *stripe)
{
    return stripe && stripe->ClassType() == ClassAt(N);
}

// Expands to one descriptor for each number in the sequence: 2 gives the name TkyAdatlap2 with
// CreatePage<2> and IsPage<2>. It takes the functions' addresses without calling them, so ClassAt
// is not entered again while its static array is being built.
template<int... N>
std::array<TkyStripeClass, sizeof...(N)> MakeClasses(std::integer_sequence<int, N...>)
{
    return {TkyStripeClass{PageNames().at(N), &CreatePage<N>, &IsPage<N>}...};
}

inline const TkyStripeClass *ClassAt(int index)
{
    // Built at the first call and kept to the end of the program, so pointers to its elements stay
    // valid; an index outside the array throws std::out_of_range.
    static const auto classes = MakeClasses(std::make_integer_sequence<int, kPageClassCount>());
    return &classes.at(index);
}

inline const TkyStripeClass *Class(const QString &name)
{
    // An unknown name gives -1, which stops at the assertion in a debug build and otherwise throws
    // from the array's at().
    const int index = int(PageNames().indexOf(name));
    Q_ASSERT(index >= 0);
    return ClassAt(index);
}

// Registers every fixture class under its page name, except those named.
inline void RegisterPages(const QStringList &except = {})
{
    // Clearing first makes repeated calls independent: a class named in except is absent even if
    // an earlier call registered it.
    ClearPageClassRegistry();
    for (int i = 0; i < kPageClassCount; ++i)
        if (!except.contains(PageNames().at(i)))
            RegisterPageClass(PageNames().at(i), ClassAt(i));
}

// Lays the fixture pages out on the request's handlers, as the page library does.
class Assembly : public IRequestPageAssembly
{
public:
    // Heeded by the registration data sheet alone; set it before the request is created, since the
    // pages are built then.
    bool ThrowWhileBuilding = false;
    // A data-sheet page that fails when it prints.
    bool ThrowingPage = false;
    // Section 13 gets this many continuation pages.
    int ContinuationPages = 2;

    // Falls back to the parent when the child is absent, so a page gets a handler whenever the
    // parent is there. Icon handlers mostly come from ChildHandler directly, where null means that
    // the item gets no picture.
    static TkyNodeHandler *Child(TkyNodeHandler *parent, const QString &name)
    {
        TkyNodeHandler *child = parent ? ChildHandler(parent, name) : nullptr;
        return child ? child : parent;
    }

    // A page with a list item (when captioned) showing the state of iconHandler (when given).
    TStripeReference *Page(IRequestPageHost &host, const QString &name, TkyNodeHandler *handler,
                           int group, const QString &caption, TkyNodeHandler *iconHandler)
    {
        // The reference is appended before the list item that points to it. Without a caption
        // there is no item, and the page can be reached only by its place after the captioned page
        // before it.
        TStripeReference *reference = host.AppendStripeReferenceOfClass(Class(name), handler, true);
        if (!caption.isEmpty()) {
            const int index = host.InsertListItemInGroup(caption, group);
            host.SetListItemReference(index, reference);
            if (iconHandler)
                host.CreateListIconHandler(index, iconHandler);
        }
        return reference;
    }

    // A header is appended as a frame, not as a reference, with no handler and no list item, so it
    // cannot be ticked by itself.
    void Header(IRequestPageHost &host, const QString &name, const QString &subTitle = {})
    {
        TkyStripe *frame = host.AppendStripeOfClass(Class(name), nullptr, true);
        frame->setProperty("DocumentType", int(host.DocumentType()));
        if (auto *page = dynamic_cast<FixturePage *>(frame))
            page->SubTitle->setText(subTitle);
    }

    void BuildRegistrationDataSheet(IRequestPageHost &host, TkyNodeHandler *request) override
    {
        // Throws after a group and a header are already in the host, so the failure meets a
        // half-built view and not an empty one.
        if (ThrowWhileBuilding) {
            host.AddListGroup(u"Adatlap"_s);
            Header(host, u"TkyFejlec"_s);
            throw Exception(u"A lapok nem építhetők fel."_s);
        }
        host.SetGroupView(true);
        const int group = host.AddListGroup(u"Adatlap"_s);
        TkyNodeHandler *adatlap = Child(request, u"Adatlap"_s);
        Header(host, u"TkyFejlec"_s);
        Page(host, u"TkyAdatlap1B"_s, adatlap, group, u"Eljárás adatai"_s,
             ChildHandler(adatlap, u"EljárásAdatai"_s));
        // Stands after the first captioned page, so with everything ticked the failure comes in
        // the middle of the job.
        if (ThrowingPage)
            Page(host, u"TkyThrowingPage"_s, adatlap, group, u"Hibás lap"_s,
                 ChildHandler(adatlap, u"EljárásAdatai"_s));
        Page(host, u"TkyAdatlap2"_s, adatlap, group, u"A cég elnevezése"_s, nullptr);
        Page(host, u"TkyAdatlap3"_s, adatlap, group, u"A cég székhelye"_s, nullptr);
        Page(host, u"TkyAdatlap5B"_s, adatlap, group, u"Költségtérítés, illeték"_s, nullptr);
        Page(host, u"TkyAdatlap6"_s, adatlap, group, u"Mellékletek"_s,
             ChildHandler(adatlap, u"Mellékletek"_s));
        Page(host, u"TkyAdatlap8"_s, adatlap, group, u"ÁFA nyilatkozat"_s,
             ChildHandler(adatlap, u"ÁfaNyilatkozat"_s));
        // These two have no captions and print along with the VAT declaration above them.
        Page(host, u"TkyAdatlap8C"_s, adatlap, group, {}, nullptr);
        Page(host, u"TkyAdatlap8T"_s, adatlap, group, {}, nullptr);
        Page(host, u"TkyAdatlap9"_s, adatlap, group, u"Jogi képviselő adatai"_s,
             ChildHandler(adatlap, u"JogiKépviselőAdatai"_s));
    }

    void BuildChangeDataSheet(IRequestPageHost &host, TkyNodeHandler *request) override
    {
        host.SetGroupView(true);
        const int group = host.AddListGroup(u"Adatlap"_s);
        TkyNodeHandler *adatlap = Child(request, u"Adatlap"_s);
        // The fallbacks chain: without its own element this is the data sheet's handler, and
        // without that the request's.
        TkyNodeHandler *eljárás = Child(adatlap, u"EljárásAdatai"_s);
        Header(host, u"TkyFejlec"_s);
        Page(host, u"TkyAdatlap1V1"_s, adatlap, group, u"Cégjegyzékszám"_s, nullptr);
        Page(host, u"TkyAdatlap1V2"_s, eljárás, group, u"Eljárás adatai"_s, eljárás);
        Page(host, u"TkyAdatlap1V4"_s, eljárás, group, {}, nullptr);
        Page(host, u"TkyAdatlap1V5"_s, eljárás, group, {}, nullptr);
        Page(host, u"TkyAdatlap2"_s, adatlap, group, u"A cég elnevezése"_s, nullptr);
        Page(host, u"TkyAdatlap3"_s, adatlap, group, u"A cég székhelye"_s, nullptr);
        Page(host, u"TkyAdatlap5V"_s, adatlap, group, u"Költségtérítés, illeték"_s, nullptr);
        Page(host, u"TkyAdatlap6"_s, adatlap, group, u"Mellékletek"_s,
             ChildHandler(adatlap, u"Mellékletek"_s));
        Page(host, u"TkyAdatlap9"_s, adatlap, group, u"Jogi képviselő adatai"_s,
             ChildHandler(adatlap, u"JogiKépviselőAdatai"_s));
    }

    void GeneralData(IRequestPageHost &host, TkyNodeHandler *request)
    {
        const int group = host.AddListGroup(u"Általános adatok"_s);
        // Child may give back the request itself, which is not of this type; the cast then yields
        // null and both sections are bound to the request.
        auto *általános =
            dynamic_cast<request::TÁltalánosAdatokBase *>(Child(request, u"ÁltalánosAdatok"_s));
        Header(host, u"TkyFejlecAlt"_s);
        TkyNodeHandler *rovat2 = általános ? általános->Rovat_02 : request;
        TkyNodeHandler *rovat13 = általános ? általános->Rovat_13 : request;
        Page(host, u"TkyAlt2"_s, rovat2, group, u"2 - Cégnév"_s, rovat2);
        auto *first = dynamic_cast<TSectionReference *>(
            Page(host, u"TkyAlt13"_s, rovat13, group, u"13 - Képviseletre jogosultak"_s, rovat13));
        // Continuation pages of section 13, chained as the continue box chains them.
        TSectionReference *last = first;
        // Each new page is inserted after the last and linked from it. With 2 continuation pages
        // the chain is first, second, third, so section 13 has three pages behind one list item. A
        // null reference ends the loop.
        for (int i = 0; i < ContinuationPages && last; ++i) {
            auto *next = dynamic_cast<TSectionReference *>(
                host.InsertStripeReferenceOfClassAfter(Class(u"TkyAlt13"_s), last, true, rovat13));
            last->SetNextSection(next);
            last = next;
        }
    }

    void BuildRegistrationGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                      TFirmTypeID) override
    {
        GeneralData(host, request);
    }

    void BuildChangeGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                TFirmTypeID) override
    {
        GeneralData(host, request);
    }

    void BuildFormDependentData(IRequestPageHost &host, TkyNodeHandler *request,
                                TFirmTypeID firmTypeID) override
    {
        // The group is added before the form is looked at, so forms other than 3 get the group
        // with no items.
        const int group = host.AddListGroup(u"Cégformától függő adatok"_s);
        if (firmTypeID != 3)
            return;
        TkyNodeHandler *cegf = Child(request, u"CégformátólFüggőAdatok"_s);
        Header(host, u"TkyFejlecCegf"_s, u"A közkereseti társaság adatai"_s);
        Page(host, u"TkyCegf03_1"_s, cegf, group, u"1 - A tag(ok) adatai"_s, cegf);
    }

    void BuildNameReservationPages(IRequestPageHost &host, TkyNodeHandler *rootHandler) override
    {
        // This build starts from an empty list and has no groups; its items are added with
        // AddListItem instead of InsertListItemInGroup.
        host.ClearList();
        host.SetGroupView(false);
        TkyNodeHandler *k = Child(rootHandler, u"NévfoglalásiKérelem"_s);
        TkyNodeHandler *a = Child(k, u"Adatlap"_s);
        struct Row
        {
            QString caption, page;
            TkyNodeHandler *handler;
            TkyNodeHandler *icon;
        };
        // Here the heading is a list item like the others, so it can be ticked. Only the
        // representative's row carries a state picture.
        const Row rows[] = {
            {u"Névfoglalási kérelem"_s, u"TkyFejlec"_s, nullptr, nullptr},
            {u"Cégjegyzékszám"_s, u"TkyAdatlap1V1"_s, Child(a, u"Cégjegyzékszám"_s), nullptr},
            {u"Elnevezés"_s, u"TkyAdatlap2"_s, a, nullptr},
            {u"A cég (leendő) székhelye"_s, u"TkyAdatlap3"_s, a, nullptr},
            {u"Illeték"_s, u"TkyAdatlap4N"_s, a, nullptr},
            {u"A (leendő) cég lefoglalni kívánt elnevezése"_s, u"TkyNevfogl1"_s,
             Child(k, u"Névfoglalások"_s), nullptr},
            {u"Jogi képviselő adatai"_s, u"TkyAdatlap9"_s, a,
             ChildHandler(a, u"JogiKépviselőAdatai"_s)},
        };
        for (const Row &row : rows) {
            const int index = host.AddListItem(row.caption, -1);
            TkyStripe *frame = host.AppendStripeOfClass(Class(row.page), row.handler, true);
            // The host returns a frame, while the list item needs a reference. If none is found
            // for the frame, the last one in the list is taken, which is where an appended page
            // stands; with an empty list it stays null.
            TStripeReference *reference = host.StripeReferenceList().StripeReferenceOf(frame);
            if (!reference && host.StripeReferenceList().Count() > 0)
                reference = host.StripeReferenceList().Item(host.StripeReferenceList().Count() - 1);
            host.SetListItemReference(index, reference);
            if (row.icon)
                host.CreateListIconHandler(index, row.icon);
        }
    }
};

} // namespace fixture
