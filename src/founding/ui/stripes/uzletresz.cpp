/*
 * Builds the stripes for joint business shares as a list within a list: the outer container
 * repeats a share, and the share holds a container of holder names beside its size and its
 * representative. Constructors create the design row inside its container, set the geometry, and
 * then register accessors that lead from the stripe's element to the parts. The name button works
 * on whichever element its row is bound to at the time of the click.
 */
#include "founding/ui/stripes/uzletresz.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/lopickers.h"
#include "founding/ui/stripes/commonszemely.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Button, lodesign::Caption, lodesign::GrowingMemo, lodesign::Hint, lodesign::Number,
    lodesign::kInputs;

// ---- TkyLORSUzletreszTagNev ---------------------------------------------------------------------

TkyLORSUzletreszTagNev::TkyLORSUzletreszTagNev(QWidget *parent)
    : TkyLOFrame(parent)
    , btnNev(Button(this, "btnNev", u"Név:"_s, 8, 3))
    , kymemNev(GrowingMemo(this, "kymemNev", kInputs, 3, 440))
{
    resize(kLOPaperWidth, 30);
    kymemNev->SetAutoHeight(true);
    // The row's element is itself the text, so the accessor returns it unchanged.
    Bind(
        kymemNev, [](TCJSzovegCJSzöveg *e) { return e; }, true);
    connect(btnNev, &QPushButton::clicked, this, [this] { PickName(); });
}

// The element is fetched at the click and not captured in the constructor, where the row has none
// yet.
void TkyLORSUzletreszTagNev::PickName()
{
    PickPersonName(Element());
}

// ---- TkyLORSUzletreszKozos ----------------------------------------------------------------------

TkyLORSUzletreszKozos::TkyLORSUzletreszKozos(QWidget *parent)
    : TkyLOFrame(parent)
    , kyneUzletreszMerteke(
          Number(this, "kyneUzletreszMerteke", kInputs, 4, 60, u"Százalékos adattal megadva"_s))
    , kyLORSCUzletreszTagNev(new TkyLORepeatStripeContainer(this))
    , kyLOCommonTermeszetesSzemelyKozosKepviselo(nullptr)
{
    // A provisional size; the final one is set below, once the height of the representative's
    // block is known.
    resize(kLOPaperWidth, 160);
    Caption(this, u"Üzletrész mértéke: "_s, 8, 6);
    Caption(this, u"% "_s, kInputs + 64, 6);
    Hint(this, {u"Százalékos adattal megadva "_s}, 4);
    kyneUzletreszMerteke->setMaxLength(5);
    kyneUzletreszMerteke->SetDecimalPointAllowed(true);
    kyneUzletreszMerteke->SetMaxFracDigits(2);
    Caption(this, u"Üzletrész jogosultjainak neve: "_s, 8, 32);
    Hint(this, {u"Közös üzletrész jogosultjainak száma szerint bővítendő. "_s}, 32);
    kyLORSCUzletreszTagNev->setObjectName(u"kyLORSCUzletreszTagNev"_s);
    kyLORSCUzletreszTagNev->setGeometry(0, 54, kLOPaperWidth, 30);
    auto *nameRow = new TkyLORSUzletreszTagNev(kyLORSCUzletreszTagNev);
    nameRow->setObjectName(u"kyLORSUzletreszTagNev"_s);
    kyLOCommonTermeszetesSzemelyKozosKepviselo = new TkyLOCommonTermeszetesSzemely(this);
    kyLOCommonTermeszetesSzemelyKozosKepviselo->setObjectName(
        u"kyLOCommonTermeszetesSzemelyKozosKepviselo"_s);
    // The name list ends at 54 + 30 = 84, so starting at 88 leaves a gap of 4 below the growing
    // container.
    kyLOCommonTermeszetesSzemelyKozosKepviselo->move(0, 88);
    kyLOCommonTermeszetesSzemelyKozosKepviselo->kylblDescription->setText(u"Közös képviselő: "_s);
    kyLOCommonTermeszetesSzemelyKozosKepviselo->kylblDescription->adjustSize();
    // The share ends with its representative's block.
    resize(kLOPaperWidth, kyLOCommonTermeszetesSzemelyKozosKepviselo->geometry().bottom() + 3);

    Bind(
        kyneUzletreszMerteke, [](TKözös *e) { return e->ÜzletrészMértéke; }, true);
    // The names lie one level down, so Container gets two accessors: one for the sequence and one
    // for the element that holds it.
    Container(
        kyLORSCUzletreszTagNev, nameRow, [](TKözös *e) { return e->Jogosultak->TagNév.get(); },
        u"A közös üzletrész jogosultjának"_s, [](TKözös *e) { return e->Jogosultak; });
    Nest(kyLOCommonTermeszetesSzemelyKozosKepviselo, [](TKözös *e) { return e->KözösKépviselő; });
}

// ---- TkyLOUzletreszKozosUzletresz ---------------------------------------------------------------

TkyLOUzletreszKozosUzletresz::TkyLOUzletreszKozosUzletresz(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCKozosUzletresz(new TkyLORepeatStripeContainer(this))
{
    Caption(this, u"Közös üzletrész esetén "_s, 8, 4);
    Hint(this, {u"Közös üzletrész esetén kötelezően kitöltendő "_s}, 4);
    kyLORSCKozosUzletresz->setObjectName(u"kyLORSCKozosUzletresz"_s);
    // Created before the container is sized, since the container takes its height from this row.
    auto *row = new TkyLORSUzletreszKozos(kyLORSCKozosUzletresz);
    row->setObjectName(u"kyLORSKozosUzletresz"_s);
    kyLORSCKozosUzletresz->setGeometry(0, 26, kLOPaperWidth, row->height());
    // QRect's bottom() is the last row inside the rectangle, one less than top plus height: a row
    // 190 high at 26 has its bottom at 215, which makes the stripe 220 high with 4 units free
    // below.
    resize(kLOPaperWidth, kyLORSCKozosUzletresz->geometry().bottom() + 5);
    Container(
        kyLORSCKozosUzletresz, row, [](TKözösÜzletrész *e) { return e->Üzletrész.get(); },
        u"A közös üzletrész"_s);
}

} // namespace founding

#include "moc_uzletresz.cpp"
