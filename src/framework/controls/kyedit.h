#pragma once

#include "framework/controls/kytextinput.h"
#include "framework/kyinterfaces.h"

#include <QLineEdit>

#include <optional>

class TPrintable;

// The single-line input control of the document pages. It looks like a field of a paper form: a
// grey writing line under the text and a two-pixel border that is white (invisible on the paper)
// until the bound value has an error, when it turns red and blinks. A node handler binds it
// through IkyXMLInputControl (TkyTextInput); every change of its text reaches the bound handlers.
//
// Change the text with SetText, which subclasses validate; QLineEdit::setText bypasses them.
class TkyEdit : public QLineEdit, public TkyTextInput, public IkyPasteTarget
{
    Q_OBJECT
public:
    explicit TkyEdit(QWidget *parent = nullptr);
    ~TkyEdit() override;

    // ---- the text ----
    virtual QString GetText() const { return text(); }
    // Sets the text and tells the bound handlers, also when the text stays the same.
    virtual void SetText(const QString &value);

    // ---- IkyXMLInputControl ----
    QString GetXMLValue() override;
    void SetXMLValue(const QString &value) override;

    // ---- IChangeTracker ----
    void SetVáltozott(bool value) override;

    // ---- IkyPasteTarget ----
    void PasteFromClipboard() override { paste(); }

    // ---- look ----
    // The platform's own look: no state colours, border or writing line of ours.
    bool DefaultLook() const { return FDefaultLook; }
    void SetDefaultLook(bool value);
    // The text area: the widget without the border and the text margins.
    QRect FormattingRect() const;
    // The writing line: under the first text line, RulePenWidth pixels thick.
    int UnderlineY() const;
    // Height / 26 pixels, at least 1.
    int RulePenWidth() const;

    // ---- printing ----
    TPrintable *PrintSettings() const { return FPrintSettings; }
    // The edit's font in black, the writing line (unless DefaultLook) and the text on one line,
    // vertically centred in the text area; nothing for an edit hidden with hide(). A text wider
    // than the text area prints whole, in PrintedFont.
    void DoPrintTo(QPainter *painter, int x, int y);
    // The font a single line of text prints in within width pixels: font itself when the text
    // fits, on screen and on device (if any); otherwise font made smaller just enough to fit it,
    // but never smaller than paper shows readably (printfit::MinPixelSize): a text that does not
    // fit even then wraps within the edit's box (DoPrintTo), and only one that does not fit the
    // box even wrapped prints on one line in smaller letters still.
    static QFont PrintedFont(const QFont &font, const QString &text, int width,
                             QPaintDevice *device);
    // The text's width in font on screen or on device (if any), whichever is wider.
    static qreal PrintedTextWidth(const QFont &font, const QString &text, QPaintDevice *device);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    void ApplyLook() override;
    // The text margins: the border, and room a subclass keeps for its own parts on the right.
    void UpdateTextMargins();
    virtual int RightReserve() const { return 0; }
    void DrawUnderline(QPainter &painter, const QColor &color, bool darken) const;

    // A value the document set is read back as it was set while the text shows it unedited:
    // showing a stored value never changes it (its blanks around, its decimal point). Called by
    // SetXMLValue once the text shows value.
    void RememberSetValue(const QString &value);
    // The value last set, while the text still shows it as it was set; null once edited.
    const QString *UneditedSetValue() const;

private:
    void Change();

    std::optional<QString> FSetValue; // the value last set, while the text shows it unedited
    QString FShownForSetValue;        // the text shown for it

    bool FDefaultLook = false;
    TPrintable *FPrintSettings; // owned (a Qt child)
};
