/*
 * Edits the lawyers kept as XML nodes in the settings and remembers which is the current one.
 * SetMode gives the one dialog its look for editing, adding, deleting or choosing;
 * RefreshCbLawyers rebuilds the list from the nodes, and a change of selection copies the selected
 * node into the fields. OK runs through OkClicked and CloseWithOK, which check the fields and
 * carry out the mode's task, then AfterClose brings list and fields back to the current lawyer.
 * The getters for the name, the address and the rest read the fields, not the node, so they depend
 * on that last step.
 */
#include "shell/ui/frmlawyerhandling.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/maskedcaret.h"
#include "framework/controls/nonxmlinput.h"
#include "framework/controls/typinglimit.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/irszdb.h"
#include "framework/usermessages.h"
#include "shell/services/storedsettings.h"

#include <QCollator>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// The layout of one lawyer: children created in this order.
const QString PostalCodeMask = u"9999;_"_s;
constexpr int PostalCodeLength = 4;

// FillFields and WriteFields pair this list by index with their own arrays of edits, so the three
// must keep the same order. Index 0 has to stay the postal code, which FillFields reads for its
// mask test.
const QStringList addressChildren = {u"Irányítószám"_s, u"Város"_s,  u"Utca"_s, u"Házszám"_s,
                                     u"Épület"_s,       u"Emelet"_s, u"Ajtó"_s};

// A missing child goes in at the end, so for a new lawyer the order of the calls in WriteFields
// becomes the order of the elements.
xml::Node ensureChild(xml::Node parent, const QString &name)
{
    if (xml::Node found = FindChildElement(parent, name))
        return found;
    return parent.insertNewChildElement(parent.childCount(), name);
}

QString childText(const xml::Node &parent, const QString &name)
{
    const xml::Node child = FindChildElement(parent, name);
    return child ? child.peekText() : QString();
}

QString pathText(const xml::Node &lawyer, const QString &group, const QString &name)
{
    return childText(FindChildElement(lawyer, group), name);
}

// An empty group means directly under the lawyer. An empty value is written too, so clearing a
// field clears the stored text instead of leaving the old one.
void setPathText(const xml::Node &lawyer, const QString &group, const QString &name,
                 const QString &value)
{
    const xml::Node parent = group.isEmpty() ? lawyer : ensureChild(lawyer, group);
    ensureChild(parent, name).setText(value.trimmed());
}

} // namespace

// The list node is fetched once here and kept, so it must stay valid until ForgetSettings lets go
// of it. The controls are made without a parent and get one when their layouts are attached to the
// dialog.
TFrmLawyerHandling::TFrmLawyerHandling(StoredSettings &settings, QWidget *parent)
    : QDialog(parent)
    , CbLawyers(new QComboBox)
    , EdtName(new QLineEdit)
    , EdtEmail(new QLineEdit)
    , EdtTelefon(new QLineEdit)
    , EdtMunkáltató(new QLineEdit)
    , EdtKASZ(new QLineEdit)
    , EdtIrsz(new QLineEdit)
    , EdtWLVaros(new TkyEditWithList)
    , EdtUtca(new QLineEdit)
    , EdtHsz(new QLineEdit)
    , EdtÉpület(new QLineEdit)
    , EdtEmelet(new QLineEdit)
    , EdtAjtó(new QLineEdit)
    , BtnOK(new QPushButton)
    , BtnCancel(new QPushButton(u"Mégse"_s))
    , FSettings(settings)
    , FXMLUgyvedekNode(settings.Ügyvédek())
{
    setObjectName(u"FrmLawyerHandling"_s);
    EdtName->setToolTip(u"A jogi képviselő neve"_s);
    EdtEmail->setToolTip(u"Elektronikus levélcím"_s);
    EdtTelefon->setToolTip(u"Telefonszám"_s);
    EdtMunkáltató->setToolTip(u"Munkáltató neve (ha van munkáltatója, opcionális)"_s);
    EdtKASZ->setToolTip(u"Kamarai azonosító szám"_s);
    EdtKASZ->setMaxLength(20);
    EdtIrsz->setMaxLength(PostalCodeLength);
    EdtIrsz->setInputMask(PostalCodeMask);
    KeepCaretWithinTyped(EdtIrsz);
    EdtUtca->setToolTip(u"Közterület neve és jellege"_s);
    EdtHsz->setToolTip(u"Házszám vagy helyrajzi szám"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CbLawyers);
    auto *printed = new QGroupBox(u"Nyomtatványra kerülő adatok"_s);
    auto *printedForm = new QFormLayout(printed);
    printedForm->addRow(u"Név:"_s, EdtName);
    printedForm->addRow(u"E-mail:"_s, EdtEmail);
    printedForm->addRow(u"Telefon:"_s, EdtTelefon);
    printedForm->addRow(u"Munkáltató neve:"_s, EdtMunkáltató);
    printedForm->addRow(u"Kamarai azonosító szám:"_s, EdtKASZ);
    layout->addWidget(printed);
    auto *office = new QGroupBox(u"Irodájának címe:"_s);
    auto *officeForm = new QFormLayout(office);
    officeForm->addRow(u"Irányítószám:"_s, EdtIrsz);
    officeForm->addRow(u"Település:"_s, EdtWLVaros);
    officeForm->addRow(u"Közterület:"_s, EdtUtca);
    officeForm->addRow(u"Házszám:"_s, EdtHsz);
    officeForm->addRow(new QLabel(u"További adatok aláírás-mintához"_s));
    officeForm->addRow(u"Épület:"_s, EdtÉpület);
    officeForm->addRow(u"Emelet:"_s, EdtEmelet);
    officeForm->addRow(u"Ajtó:"_s, EdtAjtó);
    layout->addWidget(office);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    BtnOK->setDefault(true);

    // A dialog field like the others: the page controls' own font is for the document pages.
    EdtWLVaros->setFont(QFont());
    EdtWLVaros->SetDefaultLook(true);
    // A typed postal code offers its settlements as the request pages' address blocks do: the
    // only one is filled in, several are listed under the field's button. The focus stays, so
    // that Tab goes on field by field as before.
    connect(EdtIrsz, &QLineEdit::textEdited, this, [this](const QString &code) {
        // textEdited reports typing but not setText, so FillFields can show a stored code without
        // replacing the stored settlement. The mask's blanks are not part of the text: after "12"
        // the size is 2 and an empty list is offered.
        const QStringList settlements = code.size() == 4 ? SettlementsOfZipNo(code) : QStringList();
        EdtWLVaros->SetLines(settlements);
        if (settlements.size() == 1) {
            // Selected, so that a settlement typed there anyway replaces it, with the caret at
            // its start, so that a name longer than the field shows from its first letter.
            const QString settlement = settlements.first();
            EdtWLVaros->setText(settlement);
            EdtWLVaros->setSelection(int(settlement.size()), -int(settlement.size()));
        }
    });
    connect(CbLawyers, &QComboBox::activated, this, [this](int) { CbLawyersChange(); });
    connect(BtnOK, &QPushButton::clicked, this, &TFrmLawyerHandling::OkClicked);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmLawyerHandling::reject);
    FilterNonXmlInput(this);
    SettleEditsWhenLeft(this);
    SetMode(fmApply);
}

TFrmLawyerHandling::~TFrmLawyerHandling() = default;

// Both nodes and the raw handles in the list items point into the settings' XML, so all three go.
// With the list node null, a later RefreshCbLawyers just empties the list.
void TFrmLawyerHandling::ForgetSettings()
{
    FXMLNode = {};
    FXMLUgyvedekNode = {};
    CbLawyers->clear();
}

// Tells lawyers of the same name apart by their place in the XML: the names A, B, A are shown as A
// (1), B and A (2). The number is counted anew on each call, so it can change after an addition or
// a deletion.
QString TFrmLawyerHandling::DisplayName(const xml::Node &lawyer) const
{
    const QString name = childText(lawyer, u"Neve"_s);
    int count = 0;
    int position = 0;
    for (xml::Node other = FXMLUgyvedekNode.firstChild(); other; other = other.nextSibling()) {
        if (!other.isElement() || childText(other, u"Neve"_s) != name)
            continue;
        ++count;
        if (other == lawyer)
            position = count;
    }
    return count > 1 ? name + u" ("_s + QString::number(position) + u')' : name;
}

// Rebuilds the list and selects the current lawyer, FXMLNode, again. If that node is no longer
// among the entries, the current lawyer becomes none and the fields are emptied.
void TFrmLawyerHandling::RefreshCbLawyers()
{
    CbLawyers->clear();
    if (FXMLUgyvedekNode.isNull())
        return;
    QList<std::pair<QString, xml::Node>> entries;
    for (xml::Node lawyer = FXMLUgyvedekNode.firstChild(); lawyer; lawyer = lawyer.nextSibling())
        if (lawyer.isElement())
            entries.append({DisplayName(lawyer), lawyer});
    // Sorted in Hungarian order whatever the system's language, without regard to case.
    QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&collator](const auto &a, const auto &b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (qsizetype i = 0; i < entries.size(); ++i) {
        CbLawyers->addItem(entries[i].first);
        // The item holds the node's raw handle, which SelectedLawyer turns back into a node, so an
        // item must not be read after its lawyer was removed; the list has to be rebuilt first.
        CbLawyers->setItemData(int(i), QVariant::fromValue(entries[i].second.raw()));
    }
    // With no current lawyer, a sole entry becomes the current one without being chosen; this
    // covers the first lawyer added and the one left after the current was deleted.
    if (FXMLNode.isNull() && entries.size() == 1)
        FXMLNode = entries.first().second;
    int index = -1;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].second == FXMLNode)
            index = int(i);
    if (index < 0)
        FXMLNode = {};
    CbLawyers->setCurrentIndex(index);
    CbLawyersChange();
}

xml::Node TFrmLawyerHandling::SelectedLawyer() const
{
    const int index = CbLawyers->currentIndex();
    if (index < 0)
        return {};
    return xml::Node::fromRaw(CbLawyers->itemData(index).value<void *>());
}

void TFrmLawyerHandling::CbLawyersChange()
{
    const xml::Node lawyer = SelectedLawyer();
    FillFields(lawyer);
    if (lawyer)
        BtnOK->setEnabled(true);
}

void TFrmLawyerHandling::FillFields(const xml::Node &lawyer)
{
    // A stored text is shown whole, however long: the fields' limits are limits of typing. A
    // stored postal code the mask cannot hold (more than four digits, or not digits) is shown
    // without the mask.
    const QString postalCode = pathText(lawyer, u"IrodaCíme"_s, addressChildren[0]);
    static const QRegularExpression fitsMask(u"^[0-9]{0,4}$"_s);
    const bool masked = fitsMask.match(postalCode).hasMatch();
    // The mask is settled before the text goes in, since a mask that does not fit would cut or
    // drop characters: "1234" and an empty code keep it, "12345" and "H-1234" do without.
    EdtIrsz->setInputMask(masked ? PostalCodeMask : QString());
    if (!masked)
        EdtIrsz->setMaxLength(PostalCodeLength); // dropping the mask dropped its limit
    SetWholeText(EdtName, childText(lawyer, u"Neve"_s));
    SetWholeText(EdtMunkáltató, childText(lawyer, u"MunkáltatóNeve"_s));
    SetWholeText(EdtKASZ, childText(lawyer, u"KamaraiAzonosítóSzám"_s));
    SetWholeText(EdtEmail, pathText(lawyer, u"Kapcsolat"_s, u"Email"_s));
    SetWholeText(EdtTelefon, pathText(lawyer, u"Kapcsolat"_s, u"Telefon"_s));
    QLineEdit *address[] = {EdtIrsz, EdtWLVaros, EdtUtca, EdtHsz, EdtÉpület, EdtEmelet, EdtAjtó};
    for (int i = 0; i < 7; ++i)
        SetWholeText(address[i], pathText(lawyer, u"IrodaCíme"_s, addressChildren[i]));
    // The fields are narrow: a text longer than its field shows its start, not its end.
    for (QLineEdit *edit : {EdtName, EdtMunkáltató, EdtKASZ, EdtEmail, EdtTelefon})
        edit->setCursorPosition(0);
    for (QLineEdit *edit : address)
        edit->setCursorPosition(0);
}

void TFrmLawyerHandling::WriteFields(const xml::Node &lawyer) const
{
    setPathText(lawyer, {}, u"Neve"_s, EdtName->text());
    setPathText(lawyer, {}, u"MunkáltatóNeve"_s, EdtMunkáltató->text());
    const QLineEdit *address[] = {EdtIrsz,   EdtWLVaros, EdtUtca, EdtHsz,
                                  EdtÉpület, EdtEmelet,  EdtAjtó};
    for (int i = 0; i < 7; ++i)
        setPathText(lawyer, u"IrodaCíme"_s, addressChildren[i], address[i]->text());
    setPathText(lawyer, u"Kapcsolat"_s, u"Email"_s, EdtEmail->text());
    setPathText(lawyer, u"Kapcsolat"_s, u"Telefon"_s, EdtTelefon->text());
    setPathText(lawyer, {}, u"KamaraiAzonosítóSzám"_s, EdtKASZ->text());
}

// The second flag counts only when the first is true: (true, false) opens the fields except
// EdtName and EdtKASZ, as editing does.
void TFrmLawyerHandling::SetFieldsEditable(bool editable, bool nameAndKASZ)
{
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{EdtEmail, EdtTelefon, EdtMunkáltató,
                                                              EdtIrsz, EdtWLVaros, EdtUtca, EdtHsz,
                                                              EdtÉpület, EdtEmelet, EdtAjtó})
        edit->setEnabled(editable);
    EdtName->setEnabled(editable && nameAndKASZ);
    EdtKASZ->setEnabled(editable && nameAndKASZ);
}

void TFrmLawyerHandling::SetMode(TFrmMode value)
{
    FMode = value;
    FEditUnlocked = false;
    struct Look
    {
        const char16_t *caption;
        const char16_t *ok;
        bool listEnabled;
        bool editable;
        bool okEnabled;
    };
    // Indexed by the mode's value, so the rows must follow the order of TFrmMode: edit, add,
    // delete, choose. Edit starts with locked fields, which OkClicked unlocks.
    static const Look looks[] = {
        {u"adatainak szerkesztése", u"Szerkesztés", true, false, false},
        {u"adatainak hozzáadása", u"Hozzáadás", false, true, true},
        {u"adatainak törlése", u"Törlés", true, false, false},
        {u"kiválasztása", u"Kiválasztás", true, false, false},
    };
    const Look &look = looks[value];
    setWindowTitle(ApplicationTitle() + u" - Jogi képviselő "_s + QString::fromUtf16(look.caption));
    BtnOK->setText(QString::fromUtf16(look.ok));
    CbLawyers->setEnabled(look.listEnabled);
    SetFieldsEditable(look.editable, true);
    BtnOK->setEnabled(look.okEnabled);
}

int TFrmLawyerHandling::ShowModalInMode(TFrmMode mode)
{
    // This comes before the refresh because it turns OK off in the modes that need a lawyer, and
    // CbLawyersChange turns it on again when one is selected.
    SetMode(mode);
    setResult(QDialog::Rejected);
    RefreshCbLawyers();
    if (mode == fmAdd) {
        // Adding empties the selection and the fields but leaves FXMLNode alone, so the refresh at
        // closing brings the current lawyer back.
        CbLawyers->setCurrentIndex(-1);
        FillFields({});
        BtnOK->setEnabled(true);
        EdtName->setFocus();
    } else {
        CbLawyersChange();
        CbLawyers->setFocus();
    }
    return ExecModal ? ExecModal(this) : exec();
}

// Returns false to keep the dialog open. The checks and the delete question come before the XML is
// touched, so a refusal leaves the stored data as it was.
bool TFrmLawyerHandling::CloseWithOK()
{
    for (const QLineEdit *required : std::initializer_list<const QLineEdit *>{
             EdtName, EdtIrsz, EdtWLVaros, EdtUtca, EdtHsz, EdtKASZ}) {
        if (required->text().trimmed().isEmpty()) {
            ShowError(u"Az adatok mentéséhez töltse ki a hiányzó adatokat!"_s);
            return false;
        }
    }
    const QString email = EdtEmail->text().trimmed();
    if (!email.isEmpty() && !IsValidEmailAddress(email)) {
        ShowError(u"Hibás e-mail címet adott meg!"_s);
        return false;
    }
    switch (FMode) {
    case fmAdd: {
        const xml::Node lawyer =
            FXMLUgyvedekNode.insertNewChildElement(FXMLUgyvedekNode.childCount(), u"Ügyvéd"_s);
        WriteFields(lawyer);
        break;
    }
    case fmEdit:
        if (const xml::Node lawyer = SelectedLawyer())
            WriteFields(lawyer);
        break;
    case fmDelete: {
        if (!ConfirmDeleteLawyer())
            return false;
        const xml::Node lawyer = SelectedLawyer();
        if (lawyer) {
            // The current lawyer is let go before its node is removed; RefreshCbLawyers would
            // otherwise compare the entries with a removed node.
            if (lawyer == FXMLNode)
                FXMLNode = {};
            lawyer.parent().removeChild(lawyer);
        }
        break;
    }
    case fmApply:
        FXMLNode = SelectedLawyer();
        break;
    }
    if (FMode != fmApply) {
        try {
            FSettings.SaveIfChanged();
        } catch (const Exception &error) {
            ShowError(error.Message()); // the list holds the change for this session
        }
    }
    return true;
}

// Drops whatever was typed and shows the current lawyer again, so after another lawyer was edited
// or deleted the getters still answer for the current one.
void TFrmLawyerHandling::AfterClose()
{
    RefreshCbLawyers();
}

void TFrmLawyerHandling::OkClicked()
{
    // Editing takes two clicks. The first unlocks the fields and locks the list, so that the
    // selection, and with it the node to be written, cannot change during typing; the second
    // saves.
    if (FMode == fmEdit && !FEditUnlocked) {
        if (SelectedLawyer().isNull())
            return;
        FEditUnlocked = true;
        CbLawyers->setEnabled(false);
        SetFieldsEditable(true, false);
        BtnOK->setText(u"Mentés"_s);
        return;
    }
    if (!CloseWithOK())
        return;
    // The fields are refreshed before done, so code that reacts to the dialog's end already reads
    // the current lawyer from them.
    AfterClose();
    done(QDialog::Accepted);
}

// Cancel, Escape and the window's close button end here, so text typed but not saved is dropped.
void TFrmLawyerHandling::reject()
{
    AfterClose();
    QDialog::reject();
}

QString TFrmLawyerHandling::LawyerName() const
{
    return EdtName->text();
}

QString TFrmLawyerHandling::KASZ() const
{
    return EdtKASZ->text();
}

QString TFrmLawyerHandling::City() const
{
    return EdtWLVaros->text();
}

// Trimming after each part keeps an empty one from leaving a gap: with no settlement, 1234, Fő
// utca and 5 give "1234 Fő utca 5". Building, floor and door are left out.
QString TFrmLawyerHandling::Address() const
{
    QString result;
    for (const QLineEdit *part :
         std::initializer_list<const QLineEdit *>{EdtIrsz, EdtWLVaros, EdtUtca, EdtHsz})
        result = (result + u' ' + part->text()).trimmed();
    return result;
}

// Takes the texts as the fields show them, so once the dialog has closed with no current lawyer
// they are empty. Building, floor and door are not passed on.
TDocumentLawyer TFrmLawyerHandling::DocumentLawyer() const
{
    TDocumentLawyer lawyer;
    lawyer.Name = EdtName->text();
    lawyer.Employer = EdtMunkáltató->text();
    lawyer.PostCode = EdtIrsz->text();
    lawyer.City = EdtWLVaros->text();
    lawyer.Street = EdtUtca->text();
    lawyer.HouseNumber = EdtHsz->text();
    lawyer.Email = EdtEmail->text();
    lawyer.Phone = EdtTelefon->text();
    lawyer.ChamberID = EdtKASZ->text();
    return lawyer;
}

} // namespace shell

#include "moc_frmlawyerhandling.cpp"
