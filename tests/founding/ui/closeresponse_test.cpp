// The window answers the user's input soon after a founding document of 150 members leaves its
// view, whichever command takes it away; its controls and then the document are freed while the
// event loop runs, and a close of every open document frees them at once.
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/ui/visuallodoc.h"

#include "framework/kydocument.h"
#include "framework/recordhandlers.h"

#include "support/gui/eventloopanswer.h"
#include "support/recordingmessages.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
namespace founding_ui_closeresponse_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// Members of the large document: thousands of controls, and it opens in about a second.
constexpr int kMembers = 150;

// How long the window may take to answer after a close, in milliseconds of the window's own
// processor time: a busy machine stretches the wall time, not the work the close leaves on the
// event loop. The wall time only has to show the loop did not hang. The sanitizers' build runs
// everything several times slower: there the test watches the close's paths for memory faults.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kAnswerWithin = 1000;
#else
constexpr qint64 kAnswerWithin = 100;
#endif
constexpr qint64 kWallWithin = 2000;

bool saveLargeKft(const QString &path)
{
    TFoundingDocument document;
    if (!document.NewEmptyDocument(tlotKftTársaságiSzerződés))
        return false;
    TKftTársaságiSzerződés *kft = document.LétesítőOkirat()->KftTársaságiSzerződés;
    TNamedSequence &members = *kft->Tagok->Tag();
    while (members.Count() < kMembers)
        members.AddNewItemAfter(members[members.Count() - 1]);
    for (int i = 0; i < members.Count(); ++i) {
        TTermészetesSzemély *person = members.ItemAs<TKFTTag>(i)->SzemélyAdatok->TermészetesSzemély;
        WriteText(person->Név, u"Tag %1"_s.arg(i + 1));
        WriteText(person->Lakcím->TagoltCím->Hely, u"Budapest"_s);
    }
    return document.SaveFileAs(path);
}

class FoundingCloseResponseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Dir = new QTemporaryDir;
        ASSERT_TRUE(saveLargeKft(LargePath()));
        TFoundingDocument small;
        ASSERT_TRUE(small.NewEmptyDocument(tlotKftTársaságiSzerződés));
        ASSERT_TRUE(small.SaveFileAs(SmallPath()));
    }
    static void TearDownTestSuite()
    {
        delete Dir;
        Dir = nullptr;
    }
    static QString LargePath() { return Dir->filePath(u"nagy.xml"_s); }
    static QString SmallPath() { return Dir->filePath(u"kicsi.xml"_s); }

    // The large document in a fresh view filling a shown window, the window up to date.
    std::unique_ptr<TkyVisualLODoc> OpenLarge()
    {
        Window.resize(1200, 800);
        Window.show();
        auto view = std::make_unique<TkyVisualLODoc>(&Window);
        view->setGeometry(Window.rect());
        view->show();
        EXPECT_TRUE(view->OpenFile(LargePath()));
        QCoreApplication::processEvents();
        return view;
    }

    RecordingMessages Messages;
    QWidget Window;
    static inline QTemporaryDir *Dir = nullptr;
};

TEST_F(FoundingCloseResponseTest, TheWindowAnswersSoonAfterEveryCommandThatTakesTheDocumentAway)
{
    using View = std::unique_ptr<TkyVisualLODoc>;
    struct Case
    {
        const char *command;
        std::function<bool(View &)> takeAway;
        TAnswerFrom from = TAnswerFrom::CommandStart;
    };
    const Case cases[] = {
        {"the document closed", [](View &view) { return view->CloseDocument(); }},
        {"another document opened in its place",
         [](View &view) { return view->OpenFile(SmallPath()); }, TAnswerFrom::CommandReturn},
        {"the view closed with its tab",
         [](View &view) {
             view.reset();
             return true;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(RunUntilClosedDocumentsFreed()); // the previous case's view is gone
        const int openBefore = OpenDocuments().Count();
        View view = OpenLarge();
        ASSERT_TRUE(view->kyDocument());
        const TkyDocument *large = view->kyDocument();
        bool done = false;
        const TAnswerTime answered =
            TimeUntilEventLoopFree([&] { done = c.takeAway(view); }, c.from);
        ASSERT_TRUE(done);
        ASSERT_GE(answered.wallMs, 0) << "the event loop did not come free within ten seconds";
        EXPECT_LT(answered.threadCpuMs, kAnswerWithin) << "wall time " << answered.wallMs << " ms";
        EXPECT_LT(answered.wallMs, kWallWithin);
        if (view) {
            EXPECT_NE(view->kyDocument(), large);
        }
        EXPECT_TRUE(RunUntilClosedDocumentsFreed());
        for (int i = 0; i < OpenDocuments().Count(); ++i)
            EXPECT_NE(OpenDocuments().Item(i), large);
        EXPECT_EQ(OpenDocuments().Count(), openBefore + (view && view->kyDocument() ? 1 : 0));
    }
}

// A close of every open document (as the program's end runs it) does not wait for the slices:
// the closed document still being freed goes at once with its controls, and so does the view's
// new one.
TEST_F(FoundingCloseResponseTest, ClosingEveryOpenDocumentFreesAClosedOneAtOnce)
{
    const int openBefore = OpenDocuments().Count();
    auto view = OpenLarge();
    ASSERT_TRUE(view->OpenFile(SmallPath()));
    ASSERT_EQ(TRetiringStripes::Pending(), 1);
    ASSERT_EQ(OpenDocuments().Count(), openBefore + 2);
    EXPECT_TRUE(OpenDocuments().CloseAllDocuments());
    EXPECT_EQ(TRetiringStripes::Pending(), 0);
    EXPECT_EQ(view->kyDocument(), nullptr);
    EXPECT_EQ(OpenDocuments().Count(), openBefore);
}

} // namespace

} // namespace founding_ui_closeresponse_test
} // namespace
