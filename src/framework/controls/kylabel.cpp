#include "framework/controls/kylabel.h"

#include "framework/controls/controlpalette.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/printable.h"

#include <QPainter>
#include <QStyle>

TkyLabel::TkyLabel(QWidget *parent)
    : TkyLabel(QString(), parent)
{}

TkyLabel::TkyLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{
    // The text comes last, so it is laid out once, as plain text in its font.
    setFont(DefaultControlFont());
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    static TControlPalette black;
    setPalette(black.Over(palette(), {{QPalette::All, QPalette::WindowText, Qt::black}}));
    // Its own roles wherever it stands: on a scroll area's viewport (the paper) a label would
    // take the viewport's edit roles and paint neither its text colour nor its background.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setText(text);
}

void TkyLabel::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    painter->save();
    painter->translate(x, y);
    painter->setClipRect(rect(), Qt::IntersectClip); // as on screen: nothing outside the label
    painter->setFont(font());
    // Laid out as QLabel lays out plain text.
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(painter, area, flags, black, true, text(), QPalette::WindowText);
    painter->restore();
}
