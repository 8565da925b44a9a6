/*
 * Encodes finished RTF text as code page 1250, writes it so that the target changes only on a
 * successful commit, and then lets the sink open the saved file.
 */
#include "export/rtfsink.h"

#include "export/rtfutils.h"

#include "framework/codepage.h"
#include "framework/exception.h"
#include "framework/usermessages.h"

#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

void WriteRTFFile(const QString &fileName, const QString &rtf)
{
    QString text;
    text.reserve(rtf.size() + 64);
    for (const QString &line : SplitLines(rtf))
        text += line + u"\r\n"_s;
    const QByteArray bytes = ToCP1250(text);

    const QString failed = u"A dokumentum nem menthető: %1"_s.arg(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(failed + u"\r\n"_s + file.errorString());
    // QSaveFile::commit may report success after a failed buffered write, so flush is checked.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The error text is read before cancelWriting, so the message carries the reason of the
        // failed write itself.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Exception(failed + u"\r\n"_s + reason);
    }
    if (!file.commit())
        throw Exception(failed + u"\r\n"_s + file.errorString());
}

bool SaveAndOpenRTF(IRTFDocumentSink &sink, const QString &rtf)
{
    const QString fileName = sink.ChooseFileName();
    if (fileName.isEmpty())
        return false;
    WriteRTFFile(fileName, rtf);
    // The file is already committed at this point, so a failed opening costs only a message and
    // the result stays true.
    if (!sink.OpenDocument(fileName))
        ShowFileOpenFailed(fileName);
    return true;
}
