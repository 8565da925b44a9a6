// Feeds arbitrary bytes to the path a founding-document file takes when it is opened: the bytes
// are written to a file, the founding-document service opens it (upgrade dispatch, binding of the
// whole model), the root state is read and the document is saved again through the clean copy.
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"

#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::StartSilentApplication();
    const QString path = fuzz::WriteInputFile(data, size, QStringLiteral("alapító okirat.xml"));
    if (path.isEmpty())
        return 0;
    founding::TFoundingDocument document;
    if (document.OpenFile(path)) {
        (void)document.LétesítőOkirat()->State();
        (void)document.SaveFileAs(fuzz::WorkFolder().filePath(QStringLiteral("mentett.xml")));
        (void)document.DocumentSaved();
    }
    return 0;
}
