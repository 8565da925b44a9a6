#pragma once

#include "framework/namevaluelist.h"

#include <QString>
#include <QStringList>

#include <optional>

// Hungarian postal codes with their settlements ("IRSZ", lines "1011=Budapest") and the capital's
// postal codes with their districts ("KER", lines "1011=I."). Both are read on first use;
// LoadZipNoList and LoadDistList put another resource in their place. Names and lines are
// compared without regard to letter case.

void LoadZipNoList(const QString &resourceName); // throws Exception when the resource is missing
void LoadDistList(const QString &resourceName);
const NameValueList &ZipNoList();
const NameValueList &DistrictList();

// Whether "<zipNo>=<city>" is a line of the postal-code table; nothing is trimmed.
bool IsZipNoInDB(const QString &zipNo, const QString &city);
// The settlements of a postal code in table order; empty for a code not in the table.
QStringList SettlementsOfZipNo(const QString &zipNo);
// The district of a capital postal code ("I."); nothing for a code without a district line.
std::optional<QString> DistrictOfZipNo(const QString &zipNo);
