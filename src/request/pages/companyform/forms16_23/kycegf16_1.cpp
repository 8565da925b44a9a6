/*
 * Configures the shared radio page as number 1, with two association types to choose from for
 * "VízgazdálkodásiTársulatTípus".
 */
#include "request/pages/companyform/forms16_23/kycegf16_1.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf16_1::TkyCegf16_1(QWidget *parent)
    : TkyCegfRadioPage(parent, u"1"_s, u"A társulat típusa:"_s, u"VízgazdálkodásiTársulatTípus"_s,
                       {u"Vízitársulat"_s, u"Víziközmű-társulat"_s})
{}

} // namespace request

#include "moc_kycegf16_1.cpp"
