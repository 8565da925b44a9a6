/*
 * Configures the shared share count page as number 4/, for bearer shares under the name
 * "Részvény".
 */
#include "request/pages/companyform/forms01_12/kycegf10ny_4.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10ny_4::TkyCegf10ny_4(QWidget *parent)
    : TkyShareCountPage(parent, {u"4/"_s, u"Bemutatóra szóló részvények:"_s, u"Részvény"_s, true})
{}

} // namespace request

#include "moc_kycegf10ny_4.cpp"
