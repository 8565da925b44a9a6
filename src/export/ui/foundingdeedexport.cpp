/*
 * Runs the deed export as one call that answers with true or false: an Exception is shown with its
 * own message, any other std::exception with a fixed text.
 */
#include "export/ui/foundingdeedexport.h"

#include "export/foundingdeed.h"
#include "export/ui/qtrtfdocumentsink.h"

#include "framework/exception.h"
#include "framework/usermessages.h"

using namespace Qt::Literals::StringLiterals;

bool RunFoundingDeedExport(const founding::TLétesítőOkirat &document, QWidget *mainWindow,
                           IRTFDocumentSink *sink)
{
    // Built even when a sink is given; it is then left unused.
    TQtRTFDocumentSink dialog(mainWindow);
    try {
        return ExportLOToRTF(document, sink ? *sink : dialog);
    } catch (const Exception &e) {
        ShowError(e.Message());
    } catch (const std::exception &) {
        ShowError(u"A dokumentum nem készíthető el."_s);
    }
    return false;
}
