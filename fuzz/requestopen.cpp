// Feeds arbitrary bytes to the path a request file takes when it is opened.
#include "framework/docutils.h"
#include "framework/xml/dom.h"
#include "upgrade/kyupgrade.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    try {
        std::shared_ptr<xml::Document> document = xml::Document::parse(
            QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        NormaliseDocumentNamespace(document);
        GetDocumentInformationFromXML(*document);
    } catch (const Exception &) {
        // A refused file is the expected outcome for most inputs.
    }
    return 0;
}
