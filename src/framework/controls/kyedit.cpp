#include "framework/controls/kyedit.h"

#include "framework/controls/controlpalette.h"
#include "framework/controls/nonxmlinput.h"
#include "framework/controls/printable.h"
#include "framework/controls/printfit.h"
#include "framework/controls/typinglimit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <functional>

TkyEdit::TkyEdit(QWidget *parent)
    : QLineEdit(parent)
    , TkyTextInput(this, TkyColors::Edits())
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{
    setFrame(false);
    setFont(DefaultControlFont());
    // The look's face with the text colours in one palette: ApplyLook finds it shown.
    static TControlPalette look;
    setPalette(look.Over(palette(), {{QPalette::Active, QPalette::Text, Qt::black},
                                     {QPalette::Inactive, QPalette::Text, Qt::black},
                                     {QPalette::All, QPalette::Base, StateColor()}}));
    resize(121, 26);
    UpdateTextMargins();
    ApplyLook();
    // No signal blocking: a handler ignores the echo of its own SetXMLValue.
    connect(this, &QLineEdit::textChanged, this, &TkyEdit::Change);
}

TkyEdit::~TkyEdit() = default;

void TkyEdit::SetText(const QString &value)
{
    // The length limit is for typing: a text given is shown whole, however long.
    SetWholeText(this, value);
    NotifyTextChanged();
}

void TkyEdit::Change()
{
    // What XML cannot hold (a pasted control character) is dropped before anyone hears of it;
    // setting the clean text comes back here.
    if (DropNonXmlCharacters(this))
        return;
    NotifyTextChanged();
}

QString TkyEdit::GetXMLValue()
{
    if (const QString *set = UneditedSetValue())
        return *set;
    return XMLText(GetText());
}

void TkyEdit::RememberSetValue(const QString &value)
{
    FSetValue = value;
    FShownForSetValue = GetText();
}

const QString *TkyEdit::UneditedSetValue() const
{
    return FSetValue && GetText() == FShownForSetValue ? &*FSetValue : nullptr;
}

void TkyEdit::SetXMLValue(const QString &value)
{
    // An empty edit told to be empty keeps its state: setting the text again would lay it out
    // anew and move its caret (a new request tells every edit so). The listeners hear of it.
    if (value.isEmpty() && text().isEmpty()) {
        RememberSetValue(value);
        setModified(false);
        NotifyTextChanged();
        return;
    }
    // A value from the document shows from its first character, as it prints (QLineEdit would
    // scroll to its end); the same value again leaves the caret where the user has it.
    const bool differs = text() != value;
    const int caret = cursorPosition();
    SetText(value);
    RememberSetValue(value);
    setCursorPosition(differs ? 0 : std::min(caret, int(text().size())));
}

void TkyEdit::SetVáltozott(bool value)
{
    if (StoreVáltozott(value))
        update();
}

void TkyEdit::SetDefaultLook(bool value)
{
    if (FDefaultLook == value)
        return;
    FDefaultLook = value;
    setFrame(value);
    if (value) {
        // The platform's field colours of each state: a disabled field is grey as the others.
        QPalette palette = this->palette();
        const QPalette platform = QApplication::palette(this);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, platform.color(group, QPalette::Base));
        setPalette(palette);
    }
    UpdateTextMargins();
    ApplyLook();
}

void TkyEdit::ApplyLook()
{
    if (FDefaultLook)
        update();
    else
        TkyAppearance::ApplyLook();
}

void TkyEdit::UpdateTextMargins()
{
    const int border = FDefaultLook ? 0 : kBorderWidth;
    setTextMargins(border, border, border + RightReserve(), border);
}

QRect TkyEdit::FormattingRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins());
}

int TkyEdit::RulePenWidth() const
{
    return std::max(1, height() / 26);
}

int TkyEdit::UnderlineY() const
{
    // Where QLineEdit puts the first text line, one pixel off the text area at top or bottom.
    const QRect area = FormattingRect();
    const int lineHeight = fontMetrics().height();
    int textTop;
    switch (alignment() & Qt::AlignVertical_Mask) {
    case Qt::AlignTop:
        textTop = area.y() + 1;
        break;
    case Qt::AlignBottom:
        textTop = area.y() + area.height() - lineHeight - 1;
        break;
    default:
        textTop = area.y() + (area.height() - lineHeight + 1) / 2;
        break;
    }
    return textTop + FontTextHeight(font());
}

void TkyEdit::DrawUnderline(QPainter &painter, const QColor &color, bool darken) const
{
    painter.save();
    // Darkening keeps the line visible on every state colour and over the text's descenders.
    if (darken && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(QPen(color, RulePenWidth()));
    const QRect area = FormattingRect();
    const int y = UnderlineY();
    painter.drawLine(area.left(), y, area.right(), y);
    painter.restore();
}

void TkyEdit::paintEvent(QPaintEvent *event)
{
    if (FDefaultLook) {
        QLineEdit::paintEvent(event);
        return;
    }
    {
        QPainter background(this);
        background.fillRect(rect(), StateColor());
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawUnderline(painter, ColorFromBGR(kyColor::FrameGrey), true);
    DrawBorder(painter);
}

void TkyEdit::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    painter->save();
    painter->translate(x, y);
    painter->setFont(font());
    painter->setPen(Qt::black);
    if (!FDefaultLook)
        DrawUnderline(*painter, Qt::black, false);
    painter->setPen(Qt::black);
    const QRect room = FormattingRect();
    const QString value = text();
    const int align = int(alignment() & Qt::AlignHorizontal_Mask);
    QPaintDevice *device = painter->device();
    const QFont single = PrintedFont(font(), value, room.width(), device);
    if (PrintedTextWidth(single, value, device) <= room.width()) {
        painter->setFont(single);
        painter->drawText(room, align | Qt::AlignVCenter | Qt::TextSingleLine, value);
        painter->restore();
        return;
    }
    // Too long for one line in letters paper shows readably: the text wraps within the edit's
    // box, in the largest letters that let it, every line above the ruled line (its last line's
    // descenders included).
    const int ruleTop = UnderlineY() - RulePenWidth() / 2;
    const QRect box(room.left(), 0, room.width(), ruleTop - 1);
    const auto layOut = [&](const QFont &f, const std::function<void(QTextLayout &)> &draw) {
        QTextLayout layout(value, f, device);
        QTextOption option{Qt::Alignment(align)};
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal lines = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            line.setPosition(QPointF(0, lines));
            lines += line.height();
        }
        layout.endLayout();
        if (draw)
            draw(layout);
        return lines;
    };
    const QFont wrapped = printfit::LargestFitting(
        single, [&](const QFont &f) { return layOut(f, {}) <= box.height(); });
    const qreal needed = layOut(wrapped, {});
    if (needed > box.height()) {
        // Not even that holds it (a value far longer than its field was made for): one line
        // in letters as small as it takes, so that paper still holds all of it.
        QFont tiny = single;
        for (qreal size = printfit::PixelSize(single) - 0.5;
             size >= 1 && PrintedTextWidth(tiny, value, device) > room.width(); size -= 0.5)
            tiny = printfit::WithPixelSize(single, size);
        painter->setFont(tiny);
        painter->drawText(room, align | Qt::AlignVCenter | Qt::TextSingleLine, value);
        painter->restore();
        return;
    }
    // The lines stand on the rule as handwriting would, a blank row between them and the rule.
    const qreal top = box.top() + std::max<qreal>(0, box.height() - needed);
    painter->setPen(Qt::black);
    layOut(wrapped, [&](QTextLayout &layout) { layout.draw(painter, QPointF(box.left(), top)); });
    painter->restore();
}

qreal TkyEdit::PrintedTextWidth(const QFont &font, const QString &text, QPaintDevice *device)
{
    qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    if (device)
        advance = std::max(advance, QFontMetricsF(font, device).horizontalAdvance(text));
    return advance;
}

QFont TkyEdit::PrintedFont(const QFont &font, const QString &text, int width, QPaintDevice *device)
{
    if (width <= 0)
        return font;
    return printfit::LargestFitting(
        font, [&](const QFont &f) { return PrintedTextWidth(f, text, device) <= width; });
}

void TkyEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    LookFocusIn();
    update();
}

void TkyEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Left for another control, a long text shows from its first character again, as it prints.
    SettleLeftEdit(this, event);
    LookFocusOut();
    update();
}

void TkyEdit::enterEvent(QEnterEvent *event)
{
    QLineEdit::enterEvent(event);
    LookMouseEnter();
    update();
}

void TkyEdit::leaveEvent(QEvent *event)
{
    QLineEdit::leaveEvent(event);
    LookMouseLeave();
    update();
}

void TkyEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        LookEnabledChanged();
        update();
    }
}

void TkyEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (PopupHighlighter(event))
        return;
    // Qt's own menu, with its paste going through PasteFromClipboard so that a subclass's paste
    // rules hold there too.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(pasteCaption)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { PasteFromClipboard(); });
        }
    }
    menu->popup(event->globalPos());
    event->accept();
}

#include "moc_kyedit.cpp"
