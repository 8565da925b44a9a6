#pragma once

#include <QString>
#include <QStringList>

// The activity-code table ("TEAOR", lines "0111=<name>"): code to name and name to code, with
// exact keys (letter case and blanks count). Empty until LoadTEAORZList runs at start-up.
// The activity-code filler of the input controls derives from this class, so its class methods
// are these.
class TEAORDictionaries
{
public:
    // Reads the resource and rebuilds both dictionaries; throws Exception when it is missing.
    static void LoadTEAORZList(const QString &resourceName);
    // Empties both dictionaries and adds every "code=name" line. A line without "=" is no entry;
    // of two lines with the same code or name the first one counts.
    static void FillTEAORDictionaries(const QStringList &lines);

    static bool TEAORExists(const QString &code);
    static bool TextExists(const QString &text);
    static QString TextFromTEAOR(const QString &code); // empty for a code not in the table
    static QString TEAORFromText(const QString &text); // empty for a name not in the table
};
