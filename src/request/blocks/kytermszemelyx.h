#pragma once

#include "request/blocks/kypersonblock.h"

class TkyDateSimple;

namespace request {

class TTermészetesSzemély;
class TkyPersonPickerBase;

// A natural person bound to its "TermészetesSzemély": name, mother's name, residence, foreign
// residence and the delivery-agent box that opens the supplementary sheets.
class TkyTermSzemelyX : public TkyPersonBlock
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyX(QWidget *parent = nullptr);
    ~TkyTermSzemelyX() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyTermSzemelyX>(); }

    // Binds the block to the TTermészetesSzemély value (null unbinds).
    void SetNodeHandler(IkyXMLHandlerComponent *value) final;
    void UnassignControls() final;
    TTermészetesSzemély *TermészetesSzemély() const { return FTermészetesSzemély; }

    // True: the foreign residence is hidden, not printed and never bound.
    bool DeleteLowerAddress() const { return FDeleteLowerAddress; }
    void SetDeleteLowerAddress(bool value) { FDeleteLowerAddress = value; }
    // True: the residence is mixed instead of Hungarian.
    bool UpperAddressForeign() const { return FUpperAddressForeign; }
    void SetUpperAddressForeign(bool value) { FUpperAddressForeign = value; }

    virtual void LaunchPersonPicker();

    TkyEdit *kyEdit1;         // Név
    TkyEdit *kyEdit2;         // AnyjaNeve
    TkyAddress *kyAddress1;   // Lakóhely
    TkyAddress *kyAddress2;   // KülföldiLakóhely
    TkyCheckBox *kyCheckBox1; // the delivery-agent box

protected:
    virtual void BindControls();
    virtual void UnbindControls();
    virtual void CopyFromPicker(const TkyPersonPickerBase &picker);

    bool PartyBound() const override { return FTermészetesSzemély != nullptr; }
    bool CanSaveParty() const override;
    void LaunchPicker() override { LaunchPersonPicker(); }
    TTermészetesSzemély *BoundPerson() const override { return FTermészetesSzemély; }

private:
    TTermészetesSzemély *FTermészetesSzemély = nullptr; // Not owned.
    bool FDeleteLowerAddress = false;
    bool FUpperAddressForeign = false;
};

// + tax identifier (digits only, at most 10), foreign tax identifier, country code.
class TkyTermSzemelyXAdo : public TkyTermSzemelyX
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyXAdo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyTermSzemelyXAdo>(); }

    TkyEdit *kyEdit3;
    TkyEdit *kyEdit4;
    TkyEditWithList *kyEditWithList1;

protected:
    void BindControls() override;
    void UnbindControls() override;
    void CopyFromPicker(const TkyPersonPickerBase &picker) override;
};

class TkyTermSzemelyXAdoNincsKulfoldiAzonosito : public TkyTermSzemelyXAdo
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    }

    TkyCheckBox *kyCheckBox2; // NincsAdóazonosítóJel

protected:
    void BindControls() override;
    void UnbindControls() override;
};

// + birth date, tax identifier (filtered), foreign tax identifier, country code and the hidden
// birth place; also the block the person picker shows its choice in.
class TkyTermSzemelyXSzuletesiIdoAdo : public TkyTermSzemelyX
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyXSzuletesiIdoAdo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyTermSzemelyXSzuletesiIdoAdo>();
    }

    TkyDateSimple *kyDateSimple1;
    TkyEdit *kyEdit3;
    TkyEdit *kyEdit4;
    TkyEditWithList *kyEditWithList1;
    TkyEdit *kyEdit5; // birth place: hidden and disabled in the request, never bound

protected:
    void BindControls() override;
    void UnbindControls() override;
    void CopyFromPicker(const TkyPersonPickerBase &picker) override;
};

class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito : public TkyTermSzemelyXSzuletesiIdoAdo
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>();
    }

    TkyCheckBox *kyCheckBox2; // NincsAdóazonosítóJel

protected:
    void BindControls() override;
    void UnbindControls() override;
};

// Keeps only the digits of what is typed or pasted into an edit, at most maxDigits of them, or as
// many characters as the text the edit was given: a stored value is shown as it is, however long.
void FilterDigits(TkyEdit *edit, int maxDigits);

} // namespace request
