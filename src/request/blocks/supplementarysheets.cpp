#include "request/blocks/supplementarysheets.h"

#include "framework/controls/kycommon.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyshape.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kysection.h"
#include "framework/xml/dom.h"
#include "request/blocks/kypotlapkezbesitesi.h"
#include "request/blocks/kypotlapkiskoru.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The page that holds the host: the nearest section stripe above it.
TkySection *PageOf(const QWidget *host)
{
    for (QWidget *w = host->parentWidget(); w; w = w->parentWidget()) {
        if (auto *page = qobject_cast<TkySection *>(w))
            return page;
    }
    return nullptr;
}

// Makes room for distance pixels at point of the host (or gives it back when negative): what
// stands below the point moves, on the host and on every container up to the page; the host and
// those containers change height, and the page through IncreaseHeightBy, so that what follows
// the page on the paper moves too.
void Shift(TkyStripe *host, TkySection *page, QPoint point, int distance)
{
    if (!page) {
        host->MoveControlsVerticallyFromPos(point.y(), distance);
        host->resize(host->width(), host->height() + distance);
        return;
    }
    page->IncreaseHeightBy(distance);
    for (QWidget *w = host; w; w = w->parentWidget()) {
        MoveControlsBelow(w, host->mapTo(w, point).y(), distance);
        if (w == page)
            break;
        w->resize(w->width(), w->height() + distance);
    }
}

} // namespace

void ShiftInPage(TkyStripe *host, QPoint point, int distance)
{
    Shift(host, PageOf(host), point, distance);
}

void GrowSheet(TkyStripe *sheet, int distance)
{
    auto *host = qobject_cast<TkyStripe *>(sheet->parentWidget());
    if (!host) {
        sheet->TkyStripe::IncreaseHeightBy(distance);
        return;
    }
    // The stripe's own growth leaves a sibling starting right at its foot where it is; the
    // sheets stand edge to edge, so the foot itself is where the host makes room.
    const QPoint foot(0, sheet->y() + sheet->height());
    sheet->resize(sheet->width(), sheet->height() + distance);
    ShiftInPage(host, foot, distance);
}

namespace {

template<class Sheet>
Sheet *Insert(TkyStripe *host, TkySection *page, QPoint &point)
{
    auto *sheet = new Sheet(host);
    // The sheet ends where the host does, within its page.
    sheet->SetBlockWidth(host->width() - point.x());
    // Its frame follows at once: a sheet not shown yet hears of its new size only when it shows.
    PlaceSheetBorder(sheet->Border(), sheet->size());
    // A name shows whole: its memo grows with its text from its height on the sheet.
    for (TkyMemo *memo : sheet->template findChildren<TkyMemo *>())
        if (!memo->AutoHeight())
            memo->SetGrowsWithText(true);
    const int height = sheet->height();
    // The new sheet stands at the host's top, above the point, so it is not moved itself.
    Shift(host, page, point, height);
    sheet->move(point);
    // Shown now on a host the screen shows; otherwise with the host, as when a page is bound
    // before it shows (for printing): hidden outright, it would stay empty there.
    if (host->isVisible())
        sheet->show();
    point.ry() += height;
    return sheet;
}

template<class Sheet>
void Remove(TkyStripe *host, TkySection *page, QPoint point, QPointer<Sheet> &reference,
            bool clearData)
{
    Sheet *sheet = reference;
    if (!sheet)
        return;
    const int height = sheet->height();
    IkyXMLHandlerComponent *handler = sheet->NodeHandler();
    sheet->UnassignControls();
    reference = nullptr;
    delete sheet;
    if (clearData && handler) {
        handler->SetMandatory(false);
        ClearNodeTexts(handler);
        handler->ChildNodeChanged();
    }
    Shift(host, page, point, -height);
}

} // namespace

void InsertSupplementarySheets(TkyStripe *host, QPoint point, TMegbízottak kinds,
                               QPointer<TkyPotlapKiskoru> &kiskorú2,
                               QPointer<TkyPotlapKiskoru> &kiskorú1,
                               QPointer<TkyPotlapKezbesitesi> &kézbesítési)
{
    TkySection *page = host ? PageOf(host) : nullptr;
    if (!page)
        return;
    if (kinds.testFlag(cmtKézbesítési) && !kézbesítési)
        kézbesítési = Insert<TkyPotlapKezbesitesi>(host, page, point);
    if (kinds.testFlag(cmtKiskorú) && !kiskorú1 && !kiskorú2) {
        kiskorú1 = Insert<TkyPotlapKiskoru>(host, page, point);
        kiskorú1->SetWhich(u"egyik "_s);
        kiskorú2 = Insert<TkyPotlapKiskoru>(host, page, point);
        kiskorú2->SetWhich(u"másik "_s);
    }
    if (kézbesítési && kiskorú1 && kiskorú2) {
        // The three sheets read as one framed box.
        kézbesítési->Border().Bottom->hide();
        kiskorú1->Border().Top->hide();
        kiskorú1->Border().Bottom->hide();
        kiskorú2->Border().Top->hide();
    }
    page->AlignPage();
}

void RemoveSupplementarySheets(TkyStripe *host, QPoint point,
                               QPointer<TkyPotlapKezbesitesi> &kézbesítési, bool clearData,
                               QPointer<TkyPotlapKiskoru> &kiskorú2,
                               QPointer<TkyPotlapKiskoru> &kiskorú1)
{
    if (!host)
        return;
    // A host torn down with its page finds no page any more: its sheets still go.
    TkySection *page = PageOf(host);
    // Each sheet in turn stands right at the point: the ones below moved up with the removal.
    Remove(host, page, point, kézbesítési, clearData);
    Remove(host, page, point, kiskorú1, clearData);
    Remove(host, page, point, kiskorú2, clearData);
    if (clearData && page)
        page->AlignPage();
}

TSheetBorder NewSheetBorder(QWidget *sheet)
{
    TSheetBorder border{new kyShape(sheet), new kyShape(sheet), new kyShape(sheet),
                        new kyShape(sheet)};
    for (kyShape *line : {border.Top, border.Bottom, border.Left, border.Right})
        line->SetPen(QPen(Qt::black, 1));
    return border;
}

void PlaceSheetBorder(const TSheetBorder &border, QSize size)
{
    if (!border.Top)
        return; // not made yet
    border.Top->setGeometry(0, 0, size.width(), 1);
    border.Bottom->setGeometry(0, size.height() - 1, size.width(), 1);
    border.Left->setGeometry(0, 0, 1, size.height());
    border.Right->setGeometry(size.width() - 1, 0, 1, size.height());
}

void ClearNodeTexts(IkyXMLHandlerComponent *handler)
{
    if (!handler || !handler->XMLNode())
        return;
    const xml::Node &node = handler->XMLNode();
    if (NodeHoldsText(node)) {
        handler->SetXMLNodeText(handler->DefaultValue());
        return;
    }
    // A reset may not add or drop children, but take the next sibling first all the same.
    for (xml::Node child = node.firstChild(); child;) {
        const xml::Node next = child.nextSibling();
        ClearNodeTexts(handler->GetHandler(child));
        child = next;
    }
}

} // namespace request
