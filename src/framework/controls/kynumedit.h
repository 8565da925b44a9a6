#pragma once

#include "framework/controls/kyedit.h"

#include <QClipboard>

// An edit that takes only numbers. On screen the decimal separator is the user's (the default
// QLocale's); in the XML it is always ".". Every key and every paste is tried on a scratch copy of
// the edit first, and the result is taken only when it is still a number of the allowed form.
class TkyNumEdit : public TkyEdit
{
    Q_OBJECT
public:
    explicit TkyNumEdit(QWidget *parent = nullptr);

    bool DecimalPointAllowed() const { return FDecimalPointAllowed; }
    void SetDecimalPointAllowed(bool value) { FDecimalPointAllowed = value; }
    // The most digits after the separator; 0: no limit.
    int MaxFracDigits() const { return FMaxFracDigits; }
    void SetMaxFracDigits(int value) { FMaxFracDigits = value; }

    // Refuses (keeps the old text) a text that is not numeric.
    void SetText(const QString &value) override;
    // With DecimalPointAllowed the separator becomes "." (the value is not trimmed).
    QString GetXMLValue() override;
    // With DecimalPointAllowed every "." becomes the separator; refused like SetText.
    void SetXMLValue(const QString &value) override;
    void PasteFromClipboard() override { PasteText(QClipboard::Clipboard); }

    // Every character is a Unicode number character or, with DecimalPointAllowed, the separator.
    // The empty text is numeric.
    bool IsNumericText(const QString &text) const;
    static QChar DecimalSeparator();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void PasteText(QClipboard::Mode mode);
    void PrepareScratch(QLineEdit &scratch) const;
    void TakeSelection(const QLineEdit &scratch);
    // Half away from zero to MaxFracDigits decimals.
    double RoundToMaxFracDigits(double value) const;

    bool FDecimalPointAllowed = false;
    int FMaxFracDigits = 0;
};

// The amount of a number edit in Hungarian words, written into another edit: "" for an empty
// amount, "nulla" for zero, a negative amount or a text that is not a number.
void FillAmountInWords(const TkyNumEdit *source, TkyEdit *target);
// The same followed by " forint"; "" unless the amount is above zero.
void FillForintInWords(const TkyNumEdit *source, TkyEdit *target);
