/*
 * Sets up the shared share-count page for registered shares.
 */
#include "request/pages/kycegf10z_5.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf10z_5::TkyCegf10z_5(QWidget *parent)
    : TkyShareCountPage(parent, {u"5/"_s, u"Névre szóló részvények:"_s, u"Részvény"_s, true})
{}
