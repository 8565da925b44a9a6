/*
 * Configures the shared share count page as number 5/, for registered shares under the name
 * "Részvény".
 */
#include "request/pages/companyform/forms01_12/kycegf10z_5.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10z_5::TkyCegf10z_5(QWidget *parent)
    : TkyShareCountPage(parent, {u"5/"_s, u"Névre szóló részvények:"_s, u"Részvény"_s, true})
{}

} // namespace request

#include "moc_kycegf10z_5.cpp"
