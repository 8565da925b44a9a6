/*
 * Sets up the shared share class page as point 3, with its title and the name RészvényAdatok.
 */
#include "request/pages/companyform/forms16_23/kycegf20_3.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf20_3::TkyCegf20_3(QWidget *parent)
    : TkyShareClassPage(
          parent, {u"3/"_s, u"A részvények száma és névértéke:"_s, u"RészvényAdatok"_s, false})
{}

} // namespace request

#include "moc_kycegf20_3.cpp"
