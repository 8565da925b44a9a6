/*
 * Shows the changes of a request as a tree of groups, sections and tickable items, and on OK cuts
 * the request down to what was ticked. BuildTree stores a state and the raw pointer of an XML node
 * on every item row. The check-box image, the space key and the tick buttons change that state
 * together with FNodesToKeep, which also decides whether OK is enabled. The request is edited only
 * in done. Until then rows and set refer to nodes of the document, so those nodes must outlive the
 * open dialog.
 */
#include "upgrade/ui/frmconvertgui.h"

#include "framework/usermessages.h"
#include "upgrade/changepicker.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Item rows alone get these two values, so a group or section row reads back as state 0, which is
// NoState.
constexpr int kStateRole = Qt::UserRole;
constexpr int kItemRole = Qt::UserRole + 1;

// A 16 x 16 check box, empty or ticked, drawn by the style.
QIcon CheckBoxImage(QWidget *widget, bool ticked)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    // A margin of one pixel on each side centres the 14 x 14 box in the 16 x 16 picture.
    option.rect = QRect(1, 1, 14, 14);
    option.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
    return QIcon(pixmap);
}

QToolButton *PictureButton(QWidget *parent, QStyle::StandardPixmap picture, const QString &hint,
                           int x)
{
    auto *button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(hint);
    button->setGeometry(x, 415, 25, 25);
    return button;
}

} // namespace

// Asks the style where it would put the picture, so the hit area follows the indentation, the
// scroll position and the platform's look. The option must describe the row with both its icon and
// its text, as the style lays the two out together.
QRect TConvertTree::StateImageRect(QTreeWidgetItem *item) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.icon = item->icon(0);
    option.decorationSize = iconSize().isValid() ? iconSize() : QSize(16, 16);
    option.text = item->text(0);
    option.features |= QStyleOptionViewItem::HasDisplay;
    return style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, this);
}

void TConvertTree::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class handles the release first, because the signal carries no item: the receiver
    // toggles whatever row is current by then. Groups and sections have no icon, so a click on
    // them ends here.
    QTreeWidget::mouseReleaseEvent(event);
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    if (item && !item->icon(0).isNull() &&
        StateImageRect(item).contains(event->position().toPoint()))
        emit StateImageClicked();
}

void TConvertTree::keyPressEvent(QKeyEvent *event)
{
    // Space is used up here and does not reach the base class, which has its own handling of typed
    // keys.
    if (event->key() == Qt::Key_Space) {
        emit SpacePressed();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

TFrmConvertGUI::TFrmConvertGUI(QWidget *owner, const xml::Node &rootNode)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , FRootNode(rootNode)
{
    setObjectName(u"FrmConvertGUI"_s);
    setWindowTitle(ApplicationTitle() + u" - változás kiválasztása"_s);
    setFont(QFont(u"Tahoma"_s, 8));
    setFixedSize(634, 448);

    TVDoc = new TConvertTree(this);
    TVDoc->setObjectName(u"TVDoc"_s);
    TVDoc->setHeaderHidden(true);
    TVDoc->setIndentation(19);
    TVDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVDoc->setSelectionMode(QAbstractItemView::SingleSelection);
    TVDoc->setIconSize(QSize(16, 16));
    TVDoc->setExpandsOnDoubleClick(true);
    // The tree is 399 high and ends at y = 407, which leaves 8 pixels above the buttons at 415.
    TVDoc->setGeometry(8, 8, 634 - 16, 448 - 8 - 41);
    // Long summaries scroll sideways rather than being cut.
    TVDoc->header()->setStretchLastSection(false);
    TVDoc->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Both pictures must exist before BuildTree, whose SetState calls copy them onto the rows. The
    // NoState entry stays an empty icon.
    FStateImages[Unticked] = CheckBoxImage(TVDoc, false);
    FStateImages[Ticked] = CheckBoxImage(TVDoc, true);

    BitBtn1 = PictureButton(this, QStyle::SP_DialogApplyButton, u"Az összeset kijelöli"_s, 8);
    BitBtn2 =
        PictureButton(this, QStyle::SP_DialogResetButton, u"Összes kijelölés megszüntetése"_s, 33);
    BitBtn3 = PictureButton(this, QStyle::SP_ToolBarVerticalExtensionButton,
                            u"Minden ág kinyitása"_s, 58);
    BtnOK = new QPushButton(u"OK"_s, this);
    BtnOK->setObjectName(u"BtnOK"_s);
    BtnOK->setGeometry(470, 415, 75, 25);
    BtnOK->setDefault(true);
    // Nothing is ticked at the start, so OK waits for the first KeepNode.
    BtnOK->setEnabled(false);
    BtnCancel = new QPushButton(u"Mégse"_s, this);
    BtnCancel->setObjectName(u"BtnCancel"_s);
    BtnCancel->setGeometry(550, 415, 75, 25);

    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QToolButton::clicked, this, [this] { TickAll(true); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { TickAll(false); });
    connect(BitBtn3, &QToolButton::clicked, TVDoc, &QTreeWidget::expandAll);
    connect(TVDoc, &TConvertTree::StateImageClicked, this,
            [this] { ToggleNode(TVDoc->currentItem()); });
    connect(TVDoc, &TConvertTree::SpacePressed, this, [this] { ToggleNode(TVDoc->currentItem()); });
    connect(TVDoc, &QTreeWidget::currentItemChanged, this, &TFrmConvertGUI::TVDocChange);
    connect(TVDoc, &QTreeWidget::itemCollapsed, this, &TFrmConvertGUI::TVDocCollapsing);

    BuildTree();
    // Opens with the groups expanded and their sections closed, so the user first sees the section
    // captions.
    TVDoc->collapseAll();
    for (int i = 0; i < TVDoc->topLevelItemCount(); ++i)
        TVDoc->topLevelItem(i)->setExpanded(true);
    if (TVDoc->topLevelItemCount() > 0)
        TVDoc->scrollToItem(TVDoc->topLevelItem(0));
}

TFrmConvertGUI::~TFrmConvertGUI() = default;

// Counts the ancestors: a group is 0, a section 1, an item 2. Null also gives 0, the same as a
// group.
int TFrmConvertGUI::Level(const QTreeWidgetItem *node)
{
    int level = 0;
    for (const QTreeWidgetItem *p = node ? node->parent() : nullptr; p; p = p->parent())
        ++level;
    return level;
}

TFrmConvertGUI::TState TFrmConvertGUI::State(const QTreeWidgetItem *node)
{
    return node ? TState(node->data(0, kStateRole).toInt()) : NoState;
}

// Rebuilds the node handle from the pointer BuildTree stored. Callers check the state or the level
// first, because only item rows have one.
xml::Node TFrmConvertGUI::ItemOf(const QTreeWidgetItem *node)
{
    if (!node)
        return {};
    return xml::Node::fromRaw(reinterpret_cast<void *>(node->data(0, kItemRole).value<quintptr>()));
}

void TFrmConvertGUI::BuildTree()
{
    for (const TPickerGroup &group : BuildPickerTree(FRootNode)) {
        auto *groupNode = new QTreeWidgetItem(TVDoc, {group.caption});
        // Without the selectable flag a group can still become the current row by keyboard, which
        // TVDocChange then undoes.
        groupNode->setFlags(Qt::ItemIsEnabled);
        SetNodeBold(groupNode, true);
        for (const TPickerSection &section : group.sections) {
            auto *sectionNode = new QTreeWidgetItem(groupNode, {section.caption});
            sectionNode->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            for (const TPickerItem &item : section.items) {
                auto *itemNode = new QTreeWidgetItem(sectionNode, {item.caption});
                itemNode->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                // A QVariant cannot hold an xml::Node directly here, so its raw pointer travels as
                // an integer that ItemOf turns back.
                itemNode->setData(0, kItemRole,
                                  QVariant::fromValue(reinterpret_cast<quintptr>(item.item.raw())));
                SetState(itemNode, Unticked);
            }
        }
    }
}

// State and picture are changed together here, so the box shown matches the value State reads.
// FNodesToKeep is not touched: callers pair this with KeepNode or UnkeepNode.
void TFrmConvertGUI::SetState(QTreeWidgetItem *node, TState state)
{
    node->setData(0, kStateRole, int(state));
    node->setIcon(0, FStateImages[state]);
}

void TFrmConvertGUI::SetNodeBold(QTreeWidgetItem *node, bool bold)
{
    if (!node)
        return;
    QFont font = node->font(0);
    font.setBold(bold);
    node->setFont(0, font);
}

void TFrmConvertGUI::ToggleNode(QTreeWidgetItem *node)
{
    // Space can arrive while no row is current.
    if (!node)
        return;
    switch (State(node)) {
    case Unticked:
        SetState(node, Ticked);
        KeepNode(ItemOf(node));
        break;
    case Ticked:
        SetState(node, Unticked);
        UnkeepNode(ItemOf(node));
        break;
    // Sections and groups have no state of their own, so toggling them ticks nothing.
    default:
        break;
    }
    if (QTreeWidgetItem *parent = node->parent()) {
        // An item's section is bold while at least one of its items is ticked: with two ticked,
        // unticking one leaves it bold, unticking the second clears it. The search stops at the
        // first ticked row.
        bool anyTicked = false;
        for (int i = 0; i < parent->childCount() && !anyTicked; ++i)
            anyTicked = State(parent->child(i)) == Ticked;
        SetNodeBold(parent, anyTicked);
    }
}

void TFrmConvertGUI::KeepNode(const xml::Node &item)
{
    // A set takes the same node twice without harm, so TickAll need not skip items that are
    // already ticked.
    FNodesToKeep.insert(item);
    BtnOK->setEnabled(true);
}

void TFrmConvertGUI::UnkeepNode(const xml::Node &item)
{
    FNodesToKeep.remove(item);
    // OK goes grey with the last kept node, so the dialog cannot be accepted with an empty
    // selection.
    if (FNodesToKeep.isEmpty())
        BtnOK->setEnabled(false);
}

QList<QTreeWidgetItem *> TFrmConvertGUI::AllNodes() const
{
    QList<QTreeWidgetItem *> nodes;
    for (QTreeWidgetItemIterator it(TVDoc); *it; ++it)
        nodes << *it;
    return nodes;
}

void TFrmConvertGUI::TickAll(bool ticked)
{
    // Expanding comes before the signals are blocked, so the view still handles it in the normal
    // way.
    TVDoc->expandAll();
    {
        // The whole tree changes at once: the model tells the view of no single item (each of
        // which had the view find the item's row, measure it and fit the column again), and the
        // view lays out the tree once after the last.
        const QSignalBlocker silent(TVDoc->model());
        for (QTreeWidgetItem *node : AllNodes()) {
            if (Level(node) == 2) {
                SetState(node, ticked ? Ticked : Unticked);
                if (ticked)
                    KeepNode(ItemOf(node));
                else
                    UnkeepNode(ItemOf(node));
            }
            // Every parent of a node, each once.
            if (node->childCount() > 0)
                SetNodeBold(node, ticked);
        }
    }
    // The view heard of none of the changes above, so it must be told to lay itself out, or old
    // pictures and column widths could stay on screen.
    TVDoc->doItemsLayout();
}

void TFrmConvertGUI::TVDocChange(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    // The setCurrentItem calls below raise this same signal again; FChanging makes the nested call
    // return at once.
    if (FChanging || !current)
        return;
    FChanging = true;
    if (Level(current) == 0) {
        // The groups cannot be selected: the selection stays where it was.
        TVDoc->setCurrentItem(previous);
    } else if (Level(current) == 1 && current->childCount() > 0 && !current->isExpanded()) {
        // Stepping onto a closed section goes on to its first item, and scrolling to that item
        // opens the section. A section that is already open keeps the selection itself.
        TVDoc->setCurrentItem(current->child(0));
        TVDoc->scrollToItem(current->child(0));
    }
    FChanging = false;
}

void TFrmConvertGUI::TVDocCollapsing(QTreeWidgetItem *node)
{
    // Acts only when the section being closed holds the current item, which would otherwise be
    // hidden from view.
    if (FChanging || Level(node) != 1 || !TVDoc->currentItem() ||
        TVDoc->currentItem()->parent() != node)
        return;
    // The section is closed and has children, so without the flag TVDocChange would jump back to
    // its first item and open it again.
    FChanging = true;
    TVDoc->setCurrentItem(node);
    FChanging = false;
}

// OK, Cancel and the window's close button all end here. The unticked nodes are removed before the
// set is cleared; the other way round nothing would count as kept. After closing, NodesToKeep is
// empty.
void TFrmConvertGUI::done(int result)
{
    if (result == QDialog::Accepted)
        RemoveUnkeptNodes(FRootNode, FNodesToKeep);
    FNodesToKeep.clear();
    QDialog::done(result);
}

#include "moc_frmconvertgui.cpp"
