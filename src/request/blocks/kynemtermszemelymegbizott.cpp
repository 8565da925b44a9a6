/*
 * Lets the user enter, pick or save the organisation that represents a foreign enterprise.
 * SetNodeHandler ties the controls to the "CégAzonosító" inside the given "Cégmutató", and
 * UnbindControls releases them before the pointer is cleared. LaunchFirmPicker copies a chosen
 * firm into the controls, while SaveBoundParty hands the bound XML element to the client base. The
 * delivery agent belongs to the same "Cégmutató" and is reached through DeliveryAgentHandler.
 */
#include "request/blocks/kynemtermszemelymegbizott.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/modalrun.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kyfirmpickerbase.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/model/cegazonosito.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/clientbaseholder.h"
#include "request/model/euid.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyNemTermSzemelyMegbizott::TkyNemTermSzemelyMegbizott(QWidget *parent)
    : TkyPartyBlock(parent)
    , kyFirmRegNo1(AddRow(u"Cégjegyzékszám:"_s, new TkyFirmRegNo(this)))
    , kyMemo2(AddRow(u"Elnevezése:"_s, new TkyMemo(this), 44))
    , kyEdit5(NewEdit(u"EUID:"_s))
    , kyCheckBox3(NewCheckBox(u"A szervezet EUID-val nem rendelkezik:"_s))
    , kyAddress1(NewAddress(u"Székhelye:"_s))
    , kyCheckBox1(NewCheckBox(u"Külföldi személy esetén a kézbesítési megbízott adatai:"_s))
{
    // The boxes were added without a row height, so their size comes from their own hint.
    kyFirmRegNo1->resize(kyFirmRegNo1->sizeHint());
    KeepUpperCase(kyEdit5);
    AttachAgentBox(kyCheckBox1);
}

TkyNemTermSzemelyMegbizott::~TkyNemTermSzemelyMegbizott()
{
    // The model object is not owned and can outlive the block, so its fields must let go of the
    // controls before these are destroyed.
    if (FCégmutató)
        UnbindControls();
}

void TkyNemTermSzemelyMegbizott::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // An empty value ends here with the block unbound; the lines below rely on FCégmutató being
    // set.
    if (!TakeParty(FCégmutató, value))
        return;
    TCégazonosító *c = FCégmutató->CégAzonosító;
    c->Cégjegyzékszám->SetXMLInputControl(kyFirmRegNo1);
    c->Név->SetXMLInputControl(kyMemo2);
    c->EUID->SetXMLInputControl(kyEdit5);
    c->NincsEUID->SetXMLInputControl(kyCheckBox3);
    // The seat is laid out for both kinds of address before its data arrives; unlike in
    // TkyNemTermSzemely, the owner cannot narrow it.
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(c->TagoltCím);
    // Looks for an agent already made, so that binding alone does not create one.
    ShowAgentSheetsOnBinding(kyCheckBox1, AgentPresent(FCégmutató->MadeKézbesítésiMegbízott()));
}

void TkyNemTermSzemelyMegbizott::UnassignControls()
{
    if (FCégmutató)
        UnbindControls();
    // Reset after UnbindControls, which still reads the party. From here on PartyBound is false
    // and the picker does not open.
    FCégmutató = nullptr;
    TkyStripe::UnassignControls();
}

void TkyNemTermSzemelyMegbizott::UnbindControls()
{
    // The agent's sheets go first, while DeliveryAgentHandler can still reach the party; the
    // fields then follow in roughly the reverse of binding.
    HideAgentSheetsOnUnbinding(kyCheckBox1);
    TCégazonosító *c = FCégmutató->CégAzonosító;
    kyAddress1->UnassignControls();
    c->NincsEUID->SetXMLInputControl(nullptr);
    c->EUID->SetXMLInputControl(nullptr);
    c->Név->SetXMLInputControl(nullptr);
    c->Cégjegyzékszám->SetXMLInputControl(nullptr);
}

TKézbesítésiMegbízott *TkyNemTermSzemelyMegbizott::DeliveryAgentHandler(bool make) const
{
    if (!FCégmutató)
        return nullptr;
    // Only a call with make true may bring a new agent into being.
    return make ? FCégmutató->KézbesítésiMegbízott() : FCégmutató->MadeKézbesítésiMegbízott();
}

bool TkyNemTermSzemelyMegbizott::CanSaveParty() const
{
    IClientBase *base = ClientBaseHolder::Instance().ClientBase();
    // The short-circuit gives false when there is no client base. The values come from the
    // controls, with the name trimmed.
    return base && base->CanSaveFirm(kyMemo2->toPlainText().trimmed(), kyAddress1->Settlement(),
                                     RegistrationNumberText(kyFirmRegNo1), {}, {});
}

void TkyNemTermSzemelyMegbizott::SaveBoundParty()
{
    if (IClientBase *base = ClientBaseHolder::Instance().ClientBase())
        base->SaveParty(FCégmutató->XMLNode());
}

void TkyNemTermSzemelyMegbizott::LaunchFirmPicker()
{
    if (!FCégmutató)
        return;
    std::unique_ptr<TkyFirmPickerBase> picker = CreateFirmPicker(window());
    // The firms offered come from the whole document that holds this party, so the picker needs
    // the owner document before it runs.
    picker->SetXML(FCégmutató->XMLNode().ownerDocument());
    if (RunModal(*picker) != QDialog::Accepted)
        return;
    // A reference into the picker, valid until the picker is destroyed at the end of this method.
    const TkyNemTermSzemelyXAdo &chosen = *picker->kyNemTermSzemelyXAdo1;
    kyFirmRegNo1->SetXMLValue(chosen.kyFirmRegNo1->BoxesValue());
    kyEdit5->SetText(chosen.kyEdit5->text());
    // The state is translated into this box's own texts, which need not match those of the
    // picker's box.
    kyCheckBox3->SetXMLValue(chosen.kyCheckBox3->Checked() ? kyCheckBox3->TxtChecked()
                                                           : kyCheckBox3->TxtUnchecked());
    kyMemo2->SetText(chosen.kyMemo2->toPlainText());
    CopyPickedAddress(*kyAddress1, *chosen.kyAddress1);
}

} // namespace request

#include "moc_kynemtermszemelymegbizott.cpp"
