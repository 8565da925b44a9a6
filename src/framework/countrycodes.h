#pragma once

#include "framework/namevaluelist.h"

#include <QString>
#include <QStringList>

// The country table ("COUNTRYCODESALL", lines "<code><tab><Hungarian name>"), in table order.

// The table as a name-value list: a line's name is the code, its value the country's name.
void LoadAllCountryCodes(NameValueList &list);
// Empties both lists, then for every line in table order adds "<code> - <name>" to lines and the
// bare code to valueLines: the drop-down of a country field shows the first and writes the second.
void FillCountryList(QStringList &lines, QStringList &valueLines);
// Whether code is the code of a line of the table, letter case ignored; nothing is trimmed.
bool IsCountryCode(const QString &code);
