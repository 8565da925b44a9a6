#pragma once

#include "framework/controls/framedboxes.h"

// A company registration number in framed boxes, shown as 01–09–123456. The value is the ten
// digits without separators; a value of twelve characters (01-09-123456) is read cell by cell,
// so its dashes fall on the fixed cells.
class TkyFirmRegNo : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyFirmRegNo(QWidget *parent = nullptr);
};
