/*
 * Finds the search text in an item, lays the item out as a text document with those runs marked,
 * and measures or paints that document. HeightNeeded and DrawTextToCanvasRect get their layout
 * from the same Document, which asks Hits for the runs. They also share state: once a height has
 * been measured, painting uses the width measured last, so lines break where the height was worked
 * out.
 */
#include "contract/ui/rtfpainter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

namespace contract {

namespace {

constexpr int kSideMargin = 6;

} // namespace

QList<std::pair<int, int>> TkyRTFPainter::Hits(const QString &text, const QString &searchText)
{
    QList<std::pair<int, int>> hits;
    if (searchText.isEmpty())
        return hits;
    // The next search starts behind the whole hit, so overlapping runs are not reported: "aba" in
    // "ababa" gives (0, 3) alone.
    for (qsizetype at = text.indexOf(searchText, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(searchText, at + searchText.size(), Qt::CaseInsensitive))
        hits.append({int(at), int(searchText.size())});
    return hits;
}

std::unique_ptr<QTextDocument> TkyRTFPainter::Document(const QString &text,
                                                       const QString &searchText, int width) const
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(Font);
    document->setDocumentMargin(0);
    document->setPlainText(text);
    // At least 1, because a negative text width switches wrapping off in QTextDocument.
    document->setTextWidth(std::max(1, width));
    QTextCharFormat found;
    found.setFontWeight(QFont::Bold);
    found.setForeground(FoundTextColor);
    found.setBackground(FoundTextBackgroundColor);
    for (const auto &[start, length] : Hits(text, searchText)) {
        QTextCursor cursor(document.get());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(found);
    }
    return document;
}

void TkyRTFPainter::DrawTextToCanvasRect(QPainter *canvas, const QString &text, const QRect &rect,
                                         const QString &searchText)
{
    const int width =
        FHeightMeasured && FMeasuredWidth > 0 ? FMeasuredWidth : rect.width() - 2 * kSideMargin;
    const auto document = Document(text, searchText, width);
    canvas->save();
    canvas->fillRect(rect, BackgroundColor);
    int contentHeight = int(document->size().height());
    if (contentHeight == 0)
        contentHeight = rect.height();
    // Content 30 high in a rectangle 20 high gives 5: the target sticks out 5 above and below, and
    // the clip cuts it back to rect. Content 17 high gives -1, and the text starts 1 lower.
    const int grow = (contentHeight - rect.height()) / 2; // truncated toward zero
    const QRect target = rect.adjusted(kSideMargin, -grow, -kSideMargin, grow);
    canvas->translate(target.topLeft());
    canvas->setClipRect(QRect(0, 0, target.width(), target.height())
                            .intersected(rect.translated(-target.topLeft())));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, canvas->pen().color());
    document->documentLayout()->draw(canvas, context);
    canvas->restore();
}

int TkyRTFPainter::HeightNeeded(const QWidget *control, const QString &text,
                                const QString &highlightText)
{
    FHeightMeasured = true;
    const int scrollBar = control ? control->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                  : QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int client = control ? control->contentsRect().width() : 200;
    // A control 200 wide with a scroll bar of 16 gives 178.
    FMeasuredWidth = client - scrollBar - kSideMargin;
    const auto document = Document(text, highlightText, FMeasuredWidth);
    return int(document->size().height()) + 4;
}

} // namespace contract
