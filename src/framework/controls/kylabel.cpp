#include "framework/controls/kylabel.h"

#include "framework/controls/controlpalette.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/printable.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// What QLabel's measures of a text depend on: the width, the text, the font, the alignment and
// wrapping, the margins and the frame.
struct TWrappedTextKey
{
    QString Text;
    QFont Font;
    int Width;
    int Flags; // alignment and word wrap
    int Margin;
    int Indent;
    QMargins Contents;
    int Frame;
    int Dpi;

    bool operator==(const TWrappedTextKey &) const = default;
};

size_t qHash(const TWrappedTextKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.Text, qHash(key.Font), key.Width, key.Flags, key.Margin, key.Indent,
                      key.Contents.left(), key.Contents.top(), key.Contents.right(),
                      key.Contents.bottom(), key.Frame, key.Dpi);
}

// A few thousand captions at most in the largest document; past the bound it starts again.
constexpr qsizetype kMaxMeasures = 4096;

} // namespace

TkyLabel::TkyLabel(QWidget *parent)
    : TkyLabel(QString(), parent)
{}

TkyLabel::TkyLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{
    // The text comes last, so it is laid out once, as plain text in its font.
    setFont(DefaultControlFont());
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    static TControlPalette black;
    setPalette(black.Over(palette(), {{QPalette::All, QPalette::WindowText, Qt::black}}));
    // Its own roles wherever it stands: on a scroll area's viewport (the paper) a label would
    // take the viewport's edit roles and paint neither its text colour nor its background.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setText(text);
}

namespace {

// The key of a label's measure for width; null when the label shows a picture, a movie or rich
// text, which are measured every time.
std::optional<TWrappedTextKey> MeasureKey(const QLabel &label, int width)
{
    if (label.text().isEmpty() || label.textFormat() != Qt::PlainText || !label.pixmap().isNull() ||
        label.movie())
        return std::nullopt;
    return TWrappedTextKey{label.text(), label.font(), width,
                           int(label.alignment()) | (label.wordWrap() ? 1 << 30 : 0),
                           label.margin(), label.indent(), label.contentsMargins(),
                           label.frameWidth(),
                           // A font in pixels measures alike on every screen.
                           label.font().pixelSize() > 0 ? 0 : label.logicalDpiY()};
}

} // namespace

int TkyLabel::heightForWidth(int width) const
{
    std::optional<TWrappedTextKey> key = MeasureKey(*this, width);
    if (!key)
        return QLabel::heightForWidth(width);
    static QHash<TWrappedTextKey, int> heights;
    if (const auto found = heights.constFind(*key); found != heights.cend())
        return *found;
    const int height = QLabel::heightForWidth(width);
    if (heights.size() >= kMaxMeasures)
        heights.clear();
    heights.insert(std::move(*key), height);
    return height;
}

void TkyLabel::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    painter->save();
    painter->translate(x, y);
    painter->setClipRect(rect(), Qt::IntersectClip); // as on screen: nothing outside the label
    painter->setFont(font());
    // Laid out as QLabel lays out plain text.
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(painter, area, flags, black, true, text(), QPalette::WindowText);
    painter->restore();
}

int AccentOverhang(const QFont &font)
{
    const QFontMetrics metrics(font);
    return std::max(0, -metrics.tightBoundingRect(QStringLiteral("ÁÉÍÓÖŐÚÜŰ")).top() -
                           metrics.ascent());
}

void KeepRoomForAccents(QLabel *label)
{
    const QMargins margins = label->contentsMargins();
    label->setContentsMargins(margins.left(), AccentOverhang(label->font()), margins.right(),
                              margins.bottom());
}

#include "moc_kylabel.cpp"
