/*
 * Builds three nested levels for joint signing: the outer stripe repeats groups, a group repeats
 * name rows, and a row edits one text element. The constructors do the wiring: the two upper
 * levels each make a design row for their container and pass a function that finds the list inside
 * whatever element the stripe holds, so data reaches the rows from the outside in. Afterwards the
 * name button is the one action left, handing the row's element to the person picker.
 */
#include "founding/ui/stripes/kepviselet.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/lopickers.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"

#include <QPushButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Button, lodesign::Caption, lodesign::GrowingMemo, lodesign::Hint, lodesign::kInputs;

// ---- TkyLORSKepviseletEgyuttesNev ---------------------------------------------------------------

TkyLORSKepviseletEgyuttesNev::TkyLORSKepviseletEgyuttesNev(QWidget *parent)
    : TkyLOFrame(parent)
    , btnNev(Button(this, "btnNev", u"Név:"_s, 8, 3))
    , kymemNev(GrowingMemo(this, "kymemNev", kInputs, 3, 440))
{
    resize(kLOPaperWidth, 30);
    kymemNev->SetAutoHeight(true);
    AddButton()->setToolTip(u"Személy hozzáadása a csoporthoz"_s);
    DeleteButton()->setToolTip(u"Személy törlése a csoportból"_s);
    // The row's element is itself the text being edited, so the function returns it unchanged
    // instead of reaching for a child.
    Bind(
        kymemNev, [](TCJSzovegCJSzöveg *e) { return e; }, true);
    connect(btnNev, &QPushButton::clicked, this, [this] { PickName(); });
}

void TkyLORSKepviseletEgyuttesNev::PickName()
{
    // The element is read at the click, not captured in the constructor, so the picker works on
    // whatever the row holds at that moment.
    PickPersonName(Element());
}

// ---- TkyLORSKepviseletEgyuttes ------------------------------------------------------------------

TkyLORSKepviseletEgyuttes::TkyLORSKepviseletEgyuttes(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCCegjegyzoEgyuttes(new TkyLORepeatStripeContainer(this))
{
    resize(kLOPaperWidth, 58);
    Caption(this, u"Együttesen cégjegyzésre jogosultak: "_s, 8, 4);
    Hint(this,
         {u"Együttes cégjegyzési jogosultak esetén kitöltendő. "_s,
          u"Több együttes cégjegyzés is megadható. "_s},
         4);
    AddButton()->setToolTip(u"Együtt jegyző csoport hozzáadása"_s);
    DeleteButton()->setToolTip(u"Együtt jegyző csoport törlése"_s);
    kyLORSCCegjegyzoEgyuttes->setObjectName(u"kyLORSCCegjegyzoEgyuttes"_s);
    // The height of 30 is that of one name row. Starting at 26, below the caption, the container
    // ends at 56 and leaves 2 pixels of the stripe's 58.
    kyLORSCCegjegyzoEgyuttes->setGeometry(0, 26, kLOPaperWidth, 30);
    auto *row = new TkyLORSKepviseletEgyuttesNev(kyLORSCCegjegyzoEgyuttes);
    row->setObjectName(u"kyLORSCegjegyzoEgyuttes"_s);
    Container(
        kyLORSCCegjegyzoEgyuttes, row, [](TEgyüttes *e) { return e->Név.get(); },
        u"Az együttes cégjegyzésre jogosult"_s);
}

// ---- TkyLOKepviseletKepviselet ------------------------------------------------------------------

TkyLOKepviseletKepviselet::TkyLOKepviseletKepviselet(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCEgyuttes(new TkyLORepeatStripeContainer(this))
{
    resize(kLOPaperWidth, 60);
    kyLORSCEgyuttes->setObjectName(u"kyLORSCEgyuttes"_s);
    // There is no caption at this level, so the container starts at the top; 58 is the height of
    // one group, again 2 less than the stripe.
    kyLORSCEgyuttes->setGeometry(0, 0, kLOPaperWidth, 58);
    auto *row = new TkyLORSKepviseletEgyuttes(kyLORSCEgyuttes);
    row->setObjectName(u"kyLORSEgyuttes"_s);
    Container(
        kyLORSCEgyuttes, row, [](TKépviselet *e) { return e->Együttes.get(); },
        u"Az együttesen cégjegyzésre jogosultak"_s);
}

} // namespace founding

#include "moc_kepviselet.cpp"
