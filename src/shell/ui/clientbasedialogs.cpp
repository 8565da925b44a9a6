#include "shell/ui/clientbasedialogs.h"

#include "framework/childorcreate.h"
#include "framework/controls/nonxmlinput.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/usermessages.h"
#include "request/blocks/kyaddress.h"
#include "shell/services/clientbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

xml::Node nodeOrCreate(const xml::Node &entry, const QString &path)
{
    xml::Node node = entry;
    for (const QString &step : path.split(u'/'))
        node = ChildOrCreate(node, step);
    return node;
}

const QString checkedText = u"true"_s;

const QStringList addressParts = {u"Ország"_s,    u"Irsz"_s,   u"Hely"_s, u"Ker"_s,
                                  u"Terület"_s,   u"Jelleg"_s, u"Hsz"_s,  u"Épület"_s,
                                  u"Lépcsőház"_s, u"Szint"_s,  u"Ajtó"_s};

} // namespace

TClientBaseDialog::TClientBaseDialog(ClientBase &clientBase, const QString &entryName,
                                     QWidget *parent)
    : QDialog(parent)
    , kyEditWithList1(new QComboBox)
    , Block(new QWidget)
    , Button1(new QPushButton(u"OK"_s))
    , Button2(new QPushButton(u"Mégse"_s))
    , FClientBase(clientBase)
    , FXMLRoot(clientBase.ClientBaseDocumentElement())
    , FEntryName(entryName)
    , FTopPanel(new QWidget)
{
    setWindowFlag(Qt::Tool);
    setWindowTitle(u"Ügyféladatok"_s);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout(FTopPanel);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(kyEditWithList1);
    kyEditWithList1->setMinimumWidth(480);
    layout->addWidget(FTopPanel);
    new QFormLayout(Block);
    layout->addWidget(Block);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Block->setEnabled(false);
    connect(kyEditWithList1, &QComboBox::activated, this, [this](int index) { ChooseLine(index); });
    connect(Button1, &QPushButton::clicked, this, &TClientBaseDialog::OkClicked);
    connect(Button2, &QPushButton::clicked, this, &TClientBaseDialog::reject);
}

TClientBaseDialog::~TClientBaseDialog() = default;

QLineEdit *TClientBaseDialog::AddField(const QString &caption, const QString &path)
{
    auto *edit = new QLineEdit;
    FilterNonXmlInput(edit);
    static_cast<QFormLayout *>(Block->layout())->addRow(caption, edit);
    FBindings.push_back({path, edit, nullptr, nullptr});
    return edit;
}

request::TkyAddress *TClientBaseDialog::AddAddress(const QString &caption, const QString &path,
                                                   bool hungarian)
{
    auto *address = new request::TkyAddress;
    address->SetCaption(caption);
    if (hungarian)
        address->SetHungarian();
    else
        address->SetForeign();
    address->Button1->hide(); // no address picker here
    // The block places its fields itself and has no size hint: without its own size as the
    // least the form would give it no height, and nothing of the address would show.
    address->setMinimumSize(address->size());
    static_cast<QFormLayout *>(Block->layout())->addRow(address);
    FBindings.push_back({path, nullptr, address, nullptr});
    return address;
}

QCheckBox *TClientBaseDialog::AddCheck(const QString &caption, const QString &path)
{
    auto *check = new QCheckBox(caption);
    static_cast<QFormLayout *>(Block->layout())->addRow(check);
    FBindings.push_back({path, nullptr, nullptr, check});
    return check;
}

void TClientBaseDialog::FillBlock(const xml::Node &entry)
{
    for (const Binding &binding : FBindings) {
        const xml::Node node = ChildAtPath(entry, binding.Path);
        if (binding.Edit)
            binding.Edit->setText(node ? node.peekText() : QString());
        else if (binding.Check)
            binding.Check->setChecked(node && node.peekText() == checkedText);
        else if (node)
            binding.Address->FillFromXMLNode(node);
        else
            binding.Address->Clear();
    }
}

void TClientBaseDialog::WriteBlock(const xml::Node &entry) const
{
    for (const Binding &binding : FBindings) {
        xml::Node node = nodeOrCreate(entry, binding.Path);
        if (binding.Edit)
            node.setText(binding.Edit->text().trimmed());
        else if (binding.Check)
            node.setText(binding.Check->isChecked() ? checkedText : QString());
        else {
            // Every part in the address's order, also those the block's kind does not show.
            for (const QString &part : addressParts)
                ChildOrCreate(node, part);
            binding.Address->SaveTo(node);
        }
    }
}

QString TClientBaseDialog::FieldText(const QString &path) const
{
    for (const Binding &binding : FBindings)
        if (binding.Path == path && binding.Edit)
            return binding.Edit->text().trimmed();
    return {};
}

QString TClientBaseDialog::AddressPlace(const QString &path) const
{
    for (const Binding &binding : FBindings)
        if (binding.Path == path && binding.Address)
            return binding.Address->Settlement().trimmed();
    return {};
}

void TClientBaseDialog::SetBlockEditable()
{
    Block->setEnabled(true);
    QPalette palette = Block->palette();
    palette.setColor(QPalette::Base, QColor(0xEE, 0xEE, 0xEE));
    for (QLineEdit *edit : Block->findChildren<QLineEdit *>())
        edit->setPalette(palette);
}

void TClientBaseDialog::SetEditModeChoice()
{
    FMode = bfmEditChoice;
    setWindowTitle(u"Ügyféladatok - adatok szerkesztése"_s);
    Button1->setText(u"Szerkesztés"_s);
}

void TClientBaseDialog::SetAddMode()
{
    FTopPanel->hide();
    SetBlockEditable();
    FXMLNode = FXMLRoot.insertNewChildElement(FXMLRoot.childCount(), FEntryName);
    Button1->setEnabled(true);
    FMode = bfmAdd;
    setWindowTitle(u"Ügyféladatok - új ügyfél felvétele"_s);
    FirstField()->setFocus();
}

void TClientBaseDialog::SetDeleteMode()
{
    FMode = bfmDelete;
    setWindowTitle(u"Ügyféladatok - törlés"_s);
}

void TClientBaseDialog::SetEditModeEdit()
{
    FMode = bfmEditEdit;
    kyEditWithList1->setEnabled(false);
    SetBlockEditable();
    if (FirstField()->focusPolicy() != Qt::NoFocus)
        FirstField()->setFocus();
}

void TClientBaseDialog::FillEditList()
{
    kyEditWithList1->clear();
    std::map<QString, xml::Node> lines; // sorted; a text held twice is listed once
    for (xml::Node entry = FXMLRoot.firstChild(); entry; entry = entry.nextSibling()) {
        if (!entry.isElement() || entry.localName() != FEntryName || entry == FXMLNode)
            continue;
        const QString text = DisplayText(entry);
        if (!text.isEmpty())
            lines.try_emplace(text, entry);
    }
    for (const auto &[text, entry] : lines)
        kyEditWithList1->addItem(text, QVariant::fromValue(entry.raw()));
    kyEditWithList1->setCurrentIndex(-1);
}

void TClientBaseDialog::ChooseLine(int index)
{
    if (index < 0 || index >= kyEditWithList1->count())
        return;
    kyEditWithList1->setCurrentIndex(index);
    Button1->setEnabled(true);
    FXMLNode = xml::Node::fromRaw(kyEditWithList1->itemData(index).value<void *>());
    FillBlock(FXMLNode);
}

int TClientBaseDialog::ShowModal()
{
    FillEditList();
    setResult(QDialog::Rejected);
    return ExecModal ? ExecModal(this) : exec();
}

namespace {

// Writes the base; false, told to the user, when the file cannot be written. The dialog then
// stays open: OK tries again, Cancel goes back to what the file holds.
bool SavedOrTold(ClientBase &base)
{
    try {
        base.Save();
        return true;
    } catch (const Exception &error) {
        ShowError(error.Message());
        return false;
    }
}

} // namespace

void TClientBaseDialog::OkClicked()
{
    switch (FMode) {
    case bfmNone:
        break;
    case bfmEditChoice:
        if (FXMLNode.isNull())
            return;
        Button1->setText(u"OK"_s);
        SetEditModeEdit();
        return;
    case bfmEditEdit:
    case bfmAdd:
        WriteBlock(FXMLNode);
        if (!CanSave()) {
            ShowDataRequired();
            return;
        }
        if (!FClientBase.IsNew(FXMLNode)) {
            ShowAlreadyPresent();
            return;
        }
        if (!SavedOrTold(FClientBase))
            return;
        break;
    case bfmDelete: {
        if (FXMLNode.isNull() || !ConfirmDeleteClient())
            return;
        xml::Node parent = FXMLNode.parent();
        parent.removeChild(FXMLNode);
        FXMLNode = {};
        if (!SavedOrTold(FClientBase))
            return;
        break;
    }
    }
    done(QDialog::Accepted);
}

void TClientBaseDialog::reject()
{
    // Drops the entry SetAddMode made and whatever a refused OK wrote.
    FXMLNode = {};
    FXMLRoot = {};
    FClientBase.Reload();
    FXMLRoot = FClientBase.ClientBaseDocumentElement();
    QDialog::reject();
}

// ---- natural persons ----------------------------------------------------------------------------

TkyClientBaseForm::TkyClientBaseForm(ClientBase &clientBase, QWidget *parent)
    : TClientBaseDialog(clientBase, u"Személymutató"_s, parent)
{
    setObjectName(u"kyClientBaseForm"_s);
    EdtNév = AddField(u"Név:"_s, u"Név"_s);
    EdtSzületésiIdő = AddField(u"Születési idő:"_s, u"SzületésiIdő"_s);
    EdtSzületésiHely = AddField(u"Születési hely:"_s, u"SzületésiHely"_s);
    EdtAnyjaNeve = AddField(u"Anyja neve:"_s, u"AnyjaNeve"_s);
    EdtAdóazonosítóJel = AddField(u"Adóazonosító jel:"_s, u"AdóazonosítóJel"_s);
    EdtKülföldiAdóazonosítóJel =
        AddField(u"Külföldi adóazonosító jel:"_s, u"KülföldiAdóazonosítóJel"_s);
    EdtOrszág = AddField(u"Ország:"_s, u"Ország"_s);
    HungarianAddress = AddAddress(u"Lakóhely"_s, u"Lakóhely/TagoltCím"_s, true);
    ForeignAddress = AddAddress(u"Külföldi lakóhely"_s, u"KülföldiLakóhely/TagoltCím"_s, false);
}

QString TkyClientBaseForm::DisplayText(const xml::Node &entry) const
{
    return PersonNodeToText(entry);
}

bool TkyClientBaseForm::CanSave() const
{
    return FClientBase.CanSavePerson(EdtNév->text().trimmed(), EdtAnyjaNeve->text().trimmed(),
                                     AddressPlace(u"Lakóhely/TagoltCím"_s),
                                     AddressPlace(u"KülföldiLakóhely/TagoltCím"_s));
}

void TkyClientBaseForm::ShowDataRequired() const
{
    ShowPersonDataRequired();
}

void TkyClientBaseForm::ShowAlreadyPresent() const
{
    ShowPersonAlreadyInClientBase();
}

QWidget *TkyClientBaseForm::FirstField() const
{
    return EdtNév;
}

// ---- firms --------------------------------------------------------------------------------------

TkyClientBaseNTForm::TkyClientBaseNTForm(ClientBase &clientBase, QWidget *parent)
    : TClientBaseDialog(clientBase, u"Cégmutató"_s, parent)
{
    setObjectName(u"kyClientBaseNTForm"_s);
    const QString firm = u"CégAzonosító/"_s;
    EdtCégjegyzékszám = AddField(u"Cégjegyzékszám:"_s, firm + u"Cégjegyzékszám"_s);
    EdtNyilvántartásiSzám = AddField(u"Nyilvántartási szám:"_s, firm + u"NyilvántartásiSzám"_s);
    EdtKülföldiNyilvántartásiSzám =
        AddField(u"Külföldi nyilvántartási szám:"_s, firm + u"KülföldiNyilvántartásiSzám"_s);
    EdtKülföldiNyilvántartóHatóságNeve =
        AddField(u"Külföldi nyilvántartó hatóság:"_s, firm + u"KülföldiNyilvántartóHatóságNeve"_s);
    EdtEUID = AddField(u"EUID:"_s, firm + u"EUID"_s);
    ChkNincsEUID = AddCheck(u"Nincs EUID azonosítója"_s, firm + u"NincsEUID"_s);
    EdtNév = AddField(u"Név:"_s, firm + u"Név"_s);
    Address = AddAddress(u"Székhely"_s, firm + u"TagoltCím"_s, true);
    EdtAdószám = AddField(u"Adószám:"_s, firm + u"Adószám"_s);
    EdtKülföldiAdószám = AddField(u"Külföldi adószám:"_s, firm + u"KülföldiAdószám"_s);
    EdtOrszág = AddField(u"Ország:"_s, firm + u"Ország"_s);
}

QString TkyClientBaseNTForm::DisplayText(const xml::Node &entry) const
{
    return FirmNodeToText(entry);
}

bool TkyClientBaseNTForm::CanSave() const
{
    return FClientBase.CanSaveFirm(EdtNév->text().trimmed(), Address->Settlement().trimmed(),
                                   EdtAdószám->text().trimmed(), EdtOrszág->text().trimmed(),
                                   EdtKülföldiAdószám->text().trimmed());
}

void TkyClientBaseNTForm::ShowDataRequired() const
{
    ShowFirmDataRequired();
}

void TkyClientBaseNTForm::ShowAlreadyPresent() const
{
    ShowFirmAlreadyInClientBase();
}

QWidget *TkyClientBaseNTForm::FirstField() const
{
    return EdtCégjegyzékszám;
}

} // namespace shell
