/*
 * Configures the shared share count page as number 7/, for bonds with subscription rights, under
 * the name "Kötvény" instead of "Részvény".
 */
#include "request/pages/companyform/forms01_12/kycegf10z_7.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10z_7::TkyCegf10z_7(QWidget *parent)
    : TkyShareCountPage(parent,
                        {u"7/"_s,
                         u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke:"_s,
                         u"Kötvény"_s, false})
{}

} // namespace request

#include "moc_kycegf10z_7.cpp"
