#pragma once

#include "framework/controls/framedboxes.h"

class TkyCheckBox;

// A date in framed boxes: yyyy, mm and dd with gaps between them, the captions "év", "hó" and
// "nap" under the boxes, and a check box in front that is ticked while a date is filled in.
// Ticking it fills in the founding document's date when there is one; clearing it clears the date.
class TkyDate : public TFramedBoxes
{
    Q_OBJECT
public:
    explicit TkyDate(QWidget *parent = nullptr);
    ~TkyDate() override;

    // Puts the date (yyyy-mm-dd) into the boxes and ticks the check box when it is not blank.
    void SetXMLValue(const QString &value) override;
    bool IsChecked() const;
    TkyCheckBox *CheckBox() const { return FkyCheckBox; }

    // The captions under the boxes; on by default.
    bool ShowTextUnder() const { return FShowTextUnder; }
    void SetShowTextUnder(bool value);
    static constexpr int kCaptionHeight = 14;

    void DoPrintTo(QPainter *painter, int x, int y) override;

signals:
    // The user ticked or cleared the check box (after the date followed it).
    void CheckboxClicked();

protected:
    virtual void InternalCheckboxClickHandler();
    void UpdateCheckBoxFromValue();
    // A date pasted as yyyy-mm-dd goes into the boxes as a set value does.
    void FitPastedText(QString &s) const override;
    void DrawCaptionsUnder(QPainter &painter, bool fill) const;

    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CheckBoxChangedByUser();
    void PlaceCheckBox();

    TkyCheckBox *FkyCheckBox; // owned (a Qt child)
    bool FShowTextUnder = true;
};

// The node handler of the founding document's date: a request page sets it when it binds that
// date, and it is cleared with the request view. A date whose check box is ticked takes its text.
IkyXMLHandlerComponent *FoundingDocumentDateHandler();
void SetFoundingDocumentDateHandler(IkyXMLHandlerComponent *handler);
