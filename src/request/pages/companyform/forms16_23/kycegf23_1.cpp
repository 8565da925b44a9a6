/*
 * Sets up the shared previous-seat page as point 1 and adds no controls.
 */
#include "request/pages/companyform/forms16_23/kycegf23_1.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf23_1::TkyCegf23_1(QWidget *parent)
    : TkyCegfPreviousSeatPage(parent, u"1"_s)
{}

} // namespace request

#include "moc_kycegf23_1.cpp"
