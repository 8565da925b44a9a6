/*
 * Declares a member page that takes a natural or a legal person. It has no SetNodeHandler override
 * and no item field; Alrovat_18_01 looks the item up on demand, for Parts and AdjustRequirements.
 */
#pragma once

#include "request/pages/members/kymemberpage.h"

namespace request {

class TAlrovat_18_01;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;

// A member of a bailiff office.
class TkyCegf18_1 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf18_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf18_1>(); }
    // May be null, so check the result before use, as AdjustRequirements does.
    request::TAlrovat_18_01 *Alrovat_18_01() const; // the bound item

    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
};

} // namespace request
