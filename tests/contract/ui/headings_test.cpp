// Every heading label of the template editor, of every form, shows its text whole on the screen:
// the accents over its capitals are not cut off at its top.
#include "contract/ui/szerzodesmintakezdete.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/controls/kylabel.h"
#include "framework/paper/oiletpaper.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/labelink.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_headings_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

// Opens each form's filled template in a window of its own, selects the items of the chapter list
// one by one, and after each selection checks the heading labels on the paper's stripes.
TEST(TemplateHeadings, EveryHeadingLabelShowsTheAccentsOfItsCapitals)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    int checked = 0;
    for (const auto &form : kFilledTemplates) {
        SCOPED_TRACE(form.File);
        QWidget window;
        window.resize(1600, 1200);
        // Owned by the window as its Qt child, so it goes with the window at the end of each
        // form's turn.
        auto *view = new TkyVisualSZMDoc(&window);
        view->setGeometry(window.rect());
        showActive(window);
        ASSERT_TRUE(view->OpenFile(FilledTemplate(dir, form.File)));
        TSectionList *list = view->ListView1();
        for (int item = 0; item < list->Count(); ++item) {
            list->setCurrentItem(list->RowOf(item));
            // The events posted by the selection must run before the labels are measured.
            QCoreApplication::processEvents();
            for (TkyStripe *stripe : view->Paper()->Stripes()) {
                const bool heading = qobject_cast<TkySZM_Fejezet *>(stripe) ||
                                     qobject_cast<TkySSzerzodesmintaKezdete *>(stripe) ||
                                     qobject_cast<TkySzerzodesmintaKezdeteKft *>(stripe) ||
                                     qobject_cast<TkySzerzodesmintaKezdeteEgyszKft *>(stripe);
                if (!heading)
                    continue;
                for (TkyLabel *label : stripe->findChildren<TkyLabel *>()) {
                    // findChildren goes down through every level, so labels nested in an inner
                    // widget are dropped here; isVisibleTo asks only about hiding below the
                    // stripe, so a stripe itself off the screen still counts.
                    if (label->text().trimmed().isEmpty() || !label->isVisibleTo(stripe) ||
                        label->parentWidget() != stripe)
                        continue;
                    SCOPED_TRACE(label->text().toStdString());
                    ExpectInkWithinLabel(label);
                    ++checked;
                }
            }
        }
    }
    // Seven forms at five labels each: 36 checks or more must have run, or the loops passed by
    // finding nothing. A label met again under another item counts again.
    EXPECT_GT(checked, 7 * 5);
}

} // namespace contract_ui_headings_test
} // namespace
