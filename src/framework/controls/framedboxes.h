#pragma once

#include "framework/controls/dmhighlighter.h"
#include "framework/controls/kyappearance.h"
#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kycommon.h"
#include "framework/kyinterfaces.h"

#include <QBasicTimer>
#include <QChar>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <bitset>
#include <functional>
#include <optional>

class TPrintable;

// A row of framed boxes, one character per box, as official forms ask for dates, postal codes and
// registration numbers. Fixed cells between the boxes (dashes, apostrophes, gaps) are never
// edited; each may add a character of its own to the value. The row keeps a selection of cells
// with an anchor (SelStart) and a moving end (SelEnd); the current cell is the moving end.
//
// The value text (GetXMLValue) has a character per editable cell (a blank when empty) and the
// characters fixed cells contribute; a set value as long as the row is read cell by cell, a value
// of another length fills only the editable cells.
class TFramedBoxes : public QWidget,
                     public TkyBoundControl,
                     public TkyAppearance,
                     public IkyPasteTarget
{
    Q_OBJECT
public:
    // Changes the clipboard text before it is pasted.
    using TBeforePaste = std::function<void(QString &toPaste)>;
    static constexpr int kMaxColCount = 255;

    explicit TFramedBoxes(QWidget *parent = nullptr);
    ~TFramedBoxes() override;

    // ---- cells ----
    int ColCount() const { return FColCount; }
    // 1 to 255. A change empties every cell and keeps the fixed cells and the valid characters.
    void SetColCount(int value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int value) { FDefaultColWidth = value; }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int value);
    int ColWidth(int cell) const;
    int BorderLineWidth() const { return FBorderLineWidth; }
    // Shares the width out among the cells; the last cell also carries the closing frame line.
    // Runs by itself whenever the width changed, shown or not (pages print hidden controls).
    void DistributeColumnWidths();
    // The cell's rectangle in the row, without the shared frame line on its right.
    QRect CellRect(int cell) const;
    // The cell at a point of the row; -1 beside the cells.
    int CellAt(const QPoint &point) const;

    // The character a cell shows; a null QChar for an empty cell.
    QChar CellValue(int cell) const { return FValues.value(cell); }
    // What the row shows, an empty cell as a blank.
    QString DisplayText() const;
    bool IsFixedCell(int cell) const;
    // Makes a cell fixed: it shows toShow and adds toSave (unless null) to the value.
    virtual void SetCellToFixedValue(int cellNumber, QChar toShow, QChar toSave);
    // Makes a fixed cell editable again; it keeps what it showed.
    void SetCellToNonFixedValue(int cellNumber);

    // Index 0: the characters every cell accepts ("0123456789" at first); index i + 1, when not
    // empty, replaces them for cell i.
    const QStringList &ValidValues() const { return FValidValues; }
    void SetValidValues(int index, const QString &value);
    virtual bool IsValidChar(int cell, QChar ch) const;
    virtual bool IsValidCharOrBlank(int cell, QChar ch) const;

    // ---- selection ----
    int SelStart() const { return FSelStart; }
    int SelEnd() const { return FSelEnd; }
    int CurrentCell() const { return FCol; }
    // Selects from the anchor to the moving end (the current cell); fixed ends are avoided.
    void SetSelection(int anchor, int end);
    int NextEditableCell(int cell) const;
    int PrevEditableCell(int cell) const;
    int FirstEditableCell() const;

    // ---- value ----
    void FitValueToBoxes(QString &s) const;
    void BlankInvalidChars(QString &s) const;
    // s has ColCount characters: fills the editable cells, a blank emptying a cell unless the
    // cell's own valid characters hold the blank.
    virtual void SetBoxValues(const QString &s);
    // Shows `shown` in the boxes. With a stored value that the boxes cannot show as it is (too
    // long, too short, a character a box refuses), reading gives that value back unchanged until
    // the user edits the boxes, so that showing a value never changes the document.
    void ShowValue(const QString &shown, const std::optional<QString> &stored);
    virtual void CopyToClipboard();
    void PasteFromClipboard() override;
    const TBeforePaste &BeforePaste() const { return FBeforePaste; }
    void SetBeforePaste(TBeforePaste value) { FBeforePaste = std::move(value); }

    // ---- IkyXMLInputControl ----
    void ShowXMLError(bool value, const QString &errorString) override;
    QString GetXMLValue() override;
    void SetXMLValue(const QString &value) override;
    // The value the boxes show, whatever value was set.
    QString BoxesValue() const;
    // The value the control gives for what the boxes show (BoxesValue, or a form of it a
    // subclass writes): a set value it differs from is kept until the user edits the boxes.
    virtual QString BoxesXMLValue() const { return BoxesValue(); }
    // True while reading gives back a value set that the boxes cannot show as it is.
    bool KeepsValue() const { return FKeepingValue; }
    // True when the boxes show value character by character: its blanks as empty cells, its
    // separators on the fixed cells that draw them or left out.
    bool ShowsAsItIs(const QString &value) const;

    // ---- look ----
    // The background of the editable cells now; follows the look state through a queued call, so
    // it changes once the triggering event has been handled.
    QColor CurrentColor() const { return FCurrentColor; }
    // Where the caret stands while the control has the focus.
    QRect CaretRect() const;

    // ---- printing ----
    TPrintable *PrintSettings() const { return FPrintSettings; }
    // The frames of the editable cells and every cell's character, in black; nothing for a row
    // hidden with hide().
    virtual void DoPrintTo(QPainter *painter, int x, int y);

    QSize sizeHint() const override;

signals:
    // After every change of the cells, once the bound handlers have been told.
    void Changed();

protected:
    // Tells the bound handlers, then emits Changed.
    virtual void Change();
    // The width from the cells, and the anchor off a fixed first cell. Every constructor of the
    // family calls it once its cells are set up.
    void AfterConstruction();
    void ClearSelectedCells();
    // A pasted text of another length than the row is fitted to the editable cells.
    virtual void FitPastedText(QString &s) const;
    void ApplySelection();
    // Moves the selection's end to the editable cell under point (a drag of the mouse); a point
    // outside the control or over a fixed cell changes nothing.
    void DragSelectionTo(QPoint point);
    void SyncSelectionFromGrid();
    void ResetSelectionOnExit();
    // The colour of the parent behind fixed cells and around the row.
    QColor ParentColor() const;
    void DrawCell(QPainter &painter, int cell);
    void DrawCellFrame(QPainter &painter, const QRect &rect, const QColor &color) const;
    void DrawCellText(QPainter &painter, const QRect &rect, QChar ch, const QColor &color) const;
    // The character shown in a printout or on screen; null for none.
    QChar ShownChar(int cell) const { return FValues.value(cell); }

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

    void ApplyLook() override;
    void RedrawBorder() override { update(); }

    // The caret of the focused cell.
    void RestartCaret();

private:
    // The platform grid's part: the current cell and the selected range.
    bool MoveCurrent(int cell);
    void SetGridSelection(int anchor, int target);
    void ApplyStateColor();
    void EnsureColumnWidths() const;
    void HandleKey(QKeyEvent *event, bool &consumed);
    void TypeChar(QChar ch);
    // Marks the row while it keeps a value it cannot show, with the bound handler's error.
    void ShowKeptValueMark();

    int FColCount = 0;
    mutable int FDefaultColWidth = 13;
    int FDefaultRowHeight = 26;
    mutable QList<int> FColWidths;
    mutable int FDistributedWidth = -1; // the width FColWidths were shared out for
    int FBorderLineWidth = 1;
    QList<QChar> FValues;
    QString FKeptValue;         // the value set, while the boxes cannot show it as it is
    bool FKeepingValue = false; // until the user edits the boxes
    bool FHandlerError = false; // the error the bound handler shows, beside the kept value's
    QString FHandlerErrorString;
    bool FKeptValueMarked = false; // the look shows the kept value's mark
    QList<QChar> FFixedCellValues;
    std::bitset<kMaxColCount> FFixedCells;
    QStringList FValidValues;

    int FSelStart = 0;
    int FSelEnd = 0;
    int FCol = 0;
    int FGridSelLeft = 0;
    int FGridSelRight = 0;
    bool FMousePressed = false;
    bool FMouseInside = false;

    TBeforePaste FBeforePaste;
    TPrintable *FPrintSettings; // owned (a Qt child)
    QColor FCurrentColor;
    QBasicTimer FCaretTimer;
    bool FCaretShown = false;
};
