/*
 * Drives the pop-up address editor through the one-line address field of a page with simulated
 * keys and clicks, then checks the line, the address parts in the document and the lifetime of the
 * editor. A fixture loads a small document with a seat and two sites, binds the line to the seat
 * and puts plain edits above and below it, so that focus can enter and leave by Tab. Gaining focus
 * only queues the opening, so a test has to run the event loop before it looks for the editor.
 * Typing goes from the editor's inputs into the part nodes, and from there the line's text
 * follows.
 */
#include "framework/paper/kyaddressedit.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/kydocument.h"
#include "framework/kyparentednodehandler.h"
#include "framework/paper/kyaddressfield.h"
#include "framework/records.h"

#include "support/documents.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace framework_paper_kyaddressedit_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A structured address with its eleven text parts, as the models build it.
class TTestAddress : public TkyParentedNodeHandler, public ICím
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    void GetCím(TCím &) override {}
    void SetCím(const TCím &) override {}
    bool Clear() override
    {
        bool changed = false;
        // The part is cleared before the flag is read; with the operands swapped, the first change
        // would short-circuit the call and leave the later parts filled.
        for (TkyNodeHandler *part : Parts.Parts)
            changed = part->Clear() || changed;
        return changed;
    }
    TAddressParts Parts;

protected:
    void Build() override
    {
        TkyParentedNodeHandler::Build();
        int position = 0;
        Parts.Address = this;
        // One position variable runs through all the calls, and a part's index in the name list is
        // also its index in Parts, which the tests rely on when they look up a part by its
        // constant.
        for (int i = 0; i < 11; ++i) {
            auto *part =
                Construct<TkyParentedNodeHandler>(this, AddressPartNames().at(i), position);
            part->SetXMLInput(true);
            Parts.Parts[i] = part;
        }
    }
};

// The line of a page over a TTestAddress.
class TTestAddressField : public TkyAddressField
{
    Q_OBJECT
public:
    explicit TTestAddressField(const TkyAddressEditSettings &settings = {},
                               QWidget *parent = nullptr)
        : TkyAddressField(settings, parent)
    {}
    // A null handler or an element of another class makes the cast give null, so the field falls
    // back to empty parts. The line is refreshed last, once the new parts are in place.
    void SetNodeHandler(IkyXMLHandlerComponent *value) override
    {
        TkyAddressField::SetNodeHandler(value);
        auto *address = dynamic_cast<TTestAddress *>(value);
        SetAddressParts(address ? address->Parts : TAddressParts{});
        UpdateMemo();
    }
    // The editor is closed while the field still has its parts; only then are they dropped and the
    // base class unbound.
    void UnassignControls() override
    {
        CloseEditor();
        SetAddressParts({});
        TkyAddressField::UnassignControls();
    }
};

// Builds the address element with all eleven children, in the order of the name list. A list
// shorter than eleven is allowed: value() gives an empty string past its end, so {"HU"} yields one
// filled element and ten empty ones. The texts go in unescaped and must hold no markup characters.
QString Address(const QStringList &parts)
{
    QString xml = u"<TagoltCím>"_s;
    for (int i = 0; i < 11; ++i) {
        const QString text = parts.value(i);
        const QString &name = AddressPartNames().at(i);
        xml += text.isEmpty() ? u"<%1/>"_s.arg(name) : u"<%1>%2</%1>"_s.arg(name, text);
    }
    return xml + u"</TagoltCím>"_s;
}

// The fourth part is left empty on purpose of the comparison: copying this address over one that
// has that part must empty it too.
const QStringList kSite{u"HU"_s, u"6720"_s, u"Szeged"_s, {},     u"Kárász"_s, u"utca"_s,
                        u"5"_s,  u"A"_s,    u"2"_s,      u"3"_s, u"12"_s};

// A window with an edit above the address line and one below it; the line is bound to the
// seat, and the document holds a site and a second site with the same address.
struct Fixture
{
    // Declared before the window, so it is destroyed after it and the nodes outlive the widgets
    // bound to them.
    std::unique_ptr<TkyDocument> doc;
    TTestAddress *seat = nullptr;
    TTestAddress *site = nullptr;
    QWidget window;
    QLineEdit *above;
    TTestAddressField *field;
    QLineEdit *below;

    // Without sites the two site elements are still there, but with empty parts. Both are filled
    // from the same text, which gives the pick list a duplicate to fold.
    explicit Fixture(const QStringList &seatParts = {}, bool sites = true,
                     const TkyAddressEditSettings &settings = {})
    {
        const QString siteXml = sites ? Address(kSite) : Address({});
        doc = loadDocument(u"<R><Székhely>%1</Székhely><Telephely>%2</Telephely>"
                           "<Telephely>%2</Telephely></R>"_s.arg(Address(seatParts), siteXml));
        TkyNodeHandler *root = doc->DocumentElementHandler();
        // The outer position carries on from holder to holder, so that the two elements of the
        // same name are taken in turn; the inner one starts again at zero in each holder.
        int position = 0;
        for (const QString &name : {u"Székhely"_s, u"Telephely"_s, u"Telephely"_s}) {
            auto *holder = TkyNodeHandler::Construct<TkyParentedNodeHandler>(root, name, position);
            int inner = 0;
            auto *address = TkyNodeHandler::Construct<TTestAddress>(holder, u"TagoltCím"_s, inner);
            if (!seat)
                seat = address;
            else if (!site)
                site = address;
        }
        window.resize(700, 400);
        // Qt's default tab order is the order of creation, so the edit above, the line and the
        // edit below must be created in this sequence for Tab to pass through them.
        above = new QLineEdit(&window);
        above->setGeometry(10, 10, 200, 24);
        field = new TTestAddressField(settings, &window);
        field->setGeometry(10, 250, 600, 27);
        below = new QLineEdit(&window);
        below->setGeometry(10, 330, 200, 24);
        field->SetNodeHandler(seat);
    }
    // Unbinds while both the document and the window are alive. The field pointer must therefore
    // be valid at the end of a test, even one that deletes the field.
    ~Fixture() { field->UnassignControls(); }

    // Tabs from the edit above into the line and lets the editor open.
    void Enter()
    {
        // A fatal assertion only returns from the function it stands in, so the inner call is
        // wrapped here, and the tests wrap Enter in the same way.
        ASSERT_NO_FATAL_FAILURE(showActive(window));
        above->setFocus();
        QTest::keyClick(above, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_NE(field->Editor(), nullptr);
        ASSERT_TRUE(field->Editor()->isVisible());
    }
    // Gives the texts in part order, so the result can be compared with a whole list such as
    // kSite; a null and an empty QString compare equal.
    QStringList PartTexts(const TTestAddress *address) const
    {
        QStringList texts;
        for (TkyNodeHandler *part : address->Parts.Parts)
            texts.append(part->NodeText());
        return texts;
    }
    QString Line() const { return field->kymemAddress->toPlainText(); }
};

// Several rounds let events posted by one handler run in the next. processEvents() leaves deferred
// deletions alone, so these are sent explicitly; without that, an editor released with
// deleteLater() would still exist when a test checks for it.
void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(TkyAddressEdit, OpensJustAboveTheLineAndFillsFromTheHungarianPostalCode)
{
    Fixture f;
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    TkyAddressEdit *editor = f.field->Editor();
    const QPoint line = f.field->kymemAddress->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the frame, hence the 1; the 3 is the gap. A frame
    // with top 100 and height 50 has bottom 149, so the line must start at 153.
    EXPECT_EQ(editor->frameGeometry().bottom() + 1 + 3, line.y());
    EXPECT_EQ(editor->frameGeometry().left(), line.x());
    EXPECT_EQ(editor->windowTitle(), u"Címszerkesztés..."_s);

    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->kyedtIrsz->setFocus();
    QString typed;
    for (const QChar ch : u"1011"_s) {
        typeText(editor->kyedtIrsz, QString(ch));
        typed += ch;
        EXPECT_TRUE(f.Line().contains(typed)) << f.Line().toStdString(); // follows every key
    }
    // The completed code has filled the town and the district, and the focus has moved on by
    // itself to the first input that still needs typing.
    EXPECT_EQ(f.seat->Parts.Parts[TAddressParts::Hely]->NodeText(), u"Budapest"_s);
    EXPECT_EQ(f.seat->Parts.Parts[TAddressParts::Kerület]->NodeText(), u"I."_s);
    EXPECT_EQ(QApplication::focusWidget(), editor->kyedtKozterulet);
    typeText(editor->kyedtKozterulet, u"Fő"_s);
    EXPECT_TRUE(f.Line().contains(u"Fő"_s));
    saveShot(editor, u"address-edit"_s);
}

TEST(TkyAddressEdit, CancelRestoresWhatItShowedAndClearEmptiesTheAddress)
{
    Fixture f(kSite);
    const QString originalLine = f.Line();
    ASSERT_FALSE(originalLine.isEmpty());
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    TkyAddressEdit *editor = f.field->Editor();
    const QString original = toXml(*f.doc); // as the editor showed it
    // Two kinds of change are made, one typed over the selected text and one set on a list edit,
    // so Cancel has to take back both.
    editor->kyedtHsz->setFocus();
    editor->kyedtHsz->selectAll();
    typeText(editor->kyedtHsz, u"77"_s);
    editor->kyedtwlOrszagkod->SetText({});
    EXPECT_NE(toXml(*f.doc), original);
    EXPECT_NE(f.Line(), originalLine);

    QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
    EXPECT_EQ(toXml(*f.doc), original);
    EXPECT_EQ(f.Line(), originalLine);
    EXPECT_FALSE(editor->isVisible());

    f.field->ShowEditor(); // shown again: the same editor
    ASSERT_EQ(f.field->Editor(), editor);
    ASSERT_TRUE(editor->isVisible());
    QTest::mouseClick(editor->btnClear, Qt::LeftButton);
    // Clear works on the document, the line and the inputs alike, and hides the editor without
    // discarding it, so the inputs can still be read below.
    EXPECT_EQ(f.PartTexts(f.seat), QStringList(11, QString()));
    EXPECT_EQ(f.Line(), QString());
    EXPECT_FALSE(editor->isVisible());
    for (TkyEdit *input : editor->Inputs())
        EXPECT_EQ(input->text(), QString());
}

TEST(TkyAddressEdit, PickListOffersEachAddressOnceAndCopiesAllElevenParts)
{
    // The seat has a district and the site has none, so choosing the site also shows that an empty
    // part overwrites a filled one.
    Fixture f({u"HU"_s, u"1011"_s, u"Budapest"_s, u"I."_s, u"Fő"_s, u"utca"_s, u"1"_s});
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    TkyAddressEdit *editor = f.field->Editor();
    // The seat itself and the site, which two elements hold.
    ASSERT_EQ(editor->kyedtwlCimek->Lines().size(), 2);
    EXPECT_TRUE(editor->kyedtwlCimek->ButtonVisible());
    // Kept as a copy, so the comparison after the choice does not depend on what the list holds by
    // then.
    const QString siteLine = editor->kyedtwlCimek->Lines().at(1);
    EXPECT_TRUE(siteLine.contains(u"Szeged"_s));

    editor->kyedtwlCimek->DropListDown();
    chooseDropListLine(*editor->kyedtwlCimek, 1);
    EXPECT_EQ(f.PartTexts(f.seat), kSite);
    EXPECT_EQ(f.Line(), siteLine);
}

TEST(TkyAddressEdit, TheListButtonFollowsTheSettings)
{
    struct Case
    {
        const char *name;
        bool filled;
        TkyAddressEditSettings settings;
        int lines;
        bool button;
    };
    // The seat is empty in each case, and empty addresses are not listed; the two equal sites make
    // one line. With the default settings the button needs a line to offer, while the psElements
    // settings show it over an empty list as well.
    const Case cases[] = {
        {"handlers, nothing filled", false, {}, 0, false},
        {"handlers, a site", true, {}, 1, true},
        {"elements, nothing filled", false, {TkyAddressEditSettings::psElements, true}, 0, true},
        {"elements, a site", true, {TkyAddressEditSettings::psElements, true}, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f({}, c.filled, c.settings);
        ASSERT_NO_FATAL_FAILURE(f.Enter());
        EXPECT_EQ(f.field->Editor()->kyedtwlCimek->Lines().size(), c.lines);
        EXPECT_EQ(f.field->Editor()->kyedtwlCimek->ButtonVisible(), c.button);
    }
}

TEST(TkyAddressEdit, AltF4KeepsItEscHidesItAndTabOutReleasesIt)
{
    Fixture f(kSite);
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    // A QPointer turns null when its object is destroyed, which lets the test tell a hidden editor
    // from a released one.
    QPointer<TkyAddressEdit> first = f.field->Editor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    first->kyedtAj->setFocus();
    QTest::keyClick(first->kyedtAj, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(first->isVisible());

    // Clicking into the editor takes the activation, which is no leaving of the line.
    QTest::mouseClick(first->kyedtHsz, Qt::LeftButton);
    flush();
    EXPECT_EQ(f.field->Editor(), first.data());

    // Escape only hides: the field keeps the same editor, and the bindings are released later,
    // when the focus leaves the line by Tab.
    QTest::keyClick(first->kyedtHsz, Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(f.field->Editor(), first.data());

    // A key on the line shows it again.
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    ASSERT_TRUE(f.field->kymemAddress->hasFocus());
    QTest::keyClick(f.field->kymemAddress, Qt::Key_A);
    EXPECT_TRUE(first->isVisible());

    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(f.field->kymemAddress, Qt::Key_Tab);
    flush();
    EXPECT_TRUE(f.below->hasFocus());
    EXPECT_EQ(f.field->Editor(), nullptr);
    EXPECT_TRUE(first.isNull());
    for (TkyNodeHandler *part : f.seat->Parts.Parts)
        EXPECT_EQ(part->XMLInputControl(), nullptr);

    // Coming back creates a new editor, which must fill itself from the seat again.
    QTest::keyClick(f.below, Qt::Key_Backtab);
    QCoreApplication::processEvents();
    ASSERT_NE(f.field->Editor(), nullptr);
    EXPECT_TRUE(f.field->Editor()->isVisible());
    EXPECT_EQ(f.field->Editor()->kyedtwlHelysegnev->text(), u"Szeged"_s);
}

// Enter() is not used here, because it runs the event loop and would let the editor open. By the
// time flush() runs the queued opening, the focus has already left the line.
TEST(TkyAddressEdit, ALinePassedOverQuicklyOpensNoEditor)
{
    Fixture f;
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    f.above->setFocus();
    QTest::keyClick(f.above, Qt::Key_Tab);
    QTest::keyClick(f.field->kymemAddress, Qt::Key_Tab); // before the queued opening runs
    flush();
    EXPECT_EQ(f.field->Editor(), nullptr);
}

TEST(TkyAddressEdit, PublicSpaceTypeWarningOnlyWhereChecked)
{
    struct Case
    {
        const char *name;
        bool check;
        const char *type;
        bool warning;
    };
    const Case cases[] = {
        {"checked, listed", true, "utca", false},
        {"checked, empty", true, "", false},
        {"checked, unknown", true, "utcx", true},
        {"not checked, unknown", false, "utcx", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyAddressEditSettings settings;
        settings.CheckJelleg = c.check;
        Fixture f({}, true, settings);
        ASSERT_NO_FATAL_FAILURE(f.Enter());
        TkyAddressEdit *editor = f.field->Editor();
        editor->kyedtJelleg->SetText(QString::fromUtf8(c.type));
        EXPECT_EQ(editor->JellegWarningShown(), c.warning);
        // The warning does not block the input: the unknown type is stored in the document all the
        // same.
        EXPECT_EQ(f.seat->Parts.Parts[TAddressParts::Jelleg]->NodeText(),
                  QString::fromUtf8(c.type));
        if (c.warning) {
            EXPECT_TRUE(editor->kyStatusThumbnail1->toolTip().isEmpty() ||
                        editor->kyStatusThumbnail1->toolTip().contains(u"NAV"_s));
            // The shape may be in either phase of its blinking, so the test compares two moments
            // instead of expecting it to be visible; the wait has to span an odd number of
            // toggles.
            const bool shown = editor->shpFormatError->isVisible();
            QTest::qWait(600);
            EXPECT_NE(editor->shpFormatError->isVisible(), shown); // it blinks
            // A listed type must end the warning and leave the shape hidden, whichever phase it
            // was in.
            editor->kyedtJelleg->SetText(u"tér"_s);
            EXPECT_FALSE(editor->JellegWarningShown());
            EXPECT_FALSE(editor->shpFormatError->isVisible());
        }
    }
}

TEST(TkyAddressEdit, DestroyingTheLineWithAnOpenEditorUnbindsTheParts)
{
    Fixture f(kSite);
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    QPointer<TkyAddressEdit> editor = f.field->Editor();
    f.field->UnassignControls();
    delete f.field;
    // The fixture's destructor calls UnassignControls() through this pointer, so an unbound field
    // takes the place of the deleted one.
    f.field = new TTestAddressField({}, &f.window);
    flush();
    EXPECT_TRUE(editor.isNull());
    for (TkyNodeHandler *part : f.seat->Parts.Parts)
        EXPECT_EQ(part->XMLInputControl(), nullptr);
    // While an editor is bound, this code brings in Budapest, as the first test shows; here the
    // town must stay as it was.
    f.seat->Parts.Parts[TAddressParts::Irsz]->SetXMLNodeText(u"1011"_s); // no filler left behind
    EXPECT_EQ(f.seat->Parts.Parts[TAddressParts::Hely]->NodeText(), u"Szeged"_s);
}

} // namespace

} // namespace framework_paper_kyaddressedit_test
} // namespace

#include "kyaddressedit_test.moc"
