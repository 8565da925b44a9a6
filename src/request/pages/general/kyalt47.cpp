/*
 * Supplies the section number, title and caption for section 47 and leaves the layout and binding
 * to TkyAltCegLista.
 */
#include "request/pages/general/kyalt47.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt47::TkyAlt47(QWidget *parent)
    : TkyAltCegLista(parent, u"47/"_s,
                     u"Az elismert vállalatcsoporthoz tartozó többi cég adatai:"_s,
                     u"Az elismert vállalatcsoporthoz tartozó cég cégjegyzékszáma:"_s)
{}

} // namespace request

#include "moc_kyalt47.cpp"
