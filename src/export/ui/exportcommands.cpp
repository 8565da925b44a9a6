/*
 * Checks whether an export command fits the open request or contract and, if so, runs its dialog.
 * Each command works inside RunGuarded: it tests the data first, then builds a dialog on the
 * stack, hands it the document, the lawyer and the sink, and runs it. The signature sample runs
 * its picker with RunModal; the others go through RunExportChoiceDialog.
 */
#include "export/ui/exportcommands.h"

#include "export/requestreaders.h"
#include "export/ui/foundingdialogs.h"
#include "export/ui/kysubscriberpicker.h"

#include "contract/model/szerzodesminta.h"

#include "request/model/requestdocument.h"

#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"

namespace {

// Without an owner document or its XML the type is kySZMUndefined, which matches neither founding
// command, so they end silently.
TkySZMType ContractType(const contract::TSzerződésminta &contract)
{
    TkyDocument *document = contract.OwnerDocument();
    return document && document->XMLDocument()
               ? GetDocumentInformationFromXML(*document->XMLDocument()).SZMDocumentType
               : kySZMUndefined;
}

void Prepare(TkyExportChoiceDialog &dialog, const TLawyer &lawyer, IRTFDocumentSink *sink)
{
    dialog.Lawyer = lawyer;
    dialog.SetSink(sink);
}

// One contract-template dialog through the choice protocol.
template<class Dialog>
void RunOn(const contract::TSzerződésminta &contract, const TLawyer &lawyer, QWidget *mainWindow,
           IRTFDocumentSink *sink)
{
    Dialog dialog(mainWindow);
    dialog.SetSzerződésminta(&contract);
    Prepare(dialog, lawyer, sink);
    // The result is dropped: a cancelled save and a shown error end the command in the same way.
    RunExportChoiceDialog(dialog);
}

} // namespace

void RunSignatureSample(xml::Document &request, const TLawyer &lawyer, QWidget *mainWindow,
                        IRTFDocumentSink *sink)
{
    RunGuarded([&] {
        if (!HasCompleteRepresentative(request))
            return ShowNoRepresentativeForExport();
        TkySubscriberPicker dialog(mainWindow);
        dialog.SetXML(&request);
        dialog.Lawyer = lawyer;
        dialog.SetSink(sink);
        // Shown whatever the number of entries, as the ChoicesAvailable shortcut belongs to
        // RunExportChoiceDialog.
        RunModal(dialog);
    });
}

void RunPropertyUsage(const request::TRequestDocument &request, const TLawyer &lawyer,
                      QWidget *mainWindow, IRTFDocumentSink *sink)
{
    RunGuarded([&] {
        if (!request.CégbejegyzésiKérelem() && !request.VáltozásbejegyzésiKérelem())
            return;
        const xml::Document &dom = *request.kyDocument()->XMLDocument();
        // An address is needed in both cases, a named representative only outside change requests.
        // A change request with a seat but no representative passes; a registration with the same
        // data gets the message.
        if (!HasSeatOrSiteAddress(dom) || !(HasNamedRepresentative(dom) || IsChangeRequest(dom)))
            return ShowPropertyUsageDataMissing();
        TkyPropertyUsage dialog(mainWindow);
        // Both are handed over though one may be null; the test above has made sure that at least
        // one is set.
        dialog.SetCégbejegyzésiKérelem(request.CégbejegyzésiKérelem());
        dialog.SetVáltozásbejegyzésiKérelem(request.VáltozásbejegyzésiKérelem());
        Prepare(dialog, lawyer, sink);
        RunExportChoiceDialog(dialog);
    });
}

void RunContractFoundingDecision(const contract::TSzerződésminta &contract, const TLawyer &lawyer,
                                 QWidget *mainWindow, IRTFDocumentSink *sink)
{
    RunGuarded([&] {
        const TkySZMType type = ContractType(contract);
        if (type == kySZMKkt)
            RunOn<TkyFoundingDecisions_KKT>(contract, lawyer, mainWindow, sink);
        else if (type == kySZMBt)
            RunOn<TkyFoundingDecisions_Bt>(contract, lawyer, mainWindow, sink);
    });
}

void RunContractFoundingWarrant(const contract::TSzerződésminta &contract, const TLawyer &lawyer,
                                QWidget *mainWindow, IRTFDocumentSink *sink)
{
    RunGuarded([&] {
        const TkySZMType type = ContractType(contract);
        if (type != kySZMKkt && type != kySZMBt)
            return;
        RunOn<TkyFoundingWarrant>(contract, lawyer, mainWindow, sink);
    });
}
