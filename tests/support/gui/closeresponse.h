#pragma once

// What the close-response tests of the editors' views share: a large document opened in a view
// filling a shown window, and every command that takes it away, each followed until the window
// answers again and until the document is freed.

#include "framework/kydocument.h"

#include "support/gui/eventloopanswer.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A fresh view filling the shown window, the file opened in it and the window up to date.
template<class View>
std::unique_ptr<View> OpenInShownWindow(QWidget &window, const QString &path)
{
    window.resize(1200, 800);
    window.show();
    auto view = std::make_unique<View>(&window);
    view->setGeometry(window.rect());
    view->show();
    EXPECT_TRUE(view->OpenFile(path));
    QCoreApplication::processEvents();
    return view;
}

// A suite with a large and a small file of its own, written once, and the large one opened in a
// view filling a shown window; the boxes the views raise are answered and recorded.
template<class View>
class TCloseResponseTest : public ::testing::Test
{
protected:
    using TSave = std::function<bool(const QString &path)>;

    // Writes both files; false when either could not be written.
    static bool WriteFiles(const TSave &saveLarge, const TSave &saveSmall)
    {
        Dir = new QTemporaryDir;
        return saveLarge(LargePath()) && saveSmall(SmallPath());
    }
    static void TearDownTestSuite()
    {
        delete Dir;
        Dir = nullptr;
    }
    static QString LargePath() { return Dir->filePath(QStringLiteral("nagy.xml")); }
    static QString SmallPath() { return Dir->filePath(QStringLiteral("kicsi.xml")); }

    std::unique_ptr<View> OpenLarge() { return OpenInShownWindow<View>(Window, LargePath()); }

    RecordingMessages Messages;
    QWidget Window;
    static inline QTemporaryDir *Dir = nullptr;
};

// The large document (of at least minimumHandlers handlers) opened by openLarge is taken away by
// each command in turn: closed, replaced by the small file, its view closed with its tab. Each
// command leaves the freeing of the large document and its controls to the event loop, which
// comes free for the user at once and frees them between the user's events.
template<class View>
void ExpectTheWindowAnswersAfterEveryTakeAway(
    const std::function<std::unique_ptr<View>()> &openLarge, const QString &smallPath,
    int minimumHandlers)
{
    using ViewPointer = std::unique_ptr<View>;
    struct Case
    {
        const char *command;
        std::function<bool(ViewPointer &)> takeAway;
    };
    const Case cases[] = {
        {"the document closed", [](ViewPointer &view) { return view->CloseDocument(); }},
        {"another document opened in its place",
         [&smallPath](ViewPointer &view) { return view->OpenFile(smallPath); }},
        {"the view closed with its tab",
         [](ViewPointer &view) {
             view.reset();
             return true;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(RunUntilClosedDocumentsFreed()); // the previous case's view is gone
        const int openBefore = OpenDocuments().Count();
        ViewPointer view = openLarge();
        ASSERT_TRUE(view->kyDocument());
        ASSERT_GE(view->kyDocument()->RegisteredCount(), minimumHandlers);
        bool done = false;
        const TLoopAnswer answered = RunUntilEventLoopFree([&] { done = c.takeAway(view); });
        ASSERT_TRUE(done);
        // The large document is gone: what the view holds now, if anything, is a small one. Told
        // by its handlers, not its address: a document made after the large one was freed may
        // take the same address.
        if (view && view->kyDocument()) {
            EXPECT_LT(view->kyDocument()->RegisteredCount(), minimumHandlers);
        }
        ASSERT_TRUE(answered.answered) << "the event loop did not come free";
        // The command freed neither the rows nor the tree: the loop frees them a slice at a
        // time between the user's events.
        EXPECT_TRUE(answered.freeingLeftToLoop);
        // Its controls and then the document itself are freed while the loop runs.
        EXPECT_TRUE(RunUntilClosedDocumentsFreed());
        for (int i = 0; i < OpenDocuments().Count(); ++i)
            EXPECT_LT(OpenDocuments().Item(i)->RegisteredCount(), minimumHandlers);
        EXPECT_EQ(OpenDocuments().Count(), openBefore + (view && view->kyDocument() ? 1 : 0));
    }
}
