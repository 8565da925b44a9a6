#pragma once

#include "request/blocks/kypartyblock.h"

class TkyMemo;

namespace request {

class TCégmutató;

// The foreign enterprise a branch belongs to: its name, its seat (mixed) and the delivery-agent
// box. Bound to the enterprise's "Cégmutató"; an empty value leaves the block unbound. No tools
// menu.
class TkyKulfoldiVallalkozasMegbizott : public TkyPartyBlock
{
    Q_OBJECT
public:
    explicit TkyKulfoldiVallalkozasMegbizott(QWidget *parent = nullptr);
    ~TkyKulfoldiVallalkozasMegbizott() override;
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyKulfoldiVallalkozasMegbizott>();
    }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void UnassignControls() override;
    TCégmutató *Cégmutató() const { return FCégmutató; }

    TkyMemo *kyMemo1;         // CégAzonosító.Név
    TkyAddress *kyAddress1;   // CégAzonosító.TagoltCím
    TkyCheckBox *kyCheckBox1; // the delivery-agent box

protected:
    bool PartyBound() const override { return FCégmutató != nullptr; }
    bool CanSaveParty() const override { return false; }
    void SaveBoundParty() override {}
    void LaunchPicker() override {}
    TKézbesítésiMegbízott *DeliveryAgentHandler(bool make) const override;

private:
    void UnbindControls();

    TCégmutató *FCégmutató = nullptr; // Not owned.
};

} // namespace request
