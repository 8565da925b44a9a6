/*
 * Sets up the shared foreign enterprise page with the grouping's title and turns on its name and
 * seat part.
 */
#include "request/pages/companyform/forms16_23/kycegf22_1.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf22_1::TkyCegf22_1(QWidget *parent)
    : TkyCegfForeignEnterprisePage(parent,
                                   u"A külföldi székhelyű európai gazdasági egyesülés adatai:"_s,
                                   {.NameAndSeat = true})
{}

} // namespace request

#include "moc_kycegf22_1.cpp"
