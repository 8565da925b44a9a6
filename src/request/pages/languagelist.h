#pragma once

#include <QStringList>

namespace request {

// The languages of ISO 639-1 as page 4 lists them: each line the Hungarian name followed by the
// code in square brackets ("magyar [hu]"), ordered by Hungarian collation; Codes holds the code
// of the line at the same index, the value a chosen line writes.
struct TLanguageList
{
    QStringList Lines;
    QStringList Codes;
};

// Read from the program's table once, on first use.
const TLanguageList &LanguageList();

} // namespace request
