// The page library's own pages, laid out by the real view.
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/paper/kystripe.h"
#include "request/view/kypaper.h"
#include "request/view/sectionlist.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The page classes of the data sheet this library does not build yet: none now.
const QStringList kPendingPages;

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
        if (c.kind == dtRegistration)
            workspace.NewRegistration(3);
        else if (c.kind == dtChange)
            workspace.NewChange(3);
        else
            workspace.NewNameReservation();
        ASSERT_TRUE(workspace.View);
        TSectionList *list = workspace.View->ListView1();
        QStringList items;
        for (int i = 0; i < list->Count(); ++i)
            items.append(list->At(i)->Caption);
        // The data sheet comes first; the numbered sections' pages follow it.
        ASSERT_GE(items.size(), c.items.size());
        EXPECT_EQ(items.first(c.items.size()), c.items);
        // Only the pages with a section handler after binding give their item a state icon;
        // every page of a numbered section has one.
        EXPECT_EQ(workspace.View->IconHandlerCount(), c.icons + items.size() - c.items.size());
        for (TStripeReference *reference : workspace.View->Paper()->StripeReferenceList())
            EXPECT_FALSE(kPendingPages.contains(reference->StripeClass()->Name));
        workspace.FreeView();
    }
    ClearPageClassRegistry();
}
