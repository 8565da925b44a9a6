#pragma once

#include "shell/services/shellopener.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <functional>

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

// The file dialogs of the commands; the chosen name, empty when cancelled.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;
    virtual QString OpenFileName(QWidget *parent, const QString &filter) = 0;
    // Asks before overwriting; proposed is the name offered, its suffix the default extension
    // (a bare ".xml" offers no name, only the extension).
    virtual QString SaveFileName(QWidget *parent, const QString &filter,
                                 const QString &proposed) = 0;
};

class TDialogFileChooser : public IFileChooser
{
public:
    QString OpenFileName(QWidget *parent, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    }
    QString SaveFileName(QWidget *parent, const QString &filter, const QString &proposed) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(filter);
        if (proposed.startsWith(u'.')) {
            dialog.setDefaultSuffix(proposed.mid(1));
        } else {
            dialog.setDefaultSuffix(QFileInfo(proposed).suffix());
            dialog.selectFile(proposed);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

} // namespace shell
