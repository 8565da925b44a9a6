#include "framework/controls/textmeasure.h"

#include "framework/controls/kycommon.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_textmeasure_test {

using namespace Qt::Literals::StringLiterals;

namespace {

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

QFont Small(QFont font)
{
    font.setPixelSize(10);
    return font;
}

} // namespace

// Remembered answers are the font's own, also when asked again, in another font of the same
// family or in a room elsewhere.
TEST(TextMeasure, AnswersAsTheFontsMetrics)
{
    const QString caption = u"A zálogjoggal biztosított követelés összege vagy az az összeg, "
                            u"amelynek erejéig a zálogjogosult kielégítést kereshet:"_s;
    const QFont plain = DefaultControlFont();
    for (const QFont &font : {plain, Bold(plain), Small(plain)}) {
        SCOPED_TRACE(font.toString().toStdString());
        const QFontMetrics metrics(font);
        for (const QString &text :
             {u"Név:"_s, u"közterület jellege (út, utca, tér, stb.)"_s, caption}) {
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(textmeasure::Width(font, text), metrics.horizontalAdvance(text));
                for (const QRect &room :
                     {QRect(0, 0, 200, 1000), QRect(37, 15, 200, 1000), QRect(-5, 300, 90, 40)}) {
                    for (int flags :
                         {int(Qt::TextWordWrap), int(Qt::TextWordWrap | Qt::AlignCenter),
                          int(Qt::AlignLeft | Qt::AlignVCenter)}) {
                        EXPECT_EQ(textmeasure::BoundingRect(font, room, flags, text),
                                  metrics.boundingRect(room, flags, text));
                    }
                }
                for (int width : {20, 80, 400})
                    EXPECT_EQ(textmeasure::Elided(font, text, Qt::ElideRight, width),
                              metrics.elidedText(text, Qt::ElideRight, width));
            }
        }
    }
    // Wider in bold: the font is part of what is remembered.
    EXPECT_GT(textmeasure::Width(Bold(plain), caption), textmeasure::Width(plain, caption));
}

// Far more texts than are kept: every answer still right (the memory starts afresh when full).
TEST(TextMeasure, ManyTextsStayRight)
{
    const QFont font = DefaultControlFont();
    const QFontMetrics metrics(font);
    for (int i = 0; i < 35000; i += 7) {
        const QString text = u"sor %1"_s.arg(i);
        ASSERT_EQ(textmeasure::Width(font, text), metrics.horizontalAdvance(text)) << i;
    }
}

} // namespace framework_controls_textmeasure_test
} // namespace
