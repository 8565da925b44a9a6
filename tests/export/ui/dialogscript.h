#pragma once

#include "framework/controls/modalrun.h"

#include "support/gui/shots.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <functional>

// Scripts the modal runs of the export dialogs: each run shows the dialog, records what the user
// would see, lets the test act on it (choose, type), optionally writes a screenshot, and presses
// OK or Mégse. The previous run comes back when the script goes.
class DialogScript
{
public:
    explicit DialogScript(std::function<void(QDialog &)> act = {}, bool ok = true,
                          const QString &shot = {})
        : FAct(std::move(act))
        , FOk(ok)
        , FShot(shot)
    {
        FPrevious = SetModalRun([this](QDialog &dialog) { return Run(dialog); });
    }
    ~DialogScript() { SetModalRun(FPrevious); }
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    static QPushButton *Button(QDialog &dialog, const QString &text)
    {
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    int shown = 0;
    bool okEnabled = false; // as the dialog opened
    QString title;
    QWidget *focus = nullptr; // as the dialog opened

private:
    int Run(QDialog &dialog)
    {
        ++shown;
        dialog.show();
        QApplication::processEvents();
        title = dialog.windowTitle();
        okEnabled = Button(dialog, QStringLiteral("OK"))->isEnabled();
        focus = dialog.focusWidget();
        if (FAct)
            FAct(dialog);
        if (!FShot.isEmpty())
            saveShot(&dialog, FShot);
        Button(dialog, FOk ? QStringLiteral("OK") : QStringLiteral("Mégse"))->click();
        dialog.hide();
        return dialog.result();
    }

    std::function<void(QDialog &)> FAct;
    bool FOk;
    QString FShot;
    TModalRun FPrevious;
};
