/*
 * Supplies the section number, title and caption for section 52 and leaves the layout and binding
 * to TkyAltCegLista.
 */
#include "request/pages/general/kyalt52.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt52::TkyAlt52(QWidget *parent)
    : TkyAltCegLista(
          parent, u"52/"_s,
          u"Az összevont (konszolidált) éves beszámoló készítésébe bevont többi cég adatai:"_s,
          u"Az összevont éves beszámoló készítésébe bevont cég cégjegyzékszáma:"_s)
{}

} // namespace request

#include "moc_kyalt52.cpp"
