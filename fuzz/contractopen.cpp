// Feeds arbitrary bytes to the path a contract template takes when it is opened: the bytes are
// written to a file, the contract document opens it (binding the whole model), evaluates its
// states and saves it again.
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"

#include "framework/usermessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Refused files are the expected outcome for most inputs; their messages are not shown.
class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static SilentMessages messages;
    static IUserMessages *previous = SetUserMessages(&messages);
    static QTemporaryDir dir;
    (void)previous;

    const QString path = dir.filePath(QStringLiteral("szerződésminta.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    contract::TContractDocument document;
    if (document.OpenFile(path)) {
        (void)document.Szerződésminta()->State();
        (void)document.SaveFileAs(dir.filePath(QStringLiteral("mentett.xml")));
    }
    return 0;
}
