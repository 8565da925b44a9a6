#include "contract/model/szmnodes.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

bool hasAnyItemElementFrom(const xml::Node &node, int position)
{
    for (xml::Node child = node.child(position); child; child = child.nextSibling())
        if (child.isElement() && child.localName() == u"Alrovat"_s)
            return true;
    return false;
}

} // namespace

TSZMRovat::TSZMRovat(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                     const TAlrovatClass &alrovatClass, int &position, bool mandatory)
    : TRovat(parentHandler, nodeName, alrovatClass, position, QString(), QString(), mandatory)
{}

void TSZMRovat::AfterConstruction()
{
    // The items are bound here with a running position, in place of the request sections'
    // binding, so that comments between the items keep their places and anything else after the
    // last item is refused.
    TkyParentedNodeHandler::AfterConstruction();
    int position = StartingNodeNumber;
    do {
        TAlrovat *item = AddAlrovat(position);
        position = item->IndexOfXMLNode() + 1;
    } while (hasAnyItemElementFrom(XMLNode(), position));
    CheckNoUnreadChildNode(XMLNode(), position);
    InvalidateState();
}

} // namespace contract
