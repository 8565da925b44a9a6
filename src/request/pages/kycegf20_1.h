/*
 * Declares a shareholder page that adds a group of three radio buttons and a trustee box to the
 * common member page. It overrides BindMember because these need bindings of their own beside the
 * two person blocks.
 */
#pragma once

#include "request/pages/kymemberpage.h"

namespace request {
class TAlrovat_20_01;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;
} // namespace request

// A shareholder of a European company, with its voting weight.
class TkyCegf20_1 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf20_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf20_1>(); }
    // Looked up at each call; null while no item of this class is bound.
    request::TAlrovat_20_01 *Alrovat_20_01() const; // the bound item

    request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito
        *kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    // The group as a whole is bound to the item, not its buttons.
    TkyRadioButtonGroup *kyRadioButtonGroup1; // SzavazatiJogMértéke
    TkyRadioButton *kyRadioButton1;
    TkyRadioButton *kyRadioButton2;
    TkyRadioButton *kyRadioButton3;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    void BindMember(const TMemberParts &parts) override;
};
