/*
 * Runs the program's GoogleTest tests under a QCoreApplication, with the test environment prepared
 * before that exists.
 */
#include "support/testenv.h"
#include "support/testresets.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    prepareTestEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    installTestResets();
    return RUN_ALL_TESTS();
}
