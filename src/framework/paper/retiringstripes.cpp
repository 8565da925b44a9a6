#include "framework/paper/retiringstripes.h"

#include "framework/kydocument.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/kystripe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// How long one slice frees before the event loop has its turn again: a key pressed while a
// document is freed waits no longer than this.
constexpr qint64 kSliceNanoseconds = 1'000'000;

QList<TRetiringStripes *> &underWay()
{
    static QList<TRetiringStripes *> list;
    return list;
}

// Whatever is still under way when the event loop ends or the application goes is freed while
// the widgets can still be freed.
void finishAtTheEnd()
{
    static bool hooked = false;
    if (hooked || !QCoreApplication::instance())
        return;
    hooked = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     &TRetiringStripes::FinishAll);
    qAddPostRoutine(&TRetiringStripes::FinishAll);
}

// Hides whatever within the widget could take the focus: such a control is hidden whole, any other
// widget is looked into (a label left shown is out of sight with its stripe). What is hidden
// already, the rows of a long list far from the screen among them, is not visited: hiding a
// container would visit every widget it holds, shown or not.
void HideFocusableControls(const QWidget *parent)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isHidden() || widget->isWindow())
            continue;
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->hide();
        else
            HideFocusableControls(widget);
    }
}

} // namespace

TRetiringStripes::TRetiringStripes(bool unbindFirst)
    : FUnbindFirst(unbindFirst)
{
    underWay().append(this);
    finishAtTheEnd();
}

TRetiringStripes::~TRetiringStripes()
{
    underWay().removeOne(this);
    while (FreeNextPiece()) {
    }
    FDocument.reset();
    delete FHolder;
}

void TRetiringStripes::Take(const QList<TkyStripe *> &stripes)
{
    if (stripes.isEmpty())
        return;
    for (TkyStripe *stripe : stripes) {
        // Nothing the stripe does while it goes reaches its view any more.
        stripe->SetOnStripeAlignment({});
        stripe->SetOnReceiveFocus({});
        stripe->SetOnLoseFocus({});
    }
    if (FHolder) {
        MoveIntoHolder(stripes, FHolderLeaves ? nullptr : FHolder->parentWidget());
        return;
    }
    // Out of sight where they stand: the stripe moves above its paper's top, where nothing of it
    // is painted, and its controls on show that could take the focus are hidden. Hiding the
    // stripe, or moving it into another widget, would visit every control it holds; a stripe far
    // from the screen is hidden already.
    for (TkyStripe *stripe : stripes) {
        if (!stripe->isHidden()) {
            HideFocusableControls(stripe);
            stripe->move(stripe->x(), -stripe->height() - 1);
        }
        FStripes.append(stripe);
    }
    if (!FPlace)
        FPlace = stripes.constFirst()->parentWidget();
}

void TRetiringStripes::MoveOutOf(const QWidget *going)
{
    // Copied: a retirement finished here leaves the list.
    const QList<TRetiringStripes *> all = underWay();
    for (TRetiringStripes *retiring : all) {
        const QWidget *place = retiring->FPlace;
        if (!underWay().contains(retiring) || retiring->FHolder || !place ||
            !(place == going || going->isAncestorOf(place)))
            continue;
        // A window that is hidden, or going itself, has nobody waiting for it.
        QWidget *window = going->window();
        if (!window->isVisible()) {
            retiring->Finish();
            continue;
        }
        QList<TkyStripe *> stripes;
        for (const QPointer<TkyStripe> &stripe : std::as_const(retiring->FStripes))
            if (stripe)
                stripes.append(stripe);
        retiring->FStripes.clear();
        retiring->FPlace.clear();
        // The last stripe's lists stay collected: the same stripe is still the last.
        retiring->MoveIntoHolder(stripes, window == going ? nullptr : window);
    }
}

void TRetiringStripes::MoveIntoHolder(const QList<TkyStripe *> &stripes, QWidget *window)
{
    if (stripes.isEmpty())
        return;
    if (!FHolder) {
        if (window) {
            // Hidden in the window, which outlives the view: nothing walks the window's focus
            // chain; should the window go first, everything goes at once, while it still can.
            FHolder = new QWidget(window);
            connect(window, &QObject::destroyed, this, &TRetiringStripes::Finish);
        } else {
            // Made inside the stripes' own window, so that moving them in is cheap, and taken
            // out of it once they are all in: the window's focus chain is sorted out once.
            FHolder = new QWidget(stripes.constFirst()->parentWidget());
            FHolderLeaves = true;
        }
        FHolder->setObjectName(u"RetiringStripes"_s);
        FHolder->hide();
    }
    for (TkyStripe *stripe : stripes) {
        stripe->setParent(FHolder);
        FStripes.append(stripe);
    }
    if (FHolderLeaves && FHolder->parentWidget())
        FHolder->setParent(nullptr);
}

void TRetiringStripes::Start(std::unique_ptr<TkyDocument> document)
{
    FDocument = std::move(document);
    if (FDocument) {
        // Closing every open document reaches this one through its retirement now.
        OpenDocuments().SetReleaser(FDocument.get(), [this] { Finish(); });
    }
    QTimer::singleShot(0, this, &TRetiringStripes::Slice);
}

void TRetiringStripes::Finish()
{
    delete this;
}

void TRetiringStripes::FinishAll()
{
    while (!underWay().isEmpty())
        underWay().constLast()->Finish();
}

int TRetiringStripes::Pending()
{
    return int(underWay().size());
}

void TRetiringStripes::Slice()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < kSliceNanoseconds) {
        if (!FreeNextPiece()) {
            Finish();
            return;
        }
    }
    QTimer::singleShot(0, this, &TRetiringStripes::Slice);
}

bool TRetiringStripes::FreeNextPiece()
{
    while (!FStripes.isEmpty() && !FStripes.constLast())
        FStripes.removeLast();
    if (FStripes.isEmpty()) {
        FLists.clear();
        FOpenedRows.clear();
        FListsCollected = false;
        return false;
    }
    TkyStripe *stripe = FStripes.constLast();
    if (!FListsCollected) {
        FLists.clear();
        FOpenedRows.clear();
        if (auto *list = qobject_cast<TkyRepeatStripeContainer *>(stripe))
            FLists.append(list);
        else
            for (TkyRepeatStripeContainer *list : ListsWithin(stripe))
                FLists.append(list);
        FListsCollected = true;
    }
    // From the last row of the last list; the lists within a row are emptied before the row goes
    // (looked for once the row is the next to go, so that no piece walks a whole long list).
    while (!FLists.isEmpty()) {
        TkyRepeatStripeContainer *list = FLists.constLast();
        TkyRepeatStripe *row = list ? list->LastChild() : nullptr;
        if (!row) {
            FLists.removeLast();
            continue;
        }
        if (!FOpenedRows.contains(row)) {
            FOpenedRows.insert(row);
            const QList<TkyRepeatStripeContainer *> inner = ListsWithin(row);
            if (!inner.isEmpty()) {
                for (TkyRepeatStripeContainer *innerList : inner)
                    FLists.append(innerList);
                continue;
            }
        }
        FOpenedRows.remove(row);
        list->FreeLastRowQuietly(FUnbindFirst);
        return true;
    }
    FStripes.removeLast();
    FListsCollected = false;
    if (FUnbindFirst)
        stripe->UnassignControls();
    delete stripe;
    return true;
}

#include "moc_retiringstripes.cpp"
