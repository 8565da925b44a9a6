/*
 * Lays out and binds the cost and fee amounts shared by the registration and change pages; the
 * subclasses differ in the sentence they pass in and in their page class.
 */
#include "request/pages/datasheet/kyadatlap5.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/kynodehandler.h"
#include "request/model/adatlap.h"
#include "request/pages/datasheet/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using pagedesign::Label;

TkyAdatlap5Base::TkyAdatlap5Base(QWidget *parent, const QString &request)
    : TkySection(parent)
    , kyLabel1(Label(this, request, 10, 8, 640, 38))
    , kyLabel2(Label(this, u"A befizetett költségtérítés:"_s, 10, 56, 220))
    , kyNumEdit1(new TkyNumEdit(this))
    , kyLabel3(Label(this, u"Ft"_s, 350, 56, 20))
    , kyLabel4(Label(this, u"Az illeték összege:"_s, 10, 84, 220))
    , kyNumEdit2(new TkyNumEdit(this))
    , kyLabel5(Label(this, u"Ft"_s, 350, 84, 20))
{
    // The fields stand 2 above their labels, 54 against 56 and 82 against 84.
    resize(680, 112);
    kyNumEdit1->setGeometry(230, 54, 110, 21);
    kyNumEdit2->setGeometry(230, 82, 110, 21);
}

void TkyAdatlap5Base::AssignControls()
{
    TkySection::AssignControls();
    // Only a registration's or a change's data sheet has the two amounts.
    Adatlap = dynamic_cast<request::TAdatlapBaseBV *>(NodeHandler());
    // A missing node handler and one of another type both end here, since dynamic_cast turns
    // either into null.
    if (!Adatlap)
        return;
    Adatlap->KöltségtérítésÖsszeg->SetXMLInputControl(kyNumEdit1);
    Adatlap->IlletékÖsszeg->SetXMLInputControl(kyNumEdit2);
}

} // namespace request

#include "moc_kyadatlap5.cpp"
