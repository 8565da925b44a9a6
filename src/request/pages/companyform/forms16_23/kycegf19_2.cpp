/*
 * Sets up the shared previous-seat page as point 2 and adds no controls.
 */
#include "request/pages/companyform/forms16_23/kycegf19_2.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf19_2::TkyCegf19_2(QWidget *parent)
    : TkyCegfPreviousSeatPage(parent, u"2"_s)
{}

} // namespace request

#include "moc_kycegf19_2.cpp"
