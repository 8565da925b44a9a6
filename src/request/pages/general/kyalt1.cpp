#include "request/pages/general/kyalt1.h"

#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"
#include "request/pages/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt1::TkyAlt1(QWidget *parent)
    : TkyBSection(parent)
    , kyLabel2(datasheet::Label(this, u"A választott cégforma:"_s, 90, 10, 150))
    , kyXMLLabel2(new TkyXMLLabel(this))
{
    // The section has no items, so the number reads "1/1" by itself.
    kyLabel1->setText(u"1/1"_s);
    kyLabel1->setGeometry(8, 8, 40, 19);
    FreeControl(kyXMLLabel1);
    kyXMLLabel2->setObjectName(u"kyXMLLabel2"_s);
    kyXMLLabel2->setGeometry(245, 10, 420, 19);
    // The chosen form's name follows its caption, however wide the caption's font makes it.
    pagedesign::PlaceAfter(kyLabel2, kyXMLLabel2);
    // The longest form names ("Külföldi székhelyű európai gazdasági egyesülés magyarországi
    // telephelye") take two lines.
    kyXMLLabel2->setWordWrap(true);
    kyXMLLabel2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kyXMLLabel2->resize(670 - kyXMLLabel2->x(), 2 * kyXMLLabel2->fontMetrics().lineSpacing() + 2);
    resize(680, 75);
}

void TkyAlt1::AssignControls()
{
    TkyBSection::AssignControls();
    if (!NodeHandler())
        return;
    IkyXMLHandlerComponent *cégforma = datasheet::Child(NodeHandler(), u"CégformaMegnevezés"_s);
    cégforma->SetXMLInputControl(kyXMLLabel2);
    MoveStatusIcon(this, kyStatusThumbnail1, nullptr, cégforma);
}

} // namespace request

#include "moc_kyalt1.cpp"
