#pragma once

#include "export/rtfsink.h"

#include <QPointer>

class QWidget;

// The save dialog and the desktop's "open" behind the export's save-and-open step.
class TQtRTFDocumentSink : public IRTFDocumentSink
{
public:
    explicit TQtRTFDocumentSink(QWidget *parent = nullptr);
    QString ChooseFileName() override;
    bool OpenDocument(const QString &fileName) override;

private:
    QPointer<QWidget> FParent; // not owned: the dialog's parent
};
