/*
 * Sets up the shared count page as point 5, which differs from point 4 only in its number and
 * title.
 */
#include "request/pages/companyform/forms16_23/kycegf20_5.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf20_5::TkyCegf20_5(QWidget *parent)
    : TkyShareCountPage(parent,
                        {u"5/"_s,
                         u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke:"_s,
                         u"Kötvény"_s, false})
{}

} // namespace request

#include "moc_kycegf20_5.cpp"
