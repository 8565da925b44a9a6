/*
 * Configures the shared text page as number 8, tied to "KözzétételMódja", with the ContinueUp
 * change rule; it adds no controls itself.
 */
#include "request/pages/companyform/forms01_12/kycegf10ny_8.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf10ny_8::TkyCegf10ny_8(QWidget *parent)
    : TkyCegfTextPage(parent, u"8"_s,
                      u"A részvénytársasági hirdetmények közzétételének módja és helye:"_s,
                      u"KözzétételMódja"_s, TChangeRule::ContinueUp)
{}

} // namespace request

#include "moc_kycegf10ny_8.cpp"
