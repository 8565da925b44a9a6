/*
 * Lays out the members' meeting stripe with its three variants, and keeps the excluding answers
 * and the red frames in step with the model. The base constructor builds and binds the common
 * rows; each variant adds its block under kCommonHeight and enlarges the stripe. A variant's own
 * fields are bound later: SetNodeHandler casts the base's element to the variant's type,
 * AssignMore binds through that pointer and UnassignMore drops it. Each QueryStateRefresh override
 * runs the base's refresh first and then sets its own frames.
 */
#include "founding/ui/stripes/gyules.h"

#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::Hint, lodesign::Number, lodesign::Radio, lodesign::RadioGroup,
    lodesign::TrueBox, lodesign::kInfo, lodesign::kInputs;

namespace {

const QString kGyulesPick = u"Valamelyik pont jelölendő "_s;
const QString kMustPick = u"Valamelyik pont kötelezően választandó. "_s;
// The boxes beside the longer captions ("A közgyűlés helyszíne ").
constexpr int kBoxes = kInputs + 70;
// The long answers of the repeated meeting start further left, so that they fit the band.
constexpr int kLongAnswers = 24;

// The Hungarian accusative and the start of a sentence: "gyűlés" -> "A gyűlést".
QString Accusative(const QString &meeting)
{
    // A bare t is enough for gyűlés, taggyűlés and közgyűlés; a word that takes a linking vowel
    // would come out wrong.
    return u"A "_s + meeting + u"t évente "_s;
}

// The repeated meeting's three answers from y down, one under the other (a long one on two lines);
// days: "tizenöt" or "huszonegy", values "Max15NappalKésőbb" and the like. bottom: the first row
// under the block.
TkyRadioButtonGroup *RepeatedMeeting(QWidget *stripe, int y, const QString &meeting,
                                     const QString &days, const QString &number, kyShape *&mark,
                                     const char *markName, int &bottom)
{
    Caption(stripe, u"A megismételt "_s + meeting + u' ', 8, y);
    Hint(stripe, {kMustPick}, y);
    auto *group = RadioGroup(stripe, "kyrgMegismetelt");
    int top = y + 22;
    // Each answer starts 4 pixels under the measured bottom of the one before, so a caption that
    // wraps to two lines pushes the rest down. QRect::bottom() is top + height - 1: a button 20
    // pixels high placed at 100 ends at 119, and the next one starts at 123.
    const auto answer = [&](const char *name, const QString &caption, const QString &value) {
        top =
            Radio(stripe, group, name, caption, value, kLongAnswers, top)->geometry().bottom() + 4;
    };
    answer("kyrbMegismeteltAznap", u"a "_s + meeting + u" napjára is összehívható"_s, u"Aznap"_s);
    // days goes into the caption and number into the stored value, so a caller has to pass the
    // same count in both, as with "huszonegy" and "21".
    answer("kyrbMegismeteltMax",
           u"az eredeti időpontot legfeljebb "_s + days +
               u" nappal követő időpontra hívható össze"_s,
           u"Max"_s + number + u"NappalKésőbb"_s);
    answer("kyrbMegismeteltMinMax",
           u"az eredeti időpontot legalább három és legfeljebb "_s + days +
               u" nappal követő időpontra hívható össze"_s,
           u"Min3Max"_s + number + u"NappalKésőbb"_s);
    // Made last, because its height depends on where the wrapped answers ended. It reaches from 4
    // pixels above the first answer (y + 18 against y + 22) down to top, which by now lies just
    // past the last one.
    mark = ErrorMark(stripe, {kLongAnswers - 6, y + 18, kInfo - kLongAnswers, top - y - 18},
                     QString::fromLatin1(markName));
    // Handed back so that the caller can place its next rows or set the stripe's height without
    // knowing how many lines the answers took.
    bottom = top + 2;
    return group;
}

} // namespace

// ---- TkyLOGyulesTagokGyulese --------------------------------------------------------------------

TkyLOGyulesTagokGyulese::TkyLOGyulesTagokGyulese(QWidget *parent)
    : TkyLOGyulesTagokGyulese(parent, u"gyűlés"_s)
{}

TkyLOGyulesTagokGyulese::TkyLOGyulesTagokGyulese(QWidget *parent, const QString &meeting)
    : TkyLOFrame(parent)
    , kyrgDonteshozatalModja(RadioGroup(this, "kyrgDonteshozatalModja"))
{
    // The last common frame ends at 110 + 60 = 170, inside the 192 of kCommonHeight. The variants
    // start their rows from the same constant, so a taller common part has to raise it.
    resize(kLOPaperWidth, kCommonHeight);
    Caption(this, u"Döntéshozatal "_s + meeting + u"en kívül "_s, 8, 4);
    Hint(this, {kGyulesPick}, 4);
    // The two buttons carry a boolean as text: "false" when no decision can be made outside a
    // meeting, "true" when it can.
    kyrbDonteshozatalModjaTaggyules =
        Radio(this, kyrgDonteshozatalModja, "kyrbDonteshozatalModjaTaggyules", u"nem lehetséges"_s,
              u"false"_s, kInputs, 26);
    kyrbDonteshozatalModjaIrasbeli =
        Radio(this, kyrgDonteshozatalModja, "kyrbDonteshozatalModjaIrasbeli", u"lehetséges"_s,
              u"true"_s, kInputs + 200, 26);
    shpDonteshozatalHiba = ErrorMark(this, {kInputs - 6, 22, 420, 27}, u"shpDonteshozatalHiba"_s);

    Caption(this, Accusative(meeting), 8, 56);
    Hint(this, {kGyulesPick}, 56);
    kycbOsszehivasLegalabbEgy = TrueBox(this, "kycbOsszehivasLegalabbEgy",
                                        u"legalább egyszer össze kell hívni"_s, kBoxes, 56);
    kyneOsszehivasGyakorisagEvente =
        Number(this, "kyneOsszehivasGyakorisagEvente", kBoxes, 80, 50, u"Számmal megadva"_s);
    Caption(this, u" hónapi gyakorisággal össze kell hívni "_s, kBoxes + 56, 82);
    shpOsszehivasHiba =
        ErrorMark(this, {kBoxes - 6, 52, kInfo - kBoxes, 54}, u"shpOsszehivasHiba"_s);

    Caption(this, u"A "_s + meeting + u" helyszíne "_s, 8, 114);
    Hint(this, {kMustPick}, 114);
    kycbHelyszinSzekhely =
        TrueBox(this, "kycbHelyszinSzekhely", u"székhely vagy telephely"_s, kBoxes, 114);
    TkyLabel *címe = Caption(this, u"címe: "_s, kBoxes, 142);
    kyloaiHelyszinCim = new TkyLOAddressInput(this);
    kyloaiHelyszinCim->setObjectName(u"kyloaiHelyszinCim"_s);
    // The input fills the space between the caption's measured right edge and 12 pixels before
    // kInfo, so a wider font makes it narrower and does not push it past that column.
    const int address = címe->geometry().right() + 2;
    kyloaiHelyszinCim->setGeometry(address, 138, kInfo - 12 - address, 27);
    shpHelyszinHiba = ErrorMark(this, {kBoxes - 6, 110, kInfo - kBoxes, 60}, u"shpHelyszinHiba"_s);

    // The mappings take the common meeting type, so the variants inherit them as they are and bind
    // only what they add.
    Bind(kyrgDonteshozatalModja, [](TTagokGyűlése *e) { return e->DöntéshozatalGyűlésenKivülIs; });
    Bind(kycbOsszehivasLegalabbEgy, [](TTagokGyűlése *e) { return e->Összehívás->ÉventeEgyszer; });
    Bind(kyneOsszehivasGyakorisagEvente,
         [](TTagokGyűlése *e) { return e->Összehívás->GyakoriságÉvente; });
    Bind(kycbHelyszinSzekhely, [](TTagokGyűlése *e) { return e->Helyszín->Székhely; });
    Nest(kyloaiHelyszinCim, [](TTagokGyűlése *e) { return e->Helyszín->Cím->TagoltCím; });
    UseQueryStateHook();

    // The excluding pairs: setting one empties the other, only while assigned. Only a number or
    // an address that is there counts: emptying one (as ticking its box does) clears nothing.
    kycbOsszehivasLegalabbEgy->SetOnCheckChanged([this](QObject *) {
        if (TTagokGyűlése *e = Element();
            e && HookAssigned() && kycbOsszehivasLegalabbEgy->Checked())
            e->Összehívás->GyakoriságÉvente->Clear();
    });
    // Ticking the box clears the number, and the edit that empties as a result reports an empty
    // text, which is ignored here. Without that test the echo would clear the box just ticked.
    connect(kyneOsszehivasGyakorisagEvente, &QLineEdit::textChanged, this,
            [this](const QString &text) {
                if (TTagokGyűlése *e = Element(); e && HookAssigned() && !text.isEmpty())
                    e->Összehívás->ÉventeEgyszer->Clear();
            });
    kycbHelyszinSzekhely->SetOnCheckChanged([this](QObject *) {
        // This side empties its partner through the address input, while the other pair clears the
        // element's field directly.
        if (Element() && HookAssigned() && kycbHelyszinSzekhely->Checked())
            kyloaiHelyszinCim->Clear();
    });
}

void TkyLOGyulesTagokGyulese::AssignMore(TTagokGyűlése *)
{
    // The address side of the pair is hooked for the time of the assignment, while the check box
    // handlers stay connected from the constructor on and test HookAssigned() themselves.
    kyloaiHelyszinCim->SetOnMemoFilled([this](TkyLOAddressInput *) {
        if (TTagokGyűlése *e = Element(); e && HookAssigned())
            e->Helyszín->Székhely->Clear();
    });
}

void TkyLOGyulesTagokGyulese::UnassignMore()
{
    // An empty function takes away the handler set in AssignMore, so the input no longer reaches
    // this stripe's element when it is filled.
    kyloaiHelyszinCim->SetOnMemoFilled({});
}

// A true result also means that Element() is not null. The refreshes rely on this when they
// dereference the element right after testing it.
bool TkyLOGyulesTagokGyulese::FramesShown() const
{
    const TTagokGyűlése *element = Element();
    return element && HookAssigned() && element->StatusDisplayEnabled();
}

void TkyLOGyulesTagokGyulese::QueryStateRefresh()
{
    // Every condition below tests shown first: without an element e is null, the test stops before
    // using it and the frame is hidden.
    const bool shown = FramesShown();
    const TTagokGyűlése *e = Element();
    ShowErrorMark(shpDonteshozatalHiba, shown && !e->DöntéshozatalGyűlésenKivülIs->Changed());
    // Equal flags mean that neither or both of the pair are given: false == false and true == true
    // show the frame, a single answer hides it. The place of the meeting below is judged the same
    // way.
    ShowErrorMark(shpOsszehivasHiba, shown && e->Összehívás->ÉventeEgyszer->Changed() ==
                                                  e->Összehívás->GyakoriságÉvente->Changed());
    ShowErrorMark(shpHelyszinHiba,
                  shown && e->Helyszín->Székhely->Changed() == e->Helyszín->Cím->Changed());
}

// ---- TkyLOGyulesTaggyules -----------------------------------------------------------------------

TkyLOGyulesTaggyules::TkyLOGyulesTaggyules(QWidget *parent)
    : TkyLOGyulesTagokGyulese(parent, u"taggyűlés"_s)
{
    int bottom = 0;
    // The block starts at 192 + 4 = 196. The wrapped answers decide its height, so the stripe is
    // resized only after bottom has been filled in.
    kyrgMegismetelt =
        RepeatedMeeting(this, kCommonHeight + 4, u"taggyűlés"_s, u"tizenöt"_s, u"15"_s,
                        shpMegismeteltTaggyulesHiba, "shpMegismeteltTaggyulesHiba", bottom);
    resize(kLOPaperWidth, bottom);
}

void TkyLOGyulesTaggyules::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // The base has to take the new value first, since the cast reads Element(). A null element or
    // another kind of meeting gives null, and the variant's own row then stays unbound and
    // unframed while the common rows work as usual.
    TkyLOGyulesTagokGyulese::SetNodeHandler(value);
    FTaggyűlés = dynamic_cast<TTaggyűlés *>(Element());
}

void TkyLOGyulesTaggyules::AssignMore(TTagokGyűlése *element)
{
    TkyLOGyulesTagokGyulese::AssignMore(element);
    if (FTaggyűlés)
        Bindings().Bind(FTaggyűlés->MegismételtTaggyűlésNapja, kyrgMegismetelt);
}

void TkyLOGyulesTaggyules::UnassignMore()
{
    // Dropped before the base unassigns, so a refresh arriving meanwhile finds no variant element
    // and hides the frame. Only SetNodeHandler sets the pointer again, so it has to run before the
    // next AssignMore.
    FTaggyűlés = nullptr;
    TkyLOGyulesTagokGyulese::UnassignMore();
}

void TkyLOGyulesTaggyules::QueryStateRefresh()
{
    TkyLOGyulesTagokGyulese::QueryStateRefresh();
    // The pointer is tested as well, because FramesShown() vouches only for the base's element.
    ShowErrorMark(shpMegismeteltTaggyulesHiba,
                  FramesShown() && FTaggyűlés && !FTaggyűlés->MegismételtTaggyűlésNapja->Changed());
}

// ---- TkyLOGyulesKozGyules -----------------------------------------------------------------------

TkyLOGyulesKozGyules::TkyLOGyulesKozGyules(QWidget *parent)
    : TkyLOGyulesTagokGyulese(parent, u"közgyűlés"_s)
{
    int y = 0;
    kyrgMegismetelt =
        RepeatedMeeting(this, kCommonHeight + 4, u"közgyűlés"_s, u"huszonegy"_s, u"21"_s,
                        shpMegismeteltKozgyulesHiba, "shpMegismeteltKozgyulesHiba", y);
    // The invitation rows follow the meeting block. The 52 pixels added to the height hold the
    // caption at y and the frame from y + 18 to y + 45.
    y += 4;
    resize(kLOPaperWidth, y + 52);
    Caption(this, u"A közgyűlési meghívó megküldése "_s, 8, y);
    Hint(this, {kGyulesPick}, y);
    kyrgElektronikusMeghivo = RadioGroup(this, "kyrgElektronikusMeghivo");
    // "false" stands for post only and "true" for electronic sending as well, which matches the
    // sense of ElektronikusMeghívó.
    Radio(this, kyrgElektronikusMeghivo, "kyrbPostai", u"kizárólag postai úton"_s, u"false"_s,
          kInputs, y + 22);
    Radio(this, kyrgElektronikusMeghivo, "kyrbElektronikus", u"elektronikus úton is"_s, u"true"_s,
          kInputs + 200, y + 22);
    shpElektronikusMeghivoHiba =
        ErrorMark(this, {kInputs - 6, y + 18, 420, 27}, u"shpElektronikusMeghivoHiba"_s);
}

void TkyLOGyulesKozGyules::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyLOGyulesTagokGyulese::SetNodeHandler(value);
    FKözgyűlés = dynamic_cast<TKözgyűlés *>(Element());
}

void TkyLOGyulesKozGyules::AssignMore(TTagokGyűlése *element)
{
    TkyLOGyulesTagokGyulese::AssignMore(element);
    // One test covers both groups, since both fields belong to the same general meeting element.
    if (FKözgyűlés) {
        Bindings().Bind(FKözgyűlés->MegismételtKözgyűlésNapja, kyrgMegismetelt);
        Bindings().Bind(FKözgyűlés->ElektronikusMeghívó, kyrgElektronikusMeghivo);
    }
}

void TkyLOGyulesKozGyules::UnassignMore()
{
    FKözgyűlés = nullptr;
    TkyLOGyulesTagokGyulese::UnassignMore();
}

void TkyLOGyulesKozGyules::QueryStateRefresh()
{
    TkyLOGyulesTagokGyulese::QueryStateRefresh();
    // Combines both conditions once, so the two frames of this variant appear and vanish under the
    // same rule.
    const bool shown = FramesShown() && FKözgyűlés;
    ShowErrorMark(shpMegismeteltKozgyulesHiba,
                  shown && !FKözgyűlés->MegismételtKözgyűlésNapja->Changed());
    ShowErrorMark(shpElektronikusMeghivoHiba, shown && !FKözgyűlés->ElektronikusMeghívó->Changed());
}

// ---- TkyLOGyulesVHITaggyules --------------------------------------------------------------------

TkyLOGyulesVHITaggyules::TkyLOGyulesVHITaggyules(QWidget *parent)
    : TkyLOGyulesTagokGyulese(parent, u"gyűlés"_s)
    , kyLOMoneyTypeErtekhatar(nullptr)
{
    int bottom = 0;
    kyrgMegismetelt =
        RepeatedMeeting(this, kCommonHeight + 4, u"taggyűlés"_s, u"tizenöt"_s, u"15"_s,
                        shpMegismeteltTaggyulesHiba, "shpMegismeteltTaggyulesHiba", bottom);
    kyLOMoneyTypeErtekhatar = new TkyLOCommonMoneyType(this);
    kyLOMoneyTypeErtekhatar->setObjectName(u"kyLOMoneyTypeErtekhatar"_s);
    kyLOMoneyTypeErtekhatar->SetCaption(u"Értékhatár, mely felett a döntés a taggyűlés "
                                        u"kizárólagos hatáskörébe tartozik "_s);
    // Placed from the bottom the block reported, so the value limit sits right under the last
    // answer, and the stripe's height is the sum of the two.
    kyLOMoneyTypeErtekhatar->move(0, bottom);
    resize(kLOPaperWidth, bottom + kyLOMoneyTypeErtekhatar->height());
}

void TkyLOGyulesVHITaggyules::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyLOGyulesTagokGyulese::SetNodeHandler(value);
    FVHITaggyűlés = dynamic_cast<TVHITaggyűlés *>(Element());
    // The money stripe is not registered with Nest, so this class drives it by hand: it gets its
    // element here, and its controls are assigned in AssignMore.
    if (FVHITaggyűlés)
        kyLOMoneyTypeErtekhatar->SetNodeHandler(FVHITaggyűlés->Értékhatár);
}

void TkyLOGyulesVHITaggyules::AssignMore(TTagokGyűlése *element)
{
    TkyLOGyulesTagokGyulese::AssignMore(element);
    if (!FVHITaggyűlés)
        return;
    // The value limit goes together with the repeated meeting's group.
    Bindings().Bind(FVHITaggyűlés->MegismételtTaggyűlésNapja, kyrgMegismetelt);
    kyLOMoneyTypeErtekhatar->AssignControls();
    // Recorded beside the bindings, so that releasing the money stripe goes together with
    // releasing them. The QPointer turns null once the child is deleted, and the step then does
    // nothing.
    Bindings().Record([money = QPointer<TkyLOCommonMoneyType>(kyLOMoneyTypeErtekhatar)] {
        if (money)
            money->UnassignControls();
    });
}

void TkyLOGyulesVHITaggyules::UnassignMore()
{
    FVHITaggyűlés = nullptr;
    TkyLOGyulesTagokGyulese::UnassignMore();
}

void TkyLOGyulesVHITaggyules::QueryStateRefresh()
{
    TkyLOGyulesTagokGyulese::QueryStateRefresh();
    ShowErrorMark(shpMegismeteltTaggyulesHiba,
                  FramesShown() && FVHITaggyűlés &&
                      !FVHITaggyűlés->MegismételtTaggyűlésNapja->Changed());
}

} // namespace founding

#include "moc_gyules.cpp"
