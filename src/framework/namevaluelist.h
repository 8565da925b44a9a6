#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A read-only table of "name<separator>value" lines in file order, with the lookups of a
// name-value string list that ignores letter case. Both indexes are built once, so a lookup is
// a hash probe instead of a scan. Where a name or a line occurs more than once, the first one
// counts, as a scan from the top would find it.
class NameValueList
{
public:
    NameValueList() = default;
    NameValueList(const QStringList &lines, QChar separator);

    qsizetype Count() const { return FEntries.size(); }
    const QString &Line(qsizetype index) const { return FEntries.at(index).line; }
    // The text before the first separator; empty for a line without one, which no name finds.
    const QString &Name(qsizetype index) const { return FEntries.at(index).name; }
    // The text after the first separator; empty for a line without one.
    const QString &Value(qsizetype index) const { return FEntries.at(index).value; }

    // The first line equal to line, letter case ignored; -1 when there is none.
    qsizetype IndexOf(const QString &line) const;
    // The first line whose name is name, letter case ignored; -1 when there is none.
    qsizetype IndexOfName(const QString &name) const;
    // The values of the first line named name and of the lines directly after it with the same
    // name, in table order.
    QStringList ValuesOfName(const QString &name) const;

private:
    struct Entry
    {
        QString line;
        QString name;
        QString value;
        QString foldedName; // empty for a line without a separator
    };
    QList<Entry> FEntries;
    QHash<QString, qsizetype> FLineIndex; // case-folded line -> first index
    QHash<QString, qsizetype> FNameIndex; // case-folded name -> first index
};
