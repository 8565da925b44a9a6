#pragma once

#include "export/rtftext.h"

#include "framework/resourceloader.h"

#include <QString>
#include <QStringList>

// The template engine: generators load a template, stamp the program version into it, replace its
// placeholders by whole-text replacement and join finished documents. Generators never parse RTF.

// The template resource of that name (found without regard to letter case), its lines ended by
// CR LF, a lone CR or a lone LF and joined again with CR LF, with exactly one CR LF at the end.
// A missing template throws Exception.
QString LoadTemplate(const QString &resName);
// The line-end normalisation of LoadTemplate.
QString NormalizeTemplateText(const QString &text);

// Completes the group "{\*\generator Quintaro}" with a blank and version; a document without the
// group stays as it is.
void SetGeneratorTag(QString &rtf, const QString &version);

// Every occurrence of search (never empty) replaced by value, scanning from the left and going on
// after each replacement, so an inserted value is never searched again. Case-sensitive.
QString ReplaceAll(const QString &text, const QString &search, const QString &value);

// The blank-aware replacement of the address parts: the placeholder is found only after a blank,
// and an empty value (after trimming) removes it together with that blank.
QString ReplacePlaceholder(const QString &text, const QString &placeholder, const QString &value);

// Removes the characters with codes up to 32 at both ends. Unlike QString::trimmed it keeps a
// no-break space and removes control characters.
QString TrimControl(const QString &text);

// From the first "\pard" (included) to the last "}" (excluded); empty when either is missing or
// the brace stands before "\pard".
QString ExtractRTFBody(const QString &rtf);

// The first document with "\page" and the body of the second inserted before its last "}", so the
// second starts on a new page under the first one's header and footer. Empty when the first has
// no "}" or the second no body.
QString JoinDocuments(const QString &first, const QString &second);

QString UnderlineRTF(const QString &text); // "\ul " + text + "\ulnone "

// The names a document writes a currency by after an amount: "Ft" and "forint" for the forint
// (HUF, or no currency given), the code and its name in lower case ("EUR", "euró") for a currency
// ISO 4217 lists, a text that is neither as it is written (both names).
struct TCurrencyNames
{
    QString Short;
    QString Long;
};
TCurrencyNames CurrencyNamesOf(const QString &currency);
