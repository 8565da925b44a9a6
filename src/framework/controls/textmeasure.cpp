#include "framework/controls/textmeasure.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>

namespace textmeasure {

namespace {

constexpr qsizetype kKept = 4096;

struct TKey
{
    QFont Font;
    QString Text;
    int A = 0;
    int B = 0;
    int C = 0;
    bool operator==(const TKey &) const = default;
};

size_t qHash(const TKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.Font, key.Text, key.A, key.B, key.C);
}

template<class Value, class Measure>
Value Remembered(QHash<TKey, Value> &kept, TKey key, Measure measure)
{
    auto found = kept.constFind(key);
    if (found != kept.constEnd())
        return *found;
    if (kept.size() >= kKept)
        kept.clear();
    const Value value = measure(QFontMetrics(key.Font));
    kept.insert(std::move(key), value);
    return value;
}

} // namespace

int Width(const QFont &font, const QString &text)
{
    static QHash<TKey, int> kept;
    return Remembered(kept, {font, text}, [&text](const QFontMetrics &metrics) {
        return metrics.horizontalAdvance(text);
    });
}

QRect BoundingRect(const QFont &font, const QRect &room, int flags, const QString &text)
{
    // Where the room stands does not change the layout: measured at the origin, moved after.
    static QHash<TKey, QRect> kept;
    const QRect atOrigin(QPoint(0, 0), room.size());
    return Remembered(kept, {font, text, room.width(), room.height(), flags},
                      [&](const QFontMetrics &metrics) {
                          return metrics.boundingRect(atOrigin, flags, text);
                      })
        .translated(room.topLeft());
}

QString Elided(const QFont &font, const QString &text, Qt::TextElideMode mode, int width)
{
    static QHash<TKey, QString> kept;
    return Remembered(kept, {font, text, int(mode), width}, [&](const QFontMetrics &metrics) {
        return metrics.elidedText(text, mode, width);
    });
}

} // namespace textmeasure
