/*
 * Configures the shared register keeper page as number 2; it adds no controls itself.
 */
#include "request/pages/companyform/forms16_23/kycegf17_2.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf17_2::TkyCegf17_2(QWidget *parent)
    : TkyCegfRegisterKeeperPage(parent, u"2"_s)
{}

} // namespace request

#include "moc_kycegf17_2.cpp"
