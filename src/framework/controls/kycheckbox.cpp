/*
 * Turns the three states of a check box into XML text and back. FState holds the full state, while
 * the base class knows only checked or not, so SetState and StoreChecked keep the two in step. The
 * user's path runs through Toggle, the handlers' through SetXMLValue, and both notify only after a
 * real change.
 */
#include "framework/controls/kycheckbox.h"

#include <QPainter>

TkyCheckBox::TkyCheckBox(QWidget *parent)
    : TCRBase(parent)
    , TkyBoundControl(this)
{
    resize(130, 26);
}

void TkyCheckBox::SetState(TCheckBoxState value)
{
    if (value == FState)
        return;
    // Stored before SetCheckedNQ, so that a StoreChecked(false) on the way to grayed finds
    // cbGrayed and leaves it alone.
    FState = value;
    SetCheckedNQ(value == cbChecked);
    update();
}

void TkyCheckBox::StoreChecked(bool value)
{
    if (value)
        FState = cbChecked;
    else if (FState == cbChecked)
        FState = cbUnchecked;
    TCRBase::StoreChecked(value);
}

void TkyCheckBox::Toggle()
{
    const TCheckBoxState old = FState;
    switch (FState) {
    case cbUnchecked:
        if (FAllowGrayed)
            SetState(cbGrayed);
        else
            SetChecked(true);
        break;
    case cbChecked:
        SetChecked(false);
        break;
    case cbGrayed:
        SetChecked(true);
        break;
    }
    // SetChecked asks first and may be refused; the state is then the old one and the handlers
    // hear nothing.
    if (FState != old) {
        NotifyTextChanged();
        update();
    }
}

void TkyCheckBox::ShowXMLError(bool, const QString &) {}

QString TkyCheckBox::GetXMLValue()
{
    switch (FState) {
    case cbChecked:
        return TxtChecked();
    case cbGrayed:
        return FTxtGrayed;
    case cbUnchecked:
        break;
    }
    return FTxtUnchecked;
}

void TkyCheckBox::SetXMLValue(const QString &value)
{
    TCheckBoxState state = cbUnchecked;
    // Compared first, so checked wins if two of the texts are equal.
    if (value == TxtChecked())
        state = cbChecked;
    else if (value != FTxtUnchecked && FAllowGrayed)
        state = cbGrayed;
    if (state == FState)
        return;
    SetState(state);
    NotifyTextChanged();
}

void TkyCheckBox::PaintBackground(QPainter &painter)
{
    painter.fillRect(Transparent() ? CaptionArea() : rect(), CurrentColor());
}

void TkyCheckBox::PaintGlyph(QPainter &painter)
{
    PaintCheckBoxOnCanvas(painter, GlyphPosition(), BoxSize(), SelType(), FState, *this);
}

#include "moc_kycheckbox.cpp"
