/*
 * Connects the entry blocks for legal persons to the XML model and fills them from the firm
 * picker. SetNodeHandler stores the model object and calls the virtual BindControls, which ties
 * model fields to controls; UnassignControls calls UnbindControls and then clears the pointer.
 * Derived blocks add their fields by extending these two and, where the picker offers the values,
 * CopyFromPicker. TkyNemTermSzemely works on a "CégAzonosító", the TkyNemTermSzemelyX family on
 * the "Cégmutató" around it, which also holds the delivery agent. The model objects are not owned
 * and must outlive the binding.
 */
#include "request/blocks/kynemtermszemely.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/modalrun.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kyfirmpickerbase.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/adoazonositojel.h"
#include "request/model/cegazonosito.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/clientbaseholder.h"
#include "request/model/euid.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/orszag.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The boxes are sized from their own hint before AddRow gets them, as no row height is passed for
// them.
TkyFirmRegNo *NewRegNo(QWidget *parent)
{
    auto *boxes = new TkyFirmRegNo(parent);
    boxes->resize(boxes->sizeHint());
    return boxes;
}

// Lays a seat out for the kinds of address it takes: one kind, or mixed for both.
void SetSeatLayout(TkyAddress &seat, TAddressTypeSet kinds)
{
    // The default set, atHungarian | atForeign, equals neither single kind and so reaches the
    // mixed layout; an empty set would end there too.
    if (kinds == TAddressTypeSet(atHungarian))
        seat.SetHungarian();
    else if (kinds == TAddressTypeSet(atForeign))
        seat.SetForeign();
    else
        seat.SetMixedForeignHungarian();
}

// The height of 44 matches the row height given to AddRow for these memos, so the two have to
// change together.
TkyMemo *NewMemo(QWidget *parent)
{
    auto *memo = new TkyMemo(parent);
    memo->resize(380, 44);
    return memo;
}

// Carries over the state, not the source's text: the target may use other words for checked and
// unchecked, and its own are what its model field expects.
void CopyCheck(TkyCheckBox *to, const TkyCheckBox *from)
{
    to->SetXMLValue(from->Checked() ? to->TxtChecked() : to->TxtUnchecked());
}

void CopyBoxes(TFramedBoxes *to, const TFramedBoxes *from)
{
    to->SetXMLValue(from->BoxesValue());
}

bool CanSaveFirm(const QString &name, const TkyAddress *seat, const TFramedBoxes *regNo)
{
    IClientBase *base = ClientBaseHolder::Instance().ClientBase();
    // Without a client base the answer is false. The name goes in trimmed, so "  Alfa Kft. " is
    // asked about as "Alfa Kft.".
    return base && base->CanSaveFirm(name.trimmed(), seat->Settlement(),
                                     RegistrationNumberText(regNo), {}, {});
}

} // namespace

// ---- TkyNemTermSzemely ---------------------------------------------------------------------

TkyNemTermSzemely::TkyNemTermSzemely(QWidget *parent)
    : TkyNemTermSzemely(parent, false)
{}

// The record-number row is created between the registration number and the name. A derived
// constructor would run too late for that, after the rows below exist, so the flag selects the row
// here. Without the flag FRecordNumber stays null.
TkyNemTermSzemely::TkyNemTermSzemely(QWidget *parent, bool withRecordNumber)
    : TkyPartyBlock(parent)
    , kyFirmRegNo1(AddRow(u"Cégjegyzékszám:"_s, NewRegNo(this)))
{
    if (withRecordNumber)
        FRecordNumber = NewEdit(u"Cégnek nem minősülő egyéb szervezet esetén a nyilvántartási "
                                u"szám vagy nyilvántartási szám/kamarai azonosító szám:"_s);
    kyMemo1 = AddRow(withRecordNumber ? u"Elnevezése/Név:"_s : u"Elnevezése:"_s, NewMemo(this), 44);
    kyAddress1 = NewAddress(u"Székhelye:"_s);
    kyEdit5 = NewEdit(u"EUID:"_s);
    kyCheckBox3 = NewCheckBox(u"A szervezet EUID-val nem rendelkezik:"_s);
    KeepUpperCase(kyEdit5);
}

TkyNemTermSzemely::~TkyNemTermSzemely()
{
    if (FCégazonosító)
        UnbindControls();
}

void TkyNemTermSzemely::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    if (!value) {
        TkyStripe::SetNodeHandler(nullptr);
        return;
    }
    // A second binding first releases the old model object; otherwise its fields would stay tied
    // to the controls that the new one is about to use.
    if (FCégazonosító)
        UnassignControls();
    auto *cégazonosító = dynamic_cast<TCégazonosító *>(value);
    // The caller must pass a TCégazonosító; the assertion checks this in debug builds.
    Q_ASSERT(cégazonosító);
    TkyStripe::SetNodeHandler(value);
    // Stored before BindControls runs, because that method and its overrides read the model object
    // from here.
    FCégazonosító = cégazonosító;
    BindControls();
}

void TkyNemTermSzemely::UnassignControls()
{
    // Unbinding dereferences FCégazonosító, so it comes before the pointer is cleared. The test
    // lets this method be called on a block that is not bound.
    if (FCégazonosító)
        UnbindControls();
    FCégazonosító = nullptr;
    TkyStripe::UnassignControls();
}

void TkyNemTermSzemely::BindControls()
{
    FCégazonosító->Cégjegyzékszám->SetXMLInputControl(kyFirmRegNo1);
    FCégazonosító->EUID->SetXMLInputControl(kyEdit5);
    FCégazonosító->NincsEUID->SetXMLInputControl(kyCheckBox3);
    FCégazonosító->Név->SetXMLInputControl(kyMemo1);
    // The seat takes its layout from FAddressType at this moment, so a later SetAddressType has no
    // effect until the next binding. The layout also has to precede the seat's own SetNodeHandler.
    SetSeatLayout(*kyAddress1, FAddressType);
    kyAddress1->SetNodeHandler(FCégazonosító->TagoltCím);
}

// Requires a bound block. Passing null to a model field detaches its control, and the steps run in
// the reverse order of BindControls.
void TkyNemTermSzemely::UnbindControls()
{
    kyAddress1->UnassignControls();
    FCégazonosító->Név->SetXMLInputControl(nullptr);
    FCégazonosító->NincsEUID->SetXMLInputControl(nullptr);
    FCégazonosító->EUID->SetXMLInputControl(nullptr);
    FCégazonosító->Cégjegyzékszám->SetXMLInputControl(nullptr);
}

bool TkyNemTermSzemely::CanSaveParty() const
{
    return CanSaveFirm(kyMemo1->toPlainText(), kyAddress1, kyFirmRegNo1);
}

// Saves from the XML and not from the controls. How much is saved depends on the element around
// the identification.
void TkyNemTermSzemely::SaveBoundParty()
{
    IClientBase *base = ClientBaseHolder::Instance().ClientBase();
    if (!base)
        return;
    const xml::Node cégAzonosító = FCégazonosító->XMLNode();
    const xml::Node parent = cégAzonosító.parent();
    // Inside a "Cégmutató" the whole parent element is saved, including whatever it holds beside
    // the identification.
    if (parent.isElement() && parent.localName() == u"Cégmutató"_s) {
        base->SaveParty(parent);
        return;
    }
    // The delivery agent's firm stands in "KézbesítésiMegbízott": the client base keeps firms as
    // "Cégmutató" elements, so it gets one holding a copy of the identification.
    xml::Document holder;
    // The wrapper takes the prefix and namespace of the identification, so that both belong to the
    // same vocabulary: prefix "c" gives "c:Cégmutató", an empty prefix plain "Cégmutató".
    const QString prefix = cégAzonosító.prefix();
    xml::Node cégmutató = holder.createElement(
        prefix.isEmpty() ? u"Cégmutató"_s : prefix + u":Cégmutató"_s, cégAzonosító.namespaceUri());
    // A node belongs to its document, so a deep copy is imported into the temporary one. The
    // request keeps its own element where it was.
    cégmutató.appendChild(holder.importNode(cégAzonosító, true));
    base->SaveParty(cégmutató);
}

void TkyNemTermSzemely::LaunchFirmPicker()
{
    // Without a bound element there is no document to list firms from, so nothing opens.
    if (!FCégazonosító)
        return;
    std::unique_ptr<TkyFirmPickerBase> picker = CreateFirmPicker(window());
    // The picker gets the whole request document, not just this party's element, since it offers
    // the firms found anywhere in the request. This has to happen before it is run.
    picker->SetXML(FCégazonosító->XMLNode().ownerDocument());
    if (RunModal(*picker) == QDialog::Accepted)
        CopyFromPicker(*picker);
}

// Writes to the controls and leaves it to their bindings to carry the values into the model. The
// picker's block has more fields than this one; those without a counterpart here are passed over.
void TkyNemTermSzemely::CopyFromPicker(const TkyFirmPickerBase &picker)
{
    const TkyNemTermSzemelyXAdo &chosen = *picker.kyNemTermSzemelyXAdo1;
    CopyBoxes(kyFirmRegNo1, chosen.kyFirmRegNo1);
    kyEdit5->SetText(chosen.kyEdit5->text());
    CopyCheck(kyCheckBox3, chosen.kyCheckBox3);
    // The name sits in kyMemo2 of the picker's block, although it is kyMemo1 here; kyMemo1 over
    // there is the foreign registration authority.
    kyMemo1->SetText(chosen.kyMemo2->toPlainText());
    CopyPickedAddress(*kyAddress1, *chosen.kyAddress1);
}

// ---- TkyNemTermSzemelyKezbesitesiMegbizott -------------------------------------------------

TkyNemTermSzemelyKezbesitesiMegbizott::TkyNemTermSzemelyKezbesitesiMegbizott(QWidget *parent)
    : TkyNemTermSzemely(parent, true)
    , kyEdit1(FRecordNumber)
{}

void TkyNemTermSzemelyKezbesitesiMegbizott::BindControls()
{
    // The inherited fields are bound first and the record number added after them; UnbindControls
    // goes the other way round.
    TkyNemTermSzemely::BindControls();
    Cégazonosító()->NyilvántartásiSzám->SetXMLInputControl(kyEdit1);
}

void TkyNemTermSzemelyKezbesitesiMegbizott::UnbindControls()
{
    // Cégazonosító() is still set here, because UnassignControls clears it after this method has
    // returned.
    Cégazonosító()->NyilvántartásiSzám->SetXMLInputControl(nullptr);
    TkyNemTermSzemely::UnbindControls();
}

void TkyNemTermSzemelyKezbesitesiMegbizott::CopyFromPicker(const TkyFirmPickerBase &picker)
{
    TkyNemTermSzemely::CopyFromPicker(picker);
    // The base version skips the record number, as the plain block has no field for it.
    kyEdit1->SetText(picker.kyNemTermSzemelyXAdo1->kyEdit1->text());
}

// ---- TkyNemTermSzemelyX --------------------------------------------------------------------

TkyNemTermSzemelyX::TkyNemTermSzemelyX(QWidget *parent)
    : TkyPartyBlock(parent)
    , kyFirmRegNo1(AddRow(u"Cég esetén cégjegyzékszám:"_s, NewRegNo(this)))
    , kyEdit1(NewEdit(u"Cégnek nem minősülő egyéb szervezet esetén a nyilvántartási szám:"_s))
    , kyEdit2(NewEdit(u"Külföldi cég, szervezet esetén a nyilvántartási szám :"_s, 50))
    , kyMemo1(
          AddRow(u"Külföldi cég, szervezet esetén a nyilvántartási hatóság:"_s, NewMemo(this), 44))
    , kyMemo2(AddRow(u"Elnevezése:"_s, NewMemo(this), 44))
    , kyAddress1(NewAddress(u"Székhelye:"_s))
    , kyEdit5(NewEdit(u"EUID:"_s))
    , kyCheckBox3(NewCheckBox(u"A szervezet EUID-val nem rendelkezik:"_s))
    , kyCheckBox1(NewCheckBox(u"Külföldi személy esetén a kézbesítési megbízott adatai:"_s))
{
    // Comes after the member initialisers, when the box and the rows above it exist.
    AttachAgentBox(kyCheckBox1);
    KeepUpperCase(kyEdit5);
}

TkyNemTermSzemelyX::~TkyNemTermSzemelyX()
{
    if (FCégmutató)
        UnbindControls();
}

void TkyNemTermSzemelyX::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // TakeParty puts the new party into FCégmutató; when it returns false there is nothing to bind
    // and the block stays empty.
    if (!TakeParty(FCégmutató, value))
        return;
    BindControls();
}

void TkyNemTermSzemelyX::UnassignControls()
{
    // Derived blocks take part through the virtual UnbindControls, since this method is final.
    // They read Cégmutató() there, so the pointer is reset afterwards.
    if (FCégmutató)
        UnbindControls();
    FCégmutató = nullptr;
    TkyStripe::UnassignControls();
}

void TkyNemTermSzemelyX::BindControls()
{
    TCégazonosító *c = FCégmutató->CégAzonosító;
    c->Cégjegyzékszám->SetXMLInputControl(kyFirmRegNo1);
    c->NyilvántartásiSzám->SetXMLInputControl(kyEdit1);
    c->EUID->SetXMLInputControl(kyEdit5);
    c->NincsEUID->SetXMLInputControl(kyCheckBox3);
    c->KülföldiNyilvántartásiSzám->SetXMLInputControl(kyEdit2);
    c->KülföldiNyilvántartóHatóságNeve->SetXMLInputControl(kyMemo1);
    c->Név->SetXMLInputControl(kyMemo2);
    SetSeatLayout(*kyAddress1, FAddressType);
    kyAddress1->SetNodeHandler(c->TagoltCím);
    // Comes last, when the party's own fields are bound. The agent is looked up with the Made
    // accessor, so displaying a firm without an agent does not add one to the request.
    ShowAgentSheetsOnBinding(kyCheckBox1, AgentPresent(FCégmutató->MadeKézbesítésiMegbízott()));
}

void TkyNemTermSzemelyX::UnbindControls()
{
    // Runs while FCégmutató is set, so that DeliveryAgentHandler can still answer for this party
    // if the agent's sheets need it.
    HideAgentSheetsOnUnbinding(kyCheckBox1);
    TCégazonosító *c = FCégmutató->CégAzonosító;
    kyAddress1->UnassignControls();
    c->Név->SetXMLInputControl(nullptr);
    c->KülföldiNyilvántartóHatóságNeve->SetXMLInputControl(nullptr);
    c->KülföldiNyilvántartásiSzám->SetXMLInputControl(nullptr);
    c->NincsEUID->SetXMLInputControl(nullptr);
    c->EUID->SetXMLInputControl(nullptr);
    c->NyilvántartásiSzám->SetXMLInputControl(nullptr);
    c->Cégjegyzékszám->SetXMLInputControl(nullptr);
}

// Gives the inherited agent handling its model object. make chooses between creating the agent on
// demand and taking the one already made; an unbound block gives null in both cases.
TKézbesítésiMegbízott *TkyNemTermSzemelyX::DeliveryAgentHandler(bool make) const
{
    if (!FCégmutató)
        return nullptr;
    return make ? FCégmutató->KézbesítésiMegbízott() : FCégmutató->MadeKézbesítésiMegbízott();
}

// The name is read from kyMemo2, because kyMemo1 holds the foreign registration authority in this
// block.
bool TkyNemTermSzemelyX::CanSaveParty() const
{
    return CanSaveFirm(kyMemo2->toPlainText(), kyAddress1, kyFirmRegNo1);
}

void TkyNemTermSzemelyX::SaveBoundParty()
{
    // The bound element is itself a "Cégmutató", so it needs no wrapper such as TkyNemTermSzemely
    // builds. Without a client base nothing is saved.
    if (IClientBase *base = ClientBaseHolder::Instance().ClientBase())
        base->SaveParty(FCégmutató->XMLNode());
}

void TkyNemTermSzemelyX::LaunchFirmPicker()
{
    if (!FCégmutató)
        return;
    std::unique_ptr<TkyFirmPickerBase> picker = CreateFirmPicker(window());
    picker->SetXML(FCégmutató->XMLNode().ownerDocument());
    // Cancelling leaves the block as it was. On acceptance the values are copied while the picker
    // and its controls still exist, as they go when this method ends.
    if (RunModal(*picker) == QDialog::Accepted)
        CopyFromPicker(*picker);
}

// The picker's block is derived from this class, so the field names agree on both sides. The
// delivery-agent box is left alone: choosing another firm does not change the agent entered here.
void TkyNemTermSzemelyX::CopyFromPicker(const TkyFirmPickerBase &picker)
{
    const TkyNemTermSzemelyXAdo &chosen = *picker.kyNemTermSzemelyXAdo1;
    CopyBoxes(kyFirmRegNo1, chosen.kyFirmRegNo1);
    kyEdit1->SetText(chosen.kyEdit1->text());
    kyEdit5->SetText(chosen.kyEdit5->text());
    CopyCheck(kyCheckBox3, chosen.kyCheckBox3);
    kyEdit2->SetText(chosen.kyEdit2->text());
    kyMemo1->SetText(chosen.kyMemo1->toPlainText());
    kyMemo2->SetText(chosen.kyMemo2->toPlainText());
    CopyPickedAddress(*kyAddress1, *chosen.kyAddress1);
}

// ---- TkyNemTermSzemelyXAdo -----------------------------------------------------------------

TkyNemTermSzemelyXAdo::TkyNemTermSzemelyXAdo(QWidget *parent)
    : TkyNemTermSzemelyX(parent)
    , kyEdit3(NewEdit(u"Adószáma:"_s))
    , kyEdit4(NewEdit(u"Külföldi közteherviselési azonosító:"_s, 40))
    , kyEditWithList1(NewCountryList(u"Ország:"_s))
{
    // Eleven digits hold a Hungarian tax number without its hyphens: 12345678-2-41 fits as
    // 12345678241.
    FilterDigits(kyEdit3, 11);
}

// Requires the party to be stored already, which SetNodeHandler of the base class sees to before
// it calls this override.
void TkyNemTermSzemelyXAdo::BindControls()
{
    TkyNemTermSzemelyX::BindControls();
    TCégazonosító *c = Cégmutató()->CégAzonosító;
    c->Adószám->SetXMLInputControl(kyEdit3);
    c->KülföldiAdószám->SetXMLInputControl(kyEdit4);
    c->Ország->SetXMLInputControl(kyEditWithList1);
}

void TkyNemTermSzemelyXAdo::UnbindControls()
{
    // The added fields are released before the inherited ones, the reverse of binding.
    TCégazonosító *c = Cégmutató()->CégAzonosító;
    c->Ország->SetXMLInputControl(nullptr);
    c->KülföldiAdószám->SetXMLInputControl(nullptr);
    c->Adószám->SetXMLInputControl(nullptr);
    TkyNemTermSzemelyX::UnbindControls();
}

void TkyNemTermSzemelyXAdo::CopyFromPicker(const TkyFirmPickerBase &picker)
{
    TkyNemTermSzemelyX::CopyFromPicker(picker);
    // The picker shows its firm in a block of this same class, so the two tax numbers and the
    // country have direct counterparts.
    const TkyNemTermSzemelyXAdo &chosen = *picker.kyNemTermSzemelyXAdo1;
    kyEdit3->SetText(chosen.kyEdit3->text());
    kyEdit4->SetText(chosen.kyEdit4->text());
    kyEditWithList1->SetText(chosen.kyEditWithList1->text());
}

// ---- TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito -------------------------------------------

TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito(
    QWidget *parent)
    : TkyNemTermSzemelyXAdo(parent)
    , kyCheckBox2(NewCheckBox(u"A tag külföldi közteherviselési azonosítóval nem rendelkezik:"_s))
{}

// Adds the mark for having no foreign tax number. CopyFromPicker is not extended for it, because
// the picker's block has no such box; a pick leaves the mark as it stands.
void TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito::BindControls()
{
    TkyNemTermSzemelyXAdo::BindControls();
    Cégmutató()->CégAzonosító->NincsAdószám->SetXMLInputControl(kyCheckBox2);
}

void TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito::UnbindControls()
{
    // Reached through UnassignControls while the party is still set, so the chain of
    // UnbindControls calls can use it down to the base class.
    Cégmutató()->CégAzonosító->NincsAdószám->SetXMLInputControl(nullptr);
    TkyNemTermSzemelyXAdo::UnbindControls();
}

} // namespace request

#include "moc_kynemtermszemely.cpp"
