/*
 * Supplies the sentence for a change to the shared base, which builds and binds the controls;
 * nothing else is added.
 */
#include "request/pages/datasheet/kyadatlap5v.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAdatlap5V::TkyAdatlap5V(QWidget *parent)
    : TkyAdatlap5Base(parent,
                      u"azzal a kérelemmel fordul a Tisztelt Bírósághoz, hogy a bejelentett "
                      u"változás(oka)t a cégnyilvántartásba bejegyezni szíveskedjék."_s)
{}

} // namespace request

#include "moc_kyadatlap5v.cpp"
