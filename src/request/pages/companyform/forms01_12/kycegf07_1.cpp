/*
 * Extends the joining member page with relationship dates and a trustee box, and gives the base
 * the parts of the bound item. The item is fetched anew on each call, so no pointer to it is kept
 * here.
 */
#include "request/pages/companyform/forms01_12/kycegf07_1.h"

#include "request/model/datum.h"
#include "request/model/sections/companyform/alrovat_07_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf07_1::TkyCegf07_1(QWidget *parent)
    : TkyJoiningMemberPage(parent)
{
    AddRelationshipDates(u"Jogviszony kezdete:"_s, u"Jogviszony vége:"_s, true);
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeControls();
    // Comes after the last Add call, once all the rows exist.
    FinishLayout();
    FFreeEndDateInRegistration = true;
}

request::TAlrovat_07_01 *TkyCegf07_1::Alrovat_07_01() const
{
    return TypedItem<request::TAlrovat_07_01>();
}

TMemberParts TkyCegf07_1::Parts() const
{
    return MemberPartsOf(Alrovat_07_01());
}

void TkyCegf07_1::AdjustRequirements(bool propagate)
{
    // Without a bound item of this type there is nothing to adjust.
    if (request::TAlrovat_07_01 *item = Alrovat_07_01()) {
        item->AdjustTaxIdNeeded(propagate);
    }
}

std::optional<TJoiningParts> TkyCegf07_1::JoiningParts() const
{
    return JoiningPartsOf(Alrovat_07_01());
}

} // namespace request

#include "moc_kycegf07_1.cpp"
