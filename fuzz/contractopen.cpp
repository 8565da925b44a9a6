// Feeds arbitrary bytes to the path a contract template takes when it is opened: the bytes are
// written to a file, the contract document opens it (binding the whole model), evaluates its
// states and saves it again.
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"

#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::StartSilentApplication();
    const QString path = fuzz::WriteInputFile(data, size, QStringLiteral("szerződésminta.xml"));
    if (path.isEmpty())
        return 0;
    contract::TContractDocument document;
    if (document.OpenFile(path)) {
        (void)document.Szerződésminta()->State();
        (void)document.SaveFileAs(fuzz::WorkFolder().filePath(QStringLiteral("mentett.xml")));
    }
    return 0;
}
