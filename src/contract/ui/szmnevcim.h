#pragma once

#include "framework/paper/kystripe.h"

#include <QList>

#include <utility>

class QPushButton;
class TkyEdit;
class TkyLabel;

namespace contract {

class TkySZMPersonPicker;
class TkySZM_Address_field;

// A name with an address, embedded in chapter frames and rows, which bind its controls: "Név:"
// with the name edit and the person picker's button, "Lakcím:" with the address line. A person
// taken over from the picker reaches the model through the controls, like typed text.
class TkySZM_nev_cim : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySZM_nev_cim(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_nev_cim>(); }

    // Runs the person picker over the template of the bound address; on OK the choice is
    // applied.
    void LaunchPersonPicker();
    // The containing frame's wording of the two captions (the button takes the first, trimmed).
    void SetCaptions(const QString &name, const QString &address);
    // The frame takes this width, the controls beside the captions reaching its right edge.
    void SetWidth(int width);

    TkyEdit *kyEdit1;
    QPushButton *Button1;
    TkySZM_Address_field *kySZM_Address_field1;

protected:
    // The name, and the person's one address into the bound address.
    virtual void ApplyPersonChoice(TkySZMPersonPicker &picker);
    // Lays the rows out from the top and sizes the frame to them.
    void StackRows();
    // The next free top for the rows a derived frame adds.
    int FNextTop = 0;
    // The frame's width: the caption column and the controls beside it.
    int FWidth = 640;
    // The rows top-down: each caption and the control beside it (Qt children of the frame).
    QList<std::pair<TkyLabel *, QWidget *>> FRows;
};

// With the mother's name.
class TkySZM_nev_an_cim : public TkySZM_nev_cim
{
    Q_OBJECT
public:
    explicit TkySZM_nev_an_cim(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_nev_an_cim>(); }

    TkyEdit *kyEdit2;

protected:
    void ApplyPersonChoice(TkySZMPersonPicker &picker) override;
};

// With the chamber's registration number.
class TkySZM_nev_kamara_cim : public TkySZM_nev_an_cim
{
    Q_OBJECT
public:
    explicit TkySZM_nev_kamara_cim(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_nev_kamara_cim>();
    }

    // The containing frame's wording of the chamber number's caption.
    void SetChamberCaption(const QString &caption);

    TkyEdit *kyEdit3;
};

} // namespace contract
