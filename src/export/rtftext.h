#pragma once

#include <QString>

// Plain text as an RTF fragment that stands inside a paragraph: no group braces, no formatting of
// its own. Letters of code page 1250 above 127 become "\'hh" (lower-case hex), the backslash and
// both braces are escaped, each line break (CR LF, a lone CR or a lone LF) becomes "\par" and a
// line break, a tab "\tab ", and every other character "\uN?" with N the signed 16-bit code unit.
// Other control characters are dropped. The templates are written with this same function, so a
// placeholder's search string is exactly what the template holds.
QString TextToRTF(const QString &text);

// RTF from a document's values with every "<" written as its hex escape: a value that holds a
// placeholder's own text (a member named "<cjNeve>") is never taken for that placeholder by a
// later replacement, and it prints the same. RTF has no control word with "<".
QString GuardedRTF(QString rtf);
// A plain value as guarded RTF: GuardedRTF(TextToRTF(text)).
QString GuardedTextRTF(const QString &text);

// RTF source written with its letters out (UTF-8 in the template sources, QString in the code) as
// the 7-bit source the templates hold: every character above 127 becomes "\'hh" of code page
// 1250 (lower-case hex); everything else, control words included, stays as it is. A character
// the code page lacks throws Exception. The contract-template deeds and the fillers that search
// them both go through it, so a search string is exactly what the template holds.
QString RTFSourceEscape(const QString &source);

// The byte of a character in the upper half of code page 1250 (0x80 to 0xff); -1 for a character
// that is ASCII or that the code page lacks.
int CP1250UpperByte(char16_t c);
