/*
 * Answers each box from the front of the queue, or with its default button, and records it
 * together with that answer.
 */
#include "support/recordingmessages.h"

#include <QStringList>

RecordingMessages::RecordingMessages()
    : FPrevious(SetUserMessages(this))
{}

RecordingMessages::~RecordingMessages()
{
    // Nested recorders must end in reverse order, since each restores the service it found when
    // made.
    SetUserMessages(FPrevious);
}

void RecordingMessages::queueAnswer(int answer)
{
    answers.append(answer);
}

QStringList RecordingMessages::texts() const
{
    QStringList result;
    for (const Box &box : shown)
        result.append(box.text);
    return result;
}

int RecordingMessages::ShowMessageBox(const QString &caption, const QString &text,
                                      TMessageKind kind, TMessageButtons buttons, int defaultButton)
{
    const int answer = answers.isEmpty() ? defaultButton : answers.takeFirst();
    shown.append({caption, text, kind, buttons, defaultButton, answer});
    return answer;
}
