// Feeds arbitrary bytes to the file-information reader that every open of a request or contract
// template runs: the marked comment, base64, the bounded zlib inflation, the Name=Value lines and
// the history in UTF-8 or code page 1250. The first byte chooses how the rest is presented: as
// the comment text itself, or as the zlib stream inside a well-formed comment.
#include "framework/docutils.h"
#include "framework/visualdoccommon.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QString payload;
    if (data[0] & 1)
        payload = QString::fromLatin1(rest.toBase64()); // the fuzzer shapes the zlib stream
    else
        payload = QString::fromUtf8(rest);
    xml::Document document;
    xml::Node root = document.createElement(QStringLiteral("a"));
    document.documentNode().appendChild(root);
    const QString text =
        FileInfoMarker() + xml::withoutNonXmlCharacters(payload) + FileInfoMarker();
    xml::Node comment;
    try {
        comment = document.createComment(text);
    } catch (const xml::Error &) {
        return 0;
    }
    document.documentNode().appendChild(comment);
    const QStringList history = ReadFileInfoHistory(FindOrCreateFileInfoNode(document));
    qsizetype total = 0;
    for (const QString &line : history)
        total += line.size();
    if (total > MaxDecompressedSize) // the bound holds for whatever the file says
        abort();
    return 0;
}
