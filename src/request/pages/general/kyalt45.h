/*
 * Declares the section 45 page, which keeps a typed pointer to its section beside its controls.
 */
#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

class TAlrovat_45;

// Section 45: the company's electronic contact (web site, delivery address, e-mail).
class TkyAlt45 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt45(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt45>(); }

    TkyLabel *kyLabel2;
    TkyLabel *kyLabel3;
    TkyEdit *kyEdit1;
    TkyInfo *kyInfo3;
    TkyCheckBox *kyCheckBox1;
    TkyLabel *kyLabel4;
    TkyEdit *kyEdit3;
    TkyInfo *kyInfo1;
    TkyLabel *kyLabel5;
    TkyEdit *kyEdit2;
    TkyInfo *kyInfo2;

    // Set by each BindControls call; null before the first one and after a call whose item is not
    // a TAlrovat_45, so check it before use.
    request::TAlrovat_45 *Alrovat_45 = nullptr;

protected:
    void BindControls(TAlrovat *item) override;
};

} // namespace request
