/*
 * Builds the section 48 page with the date the status was acquired and the date it was removed.
 * Both dates are bound by BindControls, while FreeRegistrationControls takes the removal date and
 * its caption away.
 */
#include "request/pages/general/kyalt48.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/rovat.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Title, pagedesign::Date, pagedesign::Label, pagedesign::RightOf;

TkyAlt48::TkyAlt48(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"A közhasznúsági fokozat:"_s, 8))
    , kyLabel3(Label(this, u"A közhasznú jogállás törlésének időpontja:"_s, Left, 86, 0))
    , kyDate2(Date(this, 0, 84))
{
    kyLabel1->setText(u"48/"_s);
    UseOwnDate();
    kyLabel11 = Label(this, u"A közhasznú jogállás megszerzésének időpontja:"_s, Left, 46, 0);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    // Both dates start after the longer caption, so they share a column: captions ending at 290
    // and 260 put both at 290. kyDate2 was created at x 0 and is moved here.
    const int dates = std::max(RightOf(kyLabel11), RightOf(kyLabel3));
    kyDate3 = Date(this, dates, 44);
    kyDate2->move(dates, 84);
    kyDate3->setObjectName(u"kyDate3"_s);
    AddDeletedBox(124);
    AddContinueBox(148, TContinueBox::Change);
    // The rule is given kyDate3, so it has to be set after that date has been created.
    SetRegistrationRule(TShortenRule::B, kyDate3);
    FitHeight();
}

void TkyAlt48::BindControls(TAlrovat *item)
{
    int position = 0;
    BindChild(item, u"MegszerzésDátuma"_s, position, kyDate3);
    BindChild(item, u"TörlésDátuma"_s, position, kyDate2); // freed in a registration
}

void TkyAlt48::FreeRegistrationControls()
{
    TkyAltFurtherPage::FreeRegistrationControls();
    FreeControl(kyLabel3);
    FreeControl(kyDate2);
}

} // namespace request

#include "moc_kyalt48.cpp"
