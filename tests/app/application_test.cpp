// The program's application object guards its event loop: what escapes a handler is shown and
// the program goes on with its documents as they were.
#include "shell/ui/quintaroapplication.h"

#include "../shell/services/storetesting.h"
#include "../shell/ui/onlinetesting.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/testenv.h"
#include "support/testresets.h"

#include "../shell/ui/requestviews.h"
#include "framework/controls/ky4flasher.h"
#include "framework/controls/kycommon.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "request/model/requestdocument.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/mainwindow.h"

#include <QAbstractEventDispatcher>
#include <QAbstractFileIconProvider>
#include <QCalendarWidget>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
namespace app_application_test {

using namespace Qt::StringLiterals;

namespace {

const TestReset flasher([] { Tky4Flasher::Reset(); });

shell::TQuintaroApplication &application()
{
    return *static_cast<shell::TQuintaroApplication *>(QCoreApplication::instance());
}

// Runs the event loop until the queued work and the timers due within the time have run.
void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A widget whose handler of its own events throws what it is given. (A throwing mouse handler
// would do as well, but Qt's pointer-event bookkeeping is not exception-safe and leaks a little
// on the way out: the guard is the last line, not a way of life.)
class ThrowingWidget : public QWidget
{
public:
    static constexpr QEvent::Type Poke = QEvent::Type(QEvent::User + 1);
    std::function<void()> Throw;

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == Poke)
            Throw();
    }
};

QMenu *subMenu(QMenu *menu, const QString &text)
{
    if (menu)
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action->menu();
    return nullptr;
}

const QString &carryOn()
{
    static const QString text = u"\r\n\r\nA program tovább fut, a megnyitott dokumentumok "
                                u"változatlanok; érdemes most menteni őket."_s;
    return text;
}

} // namespace

// Timers, queued calls and widget events whose handlers throw any kind of exception: each is
// shown once, and the loop goes on to run what comes after.
TEST(QuintaroApplication, WhatEscapesAHandlerIsShownAndTheLoopGoesOn)
{
    RecordingMessages messages;
    const int before = application().CaughtFaults();
    QObject context;
    bool laterRan = false;
    QTimer::singleShot(0, &context, [] { throw Exception(u"Időzítő hibája."_s); });
    QMetaObject::invokeMethod(
        &context, [] { throw std::runtime_error("queued"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &context, [] { throw 42; }, Qt::QueuedConnection);
    QTimer::singleShot(20, &context, [&laterRan] { laterRan = true; });
    runEventLoop(100);
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(application().CaughtFaults(), before + 3);
    ASSERT_EQ(messages.shown.size(), 3);
    QStringList texts = messages.texts();
    texts.sort();
    EXPECT_EQ(texts, (QStringList{u"Időzítő hibája."_s + carryOn(),
                                  u"Váratlan hiba történt."_s + carryOn(),
                                  u"Váratlan hiba történt: queued"_s + carryOn()}));
    for (const RecordingMessages::Box &box : messages.shown)
        EXPECT_EQ(box.kind, TMessageKind::Error);

    ThrowingWidget widget;
    widget.Throw = [] { throw Exception(u"Ablak hibája."_s); };
    showActive(widget);
    messages.shown.clear();
    QCoreApplication::postEvent(&widget, new QEvent(ThrowingWidget::Poke));
    runEventLoop(50);
    EXPECT_EQ(messages.texts(), QStringList{u"Ablak hibája."_s + carryOn()});
    EXPECT_TRUE(widget.isVisible());
}

// The whole program: a modified request is open when a handler of the window throws. The request
// stays as it was, modified, and saves.
TEST(QuintaroApplication, AnOpenModifiedRequestSurvivesAThrowingHandlerAndStillSaves)
{
    StoreFolders folders;
    shell::ResetGlobalSettings();
    RecordingMessages messages;
    const QString saveName = folders.work() + u"kft.xml"_s;
    shell::TMainWindowServices services;
    services.Arguments = {u"-"_s};
    services.ExecModal = [](QDialog *) { return int(QDialog::Accepted); };
    services.UpdateCheckSetup = [](shell::TUpdateCheckCycle::TContext &context) {
        context.System = fixedUpdateSystem();
    };
    services.ViewFactory = WithRequestView();
    services.OnViewCreated = OnRequestView([&saveName](TkyVisualFirmDoc *view) {
        view->AskFileName = [&saveName](QWidget *) { return saveName; };
    });
    {
        shell::TForm1 form(services);
        showActive(form);
        QAction *kft = nullptr;
        if (QMenu *registration =
                subMenu(subMenu(form.FileMenu(), u"Ú&j"_s), u"&Cégbejegyzési kérelem"_s))
            for (QAction *item : registration->actions())
                if (item->text() == u"Korlátolt felelősségű társaság"_s)
                    kft = item;
        ASSERT_TRUE(kft);
        kft->trigger();
        ASSERT_TRUE(RequestView(form));
        TkyDocument *document = RequestView(form)->kyDocument();
        xml::Document *dom = document->XMLDocument();
        dom->documentElement().setAttribute(u"próba"_s, u"1"_s);
        ASSERT_TRUE(document->IsDocumentModified());
        const QByteArray text = dom->canonicalText();
        messages.shown.clear();

        QMetaObject::invokeMethod(
            &form, [] { throw Exception(u"Váratlan állapot."_s); }, Qt::QueuedConnection);
        runEventLoop(100);

        EXPECT_EQ(messages.texts(), QStringList{u"Váratlan állapot."_s + carryOn()});
        ASSERT_TRUE(form.isVisible());
        ASSERT_TRUE(RequestView(form));
        EXPECT_EQ(RequestView(form)->kyDocument(), document);
        EXPECT_EQ(document->XMLDocument()->canonicalText(), text);
        EXPECT_TRUE(document->IsDocumentModified());

        messages.queueAnswer(idOK); // the question about the request's errors
        form.Action(u"ActFileSave"_s)->trigger();
        EXPECT_TRUE(QFile::exists(saveName));
        EXPECT_FALSE(document->IsDocumentModified());
        EXPECT_EQ(RequestView(form)->Filename(), saveName);
        messages.queueAnswer(idNo);
        form.close();
    }
    shell::ResetGlobalSettings();
}

// Qt's own dialogs (file, print, the standard buttons) speak Hungarian with the translation the
// program installs at start-up.
TEST(QuintaroApplication, QtsOwnDialogsSpeakHungarian)
{
    const std::unique_ptr<QTranslator> translator = shell::LoadQtTranslation();
    ASSERT_NE(translator, nullptr)
        << "Qt's Hungarian translation (qt6-translations-l10n) is missing";
    QCoreApplication::installTranslator(translator.get());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Mégse"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Igen"_s);
    {
        QFileDialog dialog(nullptr, QString());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.windowTitle(), u"Mentés másként"_s);
    }
    QCoreApplication::removeTranslator(translator.get());
}

// After the application's start-up routine, what Qt's own widgets show is Hungarian: the type of
// a folder in the file dialog's list, the month of a calendar popup, the save dialog's caption.
TEST(QuintaroApplication, StartUpMakesQtsOwnWidgetsHungarian)
{
    const QLocale previousLocale;
    QTranslator *translator = application().SpeakHungarian();
    ASSERT_NE(translator, nullptr)
        << "Qt's Hungarian translation (qt6-translations-l10n) is missing";
    EXPECT_EQ(translator->parent(), &application());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QCalendarWidget calendar;
    calendar.setCurrentPage(2026, 3);
    const auto *monthButton = calendar.findChild<QToolButton *>(u"qt_calendar_monthbutton"_s);
    ASSERT_NE(monthButton, nullptr);
    QFileDialog saveDialog(nullptr, QString());
    saveDialog.setOption(QFileDialog::DontUseNativeDialog);
    saveDialog.setAcceptMode(QFileDialog::AcceptSave);

    const struct
    {
        const char *what;
        QString shown;
        QString expected;
    } cases[] = {
        {"folder type in the file list", QAbstractFileIconProvider().type(QFileInfo(folder.path())),
         u"Mappa"_s},
        {"file dialog's own folder text", QCoreApplication::translate("QFileDialog", "Folder"),
         u"Mappa"_s},
        {"calendar month", monthButton->text(), u"március"_s},
        {"save dialog caption", saveDialog.windowTitle(), u"Mentés másként"_s},
        {"default locale", QLocale().name(), u"hu_HU"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.what;

    QCoreApplication::removeTranslator(translator);
    delete translator;
    QLocale::setDefault(previousLocale);
}

// The program runs on Qt's own event loop: GLib's is woken with a write for every posted event,
// and a form posts one for each control it builds. Timers and queued calls still run on it.
TEST(QuintaroApplication, RunsOnQtsOwnEventLoop)
{
    const QByteArray loop = QAbstractEventDispatcher::instance()->metaObject()->className();
    EXPECT_FALSE(loop.contains("Glib")) << loop.constData();

    QEventLoop wait;
    int ran = 0;
    QTimer::singleShot(5, &wait, [&] { ++ran; });
    QMetaObject::invokeMethod(
        &wait, [&] { ++ran; }, Qt::QueuedConnection);
    QTimer::singleShot(20, &wait, &QEventLoop::quit);
    QTimer::singleShot(5000, &wait, [&] { wait.exit(1); });
    EXPECT_EQ(wait.exec(), 0);
    EXPECT_EQ(ran, 2);
}

} // namespace app_application_test
} // namespace

int main(int argc, char **argv)
{
    prepareTestEnvironment();
    shell::TQuintaroApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    installTestResets();
    return RUN_ALL_TESTS();
}
