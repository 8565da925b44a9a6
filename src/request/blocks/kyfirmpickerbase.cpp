/*
 * Lets the user pick a firm from the open document or the client base and shows it in a disabled
 * firm block. Each list has its own entries, and a pick in either runs the same fill method, which
 * copies the firm's data into the block's controls. The dual picker adds a companion document's
 * firms, whose elements can be laid out in two ways, so it hands over a fill method for each. A
 * factory function chooses between the plain and the dual picker.
 */
#include "request/blocks/kyfirmpickerbase.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kymemo.h"
#include "framework/docutils.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/model/clientbaseholder.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {} // namespace

TkyFirmPickerBase::TkyFirmPickerBase(QWidget *parent)
    : TkyPartyPickerBase(parent)
    , kyNemTermSzemelyXAdo1(new TkyNemTermSzemelyXAdo(this))
{
    setWindowTitle(u"Nem természetes személy kiválasztása"_s);
    TkyNemTermSzemelyXAdo *block = kyNemTermSzemelyXAdo1;
    // The block only displays the choice, so it is disabled and the buttons on it and on its
    // address are hidden.
    block->setEnabled(false);
    block->Button1->hide();
    block->SetRowShown(block->kyCheckBox1, false);
    block->kyAddress1->Button1->hide();
    block->kyAddress1->SetHungarian();
    // Read after the row is hidden and the address has its layout, so that the minimum reflects
    // the block as it is set up here.
    block->setMinimumSize(block->size());
    Layout()->insertWidget(4, block);
    OnListChange(kyEditWithList1, [this] {
        Choose(kyEditWithList1, FDocumentFirms,
               [this](const xml::Node &firm) { FillFieldsFromXMLNode(firm); });
    });
    OnListChange(kyEDBPersons, [this] {
        Choose(kyEDBPersons, FClientBaseFirms,
               [this](const xml::Node &firm) { FillFieldsFromXMLNode(firm); });
    });
}

// Returns the first identifier that is filled in: the registration number, then kyEdit1, then
// kyEdit2, or an empty string when none is. Blanks do not count: with no registration number,
// spaces in kyEdit1 and " 123 " in kyEdit2, the result is "123".
QString TkyFirmPickerBase::GetCjszOrNysz() const
{
    const TkyNemTermSzemelyXAdo *block = kyNemTermSzemelyXAdo1;
    const QString cjsz = RegistrationNumberText(block->kyFirmRegNo1);
    if (!cjsz.isEmpty())
        return cjsz;
    const QString nysz = block->kyEdit1->text().trimmed();
    if (!nysz.isEmpty())
        return nysz;
    return block->kyEdit2->text().trimmed();
}

void TkyFirmPickerBase::FormShow()
{
    // The dual picker overrides this call, so its companion list is filled here too, before the
    // client base's.
    FillDocumentFirms();
    FillClientBaseFirms();
}

void TkyFirmPickerBase::FillDocumentFirms()
{
    FillDocumentList(kyEditWithList1, FDocumentFirms, CollectFirmNodes);
}

void TkyFirmPickerBase::FillClientBaseFirms()
{
    FillClientBaseList(kyEDBPersons, FClientBaseFirms, CollectFirmNodes);
}

void TkyFirmPickerBase::ShowSeat(const xml::Node &tagoltCím)
{
    TkyAddress *seat = kyNemTermSzemelyXAdo1->kyAddress1;
    // The layout is chosen anew for each firm, since the one shown before may have needed the
    // other. It is set before the texts go in. A foreign seat takes the mixed layout, which has a
    // place for the country.
    if (IsForeignAddressNode(tagoltCím))
        seat->SetMixedForeignHungarian();
    else
        seat->SetHungarian();
    seat->FillFromXMLNode(tagoltCím);
}

// Reads the parts below the firm's CégAzonosító child. Every control filled here is written on
// each call, whatever the element holds, so that no value of the previously shown firm is left
// standing beside the new one.
void TkyFirmPickerBase::FillFieldsFromXMLNode(const xml::Node &firm)
{
    const xml::Node c = FindChildElement(firm, u"CégAzonosító"_s);
    TkyNemTermSzemelyXAdo *block = kyNemTermSzemelyXAdo1;
    block->kyFirmRegNo1->SetXMLValue(ChildElementText(c, u"Cégjegyzékszám"_s));
    block->kyEdit1->SetText(ChildElementText(c, u"NyilvántartásiSzám"_s));
    block->kyEdit2->SetText(ChildElementText(c, u"KülföldiNyilvántartásiSzám"_s));
    block->kyMemo1->SetText(ChildElementText(c, u"KülföldiNyilvántartóHatóságNeve"_s));
    block->kyEdit5->SetText(ChildElementText(c, u"EUID"_s));
    block->kyCheckBox3->SetXMLValue(ChildElementText(c, u"NincsEUID"_s));
    block->kyMemo2->SetText(ChildElementText(c, u"Név"_s));
    ShowSeat(FindChildElement(c, u"TagoltCím"_s));
    block->kyEdit3->SetText(ChildElementText(c, u"Adószám"_s));
    block->kyEdit4->SetText(ChildElementText(c, u"KülföldiAdószám"_s));
    block->kyEditWithList1->SetText(ChildElementText(c, u"Ország"_s));
}

// The counterpart of FillFieldsFromXMLNode for elements that hold their parts directly: the name
// is in Elnevezés and the seat's address one level down, in Székhely. Texts set here are trimmed.
void TkyFirmPickerBase::FillFromFoundingDocumentFirm(const xml::Node &firm)
{
    TkyNemTermSzemelyXAdo *block = kyNemTermSzemelyXAdo1;
    block->kyFirmRegNo1->SetXMLValue(ChildElementText(firm, u"Cégjegyzékszám"_s).trimmed());
    block->kyEdit1->SetText(ChildElementText(firm, u"NyilvántartásiSzám"_s).trimmed());
    // This fill method takes no values for these fields, nor for the three at the end, so they are
    // emptied; otherwise data of an earlier choice would appear to belong to this firm.
    block->kyEdit2->SetText({});
    block->kyMemo1->SetText({});
    block->kyEdit5->SetText({});
    block->kyCheckBox3->SetXMLValue({});
    block->kyMemo2->SetText(ChildElementText(firm, u"Elnevezés"_s).trimmed());
    ShowSeat(FindChildElement(FindChildElement(firm, u"Székhely"_s), u"TagoltCím"_s));
    block->kyEdit3->SetText({});
    block->kyEdit4->SetText({});
    block->kyEditWithList1->SetText({});
}

TkyFirmDualPicker::TkyFirmDualPicker(QWidget *parent)
    : TkyFirmPicker(parent)
    , Label2(new QLabel(u"Szerződésminta személyek:"_s, this))
    , kyEditWithList2(new TkyEditWithList(this))
{
    AddCompanionList(Label2, kyEditWithList2, [this] { kyEditWithList2Change(); });
}

void TkyFirmDualPicker::FillDocumentFirms()
{
    // The base call fills the document's own list, which this override would otherwise leave
    // unfilled.
    TkyFirmPicker::FillDocumentFirms();
    FillCompanionList(kyEditWithList2, FCompanionFirms, &ClientBaseHolder::FirmDualPickerXML,
                      CollectCompanionFirms);
}

void TkyFirmDualPicker::kyEditWithList2Change()
{
    // Both fill methods write the same controls but expect different elements: the first reads the
    // parts directly under the firm, the second under its CégAzonosító child. Swapping them would
    // look for the data at the wrong level.
    ChooseCompanion(
        kyEditWithList2, FCompanionFirms, &ClientBaseHolder::FirmDualPickerXML,
        [this](const xml::Node &firm) { FillFromFoundingDocumentFirm(firm); },
        [this](const xml::Node &firm) { FillFieldsFromXMLNode(firm); });
}

std::unique_ptr<TkyFirmPickerBase> CreateFirmPicker(QWidget *parent)
{
    // The kind is settled at creation: a companion document set later does not turn a plain picker
    // into a dual one. The caller owns the result.
    if (ClientBaseHolder::Instance().FirmDualPickerXML())
        return std::make_unique<TkyFirmDualPicker>(parent);
    return std::make_unique<TkyFirmPicker>(parent);
}

} // namespace request

#include "moc_kyfirmpickerbase.cpp"
