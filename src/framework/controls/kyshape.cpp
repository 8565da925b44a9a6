/*
 * Draws a rectangle, rounded rectangle or ellipse, or its equal-sided form, with one routine
 * shared by screen and print. Painting passes the widget's size; printing moves the origin to the
 * given place first and may pass a greater height. The setters store a value and schedule a
 * repaint, which reads it later.
 */
#include "framework/controls/kyshape.h"

#include "framework/controls/printable.h"

#include <QPainter>

#include <algorithm>

kyShape::kyShape(QWidget *parent)
    : QWidget(parent)
    , FPen(Qt::black, 1)
    , FBrush(Qt::NoBrush)
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{
    resize(65, 65);
}

void kyShape::SetShape(TShapeType value)
{
    if (value == FShape)
        return;
    FShape = value;
    update();
}

void kyShape::SetPen(const QPen &value)
{
    FPen = value;
    update();
}

void kyShape::SetBrush(const QBrush &value)
{
    FBrush = value;
    update();
}

void kyShape::PaintShape(QPainter &painter, const QSize &size) const
{
    QRect box(QPoint(0, 0), size);
    if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
        // The largest centred square: 100 by 60 gives side 60 at x 20, y 0.
        const int side = std::min(size.width(), size.height());
        box = QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    }
    if (box.isEmpty())
        return;
    const bool pen = FPen.style() != Qt::NoPen;
    // Rounds to whole pixels, at least 1: width 0 gives 1, 1.5 gives 2.
    const int penWidth = pen ? std::max(1, int(FPen.widthF() + 0.5)) : 0;
    painter.save();
    if (FShape == stRectangle || FShape == stSquare) {
        // Whole pixels, so that a line one pixel high stays one pixel high.
        const QRect inner = box.adjusted(penWidth, penWidth, -penWidth, -penWidth);
        if (FBrush.style() != Qt::NoBrush && !inner.isEmpty())
            painter.fillRect(inner, FBrush);
        if (pen) {
            // The frame is the box minus its inside. When the pen leaves no inside, as in a box 65
            // by 1, the pen fills the whole box.
            const QRegion frame =
                QRegion(box).subtracted(!inner.isEmpty() ? QRegion(inner) : QRegion());
            for (const QRect &part : frame)
                painter.fillRect(part, FPen.brush());
        }
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        QPen outline = FPen;
        outline.setWidth(penWidth);
        painter.setPen(pen ? outline : QPen(Qt::NoPen));
        painter.setBrush(FBrush);
        // A stroke is centred on its path, so the path moves in by half the pen: width 3 moves it
        // 1.5 and the outer edge stays in the box.
        const qreal half = penWidth / 2.0;
        const QRectF inside = QRectF(box).adjusted(half, half, -half, -half);
        if (FShape == stEllipse || FShape == stCircle) {
            painter.drawEllipse(inside);
        } else {
            const qreal radius = std::min(box.width(), box.height()) / 8.0;
            painter.drawRoundedRect(inside, radius, radius);
        }
    }
    painter.restore();
}

void kyShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintShape(painter, size());
}

void kyShape::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    painter->save();
    painter->translate(x, y);
    PaintShape(*painter, QSize(width(), height() == 1 ? 2 : height()));
    painter->restore();
}

#include "moc_kyshape.cpp"
