/*
 * Lets the user add, edit or delete an entry of the client base, for persons and for firms. A mode
 * setter and then ShowModal start a dialog; ChooseLine or SetAddMode picks the entry in FXMLNode.
 * FillBlock gives the input block a separate copy of it, so typing does not touch the base.
 * OkClicked writes the copy back, checks the entry and saves the base; reject reloads the base to
 * drop unsaved changes. The two subclasses supply the handler type, the list text and the checks
 * through virtual methods.
 */
#include "shell/ui/clientbasedialogs.h"

#include "framework/childorcreate.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/recordhandlers.h"
#include "framework/usermessages.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/pickerentries.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"
#include "shell/services/clientbase.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

bool holdsElements(const xml::Node &node)
{
    // Tells containers from leaves for fillCopy; text and other non-element children do not count.
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            return true;
    return false;
}

// Writes the texts of the entry into the copy through the copy's handlers, each at the element
// of the same path. Only the elements the handlers built are written: whatever else an entry
// holds cannot upset them.
void fillCopy(const TkyDocument &copy, const xml::Node &entry, const xml::Node &to)
{
    for (xml::Node element = to.firstChild(); element; element = element.nextSibling()) {
        if (!element.isElement())
            continue;
        // A branch the entry lacks is walked on with a null node, so its leaves simply find no
        // text.
        const xml::Node from =
            entry.isNull() ? xml::Node() : FindChildElement(entry, element.localName());
        if (holdsElements(element)) {
            fillCopy(copy, from, element);
            continue;
        }
        const QString text = from.isNull() ? QString() : from.peekText();
        TkyNodeHandler *handler = copy.GetHandler(element);
        // An empty text is not written: the element keeps what its handler gave it when it was
        // built.
        if (!text.isEmpty() && handler)
            WriteText(handler, text);
    }
}

QString textAt(const xml::Node &entry, const QString &path)
{
    // A missing element and one holding blanks both give an empty text, so the CanSave checks
    // treat them alike.
    const xml::Node node = ChildAtPath(entry, path);
    return node.isNull() ? QString() : node.peekText().trimmed();
}

} // namespace

TClientBaseDialog::TClientBaseDialog(ClientBase &clientBase, const QString &entryName,
                                     request::TkyPartyBlock *block, QWidget *parent)
    : QDialog(parent)
    , kyEditWithList1(new QComboBox)
    , Block(block)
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
    // A long entry does not widen the dialog past the screen: the line shows what fits, and its
    // tooltip (and each list line's) the whole text.
    kyEditWithList1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kyEditWithList1->setMinimumContentsLength(40);
    connect(kyEditWithList1, &QComboBox::currentIndexChanged, kyEditWithList1,
            [this] { kyEditWithList1->setToolTip(kyEditWithList1->currentText()); });
    layout->addWidget(FTopPanel);
    // The block places its rows itself: its own size, once the dialog has set its rows (and
    // again after each binding), is the least the panel gives it.
    Block->Button1->hide(); // no picker and no saving into the base from here
    layout->addWidget(Block);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Button1->setDefault(true);
    // Nothing is chosen yet: ChooseLine or SetAddMode enables the button. The block is enabled in
    // SetAddMode or SetEditModeEdit, so while the user chooses or deletes it just displays the
    // entry.
    Button1->setEnabled(false);
    Block->setEnabled(false);
    // activated comes from the user's choice, not from code, so the setCurrentIndex calls in
    // FillEditList and ChooseLine do not lead back here.
    connect(kyEditWithList1, &QComboBox::activated, this, [this](int index) { ChooseLine(index); });
    connect(Button1, &QPushButton::clicked, this, &TClientBaseDialog::OkClicked);
    connect(Button2, &QPushButton::clicked, this, &TClientBaseDialog::reject);
}

TClientBaseDialog::~TClientBaseDialog()
{
    // The block lets go of the copy's handlers before they go.
    UnbindBlock();
}

xml::Node TClientBaseDialog::BoundCopy() const
{
    // Null while no entry is bound.
    return FParty ? CopyOf(FParty) : xml::Node();
}

void TClientBaseDialog::UnbindBlock()
{
    if (!FCopy)
        return;
    // The order matters: the controls let go of the handlers, then the pointer is cleared, then
    // the document goes. FParty was built under that document's handler and must not be used after
    // it.
    Block->UnassignControls();
    FParty = nullptr;
    FCopy.reset();
}

void TClientBaseDialog::FillBlock(const xml::Node &entry)
{
    // The former copy must be released before FCopy is replaced, as the block's controls are still
    // tied to its handlers.
    UnbindBlock();
    // A document of its own with a bare root, in which BuildParty creates the elements. The base's
    // entry is just read here; it changes in WriteBlock.
    auto dom = std::make_shared<xml::Document>();
    dom->setDocumentElement(dom->createElement(u"Ügyféladatok"_s));
    FCopy = std::make_unique<TkyDocument>(std::move(dom));
    FCopy->SetDocumentType(dtRegistration);
    FParty = BuildParty(FCopy->DocumentElementHandler());
    // Filled before the binding, so the block is given a copy that already holds the entry's
    // texts.
    fillCopy(*FCopy, entry, CopyOf(FParty));
    Block->setMinimumSize(0, 0); // free to shrink while binding shows or hides rows
    BindBlock(FParty, entry);
    Block->setMinimumSize(Block->size());
}

void TClientBaseDialog::WriteBlock(const xml::Node &entry) const
{
    if (FParty)
        ClientBase::CopyParty(CopyOf(FParty), entry);
    // Adds the fields whose inputs have no handler in the copy, such as a person's birth place.
    WriteUnbound(entry);
}

// By default there is nothing to add; the firm dialog keeps this, the person dialog overrides it.
void TClientBaseDialog::WriteUnbound(const xml::Node &) const {}

void TClientBaseDialog::SetBlockEditable()
{
    // The block's inputs take their colours at rest from their own look once enabled.
    Block->setEnabled(true);
}

void TClientBaseDialog::SetEditModeChoice()
{
    // The fields are still locked in this mode: the first click on the button, now labelled for
    // editing, leads to SetEditModeEdit.
    FMode = bfmEditChoice;
    setWindowTitle(u"Ügyféladatok - adatok szerkesztése"_s);
    Button1->setText(u"Szerkesztés"_s);
}

void TClientBaseDialog::SetAddMode()
{
    FTopPanel->hide();
    SetBlockEditable();
    // The empty entry goes into the base's document at once, after the existing children. It stays
    // when OK succeeds; reject drops it by reloading.
    FXMLNode = FXMLRoot.insertNewChildElement(FXMLRoot.childCount(), FEntryName);
    FillBlock(FXMLNode);
    // There is no list line to choose in this mode, so OK is available right away.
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
    // Locks the choice: another line would replace FXMLNode and the copy in the middle of an edit.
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
        // FXMLNode is left out so that the entry SetAddMode has just made does not appear in the
        // list.
        if (!entry.isElement() || entry.localName() != FEntryName || entry == FXMLNode)
            continue;
        const QString text = DisplayText(entry);
        // Entries without text are not listed. Of two entries with the same text, try_emplace
        // keeps the first in document order, and that is the one the line opens.
        if (!text.isEmpty())
            lines.try_emplace(text, entry);
    }
    for (const auto &[text, entry] : lines) {
        // The line carries the raw node pointer, which ChooseLine turns back into a node. It holds
        // as long as the base's document keeps that node, so the list has to be filled again after
        // a reload.
        kyEditWithList1->addItem(text, QVariant::fromValue(entry.raw()));
        kyEditWithList1->setItemData(kyEditWithList1->count() - 1, text, Qt::ToolTipRole);
    }
    // QComboBox selects the first line added to an empty list. This undoes it, so no line looks
    // chosen while FXMLNode is still unset.
    kyEditWithList1->setCurrentIndex(-1);
}

void TClientBaseDialog::ChooseLine(int index)
{
    if (index < 0 || index >= kyEditWithList1->count())
        return;
    // Changes nothing when the user picked the line, but keeps the display in step when the method
    // is called directly.
    kyEditWithList1->setCurrentIndex(index);
    Button1->setEnabled(true);
    // This is the entry itself, not a copy: OkClicked writes into this node or removes it.
    FXMLNode = xml::Node::fromRaw(kyEditWithList1->itemData(index).value<void *>());
    FillBlock(FXMLNode);
}

int TClientBaseDialog::ShowModal()
{
    // Filled at each showing, so the mode has to be set before: FillEditList needs to know the
    // node SetAddMode created.
    FillEditList();
    // The result is Rejected until something sets another, also when ExecModal runs in place of
    // exec.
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
        // Returns without done: the same dialog goes on with the same entry, now editable, and the
        // next OK takes the bfmEditEdit branch.
        return;
    case bfmEditEdit:
    case bfmAdd:
        // Written before the checks because CanSave and IsNew look at the entry, not at the
        // inputs. A refused entry holds these values until the next OK overwrites them or reject
        // reloads the base.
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
        // The parent is taken first, while the entry still has one.
        xml::Node parent = FXMLNode.parent();
        parent.removeChild(FXMLNode);
        FXMLNode = {};
        if (!SavedOrTold(FClientBase))
            return;
        break;
    }
    }
    // Reached after a successful save, and in bfmNone without any other work. The earlier returns
    // keep the dialog open.
    done(QDialog::Accepted);
}

void TClientBaseDialog::reject()
{
    // Drops the entry SetAddMode made and whatever a refused OK wrote.
    UnbindBlock();
    // No node taken before Reload may be used after it, so both are let go first and the root is
    // fetched again afterwards. Escape comes this way too, since QDialog answers it with reject.
    FXMLNode = {};
    FXMLRoot = {};
    FClientBase.Reload();
    FXMLRoot = FClientBase.ClientBaseDocumentElement();
    QDialog::reject();
}

// ---- natural persons ----------------------------------------------------------------------------

TkyClientBaseForm::TkyClientBaseForm(ClientBase &clientBase, QWidget *parent)
    : TClientBaseDialog(clientBase, u"Személymutató"_s, new request::TkyTermSzemelyXSzuletesiIdoAdo,
                        parent)
    , kyTermSzemelyXSzuletesiIdoAdo1(static_cast<request::TkyTermSzemelyXSzuletesiIdoAdo *>(Block))
{
    setObjectName(u"kyClientBaseForm"_s);
    request::TkyTermSzemelyXSzuletesiIdoAdo *block = kyTermSzemelyXSzuletesiIdoAdo1;
    block->SetRowShown(block->kyCheckBox1, false); // no delivery agent in the base
    block->SetRowShown(block->kyEdit5, true);      // the base keeps the birth place
    block->kyEdit5->setEnabled(true);
    block->kyAddress1->Button1->hide();
    block->kyAddress2->Button1->hide();
    block->kyAddress1->SetHungarian();
    block->kyAddress2->SetForeign();
    // Taken after the rows are set, because showing and hiding them changes the block's size.
    block->setMinimumSize(block->size());
}

TkyNodeHandler *TkyClientBaseForm::BuildParty(TkyNodeHandler *root) const
{
    int position = 0;
    return TkyNodeHandler::Construct<request::TTermészetesSzemély>(root, u"TermészetesSzemély"_s,
                                                                   position);
}

xml::Node TkyClientBaseForm::CopyOf(TkyNodeHandler *party) const
{
    // The counterpart of the entry is one level down, in Személymutató, not the party's own node.
    // The cast holds because BuildParty makes exactly this type.
    return static_cast<request::TTermészetesSzemély *>(party)->Személymutató->XMLNode();
}

void TkyClientBaseForm::BindBlock(TkyNodeHandler *party, const xml::Node &entry)
{
    kyTermSzemelyXSzuletesiIdoAdo1->SetNodeHandler(party);
    // The birth place is carried by hand, from the entry to the input here and back in
    // WriteUnbound. It is set even when empty, or the text of the entry shown before would stay.
    kyTermSzemelyXSzuletesiIdoAdo1->kyEdit5->SetText(textAt(entry, u"SzületésiHely"_s));
}

void TkyClientBaseForm::WriteUnbound(const xml::Node &entry) const
{
    // Creates the element when it is missing and writes an empty text too, so clearing the field
    // also clears the stored value.
    ChildOrCreate(entry, u"SzületésiHely"_s)
        .setText(kyTermSzemelyXSzuletesiIdoAdo1->kyEdit5->text().trimmed());
}

QString TkyClientBaseForm::DisplayText(const xml::Node &entry) const
{
    return PersonNodeToText(entry);
}

bool TkyClientBaseForm::CanSave() const
{
    // Reads the entry, so WriteBlock must have run before; OkClicked sees to that. A path such as
    // "Lakóhely/TagoltCím/Hely" goes down one element per part, and a missing part gives an empty
    // text.
    return FClientBase.CanSavePerson(textAt(FXMLNode, u"Név"_s), textAt(FXMLNode, u"AnyjaNeve"_s),
                                     textAt(FXMLNode, u"Lakóhely/TagoltCím/Hely"_s),
                                     textAt(FXMLNode, u"KülföldiLakóhely/TagoltCím/Hely"_s));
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
    return kyTermSzemelyXSzuletesiIdoAdo1->kyEdit1;
}

// ---- firms --------------------------------------------------------------------------------------

TkyClientBaseNTForm::TkyClientBaseNTForm(ClientBase &clientBase, QWidget *parent)
    : TClientBaseDialog(clientBase, u"Cégmutató"_s, new request::TkyNemTermSzemelyXAdo, parent)
    , kyNemTermSzemelyXAdo1(static_cast<request::TkyNemTermSzemelyXAdo *>(Block))
{
    setObjectName(u"kyClientBaseNTForm"_s);
    request::TkyNemTermSzemelyXAdo *block = kyNemTermSzemelyXAdo1;
    block->SetRowShown(block->kyCheckBox1, false); // no delivery agent in the base
    block->kyAddress1->Button1->hide();
    block->kyAddress1->SetHungarian();
    block->setMinimumSize(block->size());
}

TkyNodeHandler *TkyClientBaseNTForm::BuildParty(TkyNodeHandler *root) const
{
    int position = 0;
    return TkyNodeHandler::Construct<request::TCégmutató>(root, u"Cégmutató"_s, position);
}

xml::Node TkyClientBaseNTForm::CopyOf(TkyNodeHandler *party) const
{
    // Here the party's own node has the layout of a "Cégmutató" entry, so no step down is needed
    // as for persons.
    return party->XMLNode();
}

void TkyClientBaseNTForm::BindBlock(TkyNodeHandler *party, const xml::Node &entry)
{
    // A Hungarian seat, as the base takes firms; a stored foreign one keeps its country.
    const bool foreign =
        request::IsForeignAddressNode(ChildAtPath(entry, u"CégAzonosító/TagoltCím"_s));
    // Set again for each entry, so a foreign seat does not leave its wider choice to the next one.
    // A foreign entry allows both kinds, any other just the Hungarian one.
    kyNemTermSzemelyXAdo1->SetAddressType(foreign ? request::atHungarian | request::atForeign
                                                  : request::TAddressTypeSet(request::atHungarian));
    kyNemTermSzemelyXAdo1->SetNodeHandler(party);
}

QString TkyClientBaseNTForm::DisplayText(const xml::Node &entry) const
{
    return FirmNodeToText(entry);
}

bool TkyClientBaseNTForm::CanSave() const
{
    const QString firm = u"CégAzonosító/"_s;
    // The five texts lie under "CégAzonosító" in the entry, as last written by WriteBlock. Missing
    // ones arrive empty, and the base decides whether the rest is enough.
    return FClientBase.CanSaveFirm(
        textAt(FXMLNode, firm + u"Név"_s), textAt(FXMLNode, firm + u"TagoltCím/Hely"_s),
        textAt(FXMLNode, firm + u"Adószám"_s), textAt(FXMLNode, firm + u"Ország"_s),
        textAt(FXMLNode, firm + u"KülföldiAdószám"_s));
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
    // Gets the focus when SetAddMode or SetEditModeEdit opens the block for typing.
    return kyNemTermSzemelyXAdo1->kyFirmRegNo1;
}

} // namespace shell

#include "moc_clientbasedialogs.cpp"
