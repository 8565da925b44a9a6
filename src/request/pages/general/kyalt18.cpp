/*
 * Builds a page with a memo for a name and an edit for a number, each bound to a child of the
 * item. The base class adds the boxes below them and passes the item to BindControls.
 */
#include "request/pages/general/kyalt18.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Right, pagedesign::Edit, pagedesign::Label, pagedesign::Memo,
    pagedesign::RightOf;

// RightOf(kyLabel3) needs the label to exist, so kyLabel3 must stay declared before kyEdit1.
TkyAlt18::TkyAlt18(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Label(this, u"Annak a kamarának (karnak) a megnevezése, amelynek a cég tagja:"_s,
                     Left, 8, Right - Left - 24))
    , kyMemo1(Memo(this, Left, 30, Right - Left, 44))
    , kyLabel3(Label(this, u"A cég kamarai (kari) azonosítószáma:"_s, Left, 84, 0))
    , kyEdit1(Edit(this, RightOf(kyLabel3), 82, 200))
{
    kyLabel1->setText(u"18/"_s);
    AddDeletedBox(114);
    AddContinueBox(138, TContinueBox::Change);
    SetRegistrationRule(TShortenRule::B, kyEdit1, 6);
    FitHeight();
}

void TkyAlt18::BindControls(TAlrovat *item)
{
    // One position variable serves both lookups, name before number.
    int position = 0;
    BindChild(item, u"Név"_s, position, kyMemo1);
    BindChild(item, u"Számjel"_s, position, kyEdit1);
}

} // namespace request

#include "moc_kyalt18.cpp"
