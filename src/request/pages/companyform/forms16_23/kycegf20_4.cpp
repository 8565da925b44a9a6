/*
 * Sets up the shared count page as point 4; it uses the name Kötvény, as point 5 does.
 */
#include "request/pages/companyform/forms16_23/kycegf20_4.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf20_4::TkyCegf20_4(QWidget *parent)
    : TkyShareCountPage(
          parent,
          {u"4/"_s, u"A kibocsátott átváltoztatható és átváltozó kötvények száma és névértéke:"_s,
           u"Kötvény"_s, false})
{}

} // namespace request

#include "moc_kycegf20_4.cpp"
