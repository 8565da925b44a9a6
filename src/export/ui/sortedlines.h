#pragma once

#include <QCollator>
#include <QList>
#include <QString>

#include <algorithm>

// Lines sorted as the user's language sorts them, without regard to case, each carrying a value;
// a line equal to one already held (case aside) is ignored, so the first of several stands for
// them all.
template<class T>
class TSortedUniqueLines
{
public:
    TSortedUniqueLines()
        : FCollator(QLocale())
    {
        FCollator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    // False when an equal line is already held.
    bool Add(const QString &text, const T &value)
    {
        const auto at = std::lower_bound(
            FEntries.begin(), FEntries.end(), text,
            [this](const Entry &e, const QString &t) { return FCollator.compare(e.text, t) < 0; });
        if (at != FEntries.end() && FCollator.compare(at->text, text) == 0)
            return false;
        FEntries.insert(at, {text, value});
        return true;
    }

    struct Entry
    {
        QString text;
        T value;
    };
    const QList<Entry> &Entries() const { return FEntries; }

private:
    QCollator FCollator;
    QList<Entry> FEntries;
};
