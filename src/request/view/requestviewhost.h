#pragma once

class QWidget;

// What the request view needs of the window that holds it: the main form, which parents the
// view's dialogs and must be the active window for the view's keyboard and wheel hook to act.
class IRequestViewHost
{
public:
    virtual ~IRequestViewHost() = default;
    virtual QWidget *MainForm() = 0;
};
