/*
 * Binds a family of person blocks to a TTermészetesSzemély, each variant adding its own fields to
 * those of its parent. The base class's SetNodeHandler stores the person and then calls the
 * virtual BindControls, where each override runs its parent first; UnbindControls goes the other
 * way round. The picker follows the same pattern: the base class runs the dialog and the virtual
 * CopyFromPicker lets each level take over its own fields. Two flags of the base class decide how
 * the residences are bound, so they have to be set before the person is. FilterDigits serves the
 * tax identifier edits of the variants.
 */
#include "request/blocks/kytermszemelyx.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/printable.h"
#include "framework/controls/typinglimit.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kypersonpicker.h"
#include "request/blocks/kytermszemely.h"
#include "request/model/adoazonositojel.h"
#include "request/model/clientbaseholder.h"
#include "request/model/datum.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/orszag.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace request {

// Works by listening to the edit's own text changes and writing back a cleaned text when something
// has to go. With maxDigits 10, a given text of 12 characters raises the room to 12, so editing it
// does not cut it to 10; a given text of 8 leaves the room at 10.
void FilterDigits(TkyEdit *edit, int maxDigits)
{
    // A text given (setText leaves the edit unmodified) widens the room to its length.
    auto room = std::make_shared<qsizetype>(maxDigits);
    SetFilterLimit(edit, maxDigits); // a longer text given is shown whole and marked
    // The edit is also the context object, so the connection ends with it. The room is shared
    // because the lambda outlives this call and has to change the value between signals.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, maxDigits, room](const QString &text) {
                         if (!edit->isModified()) {
                             *room = std::max<qsizetype>(maxDigits, text.size());
                             return;
                         }
                         QString digits;
                         // The test against 128 is needed because isDigit also accepts the decimal
                         // digits of other scripts; what remains is 0 to 9.
                         for (QChar ch : text) {
                             if (ch.isDigit() && ch.unicode() < 128)
                                 digits += ch;
                         }
                         // With a room of 10, a text arriving as "8123-456-7890-1" first becomes
                         // "812345678901" and is then cut to "8123456789".
                         digits.truncate(*room);
                         // Writing back raises textChanged again, but the text is by then clean
                         // and within the room, so the nested call changes no text. Without the
                         // comparison, plain digit typing would rewrite the edit at each key.
                         if (digits != text)
                             edit->SetText(digits);
                     });
}

// ---- TkyTermSzemelyX -----------------------------------------------------------------------

TkyTermSzemelyX::TkyTermSzemelyX(QWidget *parent)
    : TkyPersonBlock(parent)
    , kyEdit1(NewEdit(u"Név:"_s))
    , kyEdit2(NewEdit(u"Anyja neve:"_s))
    , kyAddress1(NewAddress(u"Lakóhely:"_s))
    , kyAddress2(NewAddress(u"Külföldi lakóhely:"_s))
    , kyCheckBox1(NewCheckBox(u"Külföldi személy esetén a kézbesítési megbízott adatai:"_s))
{
    AttachAgentBox(kyCheckBox1);
}

TkyTermSzemelyX::~TkyTermSzemelyX()
{
    if (FTermészetesSzemély)
        UnbindControls();
}

void TkyTermSzemelyX::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // Null goes to the stripe before the cast, because the assertion below would reject it.
    if (!value) {
        TkyStripe::SetNodeHandler(nullptr);
        return;
    }
    // A block that already shows a person lets go of it first, so no control stays attached to the
    // old fields when the new ones are bound.
    if (FTermészetesSzemély)
        UnassignControls();
    auto *person = dynamic_cast<TTermészetesSzemély *>(value);
    Q_ASSERT(person);
    TkyStripe::SetNodeHandler(value);
    // The pointer has to be set before BindControls, which reads it here and, in the variants,
    // through TermészetesSzemély().
    FTermészetesSzemély = person;
    BindControls();
}

void TkyTermSzemelyX::UnassignControls()
{
    // The virtual call starts at the most derived variant, and each level still needs the person
    // to reach its fields; that is why the pointer is cleared afterwards.
    if (FTermészetesSzemély)
        UnbindControls();
    FTermészetesSzemély = nullptr;
    TkyStripe::UnassignControls();
}

// Both address flags are read here, so setting one later has no effect until the next binding.
// FDeleteLowerAddress must also stay unchanged while a person is bound: UnbindControls asks it
// whether kyAddress2 has to be released, and a switch to true in between would leave that address
// attached.
void TkyTermSzemelyX::BindControls()
{
    TSzemélymutató *person = FTermészetesSzemély->Személymutató;
    // A hidden foreign residence leaves no empty band in the block or its page.
    SetRowShown(kyAddress2, !FDeleteLowerAddress);
    kyAddress2->PrintSettings()->SetPrintable(!FDeleteLowerAddress);
    person->Név->SetXMLInputControl(kyEdit1);
    person->AnyjaNeve->SetXMLInputControl(kyEdit2);
    // The kind of residence is chosen before the address gets its node, for both addresses.
    if (FUpperAddressForeign)
        kyAddress1->SetMixedForeignHungarian();
    else
        kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(person->Lakóhely->TagoltCím);
    if (!FDeleteLowerAddress) {
        kyAddress2->SetForeign();
        kyAddress2->SetNodeHandler(person->KülföldiLakóhely->TagoltCím);
    }
    // Either of the two entries makes the condition true; both are looked at in the person, not in
    // the controls.
    ShowAgentSheetsOnBinding(kyCheckBox1,
                             AgentPresent(FTermészetesSzemély->MadeKézbesítésiMegbízott()) ||
                                 AgentPresent(FTermészetesSzemély->MadeKiskorúKépviselője()));
}

void TkyTermSzemelyX::UnbindControls()
{
    HideAgentSheetsOnUnbinding(kyCheckBox1);
    TSzemélymutató *person = FTermészetesSzemély->Személymutató;
    if (!FDeleteLowerAddress)
        kyAddress2->UnassignControls();
    kyAddress1->UnassignControls();
    person->AnyjaNeve->SetXMLInputControl(nullptr);
    person->Név->SetXMLInputControl(nullptr);
}

bool TkyTermSzemelyX::CanSaveParty() const
{
    IClientBase *base = ClientBaseHolder::Instance().ClientBase();
    // When the foreign residence is hidden an empty settlement is passed, so a text left in
    // kyAddress2 does not count.
    return base && base->CanSavePerson(Trimmed(kyEdit1), Trimmed(kyEdit2), kyAddress1->Settlement(),
                                       FDeleteLowerAddress ? QString() : kyAddress2->Settlement());
}

void TkyTermSzemelyX::LaunchPersonPicker()
{
    // An unbound block has no XML document to give the picker, so the call does nothing.
    if (!FTermészetesSzemély)
        return;
    std::unique_ptr<TkyPersonPickerBase> picker = CreatePersonPicker(window());
    picker->SetXML(FTermészetesSzemély->XMLNode().ownerDocument());
    // The copying is virtual, so the variants need no picker call of their own. Any result other
    // than Accepted leaves the block as it was.
    if (RunModal(*picker) == QDialog::Accepted)
        CopyFromPicker(*picker);
}

// Overrides call this first and then add their own fields. The picker's block has separate
// domestic and foreign residences; a mixed kyAddress1 may take either of them, so the helper gets
// the whole picker instead of one address.
void TkyTermSzemelyX::CopyFromPicker(const TkyPersonPickerBase &picker)
{
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker.kyTermSzemelyXSzuletesiIdoAdo1;
    kyEdit1->SetText(chosen.kyEdit1->text());
    kyEdit2->SetText(chosen.kyEdit2->text());
    if (FUpperAddressForeign)
        CopyResidenceIntoMixed(*kyAddress1, picker);
    else
        CopyPickedAddress(*kyAddress1, *chosen.kyAddress1);
    if (!FDeleteLowerAddress)
        CopyPickedAddress(*kyAddress2, *chosen.kyAddress2);
}

// ---- TkyTermSzemelyXAdo --------------------------------------------------------------------

TkyTermSzemelyXAdo::TkyTermSzemelyXAdo(QWidget *parent)
    : TkyTermSzemelyX(parent)
    , kyEdit3(NewEdit(u"Adóazonosító jele:"_s))
    , kyEdit4(NewEdit(u"Külföldi közteherviselési azonosító:"_s, 40))
    , kyEditWithList1(NewCountryList(u"Ország:"_s))
{
    FilterDigits(kyEdit3, 10);
}

void TkyTermSzemelyXAdo::BindControls()
{
    TkyTermSzemelyX::BindControls();
    TSzemélymutató *person = TermészetesSzemély()->Személymutató;
    person->AdóazonosítóJel->SetXMLInputControl(kyEdit3);
    person->KülföldiAdóazonosítóJel->SetXMLInputControl(kyEdit4);
    person->Ország->SetXMLInputControl(kyEditWithList1);
}

void TkyTermSzemelyXAdo::UnbindControls()
{
    // The variant's own fields are released before the parent's, the reverse of BindControls. The
    // person is still set here, as UnassignControls clears it after the whole chain has run.
    TSzemélymutató *person = TermészetesSzemély()->Személymutató;
    person->Ország->SetXMLInputControl(nullptr);
    person->KülföldiAdóazonosítóJel->SetXMLInputControl(nullptr);
    person->AdóazonosítóJel->SetXMLInputControl(nullptr);
    TkyTermSzemelyX::UnbindControls();
}

void TkyTermSzemelyXAdo::CopyFromPicker(const TkyPersonPickerBase &picker)
{
    TkyTermSzemelyX::CopyFromPicker(picker);
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker.kyTermSzemelyXSzuletesiIdoAdo1;
    kyEdit3->SetText(chosen.kyEdit3->text());
    kyEdit4->SetText(chosen.kyEdit4->text());
    kyEditWithList1->SetText(chosen.kyEditWithList1->text());
}

// ---- TkyTermSzemelyXAdoNincsKulfoldiAzonosito ----------------------------------------------

TkyTermSzemelyXAdoNincsKulfoldiAzonosito::TkyTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *parent)
    : TkyTermSzemelyXAdo(parent)
    , kyCheckBox2(NewCheckBox(u"A tag külföldi közteherviselési azonosítóval nem rendelkezik:"_s))
{}

void TkyTermSzemelyXAdoNincsKulfoldiAzonosito::BindControls()
{
    TkyTermSzemelyXAdo::BindControls();
    // The mark goes to a field of the same Személymutató as the identifiers, so it needs no
    // further node.
    TermészetesSzemély()->Személymutató->NincsAdóazonosítóJel->SetXMLInputControl(kyCheckBox2);
}

void TkyTermSzemelyXAdoNincsKulfoldiAzonosito::UnbindControls()
{
    TermészetesSzemély()->Személymutató->NincsAdóazonosítóJel->SetXMLInputControl(nullptr);
    TkyTermSzemelyXAdo::UnbindControls();
}

// ---- TkyTermSzemelyXSzuletesiIdoAdo --------------------------------------------------------

TkyTermSzemelyXSzuletesiIdoAdo::TkyTermSzemelyXSzuletesiIdoAdo(QWidget *parent)
    : TkyTermSzemelyX(parent)
    , kyDateSimple1(AddRow(u"Születési ideje:"_s, new TkyDateSimple(this)))
    , kyEdit3(NewEdit(u"Adóazonosító jele:"_s))
    , kyEdit4(NewEdit(u"Külföldi közteherviselési azonosító:"_s, 40))
    , kyEditWithList1(NewCountryList(u"Ország:"_s))
    , kyEdit5(NewEdit(u"Születési hely:"_s))
{
    kyDateSimple1->resize(kyDateSimple1->sizeHint());
    FilterDigits(kyEdit3, 10);
    // The birth place starts hidden and disabled, and CopyFromPicker relies on both states to
    // leave it out. Code that wants it filled has to show and enable it.
    SetRowShownWhileBuilding(kyEdit5, false);
    kyEdit5->setEnabled(false);
}

void TkyTermSzemelyXSzuletesiIdoAdo::BindControls()
{
    TkyTermSzemelyX::BindControls();
    TSzemélymutató *person = TermészetesSzemély()->Személymutató;
    person->SzületésiIdő->SetXMLInputControl(kyDateSimple1);
    person->AdóazonosítóJel->SetXMLInputControl(kyEdit3);
    person->KülföldiAdóazonosítóJel->SetXMLInputControl(kyEdit4);
    person->Ország->SetXMLInputControl(kyEditWithList1);
}

void TkyTermSzemelyXSzuletesiIdoAdo::UnbindControls()
{
    TSzemélymutató *person = TermészetesSzemély()->Személymutató;
    person->Ország->SetXMLInputControl(nullptr);
    person->KülföldiAdóazonosítóJel->SetXMLInputControl(nullptr);
    person->AdóazonosítóJel->SetXMLInputControl(nullptr);
    person->SzületésiIdő->SetXMLInputControl(nullptr);
    TkyTermSzemelyX::UnbindControls();
}

// The tax fields are copied here again rather than inherited, because this class derives from
// TkyTermSzemelyX and not from TkyTermSzemelyXAdo.
void TkyTermSzemelyXSzuletesiIdoAdo::CopyFromPicker(const TkyPersonPickerBase &picker)
{
    TkyTermSzemelyX::CopyFromPicker(picker);
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker.kyTermSzemelyXSzuletesiIdoAdo1;
    // The date is taken over as the value of its boxes, where the other fields pass a text.
    kyDateSimple1->SetXMLValue(chosen.kyDateSimple1->BoxesValue());
    kyEdit3->SetText(chosen.kyEdit3->text());
    kyEdit4->SetText(chosen.kyEdit4->text());
    kyEditWithList1->SetText(chosen.kyEditWithList1->text());
    // The birth place is copied when it is in use on both sides. isHidden is asked instead of
    // isVisible because the accepted dialog is already closed: its children then count as not
    // visible, even those that were never hidden themselves.
    if (!kyEdit5->isHidden() && kyEdit5->isEnabled() && !chosen.kyEdit5->isHidden() &&
        chosen.kyEdit5->isEnabled())
        kyEdit5->SetText(chosen.kyEdit5->text());
}

// ---- TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito ----------------------------------

TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito::
    TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(QWidget *parent)
    : TkyTermSzemelyXSzuletesiIdoAdo(parent)
    , kyCheckBox2(NewCheckBox(u"A tag külföldi közteherviselési azonosítóval nem rendelkezik:"_s))
{}

void TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito::BindControls()
{
    TkyTermSzemelyXSzuletesiIdoAdo::BindControls();
    TermészetesSzemély()->Személymutató->NincsAdóazonosítóJel->SetXMLInputControl(kyCheckBox2);
}

void TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito::UnbindControls()
{
    // The mark is released while the chain below it is still bound, then the parents release
    // theirs.
    TermészetesSzemély()->Személymutató->NincsAdóazonosítóJel->SetXMLInputControl(nullptr);
    TkyTermSzemelyXSzuletesiIdoAdo::UnbindControls();
}

} // namespace request

#include "moc_kytermszemelyx.cpp"
