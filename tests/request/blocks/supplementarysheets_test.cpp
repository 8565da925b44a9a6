#include "request/blocks/supplementarysheets.h"

#include "framework/kyparentednodehandler.h"

#include "support/documents.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace request;

TEST(ClearNodeTexts, EveryTextBackToItsDefault)
{
    std::unique_ptr<TkyDocument> doc = loadDocument(
        u"<R><Megbízott><Név>Kiss Anna</Név><Nyelv>angol</Nyelv>"
        u"<Cím><Hely>Pécs</Hely><Hsz>3</Hsz></Cím><Jegyzet>nem kezelt</Jegyzet></Megbízott></R>"_s);
    int position = 0;
    auto *agent =
        TkyParentedNodeHandler::Create(doc->DocumentElementHandler(), u"Megbízott"_s, position);
    int inner = 0;
    auto *név = TkyParentedNodeHandler::Create(agent, u"Név"_s, inner);
    auto *nyelv = TkyParentedNodeHandler::Create(agent, u"Nyelv"_s, inner);
    nyelv->SetDefaultValue(u"magyar"_s);
    auto *cím = TkyParentedNodeHandler::Create(agent, u"Cím"_s, inner);
    int address = 0;
    auto *hely = TkyParentedNodeHandler::Create(cím, u"Hely"_s, address);
    auto *hsz = TkyParentedNodeHandler::Create(cím, u"Hsz"_s, address);

    ClearNodeTexts(agent);
    EXPECT_EQ(név->NodeText(), QString());
    EXPECT_EQ(nyelv->NodeText(), u"magyar"_s);
    EXPECT_EQ(hely->NodeText(), QString());
    EXPECT_EQ(hsz->NodeText(), QString());
    EXPECT_FALSE(agent->Changed());
    // A child without a handler is none of the block's data: it stays.
    EXPECT_TRUE(toXml(*doc).contains(u"<Jegyzet>nem kezelt</Jegyzet>"_s));

    ClearNodeTexts(nullptr); // nothing to reset
    ClearNodeTexts(hely);    // a text element on its own
    EXPECT_EQ(hely->NodeText(), QString());
}
