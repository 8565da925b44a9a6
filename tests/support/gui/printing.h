#pragma once

#include "framework/controls/printable.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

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
