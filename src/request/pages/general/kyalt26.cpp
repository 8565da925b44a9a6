/*
 * Lays out the page of section 26 with two dates, three yes/no style boxes and a continue box, and
 * ties four of these controls to children of the section item. The constructor makes its declared
 * controls first, then the inherited kyLabel11 and kyDate3, whose place depends on them.
 * BindControls later connects them in document order, start before end.
 */
#include "request/pages/general/kyalt26.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/paper/pagedesign.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Right, altpage::Title, pagedesign::CheckBox, pagedesign::Date,
    pagedesign::Label, pagedesign::RightOf;

namespace {

TkyCheckBox *wideBox(QWidget *parent, const QString &caption, int y)
{
    // The caption gets the full width between the margins and may wrap; 34 leaves a box placed at
    // 114 ending at 148, just above the next one at 152.
    TkyCheckBox *box = CheckBox(parent, caption, u"igen"_s, u"nem"_s, Left, y, Right - Left);
    box->SetWordWrap(true);
    box->resize(box->width(), 34);
    return box;
}

} // namespace

TkyAlt26::TkyAlt26(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"A végelszámolás kezdete és befejezése:"_s, 8))
    , kyLabel3(Label(this, u"A végelszámolás befejezésének időpontja:"_s, Left, 76, 0))
    , kyDate1(Date(this, RightOf(kyLabel3), 74))
    , kyCheckBox1(wideBox(this,
                          u"A végelszámolás a továbbiakban nem az egyszerűsített végelszámolás "
                          u"szabályai szerint folytatódik:"_s,
                          114))
    , kyCheckBox3(
          wideBox(this, u"A végelszámolás befejezésére a cég fennmaradásával kerül sor:"_s, 152))
    , kyCheckBox4(CheckBox(this, u"Törölve:"_s, u"true"_s, u"false"_s, Right - 110, 194, 110))
{
    kyLabel1->setText(u"26/"_s);
    pagedesign::FitCaptionHeight(kyCheckBox1);
    // The page hands over its own deleted box here; BindControls does not bind it.
    UseOwnDate(&kyCheckBox4);
    kyLabel11 = Label(this, u"A végelszámolás kezdetének időpontja:"_s, Left, 36, 0);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    // Takes its x from kyDate1, so the two dates line up although their captions differ in length.
    kyDate3 = Date(this, kyDate1->x(), 34);
    kyDate3->setObjectName(u"kyDate3"_s);
    AddContinueBox(218, TContinueBox::Always);
    FitHeight();
}

void TkyAlt26::BindControls(TAlrovat *item)
{
    int position = 0;
    BindChild(item, u"VégelszámolásKezdete"_s, position, kyDate3);
    BindChild(item, u"VégelszámolásVége"_s, position, kyDate1);
    BindChild(item, u"TovábbiakbanNemEgyszerűsített"_s, position, kyCheckBox1);
    BindChild(item, u"Fennmarad"_s, position, kyCheckBox3);
}

} // namespace request

#include "moc_kyalt26.cpp"
