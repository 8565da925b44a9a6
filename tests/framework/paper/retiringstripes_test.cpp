#include "framework/paper/retiringstripes.h"

#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/kystripe.h"

#include "support/gui/widgettesting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
namespace framework_paper_retiringstripes_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class TLeafRow : public TkyRepeatStripe
{
    Q_OBJECT
public:
    explicit TLeafRow(QWidget *parent = nullptr)
        : TkyRepeatStripe(parent)
    {
        resize(300, 20);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TLeafRow>(); }
};

// A row with a list of three rows of its own.
class TOuterRow : public TkyRepeatStripe
{
    Q_OBJECT
public:
    explicit TOuterRow(QWidget *parent = nullptr)
        : TkyRepeatStripe(parent)
        , Inner(new TkyRepeatStripeContainer(this))
    {
        Inner->setGeometry(20, 0, 300, 20);
        Inner->SetFirstChild(new TLeafRow(Inner));
        for (int i = 0; i < 2; ++i)
            Inner->ContinueStripe(Inner->LastChild(), nullptr);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TOuterRow>(); }
    TkyRepeatStripeContainer *Inner;
};

// Whether anything of the stripe can be seen or reached: the stripe itself within its parent's
// area, or a control within it on show that could take the focus.
bool InSight(const QWidget *stripe)
{
    if (stripe->isVisible() && stripe->parentWidget()->rect().intersects(stripe->geometry()))
        return true;
    const QList<QWidget *> inside = stripe->findChildren<QWidget *>();
    return std::any_of(inside.cbegin(), inside.cend(), [](const QWidget *widget) {
        return widget->isVisible() && widget->focusPolicy() != Qt::NoFocus;
    });
}

} // namespace

// A closed document's stripes go out of sight where they stand and are freed while the event loop
// runs: the last stripe first, within a stripe the rows of its list from the last, each row only
// once the rows of its own list are gone.
TEST(TRetiringStripes, TakesTheStripesOutOfSightWhereTheyStandAndFreesEveryRowAfterItsOwnRows)
{
    QWidget window;
    window.resize(800, 600);
    auto *chapter = new TkyStripe(&window);
    chapter->setGeometry(0, 0, 600, 300);
    auto *list = new TkyRepeatStripeContainer(chapter);
    list->setGeometry(0, 0, 600, 20);
    list->SetFirstChild(new TOuterRow(list));
    for (int i = 0; i < 4; ++i)
        list->ContinueStripe(list->LastChild(), nullptr);
    auto *closing = new TkyStripe(&window);
    closing->setGeometry(0, 300, 600, 40);
    auto *line = new QLineEdit(closing);
    line->setGeometry(10, 10, 200, 20);
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    ASSERT_TRUE(InSight(chapter));
    ASSERT_TRUE(InSight(closing));
    list->RepeatStripes().at(3)->hide(); // a row far from the screen

    QStringList freed;
    QStringList expected{u"closing"_s};
    const auto watch = [&freed](QObject *object, const QString &name) {
        QObject::connect(object, &QObject::destroyed, [&freed, name] { freed << name; });
    };
    watch(closing, u"closing"_s);
    for (qsizetype i = list->RepeatStripes().size() - 1; i >= 0; --i) {
        auto *row = static_cast<TOuterRow *>(list->RepeatStripes().at(i));
        for (qsizetype j = row->Inner->RepeatStripes().size() - 1; j >= 0; --j) {
            const QString name = u"row %1, inner %2"_s.arg(i).arg(j);
            watch(row->Inner->RepeatStripes().at(j), name);
            expected << name;
        }
        watch(row, u"row %1"_s.arg(i));
        expected << u"row %1"_s.arg(i);
    }
    watch(chapter, u"chapter"_s);
    expected << u"chapter"_s;

    auto *retiring = new TRetiringStripes(true);
    retiring->Take({chapter, closing});
    EXPECT_EQ(chapter->parentWidget(), &window);
    EXPECT_EQ(closing->parentWidget(), &window);
    EXPECT_FALSE(InSight(chapter));
    EXPECT_FALSE(InSight(closing));
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(list->RepeatStripes().at(3)->isHidden());
    EXPECT_TRUE(freed.isEmpty());

    retiring->Start(nullptr);
    QElapsedTimer clock;
    clock.start();
    while (TRetiringStripes::Pending() > 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    EXPECT_EQ(TRetiringStripes::Pending(), 0);
    EXPECT_EQ(freed, expected);
}

} // namespace framework_paper_retiringstripes_test
} // namespace

#include "retiringstripes_test.moc"
