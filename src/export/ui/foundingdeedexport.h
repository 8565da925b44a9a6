#pragma once

class IRTFDocumentSink;
class QWidget;

namespace founding {
class TLétesítőOkirat;
}

// The "document RTF" command of an open founding document: the editable deed of a Kft or a
// single-member Kft, saved where the user chooses (the save dialog over the main window unless a
// sink is given) and opened. Other document types ask nothing and write nothing. A failed write is
// shown as an error and leaves any old file of that name. True when a file was written.
bool RunFoundingDeedExport(const founding::TLétesítőOkirat &document, QWidget *mainWindow,
                           IRTFDocumentSink *sink = nullptr);
