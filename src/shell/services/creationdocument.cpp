#include "shell/services/creationdocument.h"

#include "framework/codepage.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "shell/services/httptransport.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// A founding document is a few hundred kilobytes; anything this large is not one.
constexpr qint64 maxDocumentBytes = 64ll * 1024 * 1024;

} // namespace

QString CreationDocumentURL()
{
    return CreationDocumentEndpoint().BaseURL() + QString::fromLatin1(CreationDocumentPath);
}

QString ReadDocumentText(const QString &fileName)
{
    QByteArray bytes;
    try {
        bytes = ReadRegularFile(fileName, maxDocumentBytes);
    } catch (const std::exception &) {
        ShowFileOpenFailed(fileName);
        return {};
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text = QString::fromUtf8(bytes);
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    // A file emptied since the document was opened holds nothing to send: it is told, as a
    // missing one is.
    if (begin == end)
        ShowFileEmpty(fileName);
    return text.mid(begin, end - begin);
}

QString UploadFailureReason(const THTTPSThreadResult &result, const QByteArray &body)
{
    if (!result.ServerContacted)
        return u"Nem sikerült kapcsolódni a szerverhez"_s;
    if (result.Status <= 0)
        return u"A feltöltés során a következő hiba történt:\r\n"_s + result.StatusText;
    QString kind;
    if (result.Status >= 300 && result.Status <= 399)
        kind = u"átirányítás"_s;
    else if (result.Status >= 400 && result.Status <= 499)
        kind = u"a kérés nem végrehajtható"_s;
    else if (result.Status >= 500 && result.Status <= 599)
        kind = u"belső szerverhiba"_s;
    return u"A szerver válasza: "_s + kind + u' ' +
           (u"(%1)\r\n"_s.arg(result.Status) + FromCP1250(body)).trimmed();
}

QString NotAPDFReason()
{
    return u"A szerver válasza nem PDF dokumentum."_s;
}

bool LooksLikePDF(const QByteArray &body)
{
    // Readers look for the end-of-file marker within the last kilobyte: an answer cut short
    // without an announced length has none there.
    return body.startsWith("%PDF-") && body.right(1024).contains("%%EOF");
}

QString ProposedPDFName(const QString &sourceFileName)
{
    const QFileInfo info(sourceFileName);
    return info.dir().filePath(info.completeBaseName() + u".pdf"_s);
}

} // namespace shell
