// The window answers the user's input soon after a Kft registration request of 300 members leaves
// its view, whichever command takes it away, and the request is freed by then.
#include "request/view/visualfirmdoc.h"

#include "framework/kydocument.h"

#include "support/gui/closeresponse.h"
#include "support/kftrequest.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

namespace {
namespace request_view_closeresponse_test {

// Members of the large request: some 300 pages of them, tens of thousands of handlers (a member's
// agents are made only when given, so a member holds some 75).
constexpr int kMembers = 300;
// The handlers the large request holds at least; a new request has a few thousand.
constexpr int kLargeHandlers = 20000;

// The request is saved as it stands: the question about its unfilled fields is answered with its
// default button, which saves.
bool saveRequest(const QString &path, int members, int activities)
{
    RecordingMessages messages;
    request::TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    kftrequest::FillKft(request, members, activities);
    return request.SaveFileAs(path);
}

class RequestCloseResponseTest : public TCloseResponseTest<TkyVisualFirmDoc>
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(WriteFiles([](const QString &path) { return saveRequest(path, kMembers, 20); },
                               [](const QString &path) { return saveRequest(path, 1, 1); }));
    }
};

TEST_F(RequestCloseResponseTest, TheWindowAnswersSoonAfterEveryCommandThatTakesTheRequestAway)
{
    ExpectTheWindowAnswersAfterEveryTakeAway<TkyVisualFirmDoc>([this] { return OpenLarge(); },
                                                               SmallPath(), kLargeHandlers);
}

// In a shown window the closed request is freed after the close has returned, while the event loop
// runs, and stays listed as open until then; a hidden window frees it within the close.
TEST_F(RequestCloseResponseTest, AShownWindowFreesTheClosedRequestAfterTheClose)
{
    ASSERT_TRUE(RunUntilClosedDocumentsFreed());
    const int openBefore = OpenDocuments().Count();
    auto view = OpenLarge();
    ASSERT_TRUE(view->CloseDocument());
    EXPECT_EQ(view->kyDocument(), nullptr);
    EXPECT_EQ(OpenDocuments().Count(), openBefore + 1);
    EXPECT_TRUE(RunUntilClosedDocumentsFreed());
    EXPECT_EQ(OpenDocuments().Count(), openBefore);

    ASSERT_TRUE(view->OpenFile(LargePath()));
    Window.hide();
    ASSERT_TRUE(view->CloseDocument());
    EXPECT_EQ(OpenDocuments().Count(), openBefore);
}

} // namespace request_view_closeresponse_test
} // namespace
