#pragma once

#include "framework/controls/crbase.h"
#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kycommon.h"
#include "framework/kyinterfaces.h"

// The check box of the document pages, bound to a node handler as an input control. Its XML
// value is TxtChecked, TxtUnchecked or TxtGrayed by its state; a click, the space key or the
// accelerator toggles it (unchecked, grayed when allowed, checked), asking OnCheckedTrue /
// OnCheckedFalse, and then tells the bound handlers.
//
// Programs set it with SetChecked (asks), SetCheckedNQ (does not ask, fires OnCheckChanged),
// SetCheckedSilent (fires nothing) or SetState (does not ask, fires OnCheckChanged); none of
// these tells the bound handlers. SetXMLValue does not ask and tells the handlers on a change.
class TkyCheckBox : public TCRBase, public TkyBoundControl
{
    Q_OBJECT
public:
    explicit TkyCheckBox(QWidget *parent = nullptr);

    TCheckBoxState State() const { return FState; }
    // Checked follows through SetCheckedNQ.
    void SetState(TCheckBoxState value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }
    const QString &TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &value) { FTxtUnchecked = value; }
    const QString &TxtGrayed() const { return FTxtGrayed; }
    void SetTxtGrayed(const QString &value) { FTxtGrayed = value; }
    // A click of the user: unchecked -> grayed (with AllowGrayed) or checked, checked ->
    // unchecked, grayed -> checked, each asking its event; a change tells the bound handlers.
    virtual void Toggle();
    bool XMLError() const { return false; }

    // ---- IkyXMLInputControl ----
    // A check box shows no errors.
    void ShowXMLError(bool value, const QString &errorString) override;
    QString GetXMLValue() override;
    // TxtChecked checks; TxtUnchecked unchecks; any other value grays (with AllowGrayed) or
    // unchecks.
    void SetXMLValue(const QString &value) override;
    QString XMLValue() { return GetXMLValue(); }

protected:
    void ClickAction() override { Toggle(); }
    void PaintBackground(QPainter &painter) override;
    void PaintGlyph(QPainter &painter) override;
    // Checking makes the state checked; unchecking a checked box makes it unchecked (a grayed
    // box stays grayed).
    void StoreChecked(bool value) override;

private:
    QString FTxtUnchecked;
    QString FTxtGrayed;
    bool FAllowGrayed = false;
    TCheckBoxState FState = cbUnchecked;
};
