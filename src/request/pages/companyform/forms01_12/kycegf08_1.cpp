/*
 * Sets up the joining member page with change controls only, without the dates and trustee box of
 * TkyCegf07_1. The overrides hand the base the parts of the currently bound item.
 */
#include "request/pages/companyform/forms01_12/kycegf08_1.h"

#include "request/model/datum.h"
#include "request/model/sections/companyform/alrovat_08_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf08_1::TkyCegf08_1(QWidget *parent)
    : TkyJoiningMemberPage(parent)
{
    AddChangeControls();
    FinishLayout();
}

request::TAlrovat_08_01 *TkyCegf08_1::Alrovat_08_01() const
{
    return TypedItem<request::TAlrovat_08_01>();
}

TMemberParts TkyCegf08_1::Parts() const
{
    return MemberPartsOf(Alrovat_08_01());
}

void TkyCegf08_1::AdjustRequirements(bool propagate)
{
    if (request::TAlrovat_08_01 *item = Alrovat_08_01()) {
        item->AdjustTaxIdNeeded(propagate);
        // This item's birth date requirement is adjusted along with the tax number's.
        item->AdjustBirthdateNeeded(propagate);
    }
}

std::optional<TJoiningParts> TkyCegf08_1::JoiningParts() const
{
    return JoiningPartsOf(Alrovat_08_01());
}

} // namespace request

#include "moc_kycegf08_1.cpp"
