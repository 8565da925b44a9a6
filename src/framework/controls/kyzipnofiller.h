#pragma once

#include "framework/controls/kyeditwithlist.h"
#include "framework/kyinterfaces.h"

#include <QObject>
#include <QPointer>

// Helps an address block with its postal code. When the code or the country of the bound address
// changes, the settlements of the code are offered in the settlement field's list; while the user
// types the code, a single settlement is filled in with the capital's district and the focus moves
// on, and several settlements open the list to choose from. Only Hungarian addresses (an empty
// country counts as Hungary) are helped.
//
// The address block sets the fields, gives the filler the postal-code and country handlers and
// subscribes ZipOrCountryChanged to both handlers' changes; it unsubscribes and clears them when
// it is unbound.
class TkyZipNoFiller : public QObject
{
    Q_OBJECT
public:
    explicit TkyZipNoFiller(QObject *owner = nullptr);

    // The fields are watched: a destroyed one is forgotten.
    TkyEditWithList *City() const { return FCity; }
    void SetCity(TkyEditWithList *value) { FCity = value; }
    TkyEdit *District() const { return FDistrict; }
    void SetDistrict(TkyEdit *value) { FDistrict = value; }
    // Gets the focus once the settlement and the district are filled in.
    QWidget *ControlAfterAutofill() const { return FControlAfterAutofill; }
    void SetControlAfterAutofill(QWidget *value) { FControlAfterAutofill = value; }
    // Where the code is typed: only while it has the focus are fields filled and the focus moved.
    QWidget *ZipNoControl() const { return FZipNoControl; }
    void SetZipNoControl(QWidget *value) { FZipNoControl = value; }

    // Not owned: valid while the bound document lives.
    IkyXMLHandlerComponent *CountryNode() const { return FCountryNode; }
    void SetCountryNode(IkyXMLHandlerComponent *value) { FCountryNode = value; }
    IkyXMLHandlerComponent *ZipNoNode() const { return FZipNoNode; }
    void SetZipNoNode(IkyXMLHandlerComponent *value) { FZipNoNode = value; }

    // Off: only the settlement list is prepared, nothing is filled and the focus stays.
    bool ChangesFocus() const { return FChangesFocus; }
    void SetChangesFocus(bool value) { FChangesFocus = value; }

    // The change handler for the postal-code and country handlers.
    void ZipOrCountryChanged(IkyXMLHandlerComponent *sender);

private:
    QPointer<TkyEditWithList> FCity; // not owned
    QPointer<TkyEdit> FDistrict;     // not owned
    QPointer<QWidget> FControlAfterAutofill;
    IkyXMLHandlerComponent *FCountryNode = nullptr;
    IkyXMLHandlerComponent *FZipNoNode = nullptr;
    QPointer<QWidget> FZipNoControl;
    bool FChangesFocus = true;
};
