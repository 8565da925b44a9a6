/*
 * Builds the stripes for the people who manage a firm, from a single agent up to repeating lists
 * of directors and office managers, and a lone start date. They are nested in layers: a list
 * stripe owns a repeat container, the container a design row, and the row the stripes that edit
 * one person. Each layer passes its model element, or a child of it, down to the next, so several
 * stripes may hold the same element. Layout runs from the inside out, because every block is
 * placed by the height its children already have. The agent and director stripes also share a
 * pattern: a flag set on assignment makes their next state query return without doing anything.
 */
#include "founding/ui/stripes/vezetesugyvezeto.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/commonszemely.h"
#include "founding/ui/stripes/lodesign.h"
#include "founding/ui/stripes/vezetes.h"

#include "framework/controls/kydatesimple.h"
#include "framework/controls/kylabel.h"
#include "framework/paper/pagedesign.h"

#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::Hint, lodesign::kInfo, lodesign::kInputs;

namespace {

// Stacks the blocks from the top, each as high as it is, and the owner as high as they are. A
// growing block moves only what starts more than one row below its bottom edge, so a row is left
// between two blocks.
void Stack(QWidget *owner, const QList<QWidget *> &blocks, int top = 0)
{
    // Each height is read once, at the time of the call, so a block must have its final size
    // before it is passed in. An empty list gives the owner the height top.
    for (QWidget *block : blocks) {
        // The extra row goes before every block but the first: blocks of 60 and 32 land at y = 0
        // and y = 61, and the owner ends up 60 + 1 + 32 = 93 high.
        if (block != blocks.first())
            ++top;
        block->move(0, top);
        top += block->height();
    }
    owner->resize(kLOPaperWidth, top);
}

// Creates the sample row as a child of the container, which therefore owns it. Callers use its
// height to size the container and then hand it to Container.
template<class Row, class Item>
Row *DesignRow(TkyLORepeatStripeContainer *container, const char *name)
{
    auto *row = new Row(container);
    row->setObjectName(QString::fromLatin1(name));
    return row;
}

} // namespace

// ---- TkyLOCommonMegbizott -----------------------------------------------------------------------

TkyLOCommonMegbizott::TkyLOCommonMegbizott(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOCommonSzemely(new TkyLOCommonSzemely(this))
    , kyLOCommonMegbizatas(new TkyLOCommonMegbizatas(this))
{
    kyLOCommonSzemely->setObjectName(u"kyLOCommonSzemely"_s);
    kyLOCommonMegbizatas->setObjectName(u"kyLOCommonMegbizatas"_s);
    Stack(this, {kyLOCommonSzemely, kyLOCommonMegbizatas});
    // The person stripe works on the agent element itself, while the mandate stripe below gets the
    // agent's Megbízatás child.
    Nest(kyLOCommonSzemely, [](TMegbízott *e) { return e; });
    Nest(kyLOCommonMegbizatas, [](TMegbízott *e) { return e->Megbízatás; });
    UseQueryStateHook();
}

void TkyLOCommonMegbizott::AssignMore(TMegbízott *)
{
    FAssigning = true; // the run right after the hook is installed
}

void TkyLOCommonMegbizott::QueryState()
{
    // The flag is read and cleared in one step, so one assignment skips a single run: the first
    // query after it returns here, the second goes on to the marks.
    if (std::exchange(FAssigning, false))
        return;
    EnableStatusDisplayWhenFilled(Element());
    // The two refreshes follow the status display update, as the marks should reflect the state it
    // leaves behind.
    kyLOCommonSzemely->UpdateChoiceError();
    kyLOCommonMegbizatas->RefreshMarks();
}

// ---- the directors ------------------------------------------------------------------------------

TkyLOVezetesKFTUgyvezeto::TkyLOVezetesKFTUgyvezeto(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOCommonMegbizott(new TkyLOCommonMegbizott(this))
    , kyLOVezetesKepviseletiJog(new TkyLOVezetesKepviseletiJog(this))
{
    kyLOCommonMegbizott->setObjectName(u"kyLOCommonMegbizott"_s);
    kyLOVezetesKepviseletiJog->setObjectName(u"kyLOVezetesKepviseletiJog"_s);
    Stack(this, {kyLOCommonMegbizott, kyLOVezetesKepviseletiJog});
    // The director is handed over unchanged as an agent, so this stripe and the nested one share
    // one element; only the right of representation has a child of its own.
    Nest(kyLOCommonMegbizott, [](TKFTÜgyvezető *e) { return e; });
    Nest(kyLOVezetesKepviseletiJog, [](TKFTÜgyvezető *e) { return e->KépviseletiJog; });
    UseQueryStateHook();
}

void TkyLOVezetesKFTUgyvezeto::AssignMore(TKFTÜgyvezető *)
{
    // This flag is separate from the one in the nested agent stripe; each QueryState clears only
    // its own.
    FAssigning = true;
}

void TkyLOVezetesKFTUgyvezeto::QueryState()
{
    if (std::exchange(FAssigning, false))
        return;
    EnableStatusDisplayWhenFilled(Element());
    // Reaches through the agent stripe to the person stripe two levels down. Neither the mandate
    // nor the right of representation is refreshed from here.
    kyLOCommonMegbizott->kyLOCommonSzemely->UpdateChoiceError();
}

TkyLOVezetesUgyvezeto::TkyLOVezetesUgyvezeto(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOCommonMegbizott(new TkyLOCommonMegbizott(this))
    , kyLOVezetesKepviseletiJog(new TkyLOVezetesKepviseletiJog(this))
{
    kyLOCommonMegbizott->setObjectName(u"kyLOCommonMegbizott"_s);
    kyLOVezetesKepviseletiJog->setObjectName(u"kyLOVezetesKepviseletiJog"_s);
    Stack(this, {kyLOCommonMegbizott, kyLOVezetesKepviseletiJog});
    // Built like the Kft director, but on TÜgyvezető. The frame is typed by its element, so the
    // two kinds of director need separate classes.
    Nest(kyLOCommonMegbizott, [](TÜgyvezető *e) { return e; });
    Nest(kyLOVezetesKepviseletiJog, [](TÜgyvezető *e) { return e->KépviseletiJog; });
    UseQueryStateHook();
}

void TkyLOVezetesUgyvezeto::AssignMore(TÜgyvezető *)
{
    FAssigning = true;
}

void TkyLOVezetesUgyvezeto::QueryState()
{
    // Skips the first query after an assignment, as in the agent stripe.
    if (std::exchange(FAssigning, false))
        return;
    EnableStatusDisplayWhenFilled(Element());
    kyLOCommonMegbizott->kyLOCommonSzemely->UpdateChoiceError();
}

TkyLORSVezetesKFTUgyvezeto::TkyLORSVezetesKFTUgyvezeto(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOVezetesKFTUgyvezeto(new TkyLOVezetesKFTUgyvezeto(this))
{
    kyLOVezetesKFTUgyvezeto->setObjectName(u"kyLOVezetesKFTUgyvezeto"_s);
    Stack(this, {kyLOVezetesKFTUgyvezeto});
    // The row only wraps the director stripe in a repeatable frame and passes its item through
    // untouched, so the same director stripe could also stand outside a list.
    Nest(kyLOVezetesKFTUgyvezeto, [](TKFTÜgyvezető *e) { return e; });
}

TkyLORSVezetesUgyvezeto::TkyLORSVezetesUgyvezeto(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOVezetesUgyvezeto(new TkyLOVezetesUgyvezeto(this))
{
    kyLOVezetesUgyvezeto->setObjectName(u"kyLOVezetesUgyvezeto"_s);
    Stack(this, {kyLOVezetesUgyvezeto});
    // Rows of this class serve both the Zrt list and the sole proprietorship's list, since both
    // hold TÜgyvezető items.
    Nest(kyLOVezetesUgyvezeto, [](TÜgyvezető *e) { return e; });
}

// ---- the lists of directors ---------------------------------------------------------------------

TkyLOVezetesKFTUgyvezetes::TkyLOVezetesKFTUgyvezetes(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCUgyvezeto(new TkyLORepeatStripeContainer(this))
{
    kyLORSCUgyvezeto->setObjectName(u"kyLORSCUgyvezeto"_s);
    auto *row = DesignRow<TkyLORSVezetesKFTUgyvezeto, TKFTÜgyvezető>(kyLORSCUgyvezeto,
                                                                     "kyLORSVezetesKFTUgyvezeto");
    // The container takes the height of one row before Stack runs, because Stack reads that height
    // to size this stripe.
    kyLORSCUgyvezeto->resize(kLOPaperWidth, row->height());
    Stack(this, {kyLORSCUgyvezeto});
    // Connects three things: the container, its sample row and the function that finds the list in
    // the bound element. The text is the Hungarian wording for one item, here the managing
    // director.
    Container(
        kyLORSCUgyvezeto, row, [](TKFTÜgyvezetés *e) { return e->Ügyvezető.get(); },
        u"Az ügyvezető"_s);
}

TkyLOVezetesZrtUgyvezetesUgyvezeto::TkyLOVezetesZrtUgyvezetesUgyvezeto(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCVezetesUgyvezeto(new TkyLORepeatStripeContainer(this))
{
    kyLORSCVezetesUgyvezeto->setObjectName(u"kyLORSCVezetesUgyvezeto"_s);
    auto *row = DesignRow<TkyLORSVezetesUgyvezeto, TÜgyvezető>(kyLORSCVezetesUgyvezeto,
                                                               "kyLORSVezetesUgyvezeto");
    kyLORSCVezetesUgyvezeto->resize(kLOPaperWidth, row->height());
    Stack(this, {kyLORSCVezetesUgyvezeto});
    // This stripe is bound to the whole Zrt management, so it picks out the directors' list
    // itself. The choice stripe's list branch names the same list, and the two must stay in step.
    Container(
        kyLORSCVezetesUgyvezeto, row, [](TZRTÜgyvezetés *e) { return e->Ügyvezető.get(); },
        u"Az ügyvezető"_s);
}

TkyLOVezetesECUgyvezetesUgyvezeto::TkyLOVezetesECUgyvezetesUgyvezeto(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCVezetesUgyvezeto(new TkyLORepeatStripeContainer(this))
{
    kyLORSCVezetesUgyvezeto->setObjectName(u"kyLORSCVezetesUgyvezeto"_s);
    auto *row = DesignRow<TkyLORSVezetesUgyvezeto, TÜgyvezető>(kyLORSCVezetesUgyvezeto,
                                                               "kyLORSVezetesUgyvezeto");
    kyLORSCVezetesUgyvezeto->resize(kLOPaperWidth, row->height());
    Stack(this, {kyLORSCVezetesUgyvezeto});
    // The same arrangement for the sole proprietorship; only the type of the management element
    // differs from the Zrt version.
    Container(
        kyLORSCVezetesUgyvezeto, row, [](TECÜgyvezetés *e) { return e->Ügyvezető.get(); },
        u"Az ügyvezető"_s);
}

// ---- the office managers ------------------------------------------------------------------------

TkyLORSVezetesIrodavezeto::TkyLORSVezetesIrodavezeto(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOCommonTermeszetesSzemely(new TkyLOCommonTermeszetesSzemely(this))
    , kyloaiHivataliHelyiseg(new TkyLOAddressInput(this))
    , kyLOCommonMegbizatasIdeje(new TkyLOCommonMegbizatasIdeje(this))
    , kyLOVezetesKepviseletiJog(new TkyLOVezetesKepviseletiJog(this))
{
    kyLOCommonTermeszetesSzemely->setObjectName(u"kyLOCommonTermeszetesSzemely"_s);
    kyLOCommonTermeszetesSzemely->kylblDescription->setText(u"Az irodavezető adatai "_s);
    // The new text can be wider than the one the person stripe set, so the label is fitted to it
    // again.
    kyLOCommonTermeszetesSzemely->kylblDescription->adjustSize();
    // Caption, hint and address input are gathered in one widget so that Stack can move them
    // together as a single block.
    auto *premises = new QWidget(this);
    TkyLabel *caption = Caption(premises, u"Hivatali helyiség címe "_s, 8, 6);
    Hint(premises, {u"Kitöltése kötelező "_s}, 6);
    // The input was created as a child of the whole row. It has to move under the premises widget
    // before it is placed, since its coordinates are relative to its parent.
    kyloaiHivataliHelyiseg->setParent(premises);
    kyloaiHivataliHelyiseg->setObjectName(u"kyloaiHivataliHelyiseg"_s);
    // Right of its caption and clear of the help icon.
    const int x = std::max(kInputs, caption->geometry().right() + 6);
    // The input ends 8 before kInfo wherever it starts. If the caption's right edge is 170,
    // kInputs 150 and kInfo 700, then x = max(150, 176) = 176 and the width is 700 - 8 - 176 =
    // 516, ending at 692.
    kyloaiHivataliHelyiseg->setGeometry(x, 2, kInfo - 8 - x, 27);
    // The input covers y from 2 to 29, so a height of 32 leaves 3 below it. The size must be set
    // before Stack reads it.
    premises->resize(kLOPaperWidth, 32);
    kyLOCommonMegbizatasIdeje->setObjectName(u"kyLOCommonMegbizatasIdeje"_s);
    kyLOVezetesKepviseletiJog->setObjectName(u"kyLOVezetesKepviseletiJog"_s);
    Stack(this, {kyLOCommonTermeszetesSzemely, premises, kyLOCommonMegbizatasIdeje,
                 kyLOVezetesKepviseletiJog});
}

void TkyLORSVezetesIrodavezeto::PassOn(TIrodavezető *element)
{
    // This row hands out its elements here instead of through Nest. The person stripe receives the
    // manager itself, the other three receive parts of it.
    kyLOCommonTermeszetesSzemely->SetNodeHandler(element);
    // The address lies two levels down, so the premises child must exist by the time an element is
    // passed on.
    kyloaiHivataliHelyiseg->SetNodeHandler(element->HivataliHelyiség->TagoltCím);
    kyLOCommonMegbizatasIdeje->SetNodeHandler(element->MegbízatásIdeje);
    kyLOVezetesKepviseletiJog->SetNodeHandler(element->KépviseletiJog);
}

void TkyLORSVezetesIrodavezeto::AssignMore(TIrodavezető *)
{
    // These are the same four stripes that PassOn supplies with elements; a stripe added there
    // needs an entry here too, or its controls are neither assigned nor released.
    const QList<QPointer<TkyStripe>> blocks{kyLOCommonTermeszetesSzemely, kyloaiHivataliHelyiseg,
                                            kyLOCommonMegbizatasIdeje, kyLOVezetesKepviseletiJog};
    for (const QPointer<TkyStripe> &block : blocks)
        block->AssignControls();
    // Taken apart in the order they were put together.
    Bindings().Record([blocks] {
        // The recorded copy of the list may outlive the widgets. A QPointer to a destroyed stripe
        // reads as null and is passed over, while the remaining ones are still released.
        for (const QPointer<TkyStripe> &block : blocks)
            if (block)
                block->UnassignControls();
    });
}

TkyloVezetesVHIUgyvezetes::TkyloVezetesVHIUgyvezetes(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCIrodavezeto(new TkyLORepeatStripeContainer(this))
{
    kyLORSCIrodavezeto->setObjectName(u"kyLORSCIrodavezeto"_s);
    auto *row =
        DesignRow<TkyLORSVezetesIrodavezeto, TIrodavezető>(kyLORSCIrodavezeto, "kyLORSIrodavezeto");
    // Sized from the finished row, whose height already includes its four blocks and the three
    // rows left between them.
    kyLORSCIrodavezeto->resize(kLOPaperWidth, row->height());
    Stack(this, {kyLORSCIrodavezeto});
    // The list holds office managers instead of directors, and the item wording changes with it;
    // otherwise this is wired like the directors' lists.
    Container(
        kyLORSCIrodavezeto, row, [](TVHIÜgyvezetés *e) { return e->Irodavezető.get(); },
        u"Az irodavezető"_s);
}

// ---- TkyLOVezeteseVHIUgyvezetes -----------------------------------------------------------------

TkyLOVezeteseVHIUgyvezetes::TkyLOVezeteseVHIUgyvezetes(QWidget *parent)
    : TkyLOFrame(parent)
    , kydsMegbizatasKezdete(new TkyDateSimple(this))
{
    resize(kLOPaperWidth, 34);
    TkyLabel *caption = Caption(this, u"Megbízatás kezdete: "_s, 8, 6);
    Hint(this, {u"Kitöltése kötelező "_s}, 6);
    kydsMegbizatasKezdete->setObjectName(u"kydsMegbizatasKezdete"_s);
    // Right of its caption, which is wider than the caption column.
    kydsMegbizatasKezdete->move(std::max(kInputs, pagedesign::RightOf(caption, 4)), 4);
    // The date is bound straight to one child of the element. With no nested stripes and no list,
    // this class needs neither PassOn nor AssignMore.
    Bind(kydsMegbizatasKezdete, [](TeVHIÜgyvezetés *e) { return e->MegbízatásKezdete; });
}

} // namespace founding

#include "moc_vezetesugyvezeto.cpp"
