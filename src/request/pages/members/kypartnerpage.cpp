/*
 * Lays out the rows that partnership member pages share and answers the base pattern's questions
 * about parts and requirements, both through MemberItem().
 */
#include "request/pages/members/kypartnerpage.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovatbases.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyPartnerPage::TkyPartnerPage(QWidget *parent, const QString &number, const QString &title)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(number);
    kyLabel2 = AddTitle(u"kyLabel2"_s, title);
    kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    AddRelationshipDates(u"Tagsági jogviszony kezdete:"_s, u"Tagsági jogviszony vége:"_s, true);
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeControls();
    // The height comes from the controls present now, so a derived constructor that adds rows has
    // to call this again.
    FinishLayout();
}

TMemberParts TkyPartnerPage::Parts() const
{
    return MemberPartsOf(MemberItem());
}

void TkyPartnerPage::AdjustRequirements(bool propagate)
{
    // Without an item there is nothing to adjust; Parts() likewise yields null elements then.
    if (request::TMemberItem *item = MemberItem()) {
        item->AdjustTaxIdNeeded(propagate);
        item->AdjustBirthdateNeeded(propagate);
    }
}

} // namespace request

#include "moc_kypartnerpage.cpp"
