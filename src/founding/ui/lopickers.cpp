/*
 * Implements two modal dialogs for picking a natural person or a firm, either from the founding
 * document or from the client base. On first show the base class asks its subclass to fill two
 * entry lists that pair a display text with an XML node. Choosing a text leads back to its node,
 * which the subclass turns into a record and shows in read-only fields. Document nodes are read
 * through their handlers, client base nodes directly. The free functions at the end find the
 * document root, run a dialog and copy its record out only after OK.
 */
#include "founding/ui/lopickers.h"

#include "founding/model/letesitookirat.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "request/model/clientbaseholder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

constexpr int kRow = 22;

// The parent owns the label, so callers that never change the text can ignore the returned
// pointer.
QLabel *LopickersCaption(QWidget *parent, const QString &text, int x, int y, int width = 140)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(x, y, width, kRow);
    return label;
}

QLineEdit *ReadOnlyLine(QWidget *parent, int x, int y, int width)
{
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setGeometry(x, y, width, kRow);
    return edit;
}

QPlainTextEdit *ReadOnlyMemo(QWidget *parent, int x, int y, int width, int height)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setGeometry(x, y, width, height);
    return memo;
}

// Read-only with the button kept on: the text is meant to come from the list, because only a whole
// line can be matched to its entry.
TkyEditWithList *PickList(QWidget *parent, int x, int y, int width)
{
    auto *list = new TkyEditWithList(parent);
    list->SetReadOnly(true);
    list->SetButtonVisible(true);
    list->setGeometry(x, y, width, kRow);
    return list;
}

// The client base's elements of a name, depth first; a found element is not walked into.
void CollectClientBase(const xml::Node &node, const QString &name,
                       const std::function<void(const xml::Node &)> &found)
{
    // Only descendants are tested, so node itself is not reported even when it bears the name.
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (child.localName() == name)
            found(child);
        else
            CollectClientBase(child, name, found);
    }
}

// A null node means there is no client base; FillLists tests for it and then leaves that list
// empty.
xml::Node ClientBaseRoot()
{
    const request::IClientBase *base = request::ClientBaseHolder::Instance().ClientBase();
    return base ? base->ClientBaseDocumentElement() : xml::Node();
}

// A missing child and one holding only blanks both give an empty string, so callers need a single
// isEmpty() test.
QString ChildText(const xml::Node &node, const QString &name)
{
    const xml::Node child = FindChildElement(node, name);
    return child ? child.peekText().trimmed() : QString();
}

// The climb starts at the handler itself, so the root may be passed too. A null handler, or a
// chain without a root, gives null, and the Pick functions then return false.
TLétesítőOkirat *RootOf(TkyNodeHandler *handler)
{
    for (TkyNodeHandler *h = handler; h; h = h->ParentNode())
        if (auto *root = dynamic_cast<TLétesítőOkirat *>(h))
            return root;
    return nullptr;
}

// Null when no window of the application is active; the dialog then opens without a parent.
QWidget *PopupParent()
{
    return QApplication::activeWindow();
}

} // namespace

TTSzemély ClientBasePerson(const xml::Node &személymutató)
{
    TTSzemély person;
    person.Név = ChildText(személymutató, u"Név"_s);
    // Addresses are gathered in document order: one Lakóhely followed by one KülföldiLakóhely
    // gives a record with two addresses.
    for (xml::Node child = személymutató.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement() ||
            (child.localName() != u"Lakóhely"_s && child.localName() != u"KülföldiLakóhely"_s))
            continue;
        TCím cím;
        ReadCímFromNode(child, cím);
        // An element without address data must not add a blank address to the record.
        if (!cím.IsEmpty())
            person.AddCím(cím);
    }
    return person;
}

TNTSzemély ClientBaseFirm(const xml::Node &cégAzonosító)
{
    TNTSzemély firm;
    firm.Elnevezés = ChildText(cégAzonosító, u"Név"_s);
    // Both numbers are taken over as they are; Choose decides later which of them is shown.
    firm.NyilvántartásiSzám = ChildText(cégAzonosító, u"NyilvántartásiSzám"_s);
    firm.Cégjegyzékszám = ChildText(cégAzonosító, u"Cégjegyzékszám"_s);
    if (const xml::Node address = FindChildElement(cégAzonosító, u"TagoltCím"_s))
        ReadCímFromNode(address, firm.Székhely);
    return firm;
}

// ---- TkyLOPickerBase ----------------------------------------------------------------------------

TkyLOPickerBase::TkyLOPickerBase(TLétesítőOkirat *root, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , kyewlOkiratSzemelyek(PickList(this, 150, 8, 436))
    , kyewlAdatbazis(PickList(this, 150, 36, 436))
    , btnOK(new QPushButton(u"OK"_s, this))
    , btnCancel(new QPushButton(u"Mégse"_s, this))
    , FLétesítőOkirat(root)
{
    setWindowTitle(caption);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    LopickersCaption(this, u"Okirat személyek:"_s, 8, 8);
    LopickersCaption(this, u"Adatbázis személyek:"_s, 8, 36);
    btnOK->setDefault(true);
    // OK stays disabled until ListChanged finds an entry, so the dialog can't be accepted by this
    // button before something was chosen.
    btnOK->setEnabled(false);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both lists share one slot, and the captured pointer tells it which list changed.
    for (TkyEditWithList *list : {kyewlOkiratSzemelyek, kyewlAdatbazis})
        connect(list, &QLineEdit::textChanged, this, [this, list] { ListChanged(list); });
}

void TkyLOPickerBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Filling waits for the first show because FillLists is pure virtual and the subclass part
    // does not exist yet while the base constructor runs. The flag keeps a later show event from
    // filling the lists again.
    if (FFilled)
        return;
    FFilled = true;
    for (TkyEditWithList *list : {kyewlOkiratSzemelyek, kyewlAdatbazis})
        list->SetDropDownWidth(list->width());
    FDocumentEntries.Clear();
    FClientBaseEntries.Clear();
    FillLists(FDocumentEntries, FClientBaseEntries);
    // The lines must come from the same entry lists that ListChanged searches, or a chosen text
    // would not lead back to its node.
    kyewlOkiratSzemelyek->SetLines(FDocumentEntries.Texts());
    kyewlAdatbazis->SetLines(FClientBaseEntries.Texts());
    // Choosing is all these lists are for: a single person is offered by the button too.
    for (TkyEditWithList *list : {kyewlOkiratSzemelyek, kyewlAdatbazis})
        list->SetButtonVisible(!list->Lines().isEmpty());
}

TkyNodeHandler *TkyLOPickerBase::DocumentHandler(const xml::Node &node) const
{
    // Both the root and its owner document may be missing; either case gives null, which the
    // dynamic_cast in Choose lets through as null.
    TkyDocument *document = FLétesítőOkirat ? FLétesítőOkirat->OwnerDocument() : nullptr;
    return document ? document->GetHandler(node) : nullptr;
}

void TkyLOPickerBase::ListChanged(TkyEditWithList *list)
{
    if (FEmptying)
        return;
    const bool fromDocument = list == kyewlOkiratSzemelyek;
    // The text is the only key. Persons whose lines are equal share one entry, so they can't be
    // told apart here.
    const xml::Node node =
        (fromDocument ? FDocumentEntries : FClientBaseEntries).Find(list->text());
    // A text without an entry changes nothing: the former record, the other list and the state of
    // OK all stay.
    if (!node)
        return;
    TkyEditWithList *other = fromDocument ? kyewlAdatbazis : kyewlOkiratSzemelyek;
    // The other list's textChanged would re-enter this slot while SetText runs, so the flag must
    // be up before that call and down right after it.
    FEmptying = true;
    other->SetText(QString());
    FEmptying = false;
    // The class does not disable OK again, since a later text without a match leaves the former
    // choice in place.
    btnOK->setEnabled(true);
    Choose(node, fromDocument);
}

// ---- TkyLOTSzemelyPicker ------------------------------------------------------------------------

TkyLOTSzemelyPicker::TkyLOTSzemelyPicker(TLétesítőOkirat *root, QWidget *parent)
    : TkyLOPickerBase(root, u"Természetes személy kiválasztása"_s, parent)
    , ledtNev(ReadOnlyLine(this, 150, 70, 436))
    , memLakcim(ReadOnlyMemo(this, 150, 96, 436, 36))
{
    resize(594, 171);
    LopickersCaption(this, u"Név:"_s, 8, 70);
    LopickersCaption(this, u"Lakcím:"_s, 8, 96);
    btnOK->setGeometry(420, 140, 80, 25);
    btnCancel->setGeometry(506, 140, 80, 25);
}

void TkyLOTSzemelyPicker::FillLists(request::TSortedEntryList &document,
                                    request::TSortedEntryList &clientBase)
{
    if (TLétesítőOkirat *root = LétesítőOkirat()) {
        // The list holds general node handlers, so each is asked for the person interface and
        // passed over when it lacks it.
        for (TkyNodeHandler *handler : root->TermészetesSzemélyekNHList()) {
            auto *person = dynamic_cast<ITSzemély *>(handler);
            if (!person)
                continue;
            TTSzemély record;
            person->GetTSzemély(record);
            // Nameless persons are left out. The entry keeps the handler's element, from which
            // Choose finds the handler again through DocumentHandler.
            if (!record.Név.isEmpty())
                document.Add(record.AsString(), handler->XMLNode());
        }
    }
    // Capturing the list by reference works because CollectClientBase calls the lambda only before
    // it returns.
    if (const xml::Node base = ClientBaseRoot())
        CollectClientBase(base, u"Személymutató"_s, [&clientBase](const xml::Node &node) {
            const TTSzemély record = ClientBasePerson(node);
            if (!record.Név.isEmpty())
                clientBase.Add(record.AsString(), node);
        });
}

void TkyLOTSzemelyPicker::Choose(const xml::Node &node, bool fromDocument)
{
    // Cleared first because the document branch fills the record only when a matching handler is
    // found; otherwise the previous person would remain as the choice.
    FTSzemély.Clear();
    if (fromDocument) {
        if (auto *person = dynamic_cast<ITSzemély *>(DocumentHandler(node)))
            person->GetTSzemély(FTSzemély);
    } else {
        // The entry list holds no record, so the person is read anew from the element.
        FTSzemély = ClientBasePerson(node);
    }
    ledtNev->setText(FTSzemély.Név);
    memLakcim->setPlainText(FTSzemély.CímekAsString());
}

// ---- TkyLONTSzemelyPicker -----------------------------------------------------------------------

TkyLONTSzemelyPicker::TkyLONTSzemelyPicker(TLétesítőOkirat *root, QWidget *parent)
    : TkyLOPickerBase(root, u"Nem természetes személy kiválasztása"_s, parent)
    , ledtElnevezes(ReadOnlyLine(this, 150, 70, 436))
    , memSzekhely(ReadOnlyMemo(this, 150, 96, 436, 36))
    , lblCjNySzam(LopickersCaption(this, u"Cégjegyzékszám:"_s, 8, 140))
    , edtNySzam(ReadOnlyLine(this, 150, 140, 200))
    , kyfrnCegjegyzekszam(new TkyFirmRegNo(this))
    , ledtKepviseletreJogosultNev(ReadOnlyLine(this, 150, 196, 436))
    , memKepviseletreJogosultCim(ReadOnlyMemo(this, 150, 222, 436, 36))
{
    resize(594, 299);
    LopickersCaption(this, u"Elnevezés:"_s, 8, 70);
    LopickersCaption(this, u"Székhely:"_s, 8, 96);
    LopickersCaption(this, u"Képviseletre jogosult:"_s, 8, 170, 200);
    LopickersCaption(this, u"Név:"_s, 8, 196);
    LopickersCaption(this, u"Lakcím:"_s, 8, 222);
    // This control takes the same place as edtNySzam (150, 140). Choose shows one and hides the
    // other, so the two must be moved together.
    kyfrnCegjegyzekszam->move(150, 140);
    // Disabled because it only displays the chosen firm's number.
    kyfrnCegjegyzekszam->setEnabled(false);
    kyfrnCegjegyzekszam->hide();
    btnOK->setGeometry(420, 268, 80, 25);
    btnCancel->setGeometry(506, 268, 80, 25);
}

void TkyLONTSzemelyPicker::FillLists(request::TSortedEntryList &document,
                                     request::TSortedEntryList &clientBase)
{
    if (TLétesítőOkirat *root = LétesítőOkirat()) {
        for (TkyNodeHandler *handler : root->NemTermészetesSzemélyekNHList()) {
            auto *firm = dynamic_cast<INTSzemély *>(handler);
            if (!firm)
                continue;
            TNTSzemély record;
            firm->GetNTSzemély(record);
            // A firm is listed only when it has an Elnevezés, just as a person needs a Név.
            if (!record.Elnevezés.isEmpty())
                document.Add(record.AsString(), handler->XMLNode());
        }
    }
    if (const xml::Node base = ClientBaseRoot())
        CollectClientBase(base, u"CégAzonosító"_s, [&clientBase](const xml::Node &node) {
            const TNTSzemély record = ClientBaseFirm(node);
            if (!record.Elnevezés.isEmpty())
                clientBase.Add(record.AsString(), node);
        });
}

void TkyLONTSzemelyPicker::Choose(const xml::Node &node, bool fromDocument)
{
    // As with persons, a handler that is not found must leave an empty record and not the previous
    // firm.
    FNTSzemély.Clear();
    if (fromDocument) {
        if (auto *firm = dynamic_cast<INTSzemély *>(DocumentHandler(node)))
            firm->GetNTSzemély(FNTSzemély);
    } else {
        // ClientBaseFirm sets no representative, so the two lower fields become blank for a firm
        // from this list.
        FNTSzemély = ClientBaseFirm(node);
    }
    ledtElnevezes->setText(FNTSzemély.Elnevezés);
    // Cégjegyzékszám takes precedence: a firm with both numbers shows only that one, and a firm
    // with neither shows an empty Nyilvántartási szám line. Caption, value and visibility are set
    // in both branches because the previous choice may have been of the other kind.
    if (FNTSzemély.Cégjegyzékszám.isEmpty()) {
        lblCjNySzam->setText(u"Nyilvántartási szám:"_s);
        edtNySzam->setText(FNTSzemély.NyilvántartásiSzám);
        edtNySzam->show();
        kyfrnCegjegyzekszam->hide();
    } else {
        lblCjNySzam->setText(u"Cégjegyzékszám:"_s);
        edtNySzam->hide();
        kyfrnCegjegyzekszam->SetXMLValue(FNTSzemély.Cégjegyzékszám);
        kyfrnCegjegyzekszam->show();
    }
    memSzekhely->setPlainText(FNTSzemély.Székhely.AsString());
    ledtKepviseletreJogosultNev->setText(FNTSzemély.KépviseletreJogosult.Név);
    memKepviseletreJogosultCim->setPlainText(FNTSzemély.KépviseletreJogosult.CímekAsString());
}

// ---- running them -------------------------------------------------------------------------------

bool PickTSzemély(TkyNodeHandler *from, TTSzemély &személy)
{
    // The root is looked up before the dialog is built; on every false return személy keeps what
    // the caller had in it.
    TLétesítőOkirat *root = RootOf(from);
    if (!root)
        return false;
    // The unique_ptr frees the dialog on return; left to its Qt parent it would stay in memory
    // until that window closes.
    auto picker = std::make_unique<TkyLOTSzemelyPicker>(root, PopupParent());
    if (RunModal(*picker) != QDialog::Accepted)
        return false;
    // TSzemély() returns a reference into the dialog, so the record is copied while the dialog
    // still exists.
    személy = picker->TSzemély();
    return true;
}

void PickPersonName(TkyNodeHandler *item)
{
    TTSzemély chosen;
    // The null test comes first, so no dialog opens without an item. Only the name is written; the
    // chosen addresses are dropped.
    if (item && PickTSzemély(item, chosen))
        item->SetXMLNodeText(chosen.Név);
}

bool PickNTSzemély(TkyNodeHandler *from, TNTSzemély &személy)
{
    TLétesítőOkirat *root = RootOf(from);
    if (!root)
        return false;
    auto picker = std::make_unique<TkyLONTSzemelyPicker>(root, PopupParent());
    if (RunModal(*picker) != QDialog::Accepted)
        return false;
    // Copied before the dialog is freed, since NTSzemély() also refers to its member.
    személy = picker->NTSzemély();
    return true;
}

} // namespace founding

#include "moc_lopickers.cpp"
