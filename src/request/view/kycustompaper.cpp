/*
 * Shows a white sheet with a stepped shadow in a scroll area. The sheet and shadows are not moved
 * by the scroll but placed anew from the scroll bar values. A change of paper or viewport size
 * resizes the sheet, lets the shadows follow and recomputes the scroll ranges; a scroll goes
 * through Refresh. FScrolling mutes scrollContentsBy while code moves the bars, so that code must
 * refresh afterwards. DisableUpdate and EnableUpdate nest and must be paired.
 */
#include "request/view/kycustompaper.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Page Up and Page Down scroll once, by the view's hook when the key is released: the scroll
// area's own page step on the press would add a second screen to it.
class TPageKeysToHook : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TkyCustomPaper::TkyCustomPaper(QWidget *parent)
    : QAbstractScrollArea(parent)
    , FPaperShape(new QFrame(viewport()))
{
    setFrameShape(QFrame::NoFrame);
    QPalette palette = viewport()->palette();
    // PaperColor reads this background colour back, and the shadow shades are derived from it.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    installEventFilter(new TPageKeysToHook(this));

    QPalette sheet = FPaperShape->palette();
    sheet.setColor(QPalette::Window, Qt::white);
    sheet.setColor(QPalette::WindowText, Qt::black);
    FPaperShape->setPalette(sheet);
    FPaperShape->setAutoFillBackground(true);
    FPaperShape->setFrameShape(QFrame::Box);
    FPaperShape->setGeometry(4, 4, 817, 5);
    FPaperShape->lower();
    FPaperClearance.OnChange = [this] { RecomputeScrollRanges(); };
}

TkyCustomPaper::~TkyCustomPaper()
{
    // From here on Refresh and AutoScrollInView return at once, so late calls during destruction
    // do not touch the sheet.
    FDestroying = true;
}

// ---- update lock --------------------------------------------------------------------------------

void TkyCustomPaper::DisableUpdate()
{
    // Calls nest: the first one turns the updates off, the others just count.
    if (FUpdateCount++ > 0)
        return;
    // A hidden paper paints nothing, and turning its updates off and on again visits every
    // control it holds (a new request's pages are built before the workspace shows). Turning on
    // the updates of a paper that has them on is free.
    if (isVisible())
        setUpdatesEnabled(false);
}

void TkyCustomPaper::EnableUpdate()
{
    // A surplus call is ignored; a negative count would make the next DisableUpdate miss its turn.
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount == 0) {
        // Runs while updates are still off, so that what it changes is painted together with the
        // rest.
        UpdateDisplay();
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

// ---- the sheet and its shadow -------------------------------------------------------------------

int TkyCustomPaper::ShadowFactor(int index, int count)
{
    // Gives a brightness out of 256 that rises from the shadow nearest the sheet outwards: for a
    // count of 4 the factors are 128, 191, 217 and 246. The count must not be 0; ColourShadows
    // calls this from a loop that does not run for an empty list.
    const double ratio = std::sqrt(double(index) / double(count));
    if (index <= count / 2)
        return 128 + int(std::trunc(ratio * 127));
    return 192 + int(std::trunc(ratio * 63));
}

QColor TkyCustomPaper::PaperColor() const
{
    return viewport()->palette().color(QPalette::Window);
}

void TkyCustomPaper::SizeSheetVertically()
{
    const int client = viewport()->height();
    int h = FShadowDepth + 2;
    if (FPaperHeight >= h)
        h = FPaperHeight + 2;
    // The frame is never much larger than the viewport, however long the paper is. With shadow
    // depth 4, a viewport of 600 and paper of 3000, h is first 3002 and then cut to 606; paper of
    // 300 keeps 302.
    if (FShadowDepth + client + 1 < h)
        h = FShadowDepth + client + 2;
    FPaperShape->resize(FPaperShape->width(), h);
}

void TkyCustomPaper::SizeSheetHorizontally()
{
    const int client = viewport()->width();
    int w = std::max(FPaperWidth, FShadowDepth + 1);
    if (FShadowDepth + client + 1 < w)
        w = FShadowDepth + client + 1;
    FPaperShape->resize(w, FPaperShape->height());
}

void TkyCustomPaper::PlaceSheetVertically()
{
    // Slides the cut-down frame so that it looks like the whole sheet. With clearance 4, depth 4,
    // paper 3000 and viewport 600, the top edge scrolls from 4 to -3 for positions 0 to 7. From 8
    // the frame stays at -4, both edges out of sight, until position 2404; beyond it the lower
    // edge comes in, with top -8 at 2408.
    const int p = verticalScrollBar()->value();
    const int t = FPaperClearance.Top();
    int top;
    if (p < t + FShadowDepth) {
        top = t - p;
    } else {
        const int a = t + FPaperHeight - viewport()->height();
        top = p < a ? -FShadowDepth : a - FShadowDepth - p;
    }
    FPaperShape->move(FPaperShape->x(), top);
}

void TkyCustomPaper::PlaceSheetHorizontally()
{
    const int p = horizontalScrollBar()->value();
    const int l = FPaperClearance.Left();
    int left;
    if (p < l + FShadowDepth) {
        left = l - p;
    } else {
        const int a = l + FPaperWidth - viewport()->width();
        left = p < a ? -FShadowDepth : a - FShadowDepth - p;
    }
    FPaperShape->move(left, FPaperShape->y());
}

void TkyCustomPaper::RebuildShadows()
{
    // Adds or deletes frames until there is one for each pixel of depth. New frames stay hidden
    // until PlaceShadows shows them.
    while (int(FShadowList.size()) > FShadowDepth) {
        delete FShadowList.back();
        FShadowList.pop_back();
    }
    while (int(FShadowList.size()) < FShadowDepth) {
        auto *shadow = new QFrame(viewport());
        shadow->setAutoFillBackground(true);
        FShadowList.push_back(shadow);
    }
}

void TkyCustomPaper::ColourShadows()
{
    const QColor base = PaperColor();
    const int n = int(FShadowList.size());
    for (int i = 0; i < n; ++i) {
        const int a = ShadowFactor(i, n);
        const QColor shade(base.red() * a / 256, base.green() * a / 256, base.blue() * a / 256);
        QPalette palette = FShadowList[i]->palette();
        palette.setColor(QPalette::Window, shade);
        FShadowList[i]->setPalette(palette);
    }
}

void TkyCustomPaper::PlaceShadows()
{
    const QRect sheet = FPaperShape->geometry();
    for (int i = 0; i < int(FShadowList.size()); ++i) {
        // Each shadow is as large as the sheet and one pixel further right and down than the one
        // before, so only a thin strip of it shows.
        FShadowList[i]->setGeometry(sheet.translated(i + 1, i + 1));
        FShadowList[i]->show();
    }
    // The sheet in front of the shadows, each shadow behind the one before; the stripes stay
    // above them all.
    FPaperShape->lower();
    for (QFrame *shadow : FShadowList)
        shadow->lower();
}

void TkyCustomPaper::RecomputeScrollRanges()
{
    const int client = viewport()->height();
    const int vTotal =
        FPaperClearance.Top() + FPaperHeight + FShadowDepth + FPaperClearance.Bottom();
    verticalScrollBar()->setPageStep(client);
    // With a total of 3012 and a viewport of 600 the last position is 2412; a sheet that fits
    // gives 0. A smaller range can pull the bar back, which arrives in scrollContentsBy like a
    // user's scroll.
    verticalScrollBar()->setRange(0, client < vTotal ? vTotal - client : 0);
    const int clientW = viewport()->width();
    const int hTotal =
        FPaperClearance.Left() + FPaperWidth + FShadowDepth + FPaperClearance.Right();
    horizontalScrollBar()->setPageStep(clientW);
    horizontalScrollBar()->setRange(0, clientW < hTotal ? hTotal - clientW : 0);
}

void TkyCustomPaper::InitDisplay()
{
    // The order counts: the shades depend on the number of shadows, and the shadows copy the
    // sheet's geometry, so the sheet is sized and placed before them.
    DisableUpdate();
    SizeSheetVertically();
    SizeSheetHorizontally();
    RebuildShadows();
    ColourShadows();
    PlaceSheetVertically();
    PlaceSheetHorizontally();
    PlaceShadows();
    RecomputeScrollRanges();
    EnableUpdate();
}

void TkyCustomPaper::SetPaperHeight(int value)
{
    if (value == FPaperHeight)
        return;
    FPaperHeight = value;
    SizeSheetVertically();
    // The shadows take their size from the sheet, so they follow after it is resized.
    PlaceShadows();
    RecomputeScrollRanges();
}

void TkyCustomPaper::SetPaperWidth(int value)
{
    if (value == FPaperWidth)
        return;
    FPaperWidth = value;
    SizeSheetHorizontally();
    PlaceShadows();
    RecomputeScrollRanges();
}

void TkyCustomPaper::Refresh()
{
    if (FDestroying)
        return;
    PlaceSheetVertically();
    PlaceSheetHorizontally();
    PlaceShadows();
    UpdateDisplay();
}

bool TkyCustomPaper::viewportEvent(QEvent *event)
{
    // The client area changes with the paper's size and with the scroll bars that come and go.
    if (event->type() == QEvent::Resize)
        ClientResized();
    return QAbstractScrollArea::viewportEvent(event);
}

void TkyCustomPaper::ClientResized()
{
    SizeSheetVertically();
    SizeSheetHorizontally();
    PlaceShadows();
    RecomputeScrollRanges();
    // The new ranges may have changed the scroll positions, so the sheet is placed last, from the
    // final values.
    Refresh();
}

// ---- scrolling ----------------------------------------------------------------------------------

int TkyCustomPaper::VertScrollPosition() const
{
    return verticalScrollBar()->value();
}

int TkyCustomPaper::HorzScrollPosition() const
{
    return horizontalScrollBar()->value();
}

int TkyCustomPaper::VertScrollRange() const
{
    return verticalScrollBar()->maximum();
}

// Called by Qt when either bar moves, so OnVScroll also follows a horizontal scroll.
void TkyCustomPaper::scrollContentsBy(int, int)
{
    // Everything on the sheet is placed from the positions, not moved by the scroll.
    if (FScrolling)
        return;
    Refresh();
    if (OnVScroll)
        OnVScroll();
}

void TkyCustomPaper::VertScrollBy(int delta)
{
    // The flag keeps scrollContentsBy from refreshing and from calling OnVScroll; the one Refresh
    // below does the placing.
    FScrolling = true;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + delta);
    FScrolling = false;
    Refresh();
}

void TkyCustomPaper::HorzScrollBy(int delta)
{
    FScrolling = true;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta);
    FScrolling = false;
    Refresh();
}

// Works out bar positions that bring the control's hidden edge to the middle of the viewport, and
// moves nothing. At position 100 in a viewport of 600, a control from 700 to 729 gives 100 + 730 -
// 300 = 530, so its lower edge lands at 300. A control in view gives the present positions. It
// must lie inside the viewport widget, as mapTo requires.
QPoint TkyCustomPaper::ScrollPositionsShowing(QWidget *control) const
{
    const QRect r(control->mapTo(viewport(), QPoint(0, 0)), control->size());
    const int clientW = viewport()->width();
    const int clientH = viewport()->height();
    QPoint to(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (r.left() < 0) {
        to.rx() += r.left() - clientW / 2;
    } else if (r.right() + 1 > clientW) {
        int right = r.right() + 1;
        if (r.width() > clientW)
            right = r.left() + clientW;
        to.rx() += right - clientW / 2;
    }
    if (r.top() < 0) {
        to.ry() += r.top() - clientH / 2;
    } else if (r.bottom() + 1 > clientH) {
        int bottom = r.bottom() + 1;
        if (r.height() > clientH)
            bottom = r.top() + clientH;
        to.ry() += bottom - clientH / 2;
    }
    // Where the bars stop: a position past their ends would leave them where they are.
    to.rx() =
        std::clamp(to.x(), horizontalScrollBar()->minimum(), horizontalScrollBar()->maximum());
    to.ry() = std::clamp(to.y(), verticalScrollBar()->minimum(), verticalScrollBar()->maximum());
    return to;
}

bool TkyCustomPaper::ShowsInPlace(QWidget *control) const
{
    // Also true when the bars are already at the end that the control would need.
    return ScrollPositionsShowing(control) ==
           QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TkyCustomPaper::ScrollControlInView(QWidget *control)
{
    // Both targets are computed before a bar moves, and nothing is placed here: the callers
    // refresh afterwards.
    const QPoint to = ScrollPositionsShowing(control);
    FScrolling = true;
    horizontalScrollBar()->setValue(to.x());
    verticalScrollBar()->setValue(to.y());
    FScrolling = false;
}

void TkyCustomPaper::ScrollInView(QWidget *control)
{
    if (!control || !viewport()->isAncestorOf(control))
        return;
    // Each key typed asks for the control it goes to; one in view leaves the paper as it is.
    // The lock would have every control shown painted again at each key (turning a widget's
    // updates on repaints it and everything in it), the control typed into among them.
    if (ShowsInPlace(control))
        return;
    DisableUpdate();
    ScrollControlInView(control);
    EnableUpdate();
    // The bars moved with scrollContentsBy muted, so the sheet is placed at the new positions
    // here.
    Refresh();
}

void TkyCustomPaper::AutoScrollInView(QWidget *control)
{
    if (FDestroying)
        return;
    DisableUpdate();
    // Unlike ScrollInView, a null control or one outside the viewport skips just the scrolling;
    // the refresh and the hook below still run.
    if (control && viewport()->isAncestorOf(control))
        ScrollControlInView(control);
    EnableUpdate();
    Refresh();
    if (OnAutoScrollInView)
        OnAutoScrollInView();
}

#include "moc_kycustompaper.cpp"
