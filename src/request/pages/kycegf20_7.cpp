/*
 * The previous-seat base does all the work, given the number 7.
 */
#include "request/pages/kycegf20_7.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf20_7::TkyCegf20_7(QWidget *parent)
    : TkyCegfPreviousSeatPage(parent, u"7"_s)
{}
