/*
 * The register keeper base does all the work, given the number 2.
 */
#include "request/pages/kycegf17_2.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf17_2::TkyCegf17_2(QWidget *parent)
    : TkyCegfRegisterKeeperPage(parent, u"2"_s)
{}
