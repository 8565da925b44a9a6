/*
 * Paints an option button from its current colours and checked state, and forwards a new XML value
 * to the base only when it differs from the present one.
 */
#include "framework/controls/kyradiobutton.h"

#include <QPainter>

TkyRadioButton::TkyRadioButton(QWidget *parent)
    : TCRBase(parent)
{
    resize(130, 26);
}

void TkyRadioButton::SetTxtChecked(const QString &value)
{
    if (value != TxtChecked())
        TCRBase::SetTxtChecked(value);
}

void TkyRadioButton::PaintBackground(QPainter &painter)
{
    painter.fillRect(rect(), CurrentColor());
}

void TkyRadioButton::PaintGlyph(QPainter &painter)
{
    PaintRadioButtonOnCanvas(painter, GlyphPosition(), BoxSize(), SelType(), GetChecked(), *this);
}

#include "moc_kyradiobutton.cpp"
