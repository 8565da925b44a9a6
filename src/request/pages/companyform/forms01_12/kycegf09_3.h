/*
 * Declares the page for one owner of a jointly owned business share, built directly on
 * TkyMemberPage without the voting part that TkyCegf09_1 has.
 */
#pragma once

#include "request/pages/members/kymemberpage.h"

namespace request {

// Pointers are all this header needs of these classes, so their full headers are included in the
// .cpp.
class TAlrovat_09_03;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;

// An owner of a jointly owned business share.
class TkyCegf09_3 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf09_3(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf09_3>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    request::TAlrovat_09_03 *FAlrovat_09_03 = nullptr; // the bound item, kept by SetNodeHandler

    // The two person blocks have no initial value here; the constructor assigns them.
    request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito
        *kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyCheckBox *kyCheckBox1;     // BizalmiVagyonkezelő
    TkyLabel *kyLabel6 = nullptr; // "A változás időpontja:"

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    // Returns the pointer by reference, so the base can also store a label in it.
    TkyLabel *&ChangeDateLabel() override { return kyLabel6; }
    void BindMember(const TMemberParts &parts) override;
};

} // namespace request
