/*
 * Keeps a control's background in step with its state and its border in step with its error.
 * Focus, mouse and enabled events all end in SetSelType, which stores the state and calls
 * ApplyLook to write the matching colour into the palette. The border takes a separate path:
 * ShowXMLError sets its colour and subscribes the control to the flasher, whose ticks arrive in
 * UpdateFlashColor. State changes that come while the application is inactive are worked out
 * afresh once it is active again.
 */
#include "framework/controls/kyappearance.h"

#include "framework/controls/ky4flasher.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <iterator>

QColor ColorFromBGR(quint32 value)
{
    // Red is the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace {

// setColor(role, colour) sets these three.
constexpr QPalette::ColorGroup kColorGroups[] = {QPalette::Active, QPalette::Inactive,
                                                 QPalette::Disabled};

// The families differ only in their idle face and their two borders.
TkyColors family(quint32 idle, quint32 border, quint32 warning)
{
    using namespace kyColor;
    // The values are positional and must follow the order in which TkyColors takes its colours.
    return {ColorFromBGR(idle),   ColorFromBGR(White),   ColorFromBGR(Orange), ColorFromBGR(Cream),
            ColorFromBGR(border), ColorFromBGR(warning), ColorFromBGR(Red)};
}

// One query shared by all controls; as a function-local static it is constructed at the first
// call, whatever the order of static initialisation.
std::function<bool()> &applicationActiveQuery()
{
    static std::function<bool()> query;
    return query;
}

bool applicationActive()
{
    if (const std::function<bool()> &query = applicationActiveQuery())
        return query();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace

void TkyAppearance::SetApplicationActiveQuery(std::function<bool()> query)
{
    applicationActiveQuery() = std::move(query);
}

TkyColors TkyColors::Edits()
{
    return family(kyColor::LightGrey, kyColor::White, kyColor::LightGrey);
}

TkyColors TkyColors::FramedBoxes()
{
    return family(kyColor::LightGrey, kyColor::FrameGrey, kyColor::FrameGrey);
}

TkyColors TkyColors::CheckControls()
{
    return family(kyColor::White, kyColor::White, kyColor::LightGrey);
}

// Only the border colour is set here; the background reaches the palette with the first ApplyLook.
TkyAppearance::TkyAppearance(QWidget *control, const TkyColors &colors)
    : FControl(control)
    , FColors(colors)
    , FCurrentColorBorder(colors.ColorBorderNormal)
{
    Q_ASSERT(control);
}

TkyAppearance::~TkyAppearance()
{
    // The connected lambda captures this, while its context object is the widget, which can
    // outlive this part: in TFramedBoxes, QWidget is the first base and is destroyed last.
    QObject::disconnect(FActivation);
    if (FXMLError)
        UnsubscribeFromFlasher(FControl);
}

void TkyAppearance::UpdateFlashColor()
{
    if (!FXMLError)
        return;
    FCurrentColorBorder = BlendFlashColor(FColors.ColorBorderNormal, FColors.ColorBorderError);
    RedrawBorder();
}

void TkyAppearance::SetColorFocused(const QColor &value)
{
    FColors.ColorFocused = value;
    ApplyLook();
}

void TkyAppearance::SetColorHotTrack(const QColor &value)
{
    FColors.ColorHotTrack = value;
    ApplyLook();
}

void TkyAppearance::SetColorDisabled(const QColor &value)
{
    FColors.ColorDisabled = value;
    ApplyLook();
}

void TkyAppearance::SetColor(const QColor &value)
{
    FColors.Color = value;
    ApplyLook();
}

void TkyAppearance::SetSelType(TSelType value)
{
    if (value == FSelType || FFreezeSelType)
        return;
    // Changes to or from stDisabled go through even while the application is inactive. Any other
    // change is dropped here, and the state is read from the control on activation.
    const bool enabling = value == stDisabled || FSelType == stDisabled;
    if (!enabling && !applicationActive()) {
        RefreshLookOnActivation();
        return;
    }
    FSelType = value;
    ApplyLook();
}

void TkyAppearance::RefreshLookOnActivation()
{
    // One pending connection is enough for several missed changes, since the handler looks at the
    // control's state at that moment.
    if (FActivation)
        return;
    FActivation =
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, FControl,
                         [this](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive)
                                 return;
                             QObject::disconnect(FActivation);
                             // Cleared before SetSelType, which may find the application inactive
                             // and need to connect again.
                             FActivation = {};
                             // Disabled outranks focus, and focus outranks the mouse.
                             if (!FControl->isEnabled())
                                 SetSelType(stDisabled);
                             else if (FControl->hasFocus())
                                 SetSelType(stFocused);
                             else
                                 SetSelType(FControl->underMouse() ? stHotTrack : stNormal);
                         });
}

QColor TkyAppearance::StateColor() const
{
    switch (FSelType) {
    case stDisabled:
        return FColors.ColorDisabled;
    case stHotTrack:
        return FColors.ColorHotTrack;
    case stFocused:
        return FColors.ColorFocused;
    case stNormal:
        break;
    }
    return FColors.Color;
}

void TkyAppearance::ShowXMLError(bool value, const QString &errorString)
{
    if (value == FXMLError) {
        // The message may change while the error stays.
        if (value)
            FControl->setToolTip(errorString);
        return;
    }
    if (value) {
        // Saved only when the error begins. Saving it again on a changed message would store the
        // error text as the normal hint, and clearing the error would then restore that text.
        FHintNoXMLError = FControl->toolTip();
        FControl->setToolTip(errorString);
        // Set at once, because with flashing off subscribing starts no timer and no tick would
        // colour the border.
        FCurrentColorBorder = FColors.ColorBorderError;
        SubscribeToFlasher(FControl);
    } else {
        UnsubscribeFromFlasher(FControl);
        FControl->setToolTip(FHintNoXMLError);
        FCurrentColorBorder = FColors.ColorBorderNormal;
    }
    FXMLError = value;
    RedrawBorder();
}

void TkyAppearance::LookFocusIn()
{
    SetSelType(stFocused);
}

void TkyAppearance::LookFocusOut()
{
    SetSelType(FControl->underMouse() ? stHotTrack : stNormal);
}

void TkyAppearance::LookMouseEnter()
{
    // A focused control keeps its focus colour while the mouse passes over it; LookFocusOut picks
    // the hover state up later.
    if (!FControl->hasFocus())
        SetSelType(stHotTrack);
}

void TkyAppearance::LookMouseLeave()
{
    if (!FControl->hasFocus())
        SetSelType(stNormal);
}

void TkyAppearance::LookEnabledChanged()
{
    SetSelType(FControl->isEnabled() ? stNormal : stDisabled);
}

void TkyAppearance::ApplyLook()
{
    const QColor color = StateColor();
    QPalette palette = FControl->palette();
    // A page applies the look to every control it builds, most of them already showing it: a
    // palette set again is resolved, propagated and announced to the control for nothing.
    const bool shown =
        std::all_of(std::begin(kColorGroups), std::end(kColorGroups), [&](QPalette::ColorGroup g) {
            // An equal colour that is merely inherited does not count as shown, since it could
            // change with the parent's palette.
            return palette.isBrushSet(g, QPalette::Base) &&
                   palette.color(g, QPalette::Base) == color;
        });
    if (!shown) {
        palette.setColor(QPalette::Base, color);
        FControl->setPalette(palette);
    }
    // Repaints even when the palette was already right, so callers can rely on a redraw.
    FControl->update();
}

void TkyAppearance::RedrawBorder()
{
    const QRect outer = FControl->rect();
    // Only a frame two pixels wide is repainted: for a 100 by 26 control the inner 96 by 22 is
    // left out. A control that draws frames further inside must override this, as TFramedBoxes
    // does.
    FControl->update(QRegion(outer).subtracted(QRegion(outer.adjusted(2, 2, -2, -2))));
}
