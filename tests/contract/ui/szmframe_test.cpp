#include "contract/ui/szmframe.h"

#include "contract/ui/sections/cegjegyzes.h"
#include "contract/ui/sections/cegnev.h"

#include "framework/controls/kymemo.h"

#include "support/gui/chapterbench.h"
#include "support/gui/typing.h"
#include "support/warninglog.h"

#include "contract/ui/contractuitesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
namespace contract_ui_szmframe_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// A frame bound to its element, and an element of another class to hand it.
struct Refusal
{
    std::shared_ptr<void> Bench; // keeps the window and the template alive
    TkyStripe *Frame;
    std::function<bool()> Bound; // the frame's Element() is not null
    std::function<int()> Bindings;
    TkyMemo *Control;
    TkyNodeHandler *Written; // what the control writes while bound
    IkyXMLHandlerComponent *Other;
};

Refusal ChapterHandedAnother()
{
    auto bench = std::make_shared<ChapterBench<TkySZM_cegnev_szekhely_telephely_kft>>(kySZMKft);
    bench->Bind([](TSzerződésminta *m) { return m->ÁltalánosAdatok; });
    auto *frame = bench->frame;
    return {bench,
            frame,
            [frame] { return frame->Element() != nullptr; },
            [frame] { return frame->Bindings().Count(); },
            frame->kyMemo1,
            bench->Model()->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév,
            bench->Model()->ÁltalánosAdatok->Cégjegyzés};
}

Refusal RowHandedAnother()
{
    auto bench = std::make_shared<ChapterBench<TkySZM_cegjegyzes_bt>>(kySZMBt);
    bench->Bind([](TSzerződésminta *m) { return m->ÁltalánosAdatok->Cégjegyzés; });
    auto *row = static_cast<TkySZMRS_cegjegyzes_nev *>(
        bench->frame->kyRepeatStripeContainer1->RepeatStripes().at(0));
    TCégjegyzés *c = bench->Model()->ÁltalánosAdatok->Cégjegyzés;
    return {bench,
            row,
            [row] { return row->Element() != nullptr; },
            [row] { return row->Bindings().Count(); },
            row->kyMemo1,
            static_cast<TAlrovat_Név *>(ItemAt(c->Önálló, 0))->Név,
            ItemAt(c->Együttes, 0)};
}

} // namespace

// A chapter or row frame handed an element of a class it does not edit binds nothing of it, lets
// go of the element it had, and says so in the log.
TEST(TkySZMFrame, AnElementOfAnotherClassLeavesTheFrameUnboundAndIsLogged)
{
    const struct
    {
        const char *Name;
        Refusal (*Make)();
    } cases[] = {{"chapter", ChapterHandedAnother}, {"row", RowHandedAnother}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Refusal r = c.Make();
        ASSERT_TRUE(r.Bound());
        ASSERT_EQ(r.Written->XMLInputControl(), r.Control);
        const QString tag = r.Other->XMLNode().nodeName();

        WarningLog log;
        r.Frame->SetNodeHandler(r.Other);
        r.Frame->AssignControls();

        EXPECT_FALSE(r.Bound());
        EXPECT_EQ(r.Bindings(), 0);
        EXPECT_EQ(r.Written->XMLInputControl(), nullptr);
        ASSERT_EQ(log.Warnings().size(), 1);
        EXPECT_TRUE(log.Warnings().at(0).contains(u"<"_s + tag + u">"_s))
            << log.Warnings().at(0).toStdString();
        EXPECT_TRUE(
            log.Warnings().at(0).contains(QString::fromLatin1(r.Frame->metaObject()->className())))
            << log.Warnings().at(0).toStdString();

        // Typing writes nowhere.
        const QString written = r.Written->XMLNode().text();
        r.Control->setFocus();
        typeText(r.Control, u"x"_s);
        EXPECT_EQ(r.Written->XMLNode().text(), written);
    }
}

} // namespace contract_ui_szmframe_test
} // namespace
