/*
 * Builds the form stripes for a company's general data and ties their inputs to fields of the
 * bound model element. A constructor lays its controls out from top to bottom, then registers
 * accessors that fetch each field from whichever element is bound. The stripe with the short names
 * runs the base constructor with a gap reserved and fills that gap afterwards. Sites and branches
 * are repeating rows, each kind given to its container as a design row. While an element is
 * assigned, handlers keep the two places of the central administration exclusive, and UpdateHiba
 * decides which red frames show.
 */
#include "founding/ui/stripes/altalanos.h"

#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::GrowingMemo, lodesign::Hint, lodesign::TrueBox;

namespace {

constexpr int kAltalanosColumn = 250; // right of the longest caption
constexpr int kAltalanosLineWidth = 360;
const QString kIfNeeded = u"Szükség esetén kitöltendő "_s;
const QString kRequired = u"Kitöltése kötelező "_s;

// The caption and the help sit 4 pixels below the memo's top, so that they line up with its first
// line. The caller keeps the returned memo to bind it and to switch on its automatic height.
TkyMemo *CaptionedMemo(QWidget *parent, const QString &caption, const QString &help, int y,
                       const char *name)
{
    Caption(parent, caption, 8, y + 4);
    Hint(parent, {help}, y + 4);
    return GrowingMemo(parent, name, kAltalanosColumn, y, kAltalanosLineWidth);
}

// The width follows from x, so the right edge stays at 250 + 360 = 610 wherever the input starts:
// x = 250 gives a width of 360, x = 290 gives 320.
TkyLOAddressInput *CaptionedAddress(QWidget *parent, const QString &caption, int x, int y,
                                    const char *name)
{
    Caption(parent, caption, 8, y + 5);
    auto *input = new TkyLOAddressInput(parent);
    input->setObjectName(QString::fromLatin1(name));
    input->setGeometry(x, y, kAltalanosColumn + kAltalanosLineWidth - x, 27);
    return input;
}

// The container takes its height from the design row, so the row must have its own size before
// this is called; both row constructors resize themselves first.
TkyLORepeatStripeContainer *Rows(QWidget *parent, TkyLORepeatStripe *designRow, int y,
                                 const char *name)
{
    auto *container = new TkyLORepeatStripeContainer(parent);
    container->setObjectName(QString::fromLatin1(name));
    container->setGeometry(0, y, kLOPaperWidth, designRow->height());
    // The row was constructed with the stripe as its parent; from here on it belongs to the
    // container and its position counts from there.
    designRow->setParent(container);
    return container;
}

} // namespace

// ---- rows ---------------------------------------------------------------------------------------

TkyLORSAltalanosTelephely::TkyLORSAltalanosTelephely(QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 34);
    kyLOAddressInput =
        CaptionedAddress(this, u"Telephely: "_s, kAltalanosColumn, 3, "kyLOAddressInput");
    Hint(this, {kIfNeeded}, 8);
    Nest(kyLOAddressInput, [](TTagoltCím *e) { return e->TagoltCím; });
}

TkyLORSAltalanosFioktelep::TkyLORSAltalanosFioktelep(QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 66);
    kymemFioktelepNeve =
        CaptionedMemo(this, u"Fióktelep neve: "_s, kIfNeeded, 3, "kymemFioktelepNeve");
    kyLOAddressInput =
        CaptionedAddress(this, u"Fióktelep címe: "_s, kAltalanosColumn, 34, "kyLOAddressInput");
    kymemFioktelepNeve->SetAutoHeight(true);
    Bind(
        kymemFioktelepNeve, [](TFióktelep *e) { return e->Név; }, true);
    // The address lies one level deeper than in a site row: the branch holds an address element,
    // and the input edits the divided form inside that.
    Nest(kyLOAddressInput, [](TFióktelep *e) { return e->Cím->TagoltCím; });
}

// ---- TkyLOAltalanosVHIAltalanosAdatok -----------------------------------------------------------

TkyLOAltalanosVHIAltalanosAdatok::TkyLOAltalanosVHIAltalanosAdatok(QWidget *parent)
    : TkyLOAltalanosVHIAltalanosAdatok(parent, 0)
{}

// extraHeight opens a gap between the foreign name and the seat, and all that follows moves down
// by it. With 0 the seat stands at 68 and the frame ends up 278 high; with 64 the seat stands at
// 132 and the height is 342.
TkyLOAltalanosVHIAltalanosAdatok::TkyLOAltalanosVHIAltalanosAdatok(QWidget *parent, int extraHeight)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 400); // the final height below; the memos grow from there
    int y = 4;
    kymemName = CaptionedMemo(this, u"Cégnév: "_s, kRequired, y, "kymemName");
    y += 32;
    kymemForeignName =
        CaptionedMemo(this, u"Idegen nyelvű cégnév: "_s, kIfNeeded, y, "kymemForeignName");
    y += 32;
    // Kept before the gap is added: 4 + 32 + 32 = 68, the top of the first derived row.
    FExtraTop = y;
    y += extraHeight;
    kyloaiSzekhely = CaptionedAddress(this, u"Székhely: "_s, kAltalanosColumn, y, "kyloaiSzekhely");
    Hint(this, {kRequired}, y + 5);
    y += 34;

    Caption(this, u"A központi ügyintézés "_s, 8, y + 4);
    Hint(this, {u"Valamelyik pont kötelezően választandó. "_s}, y + 4);
    kycbHelyeMegegyezikASzekhellyel =
        TrueBox(this, "kycbHelyeMegegyezikASzekhellyel", u"helye megegyezik a székhellyel "_s,
                kAltalanosColumn, y + 4);
    TkyLabel *címe = Caption(this, u"címe: "_s, kAltalanosColumn, y + 35);
    // The caption is empty because the label before it already serves as one; the input starts 2
    // pixels to the right of that label.
    kyloaiAKozpontiUgyintezesCime = CaptionedAddress(this, QString(), pagedesign::RightOf(címe, 2),
                                                     y + 30, "kyloaiAKozpontiUgyintezesCime");
    // The frame encloses both choices. With y = 102 it spans 102 to 164, around the box at 106 and
    // the address from 132 to 159.
    shpKozpontiUgyintezesHiba =
        ErrorMark(this, {kAltalanosColumn - 6, y, kAltalanosLineWidth + 12, 62},
                  u"shpKozpontiUgyintezesHiba"_s);
    y += 66;

    auto *site = new TkyLORSAltalanosTelephely(this);
    site->setObjectName(u"kyLORSTelephely"_s);
    // Rows reads the height the row has now, 34, so y moves on by 34 + 6 = 40 to the branches.
    kyLORSCTelephely = Rows(this, site, y, "kyLORSCTelephely");
    // A gap below each container: a sibling starting right at a growing stripe's edge stays put.
    y += kyLORSCTelephely->height() + 6;
    auto *branch = new TkyLORSAltalanosFioktelep(this);
    branch->setObjectName(u"kyLORSFioktelep"_s);
    kyLORSCFioktelep = Rows(this, branch, y, "kyLORSCFioktelep");
    y += kyLORSCFioktelep->height();
    resize(kLOPaperWidth, y + 4);
    kymemName->SetAutoHeight(true);
    kymemForeignName->SetAutoHeight(true);

    Bind(kymemName, [](TVHIÁltalánosAdatok *e) { return e->Cégnév; });
    Bind(kymemForeignName, [](TVHIÁltalánosAdatok *e) { return e->CégIdegenNeve; });
    Nest(kyloaiSzekhely, [](TVHIÁltalánosAdatok *e) { return e->Székhely->TagoltCím; });
    Bind(kycbHelyeMegegyezikASzekhellyel,
         [](TVHIÁltalánosAdatok *e) { return e->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel; });
    Nest(kyloaiAKozpontiUgyintezesCime,
         [](TVHIÁltalánosAdatok *e) { return e->KözpontiÜgyintézésHelye->Cím->TagoltCím; });
    // The first accessor yields the sequence whose elements become rows, the last one the element
    // that holds this sequence. The branches below follow the same pattern.
    Container(
        kyLORSCTelephely, site,
        [](TVHIÁltalánosAdatok *e) { return e->CégTelephelyek->Telephely.get(); }, u"A telephely"_s,
        [](TVHIÁltalánosAdatok *e) { return e->CégTelephelyek; });
    Container(
        kyLORSCFioktelep, branch,
        [](TVHIÁltalánosAdatok *e) { return e->CégFióktelepek->Fióktelep.get(); }, u"A fióktelep"_s,
        [](TVHIÁltalánosAdatok *e) { return e->CégFióktelepek; });
    UseQueryStateHook();

    // The two places exclude each other: ticking the seat clears the address, an address clears
    // the tick. Only while bound, so values pushed in by the binding clear nothing.
    kycbHelyeMegegyezikASzekhellyel->SetOnCheckChanged([this](QObject *) {
        if (ControlsAssigned() && kycbHelyeMegegyezikASzekhellyel->Checked())
            kyloaiAKozpontiUgyintezesCime->Clear();
    });
}

// This is the other half of the exclusion set up in the constructor. The handler asks for
// Element() when it runs instead of capturing the parameter, so it acts on the element bound at
// that moment. Clearing the tick does not clear the new address in turn, because the box's handler
// acts only when the box is checked.
void TkyLOAltalanosVHIAltalanosAdatok::AssignMore(TVHIÁltalánosAdatok *)
{
    kyloaiAKozpontiUgyintezesCime->SetOnMemoFilled([this](TkyLOAddressInput *) {
        if (TVHIÁltalánosAdatok *e = Element(); e && ControlsAssigned())
            e->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel->Clear();
    });
}

// An empty handler replaces the one from AssignMore, so a later change of the address input no
// longer reaches for an element.
void TkyLOAltalanosVHIAltalanosAdatok::UnassignMore()
{
    kyloaiAKozpontiUgyintezesCime->SetOnMemoFilled({});
}

// One of the two places is enough: the mark goes as soon as either field counts as changed.
// Without an element, or without the hook, show stays false and the mark is hidden.
void TkyLOAltalanosVHIAltalanosAdatok::UpdateHiba()
{
    const TVHIÁltalánosAdatok *e = Element();
    bool show = false;
    if (e && HookAssigned()) {
        const TKözpontiÜgyintézésHelye *place = e->KözpontiÜgyintézésHelye;
        show = !place->MegegyezikASzekhellyel->Changed() && !place->Cím->Changed();
    }
    ShowErrorMark(shpKozpontiUgyintezesHiba, show);
}

// ---- TkyLOAltalanosAltalanosAdatok --------------------------------------------------------------

TkyLOAltalanosAltalanosAdatok::TkyLOAltalanosAltalanosAdatok(QWidget *parent)
    : TkyLOAltalanosVHIAltalanosAdatok(parent, 64)
{
    // The base constructor has finished, so FExtraTop is set. The rows stand at 68 and 100 and use
    // up the 2 x 32 = 64 pixels reserved, which puts the seat right after them at 132.
    kymemShortName =
        CaptionedMemo(this, u"Rövidített cégnév: "_s, kIfNeeded, FExtraTop, "kymemShortName");
    kymemForeignShortName = CaptionedMemo(this, u"Idegen nyelvű rövidített cégnév: "_s, kIfNeeded,
                                          FExtraTop + 32, "kymemForeignShortName");
    kymemShortName->SetAutoHeight(true);
    kymemForeignShortName->SetAutoHeight(true);
    // Created with an empty rectangle, since its place depends on the memos; PlaceShortNamesMark
    // sets it before UpdateHiba shows it.
    shpRovidNevekHiba = ErrorMark(this, {}, u"shpRovidNevekHiba"_s);
    // The frame grows with the memos as they grow with their text.
    for (TkyMemo *memo : {kymemShortName, kymemForeignShortName})
        memo->SetOnHeightChanged([this](QObject *, int) { PlaceShortNamesMark(); });
    // Made after the seat, they stand above it: Tab takes them between the foreign name and the
    // seat, as they stand.
    setTabOrder(kymemForeignName, kymemShortName);
    // Qt puts the second widget right behind the first, so the pairs must be given in this order.
    // The other way round, the first short name would move up alone and leave this one behind.
    setTabOrder(kymemShortName, kymemForeignShortName);
}

void TkyLOAltalanosAltalanosAdatok::UpdateHiba()
{
    TkyLOAltalanosVHIAltalanosAdatok::UpdateHiba();
    // The two short names exclude each other: both given, both are framed, around their memos
    // as tall as they have grown.
    const auto *e = dynamic_cast<const TÁltalánosAdatok *>(Element());
    // The cast yields null both when nothing is bound and when the element is not of the
    // companies' type, so e guards the two fields that only that type has.
    const bool both =
        e && HookAssigned() && e->CégRövidNeve->Changed() && e->CégIdegenRövidNeve->Changed();
    PlaceShortNamesMark();
    ShowErrorMark(shpRovidNevekHiba, both);
}

// The union of both memos is widened by 4 pixels at the sides and 3 above and below. Memos 360
// wide starting at 250 and 68 give a frame that starts at 246 and 65 and is 368 wide. The height
// follows whatever the memos have grown to.
void TkyLOAltalanosAltalanosAdatok::PlaceShortNamesMark()
{
    shpRovidNevekHiba->setGeometry(
        (kymemShortName->geometry() | kymemForeignShortName->geometry()).adjusted(-4, -3, 4, 3));
}

// The base call installs the address handler and must stay. The short names are bound here and not
// in the constructor, because the accessors there receive the base element type, which lacks these
// fields.
void TkyLOAltalanosAltalanosAdatok::AssignMore(TVHIÁltalánosAdatok *element)
{
    TkyLOAltalanosVHIAltalanosAdatok::AssignMore(element);
    if (auto *general = dynamic_cast<TÁltalánosAdatok *>(element)) {
        Bindings().Bind(general->CégRövidNeve, kymemShortName);
        Bindings().Bind(general->CégIdegenRövidNeve, kymemForeignShortName);
    }
}

} // namespace founding

#include "moc_altalanos.cpp"
