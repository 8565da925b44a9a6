#pragma once

// Whether a label's glyphs, the accents over its capitals included, stay inside the label, where
// the screen shows them.

#include "support/gui/printing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>

// The rows of ink of the label's text laid out as the label lays it out, on a sheet kAround rows
// taller above and below: {first, last} relative to the label's top; {0, -1} when nothing inks.
struct TLabelInk
{
    int First = 0;
    int Last = -1;
};

inline TLabelInk LabelInk(const QLabel *label)
{
    constexpr int kAround = 20;
    QImage sheet(label->width(), label->height() + 2 * kAround, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        painter.setFont(label->font());
        const int m = label->margin();
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        label->style()->drawItemText(
            &painter, label->contentsRect().adjusted(m, m, -m, -m).translated(0, kAround), flags,
            label->palette(), true, label->text(), QPalette::WindowText);
    }
    const QList<int> rows = inkedRows(sheet, 224); // the faintest edge too
    if (rows.isEmpty())
        return {};
    return {rows.first() - kAround, rows.last() - kAround};
}

// Nothing of the label's text stands above or below it, where the screen cuts it off.
inline void ExpectInkWithinLabel(const QLabel *label)
{
    const TLabelInk ink = LabelInk(label);
    ASSERT_LE(ink.First, ink.Last) << label->text().toStdString() << ": nothing inked";
    EXPECT_GE(ink.First, 0) << label->text().toStdString() << ": cut off at the top";
    EXPECT_LT(ink.Last, label->height()) << label->text().toStdString() << ": cut off below";
}
