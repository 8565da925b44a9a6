#pragma once

#include <QString>

#include <optional>

namespace request {

// The largest certificate file taken, exclusive: a file must be shorter than one mebibyte.
inline constexpr qint64 CertificateFileSizeLimit = 1024 * 1024;

// Reads the signer's certificate from a PEM file: the text from the start of the first
// "-----BEGIN CERTIFICATE-----" line through the end of the first "-----END CERTIFICATE-----"
// line, both found without regard to letter case and kept as the file has them; the line break
// after the end line is not part of it. The bytes are read in code page 1250. Between the two
// lines only the Base64 alphabet, "=", carriage returns and line feeds may stand.
//
// Nothing is returned for a missing, empty, non-regular or too large file, a file without both
// lines, with the end line first, or with any other character between them.
std::optional<QString> ReadCertificateFile(const QString &path);

// The same check on a text already read.
std::optional<QString> ExtractCertificate(const QString &text);

} // namespace request
