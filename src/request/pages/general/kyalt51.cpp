/*
 * Builds the section 51 page with two independent boxes, one for a parent company and one for a
 * subsidiary included in the report. The constructor stacks them by their real heights, and
 * BindControls ties each to its own child.
 */
#include "request/pages/general/kyalt51.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Title, pagedesign::CheckBox;

namespace {

// Ticked, a box writes its own statement; unticked, nothing.
TkyCheckBox *statementBox(QWidget *parent, const QString &statement, int y)
{
    // The colon belongs to the caption only: the statement "X" is shown as "X:" and written as
    // "X".
    return CheckBox(parent, statement + u':', statement, {}, Left, y, 0);
}

} // namespace

TkyAlt51::TkyAlt51(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(
          this, u"Az összevont (konszolidált) éves beszámoló készítésére vonatkozó adatok:"_s, 8))
    , kyCheckBox1(statementBox(
          this, u"A cég összevont (konszolidált) éves beszámolót készítő anyavállalat"_s, 34))
    , kyCheckBox2(statementBox(
          this, u"A cég összevont (konszolidált) éves beszámolóba bevont leányvállalat"_s, 60))
{
    kyLabel1->setText(u"51/"_s);
    // The starting positions 34 and 60 are replaced from here on. If the title ends at 30 and the
    // boxes are 20 high, they go to 36 and 64, the change row to 96 and the continue box to 134.
    int top = kyLabel2->geometry().bottom() + 1 + 6;
    kyCheckBox1->move(Left, top);
    top += kyCheckBox1->height() + 8;
    kyCheckBox2->move(Left, top);
    top += kyCheckBox2->height() + 12;
    AddChangeRow(top);
    AddContinueBox(top + 38, TContinueBox::Change);
    SetRegistrationRule(TShortenRule::D);
    FitHeight();
}

void TkyAlt51::BindControls(TAlrovat *item)
{
    int position = 0;
    BindChild(item, u"Anyavállalat"_s, position, kyCheckBox1);
    BindChild(item, u"Leányvállalat"_s, position, kyCheckBox2);
}

} // namespace request

#include "moc_kyalt51.cpp"
