#pragma once

#include "request/blocks/kypartyblock.h"

class TkyFirmRegNo;
class TkyMemo;

namespace request {

class TCégmutató;
class TkyFirmPickerBase;

// The organisation entitled to represent a foreign enterprise: registration number, name, EUID
// or its absence, seat (mixed) and the delivery-agent box, with the firm picker and saving. Bound
// to its "Cégmutató"; an empty value leaves the block unbound.
class TkyNemTermSzemelyMegbizott : public TkyPartyBlock
{
    Q_OBJECT
public:
    explicit TkyNemTermSzemelyMegbizott(QWidget *parent = nullptr);
    ~TkyNemTermSzemelyMegbizott() override;
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyNemTermSzemelyMegbizott>();
    }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void UnassignControls() override;
    TCégmutató *Cégmutató() const { return FCégmutató; }

    // The firm picker; copies registration number, EUID, the no-EUID mark, name and seat.
    virtual void LaunchFirmPicker();

    TkyFirmRegNo *kyFirmRegNo1; // Cégjegyzékszám
    TkyMemo *kyMemo2;           // Név
    TkyEdit *kyEdit5;           // EUID, upper case
    TkyCheckBox *kyCheckBox3;   // NincsEUID
    TkyAddress *kyAddress1;     // TagoltCím
    TkyCheckBox *kyCheckBox1;   // the delivery-agent box

protected:
    bool PartyBound() const override { return FCégmutató != nullptr; }
    bool CanSaveParty() const override;
    void SaveBoundParty() override;
    void LaunchPicker() override { LaunchFirmPicker(); }
    TKézbesítésiMegbízott *DeliveryAgentHandler(bool make) const override;

private:
    void UnbindControls();

    TCégmutató *FCégmutató = nullptr; // Not owned.
};

} // namespace request
