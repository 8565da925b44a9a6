/*
 * Runs the dialogs and flows that talk to a server against a FakeHttpServer on the local machine.
 * The flows block in modal dialogs, so each test first points the endpoint at its server, queues
 * the answers for message boxes in RecordingMessages and the dialog steps in a ModalScript, and
 * only then makes the call. Afterwards it compares the messages shown, the requests the server
 * received and the data or file that came out. The endpoints outlive a test, so the tests that set
 * one end by setting it to an empty value.
 */
#include "shell/ui/downloadcompanyextract.h"
#include "shell/ui/generatepdf.h"
#include "shell/ui/waitdialogs.h"

#include "../services/fakehttpserver.h"
#include "../services/storetesting.h"
#include "modalscript.h"
#include "shell/services/creationdocument.h"
#include "shell/services/httptransport.h"
#include "shell/services/shellopener.h"
#include "support/gui/typing.h"
#include "support/hangguard.h"
#include "support/recordingmessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
namespace shell_ui_onlinedialogs_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

namespace {

// Sets the transfer timeout for one scope. The old value is read in the initializer list, before
// the constructor body overwrites it, and the destructor puts it back even when an ASSERT leaves
// the test early.
struct TransferTimeout
{
    explicit TransferTimeout(int ms)
        : FOld(TransferTimeoutMs())
    {
        SetTransferTimeoutMs(ms);
    }
    ~TransferTimeout() { SetTransferTimeoutMs(FOld); }
    int FOld;
};

// Gets the wording of a message by showing it under a recorder of its own, so the tests compare
// with what the program really says and need no copy of the text.
QString expectedText(const std::function<void()> &show)
{
    RecordingMessages recording;
    show();
    return recording.last().text;
}

// One group with ids 1, 2, 5 and 12. The selector is expected to open with the first three ticked
// and 12 not, and to show the group name as a header row.
const QByteArray sectionList = R"(<Valasz><Alapadatok><Cegnev>Példa Kft.</Cegnev></Alapadatok>
<RovatCsoport><CsoportNev>Általános</CsoportNev>
<Rovat><RovatId>1</RovatId><RovatNev>Cégnév</RovatNev></Rovat>
<Rovat><RovatId>2</RovatId><RovatNev>Székhely</RovatNev></Rovat>
<Rovat><RovatId>5</RovatId><RovatNev>Tagok</RovatNev></Rovat>
<Rovat><RovatId>12</RovatId><RovatNev>Tőke</RovatNev></Rovat></RovatCsoport></Valasz>)";

// Captions of the ticked rows in list order. The flag test leaves out rows the user cannot tick,
// such as the group header, whatever check state they report.
QStringList ticked(QListWidget *list)
{
    QStringList captions;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked &&
            (list->item(i)->flags() & Qt::ItemIsUserCheckable))
            captions << list->item(i)->text();
    }
    return captions;
}

// Sets each row with this caption; a caption that is not in the list changes nothing, so a
// misspelt one shows only in the later checks.
void setTicked(QListWidget *list, const QString &caption, bool on)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == caption)
            list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

// The registration-number step: types the ten digits as the user does.
void enterNumber(ModalScript &script)
{
    // This only queues the step. It runs later, from the script's timer, once the number dialog is
    // up inside the call under test. The three edits take 2, 2 and 6 digits: "01", "09" and
    // "123456" join to 0109123456.
    script.then<TFrmCszRequest>([](TFrmCszRequest *d) {
        EXPECT_FALSE(d->OKButton()->isEnabled());
        // Focus moves only within the active window: wait until the dialog is, on a busy machine.
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        d->Edit(0)->setFocus();
        typeText(d->Edit(0), u"01"_s);
        EXPECT_TRUE(d->Edit(1)->hasFocus()); // a full edit passes the focus on
        typeText(d->Edit(1), u"09"_s);
        typeText(d->Edit(2), u"12345a6"_s); // the letter is refused
        EXPECT_EQ(d->RegistrationNumber(), u"0109123456"_s);
        EXPECT_TRUE(d->OKButton()->isEnabled());
        // OK ends the dialog, which lets the blocked call go on to its first request.
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
}

} // namespace

TEST(TfrmHTTPWait, ClosesItselfOnEveryOutcomeAndIgnoresTheUser)
{
    // Short enough to wait out the stalled server, and put back when the test ends.
    TransferTimeout timeout(400);
    FakeHttpServer stalled([](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        reply.stall = true;
        return reply;
    });
    const struct
    {
        const char *name;
        QString url;
        int code;
    } cases[] = {
        {"closed port", u"http://127.0.0.1:%1/x"_s.arg(FakeHttpServer::closedPort()), -6},
        {"stalled server", stalled.base() + u"/x"_s, -6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TfrmUploadWait wait(nullptr);
        EXPECT_TRUE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(wait.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(wait.size(), QSize(207, 49));
        // The address has to be in place before RunRequest() starts the transfer.
        wait.Thread().URL = c.url;
        bool stillShownAfterEsc = false;
        ModalScript script;
        // Runs while RunRequest() is blocking. Both ways a user could dismiss the window are
        // tried, and its visibility is noted at once, before the transfer can end and hide it.
        script.then<TfrmUploadWait>([&](TfrmUploadWait *d) {
            QTest::keyClick(d, Qt::Key_Escape);
            d->close();
            stillShownAfterEsc = d->isVisible();
        });
        // Ended by the refused connection or the stall's 400 ms, whatever the user pressed.
        const THangGuard guard(400);
        // Both cases fail, so the result is false and the window must already be gone when the
        // call returns.
        EXPECT_FALSE(wait.RunRequest());
        EXPECT_NO_HANG(guard);
        EXPECT_FALSE(wait.isVisible());
        EXPECT_EQ(wait.Thread().ReturnValue(), c.code);
        EXPECT_FALSE(wait.Thread().DetailedResult().StatusText.isEmpty());
        // The closed port may answer before the script looks; the stalled server never does.
        if (c.url.startsWith(stalled.base())) {
            EXPECT_TRUE(script.done());
        }
        // If the closed port answered before the poll found the window, the step never ran and the
        // flag still has its initial false, so it is checked only after a finished script.
        if (script.done()) {
            EXPECT_TRUE(stillShownAfterEsc);
        }
    }
}

TEST(DownloadCompanyExtract, ChoosesSectionsDeclinesAnOfferThenBuys)
{
    // Answers by path, one reply for each of the three stages: section list, price offer and
    // extract.
    FakeHttpServer server([](const FakeHttpServer::Request &request) {
        FakeHttpServer::Reply reply;
        if (request.path == "/quintaro/getRovat.php")
            reply.body = sectionList;
        else if (request.path == "/quintaro/getArajanlat.php")
            reply.body = "<Valasz><Azonosito> A+7 </Azonosito><Arajanlat>Ára: 2000 Ft</Arajanlat>"
                         "</Valasz>";
        else
            reply.body =
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cégjegyzék><Cég/></Cégjegyzék>";
        return reply;
    });
    SetProductServerEndpoint({u"http"_s, server.authority(), {}});
    RecordingMessages messages;
    // Answers are taken in the order queued, so the No belongs to the first offer and sends the
    // user back to the selector.
    messages.queueAnswer(idNo);  // the first offer is declined
    messages.queueAnswer(idYes); // the second accepted

    // The steps are queued in the order the dialogs appear: number, selector, then the selector
    // again after the declined offer. All of them must be in place before the call, which does not
    // return until the dialogs are through.
    ModalScript script;
    enterNumber(script);
    QStringList firstTicks;
    script.then<TfrmSectionSelector>([&](TfrmSectionSelector *d) {
        EXPECT_EQ(d->CompanyLabel()->text(), u"Cégnév: Példa Kft."_s);
        EXPECT_EQ(ticked(d->List()), (QStringList{u"Cégnév"_s, u"Székhely"_s, u"Tagok"_s}));
        EXPECT_FALSE(d->List()->item(0)->flags() & Qt::ItemIsUserCheckable); // the header
        // With nothing ticked there is nothing to order, so OK has to go grey, and come back with
        // the first tick.
        d->SetAllTicked(false);
        EXPECT_FALSE(d->OKButton()->isEnabled());
        setTicked(d->List(), u"Cégnév"_s, true);
        setTicked(d->List(), u"Tőke"_s, true);
        EXPECT_TRUE(d->OKButton()->isEnabled());
        // The choice is kept as ready form data, one rovat[] field for each ticked id in list
        // order: ids 1 and 12 here.
        EXPECT_EQ(d->FResult(), u"rovat[]=1&rovat[]=12"_s);
        firstTicks = ticked(d->List());
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });
    // The first selector step was dropped from the script once it had run, so this one meets the
    // selector's second showing.
    script.then<TfrmSectionSelector>([&](TfrmSectionSelector *d) {
        EXPECT_EQ(ticked(d->List()), firstTicks); // back with the same ticks
        QTest::mouseClick(d->OKButton(), Qt::LeftButton);
    });

    QByteArray extract;
    EXPECT_TRUE(DownloadCompanyExtract(extract, u"Dr. Kiss Ádám"_s, u"KA_1"_s, nullptr));
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(extract.contains("<Cégjegyzék><Cég/></Cégjegyzék>"));

    // The form data is percent-encoded with one byte for each accented letter, not as UTF-8: Á
    // goes as %C1 and á as %E1. A blank becomes %20 and the underscore %5F.
    const QByteArray base = "cg=0109123456&nev=Dr.%20Kiss%20%C1d%E1m&ka=KA%5F1";
    const QByteArray chosen = base + "&rovat[]=1&rovat[]=12";
    const QList<FakeHttpServer::Request> requests = server.requests();
    // An ASSERT, because the loop below indexes four requests.
    ASSERT_EQ(requests.size(), 4);
    // The number is sent once for the sections. The offer is then asked for twice with the same
    // ticks, since the first was declined, and the extract request repeats the whole body and adds
    // the identifier of the offer.
    const struct
    {
        QByteArray path, body;
    } expected[] = {{"/quintaro/getRovat.php", base},
                    {"/quintaro/getArajanlat.php", chosen},
                    {"/quintaro/getArajanlat.php", chosen},
                    {"/quintaro/getextract.php", chosen + "&azonosito=A%2B7"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(requests[i].path, expected[i].path);
        EXPECT_EQ(requests[i].body, expected[i].body);
        EXPECT_EQ(requests[i].headers.value("content-type"), "application/x-www-form-urlencoded");
    }
    // Two messages, one for each offer; the successful download adds none.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, expectedText([] { ConfirmPriceOffer(u"Ára: 2000 Ft"_s); }));
    SetProductServerEndpoint({});
}

TEST(DownloadCompanyExtract, FailuresAreShownOnceAndLeadBackOrOut)
{
    const QString extractError = u"Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s;
    const QString offerError = u"Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s;
    const struct
    {
        const char *name;
        QByteArray sections, offer, extract;
        // False when the section list itself fails: the selector never opens then, and steps
        // queued for it would leave the script unfinished.
        bool reachesSelector;
        QString shown;
    } cases[] = {
        {"extract not XML", sectionList, "<Valasz><Azonosito>1</Azonosito></Valasz>", "%PDF", true,
         extractError},
        {"extract server error", sectionList, "<Valasz><Azonosito>1</Azonosito></Valasz>",
         "<Valasz><QuintaroError>Nincs egyenleg.</QuintaroError></Valasz>", true,
         u"Nincs egyenleg."_s},
        {"offer without identifier", sectionList, "<Valasz><Arajanlat>x</Arajanlat></Valasz>", "",
         true, offerError},
        {"section list error", "<Valasz><QuintaroError>Ismeretlen cég.</QuintaroError></Valasz>",
         "", "", false, u"Ismeretlen cég."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer server([&c](const FakeHttpServer::Request &request) {
            FakeHttpServer::Reply reply;
            // Each case breaks one stage. Replies for the stages after it are never asked for, so
            // they may be empty.
            reply.body = request.path == "/quintaro/getRovat.php"       ? c.sections
                         : request.path == "/quintaro/getArajanlat.php" ? c.offer
                                                                        : c.extract;
            return reply;
        });
        SetProductServerEndpoint({u"http"_s, server.authority(), {}});
        RecordingMessages messages;
        // Used only in the cases that get as far as showing an offer; the others leave it in the
        // queue.
        messages.queueAnswer(idYes);
        ModalScript script;
        enterNumber(script);
        if (c.reachesSelector) {
            // The first showing goes on with OK and runs into the failure. The flow then returns
            // to the selector, and the second step rejects it, which ends the call.
            script.then<TfrmSectionSelector>(
                [](TfrmSectionSelector *d) { QTest::mouseClick(d->OKButton(), Qt::LeftButton); });
            script.then<TfrmSectionSelector>([](TfrmSectionSelector *d) { d->reject(); });
        }
        // A marker value: a failed download must leave the caller's buffer as it was, not emptied
        // or half filled.
        QByteArray extract = "untouched";
        EXPECT_FALSE(DownloadCompanyExtract(extract, u"N"_s, u"K"_s, nullptr));
        EXPECT_TRUE(script.done());
        EXPECT_EQ(extract, "untouched");
        // No exact count here, because the extract cases show the price offer before the error.
        // The error is the last message.
        ASSERT_FALSE(messages.shown.isEmpty());
        EXPECT_EQ(messages.last().text, c.shown);
        EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    }
    // The server cannot be reached.
    SetProductServerEndpoint({u"http"_s, u"127.0.0.1:%1"_s.arg(FakeHttpServer::closedPort()), {}});
    RecordingMessages messages;
    ModalScript script;
    enterNumber(script);
    QByteArray extract;
    EXPECT_FALSE(DownloadCompanyExtract(extract, u"N"_s, u"K"_s, nullptr));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, expectedText([] { ShowDatabaseConnectionFailed(); }));
    SetProductServerEndpoint({});
}

// An answer that broke off after its status, or trickles in, fails like an unreachable server:
// the wait window goes at the deadline, the lawyer is told once, and nothing is taken.
TEST(DownloadCompanyExtract, ACutOrTrickledAnswerFailsAndTheWaitWindowGoes)
{
    // The filler makes the answer over 20000 bytes long, so half of it is a sizeable, well-begun
    // document that still must not be taken, and a trickled one cannot finish within the deadline.
    const QByteArray extractXML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cégjegyzék><Cég>" +
                                  QByteArray(20000, 'x') + "</Cég></Cégjegyzék>";
    const QByteArray offer = "<Valasz><Azonosito>1</Azonosito></Valasz>";
    const struct
    {
        const char *name;
        QByteArray path;
        bool trickle;
    } cases[] = {
        {"section list cut", "/quintaro/getRovat.php", false},
        {"section list trickled", "/quintaro/getRovat.php", true},
        {"price offer cut", "/quintaro/getArajanlat.php", false},
        {"extract cut", "/quintaro/getextract.php", false},
        {"extract trickled", "/quintaro/getextract.php", true},
    };
    // Put in force once for all the cases. A trickled answer never falls silent, so only a limit
    // on the whole request can end it.
    const ShortRequestDeadlines deadlines(800);
    const QString connectionFailed = expectedText([] { ShowDatabaseConnectionFailed(); });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer server([&](const FakeHttpServer::Request &request) {
            FakeHttpServer::Reply reply;
            reply.body = request.path == "/quintaro/getRovat.php"       ? sectionList
                         : request.path == "/quintaro/getArajanlat.php" ? offer
                                                                        : extractXML;
            // Only the stage under test is broken; the others answer whole, so the flow gets that
            // far. A cut reply stops at half its length, while a trickled one has -1 for no cut
            // and a 20 ms pace.
            if (request.path == c.path) {
                reply.cutAfter = c.trickle ? -1 : reply.body.size() / 2;
                reply.trickleMs = c.trickle ? 20 : 0;
            }
            return reply;
        });
        SetProductServerEndpoint({u"http"_s, server.authority(), {}});
        RecordingMessages messages;
        messages.queueAnswer(idYes); // the offer, when it comes whole
        ModalScript script;
        enterNumber(script);
        // When the section list is the broken answer, the selector never opens and the script
        // consists of the number step alone.
        if (c.path != "/quintaro/getRovat.php") {
            script.then<TfrmSectionSelector>(
                [](TfrmSectionSelector *d) { QTest::mouseClick(d->OKButton(), Qt::LeftButton); });
        }
        // What the lawyer looks at while the broken request runs.
        QStringList waitTexts;
        QTimer watch;
        // Looks at the modal window from the event loop that the blocked call runs. Matching the
        // end of the URL leaves out the wait windows of the earlier requests, which succeed.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *wait = qobject_cast<TfrmDownloadWait *>(QApplication::activeModalWidget());
            if (wait && wait->Thread().URL.endsWith(QString::fromLatin1(c.path)))
                waitTexts << wait->findChild<QLabel *>()->text();
        });
        watch.start(20);
        // Queued after the OK step: the broken offer or extract leads back to the selector, and
        // rejecting it there lets the call return.
        if (c.path != "/quintaro/getRovat.php")
            script.then<TfrmSectionSelector>([](TfrmSectionSelector *d) { d->reject(); });
        QByteArray extract = "untouched";
        // Ended by the cut or a deadline of 800 ms, one request after another.
        const THangGuard guard(1600);
        EXPECT_FALSE(DownloadCompanyExtract(extract, u"N"_s, u"K"_s, nullptr));
        EXPECT_NO_HANG(guard);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(extract, "untouched");
        ASSERT_FALSE(messages.shown.isEmpty());
        EXPECT_EQ(messages.last().text, connectionFailed);
        // Counted by text, since the extract cases also show the price offer. The failure itself
        // must be told once, not once for each layer it passes through.
        EXPECT_EQ(messages.texts().count(connectionFailed), 1);
        watch.stop();
        // A look every 20 ms gives about 40 in 800 ms; asking for 10 leaves room for a slow
        // machine. The cut cases may end before a single look, so they are not counted.
        if (c.trickle) {
            // Up for most of the deadline, then gone.
            EXPECT_GE(waitTexts.size(), 10);
            EXPECT_EQ(waitTexts.last(), u"Letöltés folyamatban..."_s);
        }
        // A wait window left behind would still be modal here and block the rest of the program.
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
    SetProductServerEndpoint({});
}

namespace {

// Stands in for the system's opener: keeps the address and reports success, so no browser starts
// during the test.
class RecordingOpener : public IShellOpener
{
public:
    QList<QUrl> opened;
    bool OpenURL(const QUrl &url) override
    {
        opened << url;
        return true;
    }
};

} // namespace

TEST(TfrmDownloadSaveWarning, TheLinkOpensTheGuide)
{
    RecordingOpener opener;
    // The notice deletes itself, so it is held by a QPointer, which turns null when that happens.
    QPointer<TfrmDownloadSaveWarning> notice = new TfrmDownloadSaveWarning(&opener, nullptr);
    EXPECT_TRUE(notice->testAttribute(Qt::WA_DeleteOnClose));
    // Sends the label's signal directly in place of a mouse click. The text "guide" is not an
    // address, so the URL checked below must come from the notice itself.
    emit notice->Link()->linkActivated(u"guide"_s);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].scheme(), u"https"_s);
    EXPECT_EQ(opener.opened[0].path(), u"/download/Cegbizonyitvanyletoltes_v5.doc"_s);
    notice->show();
    notice->accept();
    notice->close();
    // Delete-on-close waits for the event loop, so the check has to keep the loop running until
    // the pointer clears.
    QTRY_VERIFY(notice.isNull()); // frees itself
}

// The notice shows every line of its text: each label gets the room its text needs.
TEST(TfrmDownloadSaveWarning, EveryLineOfTheNoticeIsShown)
{
    // No opener is needed, as this test never follows the link.
    QPointer<TfrmDownloadSaveWarning> notice = new TfrmDownloadSaveWarning(nullptr, nullptr);
    notice->show();
    // Label sizes are final only after the layout has run for the shown window, so the measuring
    // waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    QStringList texts;
    for (QLabel *label : notice->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // the picture
        SCOPED_TRACE(label->text().toStdString());
        texts << label->text();
        // A wrapped label's height depends on the width it was given, so it is asked for that
        // width. An unwrapped one must have its full size hint both ways, or its text is clipped.
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else {
            EXPECT_GE(label->height(), label->sizeHint().height());
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
        // geometry() is in the coordinates of the label's parent, so this comparison relies on the
        // labels sitting directly in the notice.
        EXPECT_TRUE(notice->rect().contains(label->geometry()));
    }
    // Guards the two indexed reads below, and also catches a text label that was added or lost.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith(u"Figyelem!\n"_s));
    EXPECT_TRUE(texts[1].endsWith(u"útmutató</a>ban."_s));
    // The notice was never closed, so its delete-on-close has not run and the test frees it.
    delete notice.data();
}

TEST(GeneratePDFFromFoundingDocument, UploadsAndSavesOnlyAPDF)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"alapito.xml"_s);
    // Starts with a UTF-8 byte order mark and ends with a line break; the upload is expected to
    // carry neither.
    writeBytes(source, "\xEF\xBB\xBF<Alapító>Győr</Alapító>\r\n");
    // Holds bytes that are not valid UTF-8 and both kinds of line end, so a save that went through
    // text or translated line ends would differ from it.
    const QByteArray pdf = "%PDF-1.4\n\x80\x81 binary\r\n%%EOF";
    const QString proposed = dir.filePath(u"alapito.pdf"_s);
    // The reply body has á as the single byte E1, and the message must show it as a proper letter
    // after the status line.
    const QString pdf422 = expectedText([] {
        ShowUploadFailed(u"A szerver válasza: a kérés nem végrehajtható (422)\r\nHibás irat"_s);
    });
    const struct
    {
        const char *name;
        int status;
        QByteArray body;
        bool reachable;
        QStringList choices; // answers of the save dialog, in turn
        QString message;     // "" for none; a prefix otherwise
        bool saved;
    } cases[] = {
        {"saved as received", 200, pdf, true, {proposed}, {}, true},
        {"a failed write asks again",
         200,
         pdf,
         true,
         {dir.filePath(u"missing/x.pdf"_s), proposed},
         expectedText([] { ShowFileNotSaved(); }),
         true},
        {"cancelled", 200, pdf, true, {QString()}, {}, false},
        {"422", 422, "Hib\xE1s irat", true, {}, pdf422, false},
        {"not a PDF",
         200,
         "<html>ok</html>",
         true,
         {},
         expectedText([] { ShowUploadFailed(NotAPDFReason()); }),
         false},
        {"closed port",
         200,
         {},
         false,
         {},
         expectedText(
             [] { ShowUploadFailed(u"A feltöltés során a következő hiba történt:\r\n"_s); }),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A file saved by the case before would make the exists() check below pass or fail
        // wrongly.
        QFile::remove(proposed);
        FakeHttpServer server([&c](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply;
            reply.status = c.status;
            reply.reason = c.status == 200 ? "OK" : "Unprocessable Entity";
            reply.body = c.body;
            return reply;
        });
        SetCreationDocumentEndpoint(
            {u"http"_s,
             c.reachable ? server.authority() : u"127.0.0.1:%1"_s.arg(FakeHttpServer::closedPort()),
             {}});
        RecordingMessages messages;
        // A copy, because the save callback takes answers off the front and the case itself is
        // const.
        QStringList choices = c.choices;
        QStringList proposals;
        // Takes the place of the save dialog: it notes the proposed name and returns the next
        // answer. An empty string means the user cancelled.
        GeneratePDFFromFoundingDocument(source, nullptr, [&](QWidget *, const QString &name) {
            proposals << name;
            return choices.isEmpty() ? QString() : choices.takeFirst();
        });
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            // Compared as a prefix because the closed-port message goes on with a description of
            // the network error, which the table does not fix.
            EXPECT_TRUE(messages.last().text.startsWith(c.message))
                << messages.last().text.toStdString();
        }
        // The dialog must come exactly as often as answers were planned: twice after the failed
        // write, not at all when the upload failed.
        EXPECT_EQ(proposals.size(), c.choices.size());
        for (const QString &p : proposals)
            EXPECT_EQ(p, proposed);
        QFile saved(proposed);
        EXPECT_EQ(saved.exists(), c.saved);
        if (c.saved) {
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(saved.readAll(), pdf);
        }
        if (c.reachable) {
            const QList<FakeHttpServer::Request> requests = server.requests();
            ASSERT_EQ(requests.size(), 1);
            EXPECT_EQ(requests[0].method, "POST");
            EXPECT_EQ(requests[0].path, "/api/creationDocument");
            EXPECT_EQ(requests[0].headers.value("content-type"), "application/xml");
            // The expected body is the source without its first three bytes and its closing line
            // break, still in UTF-8.
            EXPECT_EQ(requests[0].body, QString(u"<Alapító>Győr</Alapító>"_s).toUtf8());
        }
    }

    // An unreadable file: only the open error, nothing sent.
    FakeHttpServer server([](const FakeHttpServer::Request &) { return FakeHttpServer::Reply{}; });
    SetCreationDocumentEndpoint({u"http"_s, server.authority(), {}});
    RecordingMessages messages;
    const QString missing = dir.filePath(u"eltunt.xml"_s);
    // Reaching the save dialog would itself be the error. The callback still has to return
    // something, and the empty string ends the flow as a cancel.
    GeneratePDFFromFoundingDocument(missing, nullptr, [](QWidget *, const QString &) {
        ADD_FAILURE() << "no save dialog expected";
        return QString();
    });
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, expectedText([&] { ShowFileOpenFailed(missing); }));
    EXPECT_TRUE(server.requests().isEmpty());

    // A file emptied on disk since it was opened: told, nothing sent, no save dialog.
    const QString emptied = dir.filePath(u"kiurult.xml"_s);
    {
        // Opening for writing creates the file with no content, and the inner block closes it
        // before the call reads it.
        QFile file(emptied);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The recorder and the server are shared with the missing-file check, so its message is
    // cleared to let the count start from zero. The request list needs no reset, as it must have
    // stayed empty.
    messages.shown.clear();
    GeneratePDFFromFoundingDocument(emptied, nullptr, [](QWidget *, const QString &) {
        ADD_FAILURE() << "no save dialog expected";
        return QString();
    });
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, expectedText([&] { ShowFileEmpty(emptied); }));
    EXPECT_TRUE(server.requests().isEmpty());
    SetCreationDocumentEndpoint({});
}

// A PDF is offered for saving only when it arrived whole: a cut one, however it starts, is a
// failed upload with the transfer's error in the message; a trickling one ends at the deadline.
TEST(GeneratePDFFromFoundingDocument, ACutOrTrickledPDFIsNeverOffered)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"alapito.xml"_s);
    writeBytes(source, "<Alapító/>");
    // 9 bytes of header line, 200000 of filler and 7 of trailer make 200016, the length quoted in
    // the message for the cut case.
    const QByteArray pdf = "%PDF-1.4\n" + QByteArray(200000, 'p') + "\n%%EOF\n";
    const QString reason = u"Nem sikerült a feltöltés.\r\nA feltöltés során a következő hiba "
                           "történt:\r\n"_s;
    const struct
    {
        const char *name;
        // -1 sends the body without a cut; the trickle case uses it and relies on the deadline
        // instead.
        qsizetype cutAfter;
        int trickleMs;
        // Whole texts this time, with the transfer's own reason. The 800 ms deadline appears in
        // them as 1 second.
        QString message;
    } cases[] = {
        {"cut after 60000 bytes", 60000, 0,
         reason + u"A kapcsolat a válasz közben megszakadt: a bejelentett 200016 bájtból 60000 "
                  "érkezett meg."_s},
        {"a byte every 20 ms", -1, 20,
         reason + u"Időtúllépés: a kérés 1 másodperc alatt sem fejeződött be."_s},
    };
    const ShortRequestDeadlines deadlines(800);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer server([&](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply;
            reply.body = pdf;
            reply.contentType = "application/pdf";
            // The cut body still begins with a proper PDF header, so a check of the first bytes
            // alone would let it through.
            reply.cutAfter = c.cutAfter;
            reply.trickleMs = c.trickleMs;
            return reply;
        });
        SetCreationDocumentEndpoint({u"http"_s, server.authority(), {}});
        RecordingMessages messages;
        QStringList waitTexts;
        QTimer watch;
        // Runs inside the blocked call and notes the label each time the upload window is the
        // active modal one.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto *wait = qobject_cast<TfrmUploadWait *>(QApplication::activeModalWidget()))
                waitTexts << wait->findChild<QLabel *>()->text();
        });
        watch.start(20);
        // Ended by the cut or the deadline of 800 ms.
        const THangGuard guard(800);
        GeneratePDFFromFoundingDocument(source, nullptr, [](QWidget *, const QString &) {
            ADD_FAILURE() << "no save dialog expected";
            return QString();
        });
        EXPECT_NO_HANG(guard);
        watch.stop();
        // Comparing the whole list checks the wording and also that nothing else was shown.
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        // A failed upload is not tried again by itself.
        EXPECT_EQ(server.requests().size(), 1);
        if (c.trickleMs > 0) {
            EXPECT_GE(waitTexts.size(), 10); // up for most of the deadline, then gone
            EXPECT_EQ(waitTexts.last(), u"Feltöltés folyamatban..."_s);
        }
        EXPECT_FALSE(QApplication::activeModalWidget());
        // Only the source may be in the folder, so a partial PDF or a leftover temporary file
        // fails here as well.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"alapito.xml"_s});
    }
    SetCreationDocumentEndpoint({});
}

} // namespace shell_ui_onlinedialogs_test
} // namespace
