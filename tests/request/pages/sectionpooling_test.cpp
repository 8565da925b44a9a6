// Every section of every company form's registration and change request, each holding many items
// at once, on the paper of the real view: only the pages near the view get frames, and a page far
// down, scrolled to, binds and shows its own item and no other.
#include "pagefinding.h"
#include "pagetesting.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"

#include "framework/controls/kyboundcontrol.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kysection.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripepool.h"
#include "framework/recordhandlers.h"
#include "framework/rovat.h"
#include "framework/xml/dom.h"
#include "request/model/requestdocument.h"
#include "request/view/kypaper.h"

#include <QApplication>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {
namespace request_pages_sectionpooling_test {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kItems = 40;
// The frames a class may have made: the pages near the view and the focused page's neighbours,
// well under the items of one section.
constexpr int kFrameBound = 30;
constexpr TFirmTypeID kLastFirmType = 22;
// Under the address sanitizer the sweep opens every form's requests as the normal build does, but
// checks a section's pages only where their class is met first: the checks of a class's pages cost
// several seconds there a section, and a class's frames run the same code in every form. The normal
// build checks every section of every form.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEachPageClassOnce = true;
#else
constexpr bool kEachPageClassOnce = false;
#endif

// The handlers of the node and of everything below it, attributes included.
void collectHandlers(TkyDocument *document, const xml::Node &node, QList<TkyNodeHandler *> &out)
{
    if (TkyNodeHandler *handler = document->GetHandler(node))
        out.append(handler);
    for (int i = 0; i < node.attributeCount(); ++i)
        if (TkyNodeHandler *handler = document->GetHandler(node.attribute(i)))
            out.append(handler);
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            collectHandlers(document, child, out);
}

// The sections of the request, in document order.
QList<TRovat *> sectionsOf(TkyDocument *document)
{
    QList<TkyNodeHandler *> handlers;
    collectHandlers(document, document->XMLDocument()->documentElement(), handlers);
    QList<TRovat *> sections;
    for (TkyNodeHandler *handler : std::as_const(handlers))
        if (auto *rovat = dynamic_cast<TRovat *>(handler))
            sections.append(rovat);
    return sections;
}

bool isLeaf(const xml::Node &node)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            return false;
    return true;
}

bool isNamingElement(const QString &name)
{
    return name == u"Név"_s || name == u"Cégnév"_s || name == u"Elnevezés"_s ||
           name == u"Terület"_s;
}

// The element that names an item: a name (or a street) where the item has one, else its first
// text field (no date, number or mark), which a choice of the page may show otherwise.
TkyNodeHandler *namingLeafOf(TkyDocument *document, TAlrovat *item)
{
    QList<TkyNodeHandler *> handlers;
    collectHandlers(document, item->XMLNode(), handlers);
    TkyNodeHandler *fallback = nullptr;
    for (TkyNodeHandler *handler : std::as_const(handlers)) {
        const xml::Node node = handler->XMLNode();
        if (!node.isElement() || !isLeaf(node) || handler == item->Törölve())
            continue;
        const QString name = node.localName();
        if (isNamingElement(name))
            return handler;
        if (!fallback && !name.contains(u"Időpont"_s) && !name.contains(u"Dátum"_s) &&
            name != u"Kezdete"_s && name != u"Vége"_s && name != u"Törölve"_s)
            fallback = handler;
    }
    return fallback;
}

QString namingText(int section, int n)
{
    return u"Elem %1-%2"_s.arg(section).arg(n);
}

struct TFilled
{
    QString Path;
    QList<int> Sections; // the indexes (in sectionsOf) of the sections filled to kItems
};

// A request of the kind and company form whose every section that takes items holds kItems,
// each named distinctly; no path when the model makes no such request.
TFilled filledRequest(const QTemporaryDir &dir, TDocumentType kind, TFirmTypeID form)
{
    TFilled filled;
    request::TRequestDocument document;
    try {
        if (kind == dtRegistration)
            document.OpenEmptyRegDocument(form);
        else
            document.OpenEmptyChangeDocument(form);
    } catch (const std::exception &) {
        return filled;
    }
    TkyDocument *ky = document.kyDocument();
    if (!ky)
        return filled;
    const QList<TRovat *> sections = sectionsOf(ky);
    for (int s = 0; s < sections.size(); ++s) {
        TRovat *rovat = sections.at(s);
        if (!rovat->AlrovatClass())
            continue; // a section of no items
        while (rovat->AlrovatCount() < kItems && rovat->CanContinue())
            rovat->ContinueLastAlrovat();
        if (rovat->AlrovatCount() < kItems)
            continue;
        bool named = true;
        for (int n = 0; n < rovat->AlrovatCount(); ++n) {
            TkyNodeHandler *leaf = namingLeafOf(ky, rovat->GetAlrovat(n));
            if (!leaf) {
                named = false;
                break;
            }
            WriteText(leaf, namingText(s, n + 1));
        }
        if (named)
            filled.Sections.append(s);
    }
    const QString path = dir.filePath(u"sections-%1-%2.xml"_s.arg(int(kind)).arg(form));
    if (document.SaveFileAs(path))
        filled.Path = path;
    return filled;
}

// The controls of the page bound to the item's elements.
int boundOf(QWidget *page, const QHash<const IkyXMLHandlerComponent *, int> &itemOf, int item)
{
    int bound = 0;
    for (QObject *object : page->findChildren<QObject *>()) {
        auto *control = dynamic_cast<TkyBoundControl *>(object);
        if (!control)
            continue;
        for (IkyXMLHandlerComponent *handler : control->TextChangeNotificationList().Handlers())
            bound += itemOf.value(handler, -1) == item && handler->XMLInputControl() == control;
    }
    return bound;
}

class SectionPooling : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { workspace.FreeView(); }

    TkyPaper *Paper() { return workspace.View->Paper(); }
    int FramesMade(const TkyStripeClass *stripeClass)
    {
        int active = 0;
        int standby = 0;
        Paper()->StripePool().CountStripes(active, standby, stripeClass);
        return active + standby;
    }

    PageRegistry registry;
    RecordingMessages messages;
    RequestWorkspace workspace;
    QTemporaryDir dir;
};

} // namespace

// Each section that takes items, filled with 40 distinct ones in every company form's
// registration and change request: the items' pages share a few frames of their class, the last
// item's page scrolled into view binds controls to that item alone and shows its name, and every
// item out of sight has no control bound.
TEST_F(SectionPooling, EverySectionsPagesShareAFewFramesAndAFarPageShowsItsOwnItem)
{
    int reached = 0; // the sections filled and shown, a page of their own per item
    int checked = 0;
    int named = 0; // of them, those whose page shows the item's name
    QSet<QString> classesChecked;
    for (const TDocumentType kind : {dtRegistration, dtChange}) {
        for (TFirmTypeID form = 1; form <= kLastFirmType; ++form) {
            SCOPED_TRACE(u"kind %1, form %2"_s.arg(int(kind)).arg(form).toStdString());
            const TFilled filled = filledRequest(dir, kind, form);
            if (filled.Path.isEmpty())
                continue;
            // A form that takes no new registration, say, is refused: the others carry the check.
            if (!workspace.Open(filled.Path))
                continue;
            workspace.ShowRequestTab();
            ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
            if (QWidget *focus = QApplication::focusWidget())
                focus->clearFocus();
            TkyDocument *document = workspace.View->kyDocument();
            const QList<TRovat *> sections = sectionsOf(document);
            // The pages of each section's items, in the paper's order.
            std::map<TRovat *, QList<TSectionReference *>> pages;
            for (TStripeReference *reference : Paper()->StripeReferenceList()) {
                auto *section = dynamic_cast<TSectionReference *>(reference);
                TAlrovat *item = section ? section->Alrovat() : nullptr;
                if (item && item->Rovat())
                    pages[item->Rovat()].append(section);
            }
            for (const int s : filled.Sections) {
                TRovat *rovat = sections.value(s);
                ASSERT_TRUE(rovat);
                const QList<TSectionReference *> &references = pages[rovat];
                if (references.size() < kItems)
                    continue; // a section the request shows on no page of its own per item
                SCOPED_TRACE(
                    u"section %1 (%2)"_s
                        .arg(rovat->RovatszámText(), references.last()->StripeClass()->Name)
                        .toStdString());
                ASSERT_EQ(rovat->AlrovatCount(), kItems);
                const TkyStripeClass *pageClass = references.last()->StripeClass();
                EXPECT_LT(FramesMade(pageClass), kFrameBound);
                ++reached;
                if (kEachPageClassOnce && classesChecked.contains(pageClass->Name))
                    continue;

                // The handlers of every item, and which item each belongs to.
                QHash<const IkyXMLHandlerComponent *, int> itemOf;
                for (int n = 0; n < kItems; ++n) {
                    QList<TkyNodeHandler *> handlers;
                    collectHandlers(document, rovat->GetAlrovat(n)->XMLNode(), handlers);
                    for (TkyNodeHandler *handler : std::as_const(handlers))
                        itemOf.insert(handler, n);
                }
                TSectionReference *last = references.last();
                auto *page = dynamic_cast<TkySection *>(scrollToPage(Paper(), last));
                ASSERT_TRUE(page);
                TAlrovat *lastItem = last->Alrovat();
                ASSERT_EQ(page->Alrovat(), lastItem);
                const int lastIndex = rovat->Alrovatok().indexOf(lastItem);
                int boundToItem = 0;
                for (QObject *object : page->findChildren<QObject *>()) {
                    auto *control = dynamic_cast<TkyBoundControl *>(object);
                    if (!control)
                        continue;
                    for (IkyXMLHandlerComponent *handler :
                         control->TextChangeNotificationList().Handlers()) {
                        const int bound = itemOf.value(handler, -1);
                        if (bound < 0)
                            continue;
                        ASSERT_EQ(bound, lastIndex) << object->objectName().toStdString();
                        ++boundToItem;
                    }
                }
                EXPECT_GT(boundToItem, 0);
                // A frame made for the item binds as many of its elements as the pooled one that
                // served many items before: a reused frame leaves out no binding of its own.
                {
                    QWidget holder;
                    std::unique_ptr<TkyStripe> fresh(pageClass->Create(&holder));
                    fresh->SetNodeHandler(lastItem);
                    fresh->AssignControls();
                    const int freshBound = boundOf(fresh.get(), itemOf, lastIndex);
                    fresh->UnassignControls();
                    fresh.reset();
                    scrollToPage(Paper(), references.first());
                    page = dynamic_cast<TkySection *>(scrollToPage(Paper(), last));
                    ASSERT_TRUE(page);
                    EXPECT_EQ(boundOf(page, itemOf, lastIndex), freshBound);
                }
                TkyNodeHandler *leaf = namingLeafOf(document, lastItem);
                ASSERT_TRUE(leaf);
                if (isNamingElement(leaf->XMLNode().localName())) {
                    EXPECT_EQ(leaf->NodeText(), namingText(s, lastIndex + 1));
                    auto *control = dynamic_cast<TkyBoundControl *>(leaf->XMLInputControl());
                    ASSERT_TRUE(control);
                    EXPECT_EQ(control->GetXMLValue(), namingText(s, lastIndex + 1));
                    ++named;
                }
                // The items out of sight hold no control.
                int unframed = 0;
                for (const TSectionReference *reference : references) {
                    if (reference->Stripe())
                        continue;
                    ++unframed;
                    QList<TkyNodeHandler *> handlers;
                    collectHandlers(document, reference->Alrovat()->XMLNode(), handlers);
                    for (TkyNodeHandler *handler : std::as_const(handlers))
                        ASSERT_EQ(handler->XMLInputControl(), nullptr)
                            << handler->XMLNode().localName().toStdString();
                }
                EXPECT_GT(unframed, kItems / 2);
                classesChecked.insert(pageClass->Name);
                ++checked;
            }
            workspace.FreeView();
        }
    }
    // Every kind of section page met: the general data's, the company forms' members, officers,
    // shares and pledges.
    EXPECT_GT(reached, 1000);
    EXPECT_EQ(checked, kEachPageClassOnce ? classesChecked.size() : reached);
    EXPECT_GT(named, kEachPageClassOnce ? 40 : 650);
    EXPECT_GE(classesChecked.size(), 79);
    std::printf("%d sections of %lld page classes checked, %d by the name shown\n", checked,
                static_cast<long long>(classesChecked.size()), named);
}

} // namespace request_pages_sectionpooling_test
} // namespace
