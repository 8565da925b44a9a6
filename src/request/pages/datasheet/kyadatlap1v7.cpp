/*
 * Builds a page with three stacked check boxes and binds each to its own child of the page's node,
 * the first two through a running position and the third from the start again.
 */
#include "request/pages/datasheet/kyadatlap1v7.h"

#include "framework/controls/kycheckbox.h"
#include "framework/kynodehandler.h"
#include "framework/paper/pagedesign.h"
#include "request/pages/datasheet/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::FreeSectionNumber;

TkyAdatlap1V7::TkyAdatlap1V7(QWidget *parent)
    : TkyBSection(parent)
    , kyCheckBox1(datasheet::CheckBox(
          this,
          u"Amennyiben a 2006. évi V. törvény 52. § (1)-(2) bekezdés szerinti változásbejegyzési kérelmet nyújt be, ennek tényét tüntesse fel:"_s,
          90, 8, 560, 40))
    , kyCheckBox2(datasheet::CheckBox(
          this,
          u"Amennyiben a 2006. évi V. törvény 52. § (3) bekezdés szerinti mellékleteket nyújtja be, és nem alkalmazandó az 52. § (5) bekezdése, ennek tényét tüntesse fel:"_s,
          90, 52, 560, 40))
    , kyCheckBox3(datasheet::CheckBox(
          this,
          u"Az online alapított cég cégbejegyzési (változásbejegyzési) eljárásának feltételei fennállnak:"_s,
          90, 96, 560, 40))
{
    // The boxes start at 8, 52 and 96 and are made 40 high, so the last ends at 136 and the page
    // leaves 8 below it.
    resize(680, 144);
    for (QWidget *box : {kyCheckBox1, kyCheckBox2, kyCheckBox3})
        pagedesign::FitCaptionHeight(box);
}

void TkyAdatlap1V7::AssignControls()
{
    TkyBSection::AssignControls();
    FreeSectionNumber(this);
    IkyXMLHandlerComponent *eljárás = NodeHandler();
    if (!eljárás)
        return;
    int position = 0;
    BindChild(eljárás, u"RtTőzsdeiBevezetés"_s, position, kyCheckBox1);
    BindChild(eljárás, u"RtTőzsdeiBevezetésIgazolása"_s, position, kyCheckBox2);
    // Both calls above take the same variable; set back to 0, it lets the third one start over,
    // whatever they left in it.
    position = 0;
    BindChild(eljárás, u"OnlineEljárás"_s, position, kyCheckBox3);
}

} // namespace request

#include "moc_kyadatlap1v7.cpp"
