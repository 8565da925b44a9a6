/*
 * Switches the panel's background filling off so the parent shows through behind its children.
 */
#include "shell/ui/kytranspanel.h"

namespace shell {

TkyTransPanel::TkyTransPanel(QWidget *parent)
    : TkyPanel(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace shell

#include "moc_kytranspanel.cpp"
