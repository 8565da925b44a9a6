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
    void OpenDocument(const QString &fileName) override { Opened << fileName; }

    QString FileName;
    int Asked = 0;
    QStringList Opened;
};
