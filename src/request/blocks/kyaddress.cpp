/*
 * Shows and edits one address in two rows of boxes, either bound to the parts of a TTagoltCím or
 * filled from and saved to an XML node directly. The postal code has two controls, and the layout
 * decides which is shown: the boxes of kyZipNoHandler1, or kyEdit1 with a country code before it.
 * An owner chooses the address type first, which sets the layout, and then calls SetNodeHandler,
 * which ties the visible controls to the parts and the autofill to the postal code.
 * UnassignControls undoes that binding and requires the type to be chosen again. The nine
 * remaining parts are matched to their boxes by position in parallel lists.
 */
#include "request/blocks/kyaddress.h"

#include "framework/controls/kycommon.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyicons.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyzipnofiller.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/printable.h"
#include "framework/controls/textmeasure.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/usermessages.h"
#include "request/blocks/kyaddresspicker.h"
#include "request/model/clientbaseholder.h"
#include "request/model/orszag.h"
#include "request/model/tagoltcim.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kRowHeight = 22;
// The field names: their top, below the postal code's boxes, which stand taller than the first
// row, and how they are drawn.
constexpr int kFieldNameTop = kRowHeight + 4;
// Used to measure the band of names; DrawFieldNames draws with the same alignment and wrapping.
// The two must agree, or a name could need more lines than the band has room for and be clipped.
constexpr int kFieldNameFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The element names of the nine parts after the postal code, in element order.
const QStringList &NinePartNames()
{
    // Matched by index with NineFields when an address is read or saved, so both lists must change
    // together.
    static const QStringList names{u"Hely"_s,   u"Ker"_s,       u"Terület"_s, u"Jelleg"_s, u"Hsz"_s,
                                   u"Épület"_s, u"Lépcsőház"_s, u"Szint"_s,   u"Ajtó"_s};
    return names;
}

// An element already there keeps its place and gets the new text; a missing one is appended after
// the last child. The order of new elements is therefore the order of the calls. An empty value
// still creates its element.
void WritePart(const xml::Node &tagoltCím, const QString &name, const QString &value)
{
    xml::Node part = FindChildElement(tagoltCím, name);
    if (!part) {
        xml::Node parent = tagoltCím;
        part = parent.insertNewChildElement(parent.childCount(), name);
    }
    part.setText(value);
}

// Visibility and printing are switched together, so that the controls of the layout not in use
// stay off the paper too.
template<class Control>
void ShowPrintable(Control *control, bool value)
{
    control->setVisible(value);
    control->PrintSettings()->SetPrintable(value);
}

TkyEdit *NewEdit(QWidget *parent, const QString &hint, int maxLength, bool centred)
{
    auto *edit = new TkyEdit(parent);
    edit->setPlaceholderText(hint);
    edit->setMaxLength(maxLength);
    if (centred)
        edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

// Creates and wires the controls and ends in the mixed layout, but untyped: SetNodeHandler throws
// until the owner has called SetHungarian, SetForeign or SetMixedForeignHungarian.
TkyAddress::TkyAddress(QWidget *parent)
    : TkyStripe(parent)
    , kyLabel1(new TkyLabel(u"Külföldi lakóhely:"_s, this))
    , kyEditWithList1(new TkyEditWithList(this))
    , kyLabel2(new TkyLabel(u"–"_s, this))
    , kyEdit1(NewEdit(this, u"Irányítószám"_s, 20, false))
    , kyZipNoHandler1(new TkyZipNoHandler(this))
    , kyEditWithList2(new TkyEditWithList(this))
    , kyEdit2(NewEdit(this, u"Kerület"_s, 64, true))
    , kyEdit3(NewEdit(this, u"Közterület neve"_s, 64, false))
    , kyEdit4(NewEdit(this, u"Közterület jellege"_s, 32, true))
    , kyEdit5(NewEdit(this, u"Házszám vagy helyrajzi szám"_s, 50, true))
    , kyEdit6(NewEdit(this, u"Épület"_s, 16, true))
    , kyEdit7(NewEdit(this, u"Lépcsőház"_s, 16, true))
    , kyEdit8(NewEdit(this, u"Emelet, szint"_s, 16, true))
    , kyEdit9(NewEdit(this, u"Ajtó"_s, 16, true))
    , Button1(new QPushButton(this))
    , kyZipNoFiller1(new TkyZipNoFiller(this))
{
    kyEditWithList1->setPlaceholderText(u"Országkód"_s);
    kyEditWithList1->setMaxLength(2);
    kyEditWithList1->setAlignment(Qt::AlignCenter);
    // textEdited comes from the user's typing, not from a text set by the program. The caret is
    // saved first because replacing the text can move it, which would disturb someone typing in
    // front of an existing letter.
    connect(kyEditWithList1, &QLineEdit::textEdited, kyEditWithList1, [this](const QString &text) {
        if (text != text.toUpper()) {
            const int caret = kyEditWithList1->cursorPosition();
            kyEditWithList1->SetText(text.toUpper());
            kyEditWithList1->setCursorPosition(caret);
        }
    });
    kyEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kyZipNoHandler1->setToolTip(u"Irányítószám"_s);
    kyEditWithList2->setPlaceholderText(u"Helységnév"_s);
    kyEditWithList2->setMaxLength(64);
    kyEdit4->SetTrimXMLText(true);
    // Trimmed when editing ends and not at each key, or the blank between two words would vanish
    // as soon as it was typed.
    connect(kyEdit4, &QLineEdit::editingFinished, kyEdit4, [this] {
        if (kyEdit4->text() != kyEdit4->text().trimmed())
            kyEdit4->SetText(kyEdit4->text().trimmed());
    });
    Button1->setToolTip(u"Cím bemásolása..."_s);
    Button1->setIcon(CachedStandardIcon(this, QStyle::SP_FileDialogContentsView));
    Button1->setLayoutDirection(Qt::RightToLeft); // the image at the right
    connect(Button1, &QPushButton::clicked, this, [this] { ButtonClicked(); });

    // The filler's targets are the same in both layouts, so they are set once here; its postal
    // code control depends on the layout and is set on binding.
    kyZipNoFiller1->SetCity(kyEditWithList2);
    kyZipNoFiller1->SetDistrict(kyEdit2);
    kyZipNoFiller1->SetControlAfterAutofill(kyEdit3);

    // First row: caption, country, dash, postal code, settlement; second row: the rest.
    kyLabel1->setGeometry(0, 0, 120, kRowHeight);
    // Only sizes are given here; AlignAddressControls places these controls after the caption.
    kyEditWithList1->resize(36, kRowHeight);
    kyLabel2->resize(10, kRowHeight);
    kyEdit1->resize(90, kRowHeight);
    kyZipNoHandler1->move(0, 0);
    // The left edge is provisional: AlignAddressControls moves it up to the postal code and keeps
    // the right edge at 330 + 300 = 630.
    kyEditWithList2->setGeometry(330, 0, 300, kRowHeight);
    // The names of the second row's fields above their boxes (the settlement's edit names itself),
    // each wrapped within the width of its box: the second row stands below the tallest.
    const std::tuple<TkyEdit *, int, QString> fields[] = {
        {kyEdit2, 50, u"kerület"_s},
        {kyEdit3, 170, u"közterület neve"_s},
        {kyEdit4, 90, u"közterület jellege (út, utca, tér, stb.)"_s},
        {kyEdit5, 80, u"házszám, helyrajzi szám"_s},
        {kyEdit6, 50, u"épület"_s},
        {kyEdit7, 50, u"lépcsőház"_s},
        {kyEdit8, 50, u"emelet, szint"_s},
        {kyEdit9, 50, u"ajtó"_s},
    };
    // Measured once, by the first block built, and shared by the later ones: the font, widths and
    // names are the same for each. The height of 1000 leaves room for the wrapping.
    static const int nameBand = [&fields] {
        int band = 0;
        for (const auto &[edit, width, name] : fields)
            band =
                std::max(band, textmeasure::ScreenAndPaperRect(
                                   FieldNameFont(), QRect(0, 0, width, 1000), kFieldNameFlags, name)
                                   .height());
        return band;
    }();
    FNameBand = nameBand;
    const int secondRow = kFieldNameTop + FNameBand;
    // Boxes follow one another with gaps of 4: kyEdit2 stands at 0, kyEdit3 at 50 + 4 = 54,
    // kyEdit4 at 54 + 170 + 4 = 228, and kyEdit9 ends at 618.
    int x = 0;
    for (const auto &[edit, width, name] : fields) {
        edit->setGeometry(x, secondRow, width, kRowHeight);
        x += width + 4;
        FFieldNames.append({edit, name});
    }
    resize(640, secondRow + kRowHeight + 2);
    SetMixedForeignHungarian();
    FTypeIsSet = false; // constructed untyped: the owner chooses before binding
}

// The child controls are still alive here, as QWidget destroys them later, so the parts and the
// filler can be detached from them. A handler still bound must be alive too, because
// UnassignControls calls its parts.
TkyAddress::~TkyAddress()
{
    if (FTagoltCím)
        UnassignControls();
}

void TkyAddress::SetCaption(const QString &caption)
{
    kyLabel1->setText(caption);
    Button1->setText(caption);
    // A long caption widens its button, with room for the picture and a margin after it, so that
    // the boxes, which move right, stand clear of the picture.
    constexpr int pictureMargin = 6;
    // Asked after setText, since the hint depends on the new text. The label grows when needed but
    // does not shrink again for a shorter caption.
    const int needed = Button1->sizeHint().width() + pictureMargin;
    if (needed > kyLabel1->width()) {
        kyLabel1->resize(needed, kyLabel1->height());
        AlignAddressControls();
    }
}

QString TkyAddress::Caption() const
{
    return kyLabel1->text();
}

// Gives the extra width to kyEdit3 and moves the boxes after it. In a new block kyEdit9 ends at
// 618, so a width of 700 makes the shift 82 and kyEdit3 grows from 170 to 252. The settlement's
// box is stretched to the same right edge. A second call with the same width shifts by 0.
void TkyAddress::SetBlockWidth(int width)
{
    const int shift = width - (kyEdit9->geometry().right() + 1);
    kyEdit3->resize(kyEdit3->width() + shift, kyEdit3->height());
    for (TkyEdit *edit : {kyEdit4, kyEdit5, kyEdit6, kyEdit7, kyEdit8, kyEdit9})
        edit->move(edit->x() + shift, edit->y());
    const QRect settlement = kyEditWithList2->geometry();
    kyEditWithList2->resize(width - settlement.left(), settlement.height());
    resize(width, height());
    update(); // the field names follow their boxes
}

void TkyAddress::SetHungarian()
{
    SetAddressType(atHungarian);
    ApplyLayout(true);
}

// Looks the same as the mixed layout; the difference is in the type, which keeps the autofill from
// being attached and makes the handler refuse HU through SetHUAllowed.
void TkyAddress::SetForeign()
{
    SetAddressType(atForeign);
    ApplyLayout(false);
}

void TkyAddress::SetMixedForeignHungarian()
{
    SetAddressType(atHungarian | atForeign);
    ApplyLayout(false);
}

// Shows either the postal code boxes or the country code, the dash and the plain postal code. The
// visibility must be set before AlignAddressControls, which asks BoxesShown where the settlement's
// box begins. Controls already bound are not rebound here; that is the work of SetNodeHandler.
void TkyAddress::ApplyLayout(bool hungarian)
{
    ShowPrintable(kyZipNoHandler1, hungarian);
    ShowPrintable(kyEditWithList1, !hungarian);
    ShowPrintable(kyLabel2, !hungarian);
    ShowPrintable(kyEdit1, !hungarian);
    AlignAddressControls();
    FTypeIsSet = true;
    kyEditWithList2->update();
}

void TkyAddress::AlignAddressControls()
{
    // QRect::right is the last pixel inside, so + 1 gives the outer edge and + 2 the space between
    // controls.
    const int left = kyLabel1->geometry().right() + 1 + 2;
    kyEditWithList1->move(left, 0);
    kyZipNoHandler1->move(left, 0);
    kyLabel2->move(kyEditWithList1->geometry().right() + 1 + 2, 0);
    kyEdit1->move(kyLabel2->geometry().right() + 1 + 2, 0);
    const QWidget *postal = BoxesShown() ? static_cast<QWidget *>(kyZipNoHandler1) : kyEdit1;
    const QRect settlement = kyEditWithList2->geometry();
    // The settlement's box starts 4 pixels after the postal code and keeps its right edge. With a
    // caption 120 wide kyEdit1 ends at 262, so a left edge of 330 gives a gap of 64: the box moves
    // to 266 and widens from 300 to 364. A wider caption makes the gap negative and the box
    // narrower; repeating the call gives 0.
    const int gap = settlement.left() - (postal->geometry().right() + 1) - 4;
    kyEditWithList2->setGeometry(settlement.left() - gap, settlement.top(),
                                 settlement.width() + gap, settlement.height());
    // The button covers the label exactly, so it widens with the caption.
    Button1->setGeometry(kyLabel1->geometry());
    update(); // the field names follow their boxes
}

QFont TkyAddress::FieldNameFont()
{
    // One font for measuring and drawing: the band of names is measured once, so a font that
    // varied between blocks would no longer fit it.
    static const QFont font = [] {
        QFont small = DefaultControlFont();
        small.setPixelSize(10);
        return small;
    }();
    return font;
}

QRect TkyAddress::FieldNameRect(const TFieldName &name) const
{
    // Below the postal code's boxes, which stand taller than the first row.
    return {name.Control->x(), kFieldNameTop, name.Control->width(), FNameBand};
}

// The names are drawn as enabled whatever the block's state, so a disabled block prints them like
// any other.
void TkyAddress::PrintOwnAreas(QPainter &painter) const
{
    DrawFieldNames(painter, true);
}

QList<QRect> TkyAddress::OwnPrintedAreas() const
{
    QList<QRect> areas;
    for (const TFieldName &name : FFieldNames)
        areas.append(FieldNameRect(name));
    return areas;
}

void TkyAddress::DrawFieldNames(QPainter &painter, bool enabled) const
{
    // Black on screen and on paper, as the page's other captions.
    QPalette black = palette();
    black.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    painter.save();
    painter.setFont(FieldNameFont());
    for (const TFieldName &name : FFieldNames) {
        // Within the clip the painter has: a printed page's part of the block ends at its own.
        painter.save();
        const QRect area = FieldNameRect(name);
        // The inner restore lifts this clip after each name. Left in place, it would be
        // intersected with the next name's separate area and nothing more would be drawn.
        painter.setClipRect(area, Qt::IntersectClip);
        style()->drawItemText(
            &painter, area,
            int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop)) |
                Qt::TextWordWrap,
            black, enabled, name.Name, QPalette::WindowText);
        painter.restore();
    }
    painter.restore();
}

void TkyAddress::paintEvent(QPaintEvent *event)
{
    TkyStripe::paintEvent(event);
    QPainter painter(this);
    DrawFieldNames(painter, isEnabled());
}

// The names are painted, not widgets, so their tooltips are found by position here. Passing the
// area lets Qt hide the tip once the mouse leaves that name.
bool TkyAddress::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (const TFieldName &name : std::as_const(FFieldNames)) {
            const QRect area = FieldNameRect(name);
            if (area.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), name.Name, this, area);
                return true;
            }
        }
    }
    return TkyStripe::event(event);
}

// isHidden tells what the layout chose; isVisible would also be false while the window itself is
// not yet shown.
bool TkyAddress::CountryShown() const
{
    return !kyEditWithList1->isHidden();
}

bool TkyAddress::BoxesShown() const
{
    return !kyZipNoHandler1->isHidden();
}

void TkyAddress::SetAddressType(TAddressTypeSet value)
{
    // An empty set is ignored and the earlier type stays.
    if (!value)
        return;
    FAddressType = value;
    ApplyAddressTypeToHandler();
}

// Called both when the type changes and at the end of binding, because the type may be chosen
// before there is a handler. For the mixed type neither branch runs and the handler keeps the
// settings it has.
void TkyAddress::ApplyAddressTypeToHandler()
{
    if (!FTagoltCím)
        return;
    if (FAddressType == TAddressTypeSet(atHungarian))
        FTagoltCím->SetNoCountryCodeAllowed(true);
    else if (FAddressType == TAddressTypeSet(atForeign))
        FTagoltCím->SetHUAllowed(false);
}

QList<TkyEdit *> TkyAddress::NineFields() const
{
    return {kyEditWithList2, kyEdit2, kyEdit3, kyEdit4, kyEdit5,
            kyEdit6,         kyEdit7, kyEdit8, kyEdit9};
}

// Needs a bound handler. The order must be that of NineFields, since binding pairs the two lists
// by index.
QList<TkyNodeHandler *> TkyAddress::NineParts() const
{
    return {FTagoltCím->Hely,      FTagoltCím->Kerület, FTagoltCím->Terület,
            FTagoltCím->Jelleg,    FTagoltCím->Hsz,     FTagoltCím->Épület,
            FTagoltCím->Lépcsőház, FTagoltCím->Szint,   FTagoltCím->Ajtó};
}

// Binds the block to an address handler. The type and the handler's class are checked before the
// old binding is released, so a refused call leaves that binding as it was.
void TkyAddress::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    if (!value) { // the stripe letting go of its handler
        TkyStripe::SetNodeHandler(nullptr);
        return;
    }
    if (!FTypeIsSet)
        throw Exception(u"Nincs beállítva a cím típusa!"_s);
    auto *tagoltCím = dynamic_cast<TTagoltCím *>(value);
    Q_ASSERT(tagoltCím);
    if (!tagoltCím)
        throw Exception(u"Nincs beállítva a cím típusa!"_s);
    if (FTagoltCím)
        UnassignControls(); // never two subscriptions of the filler
    TkyStripe::SetNodeHandler(value);
    FTagoltCím = tagoltCím;
    FTypeIsSet = true; // UnassignControls cleared it; the layout chosen still stands

    const TNotifyEvent fillerEvent(kyZipNoFiller1, &TkyZipNoFiller::ZipOrCountryChanged);
    const bool withFiller = FAddressType.testFlag(atHungarian);
    // Remembered for UnassignControls, which must undo what was done here even if the layout or
    // the type has been changed since.
    FBoundHungarianLayout = BoxesShown();
    FBoundFiller = withFiller;
    if (FBoundHungarianLayout) {
        FTagoltCím->Irsz->SetXMLInputControl(kyZipNoHandler1);
        if (withFiller)
            kyZipNoFiller1->SetZipNoControl(kyZipNoHandler1);
    } else {
        FTagoltCím->Ország->SetXMLInputControl(kyEditWithList1);
        FTagoltCím->Irsz->SetXMLInputControl(kyEdit1);
        if (withFiller) {
            FTagoltCím->Ország->SubscribeToOnChange(fillerEvent);
            kyZipNoFiller1->SetCountryNode(FTagoltCím->Ország);
            kyZipNoFiller1->SetZipNoControl(kyEdit1);
        }
    }
    if (withFiller) {
        // By now the filler has the postal code control and, in the layout with a country, the
        // country node, so it is ready when the first change of the postal code arrives.
        kyZipNoFiller1->SetZipNoNode(FTagoltCím->Irsz);
        FTagoltCím->Irsz->SubscribeToOnChange(fillerEvent);
    }
    const QList<TkyEdit *> fields = NineFields();
    const QList<TkyNodeHandler *> parts = NineParts();
    for (int i = 0; i < fields.size(); ++i)
        parts[i]->SetXMLInputControl(fields[i]);
    ApplyAddressTypeToHandler();
}

// Takes the binding apart from the last part back to the first. The filler is unsubscribed from
// the postal code and the country before their controls are detached, so detaching cannot start an
// autofill. Harmless to call without a handler, apart from clearing the chosen type.
void TkyAddress::UnassignControls()
{
    if (FTagoltCím) {
        const TNotifyEvent fillerEvent(kyZipNoFiller1, &TkyZipNoFiller::ZipOrCountryChanged);
        const QList<TkyNodeHandler *> parts = NineParts();
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            (*it)->SetXMLInputControl(nullptr);
        if (FBoundFiller)
            FTagoltCím->Irsz->UnsubscribeFromOnChange(fillerEvent);
        kyZipNoFiller1->SetZipNoNode(nullptr);
        FTagoltCím->Irsz->SetXMLInputControl(nullptr);
        kyZipNoFiller1->SetZipNoControl(nullptr);
        if (!FBoundHungarianLayout) {
            kyZipNoFiller1->SetCountryNode(nullptr);
            if (FBoundFiller)
                FTagoltCím->Ország->UnsubscribeFromOnChange(fillerEvent);
            FTagoltCím->Ország->SetXMLInputControl(nullptr);
        }
    }
    FTypeIsSet = false;
    FTagoltCím = nullptr;
    FBoundFiller = false;
    TkyStripe::UnassignControls();
}

// Fills the postal code controls of both layouts and the country code even when hidden, so the
// values are there whichever layout is shown.
void TkyAddress::FillFromXMLNode(const xml::Node &tagoltCím)
{
    kyEditWithList1->SetText(ChildElementText(tagoltCím, u"Ország"_s));
    const QString irsz = ChildElementText(tagoltCím, u"Irsz"_s);
    kyEdit1->SetText(irsz);
    kyZipNoHandler1->SetXMLValue(irsz);
    const QList<TkyEdit *> fields = NineFields();
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->SetText(ChildElementText(tagoltCím, NinePartNames().at(i)));
}

// Writes the parts whose controls the layout shows: with the boxes in use, an Ország element
// already in the node is left untouched. The calls follow the element order, because WritePart
// appends what is missing.
void TkyAddress::SaveTo(const xml::Node &tagoltCím) const
{
    if (CountryShown())
        WritePart(tagoltCím, u"Ország"_s, kyEditWithList1->text());
    if (!kyEdit1->isHidden())
        WritePart(tagoltCím, u"Irsz"_s, kyEdit1->text());
    else if (BoxesShown())
        WritePart(tagoltCím, u"Irsz"_s, kyZipNoHandler1->GetXMLValue().trimmed());
    const QList<TkyEdit *> fields = NineFields();
    for (int i = 0; i < fields.size(); ++i)
        WritePart(tagoltCím, NinePartNames().at(i), fields[i]->text());
}

void TkyAddress::CopyFrom(const TkyAddress &other)
{
    if (CountryShown() && other.CountryShown())
        kyEditWithList1->SetText(other.kyEditWithList1->text());
    // The other block's visible postal code goes into the plain edit, also when that comes from
    // boxes. The boxes themselves are filled from boxes only, and the country is copied when both
    // blocks show it.
    if (!other.kyEdit1->isHidden())
        kyEdit1->SetText(other.kyEdit1->text());
    else if (other.BoxesShown())
        kyEdit1->SetText(other.kyZipNoHandler1->GetXMLValue().trimmed());
    if (BoxesShown() && other.BoxesShown())
        kyZipNoHandler1->SetXMLValue(other.kyZipNoHandler1->GetXMLValue());
    const QList<TkyEdit *> mine = NineFields();
    const QList<TkyEdit *> theirs = other.NineFields();
    for (int i = 0; i < mine.size(); ++i)
        mine[i]->SetText(theirs[i]->text());
}

// Hidden controls are emptied as well, since HasAnyText looks at those too.
void TkyAddress::Clear()
{
    kyEditWithList1->SetText({});
    kyEdit1->SetText({});
    kyZipNoHandler1->SetXMLValue({});
    for (TkyEdit *field : NineFields())
        field->SetText({});
}

QString TkyAddress::Settlement() const
{
    return kyEditWithList2->text();
}

// Text made up of blanks does not count, while text in a control hidden by the layout does.
bool TkyAddress::HasAnyText() const
{
    if (!kyEditWithList1->text().trimmed().isEmpty() || !kyEdit1->text().trimmed().isEmpty() ||
        !kyZipNoHandler1->GetXMLValue().trimmed().isEmpty())
        return true;
    for (TkyEdit *field : NineFields()) {
        if (!field->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

void TkyAddress::ButtonClicked()
{
    RunGuarded([this] { LaunchAddressPicker(); });
}

void TkyAddress::LaunchAddressPicker()
{
    if (!FTagoltCím)
        return;
    xml::Document *request = FTagoltCím->XMLNode().ownerDocument();
    std::unique_ptr<TkyAddressPicker> picker;
    if (ClientBaseHolder::Instance().AddressDualPickerXML())
        picker = std::make_unique<TkyAddressDualPicker>(window());
    else
        picker = std::make_unique<TkyAddressPicker>(window());

    // The filler must not move the focus while the picker's choice is copied in; it does again
    // afterwards, also when the run fails.
    struct FocusGuard
    {
        TkyZipNoFiller *filler;
        bool previous;
        ~FocusGuard() { filler->SetChangesFocus(previous); }
    } guard{kyZipNoFiller1, kyZipNoFiller1->ChangesFocus()};
    // The guard has read the earlier setting by now; turned off any sooner, it would be put back
    // as false.
    kyZipNoFiller1->SetChangesFocus(false);

    picker->SetAcceptedAddressTypes(FAddressType);
    picker->SetXML(request);
    // The picker opens with its corner at the top right of the button.
    picker->move(Button1->mapToGlobal(QPoint(Button1->width(), 0)));
    // A cancelled choice leaves the fields as they were; the guard restores the filler on this
    // path too.
    if (RunModal(*picker) != QDialog::Accepted)
        return;
    // Refers into the picker, which must live until the copying is done. This block's layout
    // decides which postal code control is read, so the chosen block must hold the value in that
    // one, as it does after FillFromXMLNode.
    const TkyAddress &chosen = *picker->kyAddress1;
    if (CountryShown())
        kyEditWithList1->SetText(chosen.kyEditWithList1->text());
    if (!kyEdit1->isHidden())
        kyEdit1->SetText(chosen.kyEdit1->text());
    else
        kyZipNoHandler1->SetXMLValue(chosen.kyZipNoHandler1->GetXMLValue());
    const QList<TkyEdit *> mine = NineFields();
    const QList<TkyEdit *> theirs = chosen.NineFields();
    for (int i = 0; i < mine.size(); ++i)
        mine[i]->SetText(theirs[i]->text());
}

} // namespace request

#include "moc_kyaddress.cpp"
