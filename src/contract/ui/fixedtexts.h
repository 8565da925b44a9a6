#pragma once

#include "framework/kytypes.h"

#include <QString>

namespace contract {

// The fixed paragraphs of a company form's deed, by key ("tarsasag_megszunese", "zaro.2", ...),
// from the form's text resource: one "key<TAB>text" line each, trailing blanks kept. A key the
// form does not have gives "".
QString FixedText(TkySZMType form, const QString &key);

} // namespace contract
