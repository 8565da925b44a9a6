/*
 * Declares the shareholder page, which adds a voting-weight choice to the shared member page.
 * Unlike pages that look up their item on request, it stores the typed item when the node handler
 * is set, and its overrides depend on that stored pointer.
 */
#pragma once

#include "request/pages/kymemberpage.h"

namespace request {
class TAlrovat_10_01;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;
} // namespace request

// A shareholder of a private company limited by shares, with its voting weight.
class TkyCegf10z_1 : public TkyMemberPage
{
    Q_OBJECT
public:
    explicit TkyCegf10z_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf10z_1>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    // Null before the first handler is set.
    request::TAlrovat_10_01 *FAlrovat_10_01 = nullptr; // the bound item, kept by SetNodeHandler

    request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito
        *kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyRadioButtonGroup *kyRadioButtonGroup1; // SzavazatiJogMértéke
    // The three choices in order: more than 50% of the votes, a qualified majority influence, and
    // sole shareholder.
    TkyRadioButton *kyRadioButton1;
    TkyRadioButton *kyRadioButton2;
    TkyRadioButton *kyRadioButton3;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    void BindMember(const TMemberParts &parts) override;
};
