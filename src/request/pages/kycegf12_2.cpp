/*
 * Passes the number 2 to the shared register-keeper page.
 */
#include "request/pages/kycegf12_2.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf12_2::TkyCegf12_2(QWidget *parent)
    : TkyCegfRegisterKeeperPage(parent, u"2"_s)
{}
