/*
 * The previous-seat base does all the work, given the number 1.
 */
#include "request/pages/kycegf23_1.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf23_1::TkyCegf23_1(QWidget *parent)
    : TkyCegfPreviousSeatPage(parent, u"1"_s)
{}
