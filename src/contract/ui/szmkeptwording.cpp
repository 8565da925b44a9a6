#include "contract/ui/szmkeptwording.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kygrowingparent.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/pagebindings.h"
#include "framework/statedisplay.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kKeptWordingGap = 3; // between the last option and the wording

TkyCheckText *LastOption(const TkyCheckTextGroup *group)
{
    return group && !group->Members().isEmpty() ? group->Members().last() : nullptr;
}

// The parent makes room for growth (shrinks when negative) below position.
void GrowBelow(QWidget *parent, int position, int growth)
{
    if (!parent || growth == 0)
        return;
    MoveControlsBelow(parent, position, growth);
    if (auto *growing = dynamic_cast<IkyGrowingParent *>(parent))
        growing->IncreaseHeightBy(growth);
    else
        parent->resize(parent->width(), parent->height() + growth);
}

} // namespace

TkySZMKeptWording::TkySZMKeptWording(TkyCheckTextGroup *group, QWidget *parent)
    : TkyLabel(parent)
    , FGroup(group)
{
    setObjectName(group->objectName() + u"KeptWording"_s);
    setWordWrap(true);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(255, 244, 204)); // the warning's cream
    setPalette(look);
    hide();
}

TkySZMKeptWording::TkySZMKeptWording(TkyCheckTextGroup *group, QWidget *parent, int left, int top,
                                     int width)
    : TkySZMKeptWording(group, parent)
{
    // Hidden, it keeps its place a gap below top, moving with what stands above it.
    setGeometry(left, top + kKeptWordingGap, width, 1);
}

void TkySZMKeptWording::Follow(TPageBindings &bindings)
{
    const QList<IkyXMLHandlerComponent *> handlers =
        FGroup ? FGroup->TextChangeNotificationList().Handlers()
               : QList<IkyXMLHandlerComponent *>();
    auto *handler = handlers.isEmpty() ? nullptr : dynamic_cast<TkyNodeHandler *>(handlers.first());
    if (!handler) {
        Show({}, {});
        return;
    }
    ShowStateOn(handler, this);
    auto link = std::make_shared<TNodeHandlerLink>();
    link->Set(handler);
    bindings.Record([link, display = QPointer<TkySZMKeptWording>(this)] {
        if (!display)
            return;
        if (TkyNodeHandler *h = link->Get())
            h->RemoveStateChangeNotification(display);
        display->ClearTips();
    });
}

void TkySZMKeptWording::SetKYStateAndHint(TkyState, const QString &hint)
{
    Show(FGroup ? FGroup->HeldValue() : QString(), hint);
}

void TkySZMKeptWording::ClearTips()
{
    if (FGroup)
        for (TkyCheckText *option : FGroup->Members())
            option->setToolTip(QString());
    setToolTip(QString());
}

void TkySZMKeptWording::Show(const QString &wording, const QString &hint)
{
    const QString tip = wording.isEmpty() ? QString() : hint;
    if (FGroup)
        for (TkyCheckText *option : FGroup->Members())
            option->setToolTip(tip);
    setToolTip(tip);
    if (wording == FWording || !FGroup)
        return;
    const TkyCheckText *last = LastOption(FGroup);
    if (last && last->parentWidget() != parentWidget())
        return;
    const int taken = FWording.isEmpty() ? 0 : height() + kKeptWordingGap;
    FWording = wording;
    int left = x();
    int width = this->width();
    int below = y() - kKeptWordingGap; // a group of no options: the place given
    if (last) {
        // The wording starts where the options' captions start and ends where the widest ends.
        left = last->x() + last->CaptionRect().left();
        int right = last->geometry().right();
        for (const TkyCheckText *option : FGroup->Members())
            right = std::max(right, option->geometry().right());
        width = std::max(40, right - left + 1);
        // What starts below the last option makes room for the wording (or takes its room
        // back); a control beside the last option that reaches lower (an address to the option)
        // stays above it.
        int bottom = last->geometry().bottom();
        for (const QWidget *sibling :
             parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (sibling != this && !sibling->isHidden() &&
                sibling->y() <= last->geometry().bottom())
                if (sibling->y() >= last->y() - 6) // on the option's line, not a clause above it
                    bottom = std::max(bottom, sibling->geometry().bottom());
        below = bottom + 1;
    }
    setText(wording.isEmpty() ? QString()
            : last
                ? u"Tárolt szöveg, egyik választható lehetőséggel sem egyezik: „%1”"_s.arg(wording)
                : u"Tárolt szöveg, a fejezetben nincs helyette választható lehetőség: „%1”"_s.arg(
                      wording));
    const int height = wording.isEmpty() ? 0 : std::max(19, heightForWidth(width));
    GrowBelow(parentWidget(), below, (wording.isEmpty() ? 0 : height + kKeptWordingGap) - taken);
    setGeometry(left, below + kKeptWordingGap, width, std::max(1, height));
    setVisible(!wording.isEmpty());
}

void FollowKeptWordings(QWidget *frame, TPageBindings &bindings)
{
    for (TkySZMKeptWording *display : frame->findChildren<TkySZMKeptWording *>()) {
        QWidget *owner = display->parentWidget();
        while (owner && owner != frame && !qobject_cast<TkyStripe *>(owner))
            owner = owner->parentWidget();
        if (owner == frame)
            display->Follow(bindings);
    }
}

} // namespace contract

#include "moc_szmkeptwording.cpp"
