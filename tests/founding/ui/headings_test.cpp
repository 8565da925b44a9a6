// Every heading label of the founding editor, of every document type, shows its text whole on the
// screen: the accents over its capitals are not cut off at its top.
#include "founding/ui/lokezdete.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/visuallodoc.h"

#include "framework/controls/kylabel.h"
#include "framework/paper/oiletpaper.h"

#include "support/gui/labelink.h"
#include "support/gui/shots.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_headings_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

// Each document type gets its own window and view, and its stripes are walked for labels to
// measure. The two checks after the loop keep the test from passing on an empty selection.
TEST(FoundingHeadings, EveryHeadingLabelShowsTheAccentsOfItsCapitals)
{
    RecordingMessages messages;
    int checked = 0;
    bool caption = false; // the bailiff office's "Értékhatár…" caption
    // The loop steps through the enum's numeric values and casts each one back, so a type numbered
    // outside these two ends is not covered.
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat;
         ++type) {
        SCOPED_TRACE(type);
        QWidget window;
        window.resize(1100, 800);
        // The window owns the view as its Qt parent and deletes it at the end of each pass.
        auto *view = new TkyVisualLODoc(&window);
        view->setGeometry(window.rect());
        showActive(window);
        ASSERT_TRUE(view->NewEmptyDocument(TLOType(type)));
        QCoreApplication::processEvents();
        for (TkyStripe *stripe : view->OiletPaperLO()->Stripes()) {
            QList<TkyLabel *> labels;
            if (qobject_cast<TkyLOKezdete *>(stripe) || qobject_cast<TkyLOFejezetCim *>(stripe))
                labels = stripe->findChildren<TkyLabel *>();
            // Money captions are picked by their text, in whatever stripe they stand.
            for (auto *money : stripe->findChildren<TkyLOCommonMoneyType *>())
                if (money->kylblCaption->text().startsWith(u"Értékhatár"_s)) {
                    labels << money->kylblCaption;
                    caption = true;
                }
            for (TkyLabel *label : std::as_const(labels)) {
                // isVisibleTo asks about visibility relative to the stripe, so a label hidden
                // inside it is skipped, as is a blank one, which has no ink to measure.
                if (label->text().trimmed().isEmpty() || !label->isVisibleTo(stripe))
                    continue;
                SCOPED_TRACE(label->text().toStdString());
                ExpectInkWithinLabel(label);
                ++checked;
            }
        }
        saveShot(&window, u"founding-heading-%1"_s.arg(type));
    }
    // At least 91 labels must have been measured over all the types together.
    EXPECT_GT(checked, 9 * 10);
    EXPECT_TRUE(caption);
}

} // namespace founding_ui_headings_test
} // namespace
