/*
 * Builds the bottom rows of the simple general-data pages. The constructor registers the four
 * control pointers while they are still null; a derived constructor then calls AddChangeRow with
 * the controls it wants and uses the result as its page height. Controls not asked for stay null.
 */
#include "request/pages/general/kyaltpage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int ChangeLabelLeft = 90;
constexpr int ChangeDateLeft = 245;
// The deleted box is 100 wide and so ends where the continue box begins, at 570.
constexpr int DeletedBoxLeft = 470;
constexpr int ContinueBoxLeft = 570;
constexpr int BoxWidth = 100;

} // namespace

TkyAltPage::TkyAltPage(QWidget *parent)
    : TkyChangeRowPage(parent)
{
    SetChangeRow({&kyLabel11, &kyDate3, &kyCheckBox1, &kyCheckBox2}, TContinueBox::Always);
}

int TkyAltPage::AddChangeRow(int top, bool changeDate, bool deletedBox, bool continueBox)
{
    // Tracks the first free pixel under what has been placed; while it still equals top, nothing
    // has been.
    int bottom = top;
    if (changeDate) {
        kyLabel11 =
            datasheet::Label(this, u"A változás időpontja:"_s, ChangeLabelLeft, top + 2, 150);
        kyLabel11->setObjectName(u"kyLabel11"_s);
        kyDate3 = new TkyDate(this);
        kyDate3->setObjectName(u"kyDate3"_s);
        kyDate3->move(ChangeDateLeft, top);
        bottom = std::max(bottom, kyDate3->geometry().bottom() + 1);
    }
    if (deletedBox) {
        kyCheckBox1 = new TkyCheckBox(this);
        kyCheckBox1->setObjectName(u"kyCheckBox1"_s);
        kyCheckBox1->SetCaption(u"Törölve:"_s);
        kyCheckBox1->SetTxtChecked(u"true"_s);
        kyCheckBox1->SetTxtUnchecked(u"false"_s);
        kyCheckBox1->setGeometry(DeletedBoxLeft, top + 2, BoxWidth, 19);
        bottom = std::max(bottom, kyCheckBox1->geometry().bottom() + 1);
    }
    if (continueBox) {
        kyCheckBox2 = new TkyCheckBox(this);
        kyCheckBox2->setObjectName(u"kyCheckBox2"_s);
        kyCheckBox2->SetCaption(u"Folytatás:"_s);
        // Alone, the continue box takes the row itself; otherwise it goes 4 pixels below. With top
        // at 100 and only a deleted box above, that box ends at 121, this one starts at 125, and
        // the method returns 150.
        const int boxTop = bottom == top ? top : bottom + 4;
        kyCheckBox2->setGeometry(ContinueBoxLeft, boxTop, BoxWidth, 19);
        bottom = kyCheckBox2->geometry().bottom() + 1;
    }
    return bottom + 6;
}

} // namespace request

#include "moc_kyaltpage.cpp"
