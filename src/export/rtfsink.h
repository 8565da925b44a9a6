#pragma once

#include <QString>

// Where a finished RTF document goes: the user chooses a file, the program writes it and opens it
// with the desktop's handler. The dialog and the shell call sit behind this interface, so tests
// script the name and see what would be opened.
class IRTFDocumentSink
{
public:
    virtual ~IRTFDocumentSink() = default;
    // The file to write; empty when the user cancels.
    virtual QString ChooseFileName() = 0;
    // Opens a written file with the desktop's default handler; false when nothing opened it.
    virtual bool OpenDocument(const QString &fileName) = 0;
};

// Writes the text's lines, each ended by CR LF, in code page 1250 without a byte-order mark,
// atomically (a temporary file renamed over the target). Throws Exception when writing fails;
// the old file then stays.
void WriteRTFFile(const QString &fileName, const QString &rtf);

// The common last step of every export: choose, write, open. False when the user cancelled
// (nothing written, nothing opened). A failed write throws Exception and opens nothing. A written
// file that nothing opens is told to the user, who finds it where it was saved.
bool SaveAndOpenRTF(IRTFDocumentSink &sink, const QString &rtf);
