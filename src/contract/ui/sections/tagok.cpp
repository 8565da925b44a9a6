/*
 * Shows the members of a company as repeated rows, and the sole trader as a single frame. A row
 * holds a natural person, a firm and the firm's representative side by side, and BindMember ties
 * all three to one member. The chapter classes share one constructor driven by an outline, which
 * sets the row class, the limits and the heading. A change of a name or of the set of rows travels
 * through the tag change callback, which the chapter stores and hands to its rows again whenever
 * they change.
 */
#include "contract/ui/sections/tagok.h"

#include "contract/ui/launchers.h"
#include "contract/ui/szmnevcim.h"
#include "contract/ui/szmpickers.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/modalrun.h"
#include "framework/paper/pagedesign.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The controls stop at 620 of these 640, and their width is what remains of 620 after the caption
// column.
constexpr int kTagokRowWidth = 640;
// A member's controls end short of the row's add and delete buttons at its right.
constexpr int kControlsRight = kTagokRowWidth - 20;
constexpr int kControlWidth = kControlsRight - kCaptionColumn;

// Built on the first call and returned by reference after that. The entries must stay in the order
// of the fields of TCaptions; the leading true asks for the a) and b) headings in the row.
const TkySZMRS_tag_base::TCaptions &KftCaptions()
{
    static const TkySZMRS_tag_base::TCaptions captions{
        true,
        u"aa) Név "_s,
        u"ab) Lakcím "_s,
        u"ba) Elnevezés "_s,
        u"bb) Nyilvántartási szám (cég esetén cégjegyzékszám) "_s,
        u"bc) Székhely "_s,
        u"bd) Képviseletére jogosult neve "_s,
        u"be) Képviseletére jogosult lakcíme "_s};
    return captions;
}

// The leading false leaves out the a) and b) headings, so the person's part and the firm's part
// follow each other without a title.
const TkySZMRS_tag_base::TCaptions &OtherCaptions()
{
    static const TkySZMRS_tag_base::TCaptions captions{false,
                                                       u"Név:"_s,
                                                       u"Lakcím:"_s,
                                                       u"Cégnév (név):"_s,
                                                       u"Cégjegyzékszám (nyilvántartási szám):"_s,
                                                       u"Székhely:"_s,
                                                       u"Képviseletre jogosult neve:"_s,
                                                       u"Lakcím:"_s};
    return captions;
}

} // namespace

// Works on the first representative only, and adds one to the model if the list is empty, so that
// the controls have something to bind to. Merely showing a member can thus extend the template.
TKépviselőAdatai *Representative(TCégAzonosító *firm)
{
    auto *list = firm->KépviseletreJogosultak;
    if (list->AlrovatCount() == 0)
        list->AddAlrovat(0);
    return list->GetAlrovat(0);
}

TKépviselőAdatai *Representative(TCégmutató *firm)
{
    return Representative(firm->CégAzonosító);
}

// ---- rows ---------------------------------------------------------------------------------------

TkySZMRS_tag_base::TkySZMRS_tag_base(QWidget *parent, const TCaptions &captions)
    : TkyRepeatStripe(parent)
{
    // y runs down the row as each part is placed, and its last value becomes the row's height, so
    // a part inserted anywhere moves what follows.
    int y = 2;
    kyLabel1 = DeedLabel(this, {}, 0, y, 300, "kyLabel1");
    // The caption stays on one line so that adjustSize gives its true width, from which the Kft
    // rows place their hint.
    kyLabel1->setWordWrap(false);
    y += 24;
    if (captions.Kft)
        y = DeedLabel(this, u"a) Természetes személy adatai: "_s, 0, y, 400)->geometry().bottom() +
            4;
    kySZM_nev_cim1 = new TkySZM_nev_cim(this);
    kySZM_nev_cim1->setObjectName(u"kySZM_nev_cim1"_s);
    kySZM_nev_cim1->move(0, y);
    kySZM_nev_cim1->SetCaptions(captions.Name, captions.Address);
    kySZM_nev_cim1->SetWidth(kControlsRight);
    // The bottom is read only after the captions and the width are set, so that the next part is
    // placed by the final size.
    y = kySZM_nev_cim1->geometry().bottom() + 6;
    if (captions.Kft)
        y = DeedLabel(this, u"b) A nem természetes személy adatai: "_s, 0, y, 400)
                ->geometry()
                .bottom() +
            4;
    // CaptionedEdit moves y on to the next line, so the top of the firm's name is kept here for
    // the picker button that sits over its caption.
    const int firmTop = y;
    kyEdit1 = CaptionedEdit(this, captions.FirmName, y, "kyEdit1", kControlWidth);
    Button1 = PickerButtonOverCaption(this, captions.FirmName, firmTop);
    kyEdit2 = CaptionedEdit(this, captions.FirmNumber, y, "kyEdit2", kControlWidth);
    kySZM_Address_field1 =
        Beside(this, captions.Seat, new TkySZM_Address_field(this), y, kControlWidth, 27);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    kySZM_nev_cim2 = new TkySZM_nev_cim(this);
    kySZM_nev_cim2->setObjectName(u"kySZM_nev_cim2"_s);
    kySZM_nev_cim2->move(0, y);
    kySZM_nev_cim2->SetCaptions(captions.Representative, captions.RepresentativeAddress);
    kySZM_nev_cim2->SetWidth(kControlsRight);
    y = kySZM_nev_cim2->geometry().bottom() + 8;
    resize(kTagokRowWidth, y);

    // All three names are watched, since any of them may be the one shown elsewhere for this
    // member. The callback is looked up at the time of the change, so it can be set or replaced
    // after the row is built, and while it is empty nothing happens.
    for (TkyEdit *name : {kySZM_nev_cim1->kyEdit1, kyEdit1, kySZM_nev_cim2->kyEdit1})
        connect(name, &QLineEdit::textChanged, this, [this, name] {
            if (FOnNameChange)
                FOnNameChange(name);
        });
    // Without a firm, as in a row that has no member yet, the click does nothing. The picker
    // starts from the firm's address, and its choice comes back through AssignFromFirmPicker.
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            if (TCégmutató *firm = Firm())
                LaunchFirmPicker(
                    this, firm->CégAzonosító->TagoltCím,
                    [this](TkySZMFirmPicker &picker) { AssignFromFirmPicker(picker); });
        });
    });
}

// With FFocusToName cleared, as the Kkt and Zrt rows do in their constructors, the call goes past
// TkyRepeatStripe straight to TkyStripe, so the repeat stripe's own handling on entry is skipped.
void TkySZMRS_tag_base::DoEnter()
{
    if (FFocusToName)
        TkyRepeatStripe::DoEnter();
    else
        TkyStripe::DoEnter();
}

void TkySZMRS_tag_base::AssignFromFirmPicker(TkySZMFirmPicker &picker)
{
    ApplyFirmChoice(picker, kyEdit1, kyEdit2, kySZM_Address_field1);
}

// Person() and Firm() must both give an object here, whichever kind the member is, because both
// halves of the row are bound every time. The caller owns the bindings and decides when they are
// undone.
void TkySZMRS_tag_base::BindMember(TPageBindings &bindings)
{
    TSzemélymutató *person = Person()->Személymutató;
    TCégAzonosító *firm = Firm()->CégAzonosító;
    TKépviselőAdatai *representative = Representative(Firm());
    bindings.Bind(person->Név, kySZM_nev_cim1->kyEdit1);
    bindings.Bind(firm->Név, kyEdit1);
    bindings.Bind(firm->Cégjegyzékszám, kyEdit2);
    bindings.Bind(representative->Név, kySZM_nev_cim2->kyEdit1);
    const std::pair<TkySZM_Address_field *, TSZM_TagoltCím *> addresses[] = {
        {kySZM_nev_cim1->kySZM_Address_field1, person->Lakóhely->TagoltCím},
        {kySZM_Address_field1, firm->TagoltCím},
        {kySZM_nev_cim2->kySZM_Address_field1, representative->TagoltCím},
    };
    // An address field takes its node directly and not through Bind, so its release is recorded by
    // hand to happen along with the other bindings. The QPointer turns null if the field is
    // destroyed first, which keeps a late release from touching a deleted widget.
    for (const auto &[field, address] : addresses) {
        field->SetNodeHandler(address);
        bindings.Record([guarded = QPointer<TkySZM_Address_field>(field)] {
            if (guarded)
                guarded->UnassignControls();
        });
    }
}

TkySZMRS_tag_kft::TkySZMRS_tag_kft(QWidget *parent)
    : TkySZMRS_tag(parent, KftCaptions())
{
    kyInfo1 = Hint(this,
                   {u"A társaságnak legalább két taggal kell rendelkeznie."_s,
                    u"A tag személyétől függően az a) vagy a b) pontot kell kitölteni. "_s},
                   0, 2);
    // This text stands until the row has an item; UpdateSorszám then puts the item's number in its
    // place.
    kyLabel1->setText(u"1.  A tag adatai "_s);
    UpdateSorszám();
}

// For item 3 the caption becomes "3.  A tag adatai ". The hint has to move after adjustSize, since
// a longer number widens the label: at left 0 and width 100, right() is 99 and the hint goes to
// 103, a gap of 3.
void TkySZMRS_tag_kft::UpdateSorszám()
{
    if (TAlrovat *item = Element())
        kyLabel1->setText(item->Sorszám()->XMLNode().text() + u".  A tag adatai "_s);
    kyLabel1->adjustSize();
    kyInfo1->move(kyLabel1->geometry().right() + 1 + 3, kyInfo1->y());
}

// The only member has no number, so the caption never changes and the hint can be placed once,
// here.
TkySZMRS_tag_egysz_kft::TkySZMRS_tag_egysz_kft(QWidget *parent)
    : TkySZMRS_tag(parent, KftCaptions())
{
    kyLabel1->setText(u"A tag adatai "_s);
    kyLabel1->adjustSize();
    kyInfo1 = Hint(this, {u"A tag személyétől függően az a) vagy a b) pontot kell kitölteni. "_s},
                   kyLabel1->geometry().right() + 4, 2);
}

namespace {

// "<prefix><n>." from the item's number.
template<class Row>
void NumberRowCaption(Row *row, const QString &prefix)
{
    // With the prefix "2." and item number 3 the caption reads "2.3.". A row without an item keeps
    // its text and is only resized to it.
    if (TAlrovat *item = row->Element())
        row->kyLabel1->setText(prefix + item->Sorszám()->XMLNode().text() + u"."_s);
    row->kyLabel1->adjustSize();
}

} // namespace

TkySZMRS_tag_kkt::TkySZMRS_tag_kkt(QWidget *parent)
    : TkySZMRS_tag(parent, OtherCaptions())
{
    FFocusToName = false;
}

void TkySZMRS_tag_kkt::UpdateSorszám()
{
    NumberRowCaption(this, u"2."_s);
}

TkySZMRS_tag_zrt::TkySZMRS_tag_zrt(QWidget *parent)
    : TkySZMRS_tag(parent, OtherCaptions())
{
    FFocusToName = false;
}

void TkySZMRS_tag_zrt::UpdateSorszám()
{
    NumberRowCaption(this, u"2."_s);
}

TkySZMRS_tarsasag_beltagja_bt::TkySZMRS_tarsasag_beltagja_bt(QWidget *parent)
    : TkySZMRS_tag(parent, OtherCaptions())
{}

void TkySZMRS_tarsasag_beltagja_bt::UpdateSorszám()
{
    NumberRowCaption(this, u"2."_s);
}

TkySZMRS_tarsasag_kultagja_bt::TkySZMRS_tarsasag_kultagja_bt(QWidget *parent)
    : TkySZMRS_tag(parent, OtherCaptions())
{}

// The kültag rows are numbered under point 3 and the beltag rows under point 2, so the second of
// each reads "3.2." and "2.2.".
void TkySZMRS_tarsasag_kultagja_bt::UpdateSorszám()
{
    NumberRowCaption(this, u"3."_s);
}

// ---- chapters -----------------------------------------------------------------------------------

TkySZM_tagok_adatai::TkySZM_tagok_adatai(QWidget *parent, const TOutline &outline)
    : TkySZMFrame<TSZMRovat>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
    , FHideNumber(outline.HideNumber)
{
    // The heading is optional: when it is null the rows start at the top. It is a plain char
    // string read as UTF-8.
    int y = 0;
    if (outline.Heading)
        y = DeedLabel(this, QString::fromUtf8(outline.Heading), 0, 0, 600)->geometry().bottom() + 4;
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The casts here and below are unchecked, so the outline's row class has to derive from
    // TkySZMRS_tag_base.
    auto *design = static_cast<TkyRepeatStripe *>(outline.Row->Create(kyRepeatStripeContainer1));
    kyRepeatStripeContainer1->setGeometry(0, y, kTagokRowWidth, design->height());
    resize(kTagokRowWidth + 10, kyRepeatStripeContainer1->geometry().bottom() + 6);
    // The section itself is the list of members, hence the selector that returns its argument. A
    // maximum of 0 in the outline means no limit of its own, and MaxContractMemberListItems
    // applies.
    Container(
        kyRepeatStripeContainer1, design, [](TSZMRovat *section) { return section; },
        outline.Minimum, outline.SecondItem,
        outline.Maximum > 0 ? outline.Maximum : MaxContractMemberListItems);
    kyRepeatStripeContainer1->SetDeleteWarningNaming(u"A tag"_s);
    kyRepeatStripeContainer1->SetButtonsVisible(outline.Buttons);
    // This hides the number on the design row only; InstallTagChange does the same for the rows
    // made later.
    if (FHideNumber)
        static_cast<TkySZMRS_tag_base *>(design)->kyLabel1->hide();
    // A row set changed: after a delete the item leaves the model only once the rows were
    // renumbered, so the numbering tells of it too. Rows made for members the list held
    // already (near the screen, or a batch of a print's) leave the signature lines as they
    // stand: each rebuild reads every member's name.
    const auto rowsChanged = [this](TkyRepeatStripeContainer *container) {
        if (FTagChange && !container->RowsOnlyMade())
            FTagChange(container);
        // This runs even when the listener was not told, because newly made rows still lack the
        // callback and may still show their number.
        InstallTagChange();
    };
    kyRepeatStripeContainer1->SetOnStripesChanged(rowsChanged);
    kyRepeatStripeContainer1->SetOnSorszámUpdate(rowsChanged);
}

// May be called before or after the rows exist: the present ones get the callback at once and
// later ones through rowsChanged. An empty callback switches the notices off.
void TkySZM_tagok_adatai::SetTagChange(TTagChange value)
{
    FTagChange = std::move(value);
    InstallTagChange();
}

void TkySZM_tagok_adatai::InstallTagChange()
{
    // Goes through all rows and not just the new ones; a row that already has the callback simply
    // receives it again.
    for (TkyRepeatStripe *row : kyRepeatStripeContainer1->RepeatStripes()) {
        auto *member = static_cast<TkySZMRS_tag_base *>(row);
        member->SetOnNameChange(FTagChange);
        if (FHideNumber)
            member->kyLabel1->hide();
    }
}

TkySZM_tagok_adatai_kft::TkySZM_tagok_adatai_kft(QWidget *parent)
    : TkySZM_tagok_adatai(parent,
                          {StripeClass<TkySZMRS_tag_kft>(), nullptr, 2, 0, true, true, false})
{}

// One member and no buttons, so the user cannot add or delete a row.
TkySZM_tagok_adatai_egysz_kft::TkySZM_tagok_adatai_egysz_kft(QWidget *parent)
    : TkySZM_tagok_adatai(
          parent, {StripeClass<TkySZMRS_tag_egysz_kft>(), nullptr, 1, 0, false, false, false})
{}

TkySZM_tagok_adatai_kkt::TkySZM_tagok_adatai_kkt(QWidget *parent)
    : TkySZM_tagok_adatai(parent,
                          {StripeClass<TkySZMRS_tag_kkt>(), nullptr, 2, 0, true, true, false})
{}

TkySZM_tagok_adatai_zrt::TkySZM_tagok_adatai_zrt(QWidget *parent)
    : TkySZM_tagok_adatai(parent,
                          {StripeClass<TkySZMRS_tag_zrt>(), nullptr, 2, 0, true, true, false})
{}

// Reuses the row of the multi-member Zrt, whose UpdateSorszám would caption the only member
// "2.1."; the number is therefore hidden.
TkySZM_tagok_adatai_egysz_zrt::TkySZM_tagok_adatai_egysz_zrt(QWidget *parent)
    : TkySZM_tagok_adatai(parent,
                          {StripeClass<TkySZMRS_tag_zrt>(), nullptr, 1, 1, false, false, true})
{}

TkySZM_tarsasag_beltagja_bt::TkySZM_tarsasag_beltagja_bt(QWidget *parent)
    : TkySZM_tagok_adatai(parent, {StripeClass<TkySZMRS_tarsasag_beltagja_bt>(),
                                   "A társaság beltagja(i):", 2, 0, true, true, false})
{}

TkySZM_tarsasag_kultagja_bt::TkySZM_tarsasag_kultagja_bt(QWidget *parent)
    : TkySZM_tagok_adatai(parent, {StripeClass<TkySZMRS_tarsasag_kultagja_bt>(),
                                   "A társaság kültagja(i):", 2, 0, true, true, false})
{}

// ---- the sole trader ----------------------------------------------------------------------------

TkySZM_tag_adatai_ec::TkySZM_tag_adatai_ec(QWidget *parent)
    : TkySZMFrame<TEcTagAdatai>(parent)
    , kySZM_nev_an_cim1(new TkySZM_nev_an_cim(this))
{
    kySZM_nev_an_cim1->setObjectName(u"kySZM_nev_an_cim1"_s);
    int y = kySZM_nev_an_cim1->geometry().bottom() + 4;
    kyEdit1 = CaptionedEdit(this, u"Egyéni vállalkozói nyilvántartási száma:"_s, y, "kyEdit1");
    // y is below the taller of the caption and the edit: the caption may take two lines.
    resize(kTagokRowWidth, y);
    // Reports the name just as the member rows do, so a listener can treat the sole trader and a
    // member alike.
    connect(kySZM_nev_an_cim1->kyEdit1, &QLineEdit::textChanged, this, [this] {
        if (FTagChange)
            FTagChange(kySZM_nev_an_cim1->kyEdit1);
    });
}

// The controls are children that the QWidget base deletes after this body, so the bindings are
// released while both sides still exist.
TkySZM_tag_adatai_ec::~TkySZM_tag_adatai_ec()
{
    FMemberBindings.UnbindAll();
}

// Ties the controls to the given member. The earlier bindings are dropped first, so that a second
// call does not leave the controls tied to the previous member as well. The values lie at two
// levels, the name, the mother's name and the address under the natural person and the
// registration number on the member itself.
void TkySZM_tag_adatai_ec::AfterBinding(TEcTagAdatai *member)
{
    FMemberBindings.UnbindAll();
    TSzemélymutató *person = member->TermészetesSzemély->Személymutató;
    FMemberBindings.Bind(person->Név, kySZM_nev_an_cim1->kyEdit1);
    FMemberBindings.Bind(person->AnyjaNeve, kySZM_nev_an_cim1->kyEdit2);
    FMemberBindings.Bind(member->EgyéniVállalkozóiNyilvántartásiSzáma, kyEdit1);
    TkySZM_Address_field *field = kySZM_nev_an_cim1->kySZM_Address_field1;
    field->SetNodeHandler(person->Lakóhely->TagoltCím);
    // As in BindMember, the address field's release is recorded so that UnbindAll covers it too.
    FMemberBindings.Record([guarded = QPointer<TkySZM_Address_field>(field)] {
        if (guarded)
            guarded->UnassignControls();
    });
}

// The frame does not know of FMemberBindings, so they are released here, before the frame lets go
// of its own node.
void TkySZM_tag_adatai_ec::UnassignControls()
{
    FMemberBindings.UnbindAll();
    TkySZMFrame<TEcTagAdatai>::UnassignControls();
}

} // namespace contract

#include "moc_tagok.cpp"
