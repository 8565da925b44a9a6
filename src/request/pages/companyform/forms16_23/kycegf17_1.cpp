/*
 * Configures the shared foreign enterprise page with name and seat, tax data and company form all
 * switched on.
 */
#include "request/pages/companyform/forms16_23/kycegf17_1.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf17_1::TkyCegf17_1(QWidget *parent)
    : TkyCegfForeignEnterprisePage(parent, u"A külföldi vállalkozás adatai:"_s,
                                   {.NameAndSeat = true, .TaxData = true, .CompanyForm = true})
{}

} // namespace request

#include "moc_kycegf17_1.cpp"
