#include "framework/rovat.h"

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
{}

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

void TRovat::InitAlrovatok()
{
    const int first = ElsőAlrovatEgység();
    for (int position = StartingNodeNumber; position < StartingNodeNumber + first; ++position)
        AddAlrovat(position)->SetMandatory(Mandatory());
    // Every item stored in a loaded file gets its handler.
    int stored = 0;
    for (xml::Node child = XMLNode().firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.localName() == u"Alrovat"_s)
            ++stored;
    while (FAlrovatok.size() < stored)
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
    NumberItemsFrom(position); // the items before keep their numbers
    return item;
}

void TRovat::RemoveAlrovat(TAlrovat *alrovat)
{
    FAlrovatok.removeOne(alrovat);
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
    for (TAlrovat *item : std::as_const(FAlrovatok)) {
        if (!item->Sorszám()->StateValid()) {
            UpdateDuplicates();
            break;
        }
    }
    TkyParentedNodeHandler::UpdateState();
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
