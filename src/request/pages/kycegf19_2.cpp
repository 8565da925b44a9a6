/*
 * The previous-seat base does all the work, given the number 2.
 */
#include "request/pages/kycegf19_2.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf19_2::TkyCegf19_2(QWidget *parent)
    : TkyCegfPreviousSeatPage(parent, u"2"_s)
{}
