#pragma once

class QLineEdit;
class QWidget;

// What XML cannot hold (a pasted control character, a lone surrogate) never reaches a document:
// the bound controls drop it from their text at once, and so do the plain line edits of the
// dialogs whose text is written into a document or a store.

// Drops such characters from the edit's text, keeping the cursor where it was among the rest.
// True when the text changed (and textChanged was emitted again).
bool DropNonXmlCharacters(QLineEdit *edit);

// Makes root when it is a line edit, and every line edit under it (those of editable combo
// boxes too), drop them whenever its
// text changes, by typing, pasting or setText. Edits added to root later are not covered.
void FilterNonXmlInput(QWidget *root);
