/*
 * Sets controls into the shared columns of a page from top to bottom. The caption and date
 * functions return the next free row, which a page hands on to the following call and at last to
 * PlaceBottomBoxes.
 */
#include "request/pages/pageplaces.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"

#include <QFont>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace pageplaces {

int PlaceCaption(TkyLabel *caption, int top, bool bold)
{
    // Set before the height is measured, as bold text may wrap sooner.
    if (bold) {
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
    }
    caption->setWordWrap(true);
    caption->setGeometry(Left, top, Width, caption->heightForWidth(Width));
    // QRect's bottom is top + height - 1: top 10 and height 19 give 28, so the next row is 33.
    return caption->geometry().bottom() + 1 + 4;
}

int PlaceDateRow(TkyLabel *caption, QWidget *date, int top, int gap)
{
    caption->setGeometry(Left, top + 2, CaptionWidth, 19);
    date->move(Left + CaptionWidth, top);
    return std::max(caption->geometry().bottom(), date->geometry().bottom()) + 1 + gap;
}

void PlaceBottomBoxes(QWidget *page, QWidget *deletedBox, QWidget *continueBox, int top)
{
    if (deletedBox)
        deletedBox->setGeometry(Left, top, 100, 19);
    continueBox->setGeometry(Left + Width - 110, top, 110, 19);
    // The width comes to 80 + 592 + 8 = 680, which is PageWidth.
    page->resize(Left + Width + 8, continueBox->geometry().bottom() + 1 + 8);
}

} // namespace pageplaces

} // namespace request
