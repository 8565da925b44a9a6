#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

struct THTTPSThreadResult;

// The creation-document service: a saved founding document goes up as XML, its PDF comes back.
inline constexpr const char *CreationDocumentPath = "/api/creationDocument";
// A founding document's PDF is a few hundred kilobytes: a larger answer is refused as it arrives.
inline constexpr qint64 MaxPDFBytes = 64ll * 1024 * 1024;
QString CreationDocumentURL();

// The whole file as UTF-8, trimmed of blanks and control characters at both ends. On failure
// (missing, not a regular file, unreadable, too large) shows ShowFileOpenFailed and gives ""; a
// file that holds nothing but blanks shows ShowFileEmpty and gives "".
QString ReadDocumentText(const QString &fileName);

// The reason shown after "Nem sikerült a feltöltés." for a failed request.
QString UploadFailureReason(const THTTPSThreadResult &result, const QByteArray &body);
// The reason for a 2xx answer whose body is no PDF.
QString NotAPDFReason();
// Begins as a PDF and has the end-of-file marker within its last kilobyte.
bool LooksLikePDF(const QByteArray &body);
// The save dialog's proposal: the source's folder and name with the extension ".pdf".
QString ProposedPDFName(const QString &sourceFileName);

} // namespace shell
