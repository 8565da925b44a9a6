#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/records.h"

namespace request {

class TAdóazonosítóJel;
class TDátum;
class TKülföldiAdóazonosítóJel;
class TOrszág;
class TTagoltCím;

// A residence: one structured address.
class TLakóhelyType : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TTagoltCím *TagoltCím = nullptr;

protected:
    void Build() override;
};

// A natural person's identification. The sections that own the person decide whether its tax
// identifier and birth date are required and checked.
class TSzemélymutató : public TkyParentedNodeHandler, public ITSzemély
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    bool TaxIDNeeded() const { return FTaxIDNeeded; }
    void SetTaxIDNeeded(bool value); // tells AfterTaxIDNeededChanged when it changes
    bool VerifyTaxID() const { return FVerifyTaxID; }
    void SetVerifyTaxID(bool value); // tells AfterVerifyTaxIDChanged when it changes
    bool BirthDateNeeded() const { return FBirthDateNeeded; }
    void SetBirthDateNeeded(bool value) { FBirthDateNeeded = value; }
    bool VerifyBirthDate() const { return FVerifyBirthDate; }
    void SetVerifyBirthDate(bool value) { FVerifyBirthDate = value; }
    void SetAfterTaxIDNeededChanged(const TNotifyEvent &event) { FAfterTaxIDNeededChanged = event; }
    void SetAfterVerifyTaxIDChanged(const TNotifyEvent &event) { FAfterVerifyTaxIDChanged = event; }

    void GetTSzemély(TTSzemély &személy) override;
    void SetTSzemély(const TTSzemély &személy) override;
    void InvalidateState() override;

    TkyParentedNodeHandler *Név = nullptr;
    TDátum *SzületésiIdő = nullptr;
    TkyParentedNodeHandler *AnyjaNeve = nullptr;
    TAdóazonosítóJel *AdóazonosítóJel = nullptr;
    TKülföldiAdóazonosítóJel *KülföldiAdóazonosítóJel = nullptr;
    TOrszág *Ország = nullptr; // of the foreign tax identifier
    TkyParentedNodeHandler *NincsAdóazonosítóJel = nullptr;
    TLakóhelyType *Lakóhely = nullptr;
    TLakóhelyType *KülföldiLakóhely = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool FTaxIDNeeded = false;
    bool FVerifyTaxID = false;
    bool FBirthDateNeeded = false;
    bool FVerifyBirthDate = false;
    TNotifyEvent FAfterTaxIDNeededChanged;
    TNotifyEvent FAfterVerifyTaxIDChanged;
};

// A person record of a name and two residences, the way persons and minors' representatives
// share: the addresses that are not empty, the Hungarian one first; setting writes each address of
// the record into the residence of its kind, a later one over an earlier one.
void GetPersonRecord(TTSzemély &személy, TkyNodeHandler *név, TLakóhelyType *lakóhely,
                     TLakóhelyType *külföldiLakóhely);
void SetPersonRecord(const TTSzemély &személy, TkyNodeHandler *név, TLakóhelyType *lakóhely,
                     TLakóhelyType *külföldiLakóhely);

// At most one of the kinds of tax data, and the foreign kind complete: the rule persons and firms
// share. Sets the error on handler and returns false when it fails.
bool CheckTaxDataKinds(IkyXMLHandlerComponent *handler, bool hungarian, bool foreignNumber,
                       bool foreignCountry, bool none, const QString &kindsMessage);

} // namespace request
