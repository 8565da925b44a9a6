// The window answers the user's input soon after a large contract template leaves its view,
// whichever command takes it away, and the memory the template held goes back to the system
// meanwhile.
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include "support/gui/closeresponse.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <unistd.h>

namespace {
namespace contract_ui_closeresponse_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// Members, activities and business shares of the large template: its close leaves tens of
// megabytes of freed memory behind, and it opens in well under a second.
constexpr int kItems = 100;

// A value entered as a bound control enters it.
void enter(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText();
    handler->SetXMLNodeText(value);
}

bool saveLargeTemplate(const QString &path)
{
    TContractDocument document;
    document.NewEmptyDocument(kySZMKft);
    TSzerződésminta *root = document.Szerződésminta();
    TSZMRovat *tagok = root->CégformátólFüggőAdatok->KftTagokAdatai;
    while (tagok->Alrovatok().size() < kItems)
        tagok->ContinueLastAlrovat();
    int i = 0;
    for (TAlrovat *item : tagok->Alrovatok()) {
        auto *tag = static_cast<TAlrovat_KftTagokAdatai *>(item);
        TSzemélymutató *személy = tag->TermészetesSzemély->Személymutató;
        enter(személy->Név, u"Példa Tag %1"_s.arg(++i));
        enter(személy->Lakóhely->TagoltCím->Hely, u"Budapest"_s);
    }
    auto *activities = root->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás;
    while (activities->AlrovatCount() < kItems)
        activities->AddAlrovat(activities->AlrovatCount());
    for (int a = 0; a < kItems; ++a)
        enter(activities->GetAlrovat(a)->TevékenységiKörMegnevezés, u"Programozás %1"_s.arg(a));
    auto *shares = root->CégformátólFüggőAdatok->KftÜzletrész->Üzletrészek;
    while (shares->AlrovatCount() < kItems)
        shares->AddAlrovat(shares->AlrovatCount());
    for (int s = 0; s < kItems; ++s)
        enter(shares->GetAlrovat(s)->Név, u"Példa Tag %1"_s.arg(s + 1));
    return document.SaveFileAs(path);
}

double residentMiB()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? 0
                             : fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

class CloseResponseTest : public TCloseResponseTest<TkyVisualSZMDoc>
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(WriteFiles(saveLargeTemplate, [](const QString &path) {
            TContractDocument small;
            small.NewEmptyDocument(kySZMKft);
            return small.SaveFileAs(path);
        }));
    }
};

TEST_F(CloseResponseTest, TheWindowAnswersSoonAfterEveryCommandThatTakesALargeTemplateAway)
{
    ExpectTheWindowAnswersAfterEveryTakeAway<TkyVisualSZMDoc>([this] { return OpenLarge(); },
                                                              SmallPath(), 20000);
}

// What the close frees does not stay with the program: within a few seconds of idling, most of
// what the open of the large template took is resident no more.
TEST_F(CloseResponseTest, TheMemoryOfAClosedLargeTemplateGoesBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in its quarantine";
#endif
    // What earlier tests freed is given back first: idle until the resident size holds still.
    double before = residentMiB();
    QElapsedTimer settling;
    settling.start();
    for (double previous = before + 1; previous - before > 0.5 && settling.elapsed() < 3000;) {
        QCoreApplication::processEvents();
        QThread::msleep(300);
        previous = before;
        before = residentMiB();
    }
    auto view = OpenLarge();
    ASSERT_TRUE(view->kyDocument());
    // Every row made, as a print makes them: a long list makes its rows only near the screen.
    view->Paper()->MakeAllRows();
    const double opened = residentMiB();
    ASSERT_GT(opened - before, 20.0) << "the large template took too little memory to tell";
    ASSERT_TRUE(view->CloseDocument());
    QElapsedTimer clock;
    clock.start();
    double now = residentMiB();
    while (opened - now < (opened - before) / 2 && clock.elapsed() < 4000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
        now = residentMiB();
    }
    EXPECT_GE(opened - now, (opened - before) / 2)
        << "resident before the open " << before << " MiB, opened " << opened << " MiB, "
        << clock.elapsed() << " ms after the close " << now << " MiB";
}

} // namespace

} // namespace contract_ui_closeresponse_test
} // namespace
