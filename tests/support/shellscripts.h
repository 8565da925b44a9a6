#pragma once

// Stand-ins for the desktop that the main window's tests hand it: a shell "open" that records
// what the program opens, and a file chooser that answers with the name the test put in Next.
// Header-only, for the shell's tests, which link the shell.

#include "shell/ui/shellopen.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class RecordingShellOpen : public shell::IShellOpen
{
public:
    bool Open(const QUrl &url) override
    {
        Opened << url;
        return Opens;
    }
    void SetOnLateFailure(std::function<void(const QUrl &url)> handler) override
    {
        LateFailure = std::move(handler);
    }
    QList<QUrl> Opened;
    bool Opens = true; // whether something opened what was given
    // What the window asked to hear of an opening that gives up after the wait; the test calls it.
    std::function<void(const QUrl &url)> LateFailure;
};

class ScriptedChooser : public shell::IFileChooser
{
public:
    QString OpenFileName(QWidget *, const QString &, TFileDialogKind kind) override
    {
        Kinds << kind;
        return Next;
    }
    QString SaveFileName(QWidget *, const QString &, const QString &, TFileDialogKind kind,
                         const QString &) override
    {
        Kinds << kind;
        return Next;
    }
    QString Next;
    QList<TFileDialogKind> Kinds; // of the dialogs asked, in turn
};
