/*
 * Differs from the other state enterprise page only in the number, label and name given to the
 * base.
 */
#include "request/pages/companyform/forms01_12/kycegf01_2.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf01_2::TkyCegf01_2(QWidget *parent)
    : TkyCegfTextPage(parent, u"2"_s, u"A vállalat irányítási formája:"_s, u"Forma"_s,
                      TChangeRule::FreeAll)
{}

} // namespace request

#include "moc_kycegf01_2.cpp"
