/*
 * Sets up the shared text page for the company type, with the FreeAll change rule.
 */
#include "request/pages/kycegf01_1.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf01_1::TkyCegf01_1(QWidget *parent)
    : TkyCegfTextPage(parent, u"1"_s, u"A vállalat típusa:"_s, u"VállalatTípus"_s,
                      TChangeRule::FreeAll)
{}
