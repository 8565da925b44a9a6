#include "framework/rovat.h"

#include "framework/touchedlists.h"

#include "framework/exception.h"
#include "framework/kydocument.h"

#include <QHash>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// ---- TAlrovat -----------------------------------------------------------------------------------

TAlrovat::TAlrovat(TRovat *parentRovat, int &position)
    : TkyParentedNodeHandler(parentRovat, u"Alrovat"_s, position)
    , FRovat(parentRovat)
{}

TAlrovat::TAlrovat(IkyXMLHandlerComponent *parentHandler, const QString &nodeName, int &position)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
{}

TAlrovat::~TAlrovat()
{
    // Only the section's bookkeeping knows the item. A section that goes first makes the items
    // it knows forget it; an item outside its list (a fixed item) that it does not keep has
    // nothing to tell, and its section may be gone already.
    const bool kept = FIndexInRovat >= 0 || FStateTouchedSlot >= 0 || FDisplayTouchedSlot >= 0 ||
                      FCountedState != kysIrrelevant;
    if (FRovat && kept)
        FRovat->ItemGone(this);
}

void TAlrovat::InvalidateState()
{
    TkyParentedNodeHandler::InvalidateState();
    if (FRovat)
        FRovat->ItemStateTouched(this);
}

void TAlrovat::Build()
{
    TkyParentedNodeHandler::Build();
    FSorszám = CreateAttributed(this, u"sorszám"_s);
    SetSorszámozott(true);
    FTörölve = CreateAttributed(this, u"Törölve"_s);
    FTörölve->SetDefaultValue(u"false"_s);
    if (FTörölve->XMLNode().text().isEmpty())
        xml::Node(FTörölve->XMLNode()).setText(u"false"_s);
}

void TAlrovat::SetDuplikált(bool value)
{
    if (FDuplikált == value)
        return;
    FDuplikált = value;
    InvalidateState();
}

void TAlrovat::SetSorszámozott(bool value)
{
    FSorszámozott = value;
    if (value)
        FSorszám->MakeMandatory(u"Az alrovat sorszámának kitöltése kötelező."_s);
    else
        FSorszám->SetMandatory(false);
}

void TAlrovat::DoQueryState()
{
    if (FSorszámozott && FDuplikált) {
        SetState(kysError);
        SetStateString(u"Az alrovat sorszám nem egyedi."_s);
        return;
    }
    if (Mandatory() && !Changed()) {
        SetState(kysError);
        SetStateString(FRovat && FRovat->Alrovatok().size() > 1
                           ? u"Bejelölte \"Folytatás\"-t, de nem töltötte ki a rovatot."_s
                           : u"A rovat kitöltése kötelező."_s);
    }
    if (CurrentState() != kysError)
        TkyParentedNodeHandler::DoQueryState();
}

void TAlrovat::ContinueAlrovat()
{
    if (!FRovat)
        return;
    FRovat->ContinueLastAlrovat();
    ChildNodeChanged();
}

void TAlrovat::Discontinue()
{
    if (FRovat)
        FRovat->Discontinue(this);
}

int TAlrovat::Index() const
{
    if (!FRovat)
        return -1;
    return int(FRovat->Alrovatok().indexOf(const_cast<TAlrovat *>(this)));
}

bool TAlrovat::IsLast() const
{
    return FRovat && !FRovat->Alrovatok().isEmpty() && FRovat->Alrovatok().last() == this;
}

TAlrovat *TAlrovat::NextSibling() const
{
    const int index = Index();
    if (index < 0 || index + 1 >= FRovat->Alrovatok().size())
        return nullptr;
    return FRovat->Alrovatok().at(index + 1);
}

int TAlrovat::TovábbiAlrovatok() const
{
    const int index = Index();
    return index < 0 ? 0 : int(FRovat->Alrovatok().size()) - index - 1;
}

// ---- TRovat -------------------------------------------------------------------------------------

TRovat::TRovat(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
               const TAlrovatClass &alrovatClass, int &position, const QString &rovatszám,
               const QString &leírás, bool mandatory)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
    , FAlrovatClass(alrovatClass)
    , FRovatszámText(rovatszám)
    , FLeírás(leírás)
    , FAMandatory(mandatory)
{
    RegisterChildStateKeeper(this, this);
}

TRovat::~TRovat()
{
    UnregisterChildStateKeeper(this);
    // The items may outlive the section while the document goes: they forget it.
    for (TAlrovat *item : std::as_const(FAlrovatok))
        item->FRovat = nullptr;
    for (const auto *list : {&FStateTouched, &FDisplayTouched})
        for (TAlrovat *item : *list)
            item->FRovat = nullptr;
    for (const auto *set : {&FErrorItems, &FWarningItems})
        for (TAlrovat *item : *set)
            item->FRovat = nullptr;
}

void TRovat::Build()
{
    TkyParentedNodeHandler::Build();
    SetFejléc(FRovatszámText, FLeírás);
    SetMandatory(FAMandatory);
    StartingNodeNumber = 0;
}

void TRovat::AfterConstruction()
{
    TkyParentedNodeHandler::AfterConstruction();
    if (FAlrovatClass)
        InitAlrovatok();
}

int TRovat::ElsőAlrovatEgység() const
{
    return FElsőAlrovatEgység == 0 ? FAlrovatEgység : FElsőAlrovatEgység;
}

void TRovat::SetFejléc(const QString &rovat, const QString &fejléc)
{
    if (!rovat.isEmpty()) {
        Rovatszám = CreateAttributed(this, u"rovat"_s);
        Rovatszám->MakeConstant(rovat);
    }
    if (!fejléc.isEmpty()) {
        Fejléc = CreateAttributed(this, u"fejléc"_s);
        Fejléc->MakeConstant(fejléc);
    }
}

void TRovat::InitAlrovatok(int fixedItems)
{
    FFixedItems = fixedItems;
    const int first = ElsőAlrovatEgység();
    for (int position = StartingNodeNumber; position < StartingNodeNumber + first; ++position)
        AddAlrovat(position)->SetMandatory(Mandatory());
    // Every item stored in a loaded file gets its handler.
    int stored = 0;
    for (xml::Node child = XMLNode().firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.hasLocalName(u"Alrovat"_s))
            ++stored;
    while (FAlrovatok.size() < stored - fixedItems)
        ContinueLastAlrovat();
    ChildNodeChanged();
}

bool TRovat::Numbered() const
{
    const TDocumentType type = DocumentType();
    return type == dtRegistration || type == dtNone;
}

TAlrovat *TRovat::AddAlrovat(int position)
{
    int at = position;
    TAlrovat *item = FAlrovatClass.Create(this, at);
    AlrovatAdding();
    item->SetMandatory(Mandatory());
    FAlrovatok.append(item);
    ItemAdded(item, FAlrovatok.size() - 1);
    // The items before keep their numbers: only the new last one is numbered.
    if (item->Sorszámozott())
        NumberItemsFrom(FAlrovatok.size() - 1);
    return item;
}

void TRovat::ContinueLastAlrovat()
{
    // Right after the last item: comments may stand between items, so their count is no index.
    int position =
        FAlrovatok.isEmpty() ? StartingNodeNumber : FAlrovatok.last()->IndexOfXMLNode() + 1;
    for (int i = 0; i < FAlrovatEgység; ++i)
        AddAlrovat(position++);
}

TAlrovat *TRovat::GetAlrovat(int index) const
{
    if (index < 0 || index >= FAlrovatok.size())
        ThrowAlrovatIndexError(index);
    return FAlrovatok.at(index);
}

TAlrovat *TRovat::ContinueAlrovat(TAlrovat *alrovat)
{
    return InsertNewAlrovat(int(FAlrovatok.indexOf(alrovat)) + 1);
}

TAlrovat *TRovat::InsertNewAlrovat(int position)
{
    // The new element goes before the item now at that index, or right after the last item, so
    // the list keeps the XML order also when fixed children precede the items.
    int childPosition = StartingNodeNumber;
    if (position < FAlrovatok.size())
        childPosition = FAlrovatok.at(position)->IndexOfXMLNode();
    else if (!FAlrovatok.isEmpty())
        childPosition = FAlrovatok.last()->IndexOfXMLNode() + 1;
    xml::Node(XMLNode()).insertNewChildElement(childPosition, u"Alrovat"_s);
    int at = childPosition;
    TAlrovat *item = FAlrovatClass.Create(this, at);
    AlrovatAdding();
    item->SetMandatory(Mandatory());
    if (position < FAlrovatok.size())
        FAlrovatok.insert(position, item);
    else
        FAlrovatok.append(item);
    ItemAdded(item, std::min<qsizetype>(position, FAlrovatok.size() - 1));
    NumberItemsFrom(position); // the items before keep their numbers
    return item;
}

void TRovat::RemoveAlrovat(TAlrovat *alrovat)
{
    const qsizetype index = alrovat && alrovat->FRovat == this ? alrovat->FIndexInRovat : -1;
    if (index >= 0 && index < FAlrovatok.size() && FAlrovatok.at(index) == alrovat) {
        SetCountedState(alrovat, kysIrrelevant); // before the indexes move
        FAlrovatok.removeAt(index);
        alrovat->FIndexInRovat = -1;
        ReindexItemsFrom(index);
    } else {
        FAlrovatok.removeOne(alrovat);
    }
    RemoveChild(alrovat);
    AlrovatRemoved();
}

void TRovat::Discontinue(TAlrovat *alrovat)
{
    const qsizetype index = FAlrovatok.indexOf(alrovat);
    if (index >= 0)
        while (FAlrovatok.size() > index + 1)
            RemoveAlrovat(FAlrovatok.last());
    AlrovatRemoved();
}

void TRovat::AlrovatAdding()
{
    // A section that the user continued must be filled.
    if (FAlrovatok.size() != 1)
        return;
    if (!FMandatoryForced) {
        FOriginalMandatory = Mandatory();
        FMandatoryForced = true;
    }
    SetMandatory(true);
    FAlrovatok.first()->SetMandatory(true);
    FAlrovatok.first()->ChildNodeChanged();
}

void TRovat::AlrovatRemoved()
{
    if (FAlrovatok.size() != FElsőAlrovatEgység)
        return;
    // Only a mandatory flag that a continuation forced is given back.
    if (FMandatoryForced) {
        SetMandatory(FOriginalMandatory);
        FMandatoryForced = false;
    }
    for (int i = 0; i < FElsőAlrovatEgység && i < FAlrovatok.size(); ++i) {
        FAlrovatok.at(i)->SetMandatory(Mandatory());
        FAlrovatok.at(i)->ChildNodeChanged();
    }
}

void TRovat::SorszámUpdate()
{
    NumberItemsFrom(0);
}

void TRovat::NumberItemsFrom(qsizetype first)
{
    if (!Numbered())
        return;
    FNumbersChanged = true;
    for (qsizetype i = std::max<qsizetype>(first, 0); i < FAlrovatok.size(); ++i) {
        TAlrovat *item = FAlrovatok.at(i);
        if (!item->Sorszámozott())
            continue;
        item->Sorszám()->MakeConstant(QString::number(i + StartingNodeNumber + 1));
        item->Sorszám()->SetControlValueFromXML();
    }
}

void TRovat::UpdateDuplicates()
{
    // Numbers that differ in case only are the same number. One pass counts them, one marks.
    QList<QString> numbers;
    numbers.reserve(FAlrovatok.size());
    QHash<QString, int> counts;
    counts.reserve(FAlrovatok.size());
    for (TAlrovat *item : std::as_const(FAlrovatok)) {
        numbers.append(item->Sorszám()->XMLNode().text().toCaseFolded());
        ++counts[numbers.constLast()];
    }
    for (qsizetype i = 0; i < FAlrovatok.size(); ++i)
        FAlrovatok.at(i)->SetDuplikált(counts.value(numbers.at(i)) > 1);
}

void TRovat::UpdateState()
{
    // Only numbers written since, or the numbers of items touched since, can have made or
    // undone a duplicate.
    bool numbersChanged = FNumbersChanged;
    for (auto it = FStateTouched.cbegin(); !numbersChanged && it != FStateTouched.cend(); ++it)
        numbersChanged = (*it)->FIndexInRovat >= 0 && !(*it)->Sorszám()->StateValid();
    if (numbersChanged) {
        FNumbersChanged = false;
        UpdateDuplicates();
    }
    TkyParentedNodeHandler::UpdateState();
}

// ---- the bookkeeping of the items ---------------------------------------------------------------

void TRovat::ItemStateTouched(TAlrovat *item)
{
    EnlistTouched(FStateTouched, item, &TAlrovat::FStateTouchedSlot);
}

void TRovat::ItemDisplayTouched(TAlrovat *item)
{
    EnlistTouched(FDisplayTouched, item, &TAlrovat::FDisplayTouchedSlot);
}

void TRovat::ChildDisplayTouched(TkyNodeHandler *child)
{
    const auto found = FItemOfHandler.find(child);
    if (found != FItemOfHandler.end())
        ItemDisplayTouched(found->second);
}

void TRovat::AllChildrenDisplayTouched()
{
    for (TAlrovat *item : std::as_const(FAlrovatok))
        ItemDisplayTouched(item);
}

void TRovat::ItemAdded(TAlrovat *item, qsizetype index)
{
    FItemOfHandler[item] = item;
    ReindexItemsFrom(index);
    ItemStateTouched(item);
    ItemDisplayTouched(item);
}

void TRovat::ReindexItemsFrom(qsizetype first)
{
    for (qsizetype i = std::max<qsizetype>(first, 0); i < FAlrovatok.size(); ++i)
        FAlrovatok.at(i)->FIndexInRovat = int(i);
}

void TRovat::ItemGone(TAlrovat *item)
{
    DelistTouched(FStateTouched, item, &TAlrovat::FStateTouchedSlot);
    DelistTouched(FDisplayTouched, item, &TAlrovat::FDisplayTouchedSlot);
    SetCountedState(item, kysIrrelevant);
    FItemOfHandler.erase(item);
    // An item freed without RemoveAlrovat (its section's children removed) leaves the list too.
    const qsizetype index = item->FIndexInRovat;
    if (index >= 0 && index < FAlrovatok.size() && FAlrovatok.at(index) == item) {
        FAlrovatok.removeAt(index);
        ReindexItemsFrom(index);
    }
    item->FIndexInRovat = -1;
    item->FRovat = nullptr;
    FNumbersChanged = true;
}

bool TRovat::ByIndex::operator()(const TAlrovat *a, const TAlrovat *b) const
{
    return a->FIndexInRovat < b->FIndexInRovat;
}

void TRovat::SetCountedState(TAlrovat *item, TkyState state)
{
    RecountState(FErrorItems, FWarningItems, item, &TAlrovat::FCountedState, state);
}

void TRovat::CountTouchedItems()
{
    // Evaluating an item may touch others: they are counted too.
    while (!FStateTouched.empty()) {
        TAlrovat *item = FStateTouched.back();
        DelistTouched(FStateTouched, item, &TAlrovat::FStateTouchedSlot);
        if (item->FIndexInRovat >= 0)
            SetCountedState(item, item->State());
    }
}

void TRovat::ForEachChildBeforeItems(const TChildVisitor &visit) const
{
    const xml::Node firstItem = FAlrovatok.isEmpty() ? xml::Node() : FAlrovatok.first()->XMLNode();
    for (xml::Node child = XMLNode().firstChild(); child && child != firstItem;
         child = child.nextSibling())
        if (TkyNodeHandler *handler = GetHandler(child))
            visit(handler);
}

void TRovat::ForEachChildBehindItems(const TChildVisitor &visit) const
{
    if (FAlrovatok.isEmpty())
        return;
    for (xml::Node child = FAlrovatok.last()->XMLNode().nextSibling(); child;
         child = child.nextSibling())
        if (TkyNodeHandler *handler = GetHandler(child))
            visit(handler);
}

void TRovat::ForEachOtherChild(const TChildVisitor &visit) const
{
    ForEachChildBeforeItems(visit);
    ForEachChildBehindItems(visit);
}

void TRovat::ForEachStateChild(const TChildVisitor &visit)
{
    CountTouchedItems();
    // In the document's order, as a walk of every child would go: the first error taken decides
    // what the section says, and its warnings are joined in that order. So the children before
    // the items come first and those behind them last.
    ForEachChildBeforeItems(visit);
    if (FAlrovatok.isEmpty())
        return;
    // Of the items, the walk takes the warnings up to the first error, then that error.
    TAlrovat *firstError = FErrorItems.empty() ? nullptr : *FErrorItems.begin();
    for (TAlrovat *item : FWarningItems) {
        if (firstError && item->FIndexInRovat > firstError->FIndexInRovat)
            break;
        visit(item);
    }
    if (firstError)
        visit(firstError);
    ForEachChildBehindItems(visit);
}

void TRovat::ForEachDisplayChild(bool statusChanged, const TChildVisitor &visit)
{
    ForEachOtherChild(visit);
    // Visiting an item may touch others: they are visited too.
    while (!FDisplayTouched.empty()) {
        TAlrovat *item = FDisplayTouched.back();
        DelistTouched(FDisplayTouched, item, &TAlrovat::FDisplayTouchedSlot);
        if (item->FIndexInRovat >= 0)
            visit(item);
    }
    // The cascade evaluates every item whose state may have changed, as it would on a walk of
    // all items; and a changed status reaches the items in error.
    std::vector<TAlrovat *> more(FStateTouched);
    if (statusChanged)
        more.insert(more.end(), FErrorItems.cbegin(), FErrorItems.cend());
    for (TAlrovat *item : more)
        if (item->FRovat == this && item->FIndexInRovat >= 0)
            visit(item);
}

void TRovat::DoQueryState()
{
    TkyParentedNodeHandler::DoQueryState();
    if (FWarningTovábbításÜresen && CurrentState() == kysIrrelevant && !FAlrovatok.isEmpty() &&
        FAlrovatok.first()->State() == kysWarning) {
        SetState(kysWarning);
        SetStateString(FAlrovatok.first()->StateString());
    }
}

// ---- TNodeHandlerList ---------------------------------------------------------------------------

TNodeHandlerList::TNodeHandlerList(TkyDocument *document)
    : FDocument(document)
    , FDocumentAlive(document ? document->LifetimeToken() : std::weak_ptr<const void>())
{
    try {
        if (FDocument)
            FDocument->RegisterNodeHandlerUnregisteredEvent(
                TNodeHandlerListEvent(this, &TNodeHandlerList::HandlerRemoved));
    } catch (...) {
        FDocument = nullptr;
    }
}

TNodeHandlerList::~TNodeHandlerList()
{
    // A list that outlives its document has nothing to unsubscribe from.
    if (FDocument && !FDocumentAlive.expired())
        FDocument->UnregisterNodeHandlerUnregisteredEvent(
            TNodeHandlerListEvent(this, &TNodeHandlerList::HandlerRemoved));
}

void TNodeHandlerList::HandlerRemoved(TkyNodeHandler *handler)
{
    removeOne(handler);
}

void ThrowAlrovatIndexError(int index)
{
    throw Exception(u"Hibás listaindex (%1)"_s.arg(index));
}
