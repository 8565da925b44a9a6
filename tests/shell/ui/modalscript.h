#pragma once

// Scripts modal dialogs: each step waits for a modal window of its class to be the active modal
// widget, then acts on it (type, tick, press a button). Other modal windows (the wait dialogs)
// are left alone. Steps run in order; the script polls every 5 ms while it lives.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class ModalScript
{
public:
    ModalScript()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { poll(); });
        FTimer.start(5);
    }

    template<class Dialog>
    void then(std::function<void(Dialog *)> action)
    {
        FSteps.push_back([action](QWidget *widget) {
            auto *dialog = qobject_cast<Dialog *>(widget);
            if (!dialog || !dialog->isVisible())
                return false;
            action(dialog);
            return true;
        });
    }

    bool done() const { return FSteps.empty(); }
    int stepsLeft() const { return int(FSteps.size()); }

private:
    void poll()
    {
        if (FSteps.empty())
            return;
        if (QWidget *modal = QApplication::activeModalWidget(); modal && FSteps.front()(modal))
            FSteps.pop_front();
    }

    QTimer FTimer;
    std::deque<std::function<bool(QWidget *)>> FSteps;
};
