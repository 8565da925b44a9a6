#include "export/ui/contractdeedexport.h"

#include "export/szmrtfexport.h"
#include "export/ui/qtrtfdocumentsink.h"

#include "framework/exception.h"
#include "framework/usermessages.h"

bool RunContractDeedExport(const contract::TSzerződésminta &model, TkySZMType type,
                           const xml::Document *settings, QWidget *mainWindow,
                           IRTFDocumentSink *sink)
{
    TQtRTFDocumentSink dialog(mainWindow);
    try {
        return ExportSZMToRTF(model, type, sink ? *sink : dialog, settings);
    } catch (const Exception &e) {
        ShowError(e.Message());
        return false;
    }
}
