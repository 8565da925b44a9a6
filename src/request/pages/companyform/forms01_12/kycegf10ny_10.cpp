/*
 * Configures the shared share class page as number 10/, tied to "RészvényAdatok"; it adds no
 * controls itself.
 */
#include "request/pages/companyform/forms01_12/kycegf10ny_10.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10ny_10::TkyCegf10ny_10(QWidget *parent)
    : TkyShareClassPage(
          parent, {u"10/"_s, u"A részvények száma és névértéke:"_s, u"RészvényAdatok"_s, false})
{}

} // namespace request

#include "moc_kycegf10ny_10.cpp"
