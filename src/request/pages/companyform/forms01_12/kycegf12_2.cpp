/*
 * Configures the shared register keeper page as number 2; it adds no controls itself.
 */
#include "request/pages/companyform/forms01_12/kycegf12_2.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf12_2::TkyCegf12_2(QWidget *parent)
    : TkyCegfRegisterKeeperPage(parent, u"2"_s)
{}

} // namespace request

#include "moc_kycegf12_2.cpp"
