#pragma once

#include "framework/controls/framedboxes.h"

// Two framed boxes for a two-digit value.
class TkyTwoBoxes : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyTwoBoxes(QWidget *parent = nullptr);
};
