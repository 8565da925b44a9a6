/*
 * Builds the section 46 page, whose single box tells whether the company is the controlling member
 * of its group; ticked and unticked each have their own text value.
 */
#include "request/pages/general/kyalt46.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Title, pagedesign::CheckBox;

TkyAlt46::TkyAlt46(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"Az elismert vállalatcsoportban való tagság adatai:"_s, 8))
    , kyCheckBox1(CheckBox(this, u"A cég elismert vállalatcsoport uralkodó tagja:"_s,
                           u"uralkodó tag"_s, u"nem uralkodó tag"_s, Left, 34, 0))
{
    kyLabel1->setText(u"46/"_s);
    // QRect::bottom() is the last row inside the box, hence the + 1: a box at 34 with height 20
    // ends at 53 and gives 54 + 12 = 66.
    setMinimumHeight(kyCheckBox1->geometry().bottom() + 1 + 12);
    AddChangeRow(70);
    SetRegistrationRule(TShortenRule::M);
    FitHeight();
}

void TkyAlt46::BindControls(TAlrovat *item)
{
    int position = 0;
    BindChild(item, u"Minőség"_s, position, kyCheckBox1);
}

} // namespace request

#include "moc_kyalt46.cpp"
