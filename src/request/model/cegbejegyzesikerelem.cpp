#include "request/model/cegbejegyzesikerelem.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TCégbejegyzésiKérelem::TCégbejegyzésiKérelem(IkyXMLHandlerComponent *parentHandler,
                                             const QString &nodeName, int &position,
                                             TFirmTypeID firmTypeID)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
    , FFirmTypeID(firmTypeID)
{}

TCégbejegyzésiKérelem::~TCégbejegyzésiKérelem() = default;

void TCégbejegyzésiKérelem::Build()
{
    TkyParentedNodeHandler::Build();
    FTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(OwnerDocument());
    FNemTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(OwnerDocument());
}

TCégbejegyzésiKérelem *FindRegistrationRequest(IkyXMLHandlerComponent *handler)
{
    for (TkyNodeHandler *h = handler; h; h = h->ParentNode())
        if (auto *request = dynamic_cast<TCégbejegyzésiKérelem *>(h))
            return request;
    return nullptr;
}

void RegisterNaturalPerson(TkyNodeHandler *handler)
{
    if (TCégbejegyzésiKérelem *request = FindRegistrationRequest(handler->ParentNode()))
        request->TermészetesSzemélyekNHList().append(handler);
}

void RegisterLegalPerson(TkyNodeHandler *handler)
{
    if (TCégbejegyzésiKérelem *request = FindRegistrationRequest(handler->ParentNode()))
        request->NemTermészetesSzemélyekNHList().append(handler);
}

} // namespace request
