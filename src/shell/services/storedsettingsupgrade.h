#pragma once

#include "framework/xml/dom.h"

namespace shell::StoredSettingsUpgrade {

// Applies the one-time upgrades that the settings document has not had yet and marks each under
// "SettingsUpgrades". Run on every document read from the settings file; the upgraded document
// reaches the file only with the next write another change causes. Throws Exception when the
// document cannot be upgraded (the file then counts as damaged).
//
// "Upgrade20180905": a lawyer's chamber number moves from "Kamara"/"KamaraiNyilvántartásiSzám"
// into its own last child "KamaraiAzonosítóSzám"; "Kamara" and the first "Belépés" are dropped.
void RunUpgrades(xml::Document &settings);

} // namespace shell::StoredSettingsUpgrade
