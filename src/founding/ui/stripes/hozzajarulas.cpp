/*
 * Builds the stripes that edit a contribution: its total, the cash part with a deadline or a place
 * of payment, and the repeated non-cash items. Constructors stack their parts with a running y
 * that the helpers move on, and a derived stripe continues from the height() its base left.
 * BuildContribution assembles the part common to the whole contributions from a cash stripe and a
 * row design, which each constructor picks for its element type. Where a derived stripe needs a
 * field its base type lacks, the binding casts the element and yields null if it does not fit.
 * UpdateHiba sets the red frames from the element's current state.
 */
#include "founding/ui/stripes/hozzajarulas.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

const QStringList kDeadlineHelp{u"A határidő naptári nap szerint meghatározandó úgy, "_s,
                                u"hogy az ne legyen későbbi, mint a törzstőke "_s,
                                u"befizetése kapcsán meghatározott határidő. "_s};
const QString kNonCashNaming = u"A nem pénzbeli vagyoni hozzájárulás"_s;

// Puts the stripe at y and moves y on by the stripe's own height, so the rows after it need no
// fixed offsets. The height is read after the caption is set, so a change the caption makes to it
// is counted.
TkyLOCommonMoneyType *HozzajarulasMoney(QWidget *parent, const QString &caption, int &y,
                                        const char *name)
{
    auto *money = new TkyLOCommonMoneyType(parent);
    money->setObjectName(QString::fromLatin1(name));
    money->SetCaption(caption);
    money->move(0, y);
    y += money->height();
    return money;
}

// One row takes 30 pixels whether or not help is given; an empty list just leaves out the info
// sign. The label gets a width 12 pixels short of the caption column, which keeps it clear of the
// date.
TkyDateSimple *Date(QWidget *parent, const QString &caption, int &y, const char *name,
                    const QStringList &help = {})
{
    pagedesign::Label(parent, caption, 8, y + 6, kCaptionColumn - 12);
    auto *date = new TkyDateSimple(parent);
    date->setObjectName(QString::fromLatin1(name));
    date->move(kCaptionColumn, y + 4);
    if (!help.isEmpty())
        pagedesign::Info(parent, help, kInfoColumn, y + 8);
    y += 30;
    return date;
}

// The place of payment: cash desk or payment account.
TkyRadioButtonGroup *PlaceOfPayment(QWidget *parent, int &y)
{
    TkyRadioButtonGroup *group = lodesign::RadioGroup(parent, "kyrgBefizetesHelye");
    pagedesign::Label(parent, u"A befizetés helye "_s, 8, y + 6, 0);
    // The second button starts 125 pixels after the first, which is 120 wide, so 5 pixels stay
    // between them.
    GroupButton(parent, group, u"Házipénztár "_s, u"HáziPénztár"_s, kCaptionColumn, y + 6, 120,
                "kyrbHaziPenztar");
    GroupButton(parent, group, u"Pénzforgalmi számla "_s, u"PénzforgalmiSzámla"_s,
                kCaptionColumn + 125, y + 6, 220, "kyrbPenzforgalmiSzamla");
    pagedesign::Info(parent, {u"Valamelyik kötelezően jelölendő "_s}, kInfoColumn, y + 8);
    y += 30;
    return group;
}

// Takes y by value, while PlaceOfPayment moves its y on. It therefore has to be called before
// PlaceOfPayment, with the top of the row; afterwards it would frame the row below. The frame
// covers y + 2 to y + 28 of the 30 pixels.
kyShape *PlaceMark(QWidget *parent, int y)
{
    return ErrorMark(parent, QRect(kCaptionColumn - 3, y + 2, 350, 26), u"shpBefizetesHelyeHiba"_s);
}

// The place of payment is marked while it is missing from a cash part that is required or
// holds data.
bool PlaceMissing(TkyNodeHandler *cash, TkyNodeHandler *place)
{
    // An optional cash part that holds nothing fails both inner tests and stays unmarked, while a
    // required one is marked even when it is still empty. A null pointer on either side gives
    // false.
    return cash && place && ErrorsShown(cash) && (cash->Mandatory() || cash->Changed()) &&
           place->NodeText().isEmpty();
}

} // namespace

// ---- TkyLOHozzajarulasPenzbeliVagyoniBetet ------------------------------------------------------

TkyLOHozzajarulasPenzbeliVagyoniBetet::TkyLOHozzajarulasPenzbeliVagyoniBetet(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOMoneyTypePenzbeliVagyoniBetet = HozzajarulasMoney(
        this, u"A pénzbeli vagyoni betét összege "_s, y, "kyLOMoneyTypePenzbeliVagyoniBetet");
    kyLOMoneyTypeBejegyzesigSzolgaltatando = HozzajarulasMoney(
        this, u"A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege "_s, y,
        "kyLOMoneyTypeBejegyzesigSzolgaltatando");
    // The only date here that passes the longer deadline help; the availability dates of the other
    // stripes explain just the calendar day.
    kydatesBefizetesHatarideje =
        Date(this, u"A befizetés határideje "_s, y, "kydatesBefizetesHatarideje", kDeadlineHelp);
    resize(kLOPaperWidth, y);
    Nest(kyLOMoneyTypePenzbeliVagyoniBetet, [](TPénzbeliVagyoniBetét *e) { return e->Összeg; });
    Nest(kyLOMoneyTypeBejegyzesigSzolgaltatando,
         [](TPénzbeliVagyoniBetét *e) { return e->BejegyzésigSzolgáltatandóÖsszeg; });
    Bind(kydatesBefizetesHatarideje,
         [](TPénzbeliVagyoniBetét *e) { return e->FennmaradóÖsszegBefizetésiHatáridő; });
}

TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::
    TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(QWidget *parent)
    : TkyLOHozzajarulasPenzbeliVagyoniBetet(parent)
{
    // The base constructor has already sized the stripe to its two amounts and the deadline, so
    // height() is the first free position.
    int y = height();
    shpBefizetesHelyeHiba = PlaceMark(this, y);
    kyrgBefizetesHelye = PlaceOfPayment(this, y);
    resize(kLOPaperWidth, y);
    // The mapping is declared for the base's element type, so the place of payment is reachable
    // only through a cast. A cash part without that field yields null and leaves the group with no
    // element.
    Bind(kyrgBefizetesHelye, [](TPénzbeliVagyoniBetét *e) -> IkyXMLHandlerComponent * {
        auto *withPlace = dynamic_cast<TPénzbeliVagyoniBetétBefizetésHelyével *>(e);
        return withPlace ? withPlace->BefizetésHelye : nullptr;
    });
    UseQueryStateHook();
}

void TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::UpdateHiba()
{
    // The cast gives null both without an element and for a cash part that has no place. The mark
    // is still set in that case, to hidden, so it cannot linger from an earlier element.
    auto *e = dynamic_cast<TPénzbeliVagyoniBetétBefizetésHelyével *>(Element());
    ShowErrorMark(shpBefizetesHelyeHiba, e && HookAssigned() && PlaceMissing(e, e->BefizetésHelye));
}

TkyLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::
    TkyLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOMoneyTypeOsszeg = HozzajarulasMoney(this, u"A pénzbeli vagyoni hozzájárulás összege "_s, y,
                                            "kyLOMoneyTypeOsszeg");
    // The mark goes first, while y still points at the place of payment's row.
    shpBefizetesHelyeHiba = PlaceMark(this, y);
    kyrgBefizetesHelye = PlaceOfPayment(this, y);
    kydsRendelkezesreBocsatas =
        Date(this, u"A rendelkezésre bocsátás ideje "_s, y, "kydsRendelkezesreBocsatas",
             {u"Naptári nap szerint meghatározandó"_s});
    resize(kLOPaperWidth, y);
    Nest(kyLOMoneyTypeOsszeg,
         [](TPénzbeliVagyoniBetétRendelkezésreBocsátással *e) { return e->Összeg; });
    Bind(kyrgBefizetesHelye,
         [](TPénzbeliVagyoniBetétRendelkezésreBocsátással *e) { return e->BefizetésHelye; });
    Bind(kydsRendelkezesreBocsatas,
         [](TPénzbeliVagyoniBetétRendelkezésreBocsátással *e) { return e->RendelkezésreBocsátás; });
    UseQueryStateHook();
}

void TkyLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::UpdateHiba()
{
    // No cast is needed, because this stripe is typed directly on the element that has the place.
    auto *e = Element();
    ShowErrorMark(shpBefizetesHelyeHiba, e && HookAssigned() && PlaceMissing(e, e->BefizetésHelye));
}

// ---- rows ---------------------------------------------------------------------------------------

TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::
    TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 60);
    pagedesign::Label(this, u"Megnevezés: "_s, 8, 6, 0);
    kymemTorzsbetetNemPenzbeliMegnevezes = pagedesign::Memo(this, kCaptionColumn, 4, 350, 24);
    kymemTorzsbetetNemPenzbeliMegnevezes->setObjectName(u"kymemTorzsbetetNemPenzbeliMegnevezes"_s);
    pagedesign::Info(this, {u"Szükség esetén kitöltendő "_s}, kInfoColumn - 18, 8);
    // The memo ends at 4 + 24 = 28, so the amount starts at 30; from there y gives the final
    // height, which replaces the 60 set at the top.
    int y = 30;
    kyLOMoneyTorzsbetetNemPenzbeliOsszeg = HozzajarulasMoney(
        this, u"A hozzájárulás összege "_s, y, "kyLOMoneyTorzsbetetNemPenzbeliOsszeg");
    resize(kLOPaperWidth, y);
    // Switched on once the rows are in place and the stripe has its size, so the designed 24
    // pixels are the height the memo starts from.
    kymemTorzsbetetNemPenzbeliMegnevezes->SetAutoHeight(true);
    Bind(
        kymemTorzsbetetNemPenzbeliMegnevezes,
        [](TNemPénzbeliVagyoniHozzájárulás *e) { return e->Megnevezés; }, true);
    Nest(kyLOMoneyTorzsbetetNemPenzbeliOsszeg,
         [](TNemPénzbeliVagyoniHozzájárulás *e) { return e->Érték; });
}

TkyLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::
    TkyLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas(QWidget *parent)
    : TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(parent)
{
    // Continues under the name and the amount that the base has laid out.
    int y = height();
    kydsRendelkezesreBocsatas =
        Date(this, u"A rendelkezésre bocsátás ideje "_s, y, "kydsRendelkezesreBocsatas",
             {u"Naptári nap szerint meghatározandó"_s});
    resize(kLOPaperWidth, y);
    Bind(kydsRendelkezesreBocsatas,
         [](TNemPénzbeliVagyoniHozzájárulás *e) -> IkyXMLHandlerComponent * {
             // The base's bindings work with the plain item type, and only this derived one has
             // the date. For a plain item the date control gets no element, while the name and the
             // amount still work.
             auto *tag = dynamic_cast<TTagNemPénzbeliVagyoniHozzájárulás *>(e);
             return tag ? tag->RendelkezésreBocsátás : nullptr;
         });
}

TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::
    TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(QWidget *parent)
    : TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(parent)
{
    // Two lines: "alapításkor", or after the registration by a date.
    const int y = height();
    pagedesign::Label(this, u"Rendelkezésre bocsátás időpontja: "_s, 8, y + 6, 0);
    kycbAlapitaskor = pagedesign::CheckBox(this, u"alapításkor"_s, u"true"_s, QString(),
                                           kCaptionColumn + 4, y + 4, 0);
    kycbAlapitaskor->setObjectName(u"kycbAlapitaskor"_s);
    // The second line reads as one sentence around the date. Each piece starts at the measured
    // right edge of the piece before it, so a change of caption or font moves the rest along.
    TkyLabel *after =
        pagedesign::Label(this, u"cégbejegyzést követően, "_s, kCaptionColumn + 4, y + 32, 0);
    kydsDatumig = new TkyDateSimple(this);
    kydsDatumig->setObjectName(u"kydsDatumig"_s);
    kydsDatumig->move(pagedesign::RightOf(after), y + 30);
    pagedesign::Label(this, u"-ig "_s, pagedesign::RightOf(kydsDatumig, 2), y + 32, 0);
    pagedesign::Info(this,
                     {u"Vagy az 'alapításkor' jelölendő, vagy a rendelkezésre "_s,
                      u"bocsájtás határideje kitöltendő. "_s},
                     kInfoColumn - 18, y + 8);
    // One frame from y + 1 to y + 55 surrounds both lines, because the error belongs to the pair
    // and not to either field.
    shpRendelkezesreBocsatasHiba =
        ErrorMark(this, QRect(kCaptionColumn - 1, y + 1, kInfoColumn - kCaptionColumn - 22, 54),
                  u"shpRendelkezesreBocsatasHiba"_s);
    resize(kLOPaperWidth, y + 58);
    // Both controls reach through the same RendelkezésreBocsátás, so the box and the date are two
    // fields of one sub-element, which Availability() returns for the handlers.
    Bind(kycbAlapitaskor, [](TNemPénzbeliVagyoniHozzájárulás *e) -> IkyXMLHandlerComponent * {
        auto *r = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(e);
        return r ? r->RendelkezésreBocsátás->Alapításkor : nullptr;
    });
    Bind(kydsDatumig, [](TNemPénzbeliVagyoniHozzájárulás *e) -> IkyXMLHandlerComponent * {
        auto *r = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(e);
        return r ? r->RendelkezésreBocsátás->Dátumig : nullptr;
    });
    UseQueryStateHook();
}

// Looks the sub-element up again on every call, so the change handlers need not keep a pointer
// that a new element would make stale. Null when there is no element or the item is of the plain
// type.
TRendelkezésreBocsátás *
TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::Availability() const
{
    auto *r = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(Element());
    return r ? r->RendelkezésreBocsátás : nullptr;
}

void TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::AssignMore(
    TNemPénzbeliVagyoniHozzájárulás *)
{
    TRendelkezésreBocsátás *availability = Availability();
    if (!availability)
        return;
    // Ticking the box clears the date; unticking it fails IsTrue() and leaves the date alone.
    // Clearing the date is itself a change and would fire the second watch, where
    // ClearingPartner() stops it. Without that test the echo would clear the box just ticked.
    WatchChanges(availability->Alapításkor, [this] {
        TRendelkezésreBocsátás *a = Availability();
        if (a && ControlsAssigned() && !ClearingPartner() && a->Alapításkor->IsTrue())
            ClearPartner(a->Dátumig);
    });
    // There is no test for content on this side: any change of the date that does not come from
    // clearing a partner empties the box.
    WatchChanges(availability->Dátumig, [this] {
        TRendelkezésreBocsátás *a = Availability();
        if (a && ControlsAssigned() && !ClearingPartner())
            ClearPartner(a->Alapításkor);
    });
}

void TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::UpdateHiba()
{
    TNemPénzbeliVagyoniHozzájárulás *item = Element();
    TRendelkezésreBocsátás *a = Availability();
    bool show = false;
    // Equal emptiness is the error: true == true when both are empty, false == false when both are
    // filled. If just one is given the two sides differ and the frame stays hidden.
    if (item && a && HookAssigned() && ErrorsShown(item))
        show = a->Alapításkor->NodeText().isEmpty() == a->Dátumig->NodeText().isEmpty();
    // Called on every path, so the frame also disappears when the element is gone or errors are
    // not shown.
    ShowErrorMark(shpRendelkezesreBocsatasHiba, show);
}

// ---- whole contributions ------------------------------------------------------------------------

template<class E>
TkyLOContributionStripe<E>::TkyLOContributionStripe(QWidget *parent)
    : TkyLOFrame<E>(parent)
{}

// Stacks the total, the cash part and the non-cash list from y down and leaves y under them, so
// the caller can add rows or set the height. Both parts must arrive fully built, since their
// heights decide the layout, and cashPart must already be a child of this stripe, as it is not
// reparented here. The total comes as a function because its field is Összege in
// TVagyoniHozzájárulás and Összeg in the other three types.
template<class E>
void TkyLOContributionStripe<E>::BuildContribution(
    const QString &amountCaption, TkyStripe *cashPart, TkyLORepeatStripe *designRow,
    std::function<IkyXMLHandlerComponent *(E *)> amount,
    std::function<IkyXMLHandlerComponent *(E *)> cash, int &y)
{
    FAmount = HozzajarulasMoney(this, amountCaption, y, "kyLOCommonMoneyTypeOsszeg");
    FCashPart = cashPart;
    FCashPart->setObjectName(u"kyLOPenzbeliVagyoniBetet"_s);
    FCashPart->move(0, y);
    y += FCashPart->height();
    pagedesign::Label(this, u"Nem pénzbeli vagyoni hozzájárulás "_s, 8, y + 4, 0);
    pagedesign::Info(this,
                     {u"Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. "_s,
                      u"Több nem pénzbeli vagyoni hozzájárulás esetén bővíthető. "_s},
                     kInfoColumn, y + 6);
    y += 26;
    FNonCash = new TkyLORepeatStripeContainer(this);
    FNonCash->setObjectName(u"kyLORSCNemPenzbeli"_s);
    // The container starts with the height of a single row, the one the design row shows.
    FNonCash->setGeometry(0, y, kLOPaperWidth, designRow->height());
    // The caller had to build the row under the stripe, because the container did not exist yet;
    // here it moves to its real parent.
    designRow->setParent(FNonCash);
    y += FNonCash->height();
    // The base class depends on E, so its members are found only through this->; an unqualified
    // Nest or Container would not be looked up there. The two functions are moved because they are
    // not used again.
    this->Nest(FAmount, std::move(amount));
    this->Nest(FCashPart, std::move(cash));
    // The list is read straight from E, so an element type used with this template needs a
    // NemPénzbeliVagyoniHozzájárulás that offers get().
    this->Container(
        FNonCash, designRow, [](E *e) { return e->NemPénzbeliVagyoniHozzájárulás.get(); },
        kNonCashNaming);
}

TkyLOHozzajarulasVagyoniHozzajarulas::TkyLOHozzajarulasVagyoniHozzajarulas(QWidget *parent)
    : TkyLOContributionStripe(parent)
{
    int y = 0;
    // Cash and non-cash parts both ask for the day they are made available, the cash part also for
    // the place of payment. The parts are created inside the call, which does no harm, since
    // BuildContribution alone places them.
    BuildContribution(
        u"A vagyoni hozzájárulás összege "_s,
        new TkyLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(this),
        new TkyLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas(this),
        [](TVagyoniHozzájárulás *e) { return e->Összege; },
        [](TVagyoniHozzájárulás *e) { return e->PénzbeliVagyoniBetét; }, y);
    resize(kLOPaperWidth, y);
}

TkyLOHozzajarulasTorzsBetet::TkyLOHozzajarulasTorzsBetet(QWidget *parent)
    : TkyLOContributionStripe(parent)
{
    int y = 0;
    // The cash part has a deadline and a place of payment, and each non-cash row asks for either
    // the founding or a date.
    BuildContribution(
        u"A tag törzsbetétjének mértéke "_s,
        new TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(this),
        new TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(this),
        [](TTörzsBetét *e) { return e->Összeg; },
        [](TTörzsBetét *e) { return e->PénzbeliVagyoniBetét; }, y);
    resize(kLOPaperWidth, y);
}

TkyLOHozzajarulasETorzsBetet::TkyLOHozzajarulasETorzsBetet(QWidget *parent)
    : TkyLOContributionStripe(parent)
{
    int y = 0;
    // Same cash part as for TTörzsBetét, but with the plain rows: a non-cash item has a name and
    // an amount here, and no time of availability.
    BuildContribution(
        u"A törzsbetét összege "_s,
        new TkyLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(this),
        new TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(this),
        [](TETörzsBetét *e) { return e->Összeg; },
        [](TETörzsBetét *e) { return e->PénzbeliVagyoniBetét; }, y);
    resize(kLOPaperWidth, y);
}

TkyLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::
    TkyLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek(QWidget *parent)
    : TkyLOFrame(parent)
{
    pagedesign::Label(this, u"A részvényest megillető részvények darabszáma "_s, 8, 4, 0);
    int y = 26;
    const QStringList help{u"A darabszám számmal és betűvel megadva"_s};
    // Makes one number stripe at y and moves y past it. Capturing by reference is fine, because
    // the lambda is used only inside this constructor, while y and help still exist.
    auto number = [this, &y, &help](const QString &caption, const char *name) {
        auto *n = new TkyLOCommonNumber(this);
        n->setObjectName(QString::fromLatin1(name));
        n->SetCaption(caption);
        n->SetHelp(help);
        n->move(0, y);
        y += n->height();
        return n;
    };
    kyLOCNumPenzbeliVagyoniHjUtan =
        number(u"A pénzbeli vagyoni hozzájárulás után "_s, "kyLOCNumPenzbeliVagyoniHjUtan");
    kyLOCNumNemPenzbeliVagyoniHjUtan =
        number(u"A nem pénzbeli vagyoni hozzájárulás után "_s, "kyLOCNumNemPenzbeliVagyoniHjUtan");
    kyLOCNumOsszesen = number(u"Összesen "_s, "kyLOCNumOsszesen");
    resize(kLOPaperWidth, y);
    Nest(kyLOCNumPenzbeliVagyoniHjUtan,
         [](TRészvények *e) { return e->PénzbeliVagyoniHozzájárulásUtán; });
    Nest(kyLOCNumNemPenzbeliVagyoniHjUtan,
         [](TRészvények *e) { return e->NemPénzbeliVagyoniHozzájárulásUtán; });
    // The total is a field of its own, bound like the two above it; nothing here adds them up.
    Nest(kyLOCNumOsszesen, [](TRészvények *e) { return e->Összesen; });
}

TkyLOHozzajarulasZrtVagyoniHozzajarulas::TkyLOHozzajarulasZrtVagyoniHozzajarulas(QWidget *parent)
    : TkyLOContributionStripe(parent)
{
    int y = 0;
    // The cash part is the base stripe without a place of payment, so this contribution has no
    // such row or mark.
    BuildContribution(
        u"A vagyoni hozzájárulás összege "_s, new TkyLOHozzajarulasPenzbeliVagyoniBetet(this),
        new TkyLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(this),
        [](TZrtVagyoniHozzájárulás *e) { return e->Összeg; },
        [](TZrtVagyoniHozzájárulás *e) { return e->PénzbeliVagyoniBetét; }, y);
    // Created after BuildContribution, because only then does y tell where the non-cash list ends.
    kyLOHozzajarulasReszvenyek = new TkyLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek(this);
    kyLOHozzajarulasReszvenyek->setObjectName(u"kyLOHozzajarulasReszvenyek"_s);
    // A gap below the non-cash rows: a sibling starting right at a growing container's edge
    // would stay put while a row above it grows.
    y += 6;
    kyLOHozzajarulasReszvenyek->move(0, y);
    y += kyLOHozzajarulasReszvenyek->height();
    resize(kLOPaperWidth, y);
    Nest(kyLOHozzajarulasReszvenyek, [](TZrtVagyoniHozzájárulás *e) { return e->Részvények; });
}

// The member bodies of the template are defined in this .cpp, so each element type is instantiated
// here explicitly. A stripe for a further type needs its own line, or other translation units that
// use the template's members may fail to link.
template class TkyLOContributionStripe<TVagyoniHozzájárulás>;
template class TkyLOContributionStripe<TTörzsBetét>;
template class TkyLOContributionStripe<TETörzsBetét>;
template class TkyLOContributionStripe<TZrtVagyoniHozzájárulás>;

} // namespace founding

#include "moc_hozzajarulas.cpp"
