#pragma once

#include "framework/rovat.h"

#include <QList>
#include <QString>

#include <functional>
#include <typeinfo>

namespace contract {

// The class of a list's items, chosen at run time: a name and a factory that builds an item of
// that class on the element of the given name at a running child position of the list.
struct TFelsorolásItemClass
{
    const char *Name = nullptr;
    TAlrovat *(*Create)(IkyXMLHandlerComponent *list, const QString &nodeName,
                        int &position) = nullptr;
    explicit operator bool() const { return Create != nullptr; }
};

template<class T>
TFelsorolásItemClass FelsorolásItemClassOf(const char *name)
{
    return TFelsorolásItemClass{
        name, [](IkyXMLHandlerComponent *list, const QString &nodeName, int &position) {
            return static_cast<TAlrovat *>(TkyNodeHandler::Construct<T>(list, nodeName, position));
        }};
}

template<class T>
class TFelsorolás;

// The list of repeated items of a contract template: an element whose children are items of one
// element name, each bound to a handler of the list's item class. Items are numbered by their
// position among all child nodes (comments count) plus SorszámKezdete. The list does not own its
// items (the document owns every handler). None of the operations reports a change: the state is
// evaluated lazily, and evaluating it renumbers the items.
//
// Every operation lives here, on items seen as TAlrovat, so that a repeat container can drive a
// list of any item class through IAlrovatList; TFelsorolás<T> only adds typed access.
class TFelsorolásBase : public TkyParentedNodeHandler, public IAlrovatList
{
public:
    // An empty item class refuses the list ("Hibás konstruktor (...)"): a list is never made
    // without one.
    TFelsorolásBase(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                    const TFelsorolásItemClass &alrovatClass, const QString &alrovatNodeName,
                    int &position);
    TFelsorolásBase(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                    const TFelsorolásItemClass &alrovatClass, int &position);
    ~TFelsorolásBase() override;

    const QString &AlrovatNodeName() const { return FAlrovatNodeName; }
    const TFelsorolásItemClass &AlrovatClass() const { return FAlrovatClass; }
    int SorszámKezdete() const { return FSorszámKezdete; }
    void SetSorszámKezdete(int value);
    // Called after every renumbering with the list.
    std::function<void(TFelsorolásBase *)> AfterSorszámUpdate;

    // A new, optional item at that list index (appended past the end), before the element of the
    // item now there, so comments in front of that item stay in front. Renumbers.
    TAlrovat *AddAlrovat(int position);
    // A new item right after the given one; an item not in the list gives index 0. Renumbers.
    TAlrovat *ContinueAlrovat(TAlrovat *alrovat) override;
    void SorszámUpdate() override;
    // Deletes the item with its element. The caller renumbers (SorszámUpdate).
    void RemoveAlrovat(TAlrovat *alrovat) override;
    // Deletes every item after the given one, the last first; nothing for an item not in the list.
    void Discontinue(TAlrovat *alrovat);
    int AlrovatCount() const override { return int(FAlrovatok.size()); }
    // Throws Exception for an index outside the list.
    TAlrovat *GetAlrovat(int index) const override;
    const QList<TAlrovat *> &Alrovatok() const { return FAlrovatok; }
    // Grows whenever any list is made, freed, or gains or loses an item: a numbering worked out
    // over several lists holds while this stays the same.
    static quint64 StructureGeneration();

protected:
    void Build() override;
    void UpdateState() override;

private:
    QList<TAlrovat *> FAlrovatok; // not owned: the document owns the items
    QString FAlrovatNodeName;
    TFelsorolásItemClass FAlrovatClass;
    int FSorszámKezdete = 1;
    // The numbering and its duplicates are worked out again only when a list's structure or the
    // first number changed since: a change within an item (a keystroke in a member's name) does
    // not renumber every item of its list.
    bool FNumberingValid = false;
    quint64 FNumberingGeneration = 0; // StructureGeneration() when last worked out
};

// The instance through which any list is driven.
template<>
class TFelsorolás<TAlrovat> : public TFelsorolásBase
{
public:
    using TFelsorolásBase::TFelsorolásBase;
};

// A list whose items are of class T (a TAlrovat with the constructor (parent, name, position)).
template<class T>
class TFelsorolás : public TFelsorolás<TAlrovat>
{
public:
    TFelsorolás(IkyXMLHandlerComponent *parentHandler, const QString &nodeName, int &position,
                const QString &alrovatNodeName = QStringLiteral("Alrovat"))
        : TFelsorolás<TAlrovat>(parentHandler, nodeName, FelsorolásItemClassOf<T>(typeid(T).name()),
                                alrovatNodeName, position)
    {}

    T *GetAlrovat(int index) const { return static_cast<T *>(TFelsorolásBase::GetAlrovat(index)); }
    T *AddAlrovat(int position) { return static_cast<T *>(TFelsorolásBase::AddAlrovat(position)); }
    T *ContinueAlrovat(T *alrovat)
    {
        return static_cast<T *>(TFelsorolásBase::ContinueAlrovat(alrovat));
    }
};

} // namespace contract
