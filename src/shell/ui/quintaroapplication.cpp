#include "shell/ui/quintaroapplication.h"

#include "framework/controls/kycommon.h"
#include "framework/exception.h"
#include "framework/usermessages.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// The loop is chosen before QApplication makes it.
int &SelectingEventLoop(int &argc)
{
    SelectEventLoop();
    return argc;
}

} // namespace

TQuintaroApplication::TQuintaroApplication(int &argc, char **argv)
    : QApplication(SelectingEventLoop(argc), argv)
{}

bool TQuintaroApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception &error) {
        Report(error.Message());
    } catch (const std::exception &error) {
        Report(u"Váratlan hiba történt: %1"_s.arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        Report(u"Váratlan hiba történt."_s);
    }
    return false;
}

void TQuintaroApplication::Report(const QString &message)
{
    ++FCaughtFaults;
    // A fault while the box of an earlier one is up is counted, not shown on top of it.
    if (FReporting)
        return;
    FReporting = true;
    try {
        ShowError(message + u"\r\n\r\nA program tovább fut, a megnyitott dokumentumok "
                            u"változatlanok; érdemes most menteni őket."_s);
    } catch (...) {
        // nothing more can be said
    }
    FReporting = false;
}

std::unique_ptr<QTranslator> LoadQtTranslation()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(u"qtbase_hu"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace shell
