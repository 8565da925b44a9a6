/*
 * Builds the form stripes for a company's capital and shares. The constructors stack amount,
 * count, rate and list stripes with a running y, then tie them to parts of the model element
 * through accessor lambdas. The helpers place a child at y and move y past it, so the order of the
 * calls is the order on the paper, and the final y becomes the stripe's height. Nest hands a
 * sub-element to a child stripe, Bind ties a single control, and Container takes a design row for
 * a sequence. The one-member Zrt's shares extend the finished Zrt stripe and pass two further
 * counts on by hand, from SetNodeHandler through AssignMore to UnassignMore.
 */
#include "founding/ui/stripes/toke.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/hozzajarulas.h"
#include "founding/ui/stripes/konyvvizsgalo.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/pagedesign.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::AmountHelp, lodesign::Caption, lodesign::Hint, lodesign::Number, lodesign::Radio,
    lodesign::RadioGroup;

namespace {

// The amount hints with the "must be filled in" line put before them; for the amounts that may not
// stay empty.
const QStringList kRequiredAmountHelp = QStringList{u"Kitöltése kötelező."_s} + AmountHelp();
const QStringList kCountHelp{u"A darabszám számmal és betűvel megadva"_s};
const QStringList kListHelp{u"Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. "_s,
                            u"Több nem pénzbeli vagyoni hozzájárulás esetén bővíthető. "_s};

// y is both input and output: the stripe is placed at y, and y then moves down by its height, so
// two calls in a row with stripes of height h land at 0 and h and leave y at 2h. The height is
// read after the caption and the help are set. The parent owns the stripe through Qt, so callers
// keep a plain pointer.
TkyLOCommonMoneyType *TokeMoney(QWidget *parent, const QString &caption, int &y, const char *name,
                                const QStringList &help = AmountHelp())
{
    auto *money = new TkyLOCommonMoneyType(parent);
    money->setObjectName(QString::fromLatin1(name));
    money->SetCaption(caption);
    money->kyinfoOsszeg->SetFormattedHint(help);
    money->move(0, y);
    y += money->height();
    return money;
}

// The counterpart of TokeMoney for counts, with the same contract for y; the help is fixed because
// the counts here share one hint.
TkyLOCommonNumber *Count(QWidget *parent, const QString &caption, int &y, const char *name)
{
    auto *number = new TkyLOCommonNumber(parent);
    number->setObjectName(QString::fromLatin1(name));
    number->SetCaption(caption);
    number->SetHelp(kCountHelp);
    number->move(0, y);
    y += number->height();
    return number;
}

// The rate of a contribution in kind: at most five characters, two of them decimals.
TkyNumEdit *Rate(QWidget *parent, int &y)
{
    TkyLabel *caption = Caption(parent, u"A nem pénzbeli vagyoni hozzájárulás aránya "_s, 8, y + 4);
    // Right of its caption, which is wider than the caption column.
    const int x = std::max(kCaptionColumn, pagedesign::RightOf(caption, 4));
    // The edit's place depends on the measured caption and the percent sign's on the edit, so the
    // three have to be created in this order.
    TkyNumEdit *rate = Number(parent, "kyneAranya", x, y + 2, 60, u"Százalékos adattal megadva"_s);
    // The limit counts the decimal separator too: "12.34" and "100" fit in five characters,
    // "100.25" does not.
    rate->setMaxLength(5);
    rate->SetDecimalPointAllowed(true);
    rate->SetMaxFracDigits(2);
    Caption(parent, u"% "_s, pagedesign::RightOf(rate, 4), y + 4);
    pagedesign::Info(parent,
                     {u"Nem pénzbeli vagyoni hozzájárulás  esetén "_s,
                      u"kötelezően kitöltendő, százalékos adattal megadva. "_s},
                     kInfoColumn, y + 4);
    y += 28;
    return rate;
}

// The list of contributions in kind under its caption, with its design row.
TkyLORepeatStripeContainer *InKindRows(QWidget *parent, const QString &caption, int &y,
                                       TkyLORepeatStripe *&designRow)
{
    // The caption takes 26 units and the list follows: entering with y = 100 puts the caption at
    // 104 and the list at 126, and with a row 60 high y leaves as 188.
    Caption(parent, caption, 8, y + 4);
    pagedesign::Info(parent, kListHelp, kInfoColumn, y + 4);
    y += 26;
    auto *rows = new TkyLORepeatStripeContainer(parent);
    rows->setObjectName(u"kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas"_s);
    // The design row is a child of the container, not of the stripe, and has to exist before the
    // container is sized, because the empty list is given exactly one row's height.
    auto *row = new TkyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(rows);
    row->setObjectName(u"kyLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas"_s);
    rows->setGeometry(0, y, kLOPaperWidth, row->height());
    // A gap below: a sibling starting right at a growing stripe's edge stays put.
    y += row->height() + 2;
    // Handed back separately because the caller needs the row again for its Container call, which
    // also takes an accessor typed to the caller's own element.
    designRow = row;
    return rows;
}

// Shared by the two Container calls below, so that contributions in kind are named alike for a
// one-member Zrt and a sole proprietorship.
const QString kTokeInKindNaming = u"A nem pénzbeli vagyoni hozzájárulás"_s;

} // namespace

// ---- contributions in kind ----------------------------------------------------------------------

TkyLOTokeNemPenzbeliVagyoniHozzajarulas::TkyLOTokeNemPenzbeliVagyoniHozzajarulas(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOMoneyTypeOsszege = TokeMoney(this, u"A nem pénzbeli vagyoni hozzájárulás összege "_s, y,
                                     "kyLOMoneyTypeOsszege");
    kyneAranya = Rate(this, y);
    resize(kLOPaperWidth, y);
    // The amount is a stripe of its own and gets a sub-element through Nest; the rate is a single
    // edit and is tied directly with Bind.
    Nest(kyLOMoneyTypeOsszege, [](TTőkeNemPénzbeliVagyoniHozzájárulás *e) { return e->Összege; });
    Bind(kyneAranya, [](TTőkeNemPénzbeliVagyoniHozzájárulás *e) { return e->Aránya; });
}

TkyLOTokeZrtNemPenzbeliVagyoniHozzajarulas::TkyLOTokeZrtNemPenzbeliVagyoniHozzajarulas(
    QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOMoneyTypeOsszege = TokeMoney(this, u"A nem pénzbeli vagyoni hozzájárulás összege "_s, y,
                                     "kyLOMoneyTypeOsszege");
    kyneAranya = Rate(this, y);
    // The valuation comes last, below the amount and the rate, and its own height decides how tall
    // this stripe gets; a change of its layout needs no change here.
    kyLOTokeNemPenzbeliVagyoniHozzajarulasE = new TkyLOTokeNemPenzbeliVagyoniHozzajarulasE(this);
    kyLOTokeNemPenzbeliVagyoniHozzajarulasE->setObjectName(
        u"kyLOTokeNemPenzbeliVagyoniHozzajarulasE"_s);
    kyLOTokeNemPenzbeliVagyoniHozzajarulasE->move(0, y);
    y += kyLOTokeNemPenzbeliVagyoniHozzajarulasE->height();
    resize(kLOPaperWidth, y);
    Nest(kyLOMoneyTypeOsszege, [](TZrtNemPénzbeliVagyoniHozzájárulás *e) { return e->Összege; });
    Bind(kyneAranya, [](TZrtNemPénzbeliVagyoniHozzájárulás *e) { return e->Aránya; });
    Nest(kyLOTokeNemPenzbeliVagyoniHozzajarulasE,
         [](TZrtNemPénzbeliVagyoniHozzájárulás *e) { return e->Értékelése; });
}

// ---- capitals -----------------------------------------------------------------------------------

TkyLOTokeTorzstoke::TkyLOTokeTorzstoke(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOMoneyTypeTorzstoke =
        TokeMoney(this, u"A törzstőke összege "_s, y, "kyLOMoneyTypeTorzstoke");
    kyLOMoneyTypePenzbeliVagyoniBetet = TokeMoney(this, u"A pénzbeli vagyoni betét összege "_s, y,
                                                  "kyLOMoneyTypePenzbeliVagyoniBetet");
    // Nesting goes two levels deep: this stripe receives the in-kind element and passes the amount
    // inside it on to its own money stripe.
    kyLOTokeNemPenzbeliVagyoniHozzajarulas = new TkyLOTokeNemPenzbeliVagyoniHozzajarulas(this);
    kyLOTokeNemPenzbeliVagyoniHozzajarulas->setObjectName(
        u"kyLOTokeNemPenzbeliVagyoniHozzajarulas"_s);
    kyLOTokeNemPenzbeliVagyoniHozzajarulas->move(0, y);
    y += kyLOTokeNemPenzbeliVagyoniHozzajarulas->height();
    resize(kLOPaperWidth, y);
    Nest(kyLOMoneyTypeTorzstoke, [](TTörzsTőke *e) { return e->Összeg; });
    Nest(kyLOMoneyTypePenzbeliVagyoniBetet,
         [](TTörzsTőke *e) { return e->PénzbeliVagyoniBetétÖsszege; });
    Nest(kyLOTokeNemPenzbeliVagyoniHozzajarulas,
         [](TTörzsTőke *e) { return e->NemPénzbeliVagyoniHozzájárulás; });
}

TkyLOTokeVagyon::TkyLOTokeVagyon(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOCMTVagyonMerteke = TokeMoney(this, u"A társaság működéséhez szükséges vagyon mértéke "_s, y,
                                     "kyLOCMTVagyonMerteke", kRequiredAmountHelp);
    kyLOCMTPenzbeliVagyoniHozzajarulas = TokeMoney(
        this, u"Pénzbeli vagyoni hozzájárulás összege "_s, y, "kyLOCMTPenzbeliVagyoniHozzajarulas");
    // The in-kind part is a bare amount here, without the rate or valuation that the registered
    // and share capitals show, so a money stripe is enough.
    kyLOCMTNemPenzbeliVagyoniHozzajarulas =
        TokeMoney(this, u"Nem pénzbeli vagyoni hozzájárulás összege "_s, y,
                  "kyLOCMTNemPenzbeliVagyoniHozzajarulas");
    resize(kLOPaperWidth, y);
    Nest(kyLOCMTVagyonMerteke, [](TVagyon *e) { return e->Összeg; });
    Nest(kyLOCMTPenzbeliVagyoniHozzajarulas,
         [](TVagyon *e) { return e->PénzbeliVagyoniBetétÖsszege; });
    Nest(kyLOCMTNemPenzbeliVagyoniHozzajarulas,
         [](TVagyon *e) { return e->NemPénzbeliVagyoniHozzájárulás; });
}

TkyLOTokeAlaptoke::TkyLOTokeAlaptoke(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOMoneyTypeAlaptoke = TokeMoney(this, u"Az alaptőke összege "_s, y, "kyLOMoneyTypeAlaptoke");
    kyLOMoneyTypePenzbeliVagyoniBetet = TokeMoney(this, u"A pénzbeli vagyoni betét összege "_s, y,
                                                  "kyLOMoneyTypePenzbeliVagyoniBetet");
    // Same order as the registered capital, but with the Zrt variant of the in-kind block, which
    // adds the valuation. The two variants are bound to different element types and cannot be
    // swapped.
    kyLOTokeZrtNemPenzbeliVagyoniHozzajarulas =
        new TkyLOTokeZrtNemPenzbeliVagyoniHozzajarulas(this);
    kyLOTokeZrtNemPenzbeliVagyoniHozzajarulas->setObjectName(
        u"kyLOTokeZrtNemPenzbeliVagyoniHozzajarulas"_s);
    kyLOTokeZrtNemPenzbeliVagyoniHozzajarulas->move(0, y);
    y += kyLOTokeZrtNemPenzbeliVagyoniHozzajarulas->height();
    resize(kLOPaperWidth, y);
    Nest(kyLOMoneyTypeAlaptoke, [](TAlapTőke *e) { return e->Összeg; });
    Nest(kyLOMoneyTypePenzbeliVagyoniBetet,
         [](TAlapTőke *e) { return e->PénzbeliVagyoniBetétÖsszege; });
    Nest(kyLOTokeZrtNemPenzbeliVagyoniHozzajarulas,
         [](TAlapTőke *e) { return e->NemPénzbeliVagyoniHozzájárulás; });
}

// ---- shares -------------------------------------------------------------------------------------

TkyLOTokeReszveny::TkyLOTokeReszveny(QWidget *parent)
    : TkyLOFrame(parent)
    , kyrgEloallitasa(RadioGroup(this, "kyrgEloallitasa"))
{
    // The radio group is already created in the initializer list, as both buttons below are built
    // into it.
    int y = 0;
    kyLOCNumDarabszam = Count(this, u"A részvények száma: "_s, y, "kyLOCNumDarabszam");
    kyLOCMTNevertek =
        TokeMoney(this, u"A részvények névértéke "_s, y, "kyLOCMTNevertek", kRequiredAmountHelp);
    kyLOCMTKibocsatasiErtek = TokeMoney(this, u"A részvények kibocsátási értéke "_s, y,
                                        "kyLOCMTKibocsatasiErtek", kRequiredAmountHelp);
    Caption(this, u"A részvények előállítása "_s, 8, y + 6);
    Hint(this, {u"Valamelyik pont jelölendő "_s}, y + 6);
    kyrbNyomdai = Radio(this, kyrgEloallitasa, "kyrbNyomdai", u"nyomdai úton történik"_s,
                        u"Nyomdai"_s, kCaptionColumn, y + 6);
    kyrbDematerializalt =
        Radio(this, kyrgEloallitasa, "kyrbDematerializalt", u"dematerializált módon történik"_s,
              u"Dematerializált"_s, kCaptionColumn, y + 28);
    // The frame encloses both buttons: they start at y + 6 and y + 28, the frame runs from y + 2
    // to y + 50, and the step of 54 leaves 4 units before whatever a derived stripe adds.
    shpEloallitasaHiba =
        ErrorMark(this, {kCaptionColumn - 6, y + 2, 300, 48}, u"shpEloallitasaHiba"_s);
    y += 54;
    resize(kLOPaperWidth, y);
    Nest(kyLOCNumDarabszam, [](TRészvény *e) { return e->Darabszám; });
    Nest(kyLOCMTNevertek, [](TRészvény *e) { return e->Névérték; });
    Nest(kyLOCMTKibocsatasiErtek, [](TRészvény *e) { return e->KibocsátásiÉrték; });
    Bind(kyrgEloallitasa, [](TRészvény *e) { return e->Előállítása; });
    UseQueryStateHook();
}

// Shows the frame only when all the conditions hold, and otherwise hides it, so one call serves
// both the appearance and the disappearance of an error. The order of the tests matters: the
// element is checked for null first, since the stripe may be unbound, and the production's state
// is read last. QueryState and UpdateHiba both end here, so an override changes both paths.
void TkyLOTokeReszveny::QueryStateRefresh()
{
    TRészvény *e = Element();
    ShowErrorMark(shpEloallitasaHiba, e && HookAssigned() && e->StatusDisplayEnabled() &&
                                          e->Előállítása->State() == kysError);
}

TkyLOTokeEZRTReszveny::TkyLOTokeEZRTReszveny(QWidget *parent)
    : TkyLOTokeReszveny(parent)
{
    // The base constructor has already laid out and sized its part, so its height is where the
    // additional rows begin; the resize at the end then covers both parts.
    int y = height();
    Caption(this, u"A részvényest megillető részvények megoszlása "_s, 8, y + 4);
    y += 24;
    kyLOCNumPenzbeliVagyoniHjUtan =
        Count(this, u"A pénzbeli vagyoni hozzájárulás után "_s, y, "kyLOCNumPenzbeliVagyoniHjUtan");
    kyLOCNumNemPenzbeliVagyoniHjUtan = Count(this, u"A nem pénzbeli vagyoni hozzájárulás után "_s,
                                             y, "kyLOCNumNemPenzbeliVagyoniHjUtan");
    resize(kLOPaperWidth, y);
}

// The base is typed to TRészvény, which is why the two counts are reached through a cast here
// instead of a Nest accessor. The base call has to come first, as Element() is read right after
// it. The cast gives null for another kind of element and for none, and the counts are then handed
// nothing.
void TkyLOTokeEZRTReszveny::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyLOTokeReszveny::SetNodeHandler(value);
    FEZRTRészvény = dynamic_cast<TEZRTRészvény *>(Element());
    if (!FEZRTRészvény)
        return;
    kyLOCNumPenzbeliVagyoniHjUtan->SetNodeHandler(FEZRTRészvény->PénzbeliVagyoniHozzájárulásUtán);
    kyLOCNumNemPenzbeliVagyoniHjUtan->SetNodeHandler(
        FEZRTRészvény->NemPénzbeliVagyoniHozzájárulásUtán);
}

// Does for the two counts what the base does for its nested stripes. It relies on the pointer set
// in SetNodeHandler and adds nothing to the base when that is null.
void TkyLOTokeEZRTReszveny::AssignMore(TRészvény *element)
{
    TkyLOTokeReszveny::AssignMore(element);
    if (!FEZRTRészvény)
        return;
    for (TkyLOCommonNumber *number :
         {kyLOCNumPenzbeliVagyoniHjUtan, kyLOCNumNemPenzbeliVagyoniHjUtan}) {
        number->AssignControls();
        // Records the step that undoes AssignControls next to the step itself, so the two stay
        // paired. The closure holds a QPointer, which turns null when the stripe is destroyed; a
        // late undo then does nothing instead of calling into a deleted object.
        Bindings().Record([n = QPointer<TkyLOCommonNumber>(number)] {
            if (n)
                n->UnassignControls();
        });
    }
}

// Drops the borrowed element before the base lets go of its own, so the pointer does not outlast
// the binding. The element is not deleted here, as this class does not own it.
void TkyLOTokeEZRTReszveny::UnassignMore()
{
    FEZRTRészvény = nullptr;
    TkyLOTokeReszveny::UnassignMore();
}

// ---- the one-member Zrt and the sole proprietorship ---------------------------------------------

TkyLOTokeEZRTAlaptoke::TkyLOTokeEZRTAlaptoke(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOMoneyTypeOsszeg = TokeMoney(this, u"Az alaptőke összege "_s, y, "kyLOMoneyTypeOsszeg");
    kyLOPenzbeliVagyoniHozzajarulas = new TkyLOHozzajarulasPenzbeliVagyoniBetet(this);
    kyLOPenzbeliVagyoniHozzajarulas->setObjectName(u"kyLOPenzbeliVagyoniHozzajarulas"_s);
    kyLOPenzbeliVagyoniHozzajarulas->move(0, y);
    y += kyLOPenzbeliVagyoniHozzajarulas->height();
    // Filled by InKindRows through its reference parameter and needed again by Container below,
    // after the layout is finished.
    TkyLORepeatStripe *row = nullptr;
    kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas =
        InKindRows(this, u"Nem pénzbeli vagyoni hozzájárulás "_s, y, row);
    kyLOTokeNemPenzbeliVagyoniHozzajarulasE = new TkyLOTokeNemPenzbeliVagyoniHozzajarulasE(this);
    kyLOTokeNemPenzbeliVagyoniHozzajarulasE->setObjectName(
        u"kyLOTokeNemPenzbeliVagyoniHozzajarulasE"_s);
    kyLOTokeNemPenzbeliVagyoniHozzajarulasE->move(0, y);
    y += kyLOTokeNemPenzbeliVagyoniHozzajarulasE->height();
    resize(kLOPaperWidth, y);
    Nest(kyLOMoneyTypeOsszeg, [](TEZRTAlapTőke *e) { return e->Összeg; });
    Nest(kyLOPenzbeliVagyoniHozzajarulas,
         [](TEZRTAlapTőke *e) { return e->PénzbeliVagyoniHozzájárulás; });
    Container(
        kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas, row,
        [](TEZRTAlapTőke *e) { return e->NemPénzbeliVagyoniHozzájárulás.get(); },
        kTokeInKindNaming);
    // One valuation covers the whole list: it is read from the capital itself, whereas in the
    // Zrt's stripe it belongs to the single in-kind element.
    Nest(kyLOTokeNemPenzbeliVagyoniHozzajarulasE, [](TEZRTAlapTőke *e) { return e->Értékelés; });
}

TkyLOTokeECToke::TkyLOTokeECToke(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 0;
    kyLOMoneyTypeOsszeg = TokeMoney(this, u"A tőke összege "_s, y, "kyLOMoneyTypeOsszeg");
    kyLOMoneyTypePenzbeliVagyoniBetet = TokeMoney(this, u"A pénzbeli vagyoni betét összege "_s, y,
                                                  "kyLOMoneyTypePenzbeliVagyoniBetet");
    TkyLORepeatStripe *row = nullptr;
    kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas =
        InKindRows(this, u"A nem pénzbeli vagyoni hozzájárulás összege "_s, y, row);
    resize(kLOPaperWidth, y);
    Nest(kyLOMoneyTypeOsszeg, [](TECTőke *e) { return e->Összeg; });
    Nest(kyLOMoneyTypePenzbeliVagyoniBetet,
         [](TECTőke *e) { return e->PénzbeliVagyoniBetétÖsszege; });
    // The accessor returns a raw pointer to the sequence; the element keeps ownership. The list is
    // the last block, so no sibling has to move when rows are added.
    Container(
        kyLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas, row,
        [](TECTőke *e) { return e->NemPénzbeliVagyoniHozzájárulás.get(); }, kTokeInKindNaming);
}

} // namespace founding

#include "moc_toke.cpp"
