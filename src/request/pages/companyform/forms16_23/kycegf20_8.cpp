/*
 * Sets up the shared radio page as point 8, with three kinds of management to choose from for
 * RtÜgyvezetésTípusa.
 */
#include "request/pages/companyform/forms16_23/kycegf20_8.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf20_8::TkyCegf20_8(QWidget *parent)
    : TkyCegfRadioPage(parent, u"8"_s, u"Az ügyvezetés típusa:"_s, u"RtÜgyvezetésTípusa"_s,
                       {u"igazgatóság"_s, u"egyszemélyes igazgatóság"_s, u"igazgatótanács"_s})
{}

} // namespace request

#include "moc_kycegf20_8.cpp"
