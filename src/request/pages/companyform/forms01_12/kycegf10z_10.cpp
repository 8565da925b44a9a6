/*
 * Configures the shared share class page as number 10/, tied to "RészvényAdatok"; it adds no
 * controls itself.
 */
#include "request/pages/companyform/forms01_12/kycegf10z_10.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10z_10::TkyCegf10z_10(QWidget *parent)
    : TkyShareClassPage(
          parent, {u"10/"_s, u"A részvények száma és névértéke:"_s, u"RészvényAdatok"_s, false})
{}

} // namespace request

#include "moc_kycegf10z_10.cpp"
