#pragma once

#include "framework/controls/crbase.h"

// One option of a TkyRadioButtonGroup, which is the input control of the question. A click or
// the space key flips it through SetChecked, so clicking a checked option unchecks it (unless
// OnCheckedFalse refuses) and the group then reads its unchecked value.
class TkyRadioButton : public TCRBase
{
    Q_OBJECT
public:
    explicit TkyRadioButton(QWidget *parent = nullptr);

    void SetTxtChecked(const QString &value) override;

protected:
    void ClickAction() override { SetChecked(!GetChecked()); }
    void PaintBackground(QPainter &painter) override;
    void PaintGlyph(QPainter &painter) override;
};
