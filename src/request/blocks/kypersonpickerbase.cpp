/*
 * Runs the modal choice of a party from several lists and shows the chosen person in a block of
 * disabled fields. Showing the dialog fills each list through FillList, which pairs the texts
 * offered with the XML nodes behind them. Picking a text goes through OnListChange to Choose,
 * which finds the node, enables OK, fills the fields and blanks the other lists. The lists share
 * FEmptyingList, which keeps the picker's own blanking from being taken for a choice.
 * FOneAddressType records which address counts when only one is wanted, and is set anew with each
 * person filled in.
 */
#include "request/blocks/kypersonpickerbase.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/modalrun.h"
#include "framework/documentkinds.h"
#include "framework/docutils.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/clientbaseholder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The result may be null; FillFromFoundingDocumentPerson tests for that before it uses the
// address.
xml::Node AddressOf(const xml::Node &person, const QString &holder)
{
    return FindChildElement(FindChildElement(person, holder), u"TagoltCím"_s);
}

} // namespace

// ---- TkyPartyPickerBase --------------------------------------------------------------------

TkyPartyPickerBase::TkyPartyPickerBase(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , lblEL1Description(new QLabel(u"Kérelem személyek:"_s, this))
    , kyEditWithList1(new TkyEditWithList(this))
    , lblDBPersons(new QLabel(u"Adatbázis személyek:"_s, this))
    , kyEDBPersons(new TkyEditWithList(this))
    , Button1(new QPushButton(u"OK"_s, this))
    , Button2(new QPushButton(u"Mégse"_s, this))
    , FLayout(new QVBoxLayout(this))
{
    for (TkyEditWithList *list : {kyEditWithList1, kyEDBPersons}) {
        list->SetReadOnly(true);
        list->setMinimumWidth(560);
    }
    // Choose blanks the lists named here, so a list added later has to be appended, as
    // AddCompanionList does.
    FLists = {kyEditWithList1, kyEDBPersons};
    Button1->setDefault(true);
    // OK stays disabled until Choose has found a node for a picked text.
    Button1->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    FLayout->addWidget(lblEL1Description);
    FLayout->addWidget(kyEditWithList1);
    FLayout->addWidget(lblDBPersons);
    FLayout->addWidget(kyEDBPersons);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    FLayout->addLayout(buttons);
}

void TkyPartyPickerBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimized window is
    // restored. Refilling then would blank the user's choice.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

// textChanged also fires when the program sets the text, so the flag is tested at each signal and
// the change handler is skipped while a list is being blanked.
void TkyPartyPickerBase::OnListChange(TkyEditWithList *list, std::function<void()> change)
{
    connect(list, &QLineEdit::textChanged, this, [this, change = std::move(change)] {
        if (!FEmptyingList)
            RunGuarded(change);
    });
}

void TkyPartyPickerBase::EmptyList(TkyEditWithList *list)
{
    // The earlier value is put back rather than false, so a call nested in another blanking does
    // not lift the outer one's guard.
    const bool previous = std::exchange(FEmptyingList, true);
    list->SetText({});
    FEmptyingList = previous;
}

void TkyPartyPickerBase::FillList(TkyEditWithList *list, TSortedEntryList &entries,
                                  const std::function<void(TSortedEntryList &)> &collect)
{
    // The shown text goes first, so no choice stays visible whose entry has been cleared.
    EmptyList(list);
    entries.Clear();
    collect(entries);
    list->SetLines(entries.Texts());
    list->SetButtonVisible(true);
}

void TkyPartyPickerBase::Choose(TkyEditWithList *list, const TSortedEntryList &entries,
                                const std::function<void(const xml::Node &)> &fill)
{
    // The text is the key to the node, so the entries must be those the list was last filled from.
    // A text without an entry changes neither the fields nor the other lists.
    const xml::Node chosen = entries.Find(list->text());
    if (!chosen)
        return;
    Button1->setEnabled(true);
    fill(chosen);
    // At most one list shows a choice: picking from kyEDBPersons blanks kyEditWithList1. EmptyList
    // does it without running the other lists' change handlers.
    for (TkyEditWithList *other : std::as_const(FLists)) {
        if (other != list)
            EmptyList(other);
    }
}

void TkyPartyPickerBase::FillDocumentList(TkyEditWithList *list, TSortedEntryList &entries,
                                          TCollectParties collect)
{
    // FillList has already cleared the entries, so without a document the list ends up empty
    // instead of keeping old persons. The client base and companion lists behave alike.
    FillList(list, entries, [this, collect](TSortedEntryList &found) {
        if (XML())
            collect(XML()->documentElement(), found);
    });
}

void TkyPartyPickerBase::FillClientBaseList(TkyEditWithList *list, TSortedEntryList &entries,
                                            TCollectParties collect)
{
    FillList(list, entries, [collect](TSortedEntryList &found) {
        if (IClientBase *base = ClientBaseHolder::Instance().ClientBase())
            collect(base->ClientBaseDocumentElement(), found);
    });
}

void TkyPartyPickerBase::AddCompanionList(QLabel *label, TkyEditWithList *list,
                                          std::function<void()> change)
{
    list->SetReadOnly(true);
    list->setMinimumWidth(560);
    // Positions 0 to 3 hold the two labels and lists of the constructor. The new pair goes right
    // below them and pushes down what stood at 4: the person picker's field block moves to 6.
    FLayout->insertWidget(4, label);
    FLayout->insertWidget(5, list);
    FLists.append(list);
    OnListChange(list, std::move(change));
}

void TkyPartyPickerBase::FillCompanionList(TkyEditWithList *list, TSortedEntryList &entries,
                                           TCompanionDocument companion, TCollectParties collect)
{
    FillList(list, entries, [companion, collect](TSortedEntryList &found) {
        if (xml::Document *document = (ClientBaseHolder::Instance().*companion)())
            collect(document->documentElement(), found);
    });
}

void TkyPartyPickerBase::ChooseCompanion(TkyEditWithList *list, const TSortedEntryList &entries,
                                         TCompanionDocument companion,
                                         const std::function<void(const xml::Node &)> &fillFounding,
                                         const std::function<void(const xml::Node &)> &fill)
{
    // The document's kind is looked up at the moment of choice, not remembered from the filling.
    // Only a founding document takes fillFounding; a contract template, or no document at all,
    // takes fill.
    xml::Document *document = (ClientBaseHolder::Instance().*companion)();
    const TCompanionParties lent =
        document ? CompanionPartiesOf(document->documentElement()) : TCompanionParties::None;
    Choose(list, entries, lent == TCompanionParties::OfAFoundingDocument ? fillFounding : fill);
}

// ---- TkyPersonPickerBase -------------------------------------------------------------------

TkyPersonPickerBase::TkyPersonPickerBase(QWidget *parent)
    : TkyPartyPickerBase(parent)
    , kyTermSzemelyXSzuletesiIdoAdo1(new TkyTermSzemelyXSzuletesiIdoAdo(this))
{
    setWindowTitle(u"Természetes személy kiválasztása"_s);
    TkyTermSzemelyXSzuletesiIdoAdo *block = kyTermSzemelyXSzuletesiIdoAdo1;
    // The block only displays the choice: its fields cannot be edited, and its own tools buttons
    // are hidden.
    block->setEnabled(false);
    block->Button1->hide();
    block->SetRowShown(block->kyCheckBox1, false);
    block->kyAddress1->Button1->hide();
    block->kyAddress2->Button1->hide();
    block->kyAddress1->SetHungarian();
    block->kyAddress2->SetForeign();
    // Taken after the check box row is hidden, because SetRowShown shrinks the block by that row.
    block->setMinimumSize(block->size());
    // Position 4 is just below the client base list and above the buttons.
    Layout()->insertWidget(4, block);
    OnListChange(kyEditWithList1, [this] { kyEditWithList1Change(); });
    OnListChange(kyEDBPersons, [this] { kyEDBPersonsChange(); });
}

// Looks at the upper address only, whatever kind it holds; a person with just a lower address
// gives false.
bool TkyPersonPickerBase::HasLocalAddress() const
{
    return kyTermSzemelyXSzuletesiIdoAdo1->kyAddress1->HasAnyText();
}

void TkyPersonPickerBase::FormShow()
{
    // Called on showing, not from a constructor, where a virtual call would not reach the dual
    // picker's FillDocumentPersons and its third list would stay empty.
    FillDocumentPersons();
    FillClientBasePersons();
}

void TkyPersonPickerBase::FillDocumentPersons()
{
    FillDocumentList(kyEditWithList1, FDocumentPersons, CollectPersonNodes);
}

void TkyPersonPickerBase::FillClientBasePersons()
{
    FillClientBaseList(kyEDBPersons, FClientBasePersons, CollectPersonNodes);
}

void TkyPersonPickerBase::kyEditWithList1Change()
{
    Choose(kyEditWithList1, FDocumentPersons,
           [this](const xml::Node &person) { FillFieldsFromXMLNode(person); });
}

void TkyPersonPickerBase::kyEDBPersonsChange()
{
    Choose(kyEDBPersons, FClientBasePersons,
           [this](const xml::Node &person) { FillFieldsFromXMLNode(person); });
}

void TkyPersonPickerBase::ShowUpperAddress(const xml::Node &tagoltCím)
{
    TkyAddress *upper = kyTermSzemelyXSzuletesiIdoAdo1->kyAddress1;
    // The mode is set for each address before the fill, so the mixed mode chosen for one person's
    // foreign address does not stay on for the next person's Hungarian one.
    if (IsForeignAddressNode(tagoltCím))
        upper->SetMixedForeignHungarian();
    else
        upper->SetHungarian();
    upper->FillFromXMLNode(tagoltCím);
}

// Sets no mode: the lower address keeps the foreign one given in the constructor.
void TkyPersonPickerBase::ShowLowerAddress(const xml::Node &tagoltCím)
{
    kyTermSzemelyXSzuletesiIdoAdo1->kyAddress2->FillFromXMLNode(tagoltCím);
}

void TkyPersonPickerBase::FillFieldsFromXMLNode(const xml::Node &person, TPersonSource source)
{
    TkyTermSzemelyXSzuletesiIdoAdo *block = kyTermSzemelyXSzuletesiIdoAdo1;
    block->kyEdit1->SetText(ChildElementText(person, u"Név"_s));
    block->kyDateSimple1->SetXMLValue(ChildElementText(person, u"SzületésiIdő"_s));
    block->kyEdit5->SetText(ChildElementText(person, u"SzületésiHely"_s));
    block->kyEdit2->SetText(ChildElementText(person, u"AnyjaNeve"_s));
    block->kyEdit3->SetText(ChildElementText(person, u"AdóazonosítóJel"_s));
    block->kyEdit4->SetText(ChildElementText(person, u"KülföldiAdóazonosítóJel"_s));
    block->kyEditWithList1->SetText(ChildElementText(person, u"Ország"_s));
    const xml::Node lakóhely = AddressOf(person, u"Lakóhely"_s);
    const xml::Node külföldi = AddressOf(person, u"KülföldiLakóhely"_s);
    // A contract template may hold a foreign address under Lakóhely. The two addresses then change
    // places, so the foreign one lands in the lower, foreign fields and KülföldiLakóhely in the
    // upper ones.
    if (source == TPersonSource::ContractTemplate && IsForeignAddressNode(lakóhely)) {
        ShowLowerAddress(lakóhely);
        ShowUpperAddress(külföldi);
        FOneAddressType = atForeign;
        return;
    }
    ShowUpperAddress(lakóhely);
    ShowLowerAddress(külföldi);
    // For a template Lakóhely alone decides, and it is not foreign here. For other sources the
    // filled fields decide, so both addresses must be shown first: only the lower filled gives
    // atForeign; both filled, or neither, gives atHungarian.
    if (source == TPersonSource::ContractTemplate)
        FOneAddressType = atHungarian;
    else
        FOneAddressType = !block->kyAddress1->HasAnyText() && block->kyAddress2->HasAnyText()
                              ? atForeign
                              : atHungarian;
}

void TkyPersonPickerBase::FillFromFoundingDocumentPerson(const xml::Node &person)
{
    TkyTermSzemelyXSzuletesiIdoAdo *block = kyTermSzemelyXSzuletesiIdoAdo1;
    block->kyEdit1->SetText(ChildElementText(person, u"Név"_s));
    // Only Név and Lakcím are read from a founding document's person. The other fields are emptied
    // so that nothing of a previously chosen person remains beside the new name.
    block->kyDateSimple1->SetXMLValue({});
    block->kyEdit5->SetText({});
    block->kyEdit2->SetText({});
    block->kyEdit3->SetText({});
    block->kyEdit4->SetText({});
    block->kyEditWithList1->SetText({});
    // The upper address may still be in mixed mode from an earlier choice. The reset comes before
    // the test for a missing address, so a person without Lakcím ends with both addresses blank
    // and atHungarian.
    block->kyAddress1->SetHungarian();
    block->kyAddress1->Clear();
    block->kyAddress2->Clear();
    FOneAddressType = atHungarian;
    const xml::Node address = AddressOf(person, u"Lakcím"_s);
    if (!address)
        return;
    // The single Lakcím fills one side and the other stays blank: a foreign one goes to the lower
    // address with atForeign, another to the upper with atHungarian kept from above.
    if (IsForeignAddressNode(address)) {
        ShowLowerAddress(address);
        FOneAddressType = atForeign;
    } else {
        ShowUpperAddress(address);
    }
}

} // namespace request

#include "moc_kypersonpickerbase.cpp"
