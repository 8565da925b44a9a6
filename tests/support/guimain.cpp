#include "framework/controls/ky4flasher.h"
#include "framework/controls/kycommon.h"

#include "support/testenv.h"
#include "support/testresets.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Every widget test starts without a flasher: no subscribers, the system clock.
const TestReset flasher([] { Tky4Flasher::Reset(); });

} // namespace

int main(int argc, char **argv)
{
    prepareTestEnvironment();
    SelectEventLoop(); // the program's event loop
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    installTestResets();
    return RUN_ALL_TESTS();
}
