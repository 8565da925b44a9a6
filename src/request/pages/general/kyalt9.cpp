#include "request/pages/general/kyalt9.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/printable.h"
#include "framework/controls/teaorfiller.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "request/model/sections/general/alrovat_09.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt9::TkyAlt9(QWidget *parent)
    : TkyBSection(parent)
    , kyLabel2(new TkyLabel(this))
    , kyTEAOR1(new TkyTEAOR(this))
    , kyMemo1(new TkyMemo(this))
    , kyCheckBox2(new TkyCheckBox(this))
    , TEAORFiller1(new TTEAORFiller(this))
{
    resize(680, 106);
    kyLabel1->setText(u"9/"_s);
    kyLabel2->setObjectName(u"kyLabel2"_s);
    kyLabel2->setText(u"A cég tevékenysége:"_s);
    kyLabel2->setGeometry(90, 8, 200, 19);
    kyTEAOR1->setObjectName(u"kyTEAOR1"_s);
    // Seven cells: the four code boxes, the apostrophe and the edition's year.
    kyTEAOR1->setGeometry(90, 30, 13 * 6 + 14, 22);
    kyMemo1->setObjectName(u"kyMemo1"_s);
    kyMemo1->setGeometry(90, 56, 585, 22);
    kyCheckBox2->setObjectName(u"kyCheckBox2"_s);
    kyCheckBox2->SetCaption(u"Folytatás:"_s);
    kyCheckBox2->SetAlignment(taLeftJustify);
    kyCheckBox2->setGeometry(575, 84, 100, 19); // the whole caption beside the glyph
    TEAORFiller1->SetTEAOR(kyTEAOR1);
    TEAORFiller1->SetTextControl(kyMemo1);
    // The request's printout carries the activity's code with its edition, and the whole name:
    // the name's field grows with its lines, the page with it.
    kyTEAOR1->PrintSettings()->SetPrintable(true);
    kyMemo1->SetAutoHeight(true);
}

void TkyAlt9::AfterConstruction()
{
    TkyBSection::AfterConstruction();
    SetContinueCheckbox(kyCheckBox2);
}

void TkyAlt9::AssignControls()
{
    TkyBSection::AssignControls();
    auto *item = dynamic_cast<request::TAlrovat_09 *>(Alrovat());
    if (!item)
        return;
    // The base made the item's section the page's section handler, so the section list shows the
    // state of the whole section.
    FBindings.Bind(item->TEÁOR25, kyTEAOR1);
    FBindings.Bind(item->TevékenységiKörMegnevezés, kyMemo1);
}

void TkyAlt9::UnassignControls()
{
    FBindings.UnbindAll();
    TkyBSection::UnassignControls();
}

TkyAlt9Fixed::TkyAlt9Fixed(QWidget *parent)
    : TkyAlt9(parent)
{}

void TkyAlt9Fixed::AfterConstruction()
{
    TkyBSection::AfterConstruction();
    FreeControl(kyCheckBox2);
    // The page ends where the box stood.
    resize(width(), kyMemo1->geometry().bottom() + 1 + 6);
}

} // namespace request

#include "moc_kyalt9.cpp"
