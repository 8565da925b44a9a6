/*
 * Declares a member page with one block for natural persons and one for legal persons. It holds no
 * copy of the bound item: the typed accessor fetches it on request, and the overrides hand its
 * parts and requirements to the shared base page.
 */
#pragma once

#include "request/pages/kymemberpage.h"

namespace request {
class TAlrovat_06_01;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;
} // namespace request

// A general partner of a limited partnership.
class TkyCegf06_1 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf06_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf06_1>(); }
    request::TAlrovat_06_01 *Alrovat_06_01() const; // the bound item

    request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito
        *kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
};
