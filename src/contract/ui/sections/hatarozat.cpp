/*
 * Both one-member forms show the same two resolution texts; they differ in the form they pass and
 * in the numbering, 1. and 2. against 8.1. and 8.2.
 */
#include "contract/ui/sections/hatarozat.h"

namespace contract {

TkySZM_alapitoi_hatarozat_egysz_kft::TkySZM_alapitoi_hatarozat_egysz_kft(QWidget *parent)
    : TkySZMFixedText(parent, kySZM1szKft,
                      {{"1.", "alapitoi_hatarozat.1"}, {"2.", "alapitoi_hatarozat.2"}})
{}

TkySZM_alapitoi_hatarozat_egysz_zrt::TkySZM_alapitoi_hatarozat_egysz_zrt(QWidget *parent)
    : TkySZMFixedText(parent, kySZM1szZrt,
                      {{"8.1.", "alapitoi_hatarozat.1"}, {"8.2.", "alapitoi_hatarozat.2"}})
{}

} // namespace contract

#include "moc_hatarozat.cpp"
