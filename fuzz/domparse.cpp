// Feeds arbitrary bytes to the DOM parser. Whatever parses must be readable through the node API
// and must come out as text that parses again to the same canonical form: a document the program
// can open, held to a document's bounds, it can also save.
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void readTree(const xml::Node &node, int depth)
{
    if (depth > 300)
        return;
    (void)node.nodeName();
    (void)node.namespaceUri();
    try {
        (void)node.peekText();
    } catch (const xml::Error &) {
        // mixed content read as text: refused, as it should be
    }
    const int attributes = node.isElement() ? node.attributeCount() : 0;
    for (int i = 0; i < attributes; ++i)
        (void)node.attribute(i).text();
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        readTree(child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool keepBlanks : {false, true}) {
        std::unique_ptr<xml::Document> document;
        try {
            document = xml::Document::parse(bytes, DocumentReadOptions(keepBlanks));
        } catch (const xml::Error &) {
            continue;
        }
        readTree(document->documentNode(), 0);
        const QByteArray canonical = document->canonicalText();
        QByteArray written;
        try {
            written = document->toBytes();
        } catch (const xml::Error &) {
            continue; // an encoding libxml2 cannot write
        }
        std::unique_ptr<xml::Document> again;
        try {
            again = xml::Document::parse(written, DocumentReadOptions(keepBlanks));
        } catch (const xml::Error &) {
            abort(); // what we write must read back
        }
        if (again->canonicalText() != canonical)
            abort();
    }
    return 0;
}
