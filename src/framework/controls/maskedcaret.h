#pragma once

class QLineEdit;

// A masked field's caret never stands past what was typed into it: a click right of the typed
// characters (anywhere on an empty postal-code mask) puts the caret after the last of them, where
// the next typed digit goes, instead of after the mask, where every digit would be lost.
void KeepCaretWithinTyped(QLineEdit *edit);
