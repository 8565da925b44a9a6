#pragma once

#include "framework/controls/framedboxes.h"

// The four framed boxes of a Hungarian postal code. A partly typed code reads with blanks in the
// empty boxes ("10  "), which no table lookup finds.
class TkyZipNoHandler : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyZipNoHandler(QWidget *parent = nullptr);
};
