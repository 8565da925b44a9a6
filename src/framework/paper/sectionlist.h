#pragma once

#include "framework/kyiconhandler.h"
#include "framework/kyinterfaces.h"

#include <QIcon>
#include <QListWidget>
#include <QStringList>

#include <memory>
#include <vector>

class TStripeReference;

// The section list beside the request's paper: a flat list of items, each with a caption, a group
// id (-1: none), a state image (-1: none; 0 OK, 1 warning, 2 error) and the page it stands for.
// With the group view on, each group's header shows above its items; item indexes count items
// only. An item may follow the state of a section's handler: its image changes with the state,
// and the state's message is the row's tooltip.
class TSectionList : public QListWidget
{
    Q_OBJECT
public:
    class Item : public IkyIconListItem
    {
    public:
        int ImageIndex() const override { return FImageIndex; }
        void SetImageIndex(int index) override;
        const QString &Hint() const { return FHint; }
        void SetHint(const QString &hint) override; // the row's tooltip
        QString Caption;
        int GroupId = -1;
        TStripeReference *Reference = nullptr; // not owned: the paper's
        QListWidgetItem *Row = nullptr;        // the widget's row
        TSectionList *List = nullptr;

    private:
        friend class TSectionList;
        int FImageIndex = -1;
        QString FHint;
    };

    explicit TSectionList(QWidget *parent = nullptr);
    ~TSectionList() override;

    // The three state images: OK, warning, error.
    static QIcon StateImage(int index);
    // The state image of a row, or for a row without a state (index < 0) an empty picture of the
    // same size, so that every row's text starts at one place.
    static QIcon RowImage(int index);

    void ClearItems(); // with the groups
    bool GroupView() const { return FGroupView; }
    void SetGroupView(bool value);
    int AddGroup(const QString &header);
    const QStringList &Groups() const { return FGroups; }
    int InsertItemInGroup(const QString &caption, int groupId);
    void InsertItemAt(const QString &caption, int index, int groupId);
    int AddItem(const QString &caption, int groupId);
    int Count() const { return int(FItems.size()); }
    Item *At(int index) const { return FItems.at(index).get(); }
    // The item of a row; null for a group header.
    Item *ItemOfRow(const QListWidgetItem *row) const;
    int IndexOfRow(const QListWidgetItem *row) const;
    QListWidgetItem *RowOf(int index) const { return At(index)->Row; }

    // Item index shows the state of the section's handler from now on: the state it has, then each
    // change. The watch ends with ClearStateIcons or ClearItems.
    void WatchState(int index, IkyXMLHandlerComponent *sectionNodeHandler);
    int StateWatchCount() const { return int(FStateIcons.size()); }
    void ClearStateIcons() { FStateIcons.clear(); }

protected:
    // A row's new state image or tooltip repaints that row alone: the list view would lay every
    // row out again and repaint the whole list for it (at each keystroke that changes a section's
    // state, in a request of thousands of pages). Neither changes a row's size: every state
    // image is as large as the others, and a row keeps its caption.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    void Rebuild();
    // The rows of the item at index (its group's header first when the group starts there) at the
    // end of the list.
    void AppendRows(int index);
    // The row keeps the size its caption and image have now: a row never changes its caption,
    // its font nor its image's size, so the list's layouts (one after each image set anew) take
    // the kept size instead of measuring the caption of every row again. A list that wraps its
    // captions (set before its rows are added) keeps none: their heights follow its width.
    void KeepRowSize(QListWidgetItem *row);

    std::vector<std::unique_ptr<Item>> FItems;
    // After the items: the icons point at them, so they go first.
    std::vector<std::unique_ptr<TkyIconHandler>> FStateIcons;
    QStringList FGroups;
    bool FGroupView = true;
};
