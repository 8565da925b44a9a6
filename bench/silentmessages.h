#pragma once

#include "framework/usermessages.h"

#include <QString>

// Answers every message with its default button: a benchmark has nobody to click.
class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};
