#pragma once

#include "framework/kytypes.h"

#include <QString>

// The company form as it follows a company's names: its long name after the full name, its
// abbreviation after the short name.
namespace contract {

struct TCompanyFormNames
{
    QString Long;  // "Korlátolt Felelősségű Társaság"
    QString Short; // "Kft."
};

// The form's two names; empty for a type that has none.
TCompanyFormNames CompanyFormNames(TkySZMType type);

// Whether name already ends with the form, in its long or its short spelling: letter case, blanks
// and closing full stops do not count, and the form has to stand as words of its own ("Példa
// kft" does, "Példakft." does not). Empty spellings never match.
bool EndsWithCompanyForm(const QString &name, const TCompanyFormNames &form);

} // namespace contract
