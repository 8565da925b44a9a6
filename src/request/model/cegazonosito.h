#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/records.h"

namespace request {

class TAdószám;
class TCégjegyzékszám2;
class TEUID;
class TKülföldiAdószám;
class TOrszág;
class TTagoltCím;

// A firm's identification: one way of registration, the EUID or its absence, one kind of tax
// data.
class TCégazonosító : public TkyParentedNodeHandler, public INTSzemély
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    void GetNTSzemély(TNTSzemély &cég) override;
    // Describes exactly the firm set: the foreign identifiers, the EUID and the tax data go.
    void SetNTSzemély(const TNTSzemély &cég) override;

    bool TaxIDNeeded() const { return FTaxIDNeeded; }
    void SetTaxIDNeeded(bool value) { FTaxIDNeeded = value; }
    bool VerifyTaxID() const { return FVerifyTaxID; }
    void SetVerifyTaxID(bool value) { FVerifyTaxID = value; }

    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TkyParentedNodeHandler *NyilvántartásiSzám = nullptr;
    TkyParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TkyParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TEUID *EUID = nullptr;
    TkyParentedNodeHandler *NincsEUID = nullptr;
    TkyParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TAdószám *Adószám = nullptr;
    TKülföldiAdószám *KülföldiAdószám = nullptr;
    TOrszág *Ország = nullptr; // of the foreign tax number
    TkyParentedNodeHandler *NincsAdószám = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool NoTaxData() const;

    bool FTaxIDNeeded = false;
    bool FVerifyTaxID = false;
};

} // namespace request
