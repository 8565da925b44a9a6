/*
 * Builds a page for one representative, a person or a body, in the order of the calls in the
 * constructor. SetNodeHandler stores the bound item with its own type, which Parts and
 * AdjustRequirements then use. The person block is shared with other pages, so the caption of one
 * of its rows is replaced here.
 */
#include "request/pages/kycegf22_2v.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovat_22_02.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf22_2v::TkyCegf22_2v(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"2/"_s);
    kyLabel2 =
        AddTitle(u"kyLabel2"_s,
                 u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai:"_s);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyX1 = AddLegalPersonBlock<request::TkyNemTermSzemelyX>();
    // Comes after AddNaturalPersonBlock, since it reaches into the block for kyCheckBox2 to find
    // the row.
    RecaptionBlockRow(kyTermSzemelyXAdoNincsKulfoldiAzonosito1,
                      kyTermSzemelyXAdoNincsKulfoldiAzonosito1->kyCheckBox2,
                      u"Közteherviselési azonosítóval nem rendelkezik:"_s);
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    AddChangeDate();
    AddChangeBoxes();
    FinishLayout();
    FAdjustsToRegistration = false;
}

void TkyCegf22_2v::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyMemberPage::SetNodeHandler(value);
    // An item of another class gives null, and AdjustRequirements then leaves it alone.
    FAlrovat_22_02 = dynamic_cast<request::TAlrovat_22_02 *>(value);
}

TMemberParts TkyCegf22_2v::Parts() const
{
    return MemberPartsOf(FAlrovat_22_02);
}

void TkyCegf22_2v::AdjustRequirements(bool propagate)
{
    if (request::TAlrovat_22_02 *item = FAlrovat_22_02) {
        item->AdjustTaxIdNeeded(propagate);
    }
}
