#pragma once

// Finding the pages of a request laid out by the real view, and the items behind them.

#include "support/requestworkspace.h"

#include "framework/kynodehandler.h"
#include "framework/paper/sectionreference.h"
#include "framework/rovat.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/requestnodes.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"
#include "request/view/kypaper.h"

#include <QCoreApplication>

// The page class registry as the application fills it, for the view's page assembly.
struct PageRegistry
{
    PageRegistry()
    {
        request::ClearPageClassRegistry();
        request::RegisterRequestPages();
    }
    ~PageRegistry() { request::ClearPageClassRegistry(); }
};

// The page scrolled to the top of the view, so that it has a frame; its frame.
inline TkyStripe *scrollToPage(TkyPaper *paper, TStripeReference *reference)
{
    paper->VertScrollBy(paper->PaperTopOf(reference) - paper->VertScrollPosition());
    QCoreApplication::processEvents();
    return reference->Stripe();
}

// The index-th page of the class on the paper, scrolled to so that it has a frame.
inline TkyStripe *showPage(RequestWorkspace &workspace, const QString &className, int index = 0)
{
    TkyPaper *paper = workspace.View->Paper();
    for (TStripeReference *reference : paper->StripeReferenceList()) {
        if (reference->StripeClass()->Name != className || index-- > 0)
            continue;
        return scrollToPage(paper, reference);
    }
    return nullptr;
}

// The section pages of the class (or of a class derived from it) on the paper, in its order.
inline QList<TSectionReference *> sectionPagesOf(TkyPaper *paper, const QString &className)
{
    QList<TSectionReference *> result;
    for (TStripeReference *reference : paper->StripeReferenceList())
        if (request::IsPageClass(reference->StripeClass(), className))
            result.append(dynamic_cast<TSectionReference *>(reference));
    return result;
}

// The first section of the company form whose items are of the class, and its first item.
template<class Item>
TRovat *sectionOf(request::TCégformátólFüggőAdatok *adatok)
{
    for (TRovat *rovat : adatok->Rovatok)
        if (rovat->AlrovatCount() > 0 && dynamic_cast<Item *>(rovat->GetAlrovat(0)))
            return rovat;
    return nullptr;
}

template<class Item>
Item *firstItemOf(request::TCégformátólFüggőAdatok *adatok)
{
    TRovat *rovat = sectionOf<Item>(adatok);
    return rovat ? dynamic_cast<Item *>(rovat->GetAlrovat(0)) : nullptr;
}

// The child element's handler by name.
inline TkyNodeHandler *child(IkyXMLHandlerComponent *parent, const QString &name)
{
    return request::ChildHandler(dynamic_cast<TkyNodeHandler *>(parent), name);
}

inline IkyXMLInputControl *control(IkyXMLInputControl *c)
{
    return c;
}
