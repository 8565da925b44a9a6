#pragma once

#include <QString>

class QLineEdit;

// A line edit's length limit (maxLength) is a limit of typing, never of a value the edit is given.
// QLineEdit cuts every text it is given to its maxLength, so a text given whole (a stored value,
// a choice from a list) that is longer than the limit raises the edit's maxLength to the text's
// length, and the limit of typing is kept beside it: typing never makes the text longer than the
// limit, or than the text the edit was given. Once the text fits the limit again (the user
// shortened it and left the edit, or another text was given), maxLength is the limit again.
//
// A page sets the limit with QLineEdit::setMaxLength when it makes the edit, before any text.

// Sets the text of edit whole.
void SetWholeText(QLineEdit *edit, const QString &text);
// Holds edit's maxLength to its limit of typing again, if its text now fits.
void SettleTypingLimit(QLineEdit *edit);
// The limit of typing: maxLength as the page set it.
int TypingLimit(const QLineEdit *edit);
// Why edit's text is too long for it; empty when it is not.
QString OverLengthMessage(const QLineEdit *edit);
