/*
 * Runs the RTF export of a contract template and turns an Exception into an error message and a
 * false result. One overload wraps the settings in an export context and hands over to the other,
 * which does the work.
 */
#include "export/ui/contractdeedexport.h"

#include "export/szmrtfexport.h"
#include "export/ui/qtrtfdocumentsink.h"

#include "framework/exception.h"
#include "framework/usermessages.h"

bool RunContractDeedExport(const contract::TSzerződésminta &model, TkySZMType type,
                           const xml::Document *settings, QWidget *mainWindow,
                           IRTFDocumentSink *sink)
{
    return RunContractDeedExport(model, type, TSZMExportContext(settings), mainWindow, sink);
}

bool RunContractDeedExport(const contract::TSzerződésminta &model, TkySZMType type,
                           const TSZMExportContext &context, QWidget *mainWindow,
                           IRTFDocumentSink *sink)
{
    // Built even when sink is given, because the choice between the two is made by reference
    // below.
    TQtRTFDocumentSink dialog(mainWindow);
    try {
        return ExportSZMToRTF(model, type, sink ? *sink : dialog, context);
    } catch (const Exception &e) {
        ShowError(e.Message());
        return false;
    }
}
