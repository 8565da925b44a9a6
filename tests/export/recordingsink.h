#pragma once

#include "export/rtfsink.h"

#include <QStringList>

// A save-and-open step for tests: it answers the file dialog with a scripted name (empty for
// Cancel) and records what would have been opened.
class RecordingSink : public IRTFDocumentSink
{
public:
    explicit RecordingSink(const QString &fileName = {})
        : FileName(fileName)
    {}
    QString ChooseFileName() override
    {
        ++Asked;
        return FileName;
    }
    bool OpenDocument(const QString &fileName) override
    {
        Opened << fileName;
        return Opens;
    }

    QString FileName;
    int Asked = 0;
    QStringList Opened;
    bool Opens = true; // whether something opened what was given
};
