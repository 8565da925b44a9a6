#pragma once

#include "framework/kyinterfaces.h"

#include <QObject>
#include <QString>

// One item of a list that shows an icon from the list's images: an item of an editor's section
// list. The widget adapter implements it; the model side sees only this.
class IkyIconListItem
{
public:
    virtual ~IkyIconListItem() = default;
    virtual int ImageIndex() const = 0;
    virtual void SetImageIndex(int index) = 0; // -1: no icon
    // The message of the state shown, the item's tooltip; "" for none.
    virtual void SetHint(const QString &hint) = 0;
};

// The state display behind one list item: shows a handler's validation state as the item's icon
// (kysIrrelevant none, kysOK image 0, kysWarning 1, kysError 2) and its message as the item's hint.
// Subscribe it with TkyNodeHandler::StateChangeNotification; its destruction unsubscribes it.
class TkyIconHandler : public QObject, public IStateHandler
{
    Q_OBJECT
public:
    explicit TkyIconHandler(QObject *parent = nullptr);
    ~TkyIconHandler() override;

    // Not owned. Whoever frees the item clears it here first.
    IkyIconListItem *LVListItem() const { return FLVListItem; }
    void SetLVListItem(IkyIconListItem *value) { FLVListItem = value; }
    // The last message shown.
    const QString &Hint() const { return FHint; }

    QObject *GetComponent() override { return this; }
    void SetKYStateAndHint(TkyState value, const QString &hint) override;

private:
    IkyIconListItem *FLVListItem = nullptr; // not owned
    QString FHint;
    bool FDestroying = false;
};
