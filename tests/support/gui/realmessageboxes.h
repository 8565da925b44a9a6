#pragma once

#include "framework/controls/messageboxservice.h"
#include "framework/usermessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>

// The program's own message service, for the life of the object: every box is a real QMessageBox,
// modal over the active window, and is answered by a click on the button queued for it once the
// box stands visible on the screen. A box with no answer queued gets No, else Cancel, else OK, so
// that a test fails instead of waiting. Answers are the service's ids (idYes, idNo, ...).
class RealMessageBoxes
{
public:
    RealMessageBoxes()
        : FPrevious(SetUserMessages(&FService))
    {
        QObject::connect(&FPoll, &QTimer::timeout, [this] { AnswerVisibleBox(); });
        FPoll.start(5);
    }
    ~RealMessageBoxes() { SetUserMessages(FPrevious); }
    RealMessageBoxes(const RealMessageBoxes &) = delete;
    RealMessageBoxes &operator=(const RealMessageBoxes &) = delete;

    void QueueAnswer(int answer) { FAnswers.push_back(answer); }

    // The texts of the boxes answered, in order, as the box showed them.
    QStringList texts;
    // Whether the window active while each box stood was the box itself.
    QList<bool> heldActivation;

private:
    static QMessageBox::StandardButton ButtonOf(int answer)
    {
        switch (answer) {
        case idYes:
            return QMessageBox::Yes;
        case idNo:
            return QMessageBox::No;
        case idCancel:
            return QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
        }
    }

    void AnswerVisibleBox()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            // As a user would, the box is answered once it holds the activation (or after a
            // while, should the platform never give it).
            if (QApplication::activeWindow() != box && ++FWaits < 40)
                return;
            FWaits = 0;
            texts << box->text();
            heldActivation << (QApplication::activeWindow() == box);
            QAbstractButton *button = nullptr;
            if (!FAnswers.empty()) {
                button = box->button(ButtonOf(FAnswers.front()));
                FAnswers.pop_front();
            }
            for (const QMessageBox::StandardButton safest :
                 {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (!button)
                    button = box->button(safest);
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }

    TMessageBoxService FService;
    IUserMessages *FPrevious;
    std::deque<int> FAnswers;
    QTimer FPoll;
    int FWaits = 0;
};
