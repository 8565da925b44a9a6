// The name boxes of a request show a long name whole on screen: while it is typed and once the
// saved request is opened again.
#include "request/blocks/kynemtermszemely.h"
#include "request/pages/datasheet/kyadatlap2.h"
#include "request/pages/datasheet/kynevfogl1.h"
#include "request/pages/general/kyalt14.h"

#include "pagefinding.h"

#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kymemo.h"
#include "framework/paper/kystripe.h"
#include "framework/usermessages.h"

#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace request_pages_longnames_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// What keeps a memo's text from being whole on screen: the text scrolled, its first line
// starting above the box's text area or its last line (descenders included) ending below it,
// the box reaching past its page, a control of the page standing over it, or the last line not
// painted where the box shows it.
QStringList cutLines(TkyMemo *memo, TkyStripe *page)
{
    QStringList faults;
    if (memo->verticalScrollBar()->value() != 0)
        faults << u"scrolled by %1"_s.arg(memo->verticalScrollBar()->value());
    QTextCursor cursor(memo->document());
    const QRect first = memo->cursorRect(cursor);
    cursor.movePosition(QTextCursor::End);
    const QRect last = memo->cursorRect(cursor);
    const int shown = memo->viewport()->height();
    if (first.top() < 0)
        faults << u"first line starts at %1"_s.arg(first.top());
    if (last.bottom() >= shown)
        faults << u"last line ends at %1 of %2"_s.arg(last.bottom()).arg(shown);
    const QRect box(memo->mapTo(page, QPoint(0, 0)), memo->size());
    if (box.bottom() >= page->height())
        faults << u"box ends at %1 below the page's %2"_s.arg(box.bottom()).arg(page->height());
    for (QWidget *other : page->findChildren<QWidget *>()) {
        if (other == memo || other->isAncestorOf(memo) || memo->isAncestorOf(other) ||
            !other->isVisibleTo(page))
            continue;
        const QRect place(other->mapTo(page, QPoint(0, 0)), other->size());
        if (place.intersects(box) && other->parentWidget() == memo->parentWidget())
            faults << u"covered by "_s + other->metaObject()->className();
    }
    // The last line as the screen shows it: letters drawn in its band.
    const QImage shot = memo->grab().toImage();
    const QPoint origin = memo->viewport()->pos();
    int dark = 0;
    for (int y = origin.y() + last.top(); y <= origin.y() + last.bottom(); ++y)
        for (int x = origin.x(); x < origin.x() + memo->viewport()->width(); ++x)
            if (y >= 0 && y < shot.height() && qGray(shot.pixel(x, y)) < 100)
                ++dark;
    if (dark == 0)
        faults << u"no letters painted on the last line"_s;
    return faults;
}

struct Case
{
    const char *name;
    TDocumentType kind;
    QString pageClass;
    std::function<TkyMemo *(TkyStripe *)> memoOf;
    QString text;
};

class LongNames : public ::testing::Test
{
protected:
    RecordingMessages messages;
    PageRegistry registry;
    QTemporaryDir dir;
};

} // namespace

// A long company name (252 characters), an auditor firm's name and a name to reserve, typed into
// their boxes of a new request, show every line while typed and after the saved request is opened
// again; the box grows with the text and the controls below it make room. A short name keeps
// the box the form gives it.
TEST_F(LongNames, ANameBoxShowsItsWholeTextTypedAndReopened)
{
    const QString company =
        u"Dunamenti Kelet-Magyar Ingatlanfejlesztő, Beruházó, Vagyonkezelő, Környezetvédelmi, "
        u"Településüzemeltetési, Közösségi Közlekedési és Regionális Infrastruktúra-fejlesztési "
        u"Szolgáltató és Tanácsadó Jelleggel Működő Nonprofit Korlátolt Felelősségű Társaság"_s;
    ASSERT_EQ(company.size(), 252);
    const QString auditor = u"Kelet-Közép-Európai Pénzügyi Átvilágító, Könyvvizsgáló és "
                            u"Adótanácsadó Zártkörűen Működő Részvénytársaság"_s;
    const QString reserved = u"Gyöngyösi Jégkorong Utánpótlás-nevelő, Szabadidősport és "
                             u"Rendezvényszervező Szolgáltató Nonprofit Korlátolt Felelősségű "
                             u"Társaság"_s;
    const Case cases[] = {
        {"the company's name", dtRegistration, u"TkyAdatlap2"_s,
         [](TkyStripe *page) { return static_cast<request::TkyAdatlap2 *>(page)->kyMemo1; },
         company},
        {"the auditor firm's name", dtRegistration, u"TkyAlt14"_s,
         [](TkyStripe *page) {
             return static_cast<request::TkyAlt14 *>(page)->kyNemTermSzemelyX1->kyMemo2;
         },
         auditor},
        {"the first name to reserve", dtReservation, u"TkyNevfogl1"_s,
         [](TkyStripe *page) { return static_cast<request::TkyNevfogl1 *>(page)->kyMemo[0]; },
         reserved},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(c.pageClass + u".xml"_s);
        {
            RequestWorkspace workspace;
            workspace.NewRequest(c.kind, 7); // a Kft
            ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
            TkyStripe *page = showPage(workspace, c.pageClass);
            ASSERT_TRUE(page);
            TkyMemo *memo = c.memoOf(page);
            const int formHeight = memo->height();
            const int pageHeight = page->height();
            memo->setFocus();
            typeText(memo, c.text.left(12));
            EXPECT_EQ(memo->height(), formHeight); // a short name keeps the form's box
            typeText(memo, c.text.mid(12));
            ASSERT_EQ(memo->toPlainText(), c.text);
            EXPECT_EQ(cutLines(memo, page), QStringList()) << "typed";
            EXPECT_GT(memo->height(), formHeight);
            EXPECT_EQ(page->height() - pageHeight, memo->height() - formHeight);
            saveShot(page, u"longname_typed_"_s + c.pageClass);
            workspace.View->AskFileName = [file](QWidget *) { return file; };
            messages.queueAnswer(idOK); // saved with the errors of a new request
            ASSERT_TRUE(workspace.View->SaveFileAs());
        }
        RequestWorkspace workspace;
        ASSERT_TRUE(workspace.Open(file)) << messages.texts().join(u'|').toStdString();
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        TkyStripe *page = showPage(workspace, c.pageClass);
        ASSERT_TRUE(page);
        TkyMemo *memo = c.memoOf(page);
        ASSERT_EQ(memo->toPlainText(), c.text);
        EXPECT_EQ(cutLines(memo, page), QStringList()) << "reopened";
        saveShot(page, u"longname_reopened_"_s + c.pageClass);
    }
}

} // namespace request_pages_longnames_test
} // namespace
