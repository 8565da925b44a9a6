#include "support/testenv.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests never touch the user's real configuration folder.
    static QTemporaryDir configDir;
    qputenv("QUINTARO_CONFIG_DIR", QDir::toNativeSeparators(configDir.path()).toLocal8Bit());
}
