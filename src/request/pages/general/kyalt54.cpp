/*
 * Builds the section 54 page with a name memo and an address block for the seat. The constructor
 * places the rows below the block from its finished size, and BindControls connects both parts
 * through the typed section object.
 */
#include "request/pages/general/kyalt54.h"
#include "request/pages/pagedesign.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "request/blocks/kyaddress.h"
#include "request/model/sections/general/alrovat_54.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Right, altpage::Title, pagedesign::Label, pagedesign::Memo;

TkyAlt54::TkyAlt54(QWidget *parent)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, u"Magyar Állam tulajdonos (tag) esetén a tulajdonosi joggyakorló:"_s, 8))
    , kyLabel3(Label(this, u"Elnevezése:"_s, Left, 34, 150))
    , kyMemo1(Memo(this, Left, 54, Right - Left, 44))
    , kyAddress1(new request::TkyAddress(this))
{
    kyLabel1->setText(u"54/"_s);
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->move(Left, 108);
    // The address ends within the page's width: the page prints at the scale of the pages around
    // it.
    kyAddress1->SetBlockWidth(PageWidth - kPageEdgeGap - kyAddress1->x());
    kyAddress1->SetCaption(u"Székhelye:"_s);
    // Read after the width and caption are set, because the change row and the continue box both
    // hang from the block's bottom edge. A block ending at 300 puts them at 308 and 346.
    const int top = kyAddress1->geometry().bottom() + 1 + 8;
    AddChangeRow(top);
    AddContinueBox(top + 38, TContinueBox::Change);
    SetRegistrationRule(TShortenRule::D);
    FitHeight();
}

void TkyAlt54::BindControls(TAlrovat *item)
{
    // An item of another type, or null, leaves the member null, and neither the memo nor the
    // address is bound.
    Alrovat_54 = dynamic_cast<request::TAlrovat_54 *>(item);
    if (!Alrovat_54)
        return;
    Alrovat_54->Név->SetXMLInputControl(kyMemo1);
    // The address mode is set before the block receives its node.
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(Alrovat_54->TagoltCím);
}

} // namespace request

#include "moc_kyalt54.cpp"
