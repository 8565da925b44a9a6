/*
 * Turns page tables into the pages of a request view. BuildRows walks the rows in table order,
 * finds each row's stripe class by name, resolves the node that the page edits and appends the
 * page through the host. Sections with several items grow into a chain with a page for each item:
 * ContinueSection inserts the page for the next item behind the current one, and
 * DiscontinueSection takes the rest of the chain away again. RegisterRequestPages has to run
 * first, as it fills the registry and installs the assembly.
 */
#include "request/pages/pageassembly.h"

#include "request/pages/basepages.h"

#include "request/pages/pageclassregistry.h"

#include "request/pages/datasheet/kyadatlap1b.h"
#include "request/pages/datasheet/kyadatlap1v1.h"
#include "request/pages/datasheet/kyadatlap1v2.h"
#include "request/pages/datasheet/kyadatlap1v3.h"
#include "request/pages/datasheet/kyadatlap1v4.h"
#include "request/pages/datasheet/kyadatlap1v5.h"
#include "request/pages/datasheet/kyadatlap1v6.h"
#include "request/pages/datasheet/kyadatlap1v7.h"
#include "request/pages/datasheet/kyadatlap2.h"
#include "request/pages/datasheet/kyadatlap3.h"
#include "request/pages/datasheet/kyadatlap4n.h"
#include "request/pages/datasheet/kyadatlap5b.h"
#include "request/pages/datasheet/kyadatlap5v.h"
#include "request/pages/datasheet/kyadatlap9.h"
#include "request/pages/datasheet/kynevfogl1.h"

#include "framework/exception.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kysection.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripepool.h"
#include "framework/paper/stripereference.h"
#include "framework/rovat.h"

#include "request/model/altalanosadatok.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/rovat_01.h"
#include "request/model/sections/rovat_09.h"
#include "request/model/sections/rovat_45.h"
#include "request/model/valtozasbejegyzesikerelem.h"

#include <QHash>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

// ---- the builders ------------------------------------------------------------------------------

namespace {

// Walks a slash-separated path of child names down from a node. For "Adatlap/EljárásAdatai" it
// steps to Adatlap and from there to EljárásAdatai, and it throws with the name of the first
// element it can't reach. An empty path returns the start node itself, even when that is null.
TkyNodeHandler *handlerAt(TkyNodeHandler *from, const QString &path)
{
    TkyNodeHandler *handler = from;
    for (const QString &name : path.split(u'/', Qt::SkipEmptyParts)) {
        handler = handler ? request::ChildHandler(handler, name) : nullptr;
        if (!handler)
            throw Exception(u"Hibás XML elem: <%1>"_s.arg(name));
    }
    return handler;
}

// Finds a general section by the number it bears, not by its position. The result is never null: a
// missing block or section throws, which ends the building of the pages under way.
TRovat *generalSection(TkyNodeHandler *request, int number)
{
    auto *general =
        dynamic_cast<request::TÁltalánosAdatokBase *>(handlerAt(request, u"ÁltalánosAdatok"_s));
    if (!general)
        throw Exception(u"Hibás XML elem: <ÁltalánosAdatok>"_s);
    TRovat *rovat = general->RovatByNumber(number);
    if (!rovat)
        throw Exception(u"Hiányzó rovat: %1"_s.arg(number));
    return rovat;
}

// Here the section is found by its position in the form's list, counted from 0, because form rows
// carry an index and no section number. The message counts from 1, so a missing index 2 is
// reported as 3.
TRovat *formSection(TkyNodeHandler *request, int index)
{
    auto *form = dynamic_cast<request::TCégformátólFüggőAdatok *>(
        handlerAt(request, u"CégformátólFüggőAdatok"_s));
    if (!form || index < 0 || index >= form->Rovatok.size())
        throw Exception(u"Hiányzó cégformától függő rovat: %1"_s.arg(index + 1));
    return form->Rovatok.at(index);
}

// Resolves a row's handler to the node its page edits. The name starting with @ is a marker and
// not a path: its node is a member of the change request, so the start node has to be that request
// itself. An empty handler gives null, for a page without a node.
IkyXMLHandlerComponent *rowHandler(TkyNodeHandler *from, const TPageRow &row)
{
    if (row.Handler == u"@cégjegyzékszám"_s) {
        auto *change = dynamic_cast<request::TVáltozásbejegyzésiKérelem *>(from);
        if (!change || !change->ACégjegyzékszám)
            throw Exception(u"Hibás XML elem: <cégjegyzékszám>"_s);
        return change->ACégjegyzékszám;
    }
    return row.Handler.isEmpty() ? nullptr : handlerAt(from, row.Handler);
}

// Gives null for a plain reference and for a null one alike, as the dynamic_cast covers both.
IkyXMLHandlerComponent *sectionNodeHandlerOf(TStripeReference *reference)
{
    auto *section = dynamic_cast<TSectionReference *>(reference);
    return section ? section->SectionNodeHandler() : nullptr;
}

// Ties a list item to the page it leads to. The item has to exist at that index already, and it
// gets an icon handler only if the reference has a section node handler.
void giveListItem(IRequestPageHost &host, int index, TStripeReference *reference)
{
    host.SetListItemReference(index, reference);
    if (IkyXMLHandlerComponent *handler = sectionNodeHandlerOf(reference))
        host.CreateListIconHandler(index, handler);
}

// Connects the reference's two callbacks to the static steps below, which is how a chain grows and
// shrinks after the pages are built. Null is accepted because callers pass on the result of a
// dynamic_cast.
void wire(IRequestPageHost &host, TSectionReference *reference)
{
    if (!reference)
        return;
    // The view owns the references and outlives them, so the host may be captured.
    IRequestPageHost *hostPointer = &host;
    reference->SetOnContinueSection([hostPointer](TSectionReference *sender) {
        TRequestPageAssembly::ContinueSection(*hostPointer, sender);
    });
    reference->SetOnDiscontinueSection([hostPointer](TSectionReference *sender) {
        TRequestPageAssembly::DiscontinueSection(*hostPointer, sender);
    });
}

} // namespace

// Appends a page and, for a list index of 0 or more, ties that list item to it. The count taken
// beforehand tells whether a reference was really added; without it, a failed append would tie the
// item to the page before.
TkyStripe *TRequestPageAssembly::AppendPage(IRequestPageHost &host,
                                            const TkyStripeClass *stripeClass,
                                            IkyXMLHandlerComponent *nodeHandler, int listIndex)
{
    TStripeReferenceList &list = host.StripeReferenceList();
    const int before = list.Count();
    TkyStripe *frame = host.AppendStripeOfClass(stripeClass, nodeHandler, true);
    if (listIndex >= 0 && list.Count() > before) {
        // The new reference is the last one: its frame may already be back in the pool.
        giveListItem(host, listIndex, list.Item(list.Count() - 1));
    }
    return frame;
}

// Appends a page by reference and gives it a list item in the group if it has a caption. The
// result is null when nothing was added, but also when the reference is not a section reference;
// in that second case the page and its list item exist all the same.
TSectionReference *TRequestPageAssembly::AppendSectionReference(IRequestPageHost &host,
                                                                const TkyStripeClass *stripeClass,
                                                                IkyXMLHandlerComponent *nodeHandler,
                                                                bool consolidate, int groupId,
                                                                const QString &caption)
{
    TStripeReference *reference =
        host.AppendStripeReferenceOfClass(stripeClass, nodeHandler, consolidate);
    auto *section = dynamic_cast<TSectionReference *>(reference);
    wire(host, section);
    if (reference && !caption.isEmpty())
        giveListItem(host, host.InsertListItemInGroup(caption, groupId), reference);
    return section;
}

// Puts a page right behind a given one. It makes a list item only with both a caption and an index
// of 0 or more; ContinueSection passes neither, so continuation pages add nothing to the list.
TSectionReference *TRequestPageAssembly::InsertSectionReferenceAfter(
    IRequestPageHost &host, const TkyStripeClass *stripeClass, TStripeReference *afterReference,
    bool consolidate, int listIndex, int groupId, const QString &caption,
    IkyXMLHandlerComponent *nodeHandler)
{
    TStripeReference *reference = host.InsertStripeReferenceOfClassAfter(
        stripeClass, afterReference, consolidate, nodeHandler);
    auto *section = dynamic_cast<TSectionReference *>(reference);
    // Continuation pages continue in turn, or a chain stops after its second page.
    wire(host, section);
    if (reference && !caption.isEmpty() && listIndex >= 0) {
        host.InsertListItemAt(caption, listIndex, groupId);
        giveListItem(host, listIndex, reference);
    }
    return section;
}

// Lays out a section starting from its first item. A null or empty section still gets its one
// page, with no item behind it. Further items are left to ContinueIfNeeded and the callbacks set
// by wire.
TSectionReference *TRequestPageAssembly::AppendRovat(IRequestPageHost &host,
                                                     const TkyStripeClass *stripeClass,
                                                     TRovat *rovat, bool consolidate, int groupId,
                                                     const QString &caption,
                                                     const QString &listCaption)
{
    TAlrovat *first = rovat && rovat->AlrovatCount() > 0 ? rovat->GetAlrovat(0) : nullptr;
    TSectionReference *reference =
        AppendSectionReference(host, stripeClass, first, consolidate, groupId, caption);
    if (reference) {
        // Set before the chain starts, because ContinueSection copies the caption from each page
        // to the next.
        reference->SetListCaption(caption.isEmpty() ? listCaption : caption);
        reference->ContinueIfNeeded();
    }
    return reference;
}

// Appends the title page that precedes the form's own sections. It has no node and no list item,
// and it is left out if its class is not registered. The title goes into a label found by its
// object name, so renaming that label would lose the text without an error.
void TRequestPageAssembly::AppendFormDependentHeader(IRequestPageHost &host, const QString &title)
{
    const TkyStripeClass *headerClass = FindPageClass(u"TkyFejlecCegf"_s);
    if (!headerClass)
        return;
    TkyStripe *frame = AppendPage(host, headerClass, nullptr, -1);
    if (!frame)
        return;
    frame->setProperty("DocumentType", int(host.DocumentType()));
    if (auto *subTitle = frame->findChild<QLabel *>(u"kyLblSubTitle"_s))
        subTitle->setText(title);
}

// Adds the page for the item that follows this page's item. A reference that already has a next
// section is left alone, so a repeated call inserts no second page. With items A, B and C, the
// call for A's page inserts B's, and B's page is then asked in the same way about C.
void TRequestPageAssembly::ContinueSection(IRequestPageHost &host, TSectionReference *reference)
{
    if (!reference || reference->NextSection())
        return;
    TAlrovat *item = reference->Alrovat();
    TAlrovat *next = item ? item->NextSibling() : nullptr;
    if (!next)
        return;
    TSectionReference *nextReference = InsertSectionReferenceAfter(
        host, reference->StripeClass(), reference, true, -1, -1, {}, next);
    if (!nextReference)
        return;
    nextReference->SetListCaption(reference->ListCaption());
    // Linked before ContinueIfNeeded runs below, so that the check at the top already counts this
    // page as continued.
    reference->SetNextSection(nextReference);
    host.StripeReferenceList().AlignElementsBelow(reference);
    next->ChildNodeChanged();
    nextReference->ContinueIfNeeded();
    host.AutoAdjustPaperSize();
}

// Removes the pages behind this one, starting from the end of the chain. With pages A, B and C,
// the call for A first lets B drop C and then removes B itself. Without a next page or an item it
// does nothing.
void TRequestPageAssembly::DiscontinueSection(IRequestPageHost &host, TSectionReference *reference)
{
    TSectionReference *next = reference ? reference->NextSection() : nullptr;
    TAlrovat *item = reference ? reference->Alrovat() : nullptr;
    if (!next || !item)
        return;
    next->Discontinue(); // the chain behind it goes first
    // The link and the doomed page's node, item and section handler are cleared first, so that
    // nothing reaches through them to what item->Discontinue() takes out of the model.
    reference->SetNextSection(nullptr);
    next->SetNodeHandler(nullptr);
    next->SetAlrovat(nullptr);
    next->SetSectionNodeHandler(nullptr);
    // The frame lets go of its controls' handlers before the items leave the model; the page to
    // drop may have no frame at all.
    if (TkyStripe *frame = next->Stripe()) {
        // The list and the reference let go of the frame before the pool takes it back, so that
        // neither points to a frame already given up.
        host.StripeReferenceList().DereferenceStripe(frame);
        next->SetStripe(nullptr);
        host.StripePool().FreeStripe(frame);
    }
    item->Discontinue();
    // Comes after the last use of next, which need not outlive its removal from the host.
    host.RemoveStripeReference(next);
    item->ChildNodeChanged();
    host.AutoAdjustPaperSize();
}

// ---- the request kinds --------------------------------------------------------------------------

void TRequestPageAssembly::BuildRows(IRequestPageHost &host, TkyNodeHandler *request,
                                     const QString &group, const QList<TPageRow> &rows)
{
    // Stays -1 for rows without a group, as in the name reservation, where the caller has chosen
    // the ungrouped view.
    int groupId = -1;
    if (!group.isEmpty()) {
        host.SetGroupView(true);
        groupId = host.AddListGroup(group);
    }
    // The captions of the general sections in the list, for a page of one that has no item of its
    // own there (the further activities after the main one).
    QHash<int, QString> sectionCaptions;
    for (const TPageRow &row : rows) {
        const TkyStripeClass *stripeClass = FindPageClass(row.PageClass);
        // Noted before the class check below, so the caption is known even if this row's own page
        // is skipped. For section 9 the first row stores "9 - Tevékenység", and the uncaptioned
        // second row looks it up under 9.
        if (row.Section >= 0 && !row.Caption.isEmpty())
            sectionCaptions.insert(row.Section, row.Caption);
        // Handled ahead of the class check because the title page looks up its own class.
        if (row.Addition == TPageAddition::FormHeader) {
            AppendFormDependentHeader(host, row.Title);
            continue;
        }
        if (!stripeClass)
            continue; // a page class that is not built yet
        switch (row.Addition) {
        case TPageAddition::Header:
            if (TkyStripe *frame = AppendPage(host, stripeClass, nullptr, -1))
                frame->setProperty("DocumentType", int(host.DocumentType()));
            break;
        case TPageAddition::FormHeader:
            break;
        case TPageAddition::Reference:
            AppendSectionReference(host, stripeClass, rowHandler(request, row), true, groupId,
                                   row.Caption);
            break;
        case TPageAddition::Section:
            AppendSectionReference(host, stripeClass, generalSection(request, row.Section), true,
                                   groupId, row.Caption);
            break;
        // The page is bound to the section's Alrovat1 member, which only TRovat_09 is known to
        // offer here, hence the cast. For another section type the page is appended without a
        // node.
        case TPageAddition::FixedItem: {
            auto *rovat09 =
                dynamic_cast<request::TRovat_09 *>(generalSection(request, row.Section));
            AppendSectionReference(host, stripeClass, rovat09 ? rovat09->Alrovat1 : nullptr, true,
                                   groupId, row.Caption);
            break;
        }
        // A Section of 0 or more picks a general section by number; otherwise RovatIndex picks a
        // form section by position. Form rows have -1 as their Section, which is never a key in
        // sectionCaptions, so their fallback caption is empty.
        case TPageAddition::Rovat:
            AppendRovat(host, stripeClass,
                        row.Section >= 0 ? generalSection(request, row.Section)
                                         : formSection(request, row.RovatIndex),
                        true, groupId, row.Caption, sectionCaptions.value(row.Section));
            break;
        // The item is made before the page, because AppendPage needs its index.
        case TPageAddition::ListedPage: {
            const int index = host.AddListItem(row.Caption, -1);
            TkyStripe *frame = AppendPage(host, stripeClass, rowHandler(request, row), index);
            // Only a page without a node gets the document type; in the name reservation table
            // that is the first row, TkyFejlec.
            if (frame && row.Handler.isEmpty())
                frame->setProperty("DocumentType", int(host.DocumentType()));
            break;
        }
        }
    }
}

// This builder and the next four only append, so the order in which they are called is the order
// of the page blocks.
void TRequestPageAssembly::BuildRegistrationDataSheet(IRequestPageHost &host,
                                                      TkyNodeHandler *request)
{
    BuildRows(host, request, pagetables::GroupAdatlap, pagetables::RegistrationDataSheet());
}

void TRequestPageAssembly::BuildChangeDataSheet(IRequestPageHost &host, TkyNodeHandler *request)
{
    BuildRows(host, request, pagetables::GroupAdatlap, pagetables::ChangeDataSheet());
}

void TRequestPageAssembly::BuildRegistrationGeneralData(IRequestPageHost &host,
                                                        TkyNodeHandler *request,
                                                        TFirmTypeID firmTypeID)
{
    BuildRows(host, request, pagetables::GroupÁltalános,
              pagetables::RegistrationGeneralData(firmTypeID));
}

void TRequestPageAssembly::BuildChangeGeneralData(IRequestPageHost &host, TkyNodeHandler *request,
                                                  TFirmTypeID firmTypeID)
{
    BuildRows(host, request, pagetables::GroupÁltalános, pagetables::ChangeGeneralData(firmTypeID));
}

// The document type comes from the host, which must therefore know it before this call.
void TRequestPageAssembly::BuildFormDependentData(IRequestPageHost &host, TkyNodeHandler *request,
                                                  TFirmTypeID firmTypeID)
{
    BuildRows(host, request, pagetables::GroupCégforma,
              pagetables::FormDependentData(host.DocumentType(), firmTypeID));
}

// Clears the list first, unlike the other builders. The table's paths begin with
// NévfoglalásiKérelem, so rootHandler has to be the parent of that element.
void TRequestPageAssembly::BuildNameReservationPages(IRequestPageHost &host,
                                                     TkyNodeHandler *rootHandler)
{
    host.ClearList();
    host.SetGroupView(false);
    BuildRows(host, rootHandler, {}, pagetables::NameReservation());
}

// Registers the classes before it installs the assembly, so that whoever obtains the assembly
// through the registry can already look up its pages.
void RegisterRequestPages()
{
    request::RegisterBasePages(); // the header, VAT and attachment pages
    request::RegisterActivityPages();
    request::RegisterGeneralDataPages();
    request::RegisterFurtherGeneralDataPages();
    request::RegisterMemberPages();
    request::RegisterDistinctMemberPages();
    request::RegisterSharePages();
    request::RegisterCompanyFormPages();
    const std::pair<const char16_t *, const TkyStripeClass *> pages[] = {
        {u"TkyAdatlap1B", PageClass<TkyAdatlap1B>()},
        {u"TkyAdatlap1V1", PageClass<TkyAdatlap1V1>()},
        {u"TkyAdatlap1V2", PageClass<TkyAdatlap1V2>()},
        {u"TkyAdatlap1V3", PageClass<TkyAdatlap1V3>()},
        {u"TkyAdatlap1V4", PageClass<TkyAdatlap1V4>()},
        {u"TkyAdatlap1V5", PageClass<TkyAdatlap1V5>()},
        {u"TkyAdatlap1V6", PageClass<TkyAdatlap1V6>()},
        {u"TkyAdatlap1V7", PageClass<TkyAdatlap1V7>()},
        {u"TkyAdatlap2", PageClass<TkyAdatlap2>()},
        {u"TkyAdatlap3", PageClass<TkyAdatlap3>()},
        {u"TkyAdatlap4N", PageClass<TkyAdatlap4N>()},
        {u"TkyAdatlap5B", PageClass<TkyAdatlap5B>()},
        {u"TkyAdatlap5V", PageClass<TkyAdatlap5V>()},
        {u"TkyAdatlap9", PageClass<TkyAdatlap9>()},
        {u"TkyNevfogl1", PageClass<TkyNevfogl1>()},
    };
    for (const auto &[name, stripeClass] : pages)
        RegisterPageClass(QString::fromUtf16(name), stripeClass);
    // Static because the registry keeps only a bare pointer to it; a plain local would be gone on
    // return. A repeated call installs the same object again.
    static TRequestPageAssembly assembly;
    SetRequestPageAssembly(&assembly);
}

} // namespace request
