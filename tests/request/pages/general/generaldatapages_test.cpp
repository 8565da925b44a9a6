// The general-data pages of sections 1 to 13 in a real request view.
#include "request/pages/general/kyalt1.h"
#include "request/pages/general/kyalt10.h"
#include "request/pages/general/kyalt11.h"
#include "request/pages/general/kyalt13.h"
#include "request/pages/general/kyalt2.h"
#include "request/pages/general/kyalt3.h"
#include "request/pages/general/kyalt4.h"
#include "request/pages/general/kyalt5.h"
#include "request/pages/general/kyalt6.h"
#include "request/pages/general/kyalt7.h"
#include "request/pages/general/kyalt8.h"
#include "request/pages/general/kyaltpage.h"
#include "request/pages/languagelist.h"

#include "../pagetesting.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/clock.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/sectionlist.h"
#include "framework/rovat.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kydigitalsigningcertificate.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/blocks/kytisztseg.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegazonosito.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/tisztseg.h"
#include "request/pages/pageclassregistry.h"
#include "request/pages/requestpage.h"
#include "request/view/kypaper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
namespace request_pages_general_generaldatapages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

namespace {

// Both fixtures below create their requests with this firm type, and no test passes another, so
// page sets and section contents are comparable between tests.
constexpr TFirmTypeID Kft = 3;

// A request of either kind in the real view, with every page class registered.
struct View
{
    explicit View(TDocumentType kind, TFirmTypeID firmTypeID = Kft)
    {
        // The registry is shared by the whole process, so it is emptied before being filled,
        // whatever an earlier test left in it. Registration comes before the request is created
        // and shown, so that the page classes are known by the time the paper needs them.
        ClearPageClassRegistry();
        RegisterRequestPages();
        workspace.NewRequest(kind, firmTypeID);
        workspace.ShowRequestTab();
        showActive(workspace.Form);
    }
    // The order matters: the view goes first, while the page classes are still registered. The
    // founding document's date handler is a global that points into this request, so it is reset
    // before the workspace member is destroyed and the next test starts without a stale pointer.
    ~View()
    {
        workspace.FreeView();
        SetFoundingDocumentDateHandler(nullptr);
        ClearPageClassRegistry();
    }

    TkyPaper *Paper() const { return workspace.View->Paper(); }

    // Collects the references in paper order. A page class occurs once for each item of its
    // section, so three items in section 13 give three references. References without a stripe
    // class are skipped before the name is read.
    QList<TStripeReference *> References(const QString &pageClass) const
    {
        QList<TStripeReference *> found;
        for (TStripeReference *reference : Paper()->StripeReferenceList())
            if (reference->StripeClass() && reference->StripeClass()->Name == pageClass)
                found.append(reference);
        return found;
    }

    // The page's frame, scrolled into view: only displayed pages have frames.
    TkyStripe *Show(TStripeReference *reference)
    {
        // VertScrollBy takes a distance, not a target, so the current position is subtracted: a
        // page top at 2400 with the paper at 900 scrolls by 1500, and a page above the current
        // position gives a negative distance. Events are then processed before the frame is asked
        // for.
        Paper()->VertScrollBy(Paper()->PaperTopOf(reference) - Paper()->VertScrollPosition());
        QCoreApplication::processEvents();
        return reference->Stripe();
    }
    // An index past the last page gives a null pointer instead of an out-of-range access, so the
    // callers' ASSERT_TRUE reports a missing page and ends the test there.
    TkyStripe *Show(const QString &pageClass, int index = 0)
    {
        const QList<TStripeReference *> references = References(pageClass);
        return index < references.size() ? Show(references.at(index)) : nullptr;
    }

    // Declared before the workspace and therefore destroyed after it, so the recorder is still in
    // place while the workspace is torn down.
    RecordingMessages messages;
    RequestWorkspace workspace;
};

// The text of an element under the page's handler, found by its path.
QString elementText(TkyStripe *page, const QStringList &path)
{
    // The path starts below the page's own element and goes down one child name at a time:
    // "TagoltCím", "Hely" leads from the section item to its address and then to the settlement.
    // An empty path would read the page's own element.
    IkyXMLHandlerComponent *handler = page->NodeHandler();
    for (const QString &name : path) {
        int position = 0;
        handler = PageChild(handler, name, position);
    }
    return handler->NodeText();
}

using TControlOf = std::function<QWidget *(TkyStripe *)>;

// Turns a pointer to a control member into a function that can be stored in a table before any
// page exists. The page is supplied later; if it has another class the cast fails and the result
// is null, which the test reports instead of reading a member of the wrong type.
template<class Page, class Control>
TControlOf pageControl(Control *Page::*member)
{
    return [member](TkyStripe *page) -> QWidget * {
        auto *typed = dynamic_cast<Page *>(page);
        return typed ? typed->*member : nullptr;
    };
}

// The settlement field lies inside the page's address block, one level deeper than a pointer to a
// member of the page can reach, so the address pages need this separate getter. It returns null
// for a page of another class, just as pageControl does.
template<class Page>
TControlOf addressSettlement()
{
    return [](TkyStripe *page) -> QWidget * {
        auto *typed = dynamic_cast<Page *>(page);
        return typed ? typed->kyAddress1->kyEditWithList2 : nullptr;
    };
}

} // namespace

// Each row types into one control and reads the element behind it. The typed and written texts
// differ where the control normalises its input: "HU" becomes "hu", "huf" becomes "HUF", and
// "20240115" becomes "2024-01-15". The other rows must arrive unchanged, accents included.
TEST(GeneralDataPages, ControlsWriteTheirElements)
{
    struct Case
    {
        const char *pageClass;
        TDocumentType kind;
        TControlOf control;
        QString typed;
        QStringList path;
        QString written;
    };
    const Case cases[] = {
        {"TkyAlt2",
         dtRegistration,
         pageControl(&TkyAlt2::kyMemo1),
         u"Példa Kft."_s,
         {u"Név"_s},
         u"Példa Kft."_s},
        {"TkyAlt2",
         dtRegistration,
         pageControl(&TkyAlt2::kyEdit1),
         u"1234/2020"_s,
         {u"KormányhatározatSzáma"_s},
         u"1234/2020"_s},
        {"TkyAlt3",
         dtRegistration,
         pageControl(&TkyAlt3::kyMemo1),
         u"Példa"_s,
         {u"Név"_s},
         u"Példa"_s},
        {"TkyAlt4",
         dtRegistration,
         pageControl(&TkyAlt4::kyMemo1),
         u"Example Ltd."_s,
         {u"Név"_s},
         u"Example Ltd."_s},
        {"TkyAlt4",
         dtRegistration,
         pageControl(&TkyAlt4::kyEditWithList1),
         u"HU"_s,
         {u"Nyelv"_s},
         u"hu"_s},
        {"TkyAlt5",
         dtRegistration,
         addressSettlement<TkyAlt5>(),
         u"Győr"_s,
         {u"TagoltCím"_s, u"Hely"_s},
         u"Győr"_s},
        {"TkyAlt6",
         dtChange,
         addressSettlement<TkyAlt6>(),
         u"Pécs"_s,
         {u"TagoltCím"_s, u"Hely"_s},
         u"Pécs"_s},
        {"TkyAlt7",
         dtRegistration,
         addressSettlement<TkyAlt7>(),
         u"Wien"_s,
         {u"TagoltCím"_s, u"Hely"_s},
         u"Wien"_s},
        {"TkyAlt8",
         dtRegistration,
         pageControl(&TkyAlt8::kyDate1),
         u"20240115"_s,
         {u"OkiratDátuma"_s},
         u"2024-01-15"_s},
        {"TkyAlt10",
         dtChange,
         pageControl(&TkyAlt10::kyDate1),
         u"20301231"_s,
         {u"BefejezésIdeje"_s},
         u"2030-12-31"_s},
        {"TkyAlt11",
         dtRegistration,
         pageControl(&TkyAlt11::kyNumEdit2),
         u"3000000"_s,
         {u"Összeg"_s},
         u"3000000"_s},
        {"TkyAlt11", dtChange, pageControl(&TkyAlt11::kyEdit1), u"huf"_s, {u"Pénznem"_s}, u"HUF"_s},
    };
    for (const Case &c : cases) {
        const QString pageClass = QString::fromLatin1(c.pageClass);
        SCOPED_TRACE(pageClass.toStdString() + " " + c.path.join(u'/').toStdString());
        // A new request for every row, so text typed for one row cannot satisfy another row on the
        // same page, as with the two rows for TkyAlt2.
        View view(c.kind);
        TkyStripe *page = view.Show(pageClass);
        ASSERT_TRUE(page);
        QWidget *widget = c.control(page);
        ASSERT_TRUE(widget);
        // The keys are typed into the focused control, and the element is read while the focus is
        // still there. The value therefore has to reach the document during typing, not only when
        // the user leaves the field.
        widget->setFocus();
        typeText(widget, c.typed);
        EXPECT_EQ(elementText(page, c.path), c.written);
    }
}

TEST(GeneralDataPages, LanguageListLinesWriteTheirCodes)
{
    // Lines and Codes are parallel lists: the code at index i belongs to the line at index i. The
    // sizes are asserted, not just expected, because first() and last() below need lists that are
    // not empty.
    const TLanguageList &languages = LanguageList();
    ASSERT_EQ(languages.Lines.size(), 184);
    ASSERT_EQ(languages.Codes.size(), 184);
    EXPECT_EQ(languages.Lines.first(), u"abház [ab]"_s);
    EXPECT_EQ(languages.Lines.last(), u"zulu [zu]"_s);
    EXPECT_TRUE(languages.Codes.contains(u"bh"_s));
    EXPECT_FALSE(languages.Codes.contains(u"sh"_s));
    // Hungarian collation: accented initials sort with their base letters, not after "z".
    const auto indexOf = [&languages](const QString &line) {
        // Gives -1 for a line that is not in the list. The loop below first proves that the
        // accented lines are present, because -1 on the left side of the later comparisons would
        // make them pass for a missing line.
        return languages.Lines.indexOf(line);
    };
    for (const QString &line :
         {u"angol [en]"_s, u"görög (modern, 1453-) [el]"_s, u"magyar [hu]"_s, u"német [de]"_s,
          u"norvég bokmål [nb]"_s, u"észt [et]"_s, u"ír [ga]"_s, u"örmény [hy]"_s, u"üzbég [uz]"_s,
          u"divehi [dv]"_s, u"spanyol [es]"_s})
        EXPECT_GE(indexOf(line), 0) << line.toStdString();
    // A plain comparison of character codes would fail here: "é" is U+00E9 and "z" is U+007A, so
    // "észt" would land behind "zulu" instead of before "finn". The next three lines check the
    // same for "í", "ö" and "ü".
    EXPECT_LT(indexOf(u"észt [et]"_s), indexOf(u"finn [fi]"_s));
    EXPECT_LT(indexOf(u"ír [ga]"_s), indexOf(u"japán [ja]"_s));
    EXPECT_LT(indexOf(u"örmény [hy]"_s), indexOf(u"perzsa [fa]"_s));
    EXPECT_LT(indexOf(u"üzbég [uz]"_s), indexOf(u"vallon [wa]"_s));
    // Ties the two lists together entry by entry. Sorting one of them without the other would keep
    // both sizes right and still pair a language with a wrong code.
    for (qsizetype i = 0; i < languages.Lines.size(); ++i)
        EXPECT_TRUE(languages.Lines.at(i).endsWith(u" ["_s + languages.Codes.at(i) + u"]"_s));

    // Typed in upper case or chosen from the list, the page writes the code.
    View view(dtRegistration);
    auto *page = dynamic_cast<TkyAlt4 *>(view.Show(u"TkyAlt4"_s));
    ASSERT_TRUE(page);
    TkyEditWithList *list = page->kyEditWithList1;
    EXPECT_EQ(list->Lines(), languages.Lines);
    list->setFocus();
    // The drop-down's view is reached through DropList(), which is asserted only after the list
    // has been opened.
    list->DropListDown();
    ASSERT_TRUE(list->DropList());
    const int magyar = int(indexOf(u"magyar [hu]"_s));
    QAbstractItemView *rows = list->DropList()->view();
    // The wanted line can lie outside the visible part of a list of 184 entries, so it is scrolled
    // into view before it is chosen.
    rows->scrollTo(rows->model()->index(magyar, 0));
    chooseDropListLine(*list, magyar);
    // The chosen line is "magyar [hu]", but both the element and the field end up with the bare
    // code "hu"; the descriptive line is only for choosing.
    EXPECT_EQ(elementText(page, {u"Nyelv"_s}), u"hu"_s);
    EXPECT_EQ(list->text(), u"hu"_s);
}

namespace {

using TAltPageOf = std::function<TkyAltPage *(TkyStripe *)>;

// The change-only controls of a page: none is left in a registration.
void expectNoChangeControls(const TkyAltPage *page)
{
    // A registration must have both the pointers cleared and the widgets gone. The search by
    // object name below finds a widget that is still a child of the page although its pointer is
    // null.
    EXPECT_EQ(page->kyLabel11, nullptr);
    EXPECT_EQ(page->kyDate3, nullptr);
    EXPECT_EQ(page->kyCheckBox1, nullptr);
    // Freed, not only forgotten.
    for (const QString &name : {u"kyLabel11"_s, u"kyDate3"_s, u"kyCheckBox1"_s})
        EXPECT_EQ(page->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly), nullptr)
            << name.toStdString();
}

} // namespace

// Each page is built twice. The change request supplies the expected height from the positions of
// its own controls, and the registration must then have exactly that height, so the test holds no
// pixel positions of its own.
TEST(GeneralDataPages, RegistrationRemovesTheChangeControlsAndShortensThePage)
{
    // The rule's height is computed from the same page built in a change request.
    enum Rule { B, F, M };
    struct Case
    {
        const char *pageClass;
        Rule rule;
        // Set only in the rows of rule B. The other rows leave it empty, and calling an empty
        // std::function throws, so only the B branch of the switch may use it.
        TControlOf bottom; // B
        int extra;         // B
        bool continueBox;  // kept in a registration
    };
    const Case cases[] = {
        {"TkyAlt2", B, pageControl(&TkyAlt2::kyEdit1), 6, false},
        {"TkyAlt3", B, pageControl(&TkyAlt3::kyMemo1), 6, false},
        {"TkyAlt4", F, {}, 0, true},
        {"TkyAlt5", B, pageControl(&TkyAlt5::kyAddress1), 6, false},
        {"TkyAlt6", F, {}, 0, true},
        {"TkyAlt7", F, {}, 0, true},
        {"TkyAlt10", M, {}, 0, false},
        {"TkyAlt11", B, pageControl(&TkyAlt11::kyEdit1), 3, false},
    };
    for (const Case &c : cases) {
        const QString pageClass = QString::fromLatin1(c.pageClass);
        SCOPED_TRACE(c.pageClass);
        int expectedHeight = 0;
        {
            // This view lives in a block of its own because its destructor clears the shared page
            // registry. If it overlapped with the registration's view, it would take away the
            // classes that view has just registered.
            View change(dtChange);
            auto *page = dynamic_cast<TkyAltPage *>(change.Show(pageClass));
            ASSERT_TRUE(page);
            ASSERT_TRUE(page->kyCheckBox1);
            ASSERT_TRUE(page->kyCheckBox2);
            EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox2);
            // B ends the page a fixed gap below a control. QRect::bottom() is the last row inside,
            // hence the 1: a control at y 200 with height 24 has bottom 223, and with extra 6 the
            // page is 230 high. F puts the continue box in the row of the removed change date: a
            // date at y 300 and a box 20 high give 320. M takes the page's minimum height.
            switch (c.rule) {
            case B:
                expectedHeight = c.bottom(page)->geometry().bottom() + 1 + c.extra;
                break;
            case F:
                ASSERT_TRUE(page->kyDate3);
                expectedHeight = page->kyDate3->y() + page->kyCheckBox2->height();
                break;
            case M:
                expectedHeight = page->minimumHeight();
                break;
            }
            // Without this the comparison further down could pass on a page that never gets
            // shorter: the change page has to be taller than the height expected of the
            // registration.
            EXPECT_GT(page->height(), expectedHeight);
        }
        View registration(dtRegistration);
        auto *page = dynamic_cast<TkyAltPage *>(registration.Show(pageClass));
        ASSERT_TRUE(page);
        expectNoChangeControls(page);
        // The continue box survives only in the three rows of rule F. In the others it must be
        // null, and ContinueCheckbox() must then return null as well, not a pointer to the freed
        // box.
        EXPECT_EQ(page->kyCheckBox2 != nullptr, c.continueBox);
        EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox2);
        EXPECT_EQ(page->height(), expectedHeight);
        if (c.rule == F) {
            // The page has to end exactly where the box ends. Together with the height this proves
            // that the box itself moved up to the date's row; a page that was merely cut shorter
            // would fail here.
            EXPECT_EQ(page->kyCheckBox2->geometry().bottom() + 1, expectedHeight);
        }
    }
}

TEST(GeneralDataPages, PagesWithoutChangeControlsKeepTheirLayout)
{
    {
        View registration(dtRegistration);
        auto *alt1 = dynamic_cast<TkyAlt1 *>(registration.Show(u"TkyAlt1"_s));
        ASSERT_TRUE(alt1);
        EXPECT_EQ(alt1->kyLabel1->text(), u"1/1"_s);
        EXPECT_EQ(alt1->ContinueCheckbox(), nullptr);
        EXPECT_TRUE(alt1->findChildren<TkyCheckBox *>().isEmpty());
        // The section's element is bound to a label, so the firm's form is shown and not typed.
        // The check that its text is not empty comes before the comparison, because two empty
        // texts would also be equal.
        IkyXMLHandlerComponent *cégforma = alt1->SectionNodeHandler();
        ASSERT_TRUE(cégforma);
        EXPECT_EQ(cégforma->XMLInputControl(), alt1->kyXMLLabel2);
        EXPECT_FALSE(cégforma->NodeText().isEmpty());
        EXPECT_EQ(alt1->kyXMLLabel2->text(), cégforma->NodeText());
    }

    // Page 8 keeps its continue box in both kinds; the date stands 6 pixels right of its label.
    for (TDocumentType kind : {dtRegistration, dtChange}) {
        SCOPED_TRACE(int(kind));
        // Page 8 adapts only the wording of its label to the kind of request. The two texts differ
        // in length, so the date field's position has to follow the label's width and cannot be
        // fixed.
        View view(kind);
        auto *alt8 = dynamic_cast<TkyAlt8 *>(view.Show(u"TkyAlt8"_s));
        ASSERT_TRUE(alt8);
        ASSERT_TRUE(alt8->kyCheckBox2);
        EXPECT_EQ(alt8->ContinueCheckbox(), alt8->kyCheckBox2);
        EXPECT_EQ(alt8->kyLabel2->text(), kind == dtChange
                                              ? u"A létesítő okirat módosításának kelte:"_s
                                              : u"A létesítő okirat kelte:"_s);
        // The 1 makes up for QRect::right(), which is the last column inside the label: a label at
        // x 10 with width 100 has right 109, and the date then stands at 116, leaving 6 free
        // columns.
        EXPECT_EQ(alt8->kyDate1->x(), alt8->kyLabel2->geometry().right() + 1 + 6);
        EXPECT_GE(alt8->height(), alt8->kyCheckBox2->geometry().bottom() + 1);
        // Other dates of the request take this one.
        ASSERT_TRUE(FoundingDocumentDateHandler());
        EXPECT_EQ(FoundingDocumentDateHandler()->XMLInputControl(), alt8->kyDate1);
    }
}

// TkyAlt10 is the one page in the table without a change date, but it still has the deleted mark,
// so the checks on the mark stand outside the condition.
TEST(GeneralDataPages, ChangeRequestsBindTheChangeDateAndTheDeletedMark)
{
    struct Case
    {
        const char *pageClass;
        bool changeDate;
    };
    const Case cases[] = {{"TkyAlt2", true},   {"TkyAlt3", true}, {"TkyAlt4", true},
                          {"TkyAlt5", true},   {"TkyAlt6", true}, {"TkyAlt7", true},
                          {"TkyAlt10", false}, {"TkyAlt11", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pageClass);
        View view(dtChange);
        auto *page = dynamic_cast<TkyAltPage *>(view.Show(QString::fromLatin1(c.pageClass)));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->kyDate3 != nullptr, c.changeDate);
        if (page->kyDate3) {
            EXPECT_EQ(page->kyLabel11->text(), u"A változás időpontja:"_s);
            page->kyDate3->setFocus();
            typeText(page->kyDate3, u"20240301"_s);
            EXPECT_EQ(elementText(page, {u"VáltozásIdőpontja"_s}), u"2024-03-01"_s);
        }
        ASSERT_TRUE(page->kyCheckBox1);
        EXPECT_EQ(page->kyCheckBox1->Caption(), u"Törölve:"_s);
        EXPECT_EQ(page->kyCheckBox2->Caption(), u"Folytatás:"_s);
        ASSERT_TRUE(page->Törölve());
        EXPECT_EQ(page->Törölve()->XMLInputControl(), page->kyCheckBox1);
        // Clicked twice because clearing the mark has to write "false"; it must not leave the
        // element empty or keep the earlier "true".
        clickGlyph(page->kyCheckBox1);
        EXPECT_EQ(page->Törölve()->NodeText(), u"true"_s);
        clickGlyph(page->kyCheckBox1);
        EXPECT_EQ(page->Törölve()->NodeText(), u"false"_s);
    }
}

TEST(GeneralDataPages, TheSeatsDeletedMarkRunsItsAddressChecksAgainAtOnce)
{
    View view(dtChange);
    auto *page = dynamic_cast<TkyAlt5 *>(view.Show(u"TkyAlt5"_s));
    ASSERT_TRUE(page);
    auto *item = dynamic_cast<TkyNodeHandler *>(page->NodeHandler());
    ASSERT_TRUE(item);
    request::TTagoltCím *cím = page->kyAddress1->TagoltCím();
    ASSERT_TRUE(cím);
    // Nothing but the page runs the street-type check again: the mark is no child of the seat.
    int checks = 0;
    // The original check is kept and called from inside the counting one, so the element's state
    // is worked out as before and only the number of runs is added.
    const TQueryState check = cím->Jelleg->OnQueryState();
    cím->Jelleg->SetOnQueryState([&checks, check](IkyXMLHandlerComponent *sender) {
        ++checks;
        if (check)
            check(sender);
    });
    // Brings the states up to date first. With a valid state on the street type, asking for it
    // again need not run the check, so a run counted after the click shows that the click made the
    // state invalid. The runs of this preparation are then discarded by setting the counter back
    // to 0.
    item->State();
    cím->Jelleg->State();
    ASSERT_TRUE(cím->Jelleg->StateValid());
    checks = 0;

    clickGlyph(page->kyCheckBox1);
    cím->Jelleg->State();

    // At least one run is required, not exactly one, since the page may cause the state to be
    // worked out more than once for a single click.
    EXPECT_GE(checks, 1);
    EXPECT_EQ(page->Törölve()->NodeText(), u"true"_s);
    // The counting function refers to a local variable of this test, which is destroyed before the
    // view. The original check has to be back in place before that, as the view could still ask
    // for the state while it closes.
    cím->Jelleg->SetOnQueryState(check);
}

TEST(GeneralDataPages, FoundingDocumentDateTakesTodayFromTheProgramsClock)
{
    // A fixed clock makes the expected date independent of the day the test runs. SetClock returns
    // the function it replaces, which is kept to be put back at the end.
    const TClockFunction previous =
        SetClock([] { return QDateTime(QDate(2025, 3, 14), QTime(23, 59)); });
    {
        View view(dtRegistration);
        auto *page = dynamic_cast<TkyAlt8 *>(view.Show(u"TkyAlt8"_s));
        ASSERT_TRUE(page);
        // Ticking the date's own box fills in today, and clearing it must empty the element again,
        // not leave the date behind an unticked box.
        clickGlyph(page->kyDate1->CheckBox());
        EXPECT_EQ(elementText(page, {u"OkiratDátuma"_s}), u"2025-03-14"_s);
        EXPECT_TRUE(page->kyDate1->IsChecked());
        clickGlyph(page->kyDate1->CheckBox());
        EXPECT_EQ(elementText(page, {u"OkiratDátuma"_s}), QString());
        EXPECT_FALSE(page->kyDate1->IsChecked());
    }
    // Restored only after the block above has destroyed the view, so the page never sees the clock
    // change under it. Later tests in the same process depend on this.
    SetClock(previous);
}

namespace {

// A request of either kind whose section 13 holds items, outside any view.
struct Section13
{
    // Opens an empty document of the wanted kind and walks down to section 13. The element below
    // the root has a different name in each kind, so the name must be chosen by the same condition
    // as the document.
    Section13(TDocumentType kind, int items)
    {
        if (kind == dtRegistration)
            document.OpenEmptyRegDocument(Kft);
        else
            document.OpenEmptyChangeDocument(Kft);
        TkyNodeHandler *root = document.kyDocument()->DocumentElementHandler();
        TkyNodeHandler *kérelem =
            request::ChildHandler(root, kind == dtRegistration ? u"CégbejegyzésiKérelem"_s
                                                               : u"VáltozásbejegyzésiKérelem"_s);
        auto *általános = dynamic_cast<request::TÁltalánosAdatokBase *>(
            request::ChildHandler(kérelem, u"ÁltalánosAdatok"_s));
        rovat = általános->Rovat_13;
        // Adds only the items still missing: a document that already has enough is left as it is.
        // The count is a minimum, since surplus items are not removed.
        while (rovat->AlrovatCount() < items)
            rovat->ContinueLastAlrovat();
    }
    request::TAlrovat_13 *Item(int index) const
    {
        return dynamic_cast<request::TAlrovat_13 *>(rovat->GetAlrovat(index));
    }
    // Every element of the item the page shows through a control of its own.
    static QList<IkyXMLHandlerComponent *> Shown(request::TAlrovat_13 *item)
    {
        // The order is part of the contract: the page 13 test compares this list index by index
        // with its own list of controls. An element added here needs its control at the same place
        // there.
        return {item->KépviseletMódja,          item->MeghatározóAláíró,
                item->MásikAláíróNeve,          item->Tisztség->VezetőTisztségviselő,
                item->Tisztség->Tisztségviselő, item->TermészetesSzemély->Személymutató->Név,
                item->CímpéldányCsatolva,       item->Jogviszony->Kezdete,
                item->Jogviszony->Vége};
    }
    RecordingMessages messages;
    request::TRequestDocument document;
    // Points into the document above and is not owned here, so the items taken from it are valid
    // only as long as this object lives.
    TRovat *rovat = nullptr;
};

} // namespace

// Runs the life of a pooled page by hand, without a paper: create, bind the first item, release
// it, bind the second. A leftover from the first item would show up as a wrong binding, a shifted
// control or text in the wrong item.
TEST(GeneralDataPages, Page13GoesBackToThePoolAndBindsTheNextItem)
{
    int registrationHeight = 0; // rule F, from the page built in a change request
    // The change request must come first: its pass computes registrationHeight, which the
    // registration's pass compares against. In the reverse order the comparison would be made with
    // 0.
    for (TDocumentType kind : {dtChange, dtRegistration}) {
        SCOPED_TRACE(int(kind));
        Section13 request(kind, 2);
        // The page is created without a parent, so the unique_ptr is its only owner. It is
        // declared after the request and so destroyed before the document whose elements it was
        // bound to.
        std::unique_ptr<TkyAlt13> page(
            static_cast<TkyAlt13 *>(PageClass<TkyAlt13>()->Create(nullptr)));
        ASSERT_TRUE(page->Unassignable());
        EXPECT_EQ(page->ContinueCheckbox(), page->kyCheckBox9);
        auto *person = page->kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
        EXPECT_EQ(page->kyDigitalSigningCertificate1->parentWidget(), person);
        // The certificate block is a child of the person block, so this position is relative to
        // that block. It is compared after the second binding, where moving the block again would
        // show.
        const QPoint certificateAt = page->kyDigitalSigningCertificate1->pos();

        // The item is set before the controls are assigned, because they are bound to its
        // elements. unbind goes the other way round: the controls let go while the page still
        // knows its item.
        const auto bind = [&page](request::TAlrovat_13 *item) {
            page->SetNodeHandler(item);
            page->AssignControls();
        };
        const auto unbind = [&page] {
            page->UnassignControls();
            page->SetNodeHandler(nullptr);
        };

        bind(request.Item(0));
        request::TAlrovat_13 *first = request.Item(0);
        EXPECT_EQ(page->Alrovat13(), first);
        const QList<QWidget *> controls = {page->kyRadioButton1,
                                           page->kyCheckBox1,
                                           page->kyEdit1,
                                           page->kyTisztseg->kyEdtVezetőTisztségviselő,
                                           page->kyTisztseg->kyEdtTisztségviselő,
                                           person->kyEdit1,
                                           page->kyCheckBox2,
                                           page->kyDate1,
                                           page->kyDate2};
        const QList<IkyXMLHandlerComponent *> shown = Section13::Shown(first);
        const IkyXMLInputControl *group = page->kyRadioButtonGroup1;
        // The three options share one element, which is bound to their group and not to a single
        // button. That is why the loop below starts at 1; the first entry of controls only keeps
        // the two lists in step.
        EXPECT_EQ(shown.at(0)->XMLInputControl(), group);
        for (qsizetype i = 1; i < shown.size(); ++i)
            EXPECT_EQ(dynamic_cast<QWidget *>(shown.at(i)->XMLInputControl()), controls.at(i)) << i;
        EXPECT_EQ(page->kyTisztseg->NodeHandler(), first->Tisztség);
        EXPECT_EQ(page->kyDigitalSigningCertificate1->NodeHandler(),
                  first->TermészetesSzemély->AláíróTanúsítvány);
        EXPECT_EQ(page->kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1->Cégmutató(), first->Cégmutató);
        if (kind == dtRegistration) {
            EXPECT_EQ(page->kyCheckBox8, nullptr);
            EXPECT_EQ(page->kyDate3, nullptr);
            EXPECT_EQ(page->kyLabel11, nullptr);
            EXPECT_EQ(page->height(), page->kyCheckBox9->geometry().bottom() + 1);
            EXPECT_EQ(page->height(), registrationHeight);
        } else {
            registrationHeight = page->kyDate3->y() + page->kyCheckBox9->height();
            EXPECT_EQ(first->Törölve()->XMLInputControl(), page->kyCheckBox8);
            EXPECT_EQ(first->VáltozásIdőpontja->XMLInputControl(), page->kyDate3);
        }
        // Remembered from the first binding. Removing controls and shortening the page must happen
        // once per page, not once per item, so these values have to be the same after the second
        // binding.
        const int height = page->height();
        const int boxTop = page->kyCheckBox9->y();

        unbind();
        EXPECT_EQ(page->BindingCount(), 0);
        EXPECT_EQ(page->kyTisztseg->NodeHandler(), nullptr);
        // The released item has to forget the page completely. An element that still named a
        // control would reach a page that by then shows another item.
        for (IkyXMLHandlerComponent *element : shown)
            EXPECT_EQ(element->XMLInputControl(), nullptr);
        EXPECT_EQ(first->Törölve()->XMLInputControl(), nullptr);
        EXPECT_EQ(first->VáltozásIdőpontja->XMLInputControl(), nullptr);
        EXPECT_EQ(first->Cégmutató->CégAzonosító->XMLInputControl(), nullptr);

        bind(request.Item(1));
        EXPECT_EQ(page->Alrovat13(), request.Item(1));
        EXPECT_EQ(page->height(), height); // nothing freed or moved twice
        EXPECT_EQ(page->kyCheckBox9->y(), boxTop);
        EXPECT_EQ(page->kyDigitalSigningCertificate1->pos(), certificateAt);
        EXPECT_EQ(request.Item(1)->MásikAláíróNeve->XMLInputControl(), page->kyEdit1);
        EXPECT_EQ(request.Item(1)->Tisztség->Tisztségviselő->XMLInputControl(),
                  page->kyTisztseg->kyEdtTisztségviselő);
        // Checked again after the second binding, since assigning the controls to the new item
        // must not bring back any link to the first one.
        for (IkyXMLHandlerComponent *element : shown)
            EXPECT_EQ(element->XMLInputControl(), nullptr);
        page->kyEdit1->setFocus();
        typeText(page->kyEdit1, u"Kiss Anna"_s);
        EXPECT_EQ(request.Item(1)->MásikAláíróNeve->NodeText(), u"Kiss Anna"_s);
        EXPECT_EQ(first->MásikAláíróNeve->NodeText(), QString());
        // The options write their captions, the boxes "igen" and "nem".
        struct Click
        {
            TCRBase *control;
            IkyXMLHandlerComponent *element;
            QString written;
        };
        request::TAlrovat_13 *second = request.Item(1);
        // The rows build on each other and must stay in this order: kyCheckBox1 is clicked twice,
        // so the first click writes "igen" and the second "nem". The second option replaces the
        // text of the first in the same element.
        const Click clicks[] = {
            {page->kyRadioButton2, second->KépviseletMódja, u"együttes"_s},
            {page->kyRadioButton3, second->KépviseletMódja,
             u"a vezető tisztségviselő képviseleti jogot nem gyakorol"_s},
            {page->kyCheckBox1, second->MeghatározóAláíró, u"igen"_s},
            {page->kyCheckBox1, second->MeghatározóAláíró, u"nem"_s},
            {page->kyCheckBox2, second->CímpéldányCsatolva, u"igen"_s},
        };
        for (const Click &click : clicks) {
            clickGlyph(click.control);
            EXPECT_EQ(click.element->NodeText(), click.written);
        }
        EXPECT_EQ(first->KépviseletMódja->NodeText(), QString());
        // Released before the end of the pass, while both the page and the document still exist.
        unbind();
    }
}

// The mark itself is written at once, but its effect on the person arrives only with the event
// loop. Code that reads TaxIDNeeded() directly after the toggle still gets the old answer.
TEST(GeneralDataPages, Page13DeletedMarkDropsTheTaxIdAndBirthDateOnceTheQueuedCallRuns)
{
    Section13 request(dtChange, 1);
    std::unique_ptr<TkyAlt13> page(static_cast<TkyAlt13 *>(PageClass<TkyAlt13>()->Create(nullptr)));
    page->SetNodeHandler(request.Item(0));
    page->AssignControls();
    request::TSzemélymutató *person = request.Item(0)->TermészetesSzemély->Személymutató;
    // The starting point is asserted because the later change to false would mean nothing if the
    // tax ID or the birth date had not been needed to begin with.
    ASSERT_TRUE(person->TaxIDNeeded());
    ASSERT_TRUE(person->BirthDateNeeded());

    page->kyCheckBox8->Toggle();
    EXPECT_EQ(request.Item(0)->Törölve()->NodeText(), u"true"_s);
    EXPECT_TRUE(person->TaxIDNeeded()); // the call is queued
    QCoreApplication::processEvents();
    EXPECT_FALSE(person->TaxIDNeeded());
    EXPECT_FALSE(person->BirthDateNeeded());

    // Clearing the mark has to undo the effect, again only after events are processed; a one-way
    // switch would fail here.
    page->kyCheckBox8->Toggle();
    EXPECT_EQ(request.Item(0)->Törölve()->NodeText(), u"false"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(person->TaxIDNeeded());
    EXPECT_TRUE(person->BirthDateNeeded());
    page->UnassignControls();
}

TEST(GeneralDataPages, Section13WithThreeItemsShowsThreePagesUnderOneListItem)
{
    // The process number in the name keeps test programs running at the same time from overwriting
    // each other's file.
    const QString file =
        QDir(QDir::tempPath())
            .filePath(u"quintaro-alt13-%1.xml"_s.arg(QCoreApplication::applicationPid()));
    {
        // The writing document lives only in this block, so the workspace below gets its three
        // items from the saved file alone and shares no objects with the request that wrote it.
        Section13 request(dtRegistration, 3);
        ASSERT_TRUE(request.document.SaveFileAs(file));
    }
    RecordingMessages messages;
    ClearPageClassRegistry();
    RegisterRequestPages();
    {
        RequestWorkspace workspace;
        ASSERT_TRUE(workspace.Open(file));
        workspace.ShowRequestTab();
        showActive(workspace.Form);
        const auto pages = [&workspace] {
            QList<TStripeReference *> found;
            for (TStripeReference *reference : workspace.View->Paper()->StripeReferenceList())
                if (reference->StripeClass() && reference->StripeClass()->Name == u"TkyAlt13"_s)
                    found.append(reference);
            return found;
        };
        const auto listItems = [&workspace] {
            int count = 0;
            TSectionList *list = workspace.View->ListView1();
            // The comparison adds 1 for a matching caption and 0 otherwise. The expected result
            // stays 1 while there are three pages, because the list shows sections and not their
            // items.
            for (int i = 0; i < list->Count(); ++i)
                count += list->At(i)->Caption == u"13 - Képviseletre jogosultak"_s;
            return count;
        };
        ASSERT_EQ(pages().size(), 3);
        EXPECT_EQ(listItems(), 1);

        TkyPaper *paper = workspace.View->Paper();
        const auto scrollTo = [paper](TStripeReference *reference) {
            paper->VertScrollBy(paper->PaperTopOf(reference) - paper->VertScrollPosition());
            QCoreApplication::processEvents();
        };
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus(); // no page is kept for the focus' sake

        // Scrolled away, the frame goes back to the pool and lets go of its item; scrolled
        // back, a frame binds the item again, and the third item gets its own.
        const QList<TStripeReference *> references = pages();
        scrollTo(references.at(0));
        auto *first = dynamic_cast<TkyAlt13 *>(references.at(0)->Stripe());
        ASSERT_TRUE(first);
        request::TAlrovat_13 *item1 = first->Alrovat13();
        ASSERT_TRUE(item1);
        const int height = first->height();
        // Going to the last page of the whole request takes the first section 13 page off the
        // display, which is what makes the paper take its frame back.
        scrollTo(paper->StripeReferenceList().Items().last());
        EXPECT_EQ(references.at(0)->Stripe(), nullptr);
        for (IkyXMLHandlerComponent *element : Section13::Shown(item1))
            EXPECT_EQ(element->XMLInputControl(), nullptr);
        scrollTo(references.at(2));
        auto *third = dynamic_cast<TkyAlt13 *>(references.at(2)->Stripe());
        ASSERT_TRUE(third);
        ASSERT_TRUE(third->Alrovat13());
        EXPECT_NE(third->Alrovat13(), item1);
        EXPECT_EQ(third->Alrovat13()->MásikAláíróNeve->XMLInputControl(), third->kyEdit1);
        EXPECT_EQ(third->height(), height);
        scrollTo(references.at(0));
        // Only the item has to be the same as before. The frame may be a different one from the
        // pool, so the page is asked for again and the earlier pointer is not used.
        auto *page = dynamic_cast<TkyAlt13 *>(references.at(0)->Stripe());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Alrovat13(), item1);
        EXPECT_EQ(item1->MásikAláíróNeve->XMLInputControl(), page->kyEdit1);
        EXPECT_EQ(page->height(), height);
        // The box is ticked because items follow this one, so the click below clears it and asks
        // for the pages behind to be dropped.
        ASSERT_TRUE(page->kyCheckBox9->Checked());
        EXPECT_EQ(page->Alrovat()->Rovat()->AlrovatCount(), 3);
        // The answer has to be queued before the click, since the question is asked while the
        // click is being handled.
        messages.queueAnswer(6); // Yes: drop the pages behind it
        clickGlyph(page->kyCheckBox9);
        QCoreApplication::processEvents();
        EXPECT_EQ(pages().size(), 1);
        EXPECT_EQ(listItems(), 1);
        ASSERT_TRUE(page->Alrovat());
        // The pages and the model are checked separately: the two later items must be gone from
        // the section itself, not just from the paper.
        EXPECT_EQ(page->Alrovat()->Rovat()->AlrovatCount(), 1);
        // Frees the view while the page classes are still registered; the registry is cleared only
        // after this block has ended.
        workspace.FreeView();
    }
    ClearPageClassRegistry();
    QFile::remove(file);
}

// A person's residences are optional blocks: an empty one is not in error, not even its settlement,
// which the block requires only once it holds something; and so it stays after saving and opening
// the request again.
TEST(GeneralDataPages, Page13EmptyResidenceIsNotFramedRed)
{
    const QString file =
        QDir(QDir::tempPath())
            .filePath(u"quintaro-alt13-residence-%1.xml"_s.arg(QCoreApplication::applicationPid()));
    View view(dtChange);
    // Looks the page up on every call, because opening the saved request later replaces the one
    // shown and its blocks with it. Null means that the page was not found or has another class.
    const auto person = [&view] {
        auto *page = dynamic_cast<TkyAlt13 *>(view.Show(u"TkyAlt13"_s));
        return page ? page->kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 : nullptr;
    };
    // Replaces the whole content the way a user would, with select all and delete, so an empty
    // text simply leaves the field cleared. Events are processed last, so that queued checks have
    // run before the caller looks at the marks.
    const auto retype = [](QWidget *edit, const QString &text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        if (!text.isEmpty())
            typeText(edit, text);
        QCoreApplication::processEvents();
    };
    TkyTermSzemelyX *shown = person();
    ASSERT_TRUE(shown);
    struct Residence
    {
        const char *name;
        TkyAddress *block;
    };
    // Untouched, neither residence marks its settlement.
    for (const Residence &r :
         {Residence{"home", shown->kyAddress1}, Residence{"abroad", shown->kyAddress2}}) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.block->TagoltCím());
        EXPECT_FALSE(r.block->kyEditWithList2->XMLError());
        EXPECT_NE(r.block->TagoltCím()->State(), kysError);
    }
    saveShot(shown, u"alt13-residences-untouched"_s);

    // Something entered abroad: the settlement is required there; taken out again, it is not.
    TkyAddress *abroad = shown->kyAddress2;
    struct Step
    {
        const char *entered;
        bool marked;
    };
    // The steps run on the same field in this order: "1010" makes the block hold something, so its
    // empty settlement becomes an error, and clearing the field must take the error away again.
    for (const Step &step : {Step{"1010", true}, Step{"", false}}) {
        SCOPED_TRACE(step.entered);
        retype(abroad->kyEdit1, QString::fromUtf8(step.entered));
        saveShot(shown, u"alt13-abroad-%1"_s.arg(step.marked ? u"filled"_s : u"emptied"_s));
        EXPECT_EQ(abroad->kyEditWithList2->XMLError(), step.marked);
        EXPECT_EQ(abroad->TagoltCím()->State() == kysError, step.marked);
        if (step.marked) {
            EXPECT_EQ(abroad->TagoltCím()->StateString(), u"A helységnév kitöltése kötelező."_s);
        }
    }

    // The person lives at home; saved and opened again, the empty foreign residence stays clean.
    retype(shown->kyEdit1, u"Kiss Péter"_s);
    // Filling the home residence must not make the foreign one required, as each block is judged
    // by its own content alone.
    retype(shown->kyAddress1->kyEditWithList2, u"Budapest"_s);
    EXPECT_FALSE(abroad->kyEditWithList2->XMLError());
    ASSERT_TRUE(view.workspace.View->Request().SaveFileAs(file));
    ASSERT_TRUE(view.workspace.Open(file));
    view.workspace.ShowRequestTab();
    showActive(view.workspace.Form);
    // Fetched again after opening, and the foreign block is likewise reached through the new
    // pointer from here on. The settlement "Budapest" is checked first: it proves that the page
    // shows the saved data and not a new, empty request.
    shown = person();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kyAddress1->kyEditWithList2->text(), u"Budapest"_s);
    EXPECT_FALSE(shown->kyAddress2->kyEditWithList2->XMLError());
    EXPECT_NE(shown->kyAddress2->TagoltCím()->State(), kysError);
    saveShot(shown, u"alt13-reopened"_s);
    QFile::remove(file);
}

// A tax identifier whose check digit is right but which encodes another birth date is framed on
// its own field, its tooltip saying why, as a wrong check digit is; the identifier of the birth
// date clears the frame.
TEST(GeneralDataPages, Page13TaxIdOfAnotherBirthDateIsFramedOnItsField)
{
    View view(dtChange);
    auto *page = dynamic_cast<TkyAlt13 *>(view.Show(u"TkyAlt13"_s));
    ASSERT_TRUE(page);
    TkyTermSzemelyXSzuletesiIdoAdo *person =
        page->kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    const auto retype = [](QWidget *edit, const QString &text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
        QCoreApplication::processEvents();
    };
    retype(person->kyEdit1, u"Kiss Péter"_s);
    // The birth date is entered before either identifier, because the check tested here compares
    // the two and needs a date to compare with.
    retype(person->kyDateSimple1, u"19780315"_s);
    const QString why =
        u"A megadott azonosító jel ezzel a születési idővel nem felel meg a képzési szabályoknak."_s;
    struct Step
    {
        const char *taxId;
        bool framed;
    };
    // Digits 2 to 6 count the days from 1 January 1867: 40615 is 15 March 1978, the date typed
    // above, while 12345 is 20 October 1900. Both check digits are right. The first nine digits
    // times their positions give 248 for the first identifier, which leaves 6 when divided by 11,
    // and 125 for the second, which leaves 4. Only the birth date can cause the frame.
    for (const Step &step : {Step{"8123456786", true}, Step{"8406151234", false}}) {
        SCOPED_TRACE(step.taxId);
        retype(person->kyEdit3, QString::fromUtf8(step.taxId));
        EXPECT_EQ(person->kyEdit3->XMLError(), step.framed);
        // The text is tested in both steps: it has to appear with the frame and to be gone once
        // the matching identifier is typed, so that no old explanation stays on a correct field.
        EXPECT_EQ(person->kyEdit3->toolTip().contains(why), step.framed)
            << person->kyEdit3->toolTip().toStdString();
        // The mismatch concerns both fields, but it is reported on the identifier alone; the date
        // must stay unmarked in both steps.
        EXPECT_FALSE(person->kyDateSimple1->XMLError());
        if (step.framed)
            saveShot(person, u"alt13-tax-id-of-another-birth-date"_s);
    }
}

} // namespace request_pages_general_generaldatapages_test
} // namespace
