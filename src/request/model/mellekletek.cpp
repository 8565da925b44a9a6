/*
 * Builds the handlers of the attachment list over the XML elements and keeps a flag telling
 * whether some attachment name mentions a reduction. Each Build walks the children with a position
 * that Create and Construct move on, so the calls must follow the element order. Mellékletek and
 * InvalidateState go back to the DOM to find the attachments, as no separate list is kept.
 */
#include "request/model/mellekletek.h"

#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TMellékletBase::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    Megnevezés = Create(this, u"Megnevezés"_s, position);
}

void TMellékletNyelv::Build()
{
    TMellékletBase::Build();
    Megnevezés->MakeMandatory(u"A melléklet megnevezését kötelező megadni."_s);
    // The base Build keeps its position local, so reading resumes behind Megnevezés: at index 0 it
    // goes on from 1.
    int position = Megnevezés->IndexOfXMLNode() + 1;
    Nyelv = Create(this, u"Nyelv"_s, position);
    Nyelv->SetDefaultValue(u"magyar"_s);
    if (NodeHoldsText(Nyelv->XMLNode()) && Nyelv->NodeText().trimmed().isEmpty())
        xml::Node(Nyelv->XMLNode()).setText(u"magyar"_s);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TMellékletek::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    MellékletekSzáma = Create(this, u"MellékletekSzáma"_s, position);
    MellékletekSzáma->SetDefaultValue(u"0"_s);
    const xml::Node node = XMLNode();
    while (HasUnreadChildNode(node, position)) {
        const xml::Node child = node.child(position);
        if (child.isComment())
            ++position;
        else if (child.isElement() && child.hasLocalName(u"Melléklet"_s))
            Construct<TMellékletNyelv>(this, u"Melléklet"_s, position);
        else
            RaiseInvalidXMLElement({});
    }
    // Added after the loop, so a list of two gets a third, empty one.
    Construct<TMellékletNyelv>(this, u"Melléklet"_s, position);
}

QList<TMellékletNyelv *> TMellékletek::Mellékletek() const
{
    QList<TMellékletNyelv *> result;
    for (xml::Node child = XMLNode().firstChild(); child; child = child.nextSibling())
        if (auto *melléklet = dynamic_cast<TMellékletNyelv *>(GetHandler(child)))
            result.append(melléklet);
    return result;
}

void TMellékletek::InvalidateState()
{
    // Worked out before the base call, so that the flag is already current when the base
    // invalidates. "tőkeleszállításról" sets it, as part of a word is enough.
    FReferencesLowering = false;
    for (xml::Node child = XMLNode().firstChild(); child; child = child.nextSibling()) {
        auto *melléklet = dynamic_cast<TMellékletNyelv *>(GetHandler(child));
        if (melléklet && melléklet->Megnevezés &&
            melléklet->Megnevezés->NodeText().contains(u"leszállítás"_s)) {
            FReferencesLowering = true;
            break;
        }
    }
    TkyParentedNodeHandler::InvalidateState();
}

} // namespace request
