#include "framework/paper/oiletpaperdocumentview.h"

#include "framework/kydocumentservice.h"
#include "framework/kynodehandler.h"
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

void TOiletPaperDocumentView::PlaceField(const TkyNodeHandler *field, TFieldPlace &place) const
{
    // A row of a long list far from the view is made, so that the field has its control.
    if (!field->XMLInputControl())
        FPaper->MakeRowOf(field);
    if (!place.List.isEmpty() && Shows(place.List))
        return;
    // Where no list the editor shows names it, the chapter that shows it: the list item whose
    // stripe shows the nearest element above the field.
    int chapter = -1;
    int depth = -1;
    for (int i = 0; i < FItemStripes.size() && i < FListView->Count(); ++i) {
        const TkyStripe *stripe = FItemStripes.at(i).data();
        const auto *shown =
            stripe ? dynamic_cast<const TkyNodeHandler *>(stripe->NodeHandler()) : nullptr;
        if (!shown || shown->XMLNode().isNull())
            continue;
        int level = 0;
        for (xml::Node node = field->XMLNode(); node; node = node.parent(), ++level)
            if (node == shown->XMLNode()) {
                // The nearer the element, the fewer levels: the deepest chapter wins.
                int own = 0;
                for (xml::Node up = node; up; up = up.parent())
                    ++own;
                if (own > depth) {
                    depth = own;
                    chapter = i;
                }
                break;
            }
    }
    if (chapter >= 0)
        place.List = FListView->At(chapter)->Caption.simplified();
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

} // namespace

QString TOiletPaperDocumentView::ListCaptionInChapters(const QList<TChapterOfLayout> &chapters,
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
    for (const TChapterOfLayout &chapter : chapters)
        for (const QString &element : QStringList{chapter.Element} + chapter.Shows) {
            const QStringList names = element.split(u'/', Qt::SkipEmptyParts);
            if (names.isEmpty() || names.size() <= longest || element == u"."_s)
                continue;
            for (qsizetype at = 0; at + names.size() <= path.size(); ++at)
                if (path.mid(at, names.size()) == names) {
                    holder = &chapter;
                    longest = names.size();
                    break;
                }
        }
    if (!holder)
        return {};
    if (holder->Frame && !modelCaption.isEmpty()) {
        // The chapter's frame, made only to read its captions.
        const std::unique_ptr<TkyStripe> frame(holder->Frame->Create(nullptr));
        if (frame)
            for (const QLabel *label : frame->findChildren<QLabel *>())
                if (shownCaption(label->text()) == modelCaption)
                    return modelCaption;
    }
    return shownCaption(holder->Caption);
}

bool TOiletPaperDocumentView::Shows(const QString &caption) const
{
    const auto same = [&caption](const QString &text) { return shownCaption(text) == caption; };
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
