#include "framework/paper/sectionlist.h"

#include "support/gui/rowtooltips.h"
#include "support/gui/widgettesting.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QStringList>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace {
namespace framework_paper_sectionlist_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The leftmost column of a row where its caption's dark ink starts (the state images are
// coloured, not dark); -1 without dark ink.
int captionStart(const QImage &image, const QRect &row)
{
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                return x;
        }
    return -1;
}

} // namespace

// An item without a state image has its caption where the items with one have theirs, whether
// it never had a state or lost it.
TEST(TSectionList, CaptionsStartAtOnePlaceWithAndWithoutAStateImage)
{
    TSectionList list;
    list.resize(300, 200);
    const int group = list.AddGroup(u"Általános adatok"_s);
    for (int i = 0; i < 4; ++i)
        list.AddItem(u"Rovat"_s, group);
    list.At(0)->SetImageIndex(0);
    list.At(1)->SetImageIndex(2);
    list.At(3)->SetImageIndex(1);
    list.At(3)->SetImageIndex(-1);    // a state given back
    list.setFocusPolicy(Qt::NoFocus); // no row highlighted
    ASSERT_NO_FATAL_FAILURE(showActive(list));
    list.setCurrentItem(nullptr);
    list.clearSelection();
    const QImage image = list.viewport()->grab().toImage();
    const int withImage = captionStart(image, list.visualItemRect(list.RowOf(0)));
    ASSERT_GT(withImage, 0);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captionStart(image, list.visualItemRect(list.RowOf(i))), withImage);
    }
    // The group's header, which cannot be chosen, is a heading in dark ink, not greyed out.
    ASSERT_EQ(list.item(0)->text(), u"Általános adatok"_s);
    EXPECT_GE(captionStart(image, list.visualItemRect(list.item(0))), 0);
}

// A row's state image set again to the one it shows changes nothing (the view would lay out and
// paint the whole list for it after every keystroke); a new state shows at once.
TEST(TSectionList, AStateImageSetAgainChangesNothing)
{
    TSectionList list;
    for (int i = 0; i < 3; ++i)
        list.AddItem(u"Rovat"_s, -1);
    list.At(1)->SetImageIndex(2);
    int changes = 0;
    QObject::connect(list.model(), &QAbstractItemModel::dataChanged, &list,
                     [&changes] { ++changes; });
    const qint64 shown = list.RowOf(1)->icon().cacheKey();
    for (int i = 0; i < 3; ++i)
        list.At(1)->SetImageIndex(2);
    list.At(0)->SetImageIndex(-1); // never had one
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list.RowOf(1)->icon().cacheKey(), shown);
    list.At(1)->SetImageIndex(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.At(1)->ImageIndex(), 1);
    EXPECT_EQ(list.RowOf(1)->icon().pixmap(16, 18).toImage(),
              TSectionList::RowImage(1).pixmap(16, 18).toImage());
}

// Sections appended one by one, into groups and between them, show the rows a list built at once
// shows: a group's header where the group starts, each item's row, and the current row kept.
TEST(TSectionList, AppendedSectionsShowTheRowsOfAListBuiltAtOnce)
{
    const auto rows = [](const TSectionList &list) {
        QStringList shown;
        for (int i = 0; i < list.count(); ++i) {
            const QListWidgetItem *row = list.item(i);
            shown << (row->flags() == Qt::NoItemFlags ? u"# "_s : u"  "_s) + row->text() + u' ' +
                         QString::number(list.IndexOfRow(row)) +
                         (row->font().bold() ? u" b"_s : u""_s);
        }
        return shown;
    };
    TSectionList list;
    const int sheet = list.AddGroup(u"Adatlap"_s);
    const int general = list.AddGroup(u"Általános adatok"_s);
    list.AddItem(u"Eljárás adatai"_s, sheet);
    list.AddItem(u"A cég elnevezése"_s, sheet);
    list.InsertItemInGroup(u"1 - Cégforma"_s, general);
    list.InsertItemInGroup(u"2 - Cégnév"_s, general);
    list.AddItem(u"Jogi képviselő adatai"_s, -1);
    list.setCurrentItem(list.RowOf(2));
    list.InsertItemInGroup(u"Mellékletek"_s, sheet); // into the middle: the whole list again
    const QStringList expected = {
        u"# Adatlap -1 b"_s,  u"  Eljárás adatai 0"_s,        u"  A cég elnevezése 1"_s,
        u"  Mellékletek 2"_s, u"# Általános adatok -1 b"_s,   u"  1 - Cégforma 3"_s,
        u"  2 - Cégnév 4"_s,  u"  Jogi képviselő adatai 5"_s,
    };
    EXPECT_EQ(rows(list), expected);
    EXPECT_EQ(list.IndexOfRow(list.currentItem()), 3);

    list.AddItem(u"3 - Rövid név"_s, general); // after an item of no group: its header again
    const QStringList appended = rows(list);
    EXPECT_EQ(appended.mid(0, expected.size()), expected);
    EXPECT_EQ(appended.mid(expected.size()),
              (QStringList{u"# Általános adatok -1 b"_s, u"  3 - Rövid név 6"_s}));
    list.SetGroupView(false);
    list.SetGroupView(true); // built at once
    EXPECT_EQ(rows(list), appended);
    EXPECT_EQ(list.IndexOfRow(list.currentItem()), 3);
}

// A caption that the list's right edge cuts shows whole in the row's tooltip, above the state's
// message when the row has one; a caption that fits shows only the message.
TEST(TSectionList, ACutCaptionShowsWholeInItsTooltip)
{
    const QString longCaption =
        u"24 - A cég tagjainak üzletrészén alapított zálogjog jogosultjának adatai"_s;
    const struct
    {
        QString caption;
        QString hint;
        QString tooltip;
    } rows[] = {
        {u"2 - Cégnév"_s, {}, {}},
        {u"5 - Székhely"_s, u"Hiányzó adat"_s, u"Hiányzó adat"_s},
        {longCaption, {}, longCaption},
        {longCaption, u"Hiányzó adat"_s, longCaption + u"\nHiányzó adat"_s},
    };
    QWidget window;
    window.resize(220, 300);
    auto *list = new TSectionList(&window);
    list->setGeometry(0, 0, 220, 300);
    list->SetGroupView(false);
    for (const auto &row : rows) {
        const int index = list->AddItem(row.caption, -1);
        if (!row.hint.isEmpty())
            list->At(index)->SetHint(row.hint);
    }
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rowToolTip(list, list->row(list->RowOf(i))), rows[i].tooltip);
    }
}

namespace {

// The list's own delegate, counting the captions it measures: the rows whose size it is asked
// for without a size the row keeps.
class TCountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!index.data(Qt::SizeHintRole).isValid())
            ++Measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int Measured = 0;
};

// The captions measured while one row's state image is set, the list laid out again and shown,
// 21 times over, in a shown list of that many rows in groups of a hundred (a section of as many
// pages).
int captionsMeasuredByImageChanges(int rows)
{
    QWidget window;
    window.resize(320, 600);
    auto *list = new TSectionList(&window);
    list->setGeometry(window.rect());
    auto *delegate = new TCountingDelegate(list);
    list->setItemDelegate(delegate);
    for (int i = 0; i < rows; ++i) {
        if (i % 100 == 0)
            list->AddGroup(u"Csoport %1"_s.arg(i / 100));
        list->AddItem(u"%1/ Rovat hosszú felirattal"_s.arg(i + 1), i / 100);
    }
    window.show();
    QCoreApplication::processEvents();
    delegate->Measured = 0;
    for (int i = 0; i < 21; ++i) {
        list->At(0)->SetImageIndex(i % 3);
        list->doItemsLayout(); // the layout the change asks for, run now
        list->repaint();
        QCoreApplication::processEvents();
    }
    return delegate->Measured;
}

} // namespace

// A state image set anew lays the whole list out again: in a list of thousands of rows (a request
// of a section of 3,000 items, each its page's row) that layout measures no caption again, so a
// keystroke that changes a row's state costs what it costs in a short list.
TEST(TSectionList, ARowsImageChangeCostsAsMuchInAListOfThousandsOfRows)
{
    const int few = captionsMeasuredByImageChanges(30);
    const int many = captionsMeasuredByImageChanges(3000);
    EXPECT_LE(many, few) << few << " captions measured among 30 rows";
}

namespace {

// Gathers what a widget is asked to paint.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget *widget) { widget->installEventFilter(this); }
    QRegion Region;
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            Region += static_cast<QPaintEvent *>(event)->region();
            ++Paints;
        }
        return false;
    }
};

} // namespace

// A keystroke that changes a section's state sets its row's image and tooltip anew: the list
// repaints that row, not every row it shows (in a request of thousands of pages the whole list,
// laid out again and painted, was a third of a keystroke). A row out of view paints nothing, and
// the row painted shows its new image.
TEST(TSectionList, AStateChangeRepaintsItsRowAlone)
{
    QWidget window;
    window.resize(320, 600);
    auto *list = new TSectionList(&window);
    list->setGeometry(window.rect());
    for (int i = 0; i < 3000; ++i) {
        if (i % 100 == 0)
            list->AddGroup(u"Csoport %1"_s.arg(i / 100));
        list->AddItem(u"%1/ Rovat hosszú felirattal"_s.arg(i + 1), i / 100);
    }
    for (int i = 0; i < 3000; ++i)
        list->At(i)->SetImageIndex(0);
    window.show();
    QCoreApplication::processEvents();
    list->scrollToItem(list->RowOf(1500), QAbstractItemView::PositionAtTop);
    QCoreApplication::processEvents();
    const QRect viewport = list->viewport()->rect();
    PaintedRegion painted(list->viewport());

    struct Change
    {
        const char *name;
        int index;
        int image; // -1: the tooltip alone changes
    };
    const Change changes[] = {
        {"a shown row's image", 1502, 2},
        {"a shown row's tooltip", 1505, -1},
        {"a row out of view", 10, 1},
        {"the image back", 1502, 0},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        painted.Region = QRegion();
        painted.Paints = 0;
        if (change.image >= 0)
            list->At(change.index)->SetImageIndex(change.image);
        list->At(change.index)->SetHint(u"Figyelmeztetés %1"_s.arg(change.image));
        // A layout the view puts off runs on a timer of its own.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const QRect row = list->visualItemRect(list->RowOf(change.index));
        if (!viewport.intersects(row)) {
            EXPECT_TRUE(painted.Region.isEmpty()) << painted.Region.boundingRect().height();
            continue;
        }
        ASSERT_FALSE(painted.Region.isEmpty());
        EXPECT_TRUE(QRegion(row).contains(painted.Region.boundingRect()))
            << "painted " << painted.Region.boundingRect().height() << " pixels high, the row is "
            << row.height();
        const QImage shot = list->viewport()->grab(row).toImage();
        const int image = change.image >= 0 ? change.image : 0;
        const QPoint centre(list->iconSize().width() / 2 + 3, row.height() / 2);
        const QImage expected = TSectionList::RowImage(image).pixmap(16, 18).toImage();
        EXPECT_EQ(QColor(shot.pixel(centre)).name(), QColor(expected.pixel(8, 9)).name());
    }
}

// Every section's row is as high as its image and its caption, a group's header as its caption:
// the sizes the rows keep cut nothing.
TEST(TSectionList, EveryRowIsAsHighAsItsImage)
{
    TSectionList list;
    list.resize(300, 400);
    for (int g = 0; g < 3; ++g) {
        const int group = list.AddGroup(u"Csoport %1"_s.arg(g));
        for (int i = 0; i < 3; ++i)
            list.AddItem(u"Rovat"_s, group);
    }
    list.show();
    QCoreApplication::processEvents();
    for (int row = 0; row < list.count(); ++row) {
        SCOPED_TRACE(row);
        const QRect rect = list.visualItemRect(list.item(row));
        if (list.IndexOfRow(list.item(row)) >= 0) {
            EXPECT_GE(rect.height(), 18);
        }
        EXPECT_GE(rect.height(), list.fontMetrics().height());
        EXPECT_GE(rect.width(), list.fontMetrics().horizontalAdvance(list.item(row)->text()));
    }
}

} // namespace framework_paper_sectionlist_test
} // namespace
