#pragma once

#include "framework/kytypes.h"

class IRTFDocumentSink;
class QWidget;
namespace xml {
class Document;
}
namespace contract {
class TSzerződésminta;
}
struct TSZMExportContext;

// The main window's "Dokumentum RTF" command for an open contract template: builds the deed of
// the template's company form, asks where to save it (the save dialog over mainWindow, or the
// given sink), writes and opens it. Errors are shown to the user; nothing leaves. True when a
// file was written.
bool RunContractDeedExport(const contract::TSzerződésminta &model, TkySZMType type,
                           const xml::Document *settings, QWidget *mainWindow,
                           IRTFDocumentSink *sink = nullptr);
// The same with the settings and templates of the context.
bool RunContractDeedExport(const contract::TSzerződésminta &model, TkySZMType type,
                           const TSZMExportContext &context, QWidget *mainWindow,
                           IRTFDocumentSink *sink = nullptr);
