#!/usr/bin/env python3
"""Writes resources/tables/LANGUAGES.txt: the two-letter ISO 639-1 codes with their Hungarian
names, taken from Debian's iso-codes (package iso-codes: its ISO 639-2 table and Hungarian
translation). Run once by hand when the list is to be renewed; the program reads the committed
file and sorts the names by Hungarian collation itself.

Each line is "<code><TAB><name>", in code order, UTF-8 with a byte-order mark.

One name per language:
- iso-codes gives alternatives separated by ";" ("divehi; maldív"): the first one is taken;
  where the translation joins the English alternatives with a comma instead ("spanyol,
  kasztíliai" for "Spanish; Castilian"), the part before the comma is the first one;
- an inverted name "X, Y" (after "Ndebele, North") is written in natural order: "északi ndebele";
- the names the request form quotes win over iso-codes' wording (OVERRIDES).
"""

import gettext
import json
import sys

TABLE = "/usr/share/iso-codes/json/iso_639-2.json"
TRANSLATION = "/usr/share/locale/hu/LC_MESSAGES/iso_639-2.mo"

# iso-codes reads "modern görög (1453-)" and "bokmål; norvég; norvég bokmål".
OVERRIDES = {
    "el": "görög (modern, 1453-)",
    "nb": "norvég bokmål",
}


def one_name(english, hungarian):
    alternatives = [part.strip() for part in hungarian.split(";")]
    if len(english.split(";")) > len(alternatives) and "," in alternatives[0]:
        return alternatives[0].split(",")[0].strip()
    first = alternatives[0]
    if "," in first:
        name, qualifier = (part.strip() for part in first.split(",", 1))
        return f"{qualifier} {name}"
    return first


def main(target):
    with open(TABLE, encoding="utf-8") as table:
        entries = [e for e in json.load(table)["639-2"] if "alpha_2" in e]
    with open(TRANSLATION, "rb") as mo:
        hungarian = gettext.GNUTranslations(mo)
    rows = []
    for entry in sorted(entries, key=lambda e: e["alpha_2"]):
        code = entry["alpha_2"]
        name = OVERRIDES.get(code) or one_name(entry["name"], hungarian.gettext(entry["name"]))
        rows.append(f"{code}\t{name}\n")
    with open(target, "w", encoding="utf-8-sig", newline="\n") as out:
        out.writelines(rows)
    print(f"{len(rows)} languages written to {target}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/tables/LANGUAGES.txt")
