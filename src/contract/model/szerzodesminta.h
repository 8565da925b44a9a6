#pragma once

#include "contract/model/cegadatok.h"
#include "contract/model/complextypes.h"
#include "contract/model/tagok.h"
#include "contract/model/vagyon.h"
#include "contract/model/vezetes.h"

#include "framework/countersigner.h"
#include "framework/kytypes.h"

class TkyDocument;
namespace xml {
class Document;
}

// The contract template: the root "SzerződésMinta" with its two chapter elements, the closing
// provisions with the countersignature, and the entry points that build a new template, bind a
// loaded one and prepare the copy that is written to the file. One model serves all seven company
// forms: every element exists in every template, and the view decides what a form shows.
namespace contract {

// The countersigning lawyer's data, written into the empty countersignature fields.
using TCounterSigner = ::TCounterSigner;

// The countersignature. In base64 mode (Kft and one-member Kft) the element holds the base64 of
// the text's bytes in code page 1250, and a bound control shows the decoded text.
class TEllenjegyezte : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    bool Base64EncodeText() const { return FBase64EncodeText; }
    void SetBase64EncodeText(bool value) { FBase64EncodeText = value; }
    // The text as the user reads it: decoded in base64 mode, "" for a text that does not decode.
    QString DisplayText() const;

    void SetControlValueFromXML() override;
    void SetXMLValueFromControl() override;
    // Base64 mode: an empty countersignature gets the lawyer's five lines (nothing without a
    // name). Sends no change report.
    void FillCounterSigner(const TCounterSigner &counterSigner);

private:
    bool FBase64EncodeText = false;
    bool FSettingControl = false;
};

// The closing provisions.
class TZáróRendelkezések : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TKözzétételMódja *KözzétételMódja = nullptr;
    TkyParentedNodeHandler *Kelt = nullptr;
    TEllenjegyezte *Ellenjegyezte = nullptr;
    TkyParentedNodeHandler *KASZ = nullptr;

    // Fills the empty countersignature fields; a text already there is never overwritten. Sends
    // no change report.
    void FillCounterSigner(const TCounterSigner &counterSigner);

protected:
    void Build() override;
};

class TÁltalánosAdatok : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedInputNH *CégTípus = nullptr;
    TCégNeveÉsRövidNeve *CégNeveÉsRövidNeve = nullptr;
    TSZMRovat *CégIdegenNeveÉsRövidNeve = nullptr; // items TAlrovat_CégIdegenNeveÉsRövidNeve
    TSZMRovat *CégSzékhelye = nullptr;             // items TAlrovat_Székhely
    TSZMRovat *CégTelephelye = nullptr;            // items TAlrovat_Cím
    TSZMRovat *CégFióktelepe = nullptr;            // items TAlrovat_Cím
    TCégTevékenységiKöre *CégTevékenységiKöre = nullptr;
    TNomenklatúraMódosítás *NomenklatúraMódosítás = nullptr;
    TSZMRovat *MűködésBefejezése = nullptr; // items TAlrovat_MűködésBefejezése
    TTagokFelelőssége *TagokFelelőssége = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TTársaságVagyona *TársaságVagyona = nullptr;
    TSZMRovat *TagokTörzsbetétje = nullptr; // items TAlrovat_TagokTörzsbetétje
    TNyereségFelosztása *NyereségFelosztása = nullptr;
    TCégvezető *Cégvezető = nullptr;
    TCégjegyzés *Cégjegyzés = nullptr;
    TZáróRendelkezések *ZáróRendelkezések = nullptr;

protected:
    void Build() override;
};

// The data that depend on the company form (unrelated to the request model's namesake).
class TCégformátólFüggőAdatok : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TSZMRovat *KözkeresetiTársaságTagjai = nullptr;
    TSZMRovat *BetétiTársaságBeltagja = nullptr;
    TSZMRovat *BetétiTársaságKültagja = nullptr;
    TSZMRovat *KftTagokAdatai = nullptr;
    TEcTagAdatai *EcTagAdatai = nullptr;
    TSZMRovat *RészvényesekAdatai = nullptr;
    TRészvényÁtruházás *RészvényÁtruházás = nullptr;
    TTagokGyűlése *TagokGyűlése = nullptr;
    TKözgyűlés *Közgyűlés = nullptr;
    TIgazgatóságVezérigazgató *IgazgatóságVezérigazgató = nullptr;
    TBetétiTársaságÜzletvezetésKépviselet *BetétiTársaságÜzletvezetésKépviselet = nullptr;
    TKözkeresetiTársaságÜzletvezetésKépviselet *KözkeresetiTársaságÜzletvezetésKépviselet = nullptr;
    TSZMRovat *TársaságÜgyvezetője = nullptr;
    TTársaságTaggyűlése *TársaságTaggyűlése = nullptr;
    TTörzsbetétekHatárideje *TörzsbetétekHatárideje = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TÜzletrész *Üzletrész = nullptr;
    TKftÜzletrész *KftÜzletrész = nullptr;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;

protected:
    void Build() override;
};

// The root handler. It binds the document element (creating "SzerződésMinta" in the program's
// namespace in an empty DOM) and its two chapters; anything after "CégformátólFüggőAdatok" stays
// in the DOM without a handler and is not saved.
class TSzerződésminta : public TkyNodeHandler
{
public:
    explicit TSzerződésminta(TkyDocument *document);
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok = nullptr;

    void FillCounterSigner(const TCounterSigner &counterSigner);

protected:
    void Build() override;

private:
    TkyDocument *FDocument; // not owned
};

// A new template on the document's empty DOM, with the company form's text in "CégTípus".
TSzerződésminta *NewSzerződésmintaModel(TkyDocument &document, const QString &cégTípus);
// Binds a loaded (and upgraded) DOM. Throws Exception for a missing root ("Hibás dokumentum,
// nincs gyökérelem!"), a root of another name and any element not expected at its place.
TSzerződésminta *OpenSzerződésmintaModel(TkyDocument &document);
// Fills the empty output DOM with the copy written to the file: the program's namespace and
// schema location, only what the handlers keep, and the generator stamp. False on any failure.
bool PrepareSzerződésmintaForSave(TkyDocument &document, xml::Document &output);

} // namespace contract
