/*
 * Builds a page with a heading and a single date, and binds the date to the item's child. The
 * constructor creates its own label and date after calling UseOwnDate().
 */
#include "request/pages/general/kyalt25.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Title, pagedesign::Date, pagedesign::Label, pagedesign::RightOf;

TkyAlt25::TkyAlt25(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"A jogutód nélküli megszűnés elhatározásának időpontja:"_s, 8))
{
    kyLabel1->setText(u"25/"_s);
    UseOwnDate();
    kyLabel11 = Label(this, u"A megszűnés elhatározásának dátuma:"_s, Left, 36, 0);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    // Placed from the label's right edge, so the label must be created first.
    kyDate3 = Date(this, RightOf(kyLabel11), 34);
    kyDate3->setObjectName(u"kyDate3"_s);
    FitHeight();
}

void TkyAlt25::BindControls(TAlrovat *item)
{
    int position = 0;
    BindChild(item, u"ElhatározásDátuma"_s, position, kyDate3);
}

} // namespace request

#include "moc_kyalt25.cpp"
