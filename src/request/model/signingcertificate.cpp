/*
 * Takes the PEM block of a certificate out of a file or a text. ReadCertificateFile limits the
 * size and decodes the bytes, and ExtractCertificate finds the marker lines and tests the
 * characters between them. The Base64 content is not decoded.
 */
#include "request/model/signingcertificate.h"

#include "framework/codepage.h"

#include <QFile>
#include <QFileInfo>

namespace request {

namespace {

const QString BeginLine = QStringLiteral("-----BEGIN CERTIFICATE-----");
const QString EndLine = QStringLiteral("-----END CERTIFICATE-----");

bool IsBodyCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'+' || c == u'/' || c == u'=' || c == u'\r' || c == u'\n';
}

} // namespace

std::optional<QString> ExtractCertificate(const QString &text)
{
    const qsizetype begin = text.indexOf(BeginLine, 0, Qt::CaseInsensitive);
    // Searched from the start of the text, so an end line that stands before the begin line is the
    // one found, and the next test refuses the text.
    const qsizetype end = text.indexOf(EndLine, 0, Qt::CaseInsensitive);
    if (begin < 0 || end < 0 || end < begin + BeginLine.size())
        return std::nullopt;
    for (qsizetype i = begin + BeginLine.size(); i < end; ++i) {
        if (!IsBodyCharacter(text.at(i)))
            return std::nullopt;
    }
    return text.mid(begin, end + EndLine.size() - begin);
}

std::optional<QString> ReadCertificateFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() <= 0 ||
        info.size() >= CertificateFileSizeLimit)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may have grown since its size was taken: read no more than the limit.
    const QByteArray bytes = file.read(CertificateFileSizeLimit);
    // A read that fills the limit means the file is too long; it is refused, not cut.
    if (bytes.isEmpty() || bytes.size() >= CertificateFileSizeLimit)
        return std::nullopt;
    return ExtractCertificate(FromCP1250(bytes));
}

} // namespace request
