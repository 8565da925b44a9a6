/*
 * Builds the section 53 page, where one pair of boxes takes the month and another the day of the
 * balance-sheet date. The four controls form one row, so the constructor places each from the edge
 * of the one before it.
 */
#include "request/pages/general/kyalt53.h"

#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kytwoboxes.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Right, altpage::Title, pagedesign::Info, pagedesign::Label;

TkyAlt53::TkyAlt53(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"A cég üzleti évének mérlegfordulónapja:"_s, 8))
    , kyTwoBoxes1(new TkyTwoBoxes(this))
    , kyLabel3(Label(this, u"hó"_s, 0, 36, 24))
    , kyTwoBoxes2(new TkyTwoBoxes(this))
    , kyLabel4(Label(this, u"nap"_s, 0, 36, 30))
    , kyInfo1(Info(this, {u"Amennyiben az üzleti év eltér a naptári évtől."_s}, Right - 20, 8))
{
    kyLabel1->setText(u"53/"_s);
    kyTwoBoxes1->move(Left, 34);
    // QRect::right() is the last column inside the control, so + 6 leaves five free: boxes at 10
    // with width 50 end at 59 and the caption starts at 65. Moving one control without the later
    // ones breaks the chain.
    kyLabel3->move(kyTwoBoxes1->geometry().right() + 6, 36);
    kyTwoBoxes2->move(kyLabel3->geometry().right() + 8, 34);
    kyLabel4->move(kyTwoBoxes2->geometry().right() + 6, 36);
    // The icon is created with its text but starts hidden.
    kyInfo1->hide();
    setMinimumHeight(kyTwoBoxes1->geometry().bottom() + 1 + 12);
    AddChangeRow(74);
    AddContinueBox(112, TContinueBox::Change);
    SetRegistrationRule(TShortenRule::M);
    FitHeight();
}

void TkyAlt53::BindControls(TAlrovat *item)
{
    int position = 0;
    BindChild(item, u"MérlegfordulónapHónap"_s, position, kyTwoBoxes1);
    BindChild(item, u"MérlegfordulónapNap"_s, position, kyTwoBoxes2);
}

} // namespace request

#include "moc_kyalt53.cpp"
