/*
 * Sets up the shared radio page as point 10, a yes or no choice kept under Korlátozás.
 */
#include "request/pages/companyform/forms16_23/kycegf20_10.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf20_10::TkyCegf20_10(QWidget *parent)
    : TkyCegfRadioPage(parent, u"10"_s, u"A részvényátruházást az alapszabály korlátozza:"_s,
                       u"Korlátozás"_s, {u"igen"_s, u"nem"_s})
{}

} // namespace request

#include "moc_kycegf20_10.cpp"
