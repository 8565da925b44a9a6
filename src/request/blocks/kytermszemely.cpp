/*
 * Implements a family of natural-person blocks that edit a TSzemélymutató, from name, mother's
 * name and residence up to tax identifiers, birth date and a delivery agent. SetNodeHandler and
 * UnassignControls live in the base class and call the virtual BindControls and UnbindControls.
 * Overrides bind after their base class and unbind before it, so a derived block can rebind what
 * the base has set up. Picking a person follows the same pattern: LaunchPersonPicker calls
 * CopyFromPicker, which leaves the residence to CopyResidence, since a mixed address must choose
 * between the picker's two.
 */
#include "request/blocks/kytermszemely.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/modalrun.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kypersonpicker.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/adoazonositojel.h"
#include "request/model/clientbaseholder.h"
#include "request/model/datum.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/orszag.h"
#include "request/model/sections/companyform/alrovat_11_01.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// ---- TkyTermSzemely ------------------------------------------------------------------------

TkyTermSzemely::TkyTermSzemely(QWidget *parent)
    : TkyPersonBlock(parent)
    , kyLabelHeading(AddRow({}, new TkyLabel(u"Természetes személy adatai:"_s, this)))
    , kyEdit1(NewEdit(u"Név:"_s))
    , kyEdit2(NewEdit(u"Anyja neve:"_s))
    , kyAddress1(NewAddress(u"Lakóhely:"_s))
{
    kyLabelHeading->resize(400, 22);
}

TkyTermSzemely::~TkyTermSzemely()
{
    if (FSzemélymutató)
        UnbindControls();
}

void TkyTermSzemely::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    if (!value) {
        TkyStripe::SetNodeHandler(nullptr);
        return;
    }
    // The former person's controls are let go while its node is still stored; otherwise they would
    // stay attached to the old nodes.
    if (FSzemélymutató)
        UnassignControls();
    auto *személymutató = dynamic_cast<TSzemélymutató *>(value);
    Q_ASSERT(személymutató);
    TkyStripe::SetNodeHandler(value);
    // Stored before BindControls runs, because that method and its overrides take their nodes from
    // this field.
    FSzemélymutató = személymutató;
    BindControls();
}

void TkyTermSzemely::UnassignControls()
{
    // Unbinding dereferences the node, so the field is cleared only afterwards. A second call
    // finds null and skips the unbinding.
    if (FSzemélymutató)
        UnbindControls();
    FSzemélymutató = nullptr;
    TkyStripe::UnassignControls();
}

void TkyTermSzemely::BindControls()
{
    FSzemélymutató->Név->SetXMLInputControl(kyEdit1);
    FSzemélymutató->AnyjaNeve->SetXMLInputControl(kyEdit2);
    // The default is a Hungarian residence. A block that accepts foreign ones must unbind the
    // address, retype it and bind it again after this method, as BindAgentBlocks does from
    // outside.
    kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(FSzemélymutató->Lakóhely->TagoltCím);
}

// Releases in the reverse order of BindControls and requires a stored node.
void TkyTermSzemely::UnbindControls()
{
    kyAddress1->UnassignControls();
    FSzemélymutató->AnyjaNeve->SetXMLInputControl(nullptr);
    FSzemélymutató->Név->SetXMLInputControl(nullptr);
}

bool TkyTermSzemely::CanSaveParty() const
{
    // There may be no client base; then saving is not offered. Otherwise the client base decides
    // from the trimmed names and the settlement.
    IClientBase *base = ClientBaseHolder::Instance().ClientBase();
    return base &&
           base->CanSavePerson(Trimmed(kyEdit1), Trimmed(kyEdit2), kyAddress1->Settlement(), {});
}

void TkyTermSzemely::LaunchPersonPicker()
{
    // The picker's document comes from the bound person, so an unbound block has nothing to open
    // it with.
    if (!FSzemélymutató)
        return;
    std::unique_ptr<TkyPersonPickerBase> picker = CreatePersonPicker(window());
    // Gives the picker the document this person belongs to, whose parties fill its first list.
    picker->SetXML(FSzemélymutató->XMLNode().ownerDocument());
    // Fields change only on acceptance, and the dialog is still alive while they are copied.
    if (RunModal(*picker) == QDialog::Accepted)
        CopyFromPicker(*picker);
}

void TkyTermSzemely::CopyFromPicker(const TkyPersonPickerBase &picker)
{
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker.kyTermSzemelyXSzuletesiIdoAdo1;
    kyEdit1->SetText(chosen.kyEdit1->text());
    kyEdit2->SetText(chosen.kyEdit2->text());
    // A virtual call: a block with a mixed residence replaces this step alone and keeps the
    // copying of the names.
    CopyResidence(picker);
}

void TkyTermSzemely::CopyResidence(const TkyPersonPickerBase &picker)
{
    // Takes the picker's upper address only; a foreign residence in the lower block is not copied
    // here.
    CopyPickedAddress(*kyAddress1, *picker.kyTermSzemelyXSzuletesiIdoAdo1->kyAddress1);
}

// Folds the picker's two addresses into one mixed residence. The domestic one wins: a person with
// both filled gets the upper address, and a person with only a foreign one has a blank upper
// block, so the lower is taken.
void CopyResidenceIntoMixed(TkyAddress &residence, const TkyPersonPickerBase &picker)
{
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker.kyTermSzemelyXSzuletesiIdoAdo1;
    if (picker.HasLocalAddress()) {
        // Emptied before copying, so that a choice left from an earlier address does not remain
        // beside the domestic one.
        residence.kyEditWithList1->SetText({});
        CopyPickedAddress(residence, *chosen.kyAddress1);
    } else {
        CopyPickedAddress(residence, *chosen.kyAddress2);
    }
}

// ---- TkyTermSzemelyAdo ---------------------------------------------------------------------

TkyTermSzemelyAdo::TkyTermSzemelyAdo(QWidget *parent)
    : TkyTermSzemely(parent)
    , kyEdit3(NewEdit(u"Adóazonosító jele:"_s, 10))
    , kyEdit4(NewEdit(u"Külföldi közteherviselési azonosító:"_s, 40))
    , kyEditWithList1(NewCountryList(u"Ország:"_s))
{}

// The base class binds first; the three fields added here are independent of its residence.
void TkyTermSzemelyAdo::BindControls()
{
    TkyTermSzemely::BindControls();
    Személymutató()->AdóazonosítóJel->SetXMLInputControl(kyEdit3);
    Személymutató()->KülföldiAdóazonosítóJel->SetXMLInputControl(kyEdit4);
    Személymutató()->Ország->SetXMLInputControl(kyEditWithList1);
}

void TkyTermSzemelyAdo::UnbindControls()
{
    Személymutató()->Ország->SetXMLInputControl(nullptr);
    Személymutató()->KülföldiAdóazonosítóJel->SetXMLInputControl(nullptr);
    Személymutató()->AdóazonosítóJel->SetXMLInputControl(nullptr);
    TkyTermSzemely::UnbindControls();
}

void TkyTermSzemelyAdo::CopyFromPicker(const TkyPersonPickerBase &picker)
{
    // Copies the names and, through the virtual CopyResidence, the address that suits the actual
    // block.
    TkyTermSzemely::CopyFromPicker(picker);
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker.kyTermSzemelyXSzuletesiIdoAdo1;
    kyEdit3->SetText(chosen.kyEdit3->text());
    kyEdit4->SetText(chosen.kyEdit4->text());
    kyEditWithList1->SetText(chosen.kyEditWithList1->text());
}

// ---- TkyTermSzemelyAdoNincsAdoazonosito ----------------------------------------------------

TkyTermSzemelyAdoNincsAdoazonosito::TkyTermSzemelyAdoNincsAdoazonosito(QWidget *parent)
    : TkyTermSzemelyAdo(parent)
    , kyCheckBox1(NewCheckBox(u"Közteherviselési azonosítóval nem rendelkezik:"_s))
{}

void TkyTermSzemelyAdoNincsAdoazonosito::BindControls()
{
    TkyTermSzemelyAdo::BindControls();
    Személymutató()->NincsAdóazonosítóJel->SetXMLInputControl(kyCheckBox1);
}

void TkyTermSzemelyAdoNincsAdoazonosito::UnbindControls()
{
    // The mark is released before the base class lets go of the rest, mirroring BindControls.
    Személymutató()->NincsAdóazonosítóJel->SetXMLInputControl(nullptr);
    TkyTermSzemelyAdo::UnbindControls();
}

// ---- TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito ----------------------------------------

TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(
    QWidget *parent)
    : TkyTermSzemelyAdo(parent)
    , kyDateSimple1(AddRow(u"Születési ideje:"_s, new TkyDateSimple(this)))
    , kyCheckBox1(NewCheckBox(u"Külföldi személy esetén a kézbesítési megbízott adatai:"_s))
    , kyCheckBox2(NewCheckBox(u"A tag külföldi közteherviselési azonosítóval nem rendelkezik:"_s))
{
    // The date control gets its preferred size explicitly after its row was added.
    kyDateSimple1->resize(kyDateSimple1->sizeHint());
    // This box opens the agent's sheets and is not bound to a node of the person; its state on
    // binding comes from ShowAgentSheetsOnBinding.
    AttachAgentBox(kyCheckBox1);
}

void TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::BindControls()
{
    TkyTermSzemelyAdo::BindControls();
    // The residence is mixed: unbound first, so the filler is never subscribed twice.
    kyAddress1->UnassignControls();
    // The base class has just bound the address as Hungarian, so the type is changed between
    // unbinding and binding again.
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(Személymutató()->Lakóhely->TagoltCím);
    Személymutató()->SzületésiIdő->SetXMLInputControl(kyDateSimple1);
    // Writes to the same node as the box of TkyTermSzemelyAdoNincsAdoazonosito, although it is
    // kyCheckBox2 here.
    Személymutató()->NincsAdóazonosítóJel->SetXMLInputControl(kyCheckBox2);
    // The agent belongs to the section around the person, not to the person. Under another kind of
    // parent the cast gives null and the block has no agent. It must be set before the next line,
    // where DeliveryAgentHandler reads it.
    FAlrovat_11_01 = dynamic_cast<TAlrovat_11_01 *>(Személymutató()->ParentNode());
    ShowAgentSheetsOnBinding(kyCheckBox1, AgentPresent(DeliveryAgentHandler(false)));
}

void TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::UnbindControls()
{
    // Comes first, while the section is still known and DeliveryAgentHandler can still return its
    // agent.
    HideAgentSheetsOnUnbinding(kyCheckBox1);
    FAlrovat_11_01 = nullptr;
    Személymutató()->NincsAdóazonosítóJel->SetXMLInputControl(nullptr);
    Személymutató()->SzületésiIdő->SetXMLInputControl(nullptr);
    TkyTermSzemelyAdo::UnbindControls();
}

TKézbesítésiMegbízott *
TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::DeliveryAgentHandler(bool) const
{
    // The argument makes no difference here: the answer is the section's existing agent, or null
    // without a section.
    return FAlrovat_11_01 ? FAlrovat_11_01->KézbesítésiMegbízott : nullptr;
}

void TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::CopyFromPicker(
    const TkyPersonPickerBase &picker)
{
    // Name, mother's name and residence, but not the country code.
    TkyTermSzemely::CopyFromPicker(picker);
    // The call above skips TkyTermSzemelyAdo, which would also copy the country, so both
    // identifiers are copied again here.
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker.kyTermSzemelyXSzuletesiIdoAdo1;
    kyDateSimple1->SetXMLValue(chosen.kyDateSimple1->BoxesValue());
    kyEdit3->SetText(chosen.kyEdit3->text());
    kyEdit4->SetText(chosen.kyEdit4->text());
}

void TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::CopyResidence(
    const TkyPersonPickerBase &picker)
{
    // The residence was bound as mixed, so a picked foreign address is kept instead of being
    // passed over.
    CopyResidenceIntoMixed(*kyAddress1, picker);
}

// ---- TkyTermSzemelyAdoCsakMagyarAzonosito --------------------------------------------------

TkyTermSzemelyAdoCsakMagyarAzonosito::TkyTermSzemelyAdoCsakMagyarAzonosito(QWidget *parent)
    : TkyTermSzemely(parent)
    , kyEdit3(NewEdit(u"Adóazonosító jele:"_s, 10))
{
    // Rows of the base class cannot be left out, so the heading is emptied and hidden instead.
    kyLabelHeading->setText({});
    kyLabelHeading->hide();
}

void TkyTermSzemelyAdoCsakMagyarAzonosito::BindControls()
{
    TkyTermSzemely::BindControls();
    // This block derives directly from TkyTermSzemely, so kyEdit3 is its own field and there is no
    // foreign identifier or country to bind.
    Személymutató()->AdóazonosítóJel->SetXMLInputControl(kyEdit3);
}

void TkyTermSzemelyAdoCsakMagyarAzonosito::UnbindControls()
{
    // Must precede the base call, in the same order as the other blocks.
    Személymutató()->AdóazonosítóJel->SetXMLInputControl(nullptr);
    TkyTermSzemely::UnbindControls();
}

} // namespace request

#include "moc_kytermszemely.cpp"
