#pragma once

#include "framework/alrovatlist.h"
#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"

#include <QList>
#include <QString>

// A list of repeated items as the contract template keeps them: items of one element name,
// numbered by their position among the list element's children from a start number; removing an
// item does not renumber. For the tests of what drives such lists.
class TTestAlrovatList : public TkyParentedNodeHandler, public IAlrovatList
{
public:
    TTestAlrovatList(IkyXMLHandlerComponent *parent, const QString &name, int &position,
                     const QString &itemName, int start = 1)
        : TkyParentedNodeHandler(parent, name, position)
        , FItemName(itemName)
        , FStart(start)
    {}

    int AlrovatCount() const override { return int(FItems.size()); }
    TAlrovat *GetAlrovat(int index) const override
    {
        if (index < 0 || index >= FItems.size())
            ThrowAlrovatIndexError(index);
        return FItems.at(index);
    }
    TAlrovat *ContinueAlrovat(TAlrovat *alrovat) override
    {
        const qsizetype index = FItems.indexOf(alrovat) + 1;
        int childPosition = 0;
        if (index < FItems.size())
            childPosition = FItems.at(index)->IndexOfXMLNode();
        else if (!FItems.isEmpty())
            childPosition = FItems.last()->IndexOfXMLNode() + 1;
        xml::Node(XMLNode()).insertNewChildElement(childPosition, FItemName);
        TAlrovat *item = Construct<TAlrovat>(this, FItemName, childPosition);
        FItems.insert(index, item);
        SorszámUpdate();
        return item;
    }
    void RemoveAlrovat(TAlrovat *alrovat) override
    {
        FItems.removeOne(alrovat);
        RemoveChild(alrovat);
    }
    void SorszámUpdate() override
    {
        for (TAlrovat *item : std::as_const(FItems))
            item->Sorszám()->MakeConstant(QString::number(item->IndexOfXMLNode() + FStart));
    }

protected:
    void Build() override
    {
        TkyParentedNodeHandler::Build();
        int count = 0;
        for (xml::Node child = XMLNode().firstChild(); child; child = child.nextSibling())
            count += child.isElement() && child.localName() == FItemName;
        int position = 0;
        for (int i = 0; i < count; ++i)
            FItems.append(Construct<TAlrovat>(this, FItemName, position));
        SorszámUpdate();
    }

private:
    QString FItemName;
    int FStart;
    QList<TAlrovat *> FItems; // not owned: the document owns the items
};
