#pragma once

#include <QString>

class QFocusEvent;
class QLineEdit;
class QWidget;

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
// A limit of the characters an edit keeps that its own filter holds to in place of maxLength (a
// digit filter that drops the dashes of a pasted number, which maxLength would cut first). A text
// given whole that is longer than it is too long as well.
void SetFilterLimit(QLineEdit *edit, int limit);
// Why edit's text is too long for it; empty when it is not.
QString OverLengthMessage(const QLineEdit *edit);

// Edit was left (focus event): for another control, a text given longer than the limit and since
// shortened holds typing to the limit again, and a long text shows from its first character, as
// a filled one does; left for a menu or another window, the caret stays where the user has it.
void SettleLeftEdit(QLineEdit *edit, const QFocusEvent *event);
// Makes root when it is a line edit, and every line edit under it (a dialog's plain fields),
// settle so whenever it is left. Edits added to root later are not covered.
void SettleEditsWhenLeft(QWidget *root);
