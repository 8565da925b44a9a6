/*
 * Configures the shared radio page as number 9, offering a board of directors or a single-tier
 * board for "RtÜgyvezetésTípusa".
 */
#include "request/pages/companyform/forms01_12/kycegf10ny_9.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10ny_9::TkyCegf10ny_9(QWidget *parent)
    : TkyCegfRadioPage(parent, u"9"_s, u"Az ügyvezetés típusa:"_s, u"RtÜgyvezetésTípusa"_s,
                       {u"igazgatóság"_s, u"igazgatótanács"_s})
{}

} // namespace request

#include "moc_kycegf10ny_9.cpp"
