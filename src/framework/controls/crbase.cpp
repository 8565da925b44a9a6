/*
 * Runs the behaviour a check box and a radio button share: painting, clicking, focus, caption and
 * group membership. Mouse, space key and accelerator all end in Click(), which runs the subclass's
 * ClickAction and then OnClick. A new checked state passes through StoreChecked, with the group's
 * other members dealt with before it. Screen and paper share Paint(), so the two differ only in
 * the focus rectangle and the painter's origin. The box size follows the font, and the glyph and
 * caption areas are worked out from it at each call.
 */
#include "framework/controls/crbase.h"

#include "framework/controls/controlpalette.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/printable.h"
#include "framework/controls/textmeasure.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest whole number, halves away from zero: 5 * 3 / 2 gives 8 and -5 * 3 / 2
// gives -8. The divider must not be 0; ChangeScale checks that before it calls.
int MulDiv(int value, int multiplier, int divider)
{
    return int(std::lround(double(value) * multiplier / divider));
}

// Measuring and drawing both take their flags from here, so the measured height matches the lines
// that are drawn. Without word wrap, line breaks in the caption count as spaces.
int CaptionFlags(bool wordWrap)
{
    return Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

} // namespace

void PaintCheckBoxOnCanvas(QPainter &painter, QPoint where, int size, TSelType selType,
                           TCheckBoxState state, const IkyAppearance &colors)
{
    if (size <= 0)
        return;
    const QColor frameGrey = ColorFromBGR(kyColor::FrameGrey);
    QColor face;
    // Grayed wins over the look state: such a box keeps its face even when it is hot or focused.
    if (state == cbGrayed) {
        face = ColorFromBGR(kyColor::GrayedFace);
    } else {
        switch (selType) {
        case stHotTrack:
            face = colors.ColorHotTrack();
            break;
        case stFocused:
            face = colors.ColorFocused();
            break;
        case stNormal:
        case stDisabled:
            face = colors.ColorDisabled();
            break;
        }
    }
    painter.save();
    painter.translate(where);
    painter.fillRect(QRect(0, 0, size, size), face);
    // The frame is snapped to whole pixels, so that it stays sharp at every box size.
    const int cell = std::max(1, int(std::lround(size / 13.0)));
    // A box of 26 has cells of 2 and a frame 22 wide starting at 2. A box of 1 or 2 leaves no
    // width for a frame, so only the face is drawn.
    const QRect frame(cell, cell, size - 2 * cell, size - 2 * cell);
    if (frame.width() > 0) {
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), cell), frameGrey);
        // QRect's bottom() is the last row inside it, hence the + 1: in a box of 26 it is 23, and
        // the bar covers rows 22 and 23. The right bar below follows the same rule.
        painter.fillRect(QRect(frame.left(), frame.bottom() - cell + 1, frame.width(), cell),
                         frameGrey);
        painter.fillRect(QRect(frame.left(), frame.top(), cell, frame.height()), frameGrey);
        painter.fillRect(QRect(frame.right() - cell + 1, frame.top(), cell, frame.height()),
                         frameGrey);
    }
    if (state == cbChecked) {
        // Unlike the frame, the cross is not snapped to pixels. In a box of 13 its arms run from
        // 3.5 to 9.5 around the centre 6.5.
        const qreal unit = size / 13.0;
        const qreal centre = size / 2.0;
        const qreal arm = 3 * unit;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.6 * unit, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(centre - arm, centre - arm), QPointF(centre + arm, centre + arm));
        painter.drawLine(QPointF(centre + arm, centre - arm), QPointF(centre - arm, centre + arm));
    }
    painter.restore();
}

void PaintRadioButtonOnCanvas(QPainter &painter, QPoint where, int size, TSelType selType,
                              bool checked, const IkyAppearance &colors)
{
    if (size <= 0)
        return;
    // The faces of the look states are fixed; only the idle one follows the control.
    QColor face;
    switch (selType) {
    case stNormal:
        face = colors.Color();
        break;
    case stDisabled:
        face = ColorFromBGR(kyColor::White);
        break;
    case stHotTrack:
        face = ColorFromBGR(kyColor::Cream);
        break;
    case stFocused:
        face = ColorFromBGR(kyColor::Orange);
        break;
    }
    const qreal unit = size / 12.0;
    painter.save();
    painter.translate(where);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(QRectF(unit, unit, 10 * unit, 10 * unit));
    painter.setPen(QPen(ColorFromBGR(kyColor::FrameGrey), unit));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its path, so the path lies half a unit inside the face's edge. At size 24
    // the face spans 2 to 22, the path 3 to 21, and the ring of width 2 ends exactly on the face's
    // edge.
    painter.drawEllipse(QRectF(1.5 * unit, 1.5 * unit, 9 * unit, 9 * unit));
    painter.setPen(Qt::NoPen);
    // An unchecked button gets its dot in the face's colour, which leaves no mark.
    painter.setBrush(checked ? QColor(Qt::black) : face);
    painter.drawEllipse(QRectF(4 * unit, 4 * unit, 4 * unit, 4 * unit));
    painter.restore();
}

TCRBase::TCRBase(QWidget *parent)
    : QWidget(parent)
    , TkyAppearance(this, TkyColors::CheckControls())
    , FCurrentColor(Qt::white)
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{
    // The control takes the focus itself on a press, so that a press it cannot focus is dropped.
    setFocusPolicy(Qt::TabFocus);
    setFont(DefaultControlFont());
    static TControlPalette black;
    setPalette(black.Over(palette(), {{QPalette::All, QPalette::WindowText, Qt::black}}));
    // QFontInfo gives the size in pixels even for a font set in points, where QFont's own
    // pixelSize() is -1. It is read here as well as in changeEvent, because setting an equal font
    // sends no change event.
    FBoxSize = std::abs(QFontInfo(font()).pixelSize());
}

// The group keeps a plain pointer to each member, so a control must leave before it is gone. A
// group freed earlier has already cleared FRadioButtonGroup.
TCRBase::~TCRBase()
{
    if (FRadioButtonGroup)
        FRadioButtonGroup->Unsubscribe(this);
}

void TCRBase::SetChecked(bool value)
{
    if (value == GetChecked())
        return;
    // Starts as true, so a missing handler, or one that leaves it alone, lets the change through.
    // Setting the value the control already has asks nobody.
    bool allowChange = true;
    const TCheckEvent &ask = value ? FOnCheckedTrue : FOnCheckedFalse;
    if (ask)
        ask(this, allowChange);
    if (allowChange)
        SetCheckedNQ(value);
}

void TCRBase::SetCheckedNQ(bool value)
{
    if (value == GetChecked())
        return;
    // The siblings come first, so their handlers still see this control's old state.
    // OnCheckChanged and the group's handlers run after StoreChecked and see the new one.
    if (FRadioButtonGroup)
        FRadioButtonGroup->UncheckSiblings(this);
    StoreChecked(value);
    if (FOnCheckChanged)
        FOnCheckChanged(this);
    if (FRadioButtonGroup)
        FRadioButtonGroup->RadioButtonChanged();
}

void TCRBase::SetCheckedSilent(bool value)
{
    if (value == GetChecked())
        return;
    // Only checking clears the others. The calls to them pass false, which skips this branch, so
    // they do not go round the group again.
    if (value && FRadioButtonGroup) {
        for (TCRBase *member : FRadioButtonGroup->Members())
            if (member != this)
                member->SetCheckedSilent(false);
    }
    StoreChecked(value);
}

void TCRBase::StoreChecked(bool value)
{
    FChecked = value;
    update();
}

void TCRBase::SetTxtChecked(const QString &value)
{
    FTxtChecked = value;
}

void TCRBase::SetRadioButtonGroup(TkyRadioButtonGroup *value)
{
    if (value == FRadioButtonGroup)
        return;
    if (FRadioButtonGroup)
        FRadioButtonGroup->Unsubscribe(this);
    // Cleared first: a group that refuses the control must not keep being told by it.
    FRadioButtonGroup = nullptr;
    if (value)
        value->Subscribe(this);
    FRadioButtonGroup = value;
}

void TCRBase::SetCaption(const QString &value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    // The old accelerator is released first, or its letter would go on clicking the control. An id
    // of 0 means that none is held.
    if (FShortcutId) {
        releaseShortcut(FShortcutId);
        FShortcutId = 0;
    }
    // Gives Alt and the letter after the "&", so "&Save" yields Alt+S, or an empty sequence when
    // the caption marks no letter.
    const QKeySequence accelerator = QKeySequence::mnemonic(value);
    if (!accelerator.isEmpty())
        FShortcutId = grabShortcut(accelerator);
    update();
}

void TCRBase::SetAlignment(TCRAlignment value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    update();
}

void TCRBase::SetWordWrap(bool value)
{
    if (value == FWordWrap)
        return;
    FWordWrap = value;
    update();
}

void TCRBase::SetMaxLabelWidth(int value)
{
    if (value == FMaxLabelWidth)
        return;
    FMaxLabelWidth = value;
    update();
}

void TCRBase::SetTransparent(bool value)
{
    if (value == FTransparent)
        return;
    FTransparent = value;
    update();
}

// A zero divider changes nothing. With 3 / 2 a width of 101 becomes 152. A MaxLabelWidth of 0
// stays 0, which means no limit.
void TCRBase::ChangeScale(int multiplier, int divider)
{
    if (divider == 0)
        return;
    const int boxSize = FBoxSize;
    setGeometry(MulDiv(x(), multiplier, divider), MulDiv(y(), multiplier, divider),
                MulDiv(width(), multiplier, divider), MulDiv(height(), multiplier, divider));
    QFont scaled = font();
    // A pixel size must be above 0, so a strong reduction stops at 1.
    scaled.setPixelSize(std::max(1, MulDiv(QFontInfo(font()).pixelSize(), multiplier, divider)));
    setFont(scaled); // BoxSize follows the font, and is then scaled from its old value
    FBoxSize = MulDiv(boxSize, multiplier, divider);
    FMaxLabelWidth = MulDiv(FMaxLabelWidth, multiplier, divider);
    update();
}

QRect TCRBase::GlyphArea() const
{
    // Whole-number division: a box of 16 gives a strip of 28, a box of 15 gives 26.
    const int glyphWidth = FBoxSize * 7 / 4;
    if (FAlignment == taRightJustify)
        return QRect(0, 0, glyphWidth, height());
    return QRect(width() - glyphWidth, 0, glyphWidth, height());
}

QRect TCRBase::CaptionArea() const
{
    const int glyphWidth = FBoxSize * 7 / 4;
    if (FAlignment == taRightJustify) {
        // With a box of 16 and a width of 200 the glyph takes 0 to 27 and the caption 29 to 199. A
        // MaxLabelWidth of 100 moves the caption's left edge to 100, so it ends at the same right
        // edge.
        QRect area(glyphWidth + 1, 0, width() - glyphWidth - 1, height());
        if (FMaxLabelWidth > 0 && FMaxLabelWidth < area.width())
            area.setLeft(area.right() + 1 - FMaxLabelWidth);
        return area;
    }
    QRect area(0, 0, width() - glyphWidth - 1, height());
    if (FMaxLabelWidth > 0 && FMaxLabelWidth < area.width())
        area.setWidth(FMaxLabelWidth);
    return area;
}

QPoint TCRBase::GlyphPosition() const
{
    const QRect area = GlyphArea();
    return {area.left() + (area.width() - FBoxSize) / 2,
            area.top() + (area.height() - FBoxSize) / 2};
}

QRect TCRBase::CaptionTextRect() const
{
    const QRect area = CaptionArea().adjusted(1, 1, -1, -1);
    // As much room as the caption takes on screen or on paper, whichever is more.
    QRect text = textmeasure::ScreenAndPaperRect(font(), area, CaptionFlags(FWordWrap), FCaption);
    // In a control 22 high the area has 20 rows from row 1, so text 14 high starts at row 4. Text
    // higher than the area gets a negative offset and sticks out above and below: at 30 high it
    // starts at -4.
    text.moveTop(area.top() + (area.height() - text.height()) / 2);
    return text;
}

void TCRBase::PaintCaption(QPainter &painter, bool printing)
{
    const QRect text = CaptionTextRect();
    painter.save();
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    // Wrapped in the caption's whole width, as it was measured: in the narrower width of the
    // lines the screen shows, a printer's wider glyphs would wrap a line more than the box holds.
    const QRect wrapped(text.topLeft(),
                        QPoint(CaptionArea().adjusted(1, 1, -1, -1).right(), text.bottom()));
    painter.drawText(wrapped, CaptionFlags(FWordWrap), FCaption);
    if (!printing && hasFocus() && !FCaption.isEmpty()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // drawRect covers one pixel more than the rectangle's width and height, so after this
        // adjustment the dots run one pixel outside the text on all four sides.
        painter.drawRect(text.adjusted(-1, -1, 0, 0));
    }
    painter.restore();
}

// The order matters: the background would cover a caption or glyph drawn before it.
void TCRBase::Paint(QPainter &painter, bool printing)
{
    PaintBackground(painter);
    PaintCaption(painter, printing);
    PaintGlyph(painter);
}

void TCRBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter, false);
}

void TCRBase::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    painter->save();
    // The painting code works from the control's own corner at 0, 0, so the painter is moved to
    // the place on the page.
    painter->translate(x, y);
    Paint(*painter, true);
    painter->restore();
}

void TCRBase::Click()
{
    if (FClicksDisabled)
        return;
    ClickAction();
    if (FOnClick)
        FOnClick(this);
}

void TCRBase::Press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!hasFocus()) {
        // setFocus runs focus handlers before it returns. A Click() called from one of them does
        // nothing while this is set.
        FClicksDisabled = true;
        setFocus(Qt::MouseFocusReason);
        FClicksDisabled = false;
        // The window's focus, not the application's: a press in an inactive window still counts,
        // but not one whose focus another control kept.
        if (window()->focusWidget() != this)
            return;
    }
    FPressed = true;
}

void TCRBase::mousePressEvent(QMouseEvent *event)
{
    Press(event);
}

// Qt sends the second press of a quick pair as a double click. Without this the second of two fast
// clicks would be lost.
void TCRBase::mouseDoubleClickEvent(QMouseEvent *event)
{
    Press(event);
}

void TCRBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !FPressed)
        return;
    // Cleared before the click, so a handler that opens a dialog finds the press finished. A
    // release outside the control ends the press without a click.
    FPressed = false;
    if (rect().contains(event->position().toPoint()))
        Click();
}

void TCRBase::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // A held space key clicks once; its repeats are swallowed here. Space with a modifier goes
        // on to QWidget like other keys.
        if (!event->isAutoRepeat())
            Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TCRBase::event(QEvent *event)
{
    // An accelerator taken with grabShortcut arrives as this event and not as a key press. The
    // last test keeps an id of 0 from matching when no accelerator is held.
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent *>(event)->shortcutId() == FShortcutId && FShortcutId) {
        setFocus(Qt::ShortcutFocusReason);
        Click();
        return true;
    }
    return QWidget::event(event);
}

void TCRBase::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    LookFocusIn();
    update();
}

void TCRBase::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // A press does not outlive the focus: a button released after the focus has gone does not
    // click.
    FPressed = false;
    LookFocusOut();
    update();
}

void TCRBase::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    LookMouseEnter();
}

void TCRBase::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    LookMouseLeave();
}

void TCRBase::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Drops a scaled box size too, which is why ChangeScale sets its own after setFont.
        FBoxSize = std::abs(QFontInfo(font()).pixelSize());
        update();
    } else if (event->type() == QEvent::EnabledChange) {
        LookEnabledChanged();
    }
}

void TCRBase::ApplyLook()
{
    // The background takes a new state colour only when the look state changes; the glyph, which
    // reads the colours as it is drawn, shows it at once.
    if (SelType() != FLookSelType) {
        FLookSelType = SelType();
        FCurrentColor = StateColor();
    }
    update();
}

#include "moc_crbase.cpp"
