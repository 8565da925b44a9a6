/*
 * Builds the country table's shown lines and bare codes as two lists and hands both to the field.
 */
#include "framework/controls/countrycodesutils.h"

#include "framework/controls/kyeditwithlist.h"

void FillCountryList(TkyEditWithList *edit)
{
    if (!edit)
        return;
    QStringList lines;
    QStringList valueLines;
    FillCountryList(lines, valueLines);
    edit->SetValueLines(valueLines);
    edit->SetLines(lines); // last: it shows the button
}
