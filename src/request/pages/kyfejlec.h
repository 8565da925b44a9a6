#pragma once

#include "framework/kytypes.h"
#include "framework/paper/kysection.h"

class TkyLabel;
class kyShape;

namespace request {

// The header page that opens a group of the request's pages: a rounded frame with the request's
// title, which follows the document type.
class TkyFejlec : public TkySection
{
    Q_OBJECT
    // The page assembly and the print dialog set the type through this property.
    Q_PROPERTY(int DocumentType READ DocumentTypeValue WRITE SetDocumentTypeValue)
public:
    explicit TkyFejlec(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyFejlec>(); }

    TDocumentType DocumentType() const { return FDocumentType; }
    // Shows the title of the request type; the same type again does nothing.
    void SetDocumentType(TDocumentType value);
    int DocumentTypeValue() const { return int(FDocumentType); }
    void SetDocumentTypeValue(int value) { SetDocumentType(TDocumentType(value)); }

    kyShape *kyShpLeftBox;
    kyShape *kyShpMainBox;
    TkyLabel *kyLblTitle;

protected:
    // Places the title under the top margin, across the main frame.
    void SetTitleMargins(int top);

private:
    TDocumentType FDocumentType = dtNone;
};

// The header of the general data: the title and the subtitle "Általános adatok".
class TkyFejlecAlt : public TkyFejlec
{
    Q_OBJECT
public:
    explicit TkyFejlecAlt(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyFejlecAlt>(); }

    TkyLabel *kyLblSubTitle;
};

// The header of the company-form dependent data: the title, "(cégformától függő adatok)" and the
// group's title, which the page assembly puts in place of "... adatai".
class TkyFejlecCegf : public TkyFejlec
{
    Q_OBJECT
public:
    explicit TkyFejlecCegf(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyFejlecCegf>(); }

    TkyLabel *kyLblTypeTitle;
    TkyLabel *kyLblSubTitle;
};

} // namespace request
