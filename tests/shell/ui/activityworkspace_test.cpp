/*
 * Checks what the document workspace offers to activity lines about the request open in it. The
 * test opens and closes requests of two types and compares the type offered, then enters a main
 * activity through the model's handlers and reads it back as a list entry. The workspace holds one
 * request at a time here, so each is closed before the next is made.
 */
#include "shell/ui/visualdocument.h"

#include "framework/paper/activityworkspace.h"
#include "framework/records.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/requestdocument.h"
#include "request/model/sections/general/alrovat_09.h"
#include "request/model/sections/rovat_09.h"

#include "requestviews.h"
#include "support/recordingmessages.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace shell_ui_activityworkspace_test {

using namespace Qt::Literals::StringLiterals;
using shell::TkyVisualDocument;

// The contract template's and the founding document's activity lines ask the workspace for the
// request beside them; only a registration request models its activity section.
TEST(TkyVisualDocument, OffersTheActivitiesOfTheRegistrationRequestBesideIt)
{
    RecordingMessages messages;
    QWidget window;
    // Declared after its parent window, so it is destroyed first; in the other order the window
    // would delete a child that lives on the stack.
    TkyVisualDocument workspace(WithRequestView(), &window);
    // Looked up afresh at each call, because the view belongs to the request open at that moment.
    auto requestView = [&workspace] {
        return dynamic_cast<TkyVisualFirmDoc *>(workspace.View(dkKérelem));
    };
    EXPECT_EQ(workspace.ActivityRequestType(), dtNone);

    struct Case
    {
        const char *name;
        TDocumentType type;
        TDocumentType offered;
    };
    // A change request opens just as well, but offers dtNone, the same answer as an empty
    // workspace.
    const Case cases[] = {{"registration", dtRegistration, dtRegistration},
                          {"change", dtChange, dtNone}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TNewDocument what;
        what.RequestType = c.type;
        what.FirmTypeID = 7;
        ASSERT_TRUE(workspace.NewDocument(dkKérelem, what));
        ASSERT_TRUE(workspace.IsOpen(dkKérelem));
        EXPECT_EQ(workspace.ActivityRequestType(), c.offered);
        // Found from any widget inside it, as the activity lines find it.
        EXPECT_EQ(FindActivityWorkspace(requestView()), &workspace);
        EXPECT_EQ(workspace.ToolbarParent(), &workspace);
        ASSERT_TRUE(workspace.CloseDocument(dkKérelem));
    }

    TNewDocument registration;
    registration.RequestType = dtRegistration;
    registration.FirmTypeID = 7;
    ASSERT_TRUE(workspace.NewDocument(dkKérelem, registration));
    // These pointers lead into the open request's model and must not be used once it is closed.
    request::TRovat_09 *activities =
        requestView()->Request().CégbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_09;
    // The cast is unchecked: it relies on the section's first item being a TAlrovat_09.
    auto *main = static_cast<request::TAlrovat_09 *>(activities->Alrovat1);
    // As a bound control enters a value: it reads the text first.
    for (auto [handler, value] :
         {std::pair{main->TEÁOR25, u"6201"_s},
          std::pair{main->TevékenységiKörMegnevezés, u" Számítógépes programozás "_s}}) {
        (void)handler->NodeText();
        handler->SetXMLNodeText(value);
    }
    TTevékenységiKörList list;
    workspace.AddRequestActivities(list);
    ASSERT_GE(list.Count(), 1);
    // The name was entered with a space at each end and is expected without them. Only the first
    // entry is compared, so further ones may follow.
    EXPECT_EQ(list[0], (TRTevékenységiKör{u"6201"_s, u"Számítógépes programozás"_s}));
    // Queued before the close, which asks about saving because the request was changed.
    messages.answers.append(7); // no save
    ASSERT_TRUE(workspace.CloseDocument(dkKérelem));
    EXPECT_EQ(workspace.ActivityRequestType(), dtNone);
}

} // namespace shell_ui_activityworkspace_test
} // namespace
