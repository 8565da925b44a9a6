#pragma once

#include "request/blocks/kypartyblock.h"
#include "request/model/pickerentries.h"

class TkyFirmRegNo;
class TkyMemo;

namespace request {

class TCégazonosító;
class TCégmutató;
class TkyFirmPickerBase;

// A legal person bound to its "CégAzonosító": registration number, EUID or its absence, name and
// seat. The owner may set AddressType before binding; the seat is mixed otherwise.
class TkyNemTermSzemely : public TkyPartyBlock
{
    Q_OBJECT
public:
    explicit TkyNemTermSzemely(QWidget *parent = nullptr);
    ~TkyNemTermSzemely() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyNemTermSzemely>(); }

    void SetNodeHandler(IkyXMLHandlerComponent *value) final;
    void UnassignControls() final;
    TCégazonosító *Cégazonosító() const { return FCégazonosító; }

    TAddressTypeSet AddressType() const { return FAddressType; }
    void SetAddressType(TAddressTypeSet value) { FAddressType = value; }

    virtual void LaunchFirmPicker();

    TkyFirmRegNo *kyFirmRegNo1;
    TkyMemo *kyMemo1; // Név
    TkyAddress *kyAddress1;
    TkyEdit *kyEdit5; // EUID
    TkyCheckBox *kyCheckBox3;

protected:
    explicit TkyNemTermSzemely(QWidget *parent, bool withRecordNumber);
    virtual void BindControls();
    virtual void UnbindControls();
    virtual void CopyFromPicker(const TkyFirmPickerBase &picker);

    bool PartyBound() const override { return FCégazonosító != nullptr; }
    bool CanSaveParty() const override;
    void SaveBoundParty() override;
    void LaunchPicker() override { LaunchFirmPicker(); }

    TkyEdit *FRecordNumber = nullptr; // kyEdit1 of the delivery-agent block

private:
    TCégazonosító *FCégazonosító = nullptr; // Not owned.
    TAddressTypeSet FAddressType = atHungarian | atForeign;
};

// The delivery agent's firm: + the record number.
class TkyNemTermSzemelyKezbesitesiMegbizott : public TkyNemTermSzemely
{
    Q_OBJECT
public:
    explicit TkyNemTermSzemelyKezbesitesiMegbizott(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyNemTermSzemelyKezbesitesiMegbizott>();
    }

    TkyEdit *kyEdit1; // NyilvántartásiSzám

protected:
    void BindControls() override;
    void UnbindControls() override;
    void CopyFromPicker(const TkyFirmPickerBase &picker) override;
};

// A legal person bound to its "Cégmutató", with record numbers of non-company and foreign
// organisations and the delivery-agent box. An empty value leaves the block unbound.
class TkyNemTermSzemelyX : public TkyPartyBlock
{
    Q_OBJECT
public:
    explicit TkyNemTermSzemelyX(QWidget *parent = nullptr);
    ~TkyNemTermSzemelyX() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyNemTermSzemelyX>(); }

    void SetNodeHandler(IkyXMLHandlerComponent *value) final;
    void UnassignControls() final;
    TCégmutató *Cégmutató() const { return FCégmutató; }

    // The seat's kind, set before binding: mixed unless the owner asks for one kind.
    TAddressTypeSet AddressType() const { return FAddressType; }
    void SetAddressType(TAddressTypeSet value) { FAddressType = value; }

    virtual void LaunchFirmPicker();

    TkyFirmRegNo *kyFirmRegNo1;
    TkyEdit *kyEdit1; // NyilvántartásiSzám
    TkyEdit *kyEdit2; // KülföldiNyilvántartásiSzám
    TkyMemo *kyMemo1; // KülföldiNyilvántartóHatóságNeve
    TkyMemo *kyMemo2; // Név
    TkyAddress *kyAddress1;
    TkyEdit *kyEdit5; // EUID
    TkyCheckBox *kyCheckBox3;
    TkyCheckBox *kyCheckBox1; // the delivery-agent box

protected:
    virtual void BindControls();
    virtual void UnbindControls();
    virtual void CopyFromPicker(const TkyFirmPickerBase &picker);

    bool PartyBound() const override { return FCégmutató != nullptr; }
    bool CanSaveParty() const override;
    void SaveBoundParty() override;
    void LaunchPicker() override { LaunchFirmPicker(); }
    TKézbesítésiMegbízott *DeliveryAgentHandler(bool make) const override;

private:
    TCégmutató *FCégmutató = nullptr; // Not owned.
    TAddressTypeSet FAddressType = atHungarian | atForeign;
};

// + tax number (digits only, at most 11), foreign tax number, country code.
class TkyNemTermSzemelyXAdo : public TkyNemTermSzemelyX
{
    Q_OBJECT
public:
    explicit TkyNemTermSzemelyXAdo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyNemTermSzemelyXAdo>();
    }

    TkyEdit *kyEdit3; // Adószám
    TkyEdit *kyEdit4; // KülföldiAdószám
    TkyEditWithList *kyEditWithList1;

protected:
    void BindControls() override;
    void UnbindControls() override;
    void CopyFromPicker(const TkyFirmPickerBase &picker) override;
};

class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito : public TkyNemTermSzemelyXAdo
{
    Q_OBJECT
public:
    explicit TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    }

    TkyCheckBox *kyCheckBox2; // NincsAdószám

protected:
    void BindControls() override;
    void UnbindControls() override;
};

} // namespace request
