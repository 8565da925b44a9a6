/*
 * Builds the stripes for an auditor and for the expert valuing contributions in kind, each of whom
 * is either a natural person or a firm. A person base and a firm base hold layout and bindings
 * once; the auditor and expert subclasses supply the casts to their own element types, which the
 * bases reach through virtual calls. The SetNodeHandler overrides pass null down for an element of
 * the wrong kind. Both choice stripes keep the selection in the element through shared helpers and
 * settle the error display again in QueryState. The last stripe sets the auditor choice above two
 * dates, all on the same element.
 */
#include "founding/ui/stripes/konyvvizsgalo.h"

#include "founding/ui/loaddressinput.h"
#include "founding/ui/lopickers.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/paper/pagedesign.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Button, lodesign::Caption, lodesign::GrowingMemo, lodesign::Hint;

namespace {

// With the width of 270 below, the wide fields span 348 to 618.
constexpr int kKonyvvizsgaloColumn = 348; // right of the responsible person's long captions
constexpr int kLine = 270;

// Puts the caption 5 pixels below the top of the 27 pixel high input, so y is the top of the
// input, not of the text. The parent widget owns the result.
TkyLOAddressInput *Address(QWidget *parent, const QString &caption, int y, const char *name)
{
    Caption(parent, caption, 8, y + 5);
    auto *input = new TkyLOAddressInput(parent);
    input->setObjectName(QString::fromLatin1(name));
    input->setGeometry(kKonyvvizsgaloColumn, y, kLine, 27);
    return input;
}

// ---- what both choices do with their element

int StoredChoiceOf(const TLOSzemélyVagyCég *element)
{
    // Without an element the answer is 0, so a caller cannot tell that case from a stored type
    // whose value is 0.
    return element ? int(element->SzemélyTípus()) : 0;
}

// The value is cast without a range check, so callers must pass a number that belongs to
// TSzemélyTípus. Without an element the choice is dropped.
void StoreChoiceIn(TLOSzemélyVagyCég *element, int value)
{
    if (element)
        element->SetSzemélyTípus(TSzemélyTípus(value));
}

// Bound: neither branch shows its errors before it is chosen; the choice itself does while it is
// required.
void SwitchDisplaysOff(TLOSzemélyVagyCég *element, TkyNodeHandler *natural, TkyNodeHandler *firm)
{
    // All three pointers are used untested: PassOn must be given an element, and both of its
    // branches must exist.
    natural->SetStatusDisplayEnabled(false);
    firm->SetStatusDisplayEnabled(false);
    element->SetStatusDisplayEnabled(element->Mandatory());
}

// On every evaluation: the choice shows its errors while required or once anything is given.
void ShowWhenRequiredOrGiven(TLOSzemélyVagyCég *element)
{
    // An evaluation can come while no element is bound.
    if (!element)
        return;
    // An optional, untouched choice gives false or false and stays quiet; the first change turns
    // it on. It also goes off again if the element is neither required nor changed any more.
    const bool shown = element->Mandatory() || element->Changed();
    // Since this runs on every evaluation, the setter is called just when the outcome differs from
    // the current flag.
    if (element->StatusDisplayEnabled() != shown)
        element->SetStatusDisplayEnabled(shown);
}

} // namespace

// ---- TkyLOKamaraiTermeszetesSzemely -------------------------------------------------------------

TkyLOKamaraiTermeszetesSzemely::TkyLOKamaraiTermeszetesSzemely(QWidget *parent)
    : TkyLOCommonTermeszetesSzemely(parent)
    , kyedtKamaraiNyilvantartasiSzam(new TkyEdit(this))
{
    // The base constructor has already laid out the person's fields, so the present height is
    // where the new row begins. It must be read before the resize below.
    const int y = height();
    // The caption is longer than the person's others: the number starts right of it.
    const TkyLabel *caption = Caption(this, u"Kamarai nyilvántartási szám: "_s, 8, y + 4);
    kyedtKamaraiNyilvantartasiSzam->setObjectName(u"kyedtKamaraiNyilvantartasiSzam"_s);
    // In Qt right() is x + width - 1, so adding 7 leaves 6 free pixels. A caption at 8 that is 180
    // wide has right() 187; the field starts at 194.
    kyedtKamaraiNyilvantartasiSzam->setGeometry(caption->geometry().right() + 7, y, 200, 22);
    resize(width(), y + 28);
}

// Accepts a person only if the subclass can find a chamber number in it; anything else reaches the
// base as null. So a bound person always had a number to edit when it was set.
void TkyLOKamaraiTermeszetesSzemely::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    auto *person = dynamic_cast<TTermészetesSzemély *>(value);
    TkyLOCommonTermeszetesSzemely::SetNodeHandler(person && ChamberNumber(person) ? value
                                                                                  : nullptr);
}

void TkyLOKamaraiTermeszetesSzemely::AssignMore(TTermészetesSzemély *element)
{
    TkyLOCommonTermeszetesSzemely::AssignMore(element);
    // A null element passes through the cast as null and gives a null number. Bind is still called
    // then; just the notification below is skipped.
    TCJSzovegCJSzöveg *number = ChamberNumber(element);
    Bindings().Bind(number, kyedtKamaraiNyilvantartasiSzam);
    // Judged at once, as the name beside it: an empty required number is framed from the start.
    if (number)
        number->ChildNodeChanged();
}

TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely::
    TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely(QWidget *parent)
    : TkyLOKamaraiTermeszetesSzemely(parent)
{}

// The number belongs to the auditor's own type and not to the common person, hence the cast. Null
// or another kind of person yields null, which SetNodeHandler takes as a refusal.
TCJSzovegCJSzöveg *
TkyLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely::ChamberNumber(TTermészetesSzemély *person) const
{
    auto *auditor = dynamic_cast<TKönyvvizsgálóTermészetesSzemély *>(person);
    return auditor ? auditor->KamaraiNyilvántartásiSzám : nullptr;
}

TkyLOKonyvvizsgaloSzakertoTermeszetesSzemely::TkyLOKonyvvizsgaloSzakertoTermeszetesSzemely(
    QWidget *parent)
    : TkyLOKamaraiTermeszetesSzemely(parent)
{}

// Same contract as the auditor's version, but for the expert's type, which has its own number
// field.
TCJSzovegCJSzöveg *
TkyLOKonyvvizsgaloSzakertoTermeszetesSzemely::ChamberNumber(TTermészetesSzemély *person) const
{
    auto *expert = dynamic_cast<TSzakértőTermészetesSzemély *>(person);
    return expert ? expert->KamaraiNyilvántartásiSzám : nullptr;
}

// ---- TkyLOFelelosCegmutato ----------------------------------------------------------------------

TkyLOFelelosCegmutato::TkyLOFelelosCegmutato(QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 250);
    Caption(this, u"A nem természetes személy adatai: "_s, 8, 4);
    Hint(this, {u"A nem természetes személy összes adata kötelező. "_s}, 4);
    btnNev = Button(this, "btnNev", u"Elnevezés:"_s, 8, 26);
    kymemElnevezes = GrowingMemo(this, "kymemElnevezes", kKonyvvizsgaloColumn, 26, kLine);
    Caption(this, u"Cégjegyzékszám: "_s, 8, 62);
    kyfrnCegjegyzekszam = new TkyFirmRegNo(this);
    kyfrnCegjegyzekszam->setObjectName(u"kyfrnCegjegyzekszam"_s);
    kyfrnCegjegyzekszam->move(kKonyvvizsgaloColumn, 58);
    kyLOAISzekhely = Address(this, u"Székhely: "_s, 90, "kyLOAISzekhely");
    btnFelelosSzemelyNeve =
        Button(this, "btnFelelosSzemelyNeve", u"Felelős személy neve:"_s, 8, 124, 170);
    kymemFelelosSzemelyNeve =
        GrowingMemo(this, "kymemFelelosSzemelyNeve", kKonyvvizsgaloColumn, 124, kLine);
    Caption(this, u"Felelős személy kamarai nyilvántartási száma: "_s, 8, 160);
    kyedtKamaraiNyilvantartasiSzam = new TkyEdit(this);
    kyedtKamaraiNyilvantartasiSzam->setObjectName(u"kyedtKamaraiNyilvantartasiSzam"_s);
    kyedtKamaraiNyilvantartasiSzam->setGeometry(kKonyvvizsgaloColumn, 156, 200, 22);
    kyLOAIFelelosSzemelyCime =
        Address(this, u"Felelős személy címe: "_s, 188, "kyLOAIFelelosSzemelyCime");
    // Replaces the interim height of 250: the last input ends at 188 + 27 = 215, leaving a margin
    // of 7.
    resize(kLOPaperWidth, 222);
    kymemElnevezes->SetAutoHeight(true);
    kymemFelelosSzemelyNeve->SetAutoHeight(true);

    Bind(kymemElnevezes, [](TLOFelelősCégmutató *e) { return e->Elnevezés; });
    Bind(kyfrnCegjegyzekszam, [](TLOFelelősCégmutató *e) { return e->Cégjegyzékszám; });
    // The input edits the structured address inside Székhely, not Székhely itself, which must
    // therefore exist in the element.
    Nest(kyLOAISzekhely, [](TLOFelelősCégmutató *e) { return e->Székhely->TagoltCím; });
    // Responsible is answered by the subclass, so this function must not run during this
    // constructor, when the subclass override is not yet in place. The same holds for the next two
    // bindings.
    Bind(kymemFelelosSzemelyNeve, [this](TLOFelelősCégmutató *e) -> IkyXMLHandlerComponent * {
        TTermészetesSzemély *person = Responsible(e);
        return person ? person->Név : nullptr;
    });
    Bind(kyedtKamaraiNyilvantartasiSzam,
         [this](TLOFelelősCégmutató *e) { return ResponsibleChamberNumber(e); });
    Nest(kyLOAIFelelosSzemelyCime, [this](TLOFelelősCégmutató *e) -> IkyXMLHandlerComponent * {
        TTermészetesSzemély *person = Responsible(e);
        return person ? person->Lakcím->TagoltCím : nullptr;
    });
    connect(btnNev, &QPushButton::clicked, this, [this] { PickFirm(); });
    connect(btnFelelosSzemelyNeve, &QPushButton::clicked, this, [this] { PickResponsible(); });
}

void TkyLOFelelosCegmutato::PickFirm()
{
    // Both address inputs are handed over here, while picking the responsible person passes just
    // that person's address input.
    PickFirmInto(Element(), kyLOAISzekhely, kyLOAIFelelosSzemelyCime);
}

void TkyLOFelelosCegmutato::PickResponsible()
{
    PickPersonInto(Element(), kyLOAIFelelosSzemelyCime);
}

TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato::TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato(QWidget *parent)
    : TkyLOFelelosCegmutato(parent)
{}

// Lets only an auditor firm through. The casts in the two functions below therefore succeed for
// any firm bound here; their null results cover calls without one.
void TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyLOFelelosCegmutato::SetNodeHandler(dynamic_cast<TKönyvvizsgálóCégmutató *>(value) ? value
                                                                                         : nullptr);
}

TTermészetesSzemély *
TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato::Responsible(TLOFelelősCégmutató *firm) const
{
    auto *f = dynamic_cast<TKönyvvizsgálóCégmutató *>(firm);
    return f ? f->FelelősSzemély : nullptr;
}

TCJSzovegCJSzöveg *
TkyLOKonyvvizsgaloKonyvvizsgaloCegmutato::ResponsibleChamberNumber(TLOFelelősCégmutató *firm) const
{
    auto *f = dynamic_cast<TKönyvvizsgálóCégmutató *>(firm);
    // Only the firm is tested: its responsible person must exist whenever the firm does.
    return f ? f->FelelősSzemély->KamaraiNyilvántartásiSzám : nullptr;
}

TkyLOKonyvvizsgaloSzakertoCegmutato::TkyLOKonyvvizsgaloSzakertoCegmutato(QWidget *parent)
    : TkyLOFelelosCegmutato(parent)
{}

// The expert's counterpart of the filter: an auditor firm, for instance, is bound here only if it
// is also a TSzakértőCégmutató.
void TkyLOKonyvvizsgaloSzakertoCegmutato::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyLOFelelosCegmutato::SetNodeHandler(dynamic_cast<TSzakértőCégmutató *>(value) ? value
                                                                                    : nullptr);
}

TTermészetesSzemély *
TkyLOKonyvvizsgaloSzakertoCegmutato::Responsible(TLOFelelősCégmutató *firm) const
{
    auto *f = dynamic_cast<TSzakértőCégmutató *>(firm);
    return f ? f->FelelősSzemély : nullptr;
}

TCJSzovegCJSzöveg *
TkyLOKonyvvizsgaloSzakertoCegmutato::ResponsibleChamberNumber(TLOFelelősCégmutató *firm) const
{
    auto *f = dynamic_cast<TSzakértőCégmutató *>(firm);
    return f ? f->FelelősSzemély->KamaraiNyilvántartásiSzám : nullptr;
}

// ---- TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus ------------------------------------------------

TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus(
    QWidget *parent)
    : TkyLOPersonTypeChoice(parent, crUncheckOtherFirst)
{}

int TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::StoredChoice() const
{
    // The two choices hold different element types, but both convert to TLOSzemélyVagyCég, so the
    // shared helpers serve them alike.
    return StoredChoiceOf(Element());
}

void TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::StoreChoice(int value)
{
    StoreChoiceIn(Element(), value);
}

void TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::PassOn(TKönyvvizsgáló *element)
{
    SwitchDisplaysOff(element, element->TermészetesSzemély, element->Cégmutató);
}

void TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus::QueryState()
{
    // The display flag is settled first, so that UpdateChoiceError runs with the setting that fits
    // the element's present state.
    ShowWhenRequiredOrGiven(Element());
    UpdateChoiceError();
}

// ---- TkyLOTokeNemPenzbeliVagyoniHozzajarulasE ---------------------------------------------------

TkyLOTokeNemPenzbeliVagyoniHozzajarulasE::TkyLOTokeNemPenzbeliVagyoniHozzajarulasE(QWidget *parent)
    : TkyLOPersonTypeChoice(parent, crUncheckOtherFirst)
{
    // The caption above the two buttons.
    Caption(this, u"A nem pénzbeli vagyoni hozzájárulás értékelése "_s, 8, 4);
    Hint(this, {u"Szükség esetén kitöltendő "_s}, 4);
    // The panel with the buttons moves down to clear the caption; the stripe's height is taken
    // from it afterwards, so this order matters.
    Panel()->move(0, 24);
    // In Qt bottom() is y + height - 1, hence the 1. A panel 100 high at 24 has bottom() 123 and
    // needs 124.
    resize(width(), Panel()->geometry().bottom() + 1);
}

int TkyLOTokeNemPenzbeliVagyoniHozzajarulasE::StoredChoice() const
{
    return StoredChoiceOf(Element());
}

void TkyLOTokeNemPenzbeliVagyoniHozzajarulasE::StoreChoice(int value)
{
    StoreChoiceIn(Element(), value);
}

void TkyLOTokeNemPenzbeliVagyoniHozzajarulasE::PassOn(
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *element)
{
    // Neither the person nor the firm shows errors at first; QueryState later changes the flag of
    // the choice alone, not of these branches.
    SwitchDisplaysOff(element, element->TermészetesSzemély, element->Cégmutató);
}

void TkyLOTokeNemPenzbeliVagyoniHozzajarulasE::QueryState()
{
    ShowWhenRequiredOrGiven(Element());
    UpdateChoiceError();
}

// ---- TkyLOKonyvvizsgaloKonyvvizsgalo ------------------------------------------------------------

TkyLOKonyvvizsgaloKonyvvizsgalo::TkyLOKonyvvizsgaloKonyvvizsgalo(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus(
          new TkyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus(this))
    , kydsMegbizatasKezdete(new TkyDateSimple(this))
    , kydsMegbizatasVege(new TkyDateSimple(this))
{
    kyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus->setObjectName(
        u"kyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus"_s);
    kyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus->move(0, 0);
    // The dates follow the real height of the choice stripe, which is complete once its
    // constructor has run.
    int y = kyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus->height() + 4;
    // y is captured by reference, so each call moves the next row down by 30. With a choice 100
    // high the boxes stand at 104 and 134, y ends at 164 and the stripe is 166 high.
    const auto date = [this, &y](TkyDateSimple *box, const QString &caption, const char *name) {
        Caption(this, caption, 8, y + 4);
        Hint(this, {u"Kitöltése kötelező "_s}, y + 4);
        box->setObjectName(QString::fromLatin1(name));
        box->move(180, y);
        y += 30;
    };
    date(kydsMegbizatasKezdete, u"Megbízatás kezdete: "_s, "kydsMegbizatasKezdete");
    date(kydsMegbizatasVege, u"Megbízatás vége: "_s, "kydsMegbizatasVege");
    resize(kLOPaperWidth, y + 2);
    // The choice gets the same auditor element as this stripe, since the person type and both
    // branches are stored directly in it.
    Nest(kyLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus, [](TKönyvvizsgáló *e) { return e; });
    Bind(kydsMegbizatasKezdete, [](TKönyvvizsgáló *e) { return e->MegbízatásKezdete; });
    Bind(kydsMegbizatasVege, [](TKönyvvizsgáló *e) { return e->MegbízatásVége; });
}

} // namespace founding

#include "moc_konyvvizsgalo.cpp"
