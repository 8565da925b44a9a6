/*
 * Supplies the texts for a sub-pledge on a pledged business share; everything else comes from
 * TkyPledgePage.
 */
#include "request/pages/companyform/forms01_12/kycegf09_4.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// The texts run in the same order as in TkyCegf09_2, so swapping two would mislabel a block
// without a compile error.
TkyCegf09_4::TkyCegf09_4(QWidget *parent)
    : TkyPledgePage(parent,
                    {u"4/"_s, u"Az üzletrészen alapított zálogjog alzálogjogának adatai:"_s,
                     u"Az üzletrész tulajdonosának (alzálogkötelezett) adatai:"_s,
                     u"A nem természetes személy zálogkötelezett adatai:"_s,
                     u"Az alzálogjogosult adatai:"_s,
                     u"A nem természetes személy alzálogjogosult adatai:"_s,
                     u"Az alzálogjogosulti bizományos adatai:"_s,
                     u"A nem természetes személy alzálogjogosulti bizományos adatai:"_s, false})
{}

} // namespace request

#include "moc_kycegf09_4.cpp"
