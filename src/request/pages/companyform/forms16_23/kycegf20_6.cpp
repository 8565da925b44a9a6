/*
 * Sets up the shared text page as point 6, for the text KözzétételMódja, with the ContinueUp
 * change rule.
 */
#include "request/pages/companyform/forms16_23/kycegf20_6.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf20_6::TkyCegf20_6(QWidget *parent)
    : TkyCegfTextPage(parent, u"6"_s,
                      u"A részvénytársasági hirdetmények közzétételének módja és helye:"_s,
                      u"KözzétételMódja"_s, TChangeRule::ContinueUp)
{}

} // namespace request

#include "moc_kycegf20_6.cpp"
