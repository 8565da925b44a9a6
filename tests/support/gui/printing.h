#pragma once

#include "framework/controls/printable.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

// Printing a control onto a sheet of white paper and reading the ink back.

// White paper of that size.
inline QImage blankPage(QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

// What printable prints onto white paper of that size with the control's corner at `at`.
inline QImage printedPage(IPrintable *printable, QSize size, QPoint at)
{
    QImage page = blankPage(size);
    QPainter painter(&page);
    printable->PrintTo(&painter, at.x(), at.y());
    return page;
}

// Ink is a pixel darker than the threshold grey: the default counts the anti-aliased edges of
// text and lines; a threshold of 64 counts only what is nearly black.
inline constexpr int kInkThreshold = 128;

inline bool isInk(QRgb pixel, int threshold = kInkThreshold)
{
    return qGray(pixel) < threshold;
}

// The inked pixels of area (inclusive).
inline int inkIn(const QImage &page, const QRect &area, int threshold = kInkThreshold)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isInk(page.pixel(x, y), threshold);
    return count;
}

// The rows of the page with any ink in them.
inline QList<int> inkedRows(const QImage &page, int threshold = kInkThreshold)
{
    QList<int> rows;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (isInk(page.pixel(x, y), threshold)) {
                rows.append(y);
                break;
            }
    return rows;
}

// ---- the texts a page draws ---------------------------------------------------------------------

// What a tick looks like among the recorded texts: appended to the text drawn before it (a tick
// box draws its caption first).
inline const QString kTickMark = QStringLiteral(" [x]");

// A paint device that keeps the texts drawn on it, in drawing order, and nothing else; with
// markTicks, also each tick a tick box draws (two crossing lines of the same length), as
// kTickMark after the text before it. Each text is kept with its font and where it starts and
// ends on the device too (lines()).
class TextRecordingDevice : public QPaintDevice
{
public:
    struct Line
    {
        QString text;
        QFont font;
        qreal left = 0;
        qreal right = 0;
        // The letters' height on the device, in its pixels (96 to the inch).
        qreal pixelSize = 0;
        // Part of the text lies outside the clip it is drawn under: the device holds it, the
        // eye sees it cut.
        bool clipped = false;
        // All of it lies outside the clip: nothing of it shows here (a page printed in pieces
        // draws the rows of its other pieces under the clip).
        bool hidden = false;
    };
    explicit TextRecordingDevice(bool markTicks = false) { FEngine.markTicks = markTicks; }
    QPaintEngine *paintEngine() const override { return &FEngine; }
    QStringList texts() const { return FEngine.texts; }
    QList<Line> lines() const { return FEngine.lines; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 800;
        case PdmHeight:
            return 1122;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        // Everything but text is ignored (the defaults of some call each other in a circle).
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            texts << item.text();
            const QTransform transform = painter()->transform();
            const QPointF start = transform.map(p);
            const QFont font = item.font();
            const qreal scale = std::abs(transform.m22());
            const qreal size =
                (font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72) * scale;
            // The letters from their left to their right edge and from the top of the capitals
            // to the baseline: an edge of the clip through the descenders or the side bearings
            // cuts nothing one reads.
            bool clipped = false;
            bool hidden = false;
            if (painter()->hasClipping() && item.width() > 0) {
                const QFontMetricsF metrics(font);
                const QRectF letters(p.x() + 0.5, p.y() - metrics.capHeight(), item.width() - 1,
                                     metrics.capHeight());
                const QRectF clip = painter()->clipBoundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
                hidden = !clip.intersects(letters);
                clipped = !hidden && !clip.contains(letters);
            }
            lines.append({item.text(), font, start.x(), start.x() + item.width() * scale, size,
                          clipped, hidden});
            lastLine.reset();
        }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; markTicks && i < count; ++i) {
                const QLineF line = painter()->transform().map(lines[i]);
                if (lastLine && crosses(*lastLine, line) && !texts.isEmpty()) {
                    texts.last() += kTickMark;
                    lastLine.reset();
                } else {
                    lastLine = line;
                }
            }
        }
        void drawLines(const QLine *lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                const QLineF line(lines[i]);
                drawLines(&line, 1);
            }
        }
        Type type() const override { return QPaintEngine::User; }

        // Two diagonals of one square: the same length, the same middle, at right angles.
        static bool crosses(const QLineF &a, const QLineF &b)
        {
            const qreal length = a.length();
            return length > 0 && std::abs(b.length() - length) < 0.5 &&
                   QLineF(a.center(), b.center()).length() < 0.5 &&
                   std::abs(std::abs(a.angleTo(b)) - 90) < 1 && std::abs(a.dx()) > 0.1 &&
                   std::abs(a.dy()) > 0.1;
        }

        bool markTicks = false;
        std::optional<QLineF> lastLine;
        QStringList texts;
        QList<Line> lines;
    };
    mutable Engine FEngine;
};

// The texts a recorded page draws, in drawing order (with its ticks marked, if asked).
inline QStringList printedTexts(const QPicture &page, bool markTicks = false)
{
    TextRecordingDevice device(markTicks);
    QPainter painter(&device);
    painter.drawPicture(0, 0, page);
    painter.end();
    return device.texts();
}

// Each text a recorded page draws, with its font, its size and whether a clip cuts it.
inline QList<TextRecordingDevice::Line> printedLines(const QPicture &page)
{
    TextRecordingDevice device;
    QPainter painter(&device);
    painter.drawPicture(0, 0, page);
    painter.end();
    return device.lines();
}

// The same of what a widget paints on screen.
inline QList<TextRecordingDevice::Line> paintedLines(QWidget *widget)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return printedLines(picture);
}

// The smallest letters paper shows readably: 8 pixels of 96 to the inch, 6 points.
inline constexpr qreal kReadablePixelSize = 7.95;

// The texts a widget paints on screen, with what it holds, in painting order.
inline QStringList paintedTexts(QWidget *widget, bool markTicks = false)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        widget->render(&painter, QPoint(), QRegion(),
                       QWidget::DrawChildren); // no window background: texts only
    }
    return printedTexts(picture, markTicks);
}

// The texts the widget and what it holds show on screen, in painting order, without the hints
// of empty inputs, the captions of push and tool buttons (commands, not content) and what the
// controls set not to print show (a notice for the screen, a sign without its number).
inline QStringList shownTexts(QWidget *widget, bool markTicks = false)
{
    QStringList texts = paintedTexts(widget, markTicks);
    QStringList commands;
    for (QWidget *w : widget->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(widget))
            continue;
        if (IPrintable *printable = PrintableOf(w); printable && !printable->Printable())
            for (const QString &text : paintedTexts(w, markTicks))
                texts.removeOne(text);
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->text().isEmpty())
            commands << edit->placeholderText();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w); memo && memo->toPlainText().isEmpty())
            commands << memo->placeholderText();
        if (auto *button = qobject_cast<QAbstractButton *>(w);
            button && !PrintableOf(button) &&
            (button->inherits("QPushButton") || button->inherits("QToolButton")))
            commands << button->text();
    }
    // A hint too wide for its input shows cut short.
    const auto isCommand = [&commands](const QString &text) {
        if (commands.contains(text))
            return true;
        const QString start = text.chopped(1);
        return text.endsWith(u'…') &&
               std::any_of(commands.cbegin(), commands.cend(),
                           [&start](const QString &command) { return command.startsWith(start); });
    };
    QStringList shown;
    for (const QString &text : std::as_const(texts))
        if (!text.trimmed().isEmpty() && !isCommand(text))
            shown << text.simplified();
    return shown;
}

// The shown texts that the printed texts leave out: a shown text counts as printed when it stands
// in the printed texts joined by spaces, so that a caption wrapped at other places on paper than
// on screen still counts.
inline QStringList missingOnPaper(const QStringList &shown, const QStringList &printed)
{
    const QString paper = printed.join(u' ').simplified();
    QStringList missing;
    for (const QString &text : shown)
        if (!paper.contains(text))
            missing << text;
    return missing;
}
