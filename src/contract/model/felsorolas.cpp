#include "contract/model/felsorolas.h"

#include "framework/exception.h"
#include "framework/kydocument.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

quint64 gStructureGeneration = 0;

// Whether an element of that name lies among the children at or after position.
bool hasItemElementFrom(const xml::Node &node, int position, const QString &name)
{
    for (xml::Node child = node.child(position); child; child = child.nextSibling())
        if (child.isElement() && child.localName() == name)
            return true;
    return false;
}

} // namespace

TFelsorolásBase::TFelsorolásBase(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                                 const TFelsorolásItemClass &alrovatClass,
                                 const QString &alrovatNodeName, int &position)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
    , FAlrovatNodeName(alrovatNodeName)
    , FAlrovatClass(alrovatClass)
{}

TFelsorolásBase::TFelsorolásBase(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                                 const TFelsorolásItemClass &alrovatClass, int &position)
    : TFelsorolásBase(parentHandler, nodeName, alrovatClass, u"Alrovat"_s, position)
{}

TFelsorolásBase::~TFelsorolásBase()
{
    AfterSorszámUpdate = nullptr;
    ++gStructureGeneration;
}

quint64 TFelsorolásBase::StructureGeneration()
{
    return gStructureGeneration;
}

void TFelsorolásBase::Build()
{
    if (!FAlrovatClass || FAlrovatNodeName.isEmpty())
        throw Exception(u"Hibás konstruktor (%1)"_s.arg(u"TFelsorolás"_s));
    TkyParentedNodeHandler::Build();
    ++gStructureGeneration;
    // Items are bound while an item element lies ahead. A list holds only its items and comments:
    // anything else left after the last item refuses the file, so a foreign child cannot make
    // the loop create items forever.
    int position = 0;
    bool more = false;
    do {
        TAlrovat *item = FAlrovatClass.Create(this, FAlrovatNodeName, position);
        more = hasItemElementFrom(XMLNode(), position, FAlrovatNodeName);
        if (Mandatory() || more)
            item->MakeMandatory(u"A rovat kitöltése kötelező."_s);
        FAlrovatok.append(item);
    } while (more);
    CheckNoUnreadChildNode(XMLNode(), position);
    SorszámUpdate();
}

TAlrovat *TFelsorolásBase::AddAlrovat(int position)
{
    // The new element goes before the element of the item now at that index; past the end it
    // follows the last item (comments between items would otherwise put it in front of one).
    xml::Node listNode = XMLNode();
    int childPosition = listNode.childCount();
    if (position >= 0 && position < FAlrovatok.size())
        childPosition = FAlrovatok.at(position)->IndexOfXMLNode();
    else if (!FAlrovatok.isEmpty())
        childPosition = FAlrovatok.last()->IndexOfXMLNode() + 1;
    listNode.insertNewChildElement(childPosition, FAlrovatNodeName);
    ++gStructureGeneration;
    int at = childPosition;
    TAlrovat *item = FAlrovatClass.Create(this, FAlrovatNodeName, at);
    if (position >= 0 && position < FAlrovatok.size())
        FAlrovatok.insert(position, item);
    else
        FAlrovatok.append(item);
    SorszámUpdate();
    return item;
}

TAlrovat *TFelsorolásBase::ContinueAlrovat(TAlrovat *alrovat)
{
    return AddAlrovat(int(FAlrovatok.indexOf(alrovat)) + 1);
}

void TFelsorolásBase::SorszámUpdate()
{
    // One walk over the children finds every item's position, as the items stand in DOM order;
    // an item found out of order is looked up on its own.
    qsizetype next = 0;
    int position = 0;
    for (xml::Node child = XMLNode().firstChild(); child && next < FAlrovatok.size();
         child = child.nextSibling(), ++position) {
        TAlrovat *item = FAlrovatok.at(next);
        if (child != item->XMLNode())
            continue;
        item->Sorszám()->MakeConstant(QString::number(position + FSorszámKezdete));
        item->Sorszám()->SetControlValueFromXML();
        ++next;
    }
    for (; next < FAlrovatok.size(); ++next) {
        TAlrovat *item = FAlrovatok.at(next);
        item->Sorszám()->MakeConstant(QString::number(item->IndexOfXMLNode() + FSorszámKezdete));
        item->Sorszám()->SetControlValueFromXML();
    }
    if (AfterSorszámUpdate)
        AfterSorszámUpdate(this);
}

void TFelsorolásBase::RemoveAlrovat(TAlrovat *alrovat)
{
    if (!FAlrovatok.removeOne(alrovat))
        return;
    ++gStructureGeneration;
    alrovat->RemoveAllChildren();
    const xml::Node node = alrovat->XMLNode();
    xml::Node parent = node.parent();
    TkyDocument *document = OwnerDocument();
    // The item's attribute handlers go with it, so no handler is left on a deleted node.
    for (int i = node.attributeCount() - 1; i >= 0; --i) {
        const xml::Node attribute = node.attribute(i);
        if (document->GetHandler(attribute))
            document->UnregisterNode(attribute);
    }
    document->UnregisterNode(node); // frees the item
    parent.removeChild(node);
}

void TFelsorolásBase::Discontinue(TAlrovat *alrovat)
{
    const qsizetype index = FAlrovatok.indexOf(alrovat);
    if (index < 0)
        return;
    while (FAlrovatok.size() > index + 1)
        RemoveAlrovat(FAlrovatok.last());
}

TAlrovat *TFelsorolásBase::GetAlrovat(int index) const
{
    if (index < 0 || index >= FAlrovatok.size())
        ThrowAlrovatIndexError(index);
    return FAlrovatok.at(index);
}

void TFelsorolásBase::SetSorszámKezdete(int value)
{
    if (value == FSorszámKezdete)
        return;
    FSorszámKezdete = value;
    FNumberingValid = false;
}

void TFelsorolásBase::UpdateState()
{
    if (!FNumberingValid || FNumberingGeneration != gStructureGeneration) {
        SorszámUpdate();
        QHash<QString, int> counts;
        for (const TAlrovat *item : std::as_const(FAlrovatok))
            ++counts[item->Sorszám()->XMLNode().text()];
        for (TAlrovat *item : std::as_const(FAlrovatok))
            item->SetDuplikált(counts.value(item->Sorszám()->XMLNode().text()) > 1);
        FNumberingValid = true;
        FNumberingGeneration = gStructureGeneration;
    }
    TkyParentedNodeHandler::UpdateState();
}

} // namespace contract
