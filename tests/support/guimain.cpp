#include "support/testenv.h"

#include "framework/controls/kycommon.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    prepareTestEnvironment();
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
