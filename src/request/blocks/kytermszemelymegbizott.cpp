/*
 * Ties the controls of one representative's block to the fields of the person's Személymutató and
 * takes them off again. SetNodeHandler attaches each control to its field, and UnbindControls
 * detaches them in the opposite order; UnassignControls and the destructor call it while the
 * person pointer is still set. The picker and the save test work on the controls, not directly on
 * the fields.
 */
#include "request/blocks/kytermszemelymegbizott.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/modalrun.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kypersonpicker.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/adoazonositojel.h"
#include "request/model/clientbaseholder.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/orszag.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyTermSzemelyMegbizott::TkyTermSzemelyMegbizott(QWidget *parent)
    : TkyPersonBlock(parent)
    , kyEdit1(NewEdit(u"Név:"_s))
    , kyEdit2(NewEdit(u"Anyja neve:"_s))
    , kyEdit3(NewEdit(u"Adóazonosító jele:"_s, 10))
    , kyEdit4(NewEdit(u"Külföldi közteherviselési azonosító:"_s, 40))
    , kyEditWithList1(NewCountryList(u"Ország:"_s))
    , kyCheckBox2(NewCheckBox(u"Közteherviselési azonosítóval nem rendelkezik:"_s))
    , kyAddress1(NewAddress(u"Lakóhely:"_s))
    , kyCheckBox1(NewCheckBox(u"Külföldi személy esetén a kézbesítési megbízott adatai:"_s))
{
    AttachAgentBox(kyCheckBox1);
}

TkyTermSzemelyMegbizott::~TkyTermSzemelyMegbizott()
{
    if (FTermészetesSzemély)
        UnbindControls();
}

void TkyTermSzemelyMegbizott::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // TakeParty gets the member together with the new value; a null result means there is no
    // person to attach controls to, so the rest is skipped.
    TTermészetesSzemély *person = TakeParty(FTermészetesSzemély, value);
    if (!person)
        return;
    TSzemélymutató *s = person->Személymutató;
    s->Név->SetXMLInputControl(kyEdit1);
    s->AnyjaNeve->SetXMLInputControl(kyEdit2);
    s->AdóazonosítóJel->SetXMLInputControl(kyEdit3);
    s->KülföldiAdóazonosítóJel->SetXMLInputControl(kyEdit4);
    s->Ország->SetXMLInputControl(kyEditWithList1);
    s->NincsAdóazonosítóJel->SetXMLInputControl(kyCheckBox2);
    kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(s->Lakóhely->TagoltCím);
    // One entry is enough: a person with just KiskorúKépviselője present passes the same true as
    // one with KézbesítésiMegbízott.
    ShowAgentSheetsOnBinding(kyCheckBox1, AgentPresent(person->MadeKézbesítésiMegbízott()) ||
                                              AgentPresent(person->MadeKiskorúKépviselője()));
}

void TkyTermSzemelyMegbizott::UnassignControls()
{
    // Unbinding reads the pointer, so it runs before the pointer is cleared. A second call finds
    // null and goes straight to the stripe.
    if (FTermészetesSzemély)
        UnbindControls();
    FTermészetesSzemély = nullptr;
    TkyStripe::UnassignControls();
}

// Needs a bound person, since the pointer is used without a test; both callers check it first.
void TkyTermSzemelyMegbizott::UnbindControls()
{
    HideAgentSheetsOnUnbinding(kyCheckBox1);
    TSzemélymutató *s = FTermészetesSzemély->Személymutató;
    kyAddress1->UnassignControls();
    s->NincsAdóazonosítóJel->SetXMLInputControl(nullptr);
    s->Ország->SetXMLInputControl(nullptr);
    s->KülföldiAdóazonosítóJel->SetXMLInputControl(nullptr);
    s->AdóazonosítóJel->SetXMLInputControl(nullptr);
    s->AnyjaNeve->SetXMLInputControl(nullptr);
    s->Név->SetXMLInputControl(nullptr);
}

bool TkyTermSzemelyMegbizott::CanSaveParty() const
{
    IClientBase *base = ClientBaseHolder::Instance().ClientBase();
    // Without a client base nothing can be saved. The empty last argument stands where
    // TkyTermSzemelyX passes the foreign settlement.
    return base &&
           base->CanSavePerson(Trimmed(kyEdit1), Trimmed(kyEdit2), kyAddress1->Settlement(), {});
}

void TkyTermSzemelyMegbizott::LaunchPersonPicker()
{
    if (!FTermészetesSzemély)
        return;
    std::unique_ptr<TkyPersonPickerBase> picker = CreatePersonPicker(window());
    picker->SetXML(FTermészetesSzemély->XMLNode().ownerDocument());
    if (RunModal(*picker) != QDialog::Accepted)
        return;
    // The reference points into the picker, which is destroyed on return, so the texts are copied
    // here.
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker->kyTermSzemelyXSzuletesiIdoAdo1;
    kyEdit1->SetText(chosen.kyEdit1->text());
    kyEdit2->SetText(chosen.kyEdit2->text());
    CopyPickedAddress(*kyAddress1, *chosen.kyAddress1);
}

} // namespace request

#include "moc_kytermszemelymegbizott.cpp"
