#pragma once

#include "framework/usermessages.h"

#include <QList>
#include <QString>
#include <QStringList>

// A message service for tests: it records every box the code under test asks for and answers
// from a script instead of showing anything.
//
//     RecordingMessages messages;          // installed as the current service while it lives
//     messages.queueAnswer(idYes);         // the next box is answered Yes
//     ConfirmDropAgentData();              // true
//     ConfirmDropAgentData();              // nothing queued: the default button (No), false
//     ASSERT_EQ(messages.shown.size(), 2);
//     EXPECT_EQ(messages.shown[0].buttons, TMessageButtons::YesNo);
//
// Queued answers are used first in, first out; with none queued a box is answered with its
// default button, as if the user pressed Enter. The destructor puts the previous service back.
class RecordingMessages : public IUserMessages
{
public:
    struct Box
    {
        QString caption;
        QString text; // exactly as the code built it, CR LF included
        TMessageKind kind;
        TMessageButtons buttons;
        int defaultButton;
        int answer; // what this service returned
    };

    RecordingMessages();
    ~RecordingMessages() override;
    RecordingMessages(const RecordingMessages &) = delete;
    RecordingMessages &operator=(const RecordingMessages &) = delete;

    void queueAnswer(int answer);                         // idOK, idCancel, idYes or idNo
    const Box &last() const { return shown.constLast(); } // at least one box must have been shown
    QStringList texts() const;

    QList<Box> shown;   // in the order asked
    QList<int> answers; // still to be given

    int ShowMessageBox(const QString &caption, const QString &text, TMessageKind kind,
                       TMessageButtons buttons, int defaultButton) override;

private:
    IUserMessages *FPrevious = nullptr; // not owned
};

// The text of the box that showMessage shows (empty when it shows none), recorded without
// showing it: messageOf([] { ShowFileDamaged(); }).
template<class F>
QString messageOf(F showMessage)
{
    RecordingMessages recorder;
    showMessage();
    return recorder.shown.isEmpty() ? QString() : recorder.last().text;
}
