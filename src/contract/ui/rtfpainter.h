#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QPainter;
class QRect;
class QTextDocument;
class QWidget;

namespace contract {

// Draws and measures the name selector's items: a text with every occurrence of the search text
// bold, in the found colours, vertically centred in its rectangle.
class TkyRTFPainter
{
public:
    QFont Font;
    QColor BackgroundColor = Qt::white;
    QColor FoundTextColor = Qt::white;
    QColor FoundTextBackgroundColor = QColor(0x00, 0x66, 0xCC);

    // The runs (start, length) of the search text in text, case-blind, each search starting after
    // the previous hit; none for an empty search text.
    static QList<std::pair<int, int>> Hits(const QString &text, const QString &searchText);
    // The text laid out to width with its hits highlighted.
    std::unique_ptr<QTextDocument> Document(const QString &text, const QString &searchText,
                                            int width) const;

    // Fills rect with the background and draws the text in it, 6 pixels in from the left and
    // the right, centred vertically. Unless a height was measured before, the text is laid out
    // to the rectangle's width.
    void DrawTextToCanvasRect(QPainter *canvas, const QString &text, const QRect &rect,
                              const QString &searchText);
    // The height of the text laid out in the control's client width less a scroll bar and 6,
    // plus 4.
    int HeightNeeded(const QWidget *control, const QString &text, const QString &highlightText);

private:
    bool FHeightMeasured = false;
    int FMeasuredWidth = 0;
};

} // namespace contract
