/*
 * Keeps the activity codes and names as two lookup tables, one for each direction, which live in
 * the ReferenceTables singleton while this class holds no state. Loading replaces both tables from
 * "code=name" lines, and the four queries read whatever the last load left there.
 */
#include "framework/teaor.h"

#include "framework/referencetables.h"

void TEAORDictionaries::LoadTEAORZList(const QString &resourceName)
{
    // The resource is read before the fill clears anything, so a read that throws leaves the
    // earlier tables in place.
    FillTEAORDictionaries(ReferenceTables::Instance().ResourceLines(resourceName));
}

void TEAORDictionaries::FillTEAORDictionaries(const QStringList &lines)
{
    ReferenceTables &tables = ReferenceTables::Instance();
    tables.TEAORToText.clear();
    tables.TextToTEAOR.clear();
    tables.TEAORToText.reserve(lines.size());
    tables.TextToTEAOR.reserve(lines.size());
    for (const QString &line : lines) {
        // The first "=" splits the line, so "0111=a=b" gives code "0111" and name "a=b"; nothing
        // is trimmed.
        const qsizetype at = line.indexOf(u'=');
        if (at < 0)
            continue;
        const QString code = line.left(at);
        const QString text = line.mid(at + 1);
        // A repeated code or name in an updated table must not stop the program at start-up.
        if (!tables.TEAORToText.contains(code))
            tables.TEAORToText.insert(code, text);
        // Each direction is checked alone: after "1=A" and "2=A" both codes give A, but A gives 1.
        if (!tables.TextToTEAOR.contains(text))
            tables.TextToTEAOR.insert(text, code);
    }
}

bool TEAORDictionaries::TEAORExists(const QString &code)
{
    return ReferenceTables::Instance().TEAORToText.contains(code);
}

bool TEAORDictionaries::TextExists(const QString &text)
{
    return ReferenceTables::Instance().TextToTEAOR.contains(text);
}

QString TEAORDictionaries::TextFromTEAOR(const QString &code)
{
    // A code listed with an empty name also gives an empty text; TEAORExists tells the two apart.
    return ReferenceTables::Instance().TEAORToText.value(code);
}

QString TEAORDictionaries::TEAORFromText(const QString &text)
{
    return ReferenceTables::Instance().TextToTEAOR.value(text);
}
