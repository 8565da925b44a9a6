#pragma once

#include <functional>

class QDialog;

namespace request {

// Every modal run of the request blocks' pickers goes through here. The program runs the dialog
// with exec(); a test installs its own run, which shows the dialog, chooses and presses OK or
// Cancel on it, and returns the result.
using TModalRun = std::function<int(QDialog &dialog)>;

int RunModal(QDialog &dialog);
// An empty run puts exec() back. Returns the run it replaces.
TModalRun SetModalRun(TModalRun run);

// Runs the work of a Qt event handler of the blocks and pickers: nothing may leave the handler,
// so a fault is shown to the user.
void RunGuarded(const std::function<void()> &work);

} // namespace request
