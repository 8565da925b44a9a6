/*
 * Follows a handler's state through an icon display to a list item. Text typed into the bound
 * control reaches the handler, whose callbacks turn it into an error or a warning; evaluating the
 * state then passes an image index and a hint to the item. The display has to be registered with
 * the handler and given an item before anything shows.
 */
#include "framework/kyiconhandler.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/testcontrol.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace framework_kyiconhandler_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Records what the display writes. The starting values, 7 and "régi", differ from what the steps
// expect, so the first step passes only if both were overwritten. Calls counts image changes, not
// hints.
class FakeListItem : public IkyIconListItem
{
public:
    int ImageIndex() const override { return Index; }
    void SetImageIndex(int index) override
    {
        Index = index;
        ++Calls;
    }
    void SetHint(const QString &hint) override { Hint = hint; }
    int Index = 7;
    QString Hint = u"régi"_s;
    int Calls = 0;
};

} // namespace

TEST(TkyIconHandler, FollowsTheStateOfAHandler)
{
    auto doc = loadDocument(u"<a><b/></a>"_s);
    int position = 0;
    TkyNodeHandler *b =
        doc->DocumentElementHandler()->AutoChild(u"b"_s, position, false, {}, {}, true);
    b->SetOnQueryState([](IkyXMLHandlerComponent *sender) {
        if (sender->NodeText() == u"x"_s) {
            sender->SetState(kysError);
            sender->SetStateString(u"Hibás érték"_s);
        }
    });
    b->SetOnCheckWarning([](IkyXMLHandlerComponent *sender) {
        if (sender->NodeText() == u"w"_s) {
            sender->SetState(kysWarning);
            sender->SetStateString(u"Figyelem"_s);
        }
    });
    TestControl control;
    b->SetXMLInputControl(&control);
    FakeListItem item;
    auto icons = std::make_unique<TkyIconHandler>();
    b->StateChangeNotification(icons.get());

    // Without an item the display changes nothing.
    icons->SetKYStateAndHint(kysError, u"x"_s);
    EXPECT_TRUE(icons->Hint().isEmpty());
    icons->SetLVListItem(&item);

    struct Step
    {
        const char *typed;
        int image;
        const char *hint;
    };
    const Step steps[] = {
        {"jó", 0, ""}, {"w", 1, "Figyelem"}, {"x", 2, "Hibás érték"}, {"", -1, ""}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.typed);
        control.Type(QString::fromUtf8(step.typed));
        // Called for its effect: evaluating the state is what updates the display, and the result
        // is not needed here.
        b->State();
        EXPECT_EQ(item.ImageIndex(), step.image);
        EXPECT_EQ(icons->Hint(), QString::fromUtf8(step.hint));
        EXPECT_EQ(item.Hint, QString::fromUtf8(step.hint)); // the item's tooltip
    }

    // A freed display is forgotten by the handler it followed.
    const int calls = item.Calls;
    icons.reset();
    control.Type(u"x"_s);
    // The text went from empty to "x", so the state did change; an unchanged call count then shows
    // that nothing reached the item.
    EXPECT_EQ(b->State(), kysError);
    EXPECT_EQ(item.Calls, calls);
}

} // namespace framework_kyiconhandler_test
} // namespace
