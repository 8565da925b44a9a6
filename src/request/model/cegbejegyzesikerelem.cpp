#include "request/model/cegbejegyzesikerelem.h"

#include "request/model/adatlap.h"
#include "request/model/afanyilatkozat.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/eljarasadatai.h"
#include "request/model/kerelmezoadatai.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/general/alrovat_45.h"
#include "request/model/sections/rovat_09.h"
#include "request/model/sections/rovat_45.h"
#include "request/model/tagoltcim.h"

#include "framework/docutils.h"
#include "framework/kydocument.h"

#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

TAlrovat *firstItem(const TRovat *rovat)
{
    return rovat && !rovat->Alrovatok().isEmpty() ? rovat->Alrovatok().first() : nullptr;
}

TkyNodeHandler *companyName(const TÁltalánosAdatokBejegyzés *általános)
{
    return ChildHandler(firstItem(általános->Rovat_02), u"Név"_s);
}

TTagoltCím *companySeat(const TÁltalánosAdatokBejegyzés *általános)
{
    return dynamic_cast<TTagoltCím *>(ChildHandler(firstItem(általános->Rovat_05), u"TagoltCím"_s));
}

} // namespace

TCégbejegyzésiKérelem::TCégbejegyzésiKérelem(IkyXMLHandlerComponent *parentHandler,
                                             const QString &nodeName, int &position,
                                             TFirmTypeID firmTypeID)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
    , FFirmTypeID(firmTypeID)
{}

TCégbejegyzésiKérelem::~TCégbejegyzésiKérelem()
{
    // The document frees the handlers in the order they came, so the ones subscribed to are still
    // there.
    Subscribe(false);
}

void TCégbejegyzésiKérelem::Build()
{
    TkyParentedNodeHandler::Build();
    // The lists exist before any child is built: persons and firms enter them while they are made.
    FTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(OwnerDocument());
    FNemTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(OwnerDocument());

    // An untouched request is still saved as a request of its kind.
    SetMustKeep(true);
    int position = 0;
    ACégforma = CreateAttributed(this, u"Cégforma"_s);
    ACégforma->MakeMandatory(u"A cégforma megadása kötelező."_s);
    Adatlap = Construct<TAdatlapBejegyzés>(this, u"Adatlap"_s, position);
    Adatlap->ÁFANyilatkozat->SetCégforma(FFirmTypeID);
    ÁltalánosAdatok = Construct<TÁltalánosAdatokBejegyzés>(this, u"ÁltalánosAdatok"_s, position);
    SetCompanyForm(*OwnerDocument()->XMLDocument(), FFirmTypeID);
    CégformátólFüggőAdatok = Construct<TCégformátólFüggőAdatok>(this, FFirmTypeID, position,
                                                                u"CégformátólFüggőAdatok"_s);
    CheckNoUnreadChildNode(XMLNode(), position);
    Subscribe(true);
    // The company's name and seat are the applicant's. A file that holds only the applicant's
    // (an old version wrote no company name) gets them copied over as typing does, so that the
    // page of the empty one, once bound, does not copy the empty text over the applicant's.
    if (TkyNodeHandler *name = companyName(ÁltalánosAdatok);
        name && !name->Changed() && Adatlap->KérelmezőAdatai->Név->Changed())
        ApplicantNameChanged(nullptr);
    if (TTagoltCím *seat = companySeat(ÁltalánosAdatok);
        seat && !seat->Changed() && Adatlap->KérelmezőAdatai->Tagoltcím->Changed())
        ApplicantSeatChanged(nullptr);
    // A loaded request may already be in the simplified procedure.
    ApplySimplifiedProcedure();
}

void TCégbejegyzésiKérelem::Subscribe(bool on)
{
    if (FSubscribed == on)
        return;
    FSubscribed = on;
    const auto change = [on](TkyNodeHandler *handler, const TNotifyEvent &event) {
        if (!handler)
            return;
        if (on)
            handler->SubscribeToOnChange(event);
        else
            handler->UnsubscribeFromOnChange(event);
    };
    using K = TCégbejegyzésiKérelem;
    change(Adatlap->KérelmezőAdatai->Név, TNotifyEvent(this, &K::ApplicantNameChanged));
    change(ÁltalánosAdatok->Rovat_02, TNotifyEvent(this, &K::CompanyNameChanged));
    change(Adatlap->KérelmezőAdatai->Tagoltcím, TNotifyEvent(this, &K::ApplicantSeatChanged));
    change(ÁltalánosAdatok->Rovat_05, TNotifyEvent(this, &K::CompanySeatChanged));
    change(Adatlap->EljárásAdatai->Szerződésminta,
           TNotifyEvent(this, &K::SimplifiedProcedureChanged));
    if (on)
        ÁltalánosAdatok->Rovat_45->OnAlrovatAdding = [this] { ApplySimplifiedProcedure(); };
    else
        ÁltalánosAdatok->Rovat_45->OnAlrovatAdding = nullptr;
}

void TCégbejegyzésiKérelem::ApplicantNameChanged(TkyNodeHandler *)
{
    if (FCloning)
        return;
    QScopedValueRollback cloning(FCloning, true);
    if (TkyNodeHandler *target = companyName(ÁltalánosAdatok)) {
        CopyElementText(Adatlap->KérelmezőAdatai->Név, target);
        target->ChildNodeChanged();
    }
}

void TCégbejegyzésiKérelem::CompanyNameChanged(TkyNodeHandler *)
{
    if (FCloning)
        return;
    QScopedValueRollback cloning(FCloning, true);
    if (TkyNodeHandler *source = companyName(ÁltalánosAdatok)) {
        CopyElementText(source, Adatlap->KérelmezőAdatai->Név);
        Adatlap->KérelmezőAdatai->Név->ChildNodeChanged();
    }
}

void TCégbejegyzésiKérelem::ApplicantSeatChanged(TkyNodeHandler *)
{
    if (FCloning)
        return;
    QScopedValueRollback cloning(FCloning, true);
    if (TTagoltCím *target = companySeat(ÁltalánosAdatok)) {
        CopyAddress(Adatlap->KérelmezőAdatai->Tagoltcím, target);
        target->ChildNodeChanged();
    }
}

void TCégbejegyzésiKérelem::CompanySeatChanged(TkyNodeHandler *)
{
    if (FCloning)
        return;
    QScopedValueRollback cloning(FCloning, true);
    if (TTagoltCím *source = companySeat(ÁltalánosAdatok)) {
        CopyAddress(source, Adatlap->KérelmezőAdatai->Tagoltcím);
        Adatlap->KérelmezőAdatai->Tagoltcím->ChildNodeChanged();
    }
}

void TCégbejegyzésiKérelem::SimplifiedProcedureChanged(TkyNodeHandler *)
{
    ApplySimplifiedProcedure();
}

void TCégbejegyzésiKérelem::ApplySimplifiedProcedure()
{
    // The items are taken from the section's element, so that an item being added counts too.
    TkyNodeHandler *szerződésminta = Adatlap->EljárásAdatai->Szerződésminta;
    for (xml::Node child = ÁltalánosAdatok->Rovat_45->XMLNode().firstChild(); child;
         child = child.nextSibling())
        if (auto *item = dynamic_cast<TAlrovat_45 *>(GetHandler(child)))
            item->OnSimplifiedChange(szerződésminta);
}

// ---- helpers ------------------------------------------------------------------------------------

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

void CopyElementText(TkyNodeHandler *source, TkyNodeHandler *target)
{
    if (!source || !target)
        return;
    const xml::Node &from = source->XMLNode();
    xml::Node to = target->XMLNode();
    // An element that nobody has read yet has no text node, and holds the empty value.
    if (!from.isElement() || !to.isElement() || !NodeHoldsText(from) || !NodeHoldsText(to))
        return;
    // The same text is not written again: an empty element stays without a text node.
    const QString text = CurrentText(source);
    if (!to.peekTextEquals(text)) {
        to.setText(text);
        if (target->XMLInputControl())
            target->SetControlValueFromXML();
    }
    target->InvalidateState();
}

void CopyAddress(TTagoltCím *source, TTagoltCím *target)
{
    if (!source || !target)
        return;
    const QList<TkyNodeHandler *> from = source->Parts();
    const QList<TkyNodeHandler *> to = target->Parts();
    for (qsizetype i = 0; i < from.size() && i < to.size(); ++i)
        CopyElementText(from.at(i), to.at(i));
    target->InvalidateState();
}

} // namespace request
