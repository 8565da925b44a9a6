/*
 * Configures the shared share count page as number 6/, for convertible bonds, under the name
 * "Kötvény" instead of "Részvény".
 */
#include "request/pages/companyform/forms01_12/kycegf10ny_6.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10ny_6::TkyCegf10ny_6(QWidget *parent)
    : TkyShareCountPage(
          parent,
          {u"6/"_s, u"A kibocsátott átváltoztatható és átváltozó kötvények száma és névértéke:"_s,
           u"Kötvény"_s, false})
{}

} // namespace request

#include "moc_kycegf10ny_6.cpp"
