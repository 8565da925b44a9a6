#pragma once

#include <QString>
#include <QStringList>

// The country codes a VAT declaration may name (the member states of the European Union other
// than Hungary, GR for Greece and XI for Northern Ireland), read once from the resource
// "CountryCodes" on first use, and the filter that cleans a comma-separated list against them.

// The list as it stands; read from "CountryCodes" on first use.
const QStringList &CountryCodeList();
// Replaces the list by the lines of the named resource. Any failure (a missing resource,
// unreadable data) is swallowed and leaves the list as it was.
void LoadCountryCodes(const QString &resName);
// The listed codes of a comma-separated text, in upper case and input order, each once, joined by
// commas without blanks: "at, de ,hu,AT" gives "AT,DE". Pieces are trimmed; only the comma
// separates. An empty result is "".
QString FilterCountryCodes(const QString &text);
