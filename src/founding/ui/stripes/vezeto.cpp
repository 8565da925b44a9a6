/*
 * Lays out the stripes that edit company managers: a row for one manager, a container that repeats
 * the row, and a variant that adds a true/false question below the rows. The constructors place
 * the controls and register accessor lambdas, each leading from the stripe's element to the model
 * part a control edits. In the variant, SetNodeHandler keeps a downcast pointer to the element,
 * AssignMore and UpdateHiba use it when it is not null, and UnassignMore clears it.
 */
#include "founding/ui/stripes/vezeto.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/lopickers.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kydatesimple.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"

#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Button, lodesign::Caption, lodesign::GrowingMemo, lodesign::Hint, lodesign::Radio,
    lodesign::RadioGroup, lodesign::kInputs;

// ---- TkyLORSVezetoCegvezeto ---------------------------------------------------------------------

TkyLORSVezetoCegvezeto::TkyLORSVezetoCegvezeto(QWidget *parent)
    : TkyLOFrame(parent)
    , btnNev(Button(this, "btnNev", u"Név:"_s, 8, 26))
    , kymemNev(GrowingMemo(this, "kymemNev", kInputs, 26, 440))
    , kyLOAILakcim(new TkyLOAddressInput(this))
    , kydsKinevezesIdopontja(new TkyDateSimple(this))
{
    resize(kLOPaperWidth, 120);
    Caption(this, u"A cégvezető adatai: "_s, 8, 4);
    Hint(this, {u"A név, a lakcím és a kinevezés időpontjának együttes megadása kötelező "_s}, 4);
    Caption(this, u"Lakcím: "_s, 8, 60);
    kyLOAILakcim->setObjectName(u"kyLOAILakcim"_s);
    kyLOAILakcim->setGeometry(kInputs, 56, 440, 27);
    TkyLabel *appointed = Caption(this, u"A kinevezés időpontja: "_s, 8, 92);
    kydsKinevezesIdopontja->setObjectName(u"kydsKinevezesIdopontja"_s);
    // Starts at the common input column, or 6 pixels past the caption if the caption reaches
    // further: a caption ending at 200 puts the date at 206 or beyond.
    kydsKinevezesIdopontja->move(std::max(kInputs, appointed->geometry().right() + 6), 88);
    kymemNev->SetAutoHeight(true);
    Bind(
        kymemNev, [](TCégvezető *e) { return e->Név; }, true);
    // The address input gets TagoltCím, one level below Lakcím, so Lakcím must exist whenever the
    // accessor runs.
    Nest(kyLOAILakcim, [](TCégvezető *e) { return e->Lakcím->TagoltCím; });
    Bind(
        kydsKinevezesIdopontja, [](TCégvezető *e) { return e->KinevezésIdőpontja; }, true);
    connect(btnNev, &QPushButton::clicked, this, [this] { PickPerson(); });
}

void TkyLORSVezetoCegvezeto::PickPerson()
{
    // Element() is read at the click, not when the button is connected, so the picked person goes
    // to the manager the row holds at that moment.
    PickPersonInto(Element(), kyLOAILakcim);
}

// ---- TkyLOVezetoCegvezetok ----------------------------------------------------------------------

TkyLOVezetoCegvezetok::TkyLOVezetoCegvezetok(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCCegvezeto(new TkyLORepeatStripeContainer(this))
{
    resize(kLOPaperWidth, kManagersHeight);
    kyLORSCCegvezeto->setObjectName(u"kyLORSCCegvezeto"_s);
    kyLORSCCegvezeto->setGeometry(0, 0, kLOPaperWidth, 120);
    auto *row = new TkyLORSVezetoCegvezeto(kyLORSCCegvezeto);
    row->setObjectName(u"kyLORSCegvezeto"_s);
    // get() lends the list to the container; the TCégvezetők element goes on owning it.
    Container(
        kyLORSCCegvezeto, row, [](TCégvezetők *e) { return e->Cégvezető.get(); }, u"A cégvezető"_s);
}

// ---- TkyLOVezetoCegvezetokKepviseletiJogMegadhato -----------------------------------------------

TkyLOVezetoCegvezetokKepviseletiJogMegadhato::TkyLOVezetoCegvezetokKepviseletiJogMegadhato(
    QWidget *parent)
    : TkyLOVezetoCegvezetok(parent)
    , kyrgKepviseletiJog(RadioGroup(this, "kyrgKepviseletiJog"))
{
    resize(kLOPaperWidth, kManagersHeight + 56);
    // Placed from the container's real geometry: at 120 pixels high its bottom() is 119, so y is
    // 127, the radios sit at 149 and the error frame at 145.
    const int y = kyLORSCCegvezeto->geometry().bottom() + 8;
    Caption(this, u"A cégvezető számára általános képviseleti jog "_s, 8, y);
    Hint(this, {u"Cégvezető kinevezése esetén kitöltése kötelező "_s}, y);
    Radio(this, kyrgKepviseletiJog, "kyrbBiztosithato", u"biztosítható"_s, u"true"_s, kInputs,
          y + 22);
    Radio(this, kyrgKepviseletiJog, "kyrbNemBiztosithato", u"nem biztosítható"_s, u"false"_s,
          kInputs + 200, y + 22);
    shpKepviseletiJogHiba =
        ErrorMark(this, {kInputs - 6, y + 18, 420, 27}, u"shpKepviseletiJogHiba"_s);
    UseQueryStateHook();
}

void TkyLOVezetoCegvezetokKepviseletiJogMegadhato::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // The base call comes first so that Element() already returns the new handler. The cast gives
    // null for a plain TCégvezetők, and the question then stays unbound and unmarked.
    TkyLOVezetoCegvezetok::SetNodeHandler(value);
    FCégvezetők = dynamic_cast<TCégvezetőkKépviseletiJogMegadható *>(Element());
}

void TkyLOVezetoCegvezetokKepviseletiJogMegadhato::AssignMore(TCégvezetők *element)
{
    TkyLOVezetoCegvezetok::AssignMore(element);
    // Bound here and not in the constructor because the constructor's accessors receive a
    // TCégvezetők, while this field is reached through the derived type.
    if (FCégvezetők)
        Bindings().Bind(FCégvezetők->ÁltalánosKépviseletiJogBiztosítható, kyrgKepviseletiJog);
}

void TkyLOVezetoCegvezetokKepviseletiJogMegadhato::UnassignMore()
{
    // Cleared before the base lets go of the element, so an UpdateHiba arriving meanwhile finds
    // null and hides the mark.
    FCégvezetők = nullptr;
    TkyLOVezetoCegvezetok::UnassignMore();
}

void TkyLOVezetoCegvezetokKepviseletiJogMegadhato::UpdateHiba()
{
    // Marked when something in the element has been filled in but the question has not: a name
    // entered with no radio chosen shows the frame, and choosing either radio removes it. An
    // untouched element is not marked.
    ShowErrorMark(shpKepviseletiJogHiba,
                  FCégvezetők && HookAssigned() && FCégvezetők->Changed() &&
                      !FCégvezetők->ÁltalánosKépviseletiJogBiztosítható->Changed());
}

} // namespace founding

#include "moc_vezeto.cpp"
