/*
 * Ties a foreign enterprise's name, seat and delivery-agent box to its "Cégmutató" model object.
 * SetNodeHandler makes the connections; UnassignControls and the destructor undo them through
 * UnbindControls, which needs FCégmutató still set. The inherited agent handling reaches the model
 * through DeliveryAgentHandler.
 */
#include "request/blocks/kykulfoldivallalkozasmegbizott.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kymemo.h"
#include "request/blocks/kyaddress.h"
#include "request/model/cegazonosito.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyKulfoldiVallalkozasMegbizott::TkyKulfoldiVallalkozasMegbizott(QWidget *parent)
    : TkyPartyBlock(parent)
    , kyMemo1(AddRow(u"Elnevezése:"_s, new TkyMemo(this), 44))
    , kyAddress1(NewAddress(u"Székhelye:"_s))
    , kyCheckBox1(NewCheckBox(u"Külföldi személy esetén a kézbesítési megbízott adatai:"_s))
{
    // This block has no picking or saving: LaunchPicker is empty and CanSaveParty is false.
    Button1->hide();
    AttachAgentBox(kyCheckBox1);
}

TkyKulfoldiVallalkozasMegbizott::~TkyKulfoldiVallalkozasMegbizott()
{
    if (FCégmutató)
        UnbindControls();
}

void TkyKulfoldiVallalkozasMegbizott::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    if (!TakeParty(FCégmutató, value))
        return;
    FCégmutató->CégAzonosító->Név->SetXMLInputControl(kyMemo1);
    // The layout is set before the seat is bound, so its values arrive in fields already arranged
    // for both kinds of address.
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(FCégmutató->CégAzonosító->TagoltCím);
    ShowAgentSheetsOnBinding(kyCheckBox1, AgentPresent(FCégmutató->MadeKézbesítésiMegbízott()));
}

void TkyKulfoldiVallalkozasMegbizott::UnassignControls()
{
    if (FCégmutató)
        UnbindControls();
    // Cleared after unbinding, which dereferences it.
    FCégmutató = nullptr;
    TkyStripe::UnassignControls();
}

void TkyKulfoldiVallalkozasMegbizott::UnbindControls()
{
    HideAgentSheetsOnUnbinding(kyCheckBox1);
    kyAddress1->UnassignControls();
    FCégmutató->CégAzonosító->Név->SetXMLInputControl(nullptr);
}

TKézbesítésiMegbízott *TkyKulfoldiVallalkozasMegbizott::DeliveryAgentHandler(bool make) const
{
    if (!FCégmutató)
        return nullptr;
    // With make false the existing agent is asked for, so a mere query does not create one.
    return make ? FCégmutató->KézbesítésiMegbízott() : FCégmutató->MadeKézbesítésiMegbízott();
}

} // namespace request

#include "moc_kykulfoldivallalkozasmegbizott.cpp"
