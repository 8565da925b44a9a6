#pragma once

#include <QRect>
#include <QString>

class QFont;

// Text measured in a font and remembered: every page and block lays out the same captions in the
// same few fonts again, and measuring is what costs. The answers are QFontMetrics' for the font.
// At most a few thousand texts are kept; past that the memory starts afresh.
namespace textmeasure {

int Width(const QFont &font, const QString &text);
// Where the text lands laid out in room with the flags (QFontMetrics::boundingRect).
QRect BoundingRect(const QFont &font, const QRect &room, int flags, const QString &text);
// As BoundingRect, as high as the text is laid out on screen or by a printer, whichever is
// higher: the printer's glyphs are a little wider, and a printed paragraph may take a line more.
QRect ScreenAndPaperRect(const QFont &font, const QRect &room, int flags, const QString &text);
QString Elided(const QFont &font, const QString &text, Qt::TextElideMode mode, int width);

} // namespace textmeasure
