/*
 * Shows one wording of a clause as selectable text and joins several of them into a group that
 * acts as a single input control. Choices by mouse, key, program or XML all end in StoreChecked,
 * which updates the option and then notifies through the group, or directly when the option stands
 * alone. Layout is shared too: a changed label makes the group measure its widest label and lay
 * out every member again. The highlight mark travels both ways between member and group, with
 * FSpreading stopping the echo.
 */
#include "framework/controls/kychecktext.h"

#include "framework/controls/dmhighlighter.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/printable.h"
#include "framework/controls/textmeasure.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QFont DefaultCheckTextFont()
{
    QFont font(u"Times New Roman"_s);
    font.setPixelSize(16);
    return font;
}

constexpr int kTextFlags = Qt::TextWordWrap; // word breaks, no prefix processing

} // namespace

// ---- TkyCheckText -------------------------------------------------------------------------------

TkyCheckText::TkyCheckText(QWidget *parent)
    : QWidget(parent)
    , TkyAppearance(this, TkyColors::CheckControls())
    , TkyBoundControl(this)
    , FPrintSettings(new TPrintable(
          this, [this](QPainter *painter, int x, int y) { DoPrintTo(painter, x, y); }))
{
    // Qt itself gives the focus only by the Tab key; mousePressEvent sets it for a click.
    setFocusPolicy(Qt::TabFocus);
    // Qt then leaves the background unfilled, and PaintBackground supplies it.
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(DefaultCheckTextFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    // A separate copy, so the underline that StoreChecked puts on the caption's font does not
    // reach the label.
    FNumberingFont = font();
    FNumberingFont.setItalic(true);
    CalculateRects();
}

TkyCheckText::~TkyCheckText()
{
    // The group holds plain pointers to its members. If the group was freed first, its destructor
    // has already cleared this pointer.
    if (FCheckTextGroup)
        FCheckTextGroup->Unsubscribe(this);
}

// The common end of SetChecked and SetCheckedNQ, called only for a real change. With followLook
// false, the underline and the highlight mark stay as they were.
void TkyCheckText::StoreChecked(bool value, bool followLook)
{
    if (FCheckTextGroup)
        FCheckTextGroup->UncheckSiblings(this);
    FChecked = value;
    if (followLook) {
        QFont f = font();
        f.setUnderline(value);
        setFont(f);
        if (value) {
            if (FCheckTextGroup && FCheckTextGroup->GetVáltozott())
                SetVáltozott(true);
        } else {
            SetVáltozott(false);
        }
    }
    // FChecked already has the new value here, and the event runs before the bound handlers are
    // told.
    if (FOnCheckChanged)
        FOnCheckChanged(this);
    // Handlers of a grouped clause are bound to the group, so they must hear from it and read its
    // value; a lone option tells its own.
    if (FCheckTextGroup)
        FCheckTextGroup->CheckTextChanged();
    else
        NotifyTextChanged();
    update();
}

void TkyCheckText::SetChecked(bool value)
{
    if (value != FChecked)
        StoreChecked(value, true);
}

void TkyCheckText::SetCheckedNQ(bool value)
{
    if (value != FChecked)
        StoreChecked(value, false);
}

void TkyCheckText::ToggleByUser()
{
    if (FClicksDisabled)
        return;
    // A click on the chosen option unchooses it, so a group can end up with no choice.
    SetChecked(!FChecked);
    if (FOnClick)
        FOnClick(this);
}

void TkyCheckText::SetTxtChecked(const QString &value)
{
    if (value == FTxtChecked)
        return;
    if (FCheckTextGroup)
        FCheckTextGroup->ValidateCheckvalue(value, FForcedEmpty);
    FTxtChecked = value;
}

void TkyCheckText::SetCheckTextGroup(TkyCheckTextGroup *value)
{
    if (value == FCheckTextGroup)
        return;
    if (FCheckTextGroup) {
        TkyCheckTextGroup *old = FCheckTextGroup;
        // The option forgets the old group before leaving it. That group then measures again, as
        // the widest label may just have gone: of labels 12 and 15 wide, losing the second lets
        // the captions move 3 pixels left.
        FCheckTextGroup = nullptr;
        old->Unsubscribe(this);
        old->RecalculateMaxNumberingWidth();
    }
    if (value) {
        value->Subscribe(this); // throws for a value the group already has
        FCheckTextGroup = value;
        value->Renumber();
    }
    RefreshLabelLayout();
}

void TkyCheckText::SetCaption(const QString &value)
{
    FCaption = value;
    // The label's width does not depend on the caption, so FCaptionRect still holds and only the
    // height needs measuring.
    if (FAutoHeight)
        AdjustHeight();
    update();
}

void TkyCheckText::SetAlignment(Qt::Alignment value)
{
    FAlignment = value;
    update();
}

void TkyCheckText::SetAutoHeight(bool value)
{
    if (value == FAutoHeight)
        return;
    FAutoHeight = value;
    AdjustHeight();
    update();
}

void TkyCheckText::SetNumberingValue(const QString &value)
{
    if (value == FNumberingValue)
        return;
    FNumberingValue = value;
    RefreshLabelLayout();
    update();
}

void TkyCheckText::SetNumberingFont(const QFont &value)
{
    FNumberingFont = value;
    RefreshLabelLayout();
}

void TkyCheckText::SetNumbered(bool value)
{
    // Switching labels off affects this option's own layout only; RecalculateMaxNumberingWidth
    // still counts its label for the others.
    FNumbered = value;
    if (value)
        RefreshLabelLayout();
    else
        CalculateRects();
}

void TkyCheckText::SetLeftBorder(int value)
{
    if (value == FLeftBorder)
        return;
    FLeftBorder = value;
    RefreshLabelLayout();
}

void TkyCheckText::SetNumberingBorder(int value)
{
    if (value == FNumberingBorder)
        return;
    FNumberingBorder = value;
    RefreshLabelLayout();
}

int TkyCheckText::NumberingWidth() const
{
    return textmeasure::Width(FNumberingFont, FNumberingValue);
}

// Call this after anything that can change the label's width or borders. In a group one wider
// label moves the captions of all members, so laying out this option alone would break their
// alignment.
void TkyCheckText::RefreshLabelLayout()
{
    if (FCheckTextGroup)
        FCheckTextGroup->RecalculateMaxNumberingWidth(); // also lays every member out again
    else
        CalculateRects();
}

void TkyCheckText::CalculateRects()
{
    const QRect client = rect();
    if (FNumbered) {
        const int labelWidth =
            FCheckTextGroup ? FCheckTextGroup->GetMaxNumberingWidth() : NumberingWidth();
        FNumberingRect = QRect(client.left(), client.top(), labelWidth, client.height())
                             .translated(FLeftBorder, 0);
    } else {
        FNumberingRect = QRect();
    }
    FCaptionRect = client;
    // QRect::right() is the last pixel inside, hence the first + 1. With a label width of 20 and
    // both borders 3, the label covers 3 to 22 and the caption starts at 22 + 1 + 3 + 1 = 27.
    if (FNumbered)
        FCaptionRect.setLeft(FNumberingRect.right() + 1 + FNumberingBorder + 1);
    // May resize the widget and so come back here through resizeEvent. The nested pass measures
    // the same width, finds the height already right and ends.
    if (FAutoHeight)
        AdjustHeight();
    update();
}

void TkyCheckText::AdjustHeight()
{
    // The width is held to at least 1 because a narrow widget can leave the caption none; the
    // large height lets the text wrap freely.
    const QRect measured =
        textmeasure::BoundingRect(font(), QRect(0, 0, std::max(1, FCaptionRect.width()), 100000),
                                  kTextFlags | FAlignment, FCaption);
    // A measured height of 0 leaves the size alone, and an equal height must not resize, as that
    // ends the round trip with CalculateRects.
    if (measured.height() > 0 && measured.height() != height())
        resize(width(), measured.height());
}

void TkyCheckText::SetFontsBold(bool value)
{
    // Starts from the current font, so the underline of a chosen option survives.
    QFont f = font();
    f.setBold(value);
    setFont(f);
    FNumberingFont.setBold(value);
}

void TkyCheckText::SetVáltozott(bool value)
{
    if (value == FVáltozott)
        return;
    FVáltozott = value;
    // A lone option tells its handlers itself. A member passes its mark up to the group, which
    // tells them and spreads the mark; while the group is spreading, the member must not call
    // back. FVáltozott is stored before this, so a chosen member reached again by the spread
    // returns at the top.
    if (!FCheckTextGroup) {
        NotifyTextChanged();
    } else if (!FCheckTextGroup->FSpreading) {
        FSettingVáltozott = true;
        FCheckTextGroup->SetVáltozott(value);
        FSettingVáltozott = false;
    }
    SetFontsBold(value);
    if (FHighlighter)
        FHighlighter->SetHighlighted(value);
    if (FAfterVáltozott)
        FAfterVáltozott(this);
    update();
}

void TkyCheckText::SetExtendedPopup(bool value)
{
    if (value == FExtendedPopup)
        return;
    FExtendedPopup = value;
    if (!value) {
        FHighlighter.reset();
        return;
    }
    if (!FHighlighter) {
        FHighlighter = std::make_unique<TdmHighlighter>(this);
        connect(FHighlighter->miHighlight, &QAction::triggered, this,
                [this] { SetVáltozott(true); });
        connect(FHighlighter->miNoHighlight, &QAction::triggered, this,
                [this] { SetVáltozott(false); });
        // The popup may be created after the mark was set, so it takes over the current one.
        FHighlighter->SetHighlighted(FVáltozott);
    }
}

void TkyCheckText::contextMenuEvent(QContextMenuEvent *event)
{
    // The highlight popup belongs to the chosen alternative only.
    if (FHighlighter && FChecked) {
        FHighlighter->Popup(event->globalPos());
        event->accept();
        return;
    }
    // QWidget ignores the event, so the parent gets the chance to show its own menu.
    QWidget::contextMenuEvent(event);
}

QString TkyCheckText::GetXMLValue()
{
    return FChecked ? FTxtChecked : FTxtUnchecked;
}

void TkyCheckText::SetXMLValue(const QString &value)
{
    // Any text other than TxtChecked unchecks; TxtUnchecked is not compared.
    SetChecked(value == FTxtChecked); // tells the subscribers when it changed
}

// ---- looks and painting -------------------------------------------------------------------------

void TkyCheckText::ApplyLook()
{
    // PaintBackground reads this stored colour, not the palette's base colour that the default
    // ApplyLook sets.
    FBackgroundColor = StateColor();
    update();
}

void TkyCheckText::PaintBackground(QPainter &painter)
{
    painter.fillRect(rect(), FBackgroundColor);
}

void TkyCheckText::PaintNumbering(QPainter &painter)
{
    if (!FNumbered || FNumberingValue.isEmpty())
        return;
    painter.save();
    painter.setFont(FNumberingFont);
    painter.setPen(Qt::black);
    painter.drawText(FNumberingRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     FNumberingValue);
    painter.restore();
}

void TkyCheckText::PaintCaption(QPainter &painter)
{
    painter.save();
    painter.setFont(font());
    painter.setPen(Qt::black);
    // Word wrap must match what AdjustHeight measured with, or the text could need more lines than
    // the height allows.
    painter.drawText(FCaptionRect, int(FAlignment) | Qt::AlignTop | kTextFlags, FCaption);
    painter.restore();
}

void TkyCheckText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!FPrinting)
        PaintBackground(painter);
    PaintNumbering(painter);
    PaintCaption(painter);
}

void TkyCheckText::DoPrintTo(QPainter *painter, int x, int y)
{
    if (!IsVisibleForPrinting(this))
        return;
    FPrinting = true;
    painter->save();
    // The rectangles are in widget coordinates, so a caption starting at 27 prints at 127 when x
    // is 100.
    painter->translate(x, y);
    PaintNumbering(*painter);
    PaintCaption(*painter);
    painter->restore();
    FPrinting = false;
}

void TkyCheckText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width moves the caption's right edge and can change its line breaks, and with
    // AutoHeight the height.
    CalculateRects();
}

void TkyCheckText::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !hasFocus()) {
        // A press on an option without the focus only gives it the focus.
        FClicksDisabled = true;
        setFocus(Qt::MouseFocusReason);
        FClicksDisabled = false;
        // The focus can be refused, and the press then goes no further.
        if (!hasFocus())
            return;
    }
    QWidget::mousePressEvent(event);
}

void TkyCheckText::mouseReleaseEvent(QMouseEvent *event)
{
    // The choice changes on release, and only inside the option, so dragging off before letting go
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ToggleByUser();
    QWidget::mouseReleaseEvent(event);
}

void TkyCheckText::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        ToggleByUser();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TkyCheckText::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    LookFocusIn();
    // Repeated after the trigger because SetSelType can ignore a change; the stored background is
    // then still refreshed from the state in force.
    ApplyLook();
}

void TkyCheckText::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    LookFocusOut();
    ApplyLook();
}

void TkyCheckText::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    LookMouseEnter();
    ApplyLook();
}

void TkyCheckText::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    LookMouseLeave();
    ApplyLook();
}

void TkyCheckText::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        LookEnabledChanged();
        ApplyLook();
    }
}

// ---- TkyCheckTextGroup --------------------------------------------------------------------------

TkyCheckTextGroup::TkyCheckTextGroup(QObject *owner)
    : QObject(owner)
    , TkyOptionGroup<TkyCheckText>(this)
{}

TkyCheckTextGroup::~TkyCheckTextGroup()
{
    // Members are not owned and may outlive the group; without this their destructors would call
    // Unsubscribe on a freed object.
    for (TkyCheckText *member : std::as_const(FMembers))
        member->FCheckTextGroup = nullptr;
}

void TkyCheckTextGroup::Renumber()
{
    // Labels follow the members' order in the list: with no prefix and the default postfix the
    // first is "a)". Each label that changes triggers a new layout of the group.
    for (qsizetype i = 0; i < FMembers.size(); ++i)
        FMembers.at(i)->SetNumberingValue(FNumberingPreFix + IntToLetters(int(i)) +
                                          FNumberingPostFix);
}

void TkyCheckTextGroup::RecalculateMaxNumberingWidth()
{
    int widest = 0;
    for (const TkyCheckText *member : std::as_const(FMembers))
        widest = std::max(widest, member->NumberingWidth());
    // Stored before the second loop, since CalculateRects reads it back. Labels 12 and 15 wide
    // both get a 15 wide rectangle, and with the default borders both captions start at 22.
    FMaxNumberingWidth = widest;
    for (TkyCheckText *member : std::as_const(FMembers))
        member->CalculateRects();
}

void TkyCheckTextGroup::SetNumberingPreFix(const QString &value)
{
    if (value == FNumberingPreFix)
        return;
    FNumberingPreFix = value;
    RecalculateMaxNumberingWidth();
}

void TkyCheckTextGroup::SetNumberingPostFix(const QString &value)
{
    if (value == FNumberingPostFix)
        return;
    FNumberingPostFix = value;
    RecalculateMaxNumberingWidth();
}

void TkyCheckTextGroup::SetVáltozott(bool value)
{
    if (value == FVáltozott)
        return;
    FVáltozott = value;
    NotifyTextChanged();
    // While this is set, a member changes its own mark, font and popup without calling back into
    // the group.
    FSpreading = true;
    // Iterates over a copy, because a member's AfterVáltozott event may change the membership.
    const QList<TkyCheckText *> members = FMembers;
    for (TkyCheckText *member : members) {
        member->FSettingVáltozott = true;
        // Setting the mark reaches only the chosen member; clearing it clears every member.
        member->SetVáltozott(value && member->GetChecked());
        member->FSettingVáltozott = false;
    }
    FSpreading = false;
}

void TkyCheckTextGroup::SetExtendedPopup(bool value)
{
    if (value == FExtendedPopup)
        return;
    FExtendedPopup = value;
    for (TkyCheckText *member : std::as_const(FMembers))
        member->SetExtendedPopup(value);
}

#include "moc_kychecktext.cpp"
