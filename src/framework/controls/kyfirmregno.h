#pragma once

#include "framework/controls/framedboxes.h"

// A company registration number in framed boxes, shown as 01–09–123456. The value typed is the
// ten digits without separators; a value of twelve characters (01-09-123456) is shown cell by
// cell, so its dashes fall on the fixed cells, and is read back as it was set until edited.
class TkyFirmRegNo : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyFirmRegNo(QWidget *parent = nullptr);
};
