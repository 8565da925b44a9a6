#pragma once

#include "request/pages/kychangerowpage.h"

class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyLabel;

namespace request {

// What the simple pages of the general data share: the change date with its label, the
// "Törölve:" box (writing "true" or "false") and the "Folytatás:" box, each where the page has
// it, and how a registration removes the change-only ones and shortens the page.
class TkyAltPage : public TkyChangeRowPage
{
    Q_OBJECT
public:
    explicit TkyAltPage(QWidget *parent = nullptr);

    TkyLabel *kyLabel11 = nullptr; // "A változás időpontja:"
    TkyDate *kyDate3 = nullptr;
    TkyCheckBox *kyCheckBox1 = nullptr; // "Törölve:"
    TkyCheckBox *kyCheckBox2 = nullptr; // "Folytatás:"

protected:
    // The row of the change-only controls and the continue box under it, from top; returns the
    // page's height. The label and date come only with changeDate.
    int AddChangeRow(int top, bool changeDate, bool deletedBox, bool continueBox);
};

} // namespace request
