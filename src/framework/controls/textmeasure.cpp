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

QRect ScreenAndPaperRect(const QFont &font, const QRect &room, int flags, const QString &text)
{
    static QHash<TKey, QRect> kept;
    const QRect atOrigin(QPoint(0, 0), room.size());
    const QRect onScreen = BoundingRect(font, atOrigin, flags, text);
    const QRect both = Remembered(
        kept, {font, text, room.width(), room.height(), flags}, [&](const QFontMetrics &metrics) {
            // A printer draws the glyphs many times larger than a screen: their widths are then
            // the font's own, which the screen's whole pixels round. Measured that large, the
            // lines come out as on paper.
            constexpr int kScale = 16;
            QFont large = font;
            if (font.pixelSize() > 0)
                large.setPixelSize(font.pixelSize() * kScale);
            else
                large.setPointSizeF(font.pointSizeF() * kScale);
            const QFontMetrics largeMetrics(large);
            const QRect onPaper = largeMetrics.boundingRect(
                QRect(0, 0, room.width() * kScale, room.height() * kScale), flags, text);
            const int lines = qMax(1, (onPaper.height() + largeMetrics.lineSpacing() / 2) /
                                          qMax(1, largeMetrics.lineSpacing()));
            const int paperHeight = lines * metrics.lineSpacing() - metrics.leading();
            return QRect(0, 0, onScreen.width(), qMax(onScreen.height(), paperHeight));
        });
    // Placed as the screen places it, as high as the higher of the two.
    return QRect(onScreen.topLeft(), both.size()).translated(room.topLeft());
}

QString Elided(const QFont &font, const QString &text, Qt::TextElideMode mode, int width)
{
    static QHash<TKey, QString> kept;
    return Remembered(kept, {font, text, int(mode), width}, [&](const QFontMetrics &metrics) {
        return metrics.elidedText(text, mode, width);
    });
}

} // namespace textmeasure
