#pragma once

#include "framework/controls/kytextinput.h"

#include <QPlainTextEdit>

#include <functional>
#include <optional>

class QTextLayout;
class TPrintable;

// Told how much a control grew (negative: shrank).
using THeightChangeEvent = std::function<void(QObject *sender, int heightChange)>;

// The multi-line input control of the document pages, the counterpart of TkyEdit: a ruled area
// of a paper form (a grey rule under every text line) inside the two-pixel border that shows the
// bound value's error. A node handler binds it through IkyXMLInputControl (TkyTextInput).
//
// With AutoHeight it grows and shrinks with its text: the controls below it move along and the
// stripe it sits on grows, so that a page stays laid out while the user types.
//
// Enter does not start a new line (WantReturns is off): it belongs to the window, as in an edit;
// Ctrl+Enter does. Text set in code or pasted may still hold line breaks.
//
// What the user types, pastes or drops never makes the XML value longer than a document's value
// may be (MaxDocumentValueLength, which every open checks): a paste is shortened to fit and a key
// past the bound is refused, each told in a message that names the field.
class TkyMemo : public QPlainTextEdit, public TkyTextInput
{
    Q_OBJECT
public:
    explicit TkyMemo(QWidget *parent = nullptr);
    ~TkyMemo() override;

    // ---- the text ----
    // Sets the text and tells the bound handlers.
    void SetText(const QString &value);
    // True while SetText gives the memo its text (a stored value, say), not the user.
    bool SettingText() const { return FSettingText; }
    // TrimXMLText trims blanks and line breaks off both ends of the XML value.
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value) { FWantReturns = value; }
    // Long lines break at word boundaries; on by default.
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool value);
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment value);

    // ---- IkyXMLInputControl ----
    // The lines joined with CR LF; the value set, as it was set, until the text is edited.
    QString GetXMLValue() override;
    // Any line break of value (CR LF, LF or CR) starts a new line.
    void SetXMLValue(const QString &value) override;
    // True while the memo shows the value last set, unedited: reading gives that value back with
    // its own line breaks and blanks, so showing a value never changes it.
    bool KeepsSetValue() const;

    // ---- IChangeTracker ----
    void SetVáltozott(bool value) override;
    // Fires after the mark changed.
    const std::function<void(QObject *sender)> &AfterVáltozott() const { return FAfterVáltozott; }
    void SetAfterVáltozott(std::function<void(QObject *sender)> value)
    {
        FAfterVáltozott = std::move(value);
    }

    // ---- IPopupExtendable ----
    // Leaves only the two highlight items in the own menu (while there is one).
    using TkyTextInput::SetShortHighlighterMenu;

    // ---- height ----
    bool AutoHeight() const { return FAutoHeight; }
    // Switching it on fits the height to the text at once.
    void SetAutoHeight(bool value);
    // A memo that grows with its text from the height it has on its form: AutoHeight that never
    // makes it lower than that height, so that a short text keeps the form's ruled box and a
    // long one shows every line. The form's height is taken at the first fit (the first text the
    // memo gets), once its owner has laid it out; switching it on fits nothing yet.
    bool GrowsWithText() const { return FGrowsWithText; }
    void SetGrowsWithText(bool value);
    const THeightChangeEvent &OnHeightChanged() const { return FOnHeightChanged; }
    void SetOnHeightChanged(THeightChangeEvent value) { FOnHeightChanged = std::move(value); }
    // The height the text needs: its lines laid out in the formatting rectangle (one line when
    // empty), plus the border and the text margins.
    int MeasureTextHeight() const;
    // Fits the height to the text (not below the form's height while it grows with its text)
    // when it differs: what stands below moves along and the parent grows by the same amount.
    void AdjustHeight();

    // ---- look ----
    // The text area: the widget without the border and the text margins.
    QRect FormattingRect() const;
    // The distance of two rules: the height of a text line.
    int RuleSpacing() const;

    // ---- printing ----
    TPrintable *PrintSettings() const { return FPrintSettings; }
    // The rules and the text in black, without background or border; nothing for a memo hidden
    // with hide(). A text that needs more lines than the box holds prints in letters made smaller
    // until it fits, never smaller than paper shows readably; what the box cannot hold even then
    // goes on below it rather than being cut.
    void DoPrintTo(QPainter *painter, int x, int y);

signals:
    // The text changed: after the bound handlers heard of it, before the height is fitted.
    void Changed();

protected:
    // The formatting rectangle's distance from every edge: the border and two pixels.
    static constexpr int kTextInset = 4;

    // The room a subclass keeps for its own parts at the right of the text.
    virtual int RightReserve() const { return 0; }
    void UpdateTextMargins();
    // The height changes by heightChange: the controls below and the parent make room.
    void GrowParent(int heightChange);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

    void ApplyLook() override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Lines break at words, or anywhere when text holds a run too long to wrap at words fast.
    void FitWrapModeTo(const QString &text);
    void Change();
    // Where an entry of the user starts: the cursor's selection start, and the document's length
    // without the selection that the entry replaces.
    struct TEntry
    {
        int From = 0;
        int KeptLength = 0;
    };
    TEntry EntryStart() const;
    // Takes back the end of what the user just entered (from the entry's start to the cursor)
    // until the XML value fits MaxDocumentValueLength, as part of the same undo step. Returns how
    // much of it stayed, or -1 when nothing was entered or the value fitted.
    qsizetype KeepValueWithinBound(const TEntry &entry);
    // After a key or an input method's text: what passes the bound is taken back and the user
    // told.
    void RefuseTypedPastBound(const TEntry &entry);
    // The lines as shown, joined with LF.
    QString ShownText() const;
    // Lays text out as the memo shows it, width wide; each line's top is the sum of the line
    // heights above it. Returns the total height.
    qreal LayOutText(const QString &text, qreal width,
                     const std::function<void(QTextLayout &layout, qreal top)> &draw = {}) const;
    // The same in another font (the memo's own, made smaller for paper).
    qreal LayOutTextIn(const QFont &font, const QString &text, qreal width,
                       const std::function<void(QTextLayout &layout, qreal top)> &draw = {}) const;
    // The height of one laid-out line of the memo's font.
    qreal LineHeight() const;
    // The rules under the lines, spacing apart (RuleSpacing when 0).
    void DrawRules(QPainter &painter, const QRect &area, const QColor &color, bool darken,
                   int spacing = 0) const;

    TPrintable *FPrintSettings; // owned (a Qt child)
    bool FAutoHeight = false;
    bool FGrowsWithText = false;
    int FFormHeight = -1; // the height on the form, while growing with the text; -1 until fitted
    THeightChangeEvent FOnHeightChanged;
    std::function<void(QObject *sender)> FAfterVáltozott;
    bool FWantReturns = false;
    bool FSettingText = false;
    std::optional<QString> FSetValue; // the value last set, while the text shows it unedited
    QString FShownForSetValue;        // the text shown for it
};
