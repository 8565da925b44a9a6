/*
 * Drives the dialog in which one representative is chosen and the data of two identity documents
 * and the citizenship are typed in, and checks the signature sample made from them. Some tests
 * handle TkySubscriberPicker directly, to look at its list, fields and errors. Others call
 * RunSignatureSample with a DialogScript in place, which acts on the modal dialog while the
 * command runs and then closes it with OK or Cancel. In both ways the request is built first and
 * its DOM handed over, and a RecordingSink notes whether a file was asked for and opened.
 */
#include "export/ui/kysubscriberpicker.h"

#include "export/rtfutils.h"
#include "export/ui/exportcommands.h"

#include "request/blocks/kyaddress.h"
#include "request/blocks/kytermszemelyx.h"

#include "framework/codepage.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"

#include "export/exporttesting.h"
#include "export/recordingsink.h"
#include "export/ui/dialogscript.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace export_ui_kysubscriberpicker_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const AddressParts kBudapest{{}, u"1011"_s, u"Budapest"_s, {}, u"Fő"_s, u"utca"_s, u"1."_s};
// Has a country code, unlike kBudapest; the address test expects it in front of the postcode, as
// in "AT 1010 Wien".
const AddressParts kWien{u"AT"_s, u"1010"_s, u"Wien"_s, {}, u"Ring"_s, {}, u"5"_s};

// The defaults make a complete person with a name, a mother's name, a home address and an office.
// Tests take one part away to get somebody the picker does not list.
PersonData person(const QString &name, const AddressParts &home = kBudapest,
                  const AddressParts &abroad = {})
{
    PersonData p{name, u"Nagy Éva"_s, home, abroad};
    p.VezetőTisztségviselő = u"ügyvezető"_s;
    return p;
}

QString written(const RecordingSink &sink)
{
    // When nothing was opened, value(0) is an empty name, open() fails and the result is an empty
    // string, so the caller's check fails instead of the test crashing.
    QFile file(sink.Opened.value(0));
    return file.open(QIODevice::ReadOnly) ? FromCP1250(file.readAll()) : QString();
}

// The user types into an edit that has the focus, after clearing it.
void retype(TkyEdit *edit, const QString &text)
{
    // The edit may hold text already, such as the "magyar" the citizenship starts with, and typing
    // alone would add to it.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

// The user picks a line of the person list.
void choose(TkySubscriberPicker &picker, int line)
{
    // Setting the field to the full text of a line is what chooses the person; another text leaves
    // the choice as it was. The index must be valid, since at() has no fallback.
    picker.kyEditWithList1->SetText(picker.kyEditWithList1->Lines().at(line));
}

// The user's locale sorts the list; a test pins it.
class SubscriberPicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept for TearDown, because setDefault() changes the locale for the whole process.
        FPreviousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    }
    void TearDown() override { QLocale::setDefault(FPreviousLocale); }

private:
    QLocale FPreviousLocale;
};

} // namespace

TEST_F(SubscriberPicker, OneRepresentativeIsChosenAtOnceAndTheTypedDataReachTheDocument)
{
    RequestFixture r(9);
    r.AddCompanyName(u"Minta Kft."_s);
    r.AddSeat(u"Győr"_s);
    r.AddRepresentative(person(u"Kiss Anna"_s));
    QTemporaryDir dir;
    RecordingSink sink(dir.filePath(u"aminta.rtf"_s));
    // Filled while the script has the dialog open and checked after the command has returned.
    QString shownName, label;
    bool italic = false;
    DialogScript script(
        [&](QDialog &d) {
            // The cast relies on RunSignatureSample showing no other kind of dialog here.
            auto &p = static_cast<TkySubscriberPicker &>(d);
            shownName = p.kyTermSzemelyX1->kyEdit1->text();
            label = p.kyLabel5->text();
            italic = p.kyLabel5->font().italic();
            // The person's panel only displays the chosen person, so it is disabled; the user
            // types in the edits beside it.
            EXPECT_FALSE(p.kyTermSzemelyX1->isEnabled());
            EXPECT_EQ(p.kyEdit2->text(), u"magyar"_s);
            // Letters change case while they are typed: capitals in the two number fields, small
            // letters in the citizenship. The space at the end stays, so "ab 123456 " becomes "AB
            // 123456 ".
            typeText(p.kyEdit1, u"ab 123456 "_s);
            retype(p.kyEdit2, u"MAGYAR "_s);
            typeText(p.kyEdit3, u"x9y"_s);
            EXPECT_EQ(p.kyEdit1->text(), u"AB 123456 "_s);
            EXPECT_EQ(p.kyEdit2->text(), u"magyar "_s);
            EXPECT_EQ(p.kyEdit3->text(), u"X9Y"_s);
        },
        true, u"subscriber-picker"_s);
    RunSignatureSample(r.Dom(), FixtureLawyer(), nullptr, &sink);
    ASSERT_EQ(script.shown, 1);
    EXPECT_EQ(script.title, u"Személy kiválasztása"_s);
    // The only representative was chosen without a click, so OK is enabled.
    EXPECT_TRUE(script.okEnabled);
    EXPECT_EQ(shownName, u"Kiss Anna"_s);
    EXPECT_EQ(label, u"ügyvezető"_s);
    EXPECT_FALSE(italic);
    const QString rtf = written(sink);
    // The article as the numbers are read: "á-bé...", "iksz...".
    EXPECT_TRUE(rtf.contains(TextToRTF(u"az AB 123456  számú személyi"_s)));
    // The space typed at the end reaches the document too, which is why two spaces stand before
    // the next word. The expected pieces go through TextToRTF because the file holds its text in
    // that form.
    EXPECT_TRUE(rtf.contains(TextToRTF(u"magyar  állampolgár"_s)));
    EXPECT_TRUE(rtf.contains(TextToRTF(u"az X9Y számú lakcímet"_s)));
    EXPECT_TRUE(rtf.contains(TextToRTF(u"(ügyvezető)"_s)));
    EXPECT_EQ(
        rtf.count(TextToRTF(u" (an.: Nagy Éva) 1011 Budapest, Fő utca 1. szám alatti lakos"_s)), 2);
}

TEST_F(SubscriberPicker, TheFocusMovesOnWhenThePersonIsChosenForTheUser)
{
    RequestFixture r(9);
    r.AddRepresentative(person(u"Kiss Anna"_s));
    TkySubscriberPicker picker;
    picker.SetXML(&r.Dom());
    showActive(picker);
    // With one line there is nothing to choose, so the line is set by itself and the focus goes
    // past the list to the first field to be typed in.
    ASSERT_EQ(picker.kyEditWithList1->Lines().size(), 1);
    EXPECT_EQ(picker.kyEditWithList1->text(), picker.kyEditWithList1->Lines().constFirst());
    EXPECT_EQ(picker.focusWidget(), picker.kyEdit1);
    EXPECT_TRUE(picker.Button1->isEnabled());
}

// A person's line (name, mother's name, address) is longer than the field: the field shows its
// start, the name, whether the line came by itself or was picked from the list.
TEST_F(SubscriberPicker, ThePersonFieldShowsTheStartOfItsLine)
{
    const AddressParts longStreet{{},
                                  u"1011"_s,
                                  u"Budapest"_s,
                                  {},
                                  u"Hosszú Nevű Szent Erzsébet királyné"_s,
                                  u"útja"_s,
                                  u"123/B. II. emelet 14. ajtó"_s};
    // One person leads to the automatic choice and two persons to a choice by the user; both ways
    // must leave the field at its start.
    RequestFixture one(9);
    one.AddRepresentative(person(u"Kiss Anna"_s, longStreet));
    RequestFixture two(9);
    two.AddRepresentative(person(u"Kiss Anna"_s, longStreet));
    two.AddRepresentative(person(u"Nagy Béla"_s, longStreet));

    const struct
    {
        const char *name;
        // A reference, so the two picking cases share one request; the fixtures have to outlive
        // the table.
        RequestFixture &request;
        int pick; // -1: chosen by itself
    } cases[] = {
        {"the only person, chosen by itself", one, -1},
        {"the first person picked", two, 0},
        {"the second person picked", two, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TkySubscriberPicker picker;
        picker.SetXML(&c.request.Dom());
        showActive(picker);
        if (c.pick >= 0)
            choose(picker, c.pick);
        // Lets queued events run first, so a cursor move that comes late would still be seen by
        // the checks.
        QApplication::processEvents();
        TkyEditWithList *field = picker.kyEditWithList1;
        ASSERT_FALSE(field->text().isEmpty());
        ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width())
            << "the line fits; the case shows nothing";
        EXPECT_EQ(field->cursorPosition(), 0);
        // Cursor position 0 does not by itself prove what is visible, so the cursor must also be
        // drawn within two average characters of the left edge.
        EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                  field->fontMetrics().averageCharWidth() * 2);
    }
}

TEST_F(SubscriberPicker, ListsCompleteLivePersonsOnceSortedAndShowsTheOffice)
{
    RequestFixture r(9);
    PersonData zoltán = person(u"Zoltán Zsolt"_s);
    // Set on top of the "ügyvezető" that person() fills in, and the label later shows "cégvezető",
    // so this field is the one that counts when both are present.
    zoltán.Tisztségviselő = u"cégvezető"_s;
    r.AddRepresentative(zoltán);
    PersonData other = person(u"Ábel Ádám"_s);
    other.Tisztségviselő = u"igazgatósági tag"_s; // any other office holder: written by hand
    r.AddRepresentative(other);
    r.AddRepresentative(person(u"ZOLTÁN ZSOLT"_s)); // the same text apart from case
    PersonData deleted = person(u"Törölt Tamás"_s);
    deleted.Törölve = true;
    r.AddRepresentative(deleted);
    PersonData noMother = person(u"Anya Nélküli"_s);
    // Without a mother's name the person is incomplete and must not be listed.
    noMother.AnyjaNeve.clear();
    r.AddRepresentative(noMother);

    TkySubscriberPicker picker;
    picker.SetXML(&r.Dom());
    picker.show();
    const QStringList lines = picker.kyEditWithList1->Lines();
    // Five persons were added and two remain: the repeated name, the deleted one and the one
    // without a mother's name drop out.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"Ábel Ádám"_s));
    EXPECT_TRUE(lines[1].startsWith(u"Zoltán Zsolt"_s));
    // With more than one line nobody is chosen for the user, so the field is empty and OK stays
    // disabled.
    EXPECT_FALSE(picker.Button1->isEnabled());
    EXPECT_TRUE(picker.kyEditWithList1->text().isEmpty());

    choose(picker, 0);
    EXPECT_TRUE(picker.Button1->isEnabled());
    EXPECT_EQ(picker.kyLabel5->text(), u"(kézi kitöltés a generált dokumentumban)"_s);
    EXPECT_TRUE(picker.kyLabel5->font().italic());
    // The office has to be written into the document by hand, so the data passed on hold an empty
    // name and not the hint shown in the label.
    EXPECT_EQ(picker.BuildProcurator().OfficeName, QString());
    choose(picker, 1);
    EXPECT_EQ(picker.kyLabel5->text(), u"cégvezető"_s);
    EXPECT_FALSE(picker.kyLabel5->font().italic());
    EXPECT_EQ(picker.kyTermSzemelyX1->kyEdit1->text(), u"Zoltán Zsolt"_s);
    // A text that is no line changes nothing.
    picker.kyEditWithList1->SetText(u"Senki"_s);
    EXPECT_EQ(picker.kyTermSzemelyX1->kyEdit1->text(), u"Zoltán Zsolt"_s);
}

TEST_F(SubscriberPicker, AForeignOnlyResidencePrintsItsCountryCode)
{
    struct Case
    {
        const char *name;
        // One of the two is enough for a complete person. When both are given, the home address is
        // the one printed.
        AddressParts home, abroad;
        QString address;
    };
    const Case cases[] = {
        {"foreign only", {}, kWien, u"(an.: Nagy Éva) AT 1010 Wien, Ring 5 szám alatti lakos"_s},
        {"both: the Hungarian one", kBudapest, kWien,
         u"(an.: Nagy Éva) 1011 Budapest, Fő utca 1. szám alatti lakos"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture r(9);
        r.AddRepresentative(person(u"Kiss Anna"_s, c.home, c.abroad));
        QTemporaryDir dir;
        RecordingSink sink(dir.filePath(u"aminta.rtf"_s));
        // Only the two numbers are typed, since the citizenship is already filled in when the
        // dialog opens.
        DialogScript script([](QDialog &d) {
            auto &p = static_cast<TkySubscriberPicker &>(d);
            typeText(p.kyEdit1, u"AB1"_s);
            typeText(p.kyEdit3, u"CD2"_s);
        });
        RunSignatureSample(r.Dom(), FixtureLawyer(), nullptr, &sink);
        EXPECT_TRUE(written(sink).contains(TextToRTF(c.address))) << written(sink).toStdString();
    }
}

TEST_F(SubscriberPicker, TheThreeErrorsComeOneAtATimeInOrder)
{
    RequestFixture r(9);
    r.AddRepresentative(person(u"Kiss Anna"_s));
    QTemporaryDir dir;
    RecordingSink sink(dir.filePath(u"aminta.rtf"_s));
    RecordingMessages messages;
    TkySubscriberPicker picker;
    picker.SetXML(&r.Dom());
    picker.SetSink(&sink);
    showActive(picker);
    // Two spaces count as empty: the citizenship error comes although the field is not blank to
    // the letter. Now all three fields are wrong at once.
    retype(picker.kyEdit2, u"  "_s);
    QStringList errors;
    // Each press notes the message shown last, or an empty text if there was none yet. One field
    // is put right between two presses, so the list shows the order of the checks.
    auto press = [&] {
        QTest::mouseClick(picker.Button1, Qt::LeftButton);
        errors << (messages.shown.isEmpty() ? QString() : messages.last().text);
    };
    press();
    typeText(picker.kyEdit1, u"AB1"_s);
    press();
    retype(picker.kyEdit2, u"magyar"_s);
    press();
    EXPECT_EQ(errors, (QStringList{u"A személyi igazolvány számát ki kell tölteni!"_s,
                                   u"Az állampolgárságot ki kell tölteni!"_s,
                                   u"A lakcímkártya számát ki kell tölteni!"_s}));
    EXPECT_TRUE(picker.isVisible());
    // The sink is asked only after all three fields have passed.
    EXPECT_EQ(sink.Asked, 0);
    typeText(picker.kyEdit3, u"CD2"_s);
    QTest::mouseClick(picker.Button1, Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(sink.Opened.size(), 1);
    // Still three, so the last press, with every field filled, showed no message.
    EXPECT_EQ(messages.shown.size(), 3);
}

TEST_F(SubscriberPicker, WithoutACompleteRepresentativeTheCommandOnlyTellsIt)
{
    RequestFixture r(9);
    // The home address is empty and there is none abroad, so nobody in this request can be listed.
    PersonData noAddress = person(u"Kiss Anna"_s, {});
    r.AddRepresentative(noAddress);
    RecordingMessages messages;
    // Does nothing but count: a dialog shown in spite of the missing person would raise shown
    // above 0.
    DialogScript never;
    RunSignatureSample(r.Dom(), FixtureLawyer(), nullptr);
    EXPECT_EQ(never.shown, 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, u"A képviseletre jogosultak között nincs megfelelő\r\nszemély "
                                    u"az exportáláshoz!\r\nKérjük, ellenőrizze a képviseletre "
                                    u"jogosultak adatait!"_s);

    // Cancel writes nothing.
    RequestFixture ok(9);
    ok.AddRepresentative(person(u"Kiss Anna"_s));
    // The path matters little here, because the check is that Cancel ends the command before the
    // sink is asked at all.
    RecordingSink sink(u"/nonexistent/never.rtf"_s);
    // An empty action and false: the script leaves the fields alone and closes the dialog with
    // Cancel.
    DialogScript cancel({}, false);
    RunSignatureSample(ok.Dom(), FixtureLawyer(), nullptr, &sink);
    EXPECT_EQ(cancel.shown, 1);
    EXPECT_EQ(sink.Asked, 0);
}

} // namespace export_ui_kysubscriberpicker_test
} // namespace
