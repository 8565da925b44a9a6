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

// The box ShowMessageBox runs, not yet shown; the caller owns it.
std::unique_ptr<QMessageBox> BuildMessageBox(const QString &caption, const QString &text,
                                             TMessageKind kind, TMessageButtons buttons,
                                             int defaultButton, QWidget *parent = nullptr);
