#pragma once

#include "framework/controls/kyappearance.h"

#include <QString>
#include <QWidget>

#include <functional>

class QPainter;
class TPrintable;
class TkyRadioButtonGroup;

// Asked before a check control changes; setting allowChange to false refuses the change.
using TCheckEvent = std::function<void(QObject *sender, bool &allowChange)>;
// Told that something happened to sender.
using TControlEvent = std::function<void(QObject *sender)>;

// Where the caption stands: taRightJustify puts the glyph on the left and the caption to its
// right; taLeftJustify puts the caption on the left and the glyph at the right edge.
enum TCRAlignment { taLeftJustify, taRightJustify };

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// The box of a check box drawn at where, size pixels square: a face in the look state's colour
// (silver when grayed) inside a grey frame, and a black cross when checked. The marks sit on a
// 13-cell grid of the box: the frame on the second ring, the cross across the middle seven cells.
void PaintCheckBoxOnCanvas(QPainter &painter, QPoint where, int size, TSelType selType,
                           TCheckBoxState state, const IkyAppearance &colors);
// The round option of a radio button: a face (colors.Color(), white, cream or orange by look) in
// a grey ring, and a black dot when checked; outside the ring the control's background shows.
// The marks sit on a 12-cell grid: the ring on the second ring of cells, the dot over the middle
// four.
void PaintRadioButtonOnCanvas(QPainter &painter, QPoint where, int size, TSelType selType,
                              bool checked, const IkyAppearance &colors);

// An owner-drawn control with a square glyph and a caption: the common part of TkyCheckBox and
// TkyRadioButton. It prints through its own painting.
//
// Three ways change Checked:
//   SetChecked       asks OnCheckedTrue / OnCheckedFalse first and stops when refused; then as
//                    SetCheckedNQ.
//   SetCheckedNQ     asks nobody; the other members of its group are unchecked (each through
//                    their SetChecked), then OnCheckChanged fires and the group tells its bound
//                    handlers.
//   SetCheckedSilent asks and tells nobody; the other members of its group are unchecked as
//                    silently.
// None of them tells the handlers bound to the control itself: a check box tells its own handlers
// only when the user toggles it or when its XML value changes it.
class TCRBase : public QWidget, public TkyAppearance
{
    Q_OBJECT
public:
    explicit TCRBase(QWidget *parent = nullptr);
    ~TCRBase() override; // leaves its group

    // ---- state ----
    virtual bool GetChecked() const { return FChecked; }
    bool Checked() const { return GetChecked(); }
    virtual void SetChecked(bool value);
    virtual void SetCheckedNQ(bool value);
    virtual void SetCheckedSilent(bool value);
    const TCheckEvent &OnCheckedTrue() const { return FOnCheckedTrue; }
    void SetOnCheckedTrue(TCheckEvent value) { FOnCheckedTrue = std::move(value); }
    const TCheckEvent &OnCheckedFalse() const { return FOnCheckedFalse; }
    void SetOnCheckedFalse(TCheckEvent value) { FOnCheckedFalse = std::move(value); }
    const TControlEvent &OnCheckChanged() const { return FOnCheckChanged; }
    void SetOnCheckChanged(TControlEvent value) { FOnCheckChanged = std::move(value); }
    // Fires after a click of the user (mouse, space key, accelerator) or Click().
    const TControlEvent &OnClick() const { return FOnClick; }
    void SetOnClick(TControlEvent value) { FOnClick = std::move(value); }

    // ---- values and group ----
    // The XML value the control stands for when checked.
    const QString &TxtChecked() const { return FTxtChecked; }
    virtual void SetTxtChecked(const QString &value);
    // Set by the group for a member whose value is the group's unchecked value.
    bool ForcedEmpty() const { return FForcedEmpty; }
    void SetForcedEmpty(bool value) { FForcedEmpty = value; }
    TkyRadioButtonGroup *RadioButtonGroup() const { return FRadioButtonGroup; }
    // Leaves the old group and joins the new one. Joining throws Exception when the group
    // already holds the control's value; the control then belongs to no group.
    void SetRadioButtonGroup(TkyRadioButtonGroup *value);

    // ---- caption and look ----
    const QString &Caption() const { return FCaption; }
    // A "&" marks the accelerator letter; the caption is drawn as it stands.
    void SetCaption(const QString &value);
    TCRAlignment Alignment() const { return FAlignment; }
    virtual void SetAlignment(TCRAlignment value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    int MaxLabelWidth() const { return FMaxLabelWidth; }
    void SetMaxLabelWidth(int value);
    // Only the caption area is filled with the background.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    // The edge of the square glyph: the font's pixel height.
    int BoxSize() const { return FBoxSize; }
    // Scales the geometry, the font, BoxSize and MaxLabelWidth by multiplier / divider.
    void ChangeScale(int multiplier, int divider);
    // The background now: the colour of the look state, taken when the look state last changed.
    QColor CurrentColor() const { return FCurrentColor; }
    bool ClicksDisabled() const { return FClicksDisabled; }

    // ---- geometry ----
    // The strip of width BoxSize * 7 / 4 at the glyph's side.
    QRect GlyphArea() const;
    // The rest, one pixel off the glyph area, at most MaxLabelWidth wide (kept at the far edge).
    QRect CaptionArea() const;
    // Where the glyph's top-left corner goes: centred in the glyph area.
    QPoint GlyphPosition() const;
    // The caption's text rectangle: its measured height centred vertically in the caption area
    // shrunk by one pixel.
    QRect CaptionTextRect() const;

    // ---- user actions ----
    // The button's click: what the control does when clicked, then OnClick. Nothing while
    // clicks are disabled.
    void Click();

    // ---- printing ----
    TPrintable *PrintSettings() const { return FPrintSettings; }
    // The control's own painting without the focus rectangle; nothing for a hidden control.
    void DoPrintTo(QPainter *painter, int x, int y);

protected:
    // What a click does: a check box toggles, a radio button flips.
    virtual void ClickAction() = 0;
    virtual void PaintBackground(QPainter &painter) = 0;
    virtual void PaintCaption(QPainter &painter, bool printing);
    virtual void PaintGlyph(QPainter &painter) = 0;
    void Paint(QPainter &painter, bool printing);
    // Stores Checked; a subclass keeps its own state in step. Repaints.
    virtual void StoreChecked(bool value);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

    void ApplyLook() override;
    void RedrawBorder() override {} // these controls draw no border

private:
    friend class TkyRadioButtonGroup;
    void Press(QMouseEvent *event);

    QString FCaption;
    int FShortcutId = 0;
    TCRAlignment FAlignment = taRightJustify;
    int FBoxSize = 16;
    bool FChecked = false;
    bool FWordWrap = true;
    int FMaxLabelWidth = 0;
    QString FTxtChecked;
    TCheckEvent FOnCheckedTrue;
    TCheckEvent FOnCheckedFalse;
    TControlEvent FOnCheckChanged;
    TControlEvent FOnClick;
    bool FForcedEmpty = false;
    TkyRadioButtonGroup *FRadioButtonGroup = nullptr; // not owned; the group clears it when freed
    bool FClicksDisabled = false;
    bool FPressed = false;
    bool FTransparent = false;
    QColor FCurrentColor;
    TSelType FLookSelType = stNormal; // the look state FCurrentColor was taken for
    TPrintable *FPrintSettings;       // owned (a Qt child)
};
