/*
 * Sets up the shared previous-seat page as point 7 and adds no controls.
 */
#include "request/pages/companyform/forms16_23/kycegf20_7.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf20_7::TkyCegf20_7(QWidget *parent)
    : TkyCegfPreviousSeatPage(parent, u"7"_s)
{}

} // namespace request

#include "moc_kycegf20_7.cpp"
