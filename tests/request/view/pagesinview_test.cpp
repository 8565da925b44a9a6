// The page library's own pages, laid out by the real view.
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include "../pages/pendingpages.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/paper/kystripe.h"
#include "framework/paper/sectionlist.h"
#include "framework/paper/sectionreference.h"
#include "request/view/kypaper.h"

#include <gtest/gtest.h>

namespace {
namespace request_view_pagesinview_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

namespace {

// The list as the view shows it: "group|caption" (no group in a name reservation).
QStringList viewItems(TSectionList *list)
{
    QStringList items;
    for (int i = 0; i < list->Count(); ++i) {
        const TSectionList::Item *item = list->At(i);
        const QString group = item->GroupId >= 0 ? list->Groups().value(item->GroupId) : QString();
        items.append(group + u"|"_s + item->Caption);
    }
    return items;
}

// The list as the tables give it, less the rows of pages nobody registered yet.
QStringList tableItems(TDocumentType kind, TFirmTypeID code)
{
    const QStringList pending = pendingpages::PendingPages();
    QStringList items;
    for (const TPageRow &row : pagetables::AllRows(kind, code))
        if (!row.Caption.isEmpty() && !pending.contains(row.PageClass))
            items.append(row.Group + u"|"_s + row.Caption);
    return items;
}

} // namespace

TEST(PagesInView, DataSheetItemsAndTheirStateIcons)
{
    ClearPageClassRegistry();
    RegisterRequestPages();
    RecordingMessages messages;
    struct Case
    {
        TDocumentType kind;
        QStringList items;
        int icons;
    };
    const Case cases[] = {
        {dtRegistration,
         {u"Eljárás adatai"_s, u"A cég elnevezése"_s, u"A cég székhelye"_s,
          u"Költségtérítés, illeték"_s, u"Mellékletek"_s, u"ÁFA nyilatkozat"_s,
          u"Jogi képviselő adatai"_s},
         5}, // the VAT page shows its state too
        {dtChange,
         {u"Cégjegyzékszám"_s, u"Eljárás adatai"_s, u"A cég elnevezése"_s, u"A cég székhelye"_s,
          u"Költségtérítés, illeték"_s, u"Mellékletek"_s, u"Jogi képviselő adatai"_s},
         4},
        {dtReservation,
         {u"Névfoglalási kérelem"_s, u"Cégjegyzékszám"_s, u"Elnevezés"_s,
          u"A cég (leendő) székhelye"_s, u"Illeték"_s,
          u"A (leendő) cég lefoglalni kívánt elnevezése"_s, u"Jogi képviselő adatai"_s},
         5}, // the header page is the first item
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        RequestWorkspace workspace;
        workspace.NewRequest(c.kind, 3);
        ASSERT_TRUE(workspace.View);
        TSectionList *list = workspace.View->ListView1();
        // The data sheet's group; a name reservation has no groups.
        const int dataSheet = list->Groups().indexOf(u"Adatlap"_s);
        QStringList items;
        int otherIcons = 0;
        for (int i = 0; i < list->Count(); ++i) {
            const TSectionList::Item *item = list->At(i);
            if (item->GroupId == dataSheet) {
                items.append(item->Caption);
            } else if (auto *section = dynamic_cast<TSectionReference *>(item->Reference);
                       section && section->SectionNodeHandler()) {
                ++otherIcons;
            }
        }
        EXPECT_EQ(items, c.items);
        // Only the pages with a section handler after binding give their item a state icon.
        EXPECT_EQ(workspace.View->IconHandlerCount() - otherIcons, c.icons);
        for (TStripeReference *reference : workspace.View->Paper()->StripeReferenceList())
            EXPECT_FALSE(pendingpages::kPendingPages.contains(reference->StripeClass()->Name));
        workspace.FreeView();
    }
    ClearPageClassRegistry();
}

TEST(PagesInView, TheSectionListOfEveryKindAndCodeFollowsTheTables)
{
    ClearPageClassRegistry();
    RegisterRequestPages();
    RecordingMessages messages;
    for (const pendingpages::TRequestKind &request : pendingpages::AllRequestKinds()) {
        SCOPED_TRACE(u"kind %1 code %2"_s.arg(int(request.Kind)).arg(request.Code).toStdString());
        RequestWorkspace workspace;
        workspace.NewRequest(request.Kind, request.Code);
        ASSERT_TRUE(workspace.View);
        TSectionList *list = workspace.View->ListView1();
        EXPECT_EQ(viewItems(list), tableItems(request.Kind, request.Code));
        // The form group is there even when the code has no form pages.
        if (request.Kind != dtReservation) {
            EXPECT_EQ(list->Groups(),
                      QStringList({pagetables::GroupAdatlap, pagetables::GroupÁltalános,
                                   pagetables::GroupCégforma}));
        }
        workspace.FreeView();
    }
    ClearPageClassRegistry();
}

} // namespace request_view_pagesinview_test
} // namespace
