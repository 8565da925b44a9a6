/*
 * Edits one structured address through eleven inputs tied to the XML handlers of its parts, so
 * there is no separate save step. Part names, inputs, handlers and saved texts are matched purely
 * by position. SetAddress makes and undoes the bindings; ShowEditor rebuilds the pick list and
 * shows the window, and the show event records the texts that cancelling restores. Typing, picking
 * an address and cancelling all reach the inputs' textChanged signal, which runs the owner's
 * callback and the type check. OK, Esc and the other buttons leave through closeEvent, which tells
 * the owner.
 */
#include "framework/paper/kyaddressedit.h"

#include "framework/controls/countrycodesutils.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/controls/kyzipnofiller.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/fieldvaluechecks.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/records.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The position of a name must equal its TAddressParts index, because FillFieldsFromXMLNode looks
// up the element for input i with at(i). Index 5, for example, is "Jelleg" here, in the enum and
// in Inputs().
const QStringList &AddressPartNames()
{
    static const QStringList names{u"Ország"_s,    u"Irsz"_s,   u"Hely"_s, u"Ker"_s,
                                   u"Terület"_s,   u"Jelleg"_s, u"Hsz"_s,  u"Épület"_s,
                                   u"Lépcsőház"_s, u"Szint"_s,  u"Ajtó"_s};
    return names;
}

namespace {

constexpr int kRow = 22;

// The document's addresses as the pick list shows them: sorted ignoring case, each text once
// (the first one found keeps its element).
class TAddressLines
{
public:
    // Keeps FEntries sorted at every insertion, which the binary search relies on. After "Pécs", a
    // later "PÉCS" lands on the same position, compares equal and is dropped together with its
    // node. Empty text is refused, so an empty pick-list text never matches a line.
    void Add(const QString &text, const xml::Node &node)
    {
        if (text.isEmpty())
            return;
        // Must ignore case just as the equality test below does; with different rules, an equal
        // text could sit away from the position found and be inserted twice.
        const auto less = [](const Entry &entry, const QString &value) {
            return QString::compare(entry.Text, value, Qt::CaseInsensitive) < 0;
        };
        const auto at = std::lower_bound(FEntries.begin(), FEntries.end(), text, less);
        if (at != FEntries.end() && QString::compare(at->Text, text, Qt::CaseInsensitive) == 0)
            return;
        FEntries.insert(at, Entry{text, node});
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Entry &entry : FEntries)
            texts.append(entry.Text);
        return texts;
    }
    // Same order as Texts(), so line i of the pick list belongs to node i here.
    QList<xml::Node> Nodes() const
    {
        QList<xml::Node> nodes;
        for (const Entry &entry : FEntries)
            nodes.append(entry.Node);
        return nodes;
    }

private:
    struct Entry
    {
        QString Text;
        xml::Node Node;
    };
    QList<Entry> FEntries;
};

// "" for an element that lacks one of the eleven parts: it offers nothing to copy.
QString AddressLine(const xml::Node &node)
{
    try {
        return AddressNodeToText(node);
    } catch (const Exception &) {
        return {};
    }
}

// Walks the XML children but enters only those with a handler: an element without one is passed
// over with its whole subtree. An address that is found is not searched for further addresses
// inside it.
void CollectByHandlers(const TkyDocument &document, const TkyNodeHandler *handler,
                       TAddressLines &lines)
{
    for (xml::Node child = handler->XMLNode().firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        TkyNodeHandler *childHandler = document.GetHandler(child);
        if (!childHandler)
            continue;
        if (dynamic_cast<ICím *>(childHandler))
            lines.Add(AddressLine(child), child);
        else if (!childHandler->XMLInputControl())
            CollectByHandlers(document, childHandler, lines);
    }
}

// Needs no handlers, so it also finds addresses in elements that have none. The local name is
// compared, which makes a namespace prefix irrelevant.
void CollectByElements(const xml::Node &node, TAddressLines &lines)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (child.localName() == u"TagoltCím"_s)
            lines.Add(AddressLine(child), child);
        else
            CollectByElements(child, lines);
    }
}

TkyEdit *NewEdit(QWidget *parent, const QString &hint, int maxLength, Qt::Alignment alignment)
{
    auto *edit = new TkyEdit(parent);
    edit->setToolTip(hint);
    edit->setPlaceholderText(hint);
    edit->setMaxLength(maxLength);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    return edit;
}

// A field name under its input, in the small caption font.
void NameUnder(QWidget *parent, const QWidget *input, const QString &name, int dx = 0)
{
    auto *label = new TkyLabel(name, parent);
    QFont font = DefaultControlFont();
    font.setPixelSize(10);
    label->setFont(font);
    label->adjustSize();
    // The input must already have its geometry. QRect::bottom() is the last row inside the
    // rectangle: an input at y 40 with height 22 has its bottom at 61, so the caption starts at
    // 62.
    label->move(input->x() + dx, input->geometry().bottom() + 1);
}

} // namespace

// The order inside matters: inputs are placed before the captions, the warning frame and the icon,
// whose positions are computed from them. No address is bound yet; that is left to SetAddress.
TkyAddressEdit::TkyAddressEdit(const TkyAddressEditSettings &settings, QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , kyedtwlCimek(new TkyEditWithList(this))
    , kyedtwlOrszagkod(new TkyEditWithList(this))
    , kyedtIrsz(NewEdit(this, u"Irányítószám"_s, 20, Qt::AlignRight))
    , kyedtwlHelysegnev(new TkyEditWithList(this))
    , kyedtKerulet(NewEdit(this, u"Kerület"_s, 64, Qt::AlignHCenter))
    , kyedtKozterulet(NewEdit(this, u"Közterület neve"_s, 64, Qt::AlignLeft))
    , kyedtJelleg(NewEdit(this, u"Közterület jellege"_s, 32, Qt::AlignHCenter))
    , kyedtHsz(NewEdit(this, u"Házszám vagy helyrajzi szám"_s, 50, Qt::AlignHCenter))
    , kyedtEp(NewEdit(this, u"Épület"_s, 16, Qt::AlignHCenter))
    , kyedtLph(NewEdit(this, u"Lépcsőház"_s, 16, Qt::AlignHCenter))
    , kyedtEm(NewEdit(this, u"Emelet, szint"_s, 16, Qt::AlignHCenter))
    , kyedtAj(NewEdit(this, u"Ajtó"_s, 16, Qt::AlignHCenter))
    , kyZipNoFiller1(new TkyZipNoFiller(this))
    , kyStatusThumbnail1(new TkyStatusThumbnail(this))
    , shpFormatError(new kyShape(this))
    , btnClear(new QPushButton(u"Törlés"_s, this))
    , btnOK(new QPushButton(u"OK"_s, this))
    , btnCancel(new QPushButton(u"Mégse"_s, this))
    , FSettings(settings)
    , FBlinkTimer(new QTimer(this))
{
    setWindowTitle(u"Címszerkesztés..."_s);
    // The address line may show the same editor again after it was closed, so closing must not
    // destroy it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(601, 173);

    kyedtwlCimek->SetReadOnly(true);
    kyedtwlCimek->setGeometry(8, 8, 585, kRow);
    kyedtwlCimek->SetButtonVisible(FSettings.ListButtonAlways);

    const int rowA = 40;
    auto *cím = new TkyLabel(u"Cím:"_s, this);
    cím->setGeometry(8, rowA, 34, kRow);
    kyedtwlOrszagkod->setToolTip(u"Országkód"_s);
    kyedtwlOrszagkod->setPlaceholderText(u"Országkód"_s);
    kyedtwlOrszagkod->setMaxLength(3);
    kyedtwlOrszagkod->setAlignment(Qt::AlignCenter);
    kyedtwlOrszagkod->setGeometry(44, rowA, 58, kRow);
    kyedtwlOrszagkod->SetDropDownWidth(400);
    // textEdited fires for the user's edits, not for text set by code, so the correction does not
    // trigger itself. The caret is put back because replacing the text moves it to the end: "h"
    // typed before "U" gives "HU" with the caret still at 1.
    connect(kyedtwlOrszagkod, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text != text.toUpper()) {
            const int caret = kyedtwlOrszagkod->cursorPosition();
            kyedtwlOrszagkod->SetText(text.toUpper());
            kyedtwlOrszagkod->setCursorPosition(caret);
        }
    });
    auto *dash = new TkyLabel(u"–"_s, this);
    dash->setGeometry(106, rowA, 10, kRow);
    kyedtIrsz->setGeometry(118, rowA, 64, kRow);
    kyedtwlHelysegnev->setToolTip(u"Helységnév"_s);
    kyedtwlHelysegnev->setPlaceholderText(u"Helységnév"_s);
    kyedtwlHelysegnev->setMaxLength(64);
    kyedtwlHelysegnev->setGeometry(188, rowA, 290, kRow);
    kyedtKerulet->setGeometry(484, rowA, 109, kRow);
    NameUnder(this, kyedtwlHelysegnev, u"város,"_s);
    NameUnder(this, kyedtwlHelysegnev, u"község"_s, 36);
    NameUnder(this, kyedtKerulet, u"kerület"_s);

    const int rowB = 86;
    int x = 8;
    for (const auto &[edit, width] :
         {std::pair{kyedtKozterulet, 170}, std::pair{kyedtJelleg, 110}, std::pair{kyedtHsz, 96},
          std::pair{kyedtEp, 47}, std::pair{kyedtLph, 47}, std::pair{kyedtEm, 47},
          std::pair{kyedtAj, 47}}) {
        // Each input starts 4 pixels after the previous one ends: x runs 8, 182, 296, 396, 447,
        // 498, 549, and the last input ends at 596, inside the window's 601.
        edit->setGeometry(x, rowB, width, kRow);
        x += width + 4;
    }
    NameUnder(this, kyedtKozterulet, u"közterület"_s);
    NameUnder(this, kyedtKozterulet, u"neve"_s, 60);
    NameUnder(this, kyedtJelleg, u"közterület jellege"_s);
    NameUnder(this, kyedtJelleg, u"(út, utca, tér, stb.)"_s, 0);
    NameUnder(this, kyedtHsz, u"házszám,"_s);
    NameUnder(this, kyedtHsz, u"helyrajzi szám"_s, 0);
    NameUnder(this, kyedtEp, u"épület"_s);
    NameUnder(this, kyedtLph, u"lépcsőház"_s);
    NameUnder(this, kyedtEm, u"emelet"_s);
    NameUnder(this, kyedtAj, u"ajtó"_s);
    // The two-line names of the type and the number: their second line below the first.
    const QList<TkyLabel *> labels = findChildren<TkyLabel *>(Qt::FindDirectChildrenOnly);
    for (TkyLabel *label : labels) {
        // The captions are recognised by their exact text, so rewording one above means changing
        // it here too. Both start at y 108 and move to 120, clear of the first line and above the
        // buttons at 140.
        if (label->text() == u"(út, utca, tér, stb.)"_s || label->text() == u"helyrajzi szám"_s)
            label->move(label->x(), label->y() + 12);
    }

    shpFormatError->SetPen(QPen(Qt::red, 2));
    // Three pixels larger on each side than the type input: 182, 86 with size 110 x 22 becomes
    // 179, 83 with size 116 x 28. Lowering it keeps the frame behind the input.
    shpFormatError->setGeometry(kyedtJelleg->geometry().adjusted(-3, -3, 3, 3));
    shpFormatError->lower();
    shpFormatError->hide();
    kyStatusThumbnail1->move(kyedtJelleg->geometry().right() - 18, rowB - 20);
    kyStatusThumbnail1->hide();
    FBlinkTimer->setInterval(500);
    // isHidden() tells the frame's own state; isVisible() would also depend on whether the window
    // is showing.
    connect(FBlinkTimer, &QTimer::timeout, this,
            [this] { shpFormatError->setVisible(shpFormatError->isHidden()); });

    btnClear->setGeometry(8, 140, 80, 25);
    btnOK->setGeometry(425, 140, 80, 25);
    btnCancel->setGeometry(513, 140, 80, 25);
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { CloseEditor(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { ClearClicked(); });

    kyZipNoFiller1->SetZipNoControl(kyedtIrsz);
    kyZipNoFiller1->SetCity(kyedtwlHelysegnev);
    kyZipNoFiller1->SetDistrict(kyedtKerulet);
    kyZipNoFiller1->SetControlAfterAutofill(kyedtKozterulet);

    FillCountryList(kyedtwlOrszagkod);
    connect(kyedtwlCimek, &QLineEdit::textChanged, this,
            [this](const QString &text) { PickListChanged(text); });
    for (TkyEdit *input : Inputs()) {
        // textChanged also fires for text set by code, so picking an address or cancelling updates
        // the owner just as typing does. FOnChange is read at each call, so a callback set or
        // removed later takes effect at once.
        connect(input, &QLineEdit::textChanged, this, [this, input] {
            if (FOnChange)
                FOnChange();
            if (input == kyedtJelleg)
                CheckJelleg();
        });
    }

    // Tab order: the pick list, then the parts as they stand, then the buttons.
    QWidget *previous = kyedtwlCimek;
    for (QWidget *next : std::initializer_list<QWidget *>{
             kyedtwlOrszagkod, kyedtIrsz, kyedtwlHelysegnev, kyedtKerulet, kyedtKozterulet,
             kyedtJelleg, kyedtHsz, kyedtEp, kyedtLph, kyedtEm, kyedtAj, btnClear, btnOK,
             btnCancel}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// Runs while the inputs still exist, since Qt deletes child widgets only after this body; the
// handlers are thus not left pointing at deleted controls. The bound handlers must still be alive
// at this point.
TkyAddressEdit::~TkyAddressEdit()
{
    SetAddress({});
}

// Position i goes with FAddress.Parts[i], AddressPartNames().at(i) and FSaved.at(i). Reordering
// this list alone would write texts into the wrong parts.
QList<TkyEdit *> TkyAddressEdit::Inputs() const
{
    return {kyedtwlOrszagkod, kyedtIrsz, kyedtwlHelysegnev, kyedtKerulet, kyedtKozterulet,
            kyedtJelleg,      kyedtHsz,  kyedtEp,           kyedtLph,     kyedtEm,
            kyedtAj};
}

void TkyAddressEdit::SetAddress(const TAddressParts &value)
{
    // Binding the same address again does nothing, so the filler is not subscribed a second time.
    if (value == FAddress)
        return;
    if (!FAddress.IsEmpty()) {
        // The old address must be released before FAddress is overwritten, because the
        // unsubscription finds the postal code's handler through it.
        UnsibscribeZipNoFiller();
        kyZipNoFiller1->SetCountryNode(nullptr);
        kyZipNoFiller1->SetZipNoNode(nullptr);
        for (IkyXMLHandlerComponent *part : FAddress.Parts) {
            // A handler is released only if its control is one of this editor's inputs; a control
            // that someone else has bound to it meanwhile stays.
            if (part && part->XMLInputControl() &&
                Inputs().contains(dynamic_cast<TkyEdit *>(part->XMLInputControl())))
                part->SetXMLInputControl(nullptr);
        }
    }
    FAddress = value;
    if (FAddress.IsEmpty())
        return;
    const QList<TkyEdit *> inputs = Inputs();
    for (int i = 0; i < inputs.size(); ++i) {
        // A part without a handler leaves its input unbound: text typed there reaches no handler
        // through this binding.
        if (FAddress.Parts[i])
            FAddress.Parts[i]->SetXMLInputControl(inputs[i]);
    }
    kyZipNoFiller1->SetCountryNode(FAddress.Parts[TAddressParts::Ország]);
    kyZipNoFiller1->SetZipNoNode(FAddress.Parts[TAddressParts::Irsz]);
    if (IkyXMLHandlerComponent *irsz = FAddress.Parts[TAddressParts::Irsz]) {
        irsz->SubscribeToOnChange(
            TNotifyEvent(kyZipNoFiller1, &TkyZipNoFiller::ZipOrCountryChanged));
        FBoundFiller = true;
    }
}

// FBoundFiller records that a subscription exists, so a second call does nothing. The event must
// name the same object and method as in SetAddress to match the one subscribed.
void TkyAddressEdit::UnsibscribeZipNoFiller()
{
    if (!FBoundFiller)
        return;
    FBoundFiller = false;
    if (IkyXMLHandlerComponent *irsz = FAddress.Parts[TAddressParts::Irsz])
        irsz->UnsubscribeFromOnChange(
            TNotifyEvent(kyZipNoFiller1, &TkyZipNoFiller::ZipOrCountryChanged));
}

void TkyAddressEdit::DistributeOnChange(std::function<void()> event)
{
    FOnChange = std::move(event);
}

// The list is built anew on each call. Without a bound address, a document or a root it comes out
// empty, and the button then shows only if the settings ask for it.
void TkyAddressEdit::FillEditList()
{
    TAddressLines lines;
    if (!FAddress.IsEmpty()) {
        if (TkyDocument *document = FAddress.Address->OwnerDocument()) {
            if (FSettings.PickSource == TkyAddressEditSettings::psHandlers) {
                if (const TkyNodeHandler *root = document->DocumentElementHandler())
                    CollectByHandlers(*document, root, lines);
            } else if (document->XMLDocument()) {
                CollectByElements(document->XMLDocument()->documentElement(), lines);
            }
        }
    }
    // Nodes and texts come from the same sorted entries; PickedAddress depends on the two being
    // replaced together.
    FPickNodes = lines.Nodes();
    kyedtwlCimek->SetLines(lines.Texts());
    kyedtwlCimek->SetButtonVisible(FSettings.ListButtonAlways || !FPickNodes.isEmpty());
}

// Finds the line by exact text, which is unambiguous because the list holds each text once. An
// unknown text gives index -1 and so a null node.
xml::Node TkyAddressEdit::PickedAddress(const QString &text) const
{
    const int index = int(kyedtwlCimek->Lines().indexOf(text));
    return index >= 0 && index < FPickNodes.size() ? FPickNodes.at(index) : xml::Node();
}

void TkyAddressEdit::PickListChanged(const QString &text)
{
    const xml::Node picked = PickedAddress(text);
    // Text that is no line, such as the empty text set by ClearClicked, leaves the inputs as they
    // are.
    if (!picked)
        return;
    btnOK->setEnabled(true);
    FillFieldsFromXMLNode(picked);
}

void TkyAddressEdit::FillFieldsFromXMLNode(const xml::Node &tagoltCím)
{
    const QList<TkyEdit *> inputs = Inputs();
    for (int i = 0; i < inputs.size(); ++i) {
        // Looked up by name, so the order of the source's children does not matter. A missing part
        // empties its input, so nothing of the former address remains mixed into the copied one.
        const xml::Node part = FindChildElement(tagoltCím, AddressPartNames().at(i));
        inputs[i]->SetText(part ? part.peekText() : QString());
    }
}

// The anchor must not be null. With its top at y 500 and a frame 204 high, the window goes to 500
// - 204 - 3 = 293.
void TkyAddressEdit::PlaceAbove(const QWidget *anchor)
{
    FAnchor = anchor; // placed again once shown, when the frame's height is known
    const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
    const int frameHeight = frameGeometry().height();
    move(topLeft.x(), topLeft.y() - frameHeight - 3);
}

// The pick list is refilled at each showing, as the document's addresses may have changed since
// the last one.
void TkyAddressEdit::ShowEditor()
{
    FillEditList();
    show();
    if (FAnchor)
        PlaceAbove(FAnchor);
    // The window's frame may be known only once the window is on the screen: placed again then,
    // so its lower edge keeps its distance from the line.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because the editor may have been hidden, or the anchor destroyed,
            // before the queued call runs; FAnchor becomes null by itself in the latter case.
            if (FAnchor && isVisible())
                PlaceAbove(FAnchor);
        },
        Qt::QueuedConnection);
    raise();
    activateWindow();
}

void TkyAddressEdit::CloseEditor()
{
    close();
}

// Takes the same way out as OK, so FOnClose runs. QDialog's own reject() is not called, and its
// rejected signal is therefore not emitted.
void TkyAddressEdit::reject()
{
    CloseEditor();
}

bool TkyAddressEdit::JellegWarningShown() const
{
    // Asks for the icon's own state, so the answer does not change when the whole editor is
    // hidden.
    return !kyStatusThumbnail1->isHidden();
}

// Runs at each change of the type input. Surrounding spaces are ignored, and an empty type counts
// as valid without being looked up.
void TkyAddressEdit::CheckJelleg()
{
    if (!FSettings.CheckJelleg)
        return;
    const QString type = kyedtJelleg->text().trimmed();
    bool valid = true;
    QString message;
    if (!type.isEmpty())
        CheckPublicSpaceType(type, valid, message);
    if (valid) {
        // The timer stops before the frame is hidden; left running, its next tick would show the
        // frame again.
        FBlinkTimer->stop();
        shpFormatError->hide();
        kyStatusThumbnail1->hide();
        kyStatusThumbnail1->SetKYStateAndHint(kysIrrelevant, {});
        return;
    }
    kyStatusThumbnail1->SetKYStateAndHint(kysWarning, message);
    kyStatusThumbnail1->show();
    // Starting a running timer begins its 500 ms anew, so doing that at each keystroke would hold
    // up the blinking while the user types.
    if (!FBlinkTimer->isActive())
        FBlinkTimer->start();
}

// A callback set with SetOnClear replaces the handler's own Clear rather than adding to it.
// Closing comes last, so FOnClose sees the cleared address.
void TkyAddressEdit::ClearClicked()
{
    kyedtwlCimek->SetText({});
    if (FOnClear)
        FOnClear();
    else if (!FAddress.IsEmpty())
        FAddress.Address->Clear();
    CloseEditor();
}

void TkyAddressEdit::CancelClicked()
{
    const QList<TkyEdit *> inputs = Inputs();
    // Setting the texts sends the old values through the bound inputs, which is what undoes the
    // edits in the document. The second bound covers an editor that has not been shown, where
    // FSaved is empty.
    for (int i = 0; i < inputs.size() && i < FSaved.size(); ++i)
        inputs[i]->SetText(FSaved.at(i));
    CloseEditor();
}

// Each showing replaces the saved texts, so cancelling goes back only to the latest one. If a
// settlement is changed, closed with OK and the editor reopened, "Mégse" restores the changed
// settlement. The address should be bound before showing.
void TkyAddressEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FSaved.clear();
    for (TkyEdit *input : Inputs())
        FSaved.append(input->text());
}

// QDialog's version is not called: it would call reject(), which here leads back to close().
void TkyAddressEdit::closeEvent(QCloseEvent *event)
{
    event->accept(); // closing only hides: the address line releases the editor
    if (FOnClose) {
        // Calling the copy keeps the running function and its captures alive even if the handler
        // assigns a new FOnClose.
        const std::function<void()> onClose = FOnClose; // the handler may replace it
        onClose();
    }
}

// Other keys go on to QDialog, which turns Esc into reject() and Enter into a click on the default
// button, OK.
void TkyAddressEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4 && event->modifiers().testFlag(Qt::AltModifier)) {
        event->accept(); // not closed this way
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "moc_kyaddressedit.cpp"
