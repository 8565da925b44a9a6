#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class QWidget;

namespace contract {

class TfmeNameSelector;

// The dialog of the name pickers: a name selector above OK (enabled only while a name is chosen
// or typed) and "Mégse".
class TkyNamePickerBase : public QDialog
{
    Q_OBJECT
public:
    explicit TkyNamePickerBase(QWidget *parent = nullptr);

    void UpdateOKButton();
    // A name was chosen from the list or a new one typed.
    virtual bool CanAccept() const;

    QWidget *pnlTop;
    TfmeNameSelector *fmeMixedNameSelector;
    QWidget *pnlBottom;
    QPushButton *btnOK;
    QPushButton *btnCancel;

protected:
    // Where a derived dialog puts its own panel: between the two panels.
    void InsertPanel(QWidget *panel);
};

// One name.
class TkySimpleNamePicker : public TkyNamePickerBase
{
    Q_OBJECT
public:
    explicit TkySimpleNamePicker(QWidget *parent = nullptr);
};

// A name, or a firm with the natural person who represents it and that person's office.
class TkyComplexNamePicker : public TkyNamePickerBase
{
    Q_OBJECT
public:
    explicit TkyComplexNamePicker(QWidget *parent = nullptr);

    bool CanAccept() const override;
    // The panel of the representative is enabled exactly when the chosen name is a firm.
    void UpdatePersonPanel();
    // The text the choice writes: "<firm> <role> képviseletében <person>" for a firm, else the
    // name alone.
    QString ResultText() const;

    QGroupBox *pnlPersonSelector;
    QComboBox *cbxDelegatesRole;
    TfmeNameSelector *fmePersonNameSelector;

private:
    void MixedNameChosen();
};

} // namespace contract
