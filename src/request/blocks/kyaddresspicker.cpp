/*
 * Offers the addresses found in a request document as a list and shows the picked one in a
 * disabled address block. Showing the dialog refills the lists; picking a line runs that list's
 * change handler, which looks the text up among the collected entries, enables OK and fills the
 * block. The dual variant adds a second list from a companion document, and a pick in one list
 * empties the other. The accepted address types steer both the block's layout and the collecting,
 * so they and the document must be set before the dialog is shown.
 */
#include "request/blocks/kyaddresspicker.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "request/blocks/kyaddress.h"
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

TkyEditWithList *NewPickerList(QWidget *parent)
{
    auto *list = new TkyEditWithList(parent);
    list->SetReadOnly(true);
    list->setMinimumWidth(560);
    return list;
}

} // namespace

TkyAddressPicker::TkyAddressPicker(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , kyEditWithList1(NewPickerList(this))
    , kyAddress1(new TkyAddress(this))
    , Button1(new QPushButton(u"OK"_s, this))
    , Button2(new QPushButton(u"Mégse"_s, this))
    , FLayout(new QVBoxLayout(this))
{
    setWindowTitle(u"Cím kiválasztása"_s);
    // The block only displays the choice. Its own button would open another address picker from
    // inside this one, so it is hidden.
    kyAddress1->setEnabled(false);
    kyAddress1->Button1->hide();
    kyAddress1->SetCaption(u"Cím: "_s);
    kyAddress1->setMinimumSize(kyAddress1->size());
    Button1->setDefault(true);
    // Stays off until a change handler finds an entry, so OK cannot be pressed before a first
    // choice.
    Button1->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The flag keeps an emptying done by the code from counting as a choice. The handler is
    // virtual, so this one connection also reaches the dual picker's override.
    connect(kyEditWithList1, &QLineEdit::textChanged, this, [this] {
        if (!FEmptyingList)
            RunGuarded([this] { kyEditWithList1Change(); });
    });

    FLayout->addWidget(kyEditWithList1);
    FLayout->addWidget(kyAddress1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    FLayout->addLayout(buttons);
}

TkyAddressPicker::~TkyAddressPicker() = default;

void TkyAddressPicker::SetAcceptedAddressTypes(TAddressTypeSet value)
{
    if (value == FAcceptedAddressTypes)
        return;
    // A single type gets its own layout; any other value, both types together included, gets the
    // mixed one.
    if (value == TAddressTypeSet(atHungarian))
        kyAddress1->SetHungarian();
    else if (value == TAddressTypeSet(atForeign))
        kyAddress1->SetForeign();
    else
        kyAddress1->SetMixedForeignHungarian();
    FAcceptedAddressTypes = value;
}

void TkyAddressPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Refilling then would wipe the user's choice.
    if (!event->spontaneous())
        RunGuarded([this] { FillAddressLists(); });
}

void TkyAddressPicker::FillList(TkyEditWithList *list, const TSortedEntryList &entries)
{
    list->SetLines(entries.Texts());
    list->SetButtonVisible(true);
}

void TkyAddressPicker::EmptyList(TkyEditWithList *list)
{
    // The previous value is put back rather than false, so a nested call does not end the
    // suppression early.
    const bool previous = std::exchange(FEmptyingList, true);
    list->SetText({});
    FEmptyingList = previous;
}

void TkyAddressPicker::FillAddressLists()
{
    EmptyList(kyEditWithList1);
    FAddresses.Clear();
    if (FXML)
        CollectAddresses(FXML->documentElement(), FAcceptedAddressTypes, FAddresses);
    FillList(kyEditWithList1, FAddresses);
}

void TkyAddressPicker::ShowChosen(const xml::Node &tagoltCím)
{
    if (kyAddress1->CountryShown())
        kyAddress1->kyEditWithList1->SetText(ChildElementText(tagoltCím, u"Ország"_s));
    const QString irsz = ChildElementText(tagoltCím, u"Irsz"_s);
    // isHidden() reads the edit's own hide state, so the test also holds while the dialog is off
    // screen, when isVisible() would be false.
    if (!kyAddress1->kyEdit1->isHidden())
        kyAddress1->kyEdit1->SetText(irsz);
    else
        kyAddress1->kyZipNoHandler1->SetXMLValue(irsz);
    const QList<std::pair<TkyEdit *, QString>> nine{
        {kyAddress1->kyEditWithList2, u"Hely"_s}, {kyAddress1->kyEdit2, u"Ker"_s},
        {kyAddress1->kyEdit3, u"Terület"_s},      {kyAddress1->kyEdit4, u"Jelleg"_s},
        {kyAddress1->kyEdit5, u"Hsz"_s},          {kyAddress1->kyEdit6, u"Épület"_s},
        {kyAddress1->kyEdit7, u"Lépcsőház"_s},    {kyAddress1->kyEdit8, u"Szint"_s},
        {kyAddress1->kyEdit9, u"Ajtó"_s}};
    for (const auto &[edit, name] : nine)
        edit->SetText(ChildElementText(tagoltCím, name));
}

void TkyAddressPicker::kyEditWithList1Change()
{
    const xml::Node chosen = FAddresses.Find(kyEditWithList1->text());
    if (!chosen)
        return;
    Button1->setEnabled(true);
    ShowChosen(chosen);
}

TkyAddressDualPicker::TkyAddressDualPicker(QWidget *parent)
    : TkyAddressPicker(parent)
    , Label1(new QLabel(u"Kérelem címei:"_s, this))
    , Label2(new QLabel(u"Szerződésminta címei:"_s, this))
    , kyEditWithList2(NewPickerList(this))
{
    // Each index counts the rows inserted before it. The base has list, block and buttons at 0 to
    // 2; the result is Label1, first list, Label2, second list, block, buttons.
    Layout()->insertWidget(0, Label1);
    Layout()->insertWidget(2, Label2);
    Layout()->insertWidget(3, kyEditWithList2);
    connect(kyEditWithList2, &QLineEdit::textChanged, this, [this] {
        if (!EmptyingList())
            RunGuarded([this] { kyEditWithList2Change(); });
    });
}

void TkyAddressDualPicker::FillAddressLists()
{
    TkyAddressPicker::FillAddressLists();
    EmptyList(kyEditWithList2);
    FDualAddresses.Clear();
    if (xml::Document *companion = ClientBaseHolder::Instance().AddressDualPickerXML())
        CollectAddresses(companion->documentElement(), AcceptedAddressTypes(), FDualAddresses);
    FillList(kyEditWithList2, FDualAddresses);
}

void TkyAddressDualPicker::kyEditWithList1Change()
{
    // Tested here as well as in the base, whose early return is not visible to this method: a text
    // without a match must not empty the second list.
    if (!FAddresses.Find(kyEditWithList1->text()))
        return;
    TkyAddressPicker::kyEditWithList1Change();
    EmptyList(kyEditWithList2);
}

void TkyAddressDualPicker::kyEditWithList2Change()
{
    const xml::Node chosen = FDualAddresses.Find(kyEditWithList2->text());
    if (!chosen)
        return;
    Button1->setEnabled(true);
    ShowChosen(chosen);
    // Runs under the emptying flag, so the first list's handler stays silent and the block keeps
    // the address just shown.
    EmptyList(kyEditWithList1);
}

} // namespace request

#include "moc_kyaddresspicker.cpp"
