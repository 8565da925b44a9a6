#pragma once

#include "framework/paper/kystripe.h"

#include <optional>

class TkyEdit;
class TkyLabel;
class TkyMemo;
class TkyNumEdit;

namespace request {

// The count of a class of shares or bonds: count, nominal value, currency and the total in words.
// Share and bond pages embed it and hand it their element; it binds in SetNodeHandler.
class TkyReszveny : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyReszveny(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyReszveny>(); }
    // Binds "Darab", "Névérték", "Pénznem" and, last, "Szövegesen" of the element.
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    // Writes the total in words after a change of the count, the nominal value or the currency,
    // typed or set by the program. The words are left alone unless count × nominal value is a
    // whole number above 0 that has words: a total with a fraction or beyond the words' range
    // keeps whatever the user wrote.
    void EditsChange(QObject *sender);

    TkyLabel *kyLabel1;
    TkyNumEdit *kyNumEdit1; // Darab
    TkyLabel *kyLabel2;
    TkyNumEdit *kyNumEdit2; // Névérték
    TkyLabel *kyLabel3;
    TkyEdit *kyEdit1; // Pénznem
    TkyLabel *kyLabel4;
    TkyMemo *kyMemo1; // Szövegesen
};

// The exact product of two non-negative decimal numbers ("12", "1000.5"; "." as separator) as a
// whole number; nothing when a text is not such a number, when the product has a fraction, or
// when it does not fit 64 bits. An empty text reads 0.
std::optional<qint64> WholeDecimalProduct(const QString &a, const QString &b);

} // namespace request
