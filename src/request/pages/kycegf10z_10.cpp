/*
 * Sets up the shared share-class page for the number and nominal value of shares.
 */
#include "request/pages/kycegf10z_10.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf10z_10::TkyCegf10z_10(QWidget *parent)
    : TkyShareClassPage(
          parent, {u"10/"_s, u"A részvények száma és névértéke:"_s, u"RészvényAdatok"_s, false})
{}
