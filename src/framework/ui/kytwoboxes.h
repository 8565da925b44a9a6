#pragma once

#include "framework/ui/framedboxes.h"

// Two framed boxes for a two-digit value.
class TkyTwoBoxes : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyTwoBoxes(QWidget *parent = nullptr);
};
