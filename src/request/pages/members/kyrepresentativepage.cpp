/*
 * Builds the layout shared by the representative pages and passes the member page's questions on
 * to the bound item, which a derived page supplies through RepresentativeItem(). The constructor
 * adds the controls from top to bottom, so the order of its calls is the order on the page.
 */
#include "request/pages/members/kyrepresentativepage.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovatbases.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyRepresentativePage::TkyRepresentativePage(QWidget *parent, const QString &number)
    : TkyMemberPage(parent)
{
    // RepresentativeItem() is still pure virtual while this constructor runs, so nothing here may
    // call it.
    kyLabel1->setText(number);
    kyLabel2 =
        AddTitle(u"kyLabel2"_s,
                 u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai:"_s);
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyX1 = AddLegalPersonBlock<request::TkyNemTermSzemelyX>();
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    AddChangeDate();
    AddChangeBoxes();
    FinishLayout();
}

TMemberParts TkyRepresentativePage::Parts() const
{
    return MemberPartsOf(RepresentativeItem());
}

void TkyRepresentativePage::AdjustRequirements(bool propagate)
{
    // While the page is unbound, or bound to an item of another class, this is null and no
    // requirement changes.
    if (request::TRepresentativeItem *item = RepresentativeItem()) {
        item->AdjustTaxIdNeeded(propagate);
    }
}

// The constructor does not call this; a page that wants the narrower caption calls it once this
// constructor has made the natural-person block.
void TkyRepresentativePage::RecaptionTaxIdRow()
{
    RecaptionBlockRow(kyTermSzemelyXAdoNincsKulfoldiAzonosito1,
                      kyTermSzemelyXAdoNincsKulfoldiAzonosito1->kyCheckBox2,
                      u"Közteherviselési azonosítóval nem rendelkezik:"_s);
}

} // namespace request

#include "moc_kyrepresentativepage.cpp"
