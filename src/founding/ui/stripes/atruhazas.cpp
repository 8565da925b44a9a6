/*
 * Builds the stripes for the transfer of business shares and of stock, and keeps their marks and
 * texts in step with the model. The first stripe stacks three yes or no questions, each made by
 * one helper that passes the vertical position on to the next, and frames the unanswered ones. The
 * second lists reasons for refusing consent as repeating rows. Each time its state is queried it
 * first brings its disabled check box in line with those reasons, then picks the wording of the
 * heading.
 */
#include "founding/ui/stripes/atruhazas.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"

#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::GrowingMemo, lodesign::Hint, lodesign::Radio,
    lodesign::RadioGroup, lodesign::TrueBox, lodesign::kInfo, lodesign::kInputs;

namespace {

const QString kAtruhazasPick = u"Valamelyik pont jelölendő "_s;
const QString kOka = u"A társasági beleegyezés megtagadásának oka "_s;
const QString kOkai = u"A társasági beleegyezés megtagadásának okai "_s;

// One question of the share transfer: its caption above (on two lines when it would reach the help
// icon), its two answers and their frame below; y moves on to the next question.
TkyRadioButtonGroup *Question(QWidget *stripe, const QString &caption, const char *groupName,
                              int &y, const char *yesName, const QString &yes,
                              TkyRadioButton *&yesRadio, const char *noName, const QString &no,
                              TkyRadioButton *&noRadio, kyShape *&mark, const char *markName)
{
    // The label is created first because its font decides whether the caption fits. The width
    // kInfo - 16 starts at 8 and so ends 8 pixels before kInfo.
    TkyLabel *label = Caption(stripe, caption, 8, y);
    const int width = kInfo - 16;
    const bool wraps = label->fontMetrics().horizontalAdvance(caption) > width;
    label->setWordWrap(wraps);
    label->setGeometry(8, y, width, wraps ? 2 * label->fontMetrics().lineSpacing() + 2 : 19);
    Hint(stripe, {kAtruhazasPick}, y);
    // The answers hang from the label's real bottom, so a wrapped caption pushes them down. With y
    // = 4 and one line of 19 pixels, bottom() is 22, the answers stand at 28 and the next question
    // starts at 56. A line spacing of 15 makes a wrapped label 32 high, which gives 41 and 69.
    const int answers = label->geometry().bottom() + 6;
    auto *group = RadioGroup(stripe, groupName);
    // The radios are handed back through the reference parameters, which are the stripe's own
    // members. The texts "true" and "false" are the values the two answers stand for in the group.
    yesRadio = Radio(stripe, group, yesName, yes, u"true"_s, kInputs, answers);
    noRadio = Radio(stripe, group, noName, no, u"false"_s, kInputs + 200, answers);
    // The frame starts 4 pixels above the answers and is 27 high, so it ends 5 pixels before the
    // next question.
    mark = ErrorMark(stripe, {kInputs - 6, answers - 4, 420, 27}, QString::fromLatin1(markName));
    y = answers + 28;
    return group;
}

} // namespace

// ---- TkyLOAtruhazasUzletreszAtruhazas -----------------------------------------------------------

TkyLOAtruhazasUzletreszAtruhazas::TkyLOAtruhazasUzletreszAtruhazas(QWidget *parent)
    : TkyLOFrame(parent)
{
    // Each call of Question advances y, so the order of the three calls is the order on the paper,
    // and the height can be set only after the last one.
    int y = 4;
    kyrgElovasarlasiJog = Question(
        this, u"Elővásárlási jog a tagot, a társaságot vagy a taggyűlés által kijelölt személyt "_s,
        "kyrgElovasarlasiJog", y, "kyrbElovasarlasiJogMegilleti", u"megilleti"_s,
        kyrbElovasarlasiJogMegilleti, "kyrbElovasarlasiJogNemIlletiMeg", u"nem illeti meg"_s,
        kyrbElovasarlasiJogNemIlletiMeg, shpElovasarlasiJogHiba, "shpElovasarlasiJogHiba");
    kyrgKivulallo =
        Question(this,
                 u"Üzletrész kívülálló személyre történő átruházásához a taggyűlés "
                 u"(a társaság) beleegyezése "_s,
                 "kyrgKivulallo", y, "kyrbKivulalloSzukseges", u"szükséges"_s,
                 kyrbKivulalloSzukseges, "kyrbKivulalloNemSzukseges", u"nem szükséges"_s,
                 kyrbKivulalloNemSzukseges, shpKivulalloHiba, "shpKivulalloHiba");
    kyrgNemPenzert = Question(
        this, u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen az üzletrész "_s,
        "kyrgNemPenzert", y, "kyrbNemPenzertAtruhazhato", u"átruházható"_s,
        kyrbNemPenzertAtruhazhato, "kyrbNemPenzertNemRuhazhatoAt", u"nem ruházható át"_s,
        kyrbNemPenzertNemRuhazhatoAt, shpNemPenzertHiba, "shpNemPenzertHiba");
    resize(kLOPaperWidth, y);
    Bind(kyrgElovasarlasiJog, [](TÜzletrészÁtruházás *e) { return e->ElővásárlásiJog; });
    Bind(kyrgKivulallo,
         [](TÜzletrészÁtruházás *e) { return e->KívülállóraÁtruházáshozBelegyezésSzükséges; });
    Bind(kyrgNemPenzert, [](TÜzletrészÁtruházás *e) { return e->EgyébJogcímenÁtruházható; });
    UseQueryStateHook();
}

void TkyLOAtruhazasUzletreszAtruhazas::UpdateHiba()
{
    TÜzletrészÁtruházás *element = Element();
    // Marks wait until the element displays its status, so a fresh form is not covered in red. The
    // test also protects the lines below: with no element, shown is false and the fields are never
    // touched.
    const bool shown = element && HookAssigned() && element->StatusDisplayEnabled();
    ShowErrorMark(shpElovasarlasiJogHiba, shown && !element->ElővásárlásiJog->Changed());
    ShowErrorMark(shpKivulalloHiba,
                  shown && !element->KívülállóraÁtruházáshozBelegyezésSzükséges->Changed());
    ShowErrorMark(shpNemPenzertHiba, shown && !element->EgyébJogcímenÁtruházható->Changed());
}

// ---- TkyLORSAtruhazasRAMegtagadasOka ------------------------------------------------------------

TkyLORSAtruhazasRAMegtagadasOka::TkyLORSAtruhazasRAMegtagadasOka(QWidget *parent)
    : TkyLOFrame(parent)
    , kymemMegtagadasOka(GrowingMemo(this, "kymemMegtagadasOka", 8, 3, 560))
{
    resize(kLOPaperWidth, 30);
    kymemMegtagadasOka->SetAutoHeight(true);
    // The row's element is itself the text, so the accessor returns it unchanged.
    Bind(
        kymemMegtagadasOka, [](TCJSzovegCJSzöveg *e) { return e; }, true);
}

// ---- TkyLOAtruhazasReszvenyAtruhazas ------------------------------------------------------------

TkyLOAtruhazasReszvenyAtruhazas::TkyLOAtruhazasReszvenyAtruhazas(QWidget *parent)
    : TkyLOFrame(parent)
    , kyrgBeleegyezesNemKell(RadioGroup(this, "kyrgBeleegyezesNemKell"))
    , kycbBeleegyezesNemKell(nullptr)
    , kylblMegtagadasOka(Caption(this, kOka, 8, 36, "kylblMegtagadasOka"))
    , kyLORSCAtruhazasRAMegtagadasOka(new TkyLORepeatStripeContainer(this))
{
    // The parts add up to this height: the container starts at 60 and is 30 high like its row,
    // with 2 pixels left below.
    resize(kLOPaperWidth, 92);
    kycbBeleegyezesNemKell = TrueBox(
        this, "kycbBeleegyezesNemKell",
        u"A részvények átruházásához a részvénytársaság beleegyezésére nincs szükség"_s, 8, 6);
    // The long caption ends left of the help icon beside it.
    kycbBeleegyezesNemKell->resize(std::min(kycbBeleegyezesNemKell->width(), kInfo - 2 - 8),
                                   kycbBeleegyezesNemKell->height());
    // The box writes its value through this group, and it is the group that gets bound to the
    // model below, not the box.
    kycbBeleegyezesNemKell->SetRadioButtonGroup(kyrgBeleegyezesNemKell);
    // Disabled against clicks only; Synchronise can still set it from code.
    kycbBeleegyezesNemKell->setEnabled(false);
    kycbBeleegyezesNemKell->setToolTip(u"Automatikusan kerül kitöltésre"_s);
    Hint(this, {u"Automatikusan kerül kitöltésre"_s}, 6);
    Hint(this,
         {u"Ha van ok a beleegyezés megtagadására, "_s, u"legalább egy ok megadása kötelező"_s},
         36);
    kyLORSCAtruhazasRAMegtagadasOka->setObjectName(u"kyLORSCAtruhazasRAMegtagadasOka"_s);
    kyLORSCAtruhazasRAMegtagadasOka->setGeometry(0, 60, kLOPaperWidth, 30);
    // Created directly inside the container, so it needs no change of parent afterwards.
    auto *row = new TkyLORSAtruhazasRAMegtagadasOka(kyLORSCAtruhazasRAMegtagadasOka);
    row->setObjectName(u"kyLORSAtruhazasRAMegtagadasOka"_s);
    Bind(kyrgBeleegyezesNemKell,
         [](TRészvényÁtruházás *e) { return e->KívülállóraÁtruházáshozBelegyezésNemSzükséges; });
    Container(
        kyLORSCAtruhazasRAMegtagadasOka, row,
        [](TRészvényÁtruházás *e) { return e->MegtagadásOka.get(); }, u"A megtagadás"_s);
    UseQueryStateHook();
}

// Writes to the model although it runs as part of a state query, so it must do nothing once the
// two sides agree. It also returns at once when nothing is bound or when it is already running
// further up the call stack.
void TkyLOAtruhazasReszvenyAtruhazas::Synchronise()
{
    TRészvényÁtruházás *element = Element();
    if (!element || FSynchronising)
        return;
    // The write below reports a change, which may evaluate this element again: once is enough.
    const QScopedValueRollback<bool> synchronising(FSynchronising, true);
    TNamedSequence *reasons = element->MegtagadásOka.get();
    const bool reasoned = reasons->Changed();
    // The box has to be the opposite of "there are reasons", so equal values mean it is out of
    // step. No reason and no tick is false == false, and the box gets ticked; a reason with the
    // tick still set is true == true, and the tick goes. When the values differ nothing is
    // written.
    if (element->KívülállóraÁtruházáshozBelegyezésNemSzükséges->Changed() == reasoned) {
        kycbBeleegyezesNemKell->SetChecked(!reasoned); // writes through its group
        // Comes after the write, so the reasons refresh their status with the box already in its
        // new state.
        reasons->UpdateStatusDisplays();
    }
}

void TkyLOAtruhazasReszvenyAtruhazas::QueryState()
{
    // Runs before the caption is chosen. In a nested query it returns early, but the caption below
    // is still brought up to date.
    Synchronise();
    TRészvényÁtruházás *element = Element();
    // No element, no reason or one reason gives the singular heading; the plural starts at two.
    const bool several = element && element->MegtagadásOka->Count() >= 2;
    kylblMegtagadasOka->setText(several ? kOkai : kOka);
    // The two headings differ in length, so the label is fitted to its text again after each
    // change.
    kylblMegtagadasOka->adjustSize();
}

} // namespace founding

#include "moc_atruhazas.cpp"
