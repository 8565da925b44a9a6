/*
 * Supplies the registration sentence to the shared base, which does the layout and the binding;
 * the class adds no controls.
 */
#include "request/pages/datasheet/kyadatlap5b.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAdatlap5B::TkyAdatlap5B(QWidget *parent)
    : TkyAdatlap5Base(parent,
                      u"azzal a kérelemmel fordul a Tisztelt Bírósághoz, hogy a mellékelt iratok "
                      u"alapján a céget a cégjegyzékbe bejegyezni szíveskedjék."_s)
{}

} // namespace request

#include "moc_kyadatlap5b.cpp"
