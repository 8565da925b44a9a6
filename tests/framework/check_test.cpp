#include "framework/check.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {
namespace framework_check_test {

namespace {

QStringList gLogged;

void record(QtMsgType, const QMessageLogContext &, const QString &message)
{
    gLogged << message;
}

// The safe paths a check may take: a return with a value, a continue of a loop.
int firstPositive(const QList<int> *values)
{
    KY_CHECK(values, return -1);
    for (int value : *values) {
        KY_CHECK(value != 0, continue);
        if (value > 0)
            return value;
    }
    return 0;
}

} // namespace

// A broken precondition is logged with its condition and takes the safe path; a kept one neither
// logs nor changes the result.
TEST(KyCheck, ABrokenConditionIsLoggedAndTakesTheSafePath)
{
    gLogged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(record);
    const QList<int> values = {0, -2, 0, 5};
    const QList<int> clean = {-1, 3};
    const int none = firstPositive(nullptr);
    const int skipped = firstPositive(&values);
    const QStringList afterBroken = gLogged;
    gLogged.clear();
    const int kept = firstPositive(&clean);
    qInstallMessageHandler(previous);

    EXPECT_EQ(none, -1);
    EXPECT_EQ(skipped, 5);
    ASSERT_EQ(afterBroken.size(), 3);
    EXPECT_TRUE(afterBroken[0].contains(u"values"));
    EXPECT_TRUE(afterBroken[1].contains(u"value != 0"));
    EXPECT_TRUE(afterBroken[1].contains(u"check_test.cpp"));
    EXPECT_EQ(kept, 3);
    EXPECT_TRUE(gLogged.isEmpty());
}

} // namespace framework_check_test
} // namespace
