#include "request/pages/datasheet/kyadatlap3.h"

#include "framework/kynodehandler.h"
#include "request/blocks/kyaddress.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::Child, datasheet::FreeSectionNumber, datasheet::LiftStatusIcon;

TkyAdatlap3::TkyAdatlap3(QWidget *parent)
    : TkyBSection(parent)
    , kyAddress1(new request::TkyAddress(this))
{
    kyAddress1->move(90, 8);
    kyAddress1->SetCaption(u"A cég székhelye: "_s);
    // As the seat's page of section 5: the address ends within the page's width, so that the page
    // prints at the scale of the pages around it, its number box in line with theirs.
    kyAddress1->SetBlockWidth(PageWidth - PageRightMargin - kyAddress1->x());
    resize(PageWidth, std::max(75, kyAddress1->geometry().bottom() + 9));
    pagedesign::FitWidth(this);
}

void TkyAdatlap3::AssignControls()
{
    TkyBSection::AssignControls();
    LiftStatusIcon(this);
    FreeSectionNumber(this);
    IkyXMLHandlerComponent *adatlap = NodeHandler();
    if (!adatlap)
        return;
    const TDocumentType documentType = adatlap->DocumentType();
    IkyXMLHandlerComponent *cím = documentType == dtRegistration
                                      ? Child(Child(adatlap, u"KérelmezőAdatai"_s), u"TagoltCím"_s)
                                      : Child(adatlap, u"TagoltCím"_s);
    kyAddress1->SetHungarian();
    kyAddress1->SetNodeHandler(cím);
    MoveStatusIcon(this, kyStatusThumbnail1, adatlap, cím);
    if (documentType == dtReservation)
        kyAddress1->SetCaption(u"A cég (leendő) székhelye:"_s);
}

} // namespace request

#include "moc_kyadatlap3.cpp"
