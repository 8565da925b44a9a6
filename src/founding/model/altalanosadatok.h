#pragma once

#include "founding/model/namedsequence.h"
#include "founding/model/valuetypes.h"
#include "framework/records.h"

#include <memory>

namespace founding {

// The central administration: the same as the seat, or an address of its own.
class TKözpontiÜgyintézésHelye : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    // Also switches the address's error display on exactly when the address is filled in.
    bool Changed() const override;

    TTrueBoolean *MegegyezikASzekhellyel = nullptr;
    TTagoltCím *Cím = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

// A holder of one repeated element whose changed test includes the sequence and keeps the items'
// status displays in step.
class TLOSequenceHolder : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    bool Changed() const override;

protected:
    // The holder's sequence; null while it is being built.
    virtual TNamedSequence *HeldSequence() const = 0;
};

class TCégTelephelyek : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    ~TCégTelephelyek() override;

    std::unique_ptr<TNamedSequence> Telephely; // of TTagoltCím

protected:
    void CreateChildNodes() override;
    TNamedSequence *HeldSequence() const override { return Telephely.get(); }
};

class TFióktelep : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Cím = nullptr;

protected:
    void CreateChildNodes() override;
};

class TCégFióktelepek : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    ~TCégFióktelepek() override;

    std::unique_ptr<TNamedSequence> Fióktelep; // of TFióktelep

protected:
    void CreateChildNodes() override;
    TNamedSequence *HeldSequence() const override { return Fióktelep.get(); }
};

// The general data of a bailiff office; the base of the other types' general data.
class TVHIÁltalánosAdatok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TCJSzovegCJSzöveg *Cégnév = nullptr;
    TCJSzovegCJSzöveg *CégIdegenNeve = nullptr;
    TTagoltCím *Székhely = nullptr;
    TKözpontiÜgyintézésHelye *KözpontiÜgyintézésHelye = nullptr;
    TCégTelephelyek *CégTelephelyek = nullptr;
    TCégFióktelepek *CégFióktelepek = nullptr;

protected:
    void CreateChildNodes() override;
};

class TÁltalánosAdatok : public TVHIÁltalánosAdatok
{
public:
    using TVHIÁltalánosAdatok::TVHIÁltalánosAdatok;

    TCJSzovegCJSzöveg *CégRövidNeve = nullptr;
    TCJSzovegCJSzöveg *CégIdegenRövidNeve = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

// The name of an activity; a name the activity-code table does not know is a warning.
class TTevékenység : public TCJSzovegCJSzöveg
{
public:
    using TCJSzovegCJSzöveg::TCJSzovegCJSzöveg;

protected:
    void DoCheckWarning() override;
};

class TTevékenységiKörök : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    ~TTevékenységiKörök() override;
    // Drops from the list the main and every further activity of the document (by name).
    void RemoveFromTevékenységiKörList(TTevékenységiKörList &tevékenységiKörList) const;

    TTevékenység *Főtevékenység = nullptr;
    std::unique_ptr<TNamedSequence> TovábbiTevékenység; // of TTevékenység

protected:
    void CreateChildNodes() override;
    TNamedSequence *HeldSequence() const override { return TovábbiTevékenység.get(); }
};

class TMűködésIdőtartama : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TTrueBoolean *Határozatlan = nullptr;
    TLOXMLDate *VégDátum = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

} // namespace founding
