/*
 * Provides the stripes for a natural person, for a firm with its representative, and for the
 * choice between the two. The person stripe is used again inside the firm stripe for the
 * representative. Controls are bound to the element's children, and the name buttons run pickers
 * that get the element and the address inputs to fill. The firm stripe also subscribes to the
 * element's state, and from that decides whether to frame its pair of registration numbers; the
 * subscription has to be undone before the stripe is destroyed. The choice stripe keeps the
 * selected kind in the element and adds its own rules for when errors are displayed.
 */
#include "founding/ui/stripes/commonszemely.h"

#include "founding/ui/loaddressinput.h"
#include "founding/ui/lopickers.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/pagedesign.h"
#include "framework/usermessages.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

constexpr int kControls = 160; // where the controls start, right of the captions
// The help icon right of the controls stays clear of a repeated row's buttons at the right edge.
constexpr int kCommonszemelyWidth = 460;

TkyLOAddressInput *AddressInput(QWidget *parent, const QString &caption, int y, const char *name)
{
    // The caption sits 4 pixels lower than the input, which is taller than the text.
    pagedesign::Label(parent, caption, 8, y + 4, 0);
    auto *input = new TkyLOAddressInput(parent);
    input->setObjectName(QString::fromLatin1(name));
    input->setGeometry(kControls, y, kCommonszemelyWidth, 27);
    return input;
}

} // namespace

// ---- TkyLOCommonTermeszetesSzemely --------------------------------------------------------------

TkyLOCommonTermeszetesSzemely::TkyLOCommonTermeszetesSzemely(QWidget *parent)
    : TkyLOFrame(parent)
    , kylblDescription(pagedesign::Label(this, u"A természetes személy adatai: "_s, 8, 4, 0))
    , btnNev(lodesign::Button(this, "btnNev", u"Név:"_s, 8, 26))
    , kymemNev(lodesign::GrowingMemo(this, "kymemNev", kControls, 26, kCommonszemelyWidth))
    , kyLOAILakcim(AddressInput(this, u"Lakcím: "_s, 56, "kyLOAILakcim"))
    , kyInfoEgyuttes(pagedesign::Info(this, {u"A név és a lakcím együttes megadása kötelező"_s},
                                      kControls + kCommonszemelyWidth + 6, 30))
{
    // The address row ends at 56 + 27 = 83. The firm stripe counts on this height of 90 when it
    // reserves room for the representative.
    resize(kLOPaperWidth, 90);
    // The initialiser list has already made the address row and the icon, so growing can be
    // switched on this early; the firm stripe has to wait until the end of its constructor.
    kymemNev->SetAutoHeight(true);
    kyInfoEgyuttes->setObjectName(u"kyInfoEgyuttes"_s);
    Bind(
        kymemNev, [](TTermészetesSzemély *e) { return e->Név; }, true);
    // The input edits the structured address one level down, inside the residence.
    Nest(kyLOAILakcim, [](TTermészetesSzemély *e) { return e->Lakcím->TagoltCím; });
    connect(btnNev, &QPushButton::clicked, this, [this] { PickPerson(); });
}

// Element() is read at each click, so the picker gets whatever element is assigned at that moment.
void TkyLOCommonTermeszetesSzemely::PickPerson()
{
    PickPersonInto(Element(), kyLOAILakcim);
}

// ---- TkyLOCommonCegmutato -----------------------------------------------------------------------

TkyLOCommonCegmutato::TkyLOCommonCegmutato(QWidget *parent)
    : TkyLOFrame(parent)
    , kylblDescription(pagedesign::Label(this, u"A nem természetes személy adatai: "_s, 8, 4, 0))
    , btnElnevezes(lodesign::Button(this, "btnElnevezes", u"Elnevezés:"_s, 8, 26))
    , kymemElnevezes(
          lodesign::GrowingMemo(this, "kymemElnevezes", kControls, 26, kCommonszemelyWidth))
    , kyedtNyilvantartasiSzam(pagedesign::Edit(this, kControls, 58, 130))
    , kyfrnCegjegyzekszam(new TkyFirmRegNo(this))
    , kyLOAISzekhely(AddressInput(this, u"Székhely: "_s, 88, "kyLOAISzekhely"))
    , kyLOCommonTermeszetesSzemely(nullptr)
    , shpNyilvantartasiCegjegyzekSzamHiba(
          ErrorMark(this, {kControls - 4, 54, kCommonszemelyWidth + 8, 30},
                    u"shpNyilvantartasiCegjegyzekSzamHiba"_s))
{
    // The stripe has its size before anything in it grows with its text.
    resize(kLOPaperWidth, 210);
    // Made here and not in the initialiser list, so that it comes after the resize above. Until
    // this line the member is null.
    kyLOCommonTermeszetesSzemely = new TkyLOCommonTermeszetesSzemely(this);
    pagedesign::Info(this, {u"Az elnevezés megadása kötelező"_s},
                     kControls + kCommonszemelyWidth + 8, 30);
    pagedesign::Label(this, u"Nyilvántartási szám: "_s, 8, 60, 0);
    kyedtNyilvantartasiSzam->setObjectName(u"kyedtNyilvantartasiSzam"_s);
    TkyLabel *cjsz = pagedesign::Label(this, u"Cégjegyzékszám: "_s, kControls + 140, 60, 0);
    kyfrnCegjegyzekszam->setObjectName(u"kyfrnCegjegyzekszam"_s);
    kyfrnCegjegyzekszam->move(pagedesign::RightOf(cjsz, 4), 58);
    pagedesign::Info(this,
                     {u"A nyilvántartási szám vagy a cégjegyzékszám megadása kötelező."_s,
                      u"A két adat kizárja  egymást."_s},
                     kControls + kCommonszemelyWidth + 8, 60);
    pagedesign::Info(this, {u"A székhely megadása kötelező"_s}, kControls + kCommonszemelyWidth + 8,
                     92);
    kyLOCommonTermeszetesSzemely->setObjectName(u"kyLOCommonTermeszetesSzemely"_s);
    // 120 + 90, the height of the nested stripe, gives the 210 set above.
    kyLOCommonTermeszetesSzemely->move(0, 120);
    kyLOCommonTermeszetesSzemely->kylblDescription->setText(u"A képviseletre jogosult adatai: "_s);
    // The label was sized for the person stripe's own text and has to be fitted to the new one.
    kyLOCommonTermeszetesSzemely->kylblDescription->adjustSize();

    Bind(kymemElnevezes, [](TCégmutató *e) { return e->Elnevezés; });
    Bind(kyedtNyilvantartasiSzam, [](TCégmutató *e) { return e->NyilvántartásiSzám; });
    Bind(kyfrnCegjegyzekszam, [](TCégmutató *e) { return e->Cégjegyzékszám; });
    Nest(kyLOAISzekhely, [](TCégmutató *e) { return e->Székhely->TagoltCím; });
    // The representative is a natural person, so the same stripe serves, tied to another child of
    // the firm.
    Nest(kyLOCommonTermeszetesSzemely, [](TCégmutató *e) { return e->KépviseletreJogosult; });
    connect(btnElnevezes, &QPushButton::clicked, this, [this] { PickFirm(); });
    // Last, once every control is in place: the name growing to its text moves all that stands
    // below it.
    kymemElnevezes->SetAutoHeight(true);
}

TkyLOCommonCegmutato::~TkyLOCommonCegmutato()
{
    // Runs the undo recorded in AssignMore, which uses this object as a state handler and hides
    // the mark. The mark still exists at this point, because child widgets are deleted later, in
    // QWidget's destructor.
    Bindings().UnbindAll();
}

void TkyLOCommonCegmutato::AssignMore(TCégmutató *element)
{
    element->StateChangeNotification(this);
    // Shared, because the recorded undo runs long after this method has returned. It asks the link
    // for the element and does not keep a bare pointer: when the link gives null there is nothing
    // to unsubscribe from.
    auto link = std::make_shared<TNodeHandlerLink>();
    link->Set(element);
    Bindings().Record([this, link] {
        if (TkyNodeHandler *e = link->Get())
            e->RemoveStateChangeNotification(this);
        // Done whether or not the element is still there, so no frame stays on an unassigned
        // stripe.
        ShowErrorMark(shpNyilvantartasiCegjegyzekSzamHiba, false);
    });
    // Evaluates the present state at once, without waiting for the first notification.
    UpdateHiba();
}

// Feeds the current state through the same method the subscription calls, so both ways reach one
// decision. Without an element the state passed is kysIrrelevant, which hides the frame.
void TkyLOCommonCegmutato::UpdateHiba()
{
    TCégmutató *element = Element();
    SetKYStateAndHint(element ? element->CurrentState() : kysIrrelevant, QString());
}

// The hint is ignored; only the state matters. Element() is read again, as the notification brings
// no element with it.
void TkyLOCommonCegmutato::SetKYStateAndHint(TkyState value, const QString &)
{
    TCégmutató *element = Element();
    bool show = false;
    if (element && value == kysError && ErrorsShown(element)) {
        // True when both numbers are filled in or neither is. With just one given it is false, so
        // a firm in error for another reason, such as a missing seat, gets no frame here.
        const bool both =
            element->NyilvántartásiSzám->Changed() == element->Cégjegyzékszám->Changed();
        // When the company registration number is in error itself, the pair isn't framed: the
        // fault lies in that one field and not in the combination.
        const bool numberIsTheSource = element->Cégjegyzékszám->CurrentState() == kysError;
        show = both && !numberIsTheSource;
    }
    ShowErrorMark(shpNyilvantartasiCegjegyzekSzamHiba, show);
}

void TkyLOCommonCegmutato::PickFirm()
{
    // The representative's address input is handed over too, since choosing a firm also fills in
    // its representative.
    PickFirmInto(Element(), kyLOAISzekhely, kyLOCommonTermeszetesSzemely->kyLOAILakcim);
}

// ---- TkyLOCommonSzemely -------------------------------------------------------------------------

TLOChoiceBranch NaturalPersonBranch(const TkyStripeClass *stripeClass,
                                    std::function<TkyNodeHandler *()> element)
{
    // The element comes as a function because branches are set up in a constructor, before any
    // element is assigned. Called without one, it returns null.
    return ElementBranch(stripeClass, std::move(element),
                         [] { return ConfirmDropNaturalPersonData(); });
}

TLOChoiceBranch FirmBranch(const TkyStripeClass *stripeClass,
                           std::function<TkyNodeHandler *()> element)
{
    return ElementBranch(stripeClass, std::move(element),
                         [] { return ConfirmDropLegalPersonData(); });
}

// Branch 0 is the natural person and branch 1 the firm, so "second" in this rule means the firm.
TkyLOCommonSzemely::TkyLOCommonSzemely(QWidget *parent)
    : TkyLOPersonTypeChoice(parent, crSecondRefusedWhileFirstChecked)
{}

int TkyLOCommonSzemely::StoredChoice() const
{
    // Without an element the answer is 0. The number is the enum's own value, and StoreChoice
    // casts it back, so the two must stay in step.
    return Element() ? int(Element()->SzemélyTípus()) : 0;
}

void TkyLOCommonSzemely::StoreChoice(int value)
{
    if (TSzemély *element = Element())
        element->SetSzemélyTípus(TSzemélyTípus(value));
}

void TkyLOCommonSzemely::PassOn(TSzemély *element)
{
    // The element's flag reaches its children, so the branches' own come after it.
    element->SetStatusDisplayEnabled(element->Mandatory());
    // Both branches start silent, even in a mandatory person. Moved above the previous call, these
    // two lines would be overwritten by it.
    element->TermészetesSzemély->SetStatusDisplayEnabled(false);
    element->Cégmutató->SetStatusDisplayEnabled(false);
}

void TkyLOCommonSzemely::QueryState()
{
    // The display setting is brought up to date first and the mark follows, the same order as in
    // the mandate stripe.
    EnableStatusDisplayWhenFilled(Element());
    UpdateChoiceError();
}

} // namespace founding

#include "moc_commonszemely.cpp"
