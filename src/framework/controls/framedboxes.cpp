/*
 * A row of framed one-character cells that edits, draws and prints a short bound value such as a
 * date. A value set from outside goes through ShowValue, which fits it to the cells and keeps the
 * original aside when the cells read back differently; typing, deleting and pasting drop that
 * original, and Change then refreshes the error mark and tells the listeners. The selection is
 * held twice, as FSelStart and FSelEnd and as FCol with the grid range, so ApplySelection and
 * SyncSelectionFromGrid have to bring the two together after a move.
 */
#include "framework/controls/framedboxes.h"

#include "framework/controls/printable.h"
#include "framework/kynodehandler.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TFramedBoxes::TFramedBoxes(QWidget *parent)
    : QWidget(parent)
    , TkyBoundControl(this)
    , TkyAppearance(this, TkyColors::FramedBoxes())
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
    , FCurrentColor(TkyColors::FramedBoxes().Color)
{
    // Focus comes from clicks on a cell only, which mousePressEvent grants itself.
    setFocusPolicy(Qt::TabFocus);
    // paintEvent fills the whole rectangle itself, so Qt need not erase it first; a pixel left
    // unpainted there would show stale content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(DefaultControlFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    // This must be the first entry: index 0 holds the set shared by cells without one of their
    // own, and SetColCount then pads the list with an empty entry for each cell.
    FValidValues.append(u"0123456789"_s);
    SetColCount(4);
    resize(width(), FDefaultRowHeight);
    AfterConstruction();
}

TFramedBoxes::~TFramedBoxes() = default;

// ---- cells --------------------------------------------------------------------------------------

void TFramedBoxes::SetColCount(int value)
{
    // A row has at least one cell, which the clamps to value - 1 below and the division in
    // EnsureColumnWidths rely on.
    value = std::clamp(value, 1, kMaxColCount);
    if (value == FColCount)
        return;
    FColCount = value;
    // A new count empties the row: the old characters are not carried over, and no change is
    // announced.
    FValues = QList<QChar>(value);
    FFixedCellValues = QList<QChar>(value);
    // One entry more than there are cells, for the shared set at index 0; the sets of cells that
    // remain are kept.
    while (FValidValues.size() > value + 1)
        FValidValues.removeLast();
    while (FValidValues.size() < value + 1)
        FValidValues.append(QString());
    // No widget has this width, so the next EnsureColumnWidths computes the columns anew.
    FDistributedWidth = -1;
    FSelStart = std::min(FSelStart, value - 1);
    FSelEnd = std::min(FSelEnd, value - 1);
    FCol = std::min(FCol, value - 1);
    FGridSelLeft = std::min(FGridSelLeft, FCol);
    FGridSelRight = std::min(FGridSelRight, value - 1);
    update();
}

void TFramedBoxes::SetDefaultRowHeight(int value)
{
    FDefaultRowHeight = std::max(1, value);
    update();
}

void TFramedBoxes::DistributeColumnWidths()
{
    FDistributedWidth = -1;
    EnsureColumnWidths();
    update();
}

// Shares the width out so that the cells fill it exactly, giving each cell its part of what is
// still left. With a width of 100, a border of 1 and four cells, 99 is shared as 24, 25 and 25,
// and the last cell takes the remaining 25 plus the border, 26.
void TFramedBoxes::EnsureColumnWidths() const
{
    // The width is compared here as well as in resizeEvent, because Qt holds back the resize event
    // of a hidden widget until it is shown.
    if (FDistributedWidth == width() && FColWidths.size() == FColCount)
        return;
    FDistributedWidth = width();
    FColWidths.resize(FColCount);
    int remaining = width() - FBorderLineWidth;
    FDefaultColWidth = std::max(1, remaining / FColCount);
    for (int i = 0; i < FColCount - 1; ++i) {
        FColWidths[i] = std::max(0, remaining / (FColCount - i));
        remaining -= FColWidths[i];
    }
    FColWidths[FColCount - 1] = std::max(0, remaining + FBorderLineWidth);
}

int TFramedBoxes::ColWidth(int cell) const
{
    EnsureColumnWidths();
    return FColWidths.value(cell);
}

QRect TFramedBoxes::CellRect(int cell) const
{
    EnsureColumnWidths();
    int x = 0;
    for (int i = 0; i < cell && i < FColCount; ++i)
        x += FColWidths.at(i);
    return QRect(x, 0, FColWidths.value(cell), FDefaultRowHeight);
}

// The cell under a point, or -1 beside the cells. The row is FDefaultRowHeight high whatever the
// widget's height, so a point below it hits nothing.
int TFramedBoxes::CellAt(const QPoint &point) const
{
    if (point.y() < 0 || point.y() >= FDefaultRowHeight || point.x() < 0)
        return -1;
    EnsureColumnWidths();
    int right = 0;
    for (int i = 0; i < FColCount; ++i) {
        right += FColWidths.at(i);
        if (point.x() < right)
            return i;
    }
    return -1;
}

QString TFramedBoxes::DisplayText() const
{
    QString text;
    text.reserve(FColCount);
    for (QChar ch : FValues)
        text.append(ch.isNull() ? u' ' : ch);
    return text;
}

bool TFramedBoxes::IsFixedCell(int cell) const
{
    return cell >= 0 && cell < FColCount && FFixedCells.test(size_t(cell));
}

// toShow is what the cell draws and toSave what it adds to the value; a null toSave adds nothing,
// so a date can be drawn with dashes and stored without them.
void TFramedBoxes::SetCellToFixedValue(int cellNumber, QChar toShow, QChar toSave)
{
    if (cellNumber < 0 || cellNumber >= FColCount)
        return;
    FValues[cellNumber] = toShow;
    FFixedCellValues[cellNumber] = toSave;
    FFixedCells.set(size_t(cellNumber));
    update();
}

void TFramedBoxes::SetCellToNonFixedValue(int cellNumber)
{
    if (cellNumber < 0 || cellNumber >= FColCount)
        return;
    FFixedCellValues[cellNumber] = QChar();
    FFixedCells.reset(size_t(cellNumber));
    update();
}

// Index 0 is the shared set and index n + 1 the set of cell n. Characters already in the cells are
// not checked again.
void TFramedBoxes::SetValidValues(int index, const QString &value)
{
    if (index >= 0 && index < FValidValues.size())
        FValidValues[index] = value;
}

bool TFramedBoxes::IsValidChar(int cell, QChar ch) const
{
    if (cell < 0 || cell >= FColCount)
        return false;
    // A fixed cell accepts a blank or the character it writes, so text laid out cell by cell
    // passes through BlankInvalidChars with its separators intact.
    if (IsFixedCell(cell))
        return ch == u' ' ||
               (!FFixedCellValues.at(cell).isNull() && ch == FFixedCellValues.at(cell));
    const QString &own = FValidValues.at(cell + 1);
    return (own.isEmpty() ? FValidValues.at(0) : own).contains(ch);
}

bool TFramedBoxes::IsValidCharOrBlank(int cell, QChar ch) const
{
    return ch == u' ' || IsValidChar(cell, ch);
}

// ---- selection ----------------------------------------------------------------------------------

int TFramedBoxes::NextEditableCell(int cell) const
{
    for (int i = cell + 1; i < FColCount; ++i)
        if (!IsFixedCell(i))
            return i;
    return cell;
}

int TFramedBoxes::PrevEditableCell(int cell) const
{
    for (int i = cell - 1; i >= 0; --i)
        if (!IsFixedCell(i))
            return i;
    return cell;
}

int TFramedBoxes::FirstEditableCell() const
{
    return IsFixedCell(0) ? NextEditableCell(0) : 0;
}

// Makes one cell the whole grid selection. FSelStart and FSelEnd are left as they were, so a
// caller that goes on using them has to sync afterwards.
bool TFramedBoxes::MoveCurrent(int cell)
{
    if (cell < 0 || cell >= FColCount || IsFixedCell(cell))
        return false; // the row never makes a fixed cell current
    FCol = cell;
    FGridSelLeft = cell;
    FGridSelRight = cell;
    return true;
}

// The target becomes the current cell, the end that moves, while the range is stored in order. A
// fixed target leaves the selection as it was.
void TFramedBoxes::SetGridSelection(int anchor, int target)
{
    if (target < 0 || target >= FColCount || IsFixedCell(target))
        return;
    anchor = std::clamp(anchor, 0, FColCount - 1);
    FCol = target;
    FGridSelLeft = std::min(anchor, target);
    FGridSelRight = std::max(anchor, target);
}

void TFramedBoxes::SetSelection(int anchor, int end)
{
    // An end that falls on a fixed cell moves to the next editable one, or back when none follows.
    // In a date with separators on cells 4 and 7, an anchor of 4 becomes 5.
    anchor = std::clamp(anchor, 0, FColCount - 1);
    end = std::clamp(end, 0, FColCount - 1);
    if (IsFixedCell(anchor))
        anchor = NextEditableCell(anchor) != anchor ? NextEditableCell(anchor)
                                                    : PrevEditableCell(anchor);
    if (IsFixedCell(end))
        end = NextEditableCell(end) != end ? NextEditableCell(end) : PrevEditableCell(end);
    FSelStart = anchor;
    FSelEnd = end;
    ApplySelection();
    SyncSelectionFromGrid();
    RestartCaret();
    update();
}

// Carries FSelStart and FSelEnd over to the grid selection. An end on a fixed cell steps one cell
// towards the anchor; if it is still on a fixed cell, SetGridSelection ignores it.
void TFramedBoxes::ApplySelection()
{
    int target = FSelEnd;
    if (target == -1)
        target = NextEditableCell(0);
    else if (IsFixedCell(target))
        target += FSelStart < target ? -1 : (FSelStart > target ? 1 : 0);
    const int old = FCol;
    SetGridSelection(FSelStart, target);
    if (FCol != old)
        update();
}

// The direction is read back from the current cell: with a range of 1 to 3 and FCol at 1 the
// anchor is 3 and the end 1, with FCol at 3 the other way round.
void TFramedBoxes::SyncSelectionFromGrid()
{
    if (IsFixedCell(FCol))
        return;
    if (FCol < FGridSelRight) {
        FSelStart = FGridSelRight;
        FSelEnd = FGridSelLeft;
    } else {
        FSelStart = FGridSelLeft;
        FSelEnd = FGridSelRight;
    }
}

void TFramedBoxes::ClearSelectedCells()
{
    const int first = std::max(0, std::min(FSelStart, FSelEnd));
    const int last = std::min(FColCount - 1, std::max(FSelStart, FSelEnd));
    for (int i = first; i <= last; ++i)
        if (!IsFixedCell(i))
            FValues[i] = QChar();
    // The user has now edited the boxes, so reading must give what they hold and no longer the
    // stored value.
    FKeepingValue = false;
}

// The anchor goes to the last filled cell and the current cell to the first editable one. With
// "12" in four editable cells FSelStart becomes 1 and FSelEnd 0; in an empty row both are 0.
void TFramedBoxes::ResetSelectionOnExit()
{
    const int first = FirstEditableCell();
    int last = first;
    for (int i = first; i < FColCount; ++i)
        if (!IsFixedCell(i) && !FValues.at(i).isNull())
            last = i;
    // Entering again selects the filled text as a whole, so typing replaces it.
    MoveCurrent(first);
    SetGridSelection(last, first);
    SyncSelectionFromGrid();
}

// The start cell is chosen after the widths are set; a fixed cell 0 hands the start on to the
// first editable cell after it.
void TFramedBoxes::AfterConstruction()
{
    resize(FColCount * FDefaultColWidth + FBorderLineWidth, height());
    DistributeColumnWidths();
    if (IsFixedCell(FSelStart))
        FSelStart = NextEditableCell(FSelStart);
    FSelEnd = FSelStart;
    ApplySelection();
}

// ---- value --------------------------------------------------------------------------------------

void TFramedBoxes::FitValueToBoxes(QString &s) const
{
    // Padding first guarantees a character for each cell, which the indexing below needs. With
    // fixed cells 4 and 7 in a row of ten, "20240531" becomes "2024 0531 " after the first
    // insertion and "2024 05 31" after the second.
    s = s.left(FColCount).leftJustified(FColCount, u' ');
    // The characters of s skip the fixed cells.
    for (int i = 0; i < FColCount; ++i) {
        if (IsFixedCell(i)) {
            s.insert(i, u' ');
            s.truncate(FColCount);
        }
    }
    for (int i = 0; i < FColCount; ++i)
        if (IsFixedCell(i) || !IsValidChar(i, s.at(i)))
            s[i] = u' ';
}

void TFramedBoxes::BlankInvalidChars(QString &s) const
{
    for (int i = 0; i < s.size(); ++i)
        if (!IsValidCharOrBlank(i, s.at(i)))
            s[i] = u' ';
}

// Fills the editable cells and leaves the fixed ones alone; cells past the end of s are emptied.
void TFramedBoxes::SetBoxValues(const QString &s)
{
    for (int i = 0; i < FColCount; ++i) {
        if (IsFixedCell(i))
            continue;
        QChar ch = i < s.size() ? s.at(i) : QChar(u' ');
        // A blank means an empty cell, held as a null character, unless the cell's own set lists
        // the blank as a character. The shared set is not consulted for this.
        if (ch == u' ' && !FValidValues.at(i + 1).contains(u' '))
            ch = QChar();
        FValues[i] = ch;
    }
    update();
}

QString TFramedBoxes::GetXMLValue()
{
    return FKeepingValue ? FKeptValue : BoxesXMLValue();
}

// What the cells spell: fixed cells add the character they write, if any, and an empty cell adds a
// blank so that later characters keep their place. When no editable cell is filled the result is
// empty, even if fixed cells would write something.
QString TFramedBoxes::BoxesValue() const
{
    QString value;
    bool filled = false;
    for (int i = 0; i < FColCount; ++i) {
        if (IsFixedCell(i)) {
            if (!FFixedCellValues.at(i).isNull())
                value.append(FFixedCellValues.at(i));
        } else if (!FValues.at(i).isNull()) {
            value.append(FValues.at(i));
            filled = true;
        } else {
            value.append(u' ');
        }
    }
    return filled ? value : QString();
}

void TFramedBoxes::SetXMLValue(const QString &value)
{
    // Showing a value never changes it: the boxes show what they can of it (a value with more
    // letters and digits than boxes from its start, the dashes of a registration number on the
    // fixed cells), and reading gives the value back as it was set until the user edits the boxes.
    ShowValue(value, value);
}

// Shows one text while remembering another as the value to give back. Without a stored value
// nothing is kept, and reading gives what the boxes hold.
void TFramedBoxes::ShowValue(const QString &shown, const std::optional<QString> &stored)
{
    QString s = shown;
    // Text of exactly the row's length is taken as laid out cell by cell, separators included; any
    // other length is spread over the editable cells.
    if (s.size() != FColCount)
        FitValueToBoxes(s);
    BlankInvalidChars(s);
    SetBoxValues(s);
    // Decided after the boxes are filled, since it compares what they now read back with the
    // stored value. "123456" in four digit boxes shows 1234 and is therefore kept.
    FKeepingValue = stored && BoxesXMLValue() != *stored;
    FKeptValue = FKeepingValue ? *stored : QString();
    Change();
}

// Callers bring the boxes and FKeepingValue up to date first, because the mark is worked out from
// both.
void TFramedBoxes::Change()
{
    // The look changes here only for a kept value's own mark; the bound handler shows its errors
    // itself once told.
    if (FKeepingValue || FKeptValueMarked)
        ShowKeptValueMark();
    NotifyTextChanged();
    emit Changed();
}

// Copies the whole row whatever is selected, with one character for each cell. The text therefore
// has the row's length, and a paste into the same row takes it cell by cell without refitting.
void TFramedBoxes::CopyToClipboard()
{
    QString text;
    for (int i = 0; i < FColCount; ++i) {
        const QChar ch = IsFixedCell(i) ? FFixedCellValues.at(i) : FValues.at(i);
        text.append(ch.isNull() ? u' ' : ch);
    }
    QGuiApplication::clipboard()->setText(text);
}

void TFramedBoxes::FitPastedText(QString &s) const
{
    if (s.size() != FColCount)
        FitValueToBoxes(s);
}

// Replaces the whole row, not just the selection; an empty clipboard empties it. FBeforePaste may
// rewrite the text first, so the fitting and checking come after it.
void TFramedBoxes::PasteFromClipboard()
{
    QString s = QGuiApplication::clipboard()->text();
    if (FBeforePaste)
        FBeforePaste(s);
    FitPastedText(s);
    BlankInvalidChars(s);
    SetBoxValues(s);
    FKeepingValue = false;
    MoveCurrent(FirstEditableCell());
    SyncSelectionFromGrid();
    RestartCaret();
    Change();
}

// ---- binding ------------------------------------------------------------------------------------

void TFramedBoxes::ShowXMLError(bool value, const QString &errorString)
{
    // The handler's error is remembered apart from the control's own, so that either can come or
    // go without wiping out the other.
    FHandlerError = value;
    FHandlerErrorString = value ? errorString : QString();
    ShowKeptValueMark();
}

namespace {

bool IsSeparatorDash(QChar ch)
{
    return ch == u'-' || ch.category() == QChar::Punctuation_Dash;
}

} // namespace

// Tells whether the user sees the stored value in full although it reads back differently. Three
// comparisons are tried in turn: with the written separators, without them, and cell by cell.
bool TFramedBoxes::ShowsAsItIs(const QString &value) const
{
    // Blanks the boxes show as empty cells are shown as they are.
    if (value.trimmed() == BoxesValue().trimmed())
        return true;
    // The characters of the editable cells alone, without the separators the fixed cells draw
    // (a date stored as 20240531 in boxes that write 2024-05-31).
    QString editable;
    for (int i = 0; i < FColCount; ++i)
        if (!IsFixedCell(i))
            editable.append(FValues.at(i).isNull() ? QChar(u' ') : FValues.at(i));
    if (value.trimmed() == editable.trimmed())
        return true;
    // A value laid cell by cell whose separators fall on the fixed cells: a fixed cell shows
    // the character it holds, the one it writes, or a dash for a dash (a registration number
    // stored as 01-09-123456 in boxes that draw 01–09–123456).
    if (value.size() != FColCount)
        return false;
    // For "01-09-123456" the hyphens meet the en dashes drawn on fixed cells 2 and 5 and pass as
    // dash for dash, while the digits must match exactly.
    for (int i = 0; i < FColCount; ++i) {
        const QChar ch = value.at(i);
        if (IsFixedCell(i)) {
            const QChar shown = FValues.at(i);
            if (ch != shown && ch != FFixedCellValues.at(i) &&
                !(IsSeparatorDash(ch) && IsSeparatorDash(shown)))
                return false;
        } else if (ch != (FValues.at(i).isNull() ? QChar(u' ') : FValues.at(i))) {
            return false;
        }
    }
    return true;
}

void TFramedBoxes::ShowKeptValueMark()
{
    // A stored value the boxes cannot show as it is (a postal code of six digits in four boxes)
    // is an error of its own, beside the bound handler's: the frame is red and the tooltip gives
    // the value whole.
    // Blanks the boxes show as empty cells are shown as they are.
    FKeptValueMarked = FKeepingValue && !ShowsAsItIs(FKeptValue);
    // This also runs when a kept value has just been dropped, which takes its mark away and leaves
    // the handler's error, if there is one.
    if (!FKeptValueMarked) {
        TkyAppearance::ShowXMLError(FHandlerError, FHandlerErrorString);
        return;
    }
    const QString kept =
        u"A tárolt érték nem látszik pontosan a mezőben: „%1”. Változatlanul megmarad, amíg "
        u"át nem írja."_s.arg(FKeptValue);
    TkyAppearance::ShowXMLError(true,
                                FHandlerError ? FHandlerErrorString + u"\r\n"_s + kept : kept);
}

// ---- look ---------------------------------------------------------------------------------------

void TFramedBoxes::ApplyLook()
{
    // The state colour is decided once the triggering event is over, from where the control then
    // stands; a deleted control drops the call with its context.
    QMetaObject::invokeMethod(
        this, [this] { ApplyStateColor(); }, Qt::QueuedConnection);
}

// The first state that holds wins: disabled, then focused, then under the mouse, so a focused
// control does not change colour as the mouse passes.
void TFramedBoxes::ApplyStateColor()
{
    if (!isEnabled())
        FCurrentColor = ColorDisabled();
    else if (hasFocus())
        FCurrentColor = ColorFocused();
    else if (FMouseInside)
        FCurrentColor = ColorHotTrack();
    else
        FCurrentColor = Color();
    update();
}

QColor TFramedBoxes::ParentColor() const
{
    if (const QWidget *parent = parentWidget())
        return parent->palette().color(parent->backgroundRole());
    return palette().color(QPalette::Window);
}

// The caret stands at the right of a filled cell or of a wider selection, and at the left of a
// single empty cell. For a cell at 0 that is 24 wide and not the last, with a border of 1, that
// gives x = 22 or x = 3.
QRect TFramedBoxes::CaretRect() const
{
    const QRect cell = CellRect(FCol);
    const int right = cell.x() + cell.width() + (FCol < FColCount - 1 ? FBorderLineWidth : 0);
    const bool atRight = FGridSelLeft != FGridSelRight || !FValues.value(FCol).isNull();
    const int x = atRight ? right - FBorderLineWidth - 2 : cell.x() + FBorderLineWidth + 2;
    return QRect(x, 2 * FBorderLineWidth, 1, FDefaultRowHeight - 4 * FBorderLineWidth);
}

// Shows the caret at once and starts a fresh blink period, so it stays visible while keys are
// being pressed. The flash time covers on and off together, hence the half; at zero the caret
// stays on without blinking.
void TFramedBoxes::RestartCaret()
{
    FCaretTimer.stop();
    FCaretShown = hasFocus();
    const int flash = QApplication::cursorFlashTime();
    if (FCaretShown && flash > 0)
        FCaretTimer.start(flash / 2, this);
    update();
}

void TFramedBoxes::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != FCaretTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    FCaretShown = !FCaretShown && hasFocus();
    update(CaretRect());
}

void TFramedBoxes::DrawCellFrame(QPainter &painter, const QRect &rect, const QColor &color) const
{
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    // A border of several pixels is drawn as nested one-pixel rectangles. The extra -1 is there
    // because drawRect with such a pen reaches one pixel beyond the given width and height.
    for (int i = 0; i < FBorderLineWidth; ++i)
        painter.drawRect(rect.adjusted(i, i, -1 - i, -1 - i));
}

void TFramedBoxes::DrawCellText(QPainter &painter, const QRect &rect, QChar ch,
                                const QColor &color) const
{
    if (ch.isNull())
        return;
    painter.setPen(color);
    // The two pixels taken off the bottom raise the centred character by one pixel.
    painter.drawText(
        rect.adjusted(FBorderLineWidth, FBorderLineWidth, -FBorderLineWidth, -FBorderLineWidth - 2),
        Qt::AlignCenter | Qt::TextSingleLine, QString(ch));
}

void TFramedBoxes::DrawCell(QPainter &painter, int cell)
{
    // Neighbouring frames share one line: each cell but the last reaches over it.
    QRect rect = CellRect(cell);
    if (cell < FColCount - 1)
        rect.setWidth(rect.width() + FBorderLineWidth);
    const bool fixed = IsFixedCell(cell);
    const bool selected = hasFocus() && cell >= FGridSelLeft && cell <= FGridSelRight;
    QRect background = rect;
    // The shared line was drawn by the cell to the left. A fixed cell draws no frame of its own,
    // so filling over that line would erase its neighbour's right edge.
    if (cell > 0 && !IsFixedCell(cell - 1))
        background.setLeft(rect.left() + FBorderLineWidth);
    const QPalette &colors = palette();
    painter.fillRect(background, fixed      ? ParentColor()
                                 : selected ? colors.color(QPalette::Active, QPalette::Highlight)
                                            : FCurrentColor);
    if (!fixed)
        DrawCellFrame(painter, rect, CurrentColorBorder());
    DrawCellText(painter, rect, FValues.at(cell),
                 selected && !fixed ? colors.color(QPalette::Active, QPalette::HighlightedText)
                                    : colors.color(QPalette::Text));
}

void TFramedBoxes::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ParentColor());
    painter.setFont(font());
    for (int i = 0; i < FColCount; ++i)
        DrawCell(painter, i);
    if (hasFocus() && FCaretShown) {
        // Inverted, so it shows on the highlight as well as on the cell colour.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(CaretRect(), Qt::white);
    }
}

// Prints frames and characters in black, without cell colours, selection or caret. The cell
// rectangles are the screen's own, moved to x and y by the translation.
void TFramedBoxes::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    painter->save();
    painter->translate(x, y);
    painter->setFont(font());
    for (int i = 0; i < FColCount; ++i) {
        QRect rect = CellRect(i);
        if (i < FColCount - 1)
            rect.setWidth(rect.width() + FBorderLineWidth);
        if (!IsFixedCell(i))
            DrawCellFrame(*painter, rect, Qt::black);
        DrawCellText(*painter, rect, FValues.at(i), Qt::black);
    }
    painter->restore();
}

QSize TFramedBoxes::sizeHint() const
{
    return QSize(FColCount * FDefaultColWidth + FBorderLineWidth, height());
}

// ---- keys and mouse -----------------------------------------------------------------------------

void TFramedBoxes::TypeChar(QChar ch)
{
    // The character lands in the first selected cell, so that cell decides whether it fits.
    const int cell = std::min(FSelStart, FSelEnd);
    if (IsFixedCell(cell) || !IsValidChar(cell, ch))
        return;
    // The typed character replaces the whole selection: 7 typed over cells 1 to 3 leaves 7 in cell
    // 1, empties 2 and 3, and moves on to cell 2. In the last cell the selection stays put, so the
    // next character overwrites it.
    ClearSelectedCells();
    FValues[cell] = ch;
    if (cell != FColCount - 1) {
        FSelStart = FSelEnd = NextEditableCell(cell);
        ApplySelection();
    }
    Change();
    update();
}

void TFramedBoxes::HandleKey(QKeyEvent *event, bool &consumed)
{
    // The keypad flag is dropped so that the exact modifier comparisons below also hold for keys
    // on the numeric pad.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    auto moveTo = [&](int cell) {
        if (shift) {
            // With Shift the anchor stays and the end alone moves, which extends or shrinks the
            // selection.
            FSelEnd = cell;
        } else {
            FSelStart = FSelEnd = cell;
        }
        ApplySelection();
        consumed = true;
    };
    switch (event->key()) {
    case Qt::Key_Backspace:
        ClearSelectedCells();
        // A single cell steps back after being emptied; a wider selection collapses to its left
        // end.
        if (FCol != 0)
            MoveCurrent(FGridSelLeft == FGridSelRight ? PrevEditableCell(FCol) : FGridSelLeft);
        Change();
        consumed = true;
        return;
    case Qt::Key_Delete:
        ClearSelectedCells();
        if (FCol != 0)
            MoveCurrent(FGridSelLeft);
        Change();
        consumed = true;
        return;
    case Qt::Key_Left:
        moveTo(PrevEditableCell(FCol));
        return;
    case Qt::Key_Right:
        moveTo(NextEditableCell(FCol));
        return;
    case Qt::Key_Home:
        moveTo(FirstEditableCell());
        return;
    case Qt::Key_End: {
        const int last =
            IsFixedCell(FColCount - 1) ? PrevEditableCell(FColCount - 1) : FColCount - 1;
        moveTo(last);
        return;
    }
    case Qt::Key_Insert:
        if (modifiers == Qt::ControlModifier) {
            CopyToClipboard();
            consumed = true;
        } else if (modifiers == Qt::ShiftModifier) {
            PasteFromClipboard();
            consumed = true;
        }
        return;
    case Qt::Key_C:
        if (modifiers == Qt::ControlModifier) {
            CopyToClipboard();
            consumed = true;
            return;
        }
        // A plain C or V is ordinary text and falls through to the typing code below.
        break;
    case Qt::Key_V:
        if (modifiers == Qt::ControlModifier) {
            PasteFromClipboard();
            consumed = true;
            return;
        }
        break;
    default:
        break;
    }
    // Left unconsumed, so key combinations that are not handled above go on to the base class.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const QString text = event->text();
    // Enter, Tab and Escape carry control characters, which are not printable, and so are passed
    // on. A printable character is consumed even when the cell refuses it.
    if (text.size() == 1 && text.at(0).isPrint()) {
        TypeChar(text.at(0)); // other characters are ignored without a word
        consumed = true;
    }
}

void TFramedBoxes::keyPressEvent(QKeyEvent *event)
{
    SyncSelectionFromGrid();
    bool consumed = false;
    HandleKey(event, consumed);
    // Backspace and Delete move only the grid selection; without this second sync the next typed
    // character would land in the old cell.
    SyncSelectionFromGrid();
    RestartCaret();
    update();
    if (consumed)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void TFramedBoxes::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    FMousePressed = true;
    const int cell = CellAt(event->position().toPoint());
    if (cell < 0)
        return; // beside the cells: not a click on the row
    // A click on a fixed cell still gives the control focus but keeps the selection where it was.
    if (!IsFixedCell(cell)) {
        FSelStart = FSelEnd = cell;
        MoveCurrent(cell);
    }
    if (isEnabled() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    RestartCaret();
    update();
}

void TFramedBoxes::mouseMoveEvent(QMouseEvent *event)
{
    if (FMousePressed)
        DragSelectionTo(event->position().toPoint());
}

void TFramedBoxes::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    FMousePressed = false;
    DragSelectionTo(event->position().toPoint());
}

// Moves the end of the selection and keeps the anchor set by the press. Outside the widget or over
// a fixed cell, the last end reached stays.
void TFramedBoxes::DragSelectionTo(QPoint point)
{
    if (!rect().contains(point))
        return;
    const int cell = CellAt(point);
    if (cell >= 0 && !IsFixedCell(cell)) {
        FSelEnd = cell;
        ApplySelection();
        RestartCaret();
    }
}

// ---- focus and state ----------------------------------------------------------------------------

void TFramedBoxes::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    LookFocusIn();
    ApplyLook();
    RestartCaret();
}

void TFramedBoxes::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Another window becoming active, or a popup opening, does not leave the control: a date
    // being typed keeps its caret and its selection.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        ResetSelectionOnExit();
    LookFocusOut();
    ApplyLook();
    RestartCaret();
    if (!FMousePressed)
        update();
}

void TFramedBoxes::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Stored because the colour is chosen later by the queued ApplyStateColor, which has no event
    // to consult.
    FMouseInside = true;
    LookMouseEnter();
    ApplyLook();
}

void TFramedBoxes::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    FMouseInside = false;
    LookMouseLeave();
    ApplyLook();
}

void TFramedBoxes::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        LookEnabledChanged();
        ApplyLook();
    }
}

void TFramedBoxes::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DistributeColumnWidths();
}

#include "moc_framedboxes.cpp"
