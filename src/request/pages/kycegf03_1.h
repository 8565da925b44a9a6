/*
 * Declares a member page that can show either a natural or a legal person, each in a block of its
 * own. The shared behaviour comes from TkyMemberPage, which this page completes through its
 * overrides for the item's parts and requirements.
 */
#pragma once

#include "request/pages/kymemberpage.h"

namespace request {
class TAlrovat_03_01;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;
} // namespace request

// A member of a general partnership.
class TkyCegf03_1 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf03_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf03_1>(); }
    request::TAlrovat_03_01 *Alrovat_03_01() const; // the bound item

    request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito
        *kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    // Supplies the bound item's parts in the general form that the base page works with.
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
};
