#pragma once

#include <functional>

class QDialog;

// Every modal run of the pickers of every editor goes through here. The program runs the dialog
// with exec(); a test installs its own run, which shows the dialog, chooses and presses OK or
// Cancel on it, and returns the result.
using TModalRun = std::function<int(QDialog &dialog)>;

int RunModal(QDialog &dialog);
// An empty run puts exec() back. Returns the run it replaces.
TModalRun SetModalRun(TModalRun run);

// Runs the work of a Qt event handler of a dialog or picker: nothing may leave the handler,
// so a fault is shown to the user.
void RunGuarded(const std::function<void()> &work);
