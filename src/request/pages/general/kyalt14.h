#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

class TAlrovat_14;
class TkyNemTermSzemelyX;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;

// Section 14: an auditor, a firm with the person it names. A deleted auditor needs no tax
// identifier.
class TkyAlt14 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt14(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt14>(); }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    TkyLabel *kyLabel2;
    request::TkyNemTermSzemelyX *kyNemTermSzemelyX1;
    TkyLabel *kyLabel3;
    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyLabel *kyLabel4;
    TkyDate *kyDate1;
    TkyLabel *kyLabel5;
    TkyDate *kyDate2;

    request::TAlrovat_14 *FAlrovat14 = nullptr;

protected:
    void BindControls(TAlrovat *item) override;
    void AfterBinding(TAlrovat *item) override;
    void DeletedChanged() override;
};

} // namespace request
