/*
 * Tests the declarations made from a founding document at two levels. The first test runs
 * RunFoundingDeclaration as a whole, with a scripted choice dialog and a recording sink, over a
 * table of documents, kinds and faults; each row opens its own fixture, so a change made for one
 * row does not reach the next. The second test builds the six dialogs one by one and reads their
 * lists without a modal run. There the document has to be set before InitForm, which fills the
 * lists from it.
 */
#include "export/ui/foundingdeclarationdialogs.h"

#include "export/foundingdeedtesting.h"
#include "export/recordingsink.h"
#include "export/ui/dialogscript.h"
#include "support/gui/shots.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include "framework/exception.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace export_ui_foundingdeclarationdialogs_test {

using namespace Qt::Literals::StringLiterals;
using namespace deedtesting;
using namespace founding;

namespace {

using Kind = TFoundingDeclarationKind;

// FillSeam is a static hook, shared by the dialogs of this kind. Clearing it as the scope ends
// keeps the fault of one row out of the next, even if the loop body is left early.
struct SeamGuard
{
    ~SeamGuard() { TkyLOChoiceDialog::FillSeam() = nullptr; }
};

} // namespace

TEST(FoundingDeclarationDialogs, ProtocolCases)
{
    struct Case
    {
        const char *name;
        const char *fixture;
        Kind kind;
        std::function<void(TLétesítőOkirat &)> change;
        bool cancelSave;
        int shown;         // dialogs shown
        bool okEnabled;    // as the dialog opened
        bool written;      // a file written and opened
        // Looked for in the raw file, so it is written with RTF escapes: TAGJEGYZ\'c9KE stands for
        // TAGJEGYZÉKE, since C9 is É in code page 1250.
        QString contains;  // in the file
        // This and seam have defaults, so that only the rows with a fault need to spell them out.
        int errors = 0;    // messages shown
        bool seam = false; // a fault while filling the lists
    };
    // Blanks the personal name of the first member. In this fixture that leaves no member to
    // choose, so the dialog comes up with OK disabled instead of being skipped.
    auto unnameMember = [](TLétesítőOkirat &root) {
        WriteText(root.KftTársaságiSzerződés->Tagok->Tag()
                      ->ItemAs<TKFTTag>(0)
                      ->SzemélyAdatok->TermészetesSzemély->Név,
                  QString());
    };
    // The okEnabled value counts only in rows that show a dialog. The last two rows raise the same
    // fault with different ends: for Apport the list stays empty and the dialog is shown without a
    // message, while for Warrant an error is shown and no dialog comes up.
    const Case cases[] = {
        {"one named director: no dialog",
         "kft-filled.xml",
         Kind::MembersList,
         {},
         false,
         0,
         false,
         true,
         u"TAGJEGYZ\\'c9KE"_s},
        {"deposit without a dialog",
         "kft-filled.xml",
         Kind::Deposit,
         {},
         false,
         0,
         false,
         true,
         u"p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra"_s},
        {"one member and one director: the minutes at once",
         "kft-filled.xml",
         Kind::FoundingDecisions,
         {},
         false,
         0,
         false,
         true,
         u"JEGYZ\\'d5K\\'d6NYV"_s},
        {"members all firms: dialog with OK disabled",
         "kft-filled.xml",
         Kind::FoundingDecisions,
         unnameMember,
         false,
         1,
         false,
         false,
         {}},
        {"firm founder: the warrant list is empty",
         "eszkft-company.xml",
         Kind::Warrant,
         {},
         false,
         1,
         false,
         false,
         {}},
        {"single-member templates for type 3",
         "eszkft-company.xml",
         Kind::MembersList,
         {},
         false,
         0,
         false,
         true,
         u"(\\'fczletr\\'e9sz: 100%)"_s},
        {"single-member decision",
         "eszkft-company.xml",
         Kind::FoundingDecisions,
         {},
         false,
         0,
         false,
         true,
         u"ALAP\\'cdT\\'d3I HAT\\'c1ROZAT"_s},
        {"the warrant of the only named member",
         "kft-filled.xml",
         Kind::Warrant,
         {},
         false,
         0,
         false,
         true,
         u"Meghatalmaz\\'e1s"_s},
        {"Cancel in the save dialog",
         "kft-filled.xml",
         Kind::Apport,
         {},
         true,
         0,
         false,
         false,
         {}},
        {"a fault while filling empties the list",
         "kft-filled.xml",
         Kind::Apport,
         {},
         false,
         1,
         false,
         false,
         {},
         0,
         true},
        {"a fault while filling the warrant's list is shown",
         "kft-filled.xml",
         Kind::Warrant,
         {},
         false,
         0,
         false,
         false,
         {},
         1,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OpenedFixture fixture(QString::fromUtf8(c.fixture));
        TLétesítőOkirat &root = *fixture.document.LétesítőOkirat();
        if (c.change)
            c.change(root);
        // Taken after the row's own change and before the run, so the comparison at the end proves
        // that making a declaration leaves the document as it was.
        const QString canonical = fixture.Canonical();
        RecordingMessages messages;
        SeamGuard guard;
        if (c.seam)
            TkyLOChoiceDialog::FillSeam() = [] { throw Exception(u"Hibás adat"_s); };
        QTemporaryDir dir;
        // A sink without a file name answers as if the user had pressed Cancel in the save dialog.
        RecordingSink sink(c.cancelSave ? QString() : dir.filePath(u"out.rtf"_s));
        // Presses OK even where it is disabled. Qt ignores a click on a disabled button, so the
        // result stays Rejected and no file is written, as those rows expect.
        DialogScript script({}, true);
        TLawyer lawyer;
        lawyer.Name = u"Dr. Ügyvéd Ödön"_s;
        const bool written = RunFoundingDeclaration(c.kind, root, lawyer, nullptr, &sink);
        EXPECT_EQ(script.shown, c.shown);
        if (c.shown > 0) {
            EXPECT_EQ(script.okEnabled, c.okEnabled);
            EXPECT_EQ(script.title, c.kind == Kind::Warrant
                                        ? u"Cégjegyzésre jogosult kiválasztása"_s
                                        : u"Tagok kiválasztása"_s);
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(sink.Opened.isEmpty(), !c.written);
        // The condition groups as (written or cancelSave) ? 1 : 0. The save dialog is thus reached
        // in the row that cancels it too, but not when the run ends earlier, at the choice or
        // while filling.
        EXPECT_EQ(sink.Asked, c.written || c.cancelSave ? 1 : 0);
        if (c.written) {
            // Latin-1 maps each byte to one character, so the RTF escapes, which are plain ASCII,
            // can be compared unchanged.
            EXPECT_TRUE(QString::fromLatin1(readFile(sink.FileName)).contains(c.contains));
        }
        EXPECT_EQ(messages.shown.size(), c.errors);
        EXPECT_EQ(fixture.Canonical(), canonical);
    }
}

TEST(FoundingDeclarationDialogs, ListsAndNamesOfTheSixDialogs)
{
    // Both fixtures must outlive the loop below, because the table keeps pointers into their
    // documents.
    OpenedFixture kft(u"kft-filled.xml"_s);
    OpenedFixture single(u"eszkft-company.xml"_s);
    // A second named director, so that the dialogs have something to choose.
    auto *second =
        kft.Root().KftTársaságiSzerződés->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    // This names item 0, so Kovács Ede stands before the fixture's own Tóth Ágnes in the expected
    // entries.
    WriteText(second->TermészetesSzemély->Név, u"Kovács Ede"_s);
    struct Case
    {
        QString shot;
        // Returns a new dialog without a parent; the loop takes ownership in a unique_ptr.
        std::function<TkyLOChoiceDialog *()> make;
        const TLétesítőOkirat *document;
        QStringList lists;   // object names
        QStringList entries; // of the first list
        QString okName;
    };
    // Object names are compared with case, and the OK button of the apport dialog is BtnOK while
    // the others are btnOK. The braces in Łukasz {Kovács} are group marks in RTF; the lists have
    // to show the name as it is, without escapes.
    const Case cases[] = {
        {u"tagjegyzek"_s,
         [] { return new TkyMembersList_Kft; },
         &kft.Root(),
         {u"cbxUgyvezeto"_s},
         {u"Kovács Ede"_s, u"Tóth Ágnes"_s},
         u"btnOK"_s},
        {u"befizetes"_s,
         [] { return new TkyDeposit_Kft; },
         &kft.Root(),
         {u"cbxUgyvezeto"_s},
         {u"Kovács Ede"_s, u"Tóth Ágnes"_s},
         u"btnOK"_s},
        {u"apport"_s,
         [] { return new TkyApport_Kft; },
         &kft.Root(),
         {u"cbxUgyvezeto"_s},
         {u"Kovács Ede"_s, u"Tóth Ágnes"_s},
         u"BtnOK"_s},
        {u"alakulo"_s,
         [] { return new TkyFoundingDecisions_Kft; },
         &kft.Root(),
         {u"cbxElnok"_s, u"cbxUgyvezeto"_s},
         {u"Łukasz {Kovács}"_s},
         u"btnOK"_s},
        {u"alapitoi"_s,
         [] { return new TkyFoundingDecisions_eKft; },
         &single.Root(),
         {u"cbxUgyvezeto"_s},
         {u"Ősz Örs"_s},
         u"btnOK"_s},
        {u"meghatalmazas"_s,
         [] { return new TkyFoundingWarrant_LO; },
         &kft.Root(),
         {u"cbxCegjegyzesreJogosult"_s},
         {u"Łukasz {Kovács}"_s},
         u"btnOK"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shot.toStdString());
        std::unique_ptr<TkyLOChoiceDialog> dialog(c.make());
        dialog->SetLétesítőOkirat(c.document);
        dialog->InitForm();
        QStringList names;
        for (const QComboBox *list : dialog->Lists())
            names << list->objectName();
        EXPECT_EQ(names, c.lists);
        QStringList entries;
        // Only the first list is compared by its entries; a second one, as in the alakulo row, is
        // checked by name alone.
        for (int i = 0; i < dialog->Lists().first()->count(); ++i)
            entries << dialog->Lists().first()->itemText(i);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(dialog->OKButton()->objectName(), c.okName);
        EXPECT_TRUE(dialog->OKButton()->isEnabled());
        EXPECT_TRUE(dialog->SelectedHandler(dialog->Lists().first()));
        dialog->show();
        // Lets the pending layout and paint events run, so that the screenshot shows the finished
        // dialog.
        QApplication::processEvents();
        saveShot(dialog.get(), u"lo-"_s + c.shot);
    }
}

} // namespace export_ui_foundingdeclarationdialogs_test
} // namespace
