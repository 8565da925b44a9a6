/*
 * Runs dialogs through one shared, replaceable function and turns exceptions thrown by handler
 * work into error messages.
 */
#include "framework/controls/modalrun.h"

#include "framework/exception.h"
#include "framework/usermessages.h"

#include <QDialog>

#include <utility>

namespace {

TModalRun &CurrentRun()
{
    // Created on first use, so even a call during static initialisation finds it constructed.
    static TModalRun run;
    return run;
}

} // namespace

int RunModal(QDialog &dialog)
{
    const TModalRun &run = CurrentRun();
    return run ? run(dialog) : dialog.exec();
}

void RunGuarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const Exception &e) {
        ShowError(e.Message());
    } catch (const std::exception &e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

TModalRun SetModalRun(TModalRun run)
{
    return std::exchange(CurrentRun(), std::move(run));
}
