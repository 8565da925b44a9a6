#include "framework/paper/oiletpaperdocumentview.h"

#include "framework/kydocumentservice.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/sectionlist.h"

#include <QSplitter>

#include <algorithm>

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
