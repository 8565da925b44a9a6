#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/records.h"

namespace request {

class TOrszág;

// The structured address, reused by the data sheet, persons, firms and sections. The rules of
// its parts run while the part's state is evaluated; those that depend on the country are
// evaluated again with the address.
class TTagoltCím : public TkyParentedNodeHandler, public ICím
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    bool HUAllowed() const;
    void SetHUAllowed(bool value); // re-evaluates the address at once
    // The same setting made while the model is built, when nothing shows the address yet: its
    // state is worked out when it is first asked for, with every other setting of the build.
    void PresetHUAllowed(bool value);
    bool NoCountryCodeAllowed() const { return FNoCountryCodeAllowed; }
    void SetNoCountryCodeAllowed(bool value);
    bool HungarianAddressChecksAllowed() const { return FHungarianAddressChecksAllowed; }
    void SetHungarianAddressChecksAllowed(bool value);
    bool JellegNeeded() const { return FJellegNeeded; }
    void SetJellegNeeded(bool value);
    // The address of an optional block, such as a residence: the address's own required rule and
    // its settlement's apply only while the address holds something.
    bool RequiredOnlyWhenFilled() const { return FRequiredOnlyWhenFilled; }
    void SetRequiredOnlyWhenFilled(bool value);
    // Whether the settlement must be given: always, except in an empty address of an optional
    // block.
    bool SettlementRequired() const;

    void GetCím(TCím &cím) override;
    void SetCím(const TCím &cím) override;

    // Empties the eleven parts, the country first; true when any of them held something.
    bool Clear() override;

    // The parts in element order, owned by the document.
    TOrszág *Ország = nullptr;
    TkyParentedNodeHandler *Irsz = nullptr;
    TkyParentedNodeHandler *Hely = nullptr;
    TkyParentedNodeHandler *Kerület = nullptr; // element "Ker"
    TkyParentedNodeHandler *Terület = nullptr;
    TkyParentedNodeHandler *Jelleg = nullptr;
    TkyParentedNodeHandler *Hsz = nullptr;
    TkyParentedNodeHandler *Épület = nullptr;
    TkyParentedNodeHandler *Lépcsőház = nullptr;
    TkyParentedNodeHandler *Szint = nullptr;
    TkyParentedNodeHandler *Ajtó = nullptr;

    // The parts in element order.
    QList<TkyNodeHandler *> Parts() const;

protected:
    void Build() override;
    void UpdateState() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool HungarianRulesApply() const;
    void InvalidateCountryDependentParts();
    void CheckIrsz();
    void CheckJelleg();
    void CheckHsz();
    void CheckÉpület();
    void CheckLépcsőház();
    void CheckSzint();
    void CheckAjtó();

    bool FNoCountryCodeAllowed = false;
    bool FHungarianAddressChecksAllowed = true;
    bool FJellegNeeded = true;
    bool FRequiredOnlyWhenFilled = false;
};

} // namespace request
