#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/records.h"

namespace request {

class TAdóazonosítóJel;
class TCégazonosító;
class TLakóhelyType;
class TSzemélymutató;

// The agent for service of process: a natural or a legal person. An agent that a loaded file
// brought along must be filled in; a new one is optional.
class TKézbesítésiMegbízott : public TkyParentedNodeHandler
{
public:
    TKézbesítésiMegbízott(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                          int &position);

    TSzemélymutató *Személymutató = nullptr;
    TCégazonosító *CégAzonosító = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;

private:
    bool FLoaded;
};

// A legal representative of a minor.
class TKépviselőAdatai : public TkyParentedNodeHandler, public ITSzemély
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    void GetTSzemély(TTSzemély &személy) override;
    void SetTSzemély(const TTSzemély &személy) override;

    TkyParentedNodeHandler *Név = nullptr;
    TkyParentedNodeHandler *AnyjaNeve = nullptr;
    TAdóazonosítóJel *AdóAzonosítóJel = nullptr; // element "AdóazonosítóJel"
    TkyParentedNodeHandler *NincsAdóazonosítóJel = nullptr;
    TLakóhelyType *Lakóhely = nullptr;
    TLakóhelyType *KülföldiLakóhely = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
};

// The two legal representatives of a minor.
class TKiskorúKépviselője : public TkyParentedNodeHandler
{
public:
    TKiskorúKépviselője(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                        int &position);

    TKépviselőAdatai *KépviselőAdatai1 = nullptr;
    TKépviselőAdatai *KépviselőAdatai2 = nullptr;

protected:
    void Build() override;

private:
    bool FLoaded;
};

// The message of an agent or a minor's representatives that a loaded file left empty.
QString UnfilledAgentMessage();

} // namespace request
