#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

class TPrintable;

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A printable line or frame of the document pages. The pen is drawn inside the control's
// rectangle; the brush is clear unless set. A shape one pixel high (a line) prints two pixels
// high, so that scaling to the sheet does not lose it.
class kyShape : public QWidget
{
    Q_OBJECT
public:
    explicit kyShape(QWidget *parent = nullptr);

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType value);
    const QPen &Pen() const { return FPen; }
    void SetPen(const QPen &value);
    const QBrush &Brush() const { return FBrush; }
    void SetBrush(const QBrush &value);

    TPrintable *PrintSettings() const { return FPrintSettings; }
    void DoPrintTo(QPainter *painter, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The shape drawn into a box of size at (0, 0).
    void PaintShape(QPainter &painter, const QSize &size) const;

    TShapeType FShape = stRectangle;
    QPen FPen;
    QBrush FBrush;
    TPrintable *FPrintSettings; // owned (a Qt child)
};
