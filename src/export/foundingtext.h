#pragma once

#include <QString>
#include <QStringList>

class TkyNodeHandler;

namespace founding {
class TMoneyType;
}

// Text helpers of the documents written from a founding document: the escaping of plain text into
// 7-bit RTF, the fixed frame of the editable deed, and the Hungarian forms of the numbers, dates
// and money amounts that the founding-document XML stores in its own (xs:) forms. The escape table
// and the two locales are built on first use from fixed locales, never from the process locale,
// and are read-only afterwards.

// The text of the handler's element, read without touching the document (an empty element stays
// without children); "" for no handler or an element that holds no text.
QString PeekText(const TkyNodeHandler *handler);

// Plain text as 7-bit RTF: printable ASCII stands for itself (the grave accent too); the backslash
// and the braces are escaped; a no-break space is "\~"; every other character of code page 1250
// is "\'hh" (lower-case hex); a character outside the code page is "\uN?" (N the signed 16-bit
// code unit, so a surrogate pair gives two); a tab is "\tab "; a line break (CR LF, a lone CR or a
// lone LF) is "\line "; other control characters are dropped.
QString EscapeRTF(const QString &text);

// The three header lines of the editable deed (code page 1250, Times New Roman CE, A4 with
// 1418-twip margins, the dark-blue colour 1, the generator with the program version).
void WriteRTFHeader(QStringList &lines);
// The closing "}".
void WriteRTFFooter(QStringList &lines);
// The text of the handler's element as one "...\par" line per line of text (CR LF, CR or LF); an
// empty line in the middle gives "\par", a break at the very end adds nothing, an empty text
// nothing at all.
void WriteTextParagraphs(const TkyNodeHandler *handler, QStringList &lines);

// An xs:decimal text in Hungarian form: groups of three separated by U+00A0, the Hungarian decimal
// comma, as many decimals as the text has characters after its first "." (an exponent counts
// too), at most 15 significant digits. A text that is no number comes back with each "." turned
// into the decimal comma.
QString FormatHungarianNumber(const QString &text);
// An xs:date text ("yyyy-MM-dd", one- or two-digit month and day) as "2024. 03. 05." (short) or
// "2024. március 5." (long), every blank a U+00A0; any other text comes back unchanged.
QString FormatHungarianShortDate(const QString &text);
QString FormatHungarianLongDate(const QString &text);
// A written date with the suffix "-ig" ("until"), which takes the place of its closing full stop:
// "2030. 12. 31." gives "2030. 12. 31-ig".
QString UntilDate(const QString &date);

// A money element as one line: the amount (Hungarian form), the amount in words in parentheses
// and the currency code, each only when filled; blanks and control characters trimmed at both
// ends (a no-break space stays).
QString FormatMoneyAmount(const founding::TMoneyType *money);
// The currency after an amount in figures: "Ft" for HUF, otherwise the code.
QString ShortCurrencyName(const founding::TMoneyType *money);
// The currency after an amount in words: "forint" for HUF, otherwise the lower-case name of the
// currency list, or the code itself when the list lacks it.
QString LongCurrencyName(const founding::TMoneyType *money);
