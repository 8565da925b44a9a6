/*
 * Rewrites a loaded settings document in place, once. A marker element under the root tells
 * whether the rewrite was done; without it the lawyer entries are converted one by one and then
 * the marker is added.
 */
#include "shell/services/storedsettingsupgrade.h"

#include "framework/childorcreate.h"
#include "framework/docutils.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::StoredSettingsUpgrade {

void RunUpgrades(xml::Document &settings)
{
    const xml::Node root = settings.documentElement();
    if (root.isNull())
        throw xml::Error(u"Hiányzik a gyökérelem."_s);
    xml::Node upgrades = ChildOrCreate(root, u"SettingsUpgrades"_s);
    if (FindChildElement(upgrades, u"Upgrade20180905"_s))
        return;
    const xml::Node ügyvédek = ChildOrCreate(root, u"Ügyvédek"_s);
    for (xml::Node ügyvéd = ügyvédek.firstChild(); ügyvéd; ügyvéd = ügyvéd.nextSibling()) {
        if (!ügyvéd.isElement() || ügyvéd.localName() != u"Ügyvéd"_s)
            continue;
        const xml::Node kamara = FindChildElement(ügyvéd, u"Kamara"_s);
        if (kamara.isNull())
            continue;
        const xml::Node number = FindChildElement(kamara, u"KamaraiNyilvántartásiSzám"_s);
        // A chamber without the number element still gets the new element, with empty text.
        const QString value = number.isNull() ? QString() : number.peekText();
        ügyvéd.insertNewChildElement(-1, u"KamaraiAzonosítóSzám"_s).setText(value);
        ügyvéd.removeChild(kamara);
        if (const xml::Node belépés = FindChildElement(ügyvéd, u"Belépés"_s))
            ügyvéd.removeChild(belépés);
    }
    // Added after the loop, so an exception on the way leaves the document unmarked.
    upgrades.insertNewChildElement(-1, u"Upgrade20180905"_s);
}

} // namespace shell::StoredSettingsUpgrade
