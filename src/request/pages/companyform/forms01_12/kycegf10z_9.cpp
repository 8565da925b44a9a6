/*
 * Configures the shared radio page as number 9, offering a board of directors or a one-person
 * board for "RtÜgyvezetésTípusa".
 */
#include "request/pages/companyform/forms01_12/kycegf10z_9.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10z_9::TkyCegf10z_9(QWidget *parent)
    : TkyCegfRadioPage(parent, u"9"_s, u"Az ügyvezetés típusa:"_s, u"RtÜgyvezetésTípusa"_s,
                       {u"igazgatóság"_s, u"egyszemélyes igazgatóság"_s})
{}

} // namespace request

#include "moc_kycegf10z_9.cpp"
