#pragma once

// What the close-response tests of the editors' views share: a large document opened in a view
// filling a shown window, and every command that takes it away, each timed until the window
// answers again and followed until the document is freed.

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

// How long the window may take to answer after a close, in milliseconds of the window's own
// processor time: a busy machine stretches the wall time, not the work the close leaves on the
// event loop. The wall time only has to show the loop did not hang. The sanitizers' build runs
// everything several times slower: there the test watches the close's paths for memory faults.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr qint64 kCloseAnswerWithin = 1000;
#else
inline constexpr qint64 kCloseAnswerWithin = 100;
#endif
inline constexpr qint64 kCloseWallWithin = 2000;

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
// time the window answers within the bound, and the large document and its controls are freed
// while the event loop runs.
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
        TAnswerFrom from = TAnswerFrom::CommandStart;
    };
    const Case cases[] = {
        {"the document closed", [](ViewPointer &view) { return view->CloseDocument(); }},
        {"another document opened in its place",
         [&smallPath](ViewPointer &view) { return view->OpenFile(smallPath); },
         TAnswerFrom::CommandReturn},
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
        const TAnswerTime answered =
            TimeUntilEventLoopFree([&] { done = c.takeAway(view); }, c.from);
        ASSERT_TRUE(done);
        // The large document is gone: what the view holds now, if anything, is a small one. Told
        // by its handlers, not its address: a document made after the large one was freed may
        // take the same address.
        if (view && view->kyDocument()) {
            EXPECT_LT(view->kyDocument()->RegisteredCount(), minimumHandlers);
        }
        ASSERT_GE(answered.wallMs, 0) << "the event loop did not come free within ten seconds";
        EXPECT_LT(answered.threadCpuMs, kCloseAnswerWithin)
            << "wall time " << answered.wallMs << " ms";
        EXPECT_LT(answered.wallMs, kCloseWallWithin);
        // Its controls and then the document itself are freed while the loop runs.
        EXPECT_TRUE(RunUntilClosedDocumentsFreed());
        for (int i = 0; i < OpenDocuments().Count(); ++i)
            EXPECT_LT(OpenDocuments().Item(i)->RegisteredCount(), minimumHandlers);
        EXPECT_EQ(OpenDocuments().Count(), openBefore + (view && view->kyDocument() ? 1 : 0));
    }
}
