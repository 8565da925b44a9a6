#pragma once

#include "framework/paper/kystripe.h"

class QPushButton;
class TkyEdit;
class TkyLabel;

namespace contract {

// A name with a picker button, embedded in rows and frames. The embedding frame binds the edit,
// gives the frame a node handler (only to find the template) and sets the button's click to one
// of the launchers; the frame wires no click of its own.
class TkySZM_nev : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySZM_nev(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_nev>(); }

    // The simple picker over the template's members (persons and firms); the name into the edit.
    void LaunchSimpleNameMemberPicker();
    // The simple picker over every person and firm of the client base and of the template.
    void LaunchSimpleAnyNamePicker();
    // The complex picker: the template's members as firms, the client base's and the template's
    // natural persons as their representatives; "<firm> <role> képviseletében <person>", or the
    // name alone for a natural person.
    void LaunchComplexNamePicker();
    // The frame takes this width, the name edit reaching its right edge.
    void SetWidth(int width);

    TkyLabel *kyLabel1; // "Név:"
    TkyEdit *kyEdit1;
    QPushButton *Button1; // "Név:"
};

} // namespace contract
