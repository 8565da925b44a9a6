/*
 * Builds the section 4 page, where a memo takes the foreign name and a list field its language.
 * The constructor fills the field from the shared language list, and AssignControls binds both
 * values and the change date once a node handler is set.
 */
#include "request/pages/general/kyalt4.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"
#include "request/pages/languagelist.h"
#include "request/pages/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt4::TkyAlt4(QWidget *parent)
    : TkyAltPage(parent)
    , kyLabel2(datasheet::Label(
          this, u"A cég idegen nyelvű elnevezése(i), idegen nyelvű rövidített elnevezése(i):"_s, 90,
          8, 560))
    , kyMemo1(new TkyMemo(this))
    , kyLabel3(datasheet::Label(this, u"Idegen nyelv megnevezése (ISO 639-1 szabvány szerint):"_s,
                                90, 98, 340))
    , kyEditWithList1(new TkyEditWithList(this))
{
    kyLabel1->setText(u"4/"_s);
    kyMemo1->setGeometry(90, 28, 560, 60);
    kyEditWithList1->setObjectName(u"kyEditWithList1"_s);
    kyEditWithList1->setGeometry(435, 96, 180, 21);
    // The caption decides where the field starts, so its width can only be worked out afterwards:
    // from its new x to 650, the memo's right edge (90 + 560). A field moved to 450 becomes 200
    // wide.
    pagedesign::PlaceAfter(kyLabel3, kyEditWithList1);
    kyEditWithList1->resize(650 - kyEditWithList1->x(), kyEditWithList1->height());
    // ISO 639-1 codes have two letters.
    kyEditWithList1->setMaxLength(2);
    pagedesign::KeepCase(kyEditWithList1, false);
    const TLanguageList &languages = LanguageList();
    kyEditWithList1->SetLines(languages.Lines);
    kyEditWithList1->SetValueLines(languages.Codes);
    kyEditWithList1->SetDropDownWidth(300);
    resize(680, AddChangeRow(128, true, true, true));
    SetRegistrationRule(TShortenRule::F);
}

void TkyAlt4::AssignControls()
{
    // The base class runs first, even when there is no node handler and nothing is bound below.
    TkyAltPage::AssignControls();
    if (!NodeHandler())
        return;
    int position = 0;
    BindChild(NodeHandler(), u"Név"_s, position, kyMemo1);
    BindChild(NodeHandler(), u"Nyelv"_s, position, kyEditWithList1);
    BindChangeControls(PageChild(NodeHandler(), u"VáltozásIdőpontja"_s, position));
}

} // namespace request

#include "moc_kyalt4.cpp"
