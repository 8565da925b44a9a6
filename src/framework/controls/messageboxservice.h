#pragma once

#include "framework/usermessages.h"

#include <memory>

class QMessageBox;
class QWidget;

// The application's message service: a modal QMessageBox over the active window.
class TMessageBoxService : public IUserMessages
{
public:
    int ShowMessageBox(const QString &caption, const QString &text, TMessageKind kind,
                       TMessageButtons buttons, int defaultButton) override;
};

// A text taller than a box fits on the screen (a long list of what an import left out) is shown
// in a window of its own, which fits the screen: the text's first paragraph stands on top, the
// rest scrolls below it. It is a modal QDialog with the box's caption, icon and buttons.
bool NeedsScrollingMessage(const QString &text, QWidget *parent = nullptr);

// The box ShowMessageBox runs, not yet shown; the caller owns it.
std::unique_ptr<QMessageBox> BuildMessageBox(const QString &caption, const QString &text,
                                             TMessageKind kind, TMessageButtons buttons,
                                             int defaultButton, QWidget *parent = nullptr);
