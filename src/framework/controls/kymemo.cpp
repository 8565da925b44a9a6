#include "framework/controls/kymemo.h"

#include "framework/boundmessages.h"
#include "framework/controls/controlpalette.h"
#include "framework/controls/kygrowingparent.h"
#include "framework/controls/printable.h"
#include "framework/controls/printfit.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The document's own margin. The viewport takes the rest of the text inset, except one pixel at
// the bottom: the plain text edit scrolls unless one pixel more than the text shows.
constexpr int kDocumentMargin = 1;

// The text with every line break as LF, the form the document takes.
QString WithLineFeeds(const QString &value)
{
    static const QRegularExpression lineBreak(u"\r\n|\r"_s);
    QString text = value;
    return text.replace(lineBreak, u"\n"_s);
}

// Text laid out word by word pays, on every line a run without a space fills, for the whole rest
// of the run: the time grows with the square of the run's length (a run of 100,000 letters took
// more than a second a layout, and one again at every key). No word of a document comes near
// this many letters; a text with a longer run breaks its lines anywhere, which costs the same for
// any run.
constexpr qsizetype kLongestRunWrappedAtWords = 256;

bool HasOverlongRun(const QString &text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace())
            run = 0;
        else if (++run > kLongestRunWrappedAtWords)
            return true;
    }
    return false;
}

} // namespace

TkyMemo::TkyMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , TkyTextInput(this, TkyColors::Edits())
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{
    setFrameShape(QFrame::NoFrame);
    setFont(DefaultControlFont());
    static TControlPalette black;
    setPalette(black.Over(palette(), {{QPalette::Active, QPalette::Text, Qt::black},
                                      {QPalette::Inactive, QPalette::Text, Qt::black}}));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(kDocumentMargin);
    resize(185, 48); // four times the default font's 12 points
    UpdateTextMargins();
    ApplyLook();
    // No signal blocking: a handler ignores the echo of its own SetXMLValue.
    connect(this, &QPlainTextEdit::textChanged, this, &TkyMemo::Change);
}

TkyMemo::~TkyMemo()
{
    // The base class may still change the document while it goes; nobody is told then.
    disconnect(this, &QPlainTextEdit::textChanged, this, &TkyMemo::Change);
}

// ---- the text ---------------------------------------------------------------------------------

void TkyMemo::SetText(const QString &value)
{
    const QScopedValueRollback setting(FSettingText, true);
    // An empty memo told to be empty is not cleared again, which would lay its document out anew
    // (a new request tells every memo so); it ends as setPlainText leaves it: unmodified, with
    // nothing to undo, and textChanged tells the handlers through Change.
    if (value.isEmpty() && document()->isEmpty()) {
        document()->clearUndoRedoStacks();
        document()->setModified(false);
        emit textChanged();
        return;
    }
    // A text with a long run is laid out anywhere from the start; back to words only once the
    // old text is gone (Change), which would otherwise be laid out at words once more.
    const QString text = WithLineFeeds(value);
    if (HasOverlongRun(text))
        FitWrapModeTo(text);
    setPlainText(text); // tells the handlers through Change
}

void TkyMemo::FitWrapModeTo(const QString &text)
{
    const QTextOption::WrapMode mode = HasOverlongRun(text)
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

void TkyMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const TEntry entry = EntryStart();
    // More than a whole value never goes in, so a huge paste is not laid out before it is cut.
    QString text = source->text();
    const bool shortened = text.size() > MaxDocumentValueLength;
    if (shortened) {
        text.truncate(MaxDocumentValueLength);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    // A pasted run too long to wrap at words is laid out anywhere from the start; Change then
    // fits the mode to the whole text.
    if (HasOverlongRun(text))
        FitWrapModeTo(text);
    if (shortened) {
        QMimeData fitting;
        fitting.setText(text);
        QPlainTextEdit::insertFromMimeData(&fitting);
    } else {
        QPlainTextEdit::insertFromMimeData(source);
    }
    qsizetype taken = KeepValueWithinBound(entry);
    if (taken < 0 && shortened)
        taken = text.size();
    if (taken >= 0)
        ShowWarning(ValueBoundMessage(FieldCaption(), taken));
}

TkyMemo::TEntry TkyMemo::EntryStart() const
{
    const QTextCursor cursor = textCursor();
    return {cursor.selectionStart(),
            document()->characterCount() - (cursor.selectionEnd() - cursor.selectionStart())};
}

qsizetype TkyMemo::KeepValueWithinBound(const TEntry &entry)
{
    const int from = entry.From;
    QTextCursor cursor = textCursor();
    int to = cursor.position();
    if (to <= from || document()->characterCount() <= entry.KeptLength)
        return -1; // nothing entered: a deletion, a move
    qsizetype excess = GetXMLValue().size() - MaxDocumentValueLength;
    if (excess <= 0)
        return -1;
    cursor.joinPreviousEditBlock();
    while (excess > 0 && to > from) {
        // Each character taken back shortens the value by one, a line break by two (CR LF).
        const QString raw = document()->toRawText();
        int start = to;
        for (qsizetype weight = 0; weight < excess && start > from; --start) {
            const QChar c = raw.at(start - 1);
            weight += (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) ? 2 : 1;
        }
        cursor.setPosition(start);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        to = start;
        excess = GetXMLValue().size() - MaxDocumentValueLength;
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    return to - from;
}

void TkyMemo::SetWordWrap(bool value)
{
    setLineWrapMode(value ? WidgetWidth : NoWrap);
}

Qt::Alignment TkyMemo::Alignment() const
{
    return document()->defaultTextOption().alignment();
}

void TkyMemo::SetAlignment(Qt::Alignment value)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(value);
    document()->setDefaultTextOption(option);
}

void TkyMemo::Change()
{
    // What XML cannot hold (a pasted control character) is dropped before anyone hears of it;
    // the removal comes back here with the clean text.
    const QString raw = document()->toRawText();
    const QList<qsizetype> dropped = NonXmlPositions(raw);
    if (!dropped.isEmpty()) {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        for (const qsizetype position : dropped) { // last first, so the others stay put
            cursor.setPosition(int(position));
            cursor.setPosition(int(position) + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.endEditBlock();
        return;
    }
    FitWrapModeTo(raw);
    NotifyTextChanged();
    emit Changed();
    if (FAutoHeight)
        AdjustHeight();
}

QString TkyMemo::ShownText() const
{
    // The raw text, because the plain one turns no-break spaces into spaces.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QString TkyMemo::GetXMLValue()
{
    if (KeepsSetValue())
        return *FSetValue;
    FSetValue.reset();
    return XMLText(ShownText().replace(u'\n', u"\r\n"_s));
}

void TkyMemo::SetXMLValue(const QString &value)
{
    FSetValue = value;
    FShownForSetValue = WithLineFeeds(value);
    SetText(value);
    FShownForSetValue = ShownText();
}

bool TkyMemo::KeepsSetValue() const
{
    return FSetValue && ShownText() == FShownForSetValue;
}

// ---- changed mark and popup -------------------------------------------------------------------

void TkyMemo::SetVáltozott(bool value)
{
    if (!StoreVáltozott(value))
        return;
    if (FAfterVáltozott)
        FAfterVáltozott(this);
    viewport()->update();
}

void TkyMemo::contextMenuEvent(QContextMenuEvent *event)
{
    if (!PopupHighlighter(event))
        QPlainTextEdit::contextMenuEvent(event);
}

// ---- height -----------------------------------------------------------------------------------

void TkyMemo::SetAutoHeight(bool value)
{
    FAutoHeight = value;
    FGrowsWithText = false;
    if (value)
        AdjustHeight();
}

void TkyMemo::SetGrowsWithText(bool value)
{
    FGrowsWithText = value;
    FAutoHeight = value;
    FFormHeight = -1;
}

qreal TkyMemo::LayOutText(const QString &text, qreal width,
                          const std::function<void(QTextLayout &, qreal)> &draw) const
{
    return LayOutTextIn(font(), text, width, draw);
}

qreal TkyMemo::LayOutTextIn(const QFont &font, const QString &text, qreal width,
                            const std::function<void(QTextLayout &, qreal)> &draw) const
{
    // Laid out line by line as the memo's document lays out its paragraphs, so that the measured
    // height is the height the text takes on screen, also while the memo is hidden and its own
    // layout waits for a width.
    QTextOption option(Alignment());
    option.setWrapMode(WordWrap() ? wordWrapMode() : QTextOption::NoWrap);
    qreal height = 0;
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        const qreal top = height;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(std::max<qreal>(width, 0));
            line.setPosition(QPointF(0, height - top));
            height += line.height();
            if (line.leading() < 0)
                height += std::ceil(line.leading());
        }
        layout.endLayout();
        if (draw)
            draw(layout, top);
    }
    return height;
}

qreal TkyMemo::LineHeight() const
{
    // Every memo of a page asks for it when it is made and at every paint; it depends on the font
    // alone, so each font is laid out once. A font in pixels measures alike on every screen.
    static QHash<std::pair<QFont, int>, qreal> heights;
    std::pair<QFont, int> key{font(), font().pixelSize() > 0 ? 0 : logicalDpiY()};
    if (const auto found = heights.constFind(key); found != heights.cend())
        return *found;
    const qreal height = LayOutText(u"A"_s, 1000);
    if (heights.size() >= 64)
        heights.clear();
    heights.insert(std::move(key), height);
    return height;
}

int TkyMemo::MeasureTextHeight() const
{
    const QString text = ShownText();
    // An empty memo is one line high.
    const qreal textHeight =
        text.isEmpty() ? LineHeight() : LayOutText(text, FormattingRect().width());
    // The text inset above and below the text: 8 pixels in all.
    return int(std::ceil(textHeight)) + 2 * kTextInset;
}

void TkyMemo::AdjustHeight()
{
    int measured = MeasureTextHeight();
    if (FGrowsWithText) {
        if (FFormHeight < 0)
            FFormHeight = height();
        measured = std::max(measured, FFormHeight);
    }
    const int heightChange = measured - height();
    if (heightChange == 0)
        return;
    const bool hadFocus = hasFocus();
    const int heightBefore = height();
    GrowParent(heightChange);
    // Whatever the parent's growth did to the memo's height stays added to the measured one.
    resize(width(), measured + (height() - heightBefore));
    update();
    if (FOnHeightChanged)
        FOnHeightChanged(this, heightChange);
    if (hadFocus && !hasFocus() && isEnabled() && isVisible())
        setFocus(Qt::OtherFocusReason);
}

void TkyMemo::GrowParent(int heightChange)
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    MoveControlsBelow(parent, y() + height(), heightChange);
    if (auto *growing = dynamic_cast<IkyGrowingParent *>(parent))
        growing->IncreaseHeightBy(heightChange);
    else
        parent->resize(parent->width(), parent->height() + heightChange);
}

// ---- look -------------------------------------------------------------------------------------

void TkyMemo::UpdateTextMargins()
{
    const int side = kTextInset - kDocumentMargin;
    setViewportMargins(side, side, side + RightReserve(), side - 1);
}

QRect TkyMemo::FormattingRect() const
{
    return rect().adjusted(kTextInset, kTextInset, -kTextInset - RightReserve(), -kTextInset);
}

int TkyMemo::RuleSpacing() const
{
    // The height of a laid-out line rather than of the font, so that the rules stay under the
    // lines also with a font whose leading is not zero.
    return int(std::ceil(LineHeight()));
}

void TkyMemo::DrawRules(QPainter &painter, const QRect &area, const QColor &color, bool darken,
                        int spacing) const
{
    if (spacing <= 0)
        spacing = RuleSpacing();
    if (spacing <= 0)
        return;
    painter.save();
    // Darkening keeps the rules visible on every state colour and over the text's descenders.
    if (darken && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(QPen(color, std::max(1, spacing * 3 / 54)));
    for (int y = area.top() + spacing - 1; y <= area.bottom(); y += spacing)
        painter.drawLine(area.left(), y, area.right(), y);
    painter.restore();
}

bool TkyMemo::event(QEvent *event)
{
    const bool result = QPlainTextEdit::event(event);
    // The border, and the strip between it and the viewport, lie on the memo itself.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        const QRect inner =
            rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
        painter.setClipRegion(QRegion(inner).subtracted(QRegion(viewport()->geometry())));
        painter.fillRect(inner, StateColor());
        painter.setClipping(false);
        DrawBorder(painter);
    }
    return result;
}

void TkyMemo::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    DrawRules(painter, FormattingRect().translated(-viewport()->pos()),
              ColorFromBGR(kyColor::FrameGrey), true);
}

void TkyMemo::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    viewport()->update(); // the rules stay where they are while the text scrolls
}

void TkyMemo::ApplyLook()
{
    TkyAppearance::ApplyLook();
    viewport()->update();
}

void TkyMemo::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !FWantReturns) {
        if (event->modifiers() != Qt::ControlModifier) {
            event->ignore(); // for the window, as in an edit
            return;
        }
        QKeyEvent plain(event->type(), key, Qt::NoModifier, u"\r"_s);
        const TEntry entry = EntryStart();
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        RefuseTypedPastBound(entry);
        return;
    }
    const TEntry entry = EntryStart();
    QPlainTextEdit::keyPressEvent(event);
    RefuseTypedPastBound(entry);
}

void TkyMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const TEntry entry = EntryStart();
    QPlainTextEdit::inputMethodEvent(event);
    RefuseTypedPastBound(entry);
}

void TkyMemo::RefuseTypedPastBound(const TEntry &entry)
{
    if (KeepValueWithinBound(entry) >= 0)
        ShowWarning(ValueBoundMessage(FieldCaption(), -1));
}

void TkyMemo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    LookFocusIn();
}

void TkyMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    LookFocusOut();
}

void TkyMemo::enterEvent(QEnterEvent *event)
{
    QPlainTextEdit::enterEvent(event);
    LookMouseEnter();
}

void TkyMemo::leaveEvent(QEvent *event)
{
    QPlainTextEdit::leaveEvent(event);
    LookMouseLeave();
}

void TkyMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        LookEnabledChanged();
}

// ---- printing ---------------------------------------------------------------------------------

void TkyMemo::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    painter->save();
    painter->translate(x, y);
    const QRect area = FormattingRect();
    const QString text = ShownText();
    // The lines the box holds, a line's descenders below its last rule counted in.
    const qreal room = area.height() + 1;
    const QFont printed = printfit::LargestFitting(
        font(), [&](const QFont &f) { return LayOutTextIn(f, text, area.width()) <= room; });
    // The rules lie under the lines as they print: smaller letters, closer rules.
    DrawRules(*painter, area, Qt::black, false,
              printed == font() ? 0 : int(std::ceil(LayOutTextIn(printed, u"A"_s, 1000))));
    painter->setPen(Qt::black);
    // Within the box the text keeps to it; lines the box cannot hold print on below it.
    if (LayOutTextIn(printed, text, area.width()) <= room)
        painter->setClipRect(area.adjusted(0, 0, 0, 1), Qt::IntersectClip);
    LayOutTextIn(printed, text, area.width(), [&](QTextLayout &layout, qreal top) {
        layout.draw(painter, QPointF(area.left(), area.top() + top));
    });
    painter->restore();
}

#include "moc_kymemo.cpp"
