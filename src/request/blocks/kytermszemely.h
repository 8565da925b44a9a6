#pragma once

#include "request/blocks/kypersonblock.h"

class TkyDateSimple;

namespace request {

class TAlrovat_11_01;
class TSzemélymutató;
class TkyPersonPickerBase;

// A natural person bound to its "Személymutató": name, mother's name and one Hungarian residence;
// the variants below add tax data, the no-identifier mark and the birth date.
class TkyTermSzemely : public TkyPersonBlock
{
    Q_OBJECT
public:
    explicit TkyTermSzemely(QWidget *parent = nullptr);
    ~TkyTermSzemely() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyTermSzemely>(); }

    // Binds the block to the TSzemélymutató value (null unbinds).
    void SetNodeHandler(IkyXMLHandlerComponent *value) final;
    void UnassignControls() final;
    TSzemélymutató *Személymutató() const { return FSzemélymutató; }

    // Runs the person picker and copies the chosen person's fields this block shows.
    virtual void LaunchPersonPicker();

    TkyLabel *kyLabelHeading;
    TkyEdit *kyEdit1;       // Név
    TkyEdit *kyEdit2;       // AnyjaNeve
    TkyAddress *kyAddress1; // Lakóhely

protected:
    // Descendants bind after their parent and unbind before it.
    virtual void BindControls();
    virtual void UnbindControls();
    // The fields taken over on OK.
    virtual void CopyFromPicker(const TkyPersonPickerBase &picker);
    virtual void CopyResidence(const TkyPersonPickerBase &picker);

    bool PartyBound() const override { return FSzemélymutató != nullptr; }
    bool CanSaveParty() const override;
    void LaunchPicker() override { LaunchPersonPicker(); }
    TSzemélymutató *BoundPersonIndex() const override { return FSzemélymutató; }

private:
    TSzemélymutató *FSzemélymutató = nullptr; // Not owned.
};

// + tax identifier (at most 10 characters), foreign tax identifier, country code.
class TkyTermSzemelyAdo : public TkyTermSzemely
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyAdo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyTermSzemelyAdo>(); }

    TkyEdit *kyEdit3;                 // AdóazonosítóJel
    TkyEdit *kyEdit4;                 // KülföldiAdóazonosítóJel
    TkyEditWithList *kyEditWithList1; // Ország

protected:
    void BindControls() override;
    void UnbindControls() override;
    void CopyFromPicker(const TkyPersonPickerBase &picker) override;
};

// + "Közteherviselési azonosítóval nem rendelkezik:".
class TkyTermSzemelyAdoNincsAdoazonosito : public TkyTermSzemelyAdo
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyAdoNincsAdoazonosito(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyTermSzemelyAdoNincsAdoazonosito>();
    }

    TkyCheckBox *kyCheckBox1; // NincsAdóazonosítóJel

protected:
    void BindControls() override;
    void UnbindControls() override;
};

// The member block: + birth date, the foreign-identifier mark and the delivery-agent box; the
// residence is mixed.
class TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito : public TkyTermSzemelyAdo
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito>();
    }

    TAlrovat_11_01 *Alrovat_11_01() const { return FAlrovat_11_01; }

    TkyDateSimple *kyDateSimple1; // SzületésiIdő
    TkyCheckBox *kyCheckBox1;     // the delivery-agent box
    TkyCheckBox *kyCheckBox2;     // NincsAdóazonosítóJel

protected:
    void BindControls() override;
    void UnbindControls() override;
    void CopyFromPicker(const TkyPersonPickerBase &picker) override;
    void CopyResidence(const TkyPersonPickerBase &picker) override;
    TKézbesítésiMegbízott *DeliveryAgentHandler(bool make) const override;

private:
    TAlrovat_11_01 *FAlrovat_11_01 = nullptr; // Not owned: the item holding the person.
};

// The tax identifier alone, without heading.
class TkyTermSzemelyAdoCsakMagyarAzonosito : public TkyTermSzemely
{
    Q_OBJECT
public:
    explicit TkyTermSzemelyAdoCsakMagyarAzonosito(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyTermSzemelyAdoCsakMagyarAzonosito>();
    }

    TkyEdit *kyEdit3; // AdóazonosítóJel

protected:
    void BindControls() override;
    void UnbindControls() override;
};

// The residence copy of the member block and of the X family with a mixed residence: a picked
// person with a domestic residence empties the own country code first and gives that residence;
// otherwise the picked foreign residence fills the residence.
void CopyResidenceIntoMixed(TkyAddress &residence, const TkyPersonPickerBase &picker);

} // namespace request
