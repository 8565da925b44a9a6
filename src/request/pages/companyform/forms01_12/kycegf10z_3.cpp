/*
 * Configures the shared radio page as number 3, a yes or no choice ("igen", "nem") tied to
 * "Korlátozás".
 */
#include "request/pages/companyform/forms01_12/kycegf10z_3.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10z_3::TkyCegf10z_3(QWidget *parent)
    : TkyCegfRadioPage(parent, u"3"_s, u"A részvényátruházást az alapszabály korlátozza:"_s,
                       u"Korlátozás"_s, {u"igen"_s, u"nem"_s})
{}

} // namespace request

#include "moc_kycegf10z_3.cpp"
