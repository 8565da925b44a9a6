/*
 * Keeps one replaceable dialog runner for the whole program; while it is empty, a dialog runs
 * through its own exec().
 */
#include "request/blocks/modalrun.h"

#include <QDialog>

#include <utility>

namespace request {

namespace {

TModalRun &CurrentRun()
{
    static TModalRun run;
    return run;
}

} // namespace

int RunModal(QDialog &dialog)
{
    const TModalRun &run = CurrentRun();
    return run ? run(dialog) : dialog.exec();
}

TModalRun SetModalRun(TModalRun run)
{
    return std::exchange(CurrentRun(), std::move(run));
}

} // namespace request
