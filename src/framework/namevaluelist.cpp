/*
 * Splits each line at its first separator and indexes it twice, by whole line and by name, both
 * case-folded. Lookups fold their argument the same way, so they must stay in step with the
 * constructor.
 */
#include "framework/namevaluelist.h"

NameValueList::NameValueList(const QStringList &lines, QChar separator)
{
    FEntries.reserve(lines.size());
    FLineIndex.reserve(lines.size());
    FNameIndex.reserve(lines.size());
    for (const QString &line : lines) {
        Entry entry{line, {}, {}, {}};
        // With "=" as separator, "a=b=c" gives name "a" and value "b=c". A line without one is
        // indexed as a whole line only.
        const qsizetype at = line.indexOf(separator);
        if (at >= 0) {
            entry.name = line.left(at);
            entry.value = line.mid(at + 1);
            entry.foldedName = entry.name.toCaseFolded();
            if (!FNameIndex.contains(entry.foldedName))
                FNameIndex.insert(entry.foldedName, FEntries.size());
        }
        const QString foldedLine = line.toCaseFolded();
        if (!FLineIndex.contains(foldedLine))
            FLineIndex.insert(foldedLine, FEntries.size());
        FEntries.append(std::move(entry));
    }
}

qsizetype NameValueList::IndexOf(const QString &line) const
{
    return FLineIndex.value(line.toCaseFolded(), -1);
}

qsizetype NameValueList::IndexOfName(const QString &name) const
{
    if (name.isEmpty())
        return -1; // a line without a separator has no name to be found by
    return FNameIndex.value(name.toCaseFolded(), -1);
}

QStringList NameValueList::ValuesOfName(const QString &name) const
{
    QStringList values;
    qsizetype index = IndexOfName(name);
    if (index < 0)
        return values;
    const QString &folded = FEntries.at(index).foldedName;
    // Stops at the first different name: for names A, A, B, A only the first two values are
    // returned.
    for (; index < FEntries.size() && FEntries.at(index).foldedName == folded; ++index)
        values.append(FEntries.at(index).value);
    return values;
}
