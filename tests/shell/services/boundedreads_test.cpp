// The readers of the user's files take what a file holds, never a buffer of their size limit:
// under a tight cap on the address space a small file still reads.
#include "shell/services/creationdocument.h"
#include "shell/services/inifile.h"
#include "shell/services/storedsettings.h"

#include "shell/services/storetesting.h"
#include "support/recordingmessages.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {
namespace shell_services_boundedreads_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

qint64 addressSpaceBytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// While it lives, the process may map only `headroom` bytes more than it has mapped now.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 headroom)
    {
        getrlimit(RLIMIT_AS, &FPrevious);
        const qint64 used = addressSpaceBytes();
        rlimit limit = FPrevious;
        limit.rlim_cur = rlim_t(used + headroom);
        FSet = used > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &FPrevious); }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;
    bool IsSet() const { return FSet; }

private:
    rlimit FPrevious{};
    bool FSet = false;
};

} // namespace

TEST(BoundedReads, SmallFilesReadUnderATightAddressSpace)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer maps terabytes of shadow memory";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer maps terabytes of shadow memory";
#endif
#endif
    StoreFolders folders;
    RecordingMessages messages;
    StoredSettings(folders.program()).Load(); // the first start writes the settings file
    const QString ini = folders.work() + u"beallitas.ini"_s;
    writeBytes(ini, "[Mappa]\r\nUtolsó=C:\\Iratok\r\n");
    const QString document = folders.work() + u"alapito.xml"_s;
    writeBytes(document, "<Alapító>Győr</Alapító>");
    ASSERT_TRUE(messages.shown.isEmpty());

    // Room for the work of reading, not for a buffer of the 64 MiB the readers accept.
    AddressSpaceLimit limit(32ll * 1024 * 1024);
    ASSERT_TRUE(limit.IsSet());
    EXPECT_EQ(ReadDocumentText(document), u"<Alapító>Győr</Alapító>"_s);
    EXPECT_EQ(IniFile(ini).ReadString(u"Mappa"_s, u"Utolsó"_s), u"C:\\Iratok"_s);
    StoredSettings settings(folders.program());
    settings.Load();

    EXPECT_TRUE(messages.shown.isEmpty()); // nothing was taken for damaged
    EXPECT_TRUE(filesLike(folders.config(), u"*serult*"_s).isEmpty());
    EXPECT_EQ(settings.SettingsDigest().size(), 40);
}

} // namespace shell_services_boundedreads_test
} // namespace
