/*
 * Checks the course that choice dialogs share: fill the lists, show the dialog unless each list
 * holds exactly one entry, generate after OK, and turn an exception into an error message.
 * TwoLists supplies the entries and a one-line document, ScriptedRun takes the place of the modal
 * run, and a recording sink answers for the save dialog. Sink and script must both be in place
 * before RunExportChoiceDialog is called, as that call goes through to the end.
 */
#include "export/ui/exportchoicedialog.h"

#include "export/rtfutils.h"

#include "framework/controls/modalrun.h"
#include "framework/exception.h"

#include "export/recordingsink.h"
#include "support/recordingmessages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace export_ui_exportchoicedialog_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A dialog of two lists whose entries a test sets; its document names the chosen nodes.
class TwoLists : public TkyExportChoiceDialog
{
public:
    TwoLists(const QStringList &first, const QStringList &second)
        : TkyExportChoiceDialog(nullptr, u"Próba"_s)
        , FFirst(first)
        , FSecond(second)
    {
        // The lists are made here and filled in InitForm, which can therefore use A and B without
        // a check.
        A = AddList(u"Első:"_s, u"ComboBox1"_s);
        B = AddList(u"Második:"_s, u"ComboBox2"_s);
    }
    void InitForm() override
    {
        // An element cannot have an empty name, so an entry without text carries a node named
        // Üres.
        for (const QString &text : FFirst)
            AddEntry(A, text, dom.createElement(text.isEmpty() ? u"Üres"_s : text));
        SelectFirst(A);
        for (const QString &text : FSecond)
            AddEntry(B, text, dom.createElement(text.isEmpty() ? u"Üres"_s : text));
        SelectFirst(B);
        // Comes last because the button depends on what is selected in both lists.
        UpdateOKButton();
    }
    bool Generate() override
    {
        // Counted before the throw, so this is the number of attempts, not of documents made.
        ++generated;
        if (fail)
            throw Exception(u"Nem sikerült."_s);
        // With Anna and Bela selected the text is "Anna Bela". The result tells whether a file was
        // written, so a cancelled save gives false without an exception.
        return SaveAndOpen(SelectedNode(A).localName() + u' ' + SelectedNode(B).localName());
    }

    xml::Document dom;
    QComboBox *A = nullptr;
    QComboBox *B = nullptr;
    int generated = 0;
    bool fail = false;

private:
    QStringList FFirst, FSecond;
};

// Scripts the modal run: records that the dialog was shown and presses OK or Mégse on it.
class ScriptedRun
{
public:
    // Puts the script in place at once. The lambda holds this object's address, hence the
    // destructor has to take it out again.
    explicit ScriptedRun(std::function<void(TwoLists &)> choose = {}, bool ok = true)
    {
        SetModalRun([this, choose, ok](QDialog &dialog) {
            ++shown;
            // Unchecked cast: while this script is in place, only TwoLists dialogs may be run.
            auto &d = static_cast<TwoLists &>(dialog);
            // Read before choose acts, so it is the state InitForm left behind.
            okEnabled = d.OKButton()->isEnabled();
            if (choose)
                choose(d);
            (ok ? d.OKButton() : d.CancelButton())->click();
            return dialog.result();
        });
    }
    // Clears the hook instead of bringing back an earlier one, so two of these must not overlap:
    // the first to go would unhook the other as well.
    ~ScriptedRun() { SetModalRun({}); }
    int shown = 0;
    bool okEnabled = false;
};

} // namespace

TEST(ExportChoiceDialog, ShowsItselfOnlyWhenThereIsAChoiceAndGeneratesAfterOK)
{
    struct Case
    {
        const char *name;
        QStringList first, second;
        bool shown;
        bool okEnabled; // when shown
        QString document;
    };
    const Case cases[] = {
        {"one entry each: no dialog", {u"Anna"_s}, {u"Bela"_s}, false, true, u"Anna Bela"_s},
        {"two entries: a choice", {u"Anna"_s, u"Cecil"_s}, {u"Bela"_s}, true, true, u"Anna Bela"_s},
        {"an empty list counts as a choice", {u"Anna"_s}, {}, true, false, {}},
        {"both empty", {}, {}, true, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        RecordingSink sink(dir.filePath(u"out.rtf"_s));
        TwoLists dialog(c.first, c.second);
        dialog.SetSink(&sink);
        ScriptedRun run;
        const bool written = RunExportChoiceDialog(dialog);
        EXPECT_EQ(run.shown, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(run.okEnabled, c.okEnabled);
        }
        EXPECT_EQ(written, !c.document.isEmpty());
        EXPECT_EQ(dialog.generated, c.document.isEmpty() ? 0 : 1);
        if (!c.document.isEmpty()) {
            // value(0) gives an empty name when nothing was opened, so the test fails at open
            // instead of reading past the end of the list.
            QFile file(sink.Opened.value(0));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.document.toUtf8() + "\r\n");
        }
    }
}

TEST(ExportChoiceDialog, TheChosenEntryCarriesItsNodeAndCancelGeneratesNothing)
{
    QTemporaryDir dir;
    RecordingSink sink(dir.filePath(u"out.rtf"_s));
    {
        TwoLists dialog({u"Anna"_s, u"Cecil"_s}, {u"Bela"_s});
        dialog.SetSink(&sink);
        // Index 1 of the first list is Cecil, while the second list keeps its only entry, which
        // makes the document "Cecil Bela".
        ScriptedRun run([](TwoLists &d) { d.A->setCurrentIndex(1); });
        EXPECT_TRUE(RunExportChoiceDialog(dialog));
        EXPECT_EQ(dialog.EntryCount(dialog.A), 2);
        EXPECT_EQ(dialog.SelectedNode(dialog.A).localName(), u"Cecil"_s);
    }
    QFile file(sink.Opened.value(0));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Cecil Bela\r\n");

    TwoLists cancelled({u"Anna"_s, u"Cecil"_s}, {u"Bela"_s});
    RecordingSink never(dir.filePath(u"never.rtf"_s));
    cancelled.SetSink(&never);
    ScriptedRun cancel({}, false);
    EXPECT_FALSE(RunExportChoiceDialog(cancelled));
    EXPECT_EQ(cancelled.generated, 0);
    EXPECT_EQ(never.Asked, 0);
}

TEST(ExportChoiceDialog, AFailureIsShownNotThrownAndACancelledSaveWritesNothing)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    TwoLists failing({u"Anna"_s}, {u"Bela"_s});
    failing.fail = true;
    // Needs neither script nor sink: with one entry in each list no dialog is run, and Generate
    // throws before it gets to SaveAndOpen.
    EXPECT_FALSE(RunExportChoiceDialog(failing));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, u"Nem sikerült."_s);
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);

    RecordingSink cancelSave; // the save dialog answers Cancel
    TwoLists dialog({u"Anna"_s}, {u"Bela"_s});
    dialog.SetSink(&cancelSave);
    EXPECT_FALSE(RunExportChoiceDialog(dialog));
    EXPECT_EQ(cancelSave.Asked, 1);
    EXPECT_TRUE(cancelSave.Opened.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace export_ui_exportchoicedialog_test
} // namespace
