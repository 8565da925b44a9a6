#pragma once

#include "framework/controls/framedboxes.h"

// A compact date in framed boxes, yyyy–mm–dd, without captions or check box. Every read of its
// value from outside a change notification also tells the bound handlers and emits Changed, so
// that the pages see the date as soon as anyone looks at it.
class TkyDateSimple : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyDateSimple(QWidget *parent = nullptr);

    QString GetXMLValue() override;

protected:
    void Change() override;

private:
    bool FRunningOnChange = false;
};
