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

// Nobody clicks: a question whether to save is answered "No" (the benchmark's documents are
// thrown away), every other message with its default button; the last message's text is kept, so
// a run can tell why a file was refused.
class DiscardingMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &text, TMessageKind, TMessageButtons buttons,
                       int defaultButton) override
    {
        Last = text;
        if (buttons == TMessageButtons::YesNo || buttons == TMessageButtons::YesNoCancel)
            return idNo;
        return defaultButton;
    }
    QString Last;
};
