/*
 * Builds a page around one company block and binds that block to the item's identification. The
 * constructor stacks title, block, change row and continue box, each placed from the bottom of the
 * one above; the base's AssignControls later calls BindControls.
 */
#include "request/pages/general/kyaltceglista.h"

#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kylabel.h"
#include "framework/rovat.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/pages/general/kyaltpage.h"
#include "request/pages/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Title;

TkyAltCegLista::TkyAltCegLista(QWidget *parent, const QString &number, const QString &title,
                               const QString &regNoCaption)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, title, 8))
    , kyNemTermSzemely1(new request::TkyNemTermSzemely(this))
{
    kyLabel1->setText(number);
    kyNemTermSzemely1->setObjectName(u"kyNemTermSzemely1"_s);
    kyNemTermSzemely1->move(Left, kyLabel2->geometry().bottom() + 1 + 6);
    // The block ends at the content's right edge: the page prints at the scale of the pages
    // around it.
    kyNemTermSzemely1->SetBlockWidth(altpage::Right - Left);
    pagedesign::SetRowCaption(kyNemTermSzemely1->kyFirmRegNo1, regNoCaption);
    // In Qt bottom() is the last pixel inside, so the 1 steps past it and the 8 is the gap. It is
    // read after the width and caption are set, as either could alter the block.
    const int top = kyNemTermSzemely1->geometry().bottom() + 1 + 8;
    AddChangeRow(top);
    AddContinueBox(top + 40, TContinueBox::Always);
    SetRegistrationRule(TShortenRule::F);
    FitHeight();
}

void TkyAltCegLista::BindControls(TAlrovat *item)
{
    // CégAzonosító lies inside Cégmutató, so the inner level counts from its own zero.
    int position = 0;
    IkyXMLHandlerComponent *cégmutató = PageChild(item, u"Cégmutató"_s, position);
    int inner = 0;
    kyNemTermSzemely1->SetAddressType(request::atHungarian | request::atForeign);
    kyNemTermSzemely1->SetNodeHandler(PageChild(cégmutató, u"CégAzonosító"_s, inner));
}

} // namespace request

#include "moc_kyaltceglista.cpp"
