#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

class TAlrovat_15;
class TkyNemTermSzemelyX;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;

// Section 15: a member of the supervisory board. The employees' delegate box belongs to the
// person: it moves into the person's block before the first binding. A deleted member needs no
// tax identifier.
class TkyAlt15 : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    explicit TkyAlt15(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt15>(); }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    TkyLabel *kyLabel2;
    request::TkyNemTermSzemelyX *kyNemTermSzemelyX1;
    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyCheckBox *kyCheckBox1;
    TkyLabel *kyLabel4;
    TkyDate *kyDate1;
    TkyLabel *kyLabel5;
    TkyDate *kyDate2;

    request::TAlrovat_15 *FAlrovat15 = nullptr;

protected:
    void BindControls(TAlrovat *item) override;
    void AfterBinding(TAlrovat *item) override;
    void DeletedChanged() override;
};

} // namespace request
