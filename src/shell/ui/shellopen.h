#pragma once

#include "framework/controls/filedialogrun.h"
#include "framework/filedialogfolders.h"
#include "shell/services/shellopener.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

namespace shell {

// Opens a file or address with the desktop's handler; tests record what would be opened.
class IShellOpen
{
public:
    virtual ~IShellOpen() = default;
    virtual bool Open(const QUrl &url) = 0;
    // Told when an opening that counted as opened fails later (see IShellOpener).
    virtual void SetOnLateFailure(std::function<void(const QUrl &url)>) {}
};

// Through the desktop's opener program, whose exit status says whether anything opened the
// address; Qt's desktop services where the program is missing.
class TDesktopShellOpen : public IShellOpen
{
public:
    bool Open(const QUrl &url) override
    {
        if (FOpener.ProgramPath().isEmpty())
            return QDesktopServices::openUrl(url);
        return FOpener.OpenURL(url);
    }
    void SetOnLateFailure(std::function<void(const QUrl &url)> handler) override
    {
        FOpener.SetOnLateFailure(std::move(handler));
    }

private:
    TProcessShellOpener FOpener;
};

// The file dialogs of the commands; the chosen name, empty when cancelled. Each dialog is of a
// kind, and opens in the folder last used for its kind.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;
    virtual QString OpenFileName(QWidget *parent, const QString &filter, TFileDialogKind kind) = 0;
    // Asks before overwriting; proposed is the name offered, its suffix the default extension
    // (a bare ".xml" offers no name, only the extension); title is the dialog's own, "" for the
    // system's.
    virtual QString SaveFileName(QWidget *parent, const QString &filter, const QString &proposed,
                                 TFileDialogKind kind, const QString &title) = 0;
};

// The system's file dialogs; run replaces exec() (tests answer the dialogs through it).
class TDialogFileChooser : public IFileChooser
{
public:
    explicit TDialogFileChooser(TModalRun run = {})
        : FRun(std::move(run))
    {}
    QString OpenFileName(QWidget *parent, const QString &filter, TFileDialogKind kind) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(filter);
        return RunFileDialog(dialog, kind, {}, FRun);
    }
    QString SaveFileName(QWidget *parent, const QString &filter, const QString &proposed,
                         TFileDialogKind kind, const QString &title) override
    {
        QFileDialog dialog(parent, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(filter);
        QString offered;
        if (proposed.startsWith(u'.')) {
            dialog.setDefaultSuffix(proposed.mid(1));
        } else {
            dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
            offered = proposed;
        }
        return RunFileDialog(dialog, kind, offered, FRun);
    }

private:
    TModalRun FRun;
};

} // namespace shell
