/*
 * Builds the labels and input controls of a page and fits them to their captions. Each maker
 * creates its control as a child of the widget passed in, which thereby owns it; some take
 * coordinates, others only set an object name and leave the placing to the caller. The fitting
 * functions read geometry that is already set, so they belong after the placing: a row's label is
 * found by its position, and a caption that grows pushes down what stands below it. The handlers
 * connected here end with the controls they serve.
 */
#include "framework/paper/pagedesign.h"

#include "framework/controls/crbase.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/textmeasure.h"

#include <QTextCursor>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace pagedesign {

namespace {

constexpr int RowHeight = 22; // a single-line control

} // namespace

TkyLabel *Label(QWidget *parent, const QString &text, int x, int y, int width, int height)
{
    auto *label = new TkyLabel(text, parent);
    // A height of 19 is one line and does not wrap; from 20 on the text may break.
    label->setWordWrap(height > 19);
    // Zero or less asks for the text's own width: a text measuring 100 pixels gets a label of 104.
    if (width <= 0)
        width = textmeasure::Width(label->font(), text) + 4;
    label->setGeometry(x, y, width, height);
    return label;
}

TkyLabel *Label(QWidget *page, const QString &text, const char *name)
{
    auto *label = new TkyLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

TkyCheckBox *CheckBox(QWidget *parent, const QString &caption, const QString &checked,
                      const QString &unchecked, int x, int y, int width)
{
    auto *box = new TkyCheckBox(parent);
    box->SetCaption(caption);
    box->SetTxtChecked(checked);
    box->SetTxtUnchecked(unchecked);
    // Room for the caption and twice the box: a caption of 80 with a box of 13 gives 80 + 26 + 16
    // = 122.
    if (width <= 0)
        width = textmeasure::Width(box->font(), caption) + 2 * box->BoxSize() + 16;
    box->setGeometry(x, y, width, 19);
    return box;
}

TkyCheckBox *CaptionedBox(QWidget *page, const QString &caption, const char *name)
{
    auto *box = new TkyCheckBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->SetCaption(caption);
    box->SetAlignment(taLeftJustify);
    return box;
}

TkyCheckBox *DeletedBox(QWidget *page, const char *name)
{
    TkyCheckBox *box = CaptionedBox(page, u"Törölve:"_s, name);
    box->SetTxtChecked(u"true"_s);
    box->SetTxtUnchecked(u"false"_s);
    return box;
}

TkyEdit *Edit(QWidget *parent, int x, int y, int width, int maxLength, bool upper)
{
    auto *edit = new TkyEdit(parent);
    edit->setGeometry(x, y, width, RowHeight);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (upper)
        KeepCase(edit, true);
    return edit;
}

TkyMemo *Memo(QWidget *parent, int x, int y, int width, int height, int maxLength)
{
    auto *memo = new TkyMemo(parent);
    memo->setGeometry(x, y, width, height);
    if (maxLength > 0) {
        // A limit of typing: a text given (a stored value) is shown whole, however long, and
        // typing makes the text no longer than the limit or than the text given. What goes over
        // is what was just typed or pasted, before the caret.
        auto room = std::make_shared<qsizetype>(maxLength);
        // The handler holds the room by shared pointer, so the value outlives this call and lasts
        // as long as the connection.
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxLength, room] {
            // The document counts its closing paragraph separator too: an empty memo has a
            // characterCount of 1.
            const qsizetype length = memo->document()->characterCount() - 1;
            // With a limit of 100, a given text of 130 makes the room 130, and a later one of 40
            // sets it back to 100. Deleting by hand leaves the room as it is.
            if (memo->SettingText()) {
                *room = std::max<qsizetype>(maxLength, length);
                return;
            }
            if (length <= *room)
                return;
            QTextCursor over = memo->textCursor();
            over.clearSelection();
            // With a room of 100, a length of 103 and the caret at 50, the characters at 47 to 49
            // go. The count is capped by the caret's position, since nothing stands before the
            // start of the text.
            over.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor,
                              int(std::min<qsizetype>(length - *room, over.position())));
            over.removeSelectedText(); // comes back here, within the room
        });
    }
    return memo;
}

TkyDate *Date(QWidget *parent, int x, int y)
{
    auto *date = new TkyDate(parent);
    date->move(x, y);
    return date;
}

TkyInfo *Info(QWidget *parent, const QStringList &hintLines, int x, int y)
{
    auto *info = new TkyInfo(parent);
    info->SetFormattedHint(hintLines);
    info->move(x, y);
    return info;
}

void KeepCase(TkyEdit *edit, bool upper)
{
    // QLineEdit emits textEdited for the user's edits and not for setText, so this does not recase
    // a value the program sets.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, upper](const QString &text) {
        const QString cased = upper ? text.toUpper() : text.toLower();
        if (text == cased)
            return;
        // Setting the text sends the caret to the end, so its place is read before and restored
        // after; otherwise typing in the middle would jump.
        const int caret = edit->cursorPosition();
        edit->SetText(cased);
        edit->setCursorPosition(caret);
    });
}

int RightOf(const QWidget *control, int gap)
{
    // QRect::right() is the last column inside the rectangle, hence the 1: a control at 10, 50
    // wide, with a gap of 5 gives 59 + 1 + 5 = 65.
    return control->geometry().right() + 1 + gap;
}

void PlaceAfter(TkyLabel *label, QWidget *control, int gap)
{
    // The label is sized first because the control's new place is taken from its right edge.
    label->adjustSize();
    control->move(RightOf(label, gap), control->y());
}

void SetRowCaption(QWidget *control, const QString &caption)
{
    QWidget *block = control->parentWidget();
    if (!block)
        return;
    // Direct children only: positions are compared below, and those of deeper labels are relative
    // to another parent.
    const QList<TkyLabel *> labels = block->findChildren<TkyLabel *>(Qt::FindDirectChildrenOnly);
    for (TkyLabel *label : labels) {
        // The label must have exactly the control's y and end left of it; the first such label is
        // taken, and without one nothing changes.
        if (label->y() == control->y() && label->geometry().right() < control->x()) {
            label->setText(caption);
            label->setToolTip(caption);
            // A caption longer than its column wraps and the row takes its lines: cut short,
            // two captions of a block could read alike, on paper above all.
            if (textmeasure::Width(label->font(), caption) > label->contentsRect().width()) {
                // Wrapping has to be on before the fitting, as CaptionHeight finds no shortfall in
                // a label that does not wrap.
                label->setWordWrap(true);
                FitCaptionHeight(label);
            }
            return;
        }
    }
}

// Adds what the wrapped text lacks inside the control to its whole height, so margins stay: a
// label 25 high with 19 inside and a text of 38 needs 25 + 19 = 44. A control without a wrapping
// caption, or with room to spare, returns its present height.
int CaptionHeight(const QWidget *control)
{
    int shortfall = 0;
    if (const auto *label = qobject_cast<const QLabel *>(control);
        label && label->wordWrap() && !label->text().isEmpty()) {
        const QRect room = label->contentsRect();
        shortfall = textmeasure::BoundingRect(label->font(), room,
                                              Qt::TextWordWrap | label->alignment(), label->text())
                        .height() -
                    room.height();
    } else if (const auto *box = qobject_cast<const TCRBase *>(control);
               box && box->WordWrap() && !box->Caption().isEmpty()) {
        // The caption keeps a pixel free above and below its lines.
        shortfall = box->CaptionTextRect().height() + 2 - box->CaptionArea().height();
    }
    return control->height() + std::max(0, shortfall);
}

void FitCaptionHeight(QWidget *control)
{
    const int growth = CaptionHeight(control) - control->height();
    if (growth <= 0)
        return;
    QWidget *parent = control->parentWidget();
    if (parent) {
        // The siblings are moved while the control still has its old height, because its present
        // bottom edge decides which of them stand below. The parent then grows by the same amount,
        // but the parent's own siblings are not moved here.
        MoveControlsBelow(parent, control->geometry().bottom() + 1, growth);
        parent->resize(parent->width(), parent->height() + growth);
    }
    control->resize(control->width(), control->height() + growth);
}

// The page may become narrower as well as wider. With minWidth 300 and margin 10, a child at 40
// that is 300 wide makes it 350; hidden children count too.
void FitWidth(QWidget *page, int minWidth, int margin, const QWidget *skip)
{
    int right = minWidth;
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != skip)
            right = std::max(right, RightOf(child, margin));
    page->resize(right, page->height());
}

void FillWordsOnChange(TkyNumEdit *number, TkyEdit *words, std::function<bool()> active)
{
    // The condition is asked at each change, so filling can be switched on and off later; an empty
    // function means it is always on. With words as the context object, the connection ends when
    // either edit is freed.
    QObject::connect(number, &QLineEdit::textChanged, words,
                     [number, words, active = std::move(active)] {
                         if (!active || active())
                             FillAmountInWords(number, words);
                     });
}

} // namespace pagedesign
