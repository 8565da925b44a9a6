/*
 * Binds the executive chapter of a Kft contract to a model that already holds two employed
 * executives, then checks the repeated rows, the keyboard path and an option. The fill function
 * runs while the bench is built, and Bind then attaches the chapter to the component that
 * Employees picks. From there the test reads captions and edits from the frame, and compares what
 * a click wrote with the model's XML text.
 */
#include "contract/ui/sections/cegvezeto.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"
#include "support/gui/widgettesting.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_cegvezeto_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

void TwoEmployees(TSzerződésminta *model)
{
    // The two items get different names, so a row bound to the wrong item is noticed when the
    // second row's edit is read.
    auto *list = model->ÁltalánosAdatok->Cégvezető->KinevezettMunkavállaló;
    for (int i = 0; i < 2; ++i)
        Enter(static_cast<TAlrovat_Cégvezető *>(ItemAt(list, i))->Személymutató->Név,
              i == 0 ? u"Első Cégvezető"_s : u"Második Cégvezető"_s);
}

IkyXMLHandlerComponent *Employees(TSzerződésminta *model)
{
    return model->ÁltalánosAdatok->Cégvezető;
}

} // namespace

TEST(TkySZM_cegvezeto_kft, RowsAreCaptionedByNumberAndTabbingLandsInTheName)
{
    ChapterBench<TkySZM_cegvezeto_kft> bench(kySZMKft, TwoEmployees);
    bench.Bind(Employees);
    QStringList captions;
    for (TkyRepeatStripe *row : bench.frame->kyRepeatStripeContainer1->RepeatStripes())
        captions << static_cast<TkySZMRS_cegvezeto_kft *>(row)->kyLabel1->text();
    // The number in the caption follows the row's place in the container: index 0 gives 2.1. and
    // index 1 gives 2.2. The blank at the end belongs to the expected text.
    EXPECT_EQ(captions, (QStringList{u"2.1. Cégvezető "_s, u"2.2. Cégvezető "_s}));
    auto *second = static_cast<TkySZMRS_cegvezeto_kft *>(
        bench.frame->kyRepeatStripeContainer1->RepeatStripes().at(1));
    EXPECT_EQ(second->kySZM_nev_cim1->kyEdit1->text(), u"Második Cégvezető"_s);

    // The window has to be active first, because QApplication::focusWidget reports focus only
    // within the active window.
    ASSERT_NO_FATAL_FAILURE(showActive(bench.window));
    // Focus is given to the row itself, with the reason a Tab key would give, and the row has to
    // hand it on to its name edit. Pending events are processed before the result is read.
    second->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), second->kySZM_nev_cim1->kyEdit1);

    // The options write their values, without the captions' trailing blank.
    QTest::mouseClick(bench.frame->findChild<TkyCheckText *>(u"kyCheckBox4"_s), Qt::LeftButton, {},
                      QPoint(30, 6));
    EXPECT_EQ(bench.Model()->ÁltalánosAdatok->Cégvezető->ÁltalánosKépviseletiJog->XMLNode().text(),
              u"nem biztosíthat."_s);
}

} // namespace contract_ui_sections_cegvezeto_test
} // namespace
