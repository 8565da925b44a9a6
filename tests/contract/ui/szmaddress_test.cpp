/*
 * Checks the address line of the contract template and the dialogs that fill it. The line shows a
 * TSZM_TagoltCím as one text; tabbing into it opens a floating editor whose inputs write the
 * address's parts at once, and the line follows. Fixture binds a line to an empty seat, and its
 * Enter() tabs into that line. The later tests run the person, firm and member pickers with a
 * scripted modal dialog. Controls are released from the template before either side is destroyed.
 */
#include "contract/ui/szmaddress.h"

#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/model/tagok.h"
#include "contract/ui/launchers.h"
#include "contract/ui/namepickers.h"
#include "contract/ui/nameselector.h"
#include "contract/ui/szmnevcim.h"
#include "contract/ui/szmpickers.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemo.h"
#include "framework/paper/kyaddressedit.h"
#include "framework/xml/dom.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/pickertesting.h"
#include "support/gui/shots.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_szmaddress_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// Eleven texts in the order of TSZM_TagoltCím::Parts(), the order in which SetTexts() takes them
// too. The fourth, the district, is empty, so a comparison with this list also shows that an empty
// part is carried over.
const QStringList kSite{u"HU"_s, u"6720"_s, u"Szeged"_s, {},     u"Kárász"_s, u"utca"_s,
                        u"5"_s,  u"A"_s,    u"2"_s,      u"3"_s, u"12"_s};

QStringList Texts(const TSZM_TagoltCím *address)
{
    QStringList texts;
    for (TkyParentedInputNH *part : address->Parts())
        texts << part->XMLNode().peekText();
    return texts;
}

// processEvents() does not deliver deleteLater() requests made at this loop level, so they are
// sent explicitly. Three rounds let events that post further events settle first.
void Flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A new Kft template; the line is bound to its seat, with an edit above and below it. The
// template's first two sites hold the same address.
struct Fixture
{
    // The order of the members matters: they are destroyed from the last to the first, so the
    // window, with the line and the two edits it owns, goes before the document.
    RecordingMessages messages;
    TContractDocument document;
    TSZM_TagoltCím *seat = nullptr;
    QWidget window;
    QLineEdit *above;
    TkySZM_Address_field *field;
    QLineEdit *below;

    // Without sites the new template holds no filled address, so the pick list has nothing to
    // offer.
    explicit Fixture(bool sites = true)
    {
        document.NewEmptyDocument(kySZMKft);
        TÁltalánosAdatok *data = document.Szerződésminta()->ÁltalánosAdatok;
        seat = static_cast<TAlrovat_Székhely *>(ItemAt(data->CégSzékhelye, 0))->Cím;
        if (sites)
            for (int i = 0; i < 2; ++i)
                static_cast<TAlrovat_Cím *>(ItemAt(data->CégTelephelye, i))->Cím->SetTexts(kSite);
        window.resize(700, 420);
        above = new QLineEdit(&window);
        above->setGeometry(10, 10, 200, 24);
        field = new TkySZM_Address_field(&window);
        field->move(10, 250);
        below = new QLineEdit(&window);
        below->setGeometry(10, 330, 200, 24);
        field->SetNodeHandler(seat);
    }
    // Runs while all members still live, so no element is left pointing at a control that the
    // window is about to delete.
    ~Fixture() { field->UnassignControls(); }

    // Reaches the line by Tab, as a user does: above is created just before it, and Qt's default
    // tab order follows creation. ASSERT only leaves this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(showActive(window));
        above->setFocus();
        QTest::keyClick(above, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_NE(field->Editor(), nullptr);
        ASSERT_TRUE(field->Editor()->isVisible());
    }
    QString Line() const { return field->kyMemo1->toPlainText(); }
};

} // namespace

TEST(TkySZM_Address_field, TabbingInOpensTheEditorAboveAndItsInputsWriteTheTemplate)
{
    Fixture f;
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    TkyAddressEdit *editor = f.field->Editor();
    const QPoint line = f.field->kyMemo1->mapToGlobal(QPoint(0, 0));
    // bottom() is the frame's last row, so adding 1 gives the row below it and 3 is the gap: with
    // the last row at 396 the line starts at 400.
    EXPECT_EQ(editor->frameGeometry().bottom() + 1 + 3, line.y());
    EXPECT_EQ(editor->frameGeometry().left(), line.x());
    EXPECT_EQ(editor->Settings().PickSource, TkyAddressEditSettings::psElements);
    EXPECT_FALSE(editor->Settings().CheckJelleg);

    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->kyedtIrsz->setFocus();
    QString typed;
    // Typed one character at a time to see the line follow each keystroke: 1, 10, 101, 1011.
    for (const QChar ch : u"1011"_s) {
        typeText(editor->kyedtIrsz, QString(ch));
        typed += ch;
        EXPECT_TRUE(f.Line().contains(typed)) << f.Line().toStdString();
    }
    // The whole postcode fills in town and district too, and the focus ends up past them in
    // kyedtKozterulet.
    EXPECT_EQ(f.seat->Irsz->XMLNode().text(), u"1011"_s);
    EXPECT_EQ(f.seat->Hely->XMLNode().text(), u"Budapest"_s);
    EXPECT_EQ(f.seat->Kerület->XMLNode().text(), u"I."_s);
    EXPECT_EQ(QApplication::focusWidget(), editor->kyedtKozterulet);
    typeText(editor->kyedtKozterulet, u"Fő"_s);
    EXPECT_EQ(f.seat->Terület->XMLNode().text(), u"Fő"_s);
    // Typing in the editor keeps it: it is no leaving of the line.
    Flush();
    EXPECT_EQ(f.field->Editor(), editor);
    {
        // The editor is a window of its own: the picture puts it where it floats.
        const QPoint origin = f.window.mapToGlobal(QPoint(0, 0));
        const QRect both = f.window.frameGeometry().united(editor->frameGeometry());
        QPixmap picture(both.size());
        picture.fill(Qt::darkGray);
        QPainter painter(&picture);
        painter.drawPixmap(origin - both.topLeft(), f.window.grab());
        painter.drawPixmap(editor->mapToGlobal(QPoint(0, 0)) - both.topLeft(), editor->grab());
        painter.end();
        QLabel shot;
        shot.setPixmap(picture);
        shot.resize(picture.size());
        saveShot(&shot, u"address-editor-above-field"_s);
    }

    // The focus going to another control of the window releases it.
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    f.below->setFocus();
    Flush();
    EXPECT_EQ(f.field->Editor(), nullptr);
    // The parts must let go of the editor's inputs, or they would keep pointers to deleted
    // controls.
    for (TkyParentedInputNH *part : f.seat->Parts())
        EXPECT_EQ(part->XMLInputControl(), nullptr);
}

TEST(TkySZM_Address_field, CancelRestoresAndClearEmptiesThroughTheHandlers)
{
    Fixture f;
    f.seat->SetTexts(kSite);
    f.field->SetNodeHandler(f.seat);
    ASSERT_EQ(f.seat->GetState(), kysOK);
    const QString line = f.Line();
    ASSERT_TRUE(line.contains(u"Szeged"_s));
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    TkyAddressEdit *editor = f.field->Editor();
    editor->kyedtHsz->setFocus();
    editor->kyedtHsz->selectAll();
    typeText(editor->kyedtHsz, u"77"_s);
    EXPECT_EQ(f.seat->Hsz->XMLNode().text(), u"77"_s);
    QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
    // The check above shows 77 already in the template, so Cancel has to write the old parts back,
    // not merely drop the input.
    EXPECT_EQ(Texts(f.seat), kSite);
    EXPECT_EQ(f.Line(), line);

    // "Törlés": parts, line and the mandatory address's state all follow.
    f.field->ShowEditor();
    ASSERT_TRUE(editor->isVisible());
    int reports = 0;
    const TNotifyEvent counted(&reports, [&reports](TkyNodeHandler *) { ++reports; });
    f.seat->SubscribeToOnChange(counted);
    QTest::mouseClick(editor->btnClear, Qt::LeftButton);
    EXPECT_EQ(Texts(f.seat), QStringList(11, QString()));
    EXPECT_EQ(f.Line(), QString());
    EXPECT_GT(reports, 0);
    EXPECT_EQ(f.seat->GetState(), kysError);
    EXPECT_EQ(f.seat->StateString(), u"A cím kitöltése kötelező."_s);
    for (TkyEdit *input : editor->Inputs())
        EXPECT_EQ(input->text(), QString());
    // counted holds a reference to reports, and f is destroyed after reports. Left subscribed, a
    // change reported while the fixture releases its controls would write to a variable that is
    // gone.
    f.seat->UnsubscribeFromOnChange(counted);
}

TEST(TkySZM_Address_field, PickListOffersTheTemplatesAddressesSortedAndOnce)
{
    Fixture f;
    TÁltalánosAdatok *data = f.document.Szerződésminta()->ÁltalánosAdatok;
    static_cast<TAlrovat_Cím *>(ItemAt(data->CégFióktelepe, 0))
        ->Cím->SetTexts({u"HU"_s, u"1011"_s, u"Budapest"_s, u"I."_s, u"Fő"_s, u"utca"_s, u"1"_s});
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    TkyAddressEdit *editor = f.field->Editor();
    // Two sites of one text and a branch; the empty seat is none.
    const QStringList lines = editor->kyedtwlCimek->Lines();
    // Three addresses are filled but two have the same text, so two lines remain. The branch,
    // filled last, comes first because the list is sorted.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).contains(u"1011 Budapest"_s)) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).contains(u"6720 Szeged"_s)) << lines.at(1).toStdString();
    EXPECT_TRUE(editor->kyedtwlCimek->ButtonVisible());
    editor->kyedtwlCimek->DropListDown();
    chooseDropListLine(*editor->kyedtwlCimek, 1);
    EXPECT_EQ(Texts(f.seat), kSite); // all eleven, the empty district too
    EXPECT_EQ(f.Line(), lines.at(1));

    Fixture empty(false);
    ASSERT_NO_FATAL_FAILURE(empty.Enter());
    EXPECT_TRUE(empty.field->Editor()->kyedtwlCimek->Lines().isEmpty());
    EXPECT_TRUE(empty.field->Editor()->kyedtwlCimek->ButtonVisible());
    // Without the chapter's type check nothing warns.
    empty.field->Editor()->kyedtJelleg->SetText(u"utcx"_s);
    EXPECT_FALSE(empty.field->Editor()->JellegWarningShown());
}

TEST(TkySZM_Address_field, TheChangedMarkIsKeptInTheSettlement)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"jelolt.xml"_s);
    {
        Fixture f;
        f.seat->SetTexts(kSite);
        // The mark set on the line is stored at the town's part as 1, and clearing it leaves an
        // empty text there.
        f.field->kyMemo1->SetVáltozott(true);
        EXPECT_EQ(f.seat->Hely->Változott->XMLNode().text(), u"1"_s);
        ASSERT_TRUE(f.document.SaveFileAs(path));
        // Cleared only after the save, so the file keeps the mark that the reopened document must
        // show.
        f.field->kyMemo1->SetVáltozott(false);
        EXPECT_EQ(f.seat->Hely->Változott->XMLNode().text(), QString());
    }
    RecordingMessages messages;
    TContractDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(path));
    TkySZM_Address_field field;
    field.SetNodeHandler(
        static_cast<TAlrovat_Székhely *>(
            reopened.Szerződésminta()->ÁltalánosAdatok->CégSzékhelye->GetAlrovat(0))
            ->Cím);
    EXPECT_TRUE(field.kyMemo1->GetVáltozott());
    EXPECT_TRUE(field.kyMemo1->toPlainText().contains(u"Szeged"_s));
    field.UnassignControls();
}

TEST(TkySZM_Address_field, TheLineShowsAndHidesTheEditorAndTheTypeCheckIsTheChapters)
{
    Fixture f;
    // Set before the editor exists, so the setting has to reach it when it is opened.
    f.field->SetCheckJelleg(true);
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    // QPointer turns null if the editor is deleted, so the comparison at the end also proves that
    // hiding and showing kept one editor.
    QPointer<TkyAddressEdit> editor = f.field->Editor();
    EXPECT_TRUE(editor->Settings().CheckJelleg);
    editor->kyedtJelleg->SetText(u"utcx"_s);
    EXPECT_TRUE(editor->JellegWarningShown());
    // The key goes straight to the widget, so this checks the editor's own handling of Alt+F4, not
    // the window manager's.
    QTest::keyClick(editor, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(editor->isVisible());

    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(f.field->kyMemo1, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    // Mouse events of a scrolling text control arrive at its viewport, so the double click is sent
    // there.
    QTest::mouseDClick(f.field->kyMemo1->viewport(), Qt::LeftButton);
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(f.field->kyMemo1, Qt::Key_Escape);
    QTest::keyClick(f.field->kyMemo1, Qt::Key_X);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(f.field->Editor(), editor.data());
}

TEST(TkySZM_Address_field, BoundToAnythingElseItShowsNothing)
{
    Fixture f;
    f.seat->SetTexts(kSite);
    f.field->SetNodeHandler(f.seat);
    ASSERT_FALSE(f.Line().isEmpty());
    f.field->SetNodeHandler(f.document.Szerződésminta()->ÁltalánosAdatok->CégNeveÉsRövidNeve);
    EXPECT_EQ(f.field->TagoltCím(), nullptr);
    EXPECT_EQ(f.Line(), QString());
    ASSERT_NO_FATAL_FAILURE(f.Enter());
    TkyAddressEdit *editor = f.field->Editor();
    EXPECT_TRUE(editor->Address().IsEmpty());
    typeText(editor->kyedtHsz, u"9"_s);
    // The editor still opens, but it has no address behind it; the seat bound before must not
    // receive the typing.
    EXPECT_EQ(Texts(f.seat), kSite);
    for (TkyParentedInputNH *part : f.seat->Parts())
        EXPECT_EQ(part->XMLInputControl(), nullptr);
}

// ---- the name-and-address frames ---------------------------------------------------------------

TEST(TkySZM_nev_cim, APersonFromThePickerReachesNameAndAddress)
{
    MemoryClientBase clients;
    Fixture f;
    // A member living abroad, in the template itself.
    TCégformátólFüggőAdatok *data = f.document.Szerződésminta()->CégformátólFüggőAdatok;
    auto *member = static_cast<TAlrovat_KftTagokAdatai *>(ItemAt(data->KftTagokAdatai, 0));
    TSzemélymutató *person = member->TermészetesSzemély->Személymutató;
    Enter(person->Név, u"Kiss Péter"_s);
    Enter(person->AnyjaNeve, u"Anya Anna"_s);
    person->Lakóhely->TagoltCím->SetTexts(
        {u"AT"_s, u"1010"_s, u"Wien"_s, {}, u"Ring"_s, {}, u"1"_s});

    TkySZM_nev_an_cim frame;
    // The third site is used because the fixture has filled the first two.
    TSZM_TagoltCím *target =
        static_cast<TAlrovat_Cím *>(
            ItemAt(f.document.Szerződésminta()->ÁltalánosAdatok->CégTelephelye, 2))
            ->Cím;
    frame.kySZM_Address_field1->SetNodeHandler(target);
    TkyNodeHandler *name = f.document.Szerződésminta()->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév;
    // kyEdit2 is bound to nothing here, so the check of the mother's name reads the control, not
    // the template.
    name->SetXMLInputControl(frame.kyEdit1);
    frame.show();

    // Set up before the click, because the click opens a modal dialog and does not return until it
    // closes. The cast to a reference throws if another kind of dialog comes up.
    ScriptedModal modal([&frame](QDialog &dialog) {
        auto &picker = dynamic_cast<TkySZMPersonPicker &>(dialog);
        EXPECT_EQ(picker.lblEL1Description->text(), u"Szerződésminta személyek:"_s);
        EXPECT_EQ(picker.parentWidget(), frame.window());
        return PickPerson(dialog, 0, u"Kiss Péter"_s);
    });
    QTest::mouseClick(frame.Button1, Qt::LeftButton);
    EXPECT_EQ(modal.runs, 1);
    EXPECT_EQ(name->XMLNode().text(), u"Kiss Péter"_s);
    EXPECT_EQ(frame.kyEdit2->text(), u"Anya Anna"_s);
    EXPECT_EQ(target->Ország->XMLNode().peekText(), u"AT"_s);
    EXPECT_EQ(target->Hely->XMLNode().peekText(), u"Wien"_s);
    EXPECT_EQ(target->Terület->XMLNode().peekText(), u"Ring"_s);
    EXPECT_TRUE(frame.kySZM_Address_field1->kyMemo1->toPlainText().contains(u"Wien"_s));
    // frame is destroyed before the fixture's document, so the name element must forget kyEdit1
    // first.
    name->SetXMLInputControl(nullptr);
    frame.kySZM_Address_field1->UnassignControls();
}

TEST(ApplyFirmChoice, TheFirmsNameNumberAndSeatReachTheRow)
{
    MemoryClientBase clients;
    Fixture f;
    TCégformátólFüggőAdatok *data = f.document.Szerződésminta()->CégformátólFüggőAdatok;
    auto *member = static_cast<TAlrovat_KftTagokAdatai *>(ItemAt(data->KftTagokAdatai, 0));
    TCégAzonosító *firm = member->Cégmutató->CégAzonosító;
    Enter(firm->Név, u"Alfa Kft."_s);
    Enter(firm->NyilvántartásiSzám, u"12345"_s);
    firm->TagoltCím->SetTexts(kSite);

    QWidget row;
    // Neither edit is bound to an element, so name and number can only come from
    // ApplyFirmChoice().
    auto *name = new TkyEdit(&row);
    auto *number = new TkyEdit(&row);
    auto *seat = new TkySZM_Address_field(&row);
    TSZM_TagoltCím *target =
        static_cast<TAlrovat_Cím *>(
            ItemAt(f.document.Szerződésminta()->ÁltalánosAdatok->CégFióktelepe, 0))
            ->Cím;
    seat->SetNodeHandler(target);
    row.show();
    ScriptedModal modal([](QDialog &dialog) { return PickFirm(dialog, 0, u"Alfa Kft."_s); });
    EXPECT_TRUE(LaunchFirmPicker(seat, target, [&](TkySZMFirmPicker &picker) {
        ApplyFirmChoice(picker, name, number, seat);
    }));
    EXPECT_EQ(name->text(), u"Alfa Kft."_s);
    EXPECT_EQ(number->text(), u"12345"_s);
    EXPECT_EQ(Texts(target).at(2), u"Szeged"_s);
    EXPECT_EQ(Texts(target).at(4), u"Kárász"_s);
    EXPECT_TRUE(seat->kyMemo1->toPlainText().contains(u"Szeged"_s));
    seat->UnassignControls();
}

TEST(LaunchSimpleMemberPicker, OffersTheMembersAndWritesTheName)
{
    // The client base holds a person too, who must not be offered: the list below is expected to
    // hold the template's member alone.
    MemoryClientBase clients(PersonXml(u"Ügyfél Ödön"_s, u"Anya"_s, {}, {}));
    Fixture f;
    TCégformátólFüggőAdatok *data = f.document.Szerződésminta()->CégformátólFüggőAdatok;
    AddMember<TAlrovat_KftTagokAdatai>(data->KftTagokAdatai, 0, u"Tag Tamás"_s);
    QWidget frame;
    auto *memo = new TkyMemo(&frame);
    TkyNodeHandler *element =
        f.document.Szerződésminta()->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév;
    // memo is bound to the element, so text set in memo also reaches the template; the cancelled
    // run below relies on it.
    element->SetXMLInputControl(memo);
    QStringList offered;
    ScriptedModal modal([&offered](QDialog &dialog) {
        auto &picker = dynamic_cast<TkySimpleNamePicker &>(dialog);
        offered = picker.fmeMixedNameSelector->ListedNames();
        EXPECT_FALSE(picker.btnOK->isEnabled());
        // OK is enabled only for a full name: "tam" is part of Tag Tamás but leaves the search
        // unfinished.
        Search(picker.fmeMixedNameSelector, u"tam"_s);
        EXPECT_FALSE(picker.btnOK->isEnabled()); // still searching
        Search(picker.fmeMixedNameSelector, u"Tag Tamás"_s);
        EXPECT_TRUE(picker.btnOK->isEnabled());
        QTest::mouseClick(picker.btnOK, Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_TRUE(LaunchSimpleMemberPicker(&frame, element, memo));
    EXPECT_EQ(offered, QStringList{u"Tag Tamás"_s});
    EXPECT_EQ(element->XMLNode().text(), u"Tag Tamás"_s);

    ScriptedModal cancelled([](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    });
    // A new text between the two runs tells a cancelled picker, which leaves it alone, from one
    // that writes its name again.
    memo->SetText(u"marad"_s);
    EXPECT_FALSE(LaunchSimpleMemberPicker(&frame, element, memo));
    EXPECT_EQ(element->XMLNode().text(), u"marad"_s);
    element->SetXMLInputControl(nullptr);
}

} // namespace contract_ui_szmaddress_test
} // namespace
