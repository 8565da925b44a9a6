#pragma once

#include "framework/controls/ky4flasher.h"

#include <QColor>
#include <QMetaObject>
#include <QString>

#include <functional>

class QWidget;

// The look state of an input control; its background takes the colour of the state.
enum TSelType { stNormal, stDisabled, stHotTrack, stFocused };

// A colour written as a 0x00BBGGRR value, blue byte first, as the colour table below holds it:
// ColorFromBGR(0x9FDBFF) is light orange.
QColor ColorFromBGR(quint32 value);

// The colours of the input controls, the one table every control and painter takes them from.
namespace kyColor {
inline constexpr quint32 White = 0xFFFFFF;      // paper; a check control at rest
inline constexpr quint32 LightGrey = 0xEEEEEE;  // an edit or framed box at rest
inline constexpr quint32 Orange = 0x9FDBFF;     // light orange: focused
inline constexpr quint32 Cream = 0xD5EFFF;      // under the pointer; hint windows
inline constexpr quint32 FrameGrey = 0x808080;  // frames of boxes and check controls; rules
inline constexpr quint32 GrayedFace = 0xC0C0C0; // the face of a grayed check box
inline constexpr quint32 Red = 0x0000FF;        // the border of a control that shows an error
} // namespace kyColor

// The state backgrounds and border colours of one family of input controls.
struct TkyColors
{
    QColor Color;              // stNormal
    QColor ColorDisabled;      // stDisabled
    QColor ColorFocused;       // stFocused
    QColor ColorHotTrack;      // stHotTrack
    QColor ColorBorderNormal;  // border without error
    QColor ColorBorderWarning; // offered to the flasher; no state uses it
    QColor ColorBorderError;   // border while an error is shown

    static TkyColors Edits();         // edits and memos: the border is white, invisible on paper
    static TkyColors FramedBoxes();   // framed boxes: the border is grey
    static TkyColors CheckControls(); // check boxes and radio buttons: white when idle
};

// The face through which the error flasher reaches a control.
class IkyAppearance : public IkyFlashSubscriber
{
public:
    virtual QColor ColorFocused() const = 0;
    virtual void SetColorFocused(const QColor &value) = 0;
    virtual QColor ColorHotTrack() const = 0;
    virtual void SetColorHotTrack(const QColor &value) = 0;
    virtual QColor ColorDisabled() const = 0;
    virtual void SetColorDisabled(const QColor &value) = 0;
    virtual QColor Color() const = 0;
    virtual void SetColor(const QColor &value) = 0;
    virtual QColor ColorBorderNormal() const = 0;
    virtual void SetColorBorderNormal(const QColor &value) = 0;
    virtual QColor ColorBorderWarning() const = 0;
    virtual void SetColorBorderWarning(const QColor &value) = 0;
    virtual QColor ColorBorderError() const = 0;
    virtual void SetColorBorderError(const QColor &value) = 0;
};

// The look every XML-bound input control shares: the state colours, the look state and the error
// display (the tooltip replaced by the message, the border in the error colour, blinking through
// the flasher). A control derives from its Qt widget class first and from this second, passes
// itself as the widget, forwards IkyXMLInputControl::ShowXMLError to ShowXMLError here, calls the
// Look... triggers from its events and paints its border in CurrentColorBorder().
class TkyAppearance : public IkyAppearance
{
public:
    TkyAppearance(QWidget *control, const TkyColors &colors);
    ~TkyAppearance() override; // leaves the flasher
    TkyAppearance(const TkyAppearance &) = delete;
    TkyAppearance &operator=(const TkyAppearance &) = delete;

    // ---- IkyAppearance: background writes repaint, border writes only store ----
    void UpdateFlashColor() override;
    QColor ColorFocused() const override { return FColors.ColorFocused; }
    void SetColorFocused(const QColor &value) override;
    QColor ColorHotTrack() const override { return FColors.ColorHotTrack; }
    void SetColorHotTrack(const QColor &value) override;
    QColor ColorDisabled() const override { return FColors.ColorDisabled; }
    void SetColorDisabled(const QColor &value) override;
    QColor Color() const override { return FColors.Color; }
    void SetColor(const QColor &value) override;
    QColor ColorBorderNormal() const override { return FColors.ColorBorderNormal; }
    void SetColorBorderNormal(const QColor &value) override { FColors.ColorBorderNormal = value; }
    QColor ColorBorderWarning() const override { return FColors.ColorBorderWarning; }
    void SetColorBorderWarning(const QColor &value) override { FColors.ColorBorderWarning = value; }
    QColor ColorBorderError() const override { return FColors.ColorBorderError; }
    void SetColorBorderError(const QColor &value) override { FColors.ColorBorderError = value; }

    // ---- look state ----
    TSelType SelType() const { return FSelType; }
    // Ignored while frozen, and (except into and out of stDisabled) while the application is not
    // active, so that switching to another program keeps the focused look. A change ignored for
    // that is made up once the program is active again, from where the control then stands: the
    // click that brought the program back may have put the focus elsewhere.
    void SetSelType(TSelType value);
    // Whether the program is the active one; tests stand in for another program taking over.
    // Empty: the application's own state.
    static void SetApplicationActiveQuery(std::function<bool()> query);
    bool FreezeSelType() const { return FFreezeSelType; }
    void SetFreezeSelType(bool value) { FFreezeSelType = value; }
    // The background of the current look state.
    QColor StateColor() const;

    // ---- error display ----
    void ShowXMLError(bool value, const QString &errorString);
    bool XMLError() const { return FXMLError; }
    const QString &HintNoXMLError() const { return FHintNoXMLError; }
    QColor CurrentColorBorder() const { return FCurrentColorBorder; }

protected:
    // The look triggers shared by the controls.
    void LookFocusIn();
    void LookFocusOut();
    void LookMouseEnter();
    void LookMouseLeave();
    void LookEnabledChanged();

    // Shows the state colour; the default sets the widget's base colour and repaints it.
    virtual void ApplyLook();
    // Repaints the border only; the default repaints the widget's two outer pixel rings.
    virtual void RedrawBorder();

    QWidget *AppearanceControl() const { return FControl; }

private:
    void RefreshLookOnActivation();

    QWidget *FControl; // not owned: the control this look belongs to
    TkyColors FColors;
    QColor FCurrentColorBorder;
    TSelType FSelType = stNormal;
    bool FFreezeSelType = false;
    bool FXMLError = false;
    QString FHintNoXMLError;
    QMetaObject::Connection FActivation; // while a look change waits for the program's return
};
