#pragma once

#include "export/placeholders.h"

#include "framework/xml/dom.h"

class IRTFDocumentSink;
class QWidget;

namespace contract {
class TSzerződésminta;
}
namespace request {
class TRequestDocument;
}

// The main window's export commands of the signature sample, the property-use declaration and
// the founding minutes and warrant of a contract template. Each tests that its command applies
// (with the message when it does not), runs its dialog over the main window and writes the
// document; sink stands in for the save dialog and the desktop in tests. Errors are shown to the
// user, never thrown.

// "&Aláírás-minta generálása": the request needs a complete representative.
void RunSignatureSample(xml::Document &request, const TLawyer &lawyer, QWidget *mainWindow,
                        IRTFDocumentSink *sink = nullptr);

// "&Ingatlanhasználati nyilatkozat": a registration or change request (nothing for a name
// reservation) with a seat, site or branch and a named representative (a change request may do
// without one).
void RunPropertyUsage(const request::TRequestDocument &request, const TLawyer &lawyer,
                      QWidget *mainWindow, IRTFDocumentSink *sink = nullptr);

// "A&lapításkori határozatok" and "M&eghatalmazás": a Kkt or Bt contract template (nothing for
// another type).
void RunContractFoundingDecision(const contract::TSzerződésminta &contract, const TLawyer &lawyer,
                                 QWidget *mainWindow, IRTFDocumentSink *sink = nullptr);
void RunContractFoundingWarrant(const contract::TSzerződésminta &contract, const TLawyer &lawyer,
                                QWidget *mainWindow, IRTFDocumentSink *sink = nullptr);
