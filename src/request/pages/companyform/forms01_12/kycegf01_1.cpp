/*
 * Passes a number, a label, a name and the FreeAll change rule to the text page base.
 */
#include "request/pages/companyform/forms01_12/kycegf01_1.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf01_1::TkyCegf01_1(QWidget *parent)
    : TkyCegfTextPage(parent, u"1"_s, u"A vállalat típusa:"_s, u"VállalatTípus"_s,
                      TChangeRule::FreeAll)
{}

} // namespace request

#include "moc_kycegf01_1.cpp"
