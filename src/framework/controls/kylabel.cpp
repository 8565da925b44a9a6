#include "framework/controls/kylabel.h"

#include "framework/controls/controlpalette.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/printable.h"

#include <QHash>
#include <QPainter>
#include <QStyle>

namespace {

// What QLabel's height for a width depends on, beside the width: the text, the font, the
// alignment and wrapping, the margins and the frame.
struct TWrappedTextKey
{
    QString Text;
    QString Font;
    int Width;
    int Flags; // alignment, word wrap and text format
    int Margin;
    int Indent;
    QMargins Contents;
    int Frame;
    int Dpi;

    bool operator==(const TWrappedTextKey &) const = default;
};

size_t qHash(const TWrappedTextKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.Text, key.Font, key.Width, key.Flags, key.Margin, key.Indent,
                      key.Contents.left(), key.Contents.top(), key.Contents.right(),
                      key.Contents.bottom(), key.Frame, key.Dpi);
}

// A few thousand captions at most in the largest document; past the bound it starts again.
constexpr qsizetype kMaxWrappedHeights = 4096;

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

int TkyLabel::heightForWidth(int width) const
{
    // A picture, a movie or rich text is measured every time; empty labels cost nothing anyway.
    if (text().isEmpty() || textFormat() != Qt::PlainText || !pixmap().isNull() || movie())
        return QLabel::heightForWidth(width);
    static QHash<TWrappedTextKey, int> heights;
    TWrappedTextKey key{text(),
                        font().key(),
                        width,
                        int(alignment()) | (wordWrap() ? 1 << 30 : 0),
                        margin(),
                        indent(),
                        contentsMargins(),
                        frameWidth(),
                        logicalDpiY()};
    if (const auto found = heights.constFind(key); found != heights.cend())
        return *found;
    const int height = QLabel::heightForWidth(width);
    if (heights.size() >= kMaxWrappedHeights)
        heights.clear();
    heights.insert(std::move(key), height);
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
