#pragma once

#include "framework/controls/framedboxes.h"

// The framed boxes of an activity code, written NNNN'25: four code boxes, then the apostrophe and
// the edition's year in fixed cells. The value is always the four code characters, four blanks
// for an empty code. Not printed.
class TkyTEAOR : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyTEAOR(QWidget *parent = nullptr);

    // On: the year cells show "25" and cannot be typed in. Off: they keep "2" and "5" and can be
    // overtyped; the value still holds only the code.
    bool FixedYear() const { return FFixedYear; }
    void SetFixedYear(bool value);

    QString BoxesXMLValue() const override;

signals:
    // After a key that changed the code: a key that leaves it as it was (a move, Tab, a modifier,
    // a copy, an undo with nothing to undo) tells nothing, so that nothing follows it.
    void TextChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool FFixedYear = false;
};
