#include "framework/paper/oiletpaperdocumentview.h"

#include "framework/kydocumentservice.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/sectionlist.h"

#include <QLabel>
#include <QSplitter>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPadding = 60;

TPaperDocumentView::TLayout oiletLayout()
{
    TPaperDocumentView::TLayout layout;
    layout.ListWidth = 450;
    // Twice the wheel's delta.
    layout.WheelMultiplier = 2;
    layout.WheelDivisor = 1;
    return layout;
}

IDocumentPaper *makeOiletPaper(QWidget *parent)
{
    return new TOiletPaper(parent);
}

} // namespace

TOiletPaperDocumentView::TOiletPaperDocumentView(std::unique_ptr<TkyDocumentService> service,
                                                 const TNames &names, QWidget *parent)
    : TPaperDocumentView(std::move(service), makeOiletPaper, names, oiletLayout(), parent)
    , FPaper(static_cast<TOiletPaper *>(FDocumentPaper))
{
    FSplitter->setOpaqueResize(true);
    FPaper->SetPadding(QMargins(kPadding, kPadding, kPadding, kPadding));
    FListView->SetGroupView(false);
    DocumentService().OnPlaceField = [this](const TkyNodeHandler *field, TFieldPlace &place) {
        PlaceField(field, place);
    };
}

// ---- naming a field -----------------------------------------------------------------------------

namespace {

// How many elements stand above node and node itself.
int depthOf(xml::Node node)
{
    int depth = 0;
    for (; node; node = node.parent())
        ++depth;
    return depth;
}

} // namespace

void TOiletPaperDocumentView::PlaceField(const TkyNodeHandler *field, TFieldPlace &place) const
{
    // A row of a long list far from the view is made, so that the field has its control.
    if (!field->XMLInputControl())
        FPaper->MakeRowOf(field);
    const int chapter = ChapterShowing(field);
    if (!place.List.isEmpty() && Shows(place.List, chapter))
        return;
    // Where the chapter does not show the list by its caption, the chapter names it.
    if (chapter >= 0)
        place.List = FListView->At(chapter)->Caption.simplified();
}

int TOiletPaperDocumentView::ChapterHolding(const QWidget *widget) const
{
    // The paper lays the chapters out in the order of their list: a chapter's page runs from its
    // item's stripe to the next item's.
    const qsizetype at = FPaper->StripeIndexHolding(widget);
    if (at < 0)
        return -1;
    int chapter = -1;
    qsizetype start = -1;
    for (int i = 0; i < FItemStripes.size() && i < FListView->Count(); ++i) {
        const qsizetype first = FPaper->StripeIndexHolding(FItemStripes.at(i).data());
        if (first >= 0 && first <= at && first >= start) {
            start = first;
            chapter = i;
        }
    }
    return chapter;
}

int TOiletPaperDocumentView::ChapterShowing(const TkyNodeHandler *field) const
{
    // Where the field's control stands on the paper.
    if (IkyXMLInputControl *control = field->XMLInputControl())
        if (const int chapter =
                ChapterHolding(qobject_cast<const QWidget *>(control->GetComponent()));
            chapter >= 0)
            return chapter;
    // Else where the stripe stands that shows the nearest element above the field (its row, or
    // the frame of its chapter): a frame bound to an element far above may show it, another
    // chapter's frame bound nearer may not.
    const TkyStripe *nearest = nullptr;
    int depth = -1;
    const xml::Node node = field->XMLNode();
    for (const TkyStripe *stripe : FPaper->findChildren<TkyStripe *>()) {
        const auto *shown = dynamic_cast<const TkyNodeHandler *>(stripe->NodeHandler());
        if (!shown || shown->XMLNode().isNull())
            continue;
        const xml::Node element = shown->XMLNode();
        bool holds = false;
        for (xml::Node up = node; up && !holds; up = up.parent())
            holds = up == element;
        if (const int own = holds ? depthOf(element) : -1; own > depth) {
            depth = own;
            nearest = stripe;
        }
    }
    return nearest ? ChapterHolding(nearest) : -1;
}

namespace {

// A caption as a label shows it, without its colon or the mark of a mandatory field.
QString shownCaption(const QString &text)
{
    QString caption = text.simplified();
    while (caption.endsWith(u':') || caption.endsWith(u'*'))
        caption.chop(1);
    return caption.trimmed();
}

// The name of the list's items: its first element child's.
QString itemNameOf(const xml::Node &list)
{
    for (xml::Node child = list.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            return child.localName();
    return {};
}

// The caption of the rows in which the frame shows the items, where they stand in rows of their
// own whose caption begins with the items' name ("Telephely", "Fióktelep neve" of items
// Telephely, Fióktelep): the lawyer sees those rows as the list, by that caption. Empty where
// none does.
QString itemRowsCaption(const TkyStripe &frame, const QString &itemName)
{
    if (itemName.isEmpty())
        return {};
    for (const TkyRepeatStripe *row : frame.findChildren<TkyRepeatStripe *>())
        for (const QLabel *label : row->findChildren<QLabel *>()) {
            const QString caption = shownCaption(label->text());
            if (caption.section(u' ', 0, 0).compare(itemName, Qt::CaseInsensitive) == 0)
                return caption;
        }
    return {};
}

} // namespace

TListName TOiletPaperDocumentView::ListCaptionInChapters(const QList<TChapterOfLayout> &chapters,
                                                         const xml::Node &list,
                                                         const QString &modelCaption)
{
    // The names of the elements from the document element's child down to the list.
    QStringList path;
    for (xml::Node element = list; element && element.isElement() && element.parent().isElement();
         element = element.parent())
        path.prepend(element.localName());
    // The chapter that shows the list: the one whose element, or an element its frame shows
    // beyond it, holds the list most nearly (the longest run of names in the path). A frame bound
    // to the root shows only what it names beyond it: the root holds every list.
    const TChapterOfLayout *holder = nullptr;
    qsizetype longest = 0;
    bool isTheList = false; // the element the chapter is bound to, or shows, is the list
    for (const TChapterOfLayout &chapter : chapters)
        for (const QString &element : QStringList{chapter.Element} + chapter.Shows) {
            const QStringList names = element.split(u'/', Qt::SkipEmptyParts);
            if (names.isEmpty() || names.size() <= longest || element == u"."_s)
                continue;
            for (qsizetype at = 0; at + names.size() <= path.size(); ++at)
                if (path.mid(at, names.size()) == names) {
                    holder = &chapter;
                    longest = names.size();
                    isTheList = at + names.size() == path.size();
                    break;
                }
        }
    if (!holder)
        return {};
    if (holder->Frame && !modelCaption.isEmpty()) {
        // The chapter's frame, made only to read its captions.
        const std::unique_ptr<TkyStripe> frame(holder->Frame->Create(nullptr));
        if (frame) {
            for (const QLabel *label : frame->findChildren<QLabel *>())
                if (shownCaption(label->text()) == modelCaption)
                    return {modelCaption, false};
            // A list within the chapter whose items stand in rows captioned by the item: the
            // rows' caption tells the lawyer which rows to count.
            if (!isTheList)
                if (const QString rows = itemRowsCaption(*frame, itemNameOf(list)); !rows.isEmpty())
                    return {rows, false};
        }
    }
    return {shownCaption(holder->Caption), !isTheList};
}

bool TOiletPaperDocumentView::Shows(const QString &caption, int chapter) const
{
    const auto same = [&caption](const QString &text) { return shownCaption(text) == caption; };
    if (chapter >= 0 && chapter < FListView->Count()) {
        // The chapter's caption, or a label of its page.
        if (same(FListView->At(chapter)->Caption))
            return true;
        for (const TkyStripe *stripe : FPaper->Stripes())
            if (ChapterHolding(stripe) == chapter)
                for (const QLabel *label : stripe->findChildren<QLabel *>())
                    if (same(label->text()))
                        return true;
        return false;
    }
    for (int i = 0; i < FListView->Count(); ++i)
        if (same(FListView->At(i)->Caption))
            return true;
    const QList<QLabel *> labels = FPaper->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(),
                       [&same](const QLabel *label) { return same(label->text()); });
}

// ---- building -----------------------------------------------------------------------------------

void TOiletPaperDocumentView::FinishBuilding()
{
    FPaper->EnableAlignment();
    int width = 0;
    for (TkyStripe *stripe : FPaper->Stripes())
        width = std::max(width, stripe->width());
    FPaper->SetPaperWidth(width + FPaper->Padding().left() + FPaper->Padding().right());
    FPaper->AlignPaper();
    FPaper->ForceRepairStripePosition();
}

// ---- scrolling ----------------------------------------------------------------------------------

TkyStripe *TOiletPaperDocumentView::ItemStripe(int index) const
{
    return index >= 0 && index < FItemStripes.size() ? FItemStripes.at(index).data() : nullptr;
}

std::optional<int> TOiletPaperDocumentView::ItemPosition(int index) const
{
    TkyStripe *stripe = ItemStripe(index);
    if (!stripe)
        return std::nullopt;
    // By logical tops: a stripe far from the screen is hidden where it was.
    int top = 0;
    if (FPaper->Stripes().contains(stripe)) {
        top = FPaper->StripeTag(stripe);
    } else if (auto *band = qobject_cast<TkyStripe *>(stripe->parentWidget());
               band && FPaper->Stripes().contains(band)) {
        top = FPaper->StripeTag(band) + stripe->y();
    } else {
        return std::nullopt;
    }
    return top - FPaper->Padding().top();
}

void TOiletPaperDocumentView::FreeStripes(bool unbindFirst)
{
    const QList<TkyStripe *> stripes = FPaper->Stripes();
    for (qsizetype i = stripes.size() - 1; i >= 0; --i)
        FPaper->ExtractStripe(stripes.at(i));
    RetireStripes(stripes, unbindFirst);
}

#include "moc_oiletpaperdocumentview.cpp"
