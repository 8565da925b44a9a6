// The window answers the user's input soon after a founding document of 150 members leaves its
// view, whichever command takes it away; its controls and then the document are freed while the
// event loop runs, and a close of every open document frees them at once.
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/ui/visuallodoc.h"

#include "framework/kydocument.h"
#include "framework/recordhandlers.h"

#include "support/gui/closeresponse.h"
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
// The handlers the large document holds at least; a new document has far fewer.
constexpr int kLargeHandlers = 10000;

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

class FoundingCloseResponseTest : public TCloseResponseTest<TkyVisualLODoc>
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(WriteFiles(saveLargeKft, [](const QString &path) {
            TFoundingDocument small;
            return small.NewEmptyDocument(tlotKftTársaságiSzerződés) && small.SaveFileAs(path);
        }));
    }
};

TEST_F(FoundingCloseResponseTest, TheWindowAnswersSoonAfterEveryCommandThatTakesTheDocumentAway)
{
    ExpectTheWindowAnswersAfterEveryTakeAway<TkyVisualLODoc>([this] { return OpenLarge(); },
                                                             SmallPath(), kLargeHandlers);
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

// A closed document's controls retire where they stood: when their view goes before they are
// freed (its tab closed), they leave with it still retiring and are freed later; when the window
// itself goes, nobody waits and they are freed at once.
TEST_F(FoundingCloseResponseTest, ControlsStillRetiringOutliveTheirViewButNotTheirWindow)
{
    const int openBefore = OpenDocuments().Count();
    auto view = OpenLarge();
    ASSERT_TRUE(view->CloseDocument());
    ASSERT_EQ(TRetiringStripes::Pending(), 1);
    view.reset();
    EXPECT_EQ(TRetiringStripes::Pending(), 1);
    EXPECT_EQ(OpenDocuments().Count(), openBefore + 1); // the closed one, not yet freed
    const auto *holder = Window.findChild<QWidget *>(u"RetiringStripes"_s);
    EXPECT_TRUE(holder && !holder->children().isEmpty()) << "the controls left with the view";
    EXPECT_TRUE(RunUntilClosedDocumentsFreed());
    EXPECT_EQ(OpenDocuments().Count(), openBefore);

    // The window goes while the controls retire, where they stood or after their view.
    for (bool viewFirst : {false, true}) {
        SCOPED_TRACE(viewFirst ? "the view gone first" : "the view going with the window");
        auto window = std::make_unique<QWidget>();
        auto second = OpenInShownWindow<TkyVisualLODoc>(*window, LargePath());
        ASSERT_TRUE(second->CloseDocument());
        ASSERT_EQ(TRetiringStripes::Pending(), 1);
        if (viewFirst)
            second.reset();
        else
            second.release(); // goes with its window
        EXPECT_EQ(TRetiringStripes::Pending(), 1);
        window.reset();
        EXPECT_EQ(TRetiringStripes::Pending(), 0);
        EXPECT_EQ(OpenDocuments().Count(), openBefore);
    }
}

} // namespace

} // namespace founding_ui_closeresponse_test
} // namespace
