#pragma once

#include "framework/countrycodes.h"

class TkyEditWithList;

// Fills a country field's drop-down: "<code> - <name>" is shown for every country of the table in
// table order and the bare code is what choosing a line writes into the field.
void FillCountryList(TkyEditWithList *edit);
