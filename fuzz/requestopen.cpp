// Feeds arbitrary bytes to the path a request file takes when it is opened: the bytes are written
// to a file and the request document opens it, binding the whole model and evaluating its states.
#include "request/model/requestdocument.h"

#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::StartSilentApplication();
    const QString path = fuzz::WriteInputFile(data, size, QStringLiteral("kérelem.xml"));
    if (path.isEmpty())
        return 0;
    request::TRequestDocument document;
    if (document.OpenFile(path))
        (void)document.HasErrors();
    return 0;
}
