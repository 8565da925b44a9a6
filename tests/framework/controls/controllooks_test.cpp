/*
 * Checks that the input controls visibly change when focused or in error. A table gives for each
 * kind a function that builds a filled control; the test puts three of them in one window, leaves
 * the first alone, focuses the second and sets an error on the third. It then compares rendered
 * images, so it needs an active window and the pending events processed before the grabs.
 */
#include "framework/controls/framedboxes.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/kytwoboxes.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/kyinterfaces.h"

#include "support/gui/shots.h"
#include "support/gui/widgettesting.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace framework_controls_controllooks_test {

using namespace Qt::Literals::StringLiterals;

namespace {

struct Kind
{
    QString name;
    // The new control belongs to the parent and is deleted with it, so the caller frees nothing.
    std::function<QWidget *(QWidget *parent)> make; // filled with a value as a user sees it
    bool showsErrors = true; // check boxes and radio buttons have no error look
};

// Values are given in their XML form, such as 2024-05-31 for a date, not as the control displays
// them. Kinds without a resize keep the size they give themselves.
const Kind kKinds[] = {
    {u"edit"_s,
     [](QWidget *p) {
         auto *w = new TkyEdit(p);
         w->resize(220, 26);
         w->SetXMLValue(u"Példa Éva"_s);
         return w;
     }},
    {u"numedit"_s,
     [](QWidget *p) {
         auto *w = new TkyNumEdit(p);
         w->resize(140, 26);
         w->SetXMLValue(u"3000000"_s);
         return w;
     }},
    {u"editwithlist"_s,
     [](QWidget *p) {
         auto *w = new TkyEditWithList(p);
         w->resize(220, 26);
         w->SetLines({u"Budapest"_s, u"Budaörs"_s});
         w->SetXMLValue(u"Budapest"_s);
         return w;
     }},
    {u"memo"_s,
     [](QWidget *p) {
         auto *w = new TkyMemo(p);
         w->resize(260, 60);
         w->SetXMLValue(u"Első sor\nmásodik sor"_s);
         return w;
     }},
    {u"memowithlist"_s,
     [](QWidget *p) {
         auto *w = new TkyMemoWithList(p);
         w->resize(260, 60);
         w->SetXMLValue(u"Társasági szerződés"_s);
         return w;
     }},
    {u"date"_s,
     [](QWidget *p) {
         auto *w = new TkyDate(p);
         w->SetXMLValue(u"2024-05-31"_s);
         return w;
     }},
    {u"datesimple"_s,
     [](QWidget *p) {
         auto *w = new TkyDateSimple(p);
         w->SetXMLValue(u"2024-05-31"_s);
         return w;
     }},
    {u"zip"_s,
     [](QWidget *p) {
         auto *w = new TkyZipNoHandler(p);
         w->SetXMLValue(u"1011"_s);
         return w;
     }},
    {u"firmregno"_s,
     [](QWidget *p) {
         auto *w = new TkyFirmRegNo(p);
         w->SetXMLValue(u"0109123456"_s);
         return w;
     }},
    {u"teaor"_s,
     [](QWidget *p) {
         auto *w = new TkyTEAOR(p);
         w->SetXMLValue(u"6910"_s);
         return w;
     }},
    {u"twoboxes"_s,
     [](QWidget *p) {
         auto *w = new TkyTwoBoxes(p);
         w->SetXMLValue(u"12"_s);
         return w;
     }},
    {u"checkbox"_s,
     [](QWidget *p) {
         auto *w = new TkyCheckBox(p);
         w->resize(300, 26);
         w->SetCaption(u"Nem rendelkezik adóazonosító jellel"_s);
         return w;
     },
     false},
    {u"radiobutton"_s,
     [](QWidget *p) {
         auto *w = new TkyRadioButton(p);
         w->resize(300, 26);
         w->SetCaption(u"zálogjogosulti bizományos"_s);
         return w;
     },
     false},
};

} // namespace

// Every kind of control in its normal, focused and (where it has one) error look, side by side;
// each look differs from the normal one. The screenshots go to QUINTARO_SHOTS.
TEST(ControlLooks, NormalFocusedAndErrorDiffer)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name.toStdString());
        QWidget window;
        window.resize(900, 100);
        QWidget *controls[3];
        // The same value and size for all three, so a difference between the images comes from the
        // look alone. They stand at x = 10, 305 and 600 in the 900 wide window.
        for (int i = 0; i < 3; ++i) {
            controls[i] = kind.make(&window);
            controls[i]->move(10 + i * 295, 10);
        }
        // The window must be active before the focus is set, since a widget in an inactive window
        // does not get the keyboard focus. The macro ends the test if showing fails.
        ASSERT_NO_FATAL_FAILURE(showActive(window));
        controls[1]->setFocus();
        // A cross-cast from the widget to the interface, which gives null for a control that does
        // not implement it. Null matters only for kinds with an error look, so it is asserted just
        // for those.
        auto *input = dynamic_cast<IkyXMLInputControl *>(controls[2]);
        if (kind.showsErrors) {
            ASSERT_NE(input, nullptr);
            input->ShowXMLError(true, u"Hibás érték."_s);
        }
        for (int i = 0; i < 5; ++i) // the looks follow through queued calls
            QCoreApplication::processEvents();
        // The first control serves as the reference: the focus is on the second, and no error was
        // set on it.
        const QImage normal = controls[0]->grab().toImage();
        EXPECT_NE(controls[1]->grab().toImage(), normal) << "focused";
        if (kind.showsErrors) {
            EXPECT_NE(controls[2]->grab().toImage(), normal) << "error";
            // The error message must also reach the user, as the tooltip of the control.
            EXPECT_EQ(controls[2]->toolTip(), u"Hibás érték."_s);
        }
        saveShot(&window, u"looks_"_s + kind.name);
        // The pointer is known not to be null here, as the assertion above ran under the same
        // condition.
        if (kind.showsErrors)
            input->ShowXMLError(false, QString());
    }
}

} // namespace framework_controls_controllooks_test
} // namespace
