#pragma once

#include "framework/alrovatlist.h"
#include "framework/childstatekeeper.h"
#include "framework/kyparentednodehandler.h"

#include <QList>

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class TRovat;
class TAlrovat;

// The most items a section of a request holds: the editor adds none past it and the open refuses a
// file with more. No real request comes near it (a company has at most a few hundred activities,
// members or sites), and the window opens a section of that many within three seconds.
inline constexpr int MaxRovatItems = 3000;
// The most items a section of the company form's own data holds (its members, shareholders,
// officers): each item is a person's page of many fields, so the window opens fewer of them in the
// same time. No company is registered with that many members.
inline constexpr int MaxMemberRovatItems = 1000;

// The class of a section's items, chosen at run time: a name and a factory that builds an item
// of that class at a child position of the section.
struct TAlrovatClass
{
    const char *Name = nullptr;
    TAlrovat *(*Create)(TRovat *rovat, int &position) = nullptr;
    explicit operator bool() const { return Create != nullptr; }
};

template<class T>
TAlrovatClass AlrovatClassOf(const char *name)
{
    return TAlrovatClass{name, [](TRovat *rovat, int &position) -> TAlrovat * {
                             return TkyNodeHandler::Construct<T>(rovat, position);
                         }};
}

// One item ("Alrovat") of a numbered section, with its number ("sorszám") and deleted mark
// ("Törölve"). An item of a list that is no section (the contract template's repeated items) is
// made with a parent handler and its own element name; it has no section (Rovat() is null), and
// the operations that reach for the section then do nothing.
class TAlrovat : public TkyParentedNodeHandler
{
public:
    TAlrovat(TRovat *parentRovat, int &position);
    TAlrovat(IkyXMLHandlerComponent *parentHandler, const QString &nodeName, int &position);
    ~TAlrovat() override;

    // Tells the section that the item's state may have changed.
    void InvalidateState() override;

    TRovat *Rovat() const { return FRovat; }
    TkyParentedNodeHandler *Törölve() const { return FTörölve; }
    TkyParentedNodeHandler *Sorszám() const { return FSorszám; }
    bool Duplikált() const { return FDuplikált; }
    void SetDuplikált(bool value);
    bool Sorszámozott() const { return FSorszámozott; }
    void SetSorszámozott(bool value);

    void ContinueAlrovat();
    void Discontinue();
    int Index() const;
    bool IsLast() const;
    TAlrovat *NextSibling() const;
    int TovábbiAlrovatok() const;

protected:
    void Build() override;
    void DoQueryState() override;

private:
    friend class TRovat;
    TRovat *FRovat = nullptr;                   // not owned; null for an item of no section
    TkyParentedNodeHandler *FTörölve = nullptr; // owned by the document
    TkyParentedNodeHandler *FSorszám = nullptr;
    // The section's bookkeeping: the item's index in its list, where it stands in the section's
    // lists of touched items (-1: not there), and the state it is counted with.
    int FIndexInRovat = -1;
    int FStateTouchedSlot = -1;
    int FDisplayTouchedSlot = -1;
    TkyState FCountedState = kysIrrelevant;
    bool FDuplikált = false;
    bool FSorszámozott = false;
};

// A numbered section of the form ("rovat") with its repeatable items. It keeps its items in
// error and in warning, and those touched since its last evaluation and display cascade, so that
// its state and its status display cost what changed, not the number of its items.
class TRovat : public TkyParentedNodeHandler, public IAlrovatList, public IChildStateKeeper
{
public:
    TRovat(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
           const TAlrovatClass &alrovatClass, int &position, const QString &rovatszám,
           const QString &leírás, bool mandatory);
    ~TRovat() override;

    const QList<TAlrovat *> &Alrovatok() const { return FAlrovatok; }
    // The section's number as the form prints it ("2", "45").
    const QString &RovatszámText() const { return FRovatszámText; }
    // The section's heading ("A cég tevékenysége").
    const QString &Leírás() const { return FLeírás; }
    int AlrovatEgység() const { return FAlrovatEgység; }
    void SetAlrovatEgység(int value) { FAlrovatEgység = value; }
    int ElsőAlrovatEgység() const;
    void SetElsőAlrovatEgység(int value) { FElsőAlrovatEgység = value; }
    const TAlrovatClass &AlrovatClass() const { return FAlrovatClass; }
    bool WarningTovábbításÜresen() const { return FWarningTovábbításÜresen; }
    void SetWarningTovábbításÜresen(bool value) { FWarningTovábbításÜresen = value; }

    // The most items the section holds: MaxRovatItems, or a lower bound its request sets.
    int MaxItems() const { return FMaxItems; }
    void SetMaxItems(int value) { FMaxItems = value; }
    // Whether one more unit of items (AlrovatEgység) keeps the section's stored items, the fixed
    // ones ahead of the list among them, within MaxItems.
    bool CanContinue() const
    {
        return FFixedItems + FAlrovatok.size() + FAlrovatEgység <= FMaxItems;
    }
    TAlrovat *AddAlrovat(int position);
    TAlrovat *InsertNewAlrovat(int position);
    TAlrovat *ContinueAlrovat(TAlrovat *alrovat) override;
    void ContinueLastAlrovat();
    void RemoveAlrovat(TAlrovat *alrovat) override;
    // ---- IAlrovatList ----
    int AlrovatCount() const override { return int(FAlrovatok.size()); }
    TAlrovat *GetAlrovat(int index) const override;
    void Discontinue(TAlrovat *alrovat);
    void SetFejléc(const QString &rovat, const QString &fejléc);
    // The first items, then one for every item stored in a loaded file; fixedItems: stored
    // "Alrovat" elements ahead of the list that are not its items.
    void InitAlrovatok(int fixedItems = 0);
    void SorszámUpdate() override;
    virtual void AlrovatAdding();
    virtual void AlrovatRemoved();

    // ---- IChildStateKeeper ----
    void ForEachStateChild(const TChildVisitor &visit) override;
    void ForEachDisplayChild(bool statusChanged, const TChildVisitor &visit) override;
    void ChildDisplayTouched(TkyNodeHandler *child) override;
    void AllChildrenDisplayTouched() override;
    // The items counted in error and in warning.
    int ErrorItemCount() const { return int(FErrorItems.size()); }
    int WarningItemCount() const { return int(FWarningItems.size()); }

    // The child position of the first item, and the count of fixed items numbered before them.
    int StartingNodeNumber = 0;
    TkyParentedNodeHandler *Rovatszám = nullptr; // owned by the document
    TkyParentedNodeHandler *Fejléc = nullptr;

protected:
    void Build() override;
    void AfterConstruction() override;
    void UpdateState() override;
    void DoQueryState() override;

private:
    friend class TAlrovat;
    void UpdateDuplicates();
    // The bookkeeping of the items.
    void ItemStateTouched(TAlrovat *item);
    void ItemDisplayTouched(TAlrovat *item);
    void ItemGone(TAlrovat *item);
    void ItemAdded(TAlrovat *item, qsizetype index);
    void ReindexItemsFrom(qsizetype first);
    void CountTouchedItems();
    void SetCountedState(TAlrovat *item, TkyState state);
    // Visits the handlers among the children that are no items: those before the first item and
    // after the last (all of them while there is no item; none behind then).
    void ForEachChildBeforeItems(const TChildVisitor &visit) const;
    void ForEachChildBehindItems(const TChildVisitor &visit) const;
    void ForEachOtherChild(const TChildVisitor &visit) const;
    // Numbers the items from index `first` on (a registration request numbers its items).
    void NumberItemsFrom(qsizetype first);
    bool Numbered() const; // numbers are given by the program, not typed

    QList<TAlrovat *> FAlrovatok; // not owned: the document owns the items
    // Not owned. Items whose state may have changed since they were last counted; items touched
    // since the last display cascade; the items counted in error and in warning.
    std::vector<TAlrovat *> FStateTouched;
    std::vector<TAlrovat *> FDisplayTouched;
    struct ByIndex
    {
        bool operator()(const TAlrovat *a, const TAlrovat *b) const;
    };
    std::set<TAlrovat *, ByIndex> FErrorItems; // in the items' order
    std::set<TAlrovat *, ByIndex> FWarningItems;
    std::unordered_map<const TkyNodeHandler *, TAlrovat *> FItemOfHandler; // the items
    bool FNumbersChanged = true; // numbers written since the duplicates were last looked for
    int FAlrovatEgység = 1;
    int FFixedItems = 0; // stored items ahead of the list that are not its items
    int FMaxItems = MaxRovatItems;
    TAlrovatClass FAlrovatClass;
    int FElsőAlrovatEgység = 1;
    bool FOriginalMandatory = false;
    bool FMandatoryForced = false;
    bool FWarningTovábbításÜresen = false;
    QString FRovatszámText;
    QString FLeírás;
    bool FAMandatory;
};

// A list of handlers that forgets the handlers its document frees.
class TNodeHandlerList : public QList<TkyNodeHandler *>
{
public:
    explicit TNodeHandlerList(TkyDocument *document);
    ~TNodeHandlerList();
    TNodeHandlerList(const TNodeHandlerList &) = delete;
    TNodeHandlerList &operator=(const TNodeHandlerList &) = delete;

    TkyDocument *Document() const { return FDocument; }

private:
    void HandlerRemoved(TkyNodeHandler *handler);
    TkyDocument *FDocument;                   // not owned
    std::weak_ptr<const void> FDocumentAlive; // expires with FDocument
};
