/*
 * Shows and edits one legal representative of a minor, with the representative's own delivery
 * agent below. SetNodeHandler ties the edits, the mark and the two residences to the
 * representative's nodes and leaves the agent part to BindAgentBlocks; UnbindControls releases the
 * same set. A person chosen in the picker is copied into the controls, not bound in place of the
 * representative. The constructor builds the rows first, then shifts them inwards and adds the
 * frame, so rows added later would miss the margin.
 */
#include "request/blocks/kypotlapkiskoru.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/modalrun.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kypersonpicker.h"
#include "request/blocks/kypotlapkezbesitesi.h"
#include "request/blocks/kytermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/adoazonositojel.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The room between the sheet's frame and what it holds, on every side, as on the delivery sheet.
constexpr int kSheetInset = 6;

// The placeholder touches the next word, so the inserted text brings its own trailing space:
// "egyik " gives "Kiskorú egyik törvényes képviselőjének adatai:", and an empty text leaves no
// double space.
const QString kHeading = u"Kiskorú %1törvényes képviselőjének adatai:"_s;
const QString kAgentHeading =
    u"Kiskorú %1törvényes képviselője kézbesítési megbízottjának adatai:"_s;

// Returns the heading without text; SetWhich fills it in.
TkyLabel *NewHeading(QWidget *parent)
{
    auto *label = new TkyLabel(parent);
    label->resize(640, 22);
    return label;
}

} // namespace

TkyPotlapKiskoru::TkyPotlapKiskoru(QWidget *parent)
    : TkyPartyBlock(parent)
    , kyLabel3(AddRow({}, NewHeading(this)))
    , kyEdit1(NewEdit(u"Neve:"_s))
    , kyEdit2(NewEdit(u"Anyja neve:"_s))
    , kyEdit3(NewEdit(u"Adóazonosító jele:"_s, 10))
    , kyCheckBox1(NewCheckBox(u"Nem rendelkezik adóazonosító jellel"_s))
    , kyAddress1(NewAddress(u"Lakóhely:"_s))
    , kyAddress2(NewAddress(u"Külföldi lakóhely:"_s))
    , kyLabel4(AddRow({}, NewHeading(this)))
    , kyTermSzemelyAdoNincsAdoazonosito1(AddRow({}, new TkyTermSzemelyAdoNincsAdoazonosito(this)))
    , kyLabel5(AddRow({}, new TkyLabel(u"A nem természetes személy adatai:"_s, this)))
    , kyNemTermSzemely1(AddRow({}, new TkyNemTermSzemely(this)))
{
    kyLabel5->resize(640, 22);
    // The representative is taken from known persons; saving is offered on the person blocks.
    miSave->setVisible(false);
    // Finds the caption by its exact text. If the firm block words it differently, nothing matches
    // and the caption stays as it is.
    for (TkyLabel *label : kyNemTermSzemely1->findChildren<TkyLabel *>()) {
        if (label->text() == u"Cégjegyzékszám:"_s)
            label->setText(u"Cég esetén cégjegyzékszám:"_s);
    }
    // Emptying belongs to the user's tick only. Unticking enables the field again but does not
    // bring the former identifier back.
    kyCheckBox1->SetOnCheckedTrue([this](QObject *, bool &) {
        kyEdit3->SetText({});
        kyEdit3->setEnabled(false);
    });
    kyCheckBox1->SetOnCheckedFalse([this](QObject *, bool &) { kyEdit3->setEnabled(true); });
    // Gives both headings a valid neutral wording until a host names the representative.
    SetWhich({});
    // The rows were laid out from the sheet's corner: they move in from the frame, and the sheet
    // grows by the margins around them.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(child->pos() + QPoint(kSheetInset, kSheetInset));
    // The margin counts on both sides: 700 by 500 becomes 712 by 512.
    resize(width() + 2 * kSheetInset, height() + 2 * kSheetInset);
    // Created after the loop above, which moves the direct children, so the frame is not shifted
    // along with the rows.
    FBorder = NewSheetBorder(this);
    PlaceSheetBorder(FBorder, size());
}

TkyPotlapKiskoru::~TkyPotlapKiskoru()
{
    // The representative is not owned and must still exist here, since unbinding goes through its
    // nodes.
    if (FKépviselőAdatai)
        UnbindControls();
}

void TkyPotlapKiskoru::SetWhich(const QString &which)
{
    kyLabel3->setText(QString(kHeading).arg(which));
    kyLabel4->setText(QString(kAgentHeading).arg(which));
}

void TkyPotlapKiskoru::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // Releases the former representative before the new one is stored, because UnbindControls
    // reaches the nodes through the field.
    if (FKépviselőAdatai)
        UnassignControls();
    TkyStripe::SetNodeHandler(value);
    if (!value)
        return;
    auto *representative = dynamic_cast<TKépviselőAdatai *>(value);
    Q_ASSERT(representative);
    FKépviselőAdatai = representative;
    representative->Név->SetXMLInputControl(kyEdit1);
    representative->AnyjaNeve->SetXMLInputControl(kyEdit2);
    representative->AdóAzonosítóJel->SetXMLInputControl(kyEdit3);
    // Bound before the tax identifier's state is set below, which reads this box.
    representative->NincsAdóazonosítóJel->SetXMLInputControl(kyCheckBox1);
    // Binding only shows the mark's effect: the data stay as they were loaded.
    kyEdit3->setEnabled(!kyCheckBox1->Checked());
    // The type is chosen before the node is bound, here and for the foreign residence.
    kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(representative->Lakóhely->TagoltCím);
    kyAddress2->SetForeign();
    kyAddress2->SetNodeHandler(representative->KülföldiLakóhely->TagoltCím);
    BindAgentBlocks(representative->KézbesítésiMegbízott, kyTermSzemelyAdoNincsAdoazonosito1,
                    kyNemTermSzemely1);
}

void TkyPotlapKiskoru::UnassignControls()
{
    if (FKépviselőAdatai)
        UnbindControls();
    FKépviselőAdatai = nullptr;
    TkyStripe::UnassignControls();
}

// Requires a bound representative; callers check the field first and clear it only afterwards.
void TkyPotlapKiskoru::UnbindControls()
{
    kyAddress2->UnassignControls();
    kyAddress1->UnassignControls();
    FKépviselőAdatai->NincsAdóazonosítóJel->SetXMLInputControl(nullptr);
    FKépviselőAdatai->AdóAzonosítóJel->SetXMLInputControl(nullptr);
    FKépviselőAdatai->AnyjaNeve->SetXMLInputControl(nullptr);
    FKépviselőAdatai->Név->SetXMLInputControl(nullptr);
    // A ticked mark may have left the field disabled; without this the state would carry over into
    // the unbound sheet.
    kyEdit3->setEnabled(true);
    UnbindAgentBlocks(kyTermSzemelyAdoNincsAdoazonosito1, kyNemTermSzemely1);
}

void TkyPotlapKiskoru::LaunchPersonPicker()
{
    if (!FKépviselőAdatai)
        return;
    std::unique_ptr<TkyPersonPickerBase> picker = CreatePersonPicker(window());
    picker->SetXML(FKépviselőAdatai->XMLNode().ownerDocument());
    picker->SetAcceptedAddressTypes(atHungarian | atForeign);
    // Cancelling leaves every field as it was.
    if (RunModal(*picker) != QDialog::Accepted)
        return;
    // Refers into the dialog, so it is valid only while the picker lives, which is until this
    // method returns.
    const TkyTermSzemelyXSzuletesiIdoAdo &chosen = *picker->kyTermSzemelyXSzuletesiIdoAdo1;
    kyEdit1->SetText(chosen.kyEdit1->text());
    kyEdit2->SetText(chosen.kyEdit2->text());
    // A representative marked as having no tax identifier keeps the field empty.
    if (kyEdit3->isEnabled())
        kyEdit3->SetText(chosen.kyEdit3->text());
    // The residence is Hungarian: a picked foreign residence empties its postal-code boxes.
    CopyPickedAddress(*kyAddress1, *chosen.kyAddress1);
    // The picker keeps the two residences apart, and so does this sheet: the lower block goes to
    // the foreign residence and neither replaces the other.
    CopyPickedAddress(*kyAddress2, *chosen.kyAddress2);
}

void TkyPotlapKiskoru::resizeEvent(QResizeEvent *event)
{
    TkyPartyBlock::resizeEvent(event);
    // Follows the current size, also when the sheet grows with its memos.
    PlaceSheetBorder(FBorder, size());
}

} // namespace request

#include "moc_kypotlapkiskoru.cpp"
