#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

class TkyEditWithList;

namespace request {

// Section 56: the official language of the European Union into which the company's documents
// are translated. The change date is bound before the request kind is looked at; a
// registration frees it with its binding.
class TkyAlt56 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt56(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt56>(); }

    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyEditWithList *kyEditWithList1;

protected:
    void BindControls(TAlrovat *item) override;
    void AdjustDocumentType(TDocumentType documentType) override;
};

} // namespace request
