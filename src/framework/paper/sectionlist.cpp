/*
 * Keeps a flat vector of items beside the rows of the list widget and ties the two together by the
 * item index stored in each row. Header rows carry -1 instead, so row numbers and item indexes
 * part as soon as a group shows. An item added at the end only gains rows of its own, while an
 * insertion further up or a change of the group view makes all rows anew from the items. Items
 * outlive their rows, so image and hint are kept in the item and put on each new row.
 */
#include "framework/paper/sectionlist.h"

#include "framework/controls/cutitemtips.h"
#include "framework/kynodehandler.h"
#include "framework/statedisplay.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

// The data role under which a row keeps its item index, or -1 for a group header.
constexpr int kItemRole = Qt::UserRole + 1;

} // namespace

void TSectionList::Item::SetImageIndex(int index)
{
    // Every row's image is set again after each change: an icon set anew, even the same one,
    // repaints its row.
    if (index == FImageIndex)
        return;
    FImageIndex = index;
    // Without a row the index is only stored; AppendRows shows it when it makes the row.
    if (Row)
        Row->setIcon(TSectionList::RowImage(index));
}

void TSectionList::Item::SetHint(const QString &hint)
{
    FHint = hint;
    if (Row)
        Row->setToolTip(hint);
}

TSectionList::TSectionList(QWidget *parent)
    : QListWidget(parent)
{
    // The size of the pixmaps drawn in StateImage and RowImage.
    setIconSize(QSize(16, 18));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    ShowCutTextInToolTips(this);
}

TSectionList::~TSectionList()
{
    // The icon handlers that still point at the items are freed by the view before the list.
    for (const auto &item : FItems)
        item->Row = nullptr;
}

// Each disc is drawn when first asked for and then shared. An index outside 0 to 2 gives a null
// icon, which RowImage takes as no state.
QIcon TSectionList::StateImage(int index)
{
    static const QColor colours[] = {QColor(0, 160, 0), QColor(230, 170, 0), QColor(210, 0, 0)};
    static QIcon images[3];
    if (index < 0 || index > 2)
        return {};
    if (images[index].isNull()) {
        QPixmap pixmap(16, 18);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colours[index]);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(1, 2, 14, 14));
        images[index] = QIcon(pixmap);
    }
    return images[index];
}

QIcon TSectionList::RowImage(int index)
{
    const QIcon state = StateImage(index);
    if (!state.isNull())
        return state;
    static const QIcon none = [] {
        QPixmap pixmap(16, 18);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    return none;
}

void TSectionList::ClearItems()
{
    // The handlers go first, as they point at the items. clear() then deletes the rows and leaves
    // the items' Row pointers dangling, so the items follow at once.
    FStateIcons.clear();
    clear();
    FItems.clear();
    FGroups.clear();
}

void TSectionList::WatchState(int index, IkyXMLHandlerComponent *sectionNodeHandler)
{
    if (index < 0 || index >= Count() || !sectionNodeHandler)
        return;
    auto icon = std::make_unique<TkyIconHandler>();
    // The handler needs its item before ShowStateOn, so that the state shown first has a row to go
    // to.
    icon->SetLVListItem(At(index));
    ShowStateOn(sectionNodeHandler, icon.get());
    // Moving the pointer leaves the handler at its address, so the one given to ShowStateOn stays
    // valid.
    FStateIcons.push_back(std::move(icon));
}

void TSectionList::SetGroupView(bool value)
{
    if (FGroupView == value)
        return;
    FGroupView = value;
    Rebuild();
}

// The id is the header's position in FGroups and holds until ClearItems. No row appears until an
// item of the group is added.
int TSectionList::AddGroup(const QString &header)
{
    FGroups.append(header);
    return int(FGroups.size()) - 1;
}

// Places the item after the last one of its group, or at the end when the group has none. With
// items of groups 0, 0, 1 and group 0 asked for, the search stops at i = 1 and the item goes to
// index 2.
int TSectionList::InsertItemInGroup(const QString &caption, int groupId)
{
    int index = Count();
    for (int i = Count() - 1; i >= 0; --i) {
        if (FItems[i]->GroupId == groupId) {
            index = i + 1;
            break;
        }
    }
    InsertItemAt(caption, index, groupId);
    return index;
}

void TSectionList::InsertItemAt(const QString &caption, int index, int groupId)
{
    auto item = std::make_unique<Item>();
    item->Caption = caption;
    item->GroupId = groupId;
    item->List = this;
    // With three items, an index of 9 becomes 3; after the insertion Count() is 4, so the item
    // counts as appended.
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, std::move(item));
    // A page assembly appends its sections one by one: the rows already shown stay as they are.
    if (index == Count() - 1) {
        const QSignalBlocker blocker(this);
        AppendRows(index);
        return;
    }
    // An insertion before the end shifts the later items, so the indexes stored in their rows no
    // longer fit.
    Rebuild();
}

int TSectionList::AddItem(const QString &caption, int groupId)
{
    InsertItemAt(caption, Count(), groupId);
    return Count() - 1;
}

void TSectionList::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    // An empty role list means that anything may have changed, so it counts as a change of size.
    const bool sizeKept =
        !roles.isEmpty() && std::all_of(roles.cbegin(), roles.cend(), [](int role) {
            return role == Qt::DecorationRole || role == Qt::ToolTipRole;
        });
    if (sizeKept && topLeft == bottomRight)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles); // the row's rectangle alone
    else
        QListWidget::dataChanged(topLeft, bottomRight, roles);
}

TSectionList::Item *TSectionList::ItemOfRow(const QListWidgetItem *row) const
{
    const int index = IndexOfRow(row);
    return index >= 0 ? At(index) : nullptr;
}

int TSectionList::IndexOfRow(const QListWidgetItem *row) const
{
    if (!row)
        return -1;
    // A header's -1 fails the range test, and a row without a stored index leaves ok false; both
    // give -1.
    bool ok = false;
    const int index = row->data(kItemRole).toInt(&ok);
    return ok && index >= 0 && index < Count() ? index : -1;
}

void TSectionList::Rebuild()
{
    const QSignalBlocker blocker(this);
    // The selection is remembered as an item, because clear() deletes every row. The blocker keeps
    // the list's own signals about the lost and regained current row from listeners.
    const Item *selected = nullptr;
    // A freshly inserted item has no row yet; without the null test it would match when there is
    // no current row.
    for (const auto &item : FItems)
        if (item->Row && item->Row == currentItem())
            selected = item.get();
    clear();
    for (int i = 0; i < Count(); ++i) {
        AppendRows(i);
        if (FItems[i].get() == selected)
            setCurrentItem(FItems[i]->Row);
    }
}

void TSectionList::AppendRows(int index)
{
    Item &item = *FItems[index];
    // The first item compares with -2, which no valid group id equals, so its group gets a header.
    // A header is added at each change of group: items of groups 0, 1, 0 in that order show three
    // headers.
    const int previousGroup = index > 0 ? FItems[index - 1]->GroupId : -2;
    if (FGroupView && item.GroupId != previousGroup && item.GroupId >= 0 &&
        item.GroupId < FGroups.size()) {
        auto *header = new QListWidgetItem(FGroups.at(item.GroupId), this);
        header->setFlags(Qt::NoItemFlags);
        // Not choosable, yet a heading: drawn in the text's colour, not greyed as disabled.
        header->setForeground(palette().brush(QPalette::Active, QPalette::Text));
        QFont font = this->font();
        font.setBold(true);
        header->setFont(font);
        header->setData(kItemRole, -1);
        KeepRowSize(header);
    }
    item.Row = new QListWidgetItem(item.Caption, this);
    // Written anew for every row, since IndexOfRow relies on it matching the item's place in
    // FItems.
    item.Row->setData(kItemRole, index);
    item.Row->setIcon(RowImage(item.FImageIndex));
    item.Row->setToolTip(item.FHint);
    KeepRowSize(item.Row);
}

void TSectionList::KeepRowSize(QListWidgetItem *row)
{
    // A list that wraps its captions measures them at the width it has at each layout.
    if (wordWrap())
        return;
    // The delegate measures what the row holds now, so caption, icon and font must be set before
    // this call.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    row->setSizeHint(itemDelegate()->sizeHint(option, indexFromItem(row)));
}

#include "moc_sectionlist.cpp"
