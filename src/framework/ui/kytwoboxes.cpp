/*
 * Builds a framed-box control whose column count is two.
 */
#include "framework/ui/kytwoboxes.h"

TkyTwoBoxes::TkyTwoBoxes(QWidget *parent)
    : TFramedBoxes(parent)
{
    SetColCount(2);
    AfterConstruction();
}
