/*
 * Provides the common life cycle of the further pages and the builders that place their controls.
 * Constructors add the shared rows and set the flags, AfterConstruction hooks up the boxes,
 * AssignControls binds the item, and AdjustDocumentType adapts the page to the request kind.
 * FOwnDate, FContinue and FRegistrationRule are the state that steers these steps, so a page has
 * to set them while it is being built.
 */
#include "request/pages/kyaltfurtherpage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyshape.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "request/pages/kyaltpage.h"

#include <QFont>
#include <QPointer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TkyAltFurtherPage::TkyAltFurtherPage(QWidget *parent)
    : TkyBSection(parent)
{}

// Runs apart from the constructor, so a DeletedBox override and boxes added by a subclass are
// already in place. A continue box of kind Change is left for AdjustDocumentType.
void TkyAltFurtherPage::AfterConstruction()
{
    TkyBSection::AfterConstruction();
    if (FContinue == TContinueBox::Always && kyCheckBox9)
        SetContinueCheckbox(kyCheckBox9);
    if (TkyCheckBox *deleted = DeletedBox()) {
        // The notification is posted and may run after the page is gone; the QPointer then reads
        // as null.
        QPointer<TkyAltFurtherPage> page(this);
        deleted->SetOnCheckChanged([page](QObject *) {
            if (page)
                PostDeletedChanged(page, [page] {
                    // The item is tested too, as the page may have lost it before the posted call
                    // runs.
                    if (page && page->NodeHandler())
                        page->DeletedChanged();
                });
        });
    }
}

void TkyAltFurtherPage::AssignControls()
{
    TkyBSection::AssignControls();
    TAlrovat *item = Alrovat();
    if (!item)
        return;
    // The page's own bindings come first, the shared change controls next and AfterBinding last,
    // so that hook sees the finished state.
    BindControls(item);
    if (item->DocumentType() == dtChange) {
        // With FOwnDate set, kyDate3 belongs to an element the page binds itself and must not be
        // tied to VáltozásIdőpontja as well.
        if (kyDate3 && !FOwnDate) {
            int position = 0;
            IkyXMLHandlerComponent *changeDate = PageChild(item, u"VáltozásIdőpontja"_s, position);
            // A repeated call skips the binding when this date control is already attached.
            if (changeDate->XMLInputControl() != kyDate3)
                changeDate->SetXMLInputControl(kyDate3);
        }
        if (TkyCheckBox *deleted = DeletedBox()) {
            // Setting the texts here also covers a box that a DeletedBox override supplies.
            deleted->SetTxtChecked(u"true"_s);
            deleted->SetTxtUnchecked(u"false"_s);
            item->Törölve()->SetXMLInputControl(deleted);
        }
    }
    AfterBinding(item);
}

void TkyAltFurtherPage::AdjustDocumentType(TDocumentType documentType)
{
    if (documentType == dtChange) {
        if (FContinue == TContinueBox::Change && kyCheckBox9)
            SetContinueCheckbox(kyCheckBox9);
        return;
    }
    // Other request kinds, and pages without a rule, keep the full design.
    if (documentType != dtRegistration || !FRegistrationRule)
        return;
    // The layout is taken before the controls are freed because it reads the y position of
    // kyDate3.
    const TShortenLayout layout = RegistrationLayout();
    FreeRegistrationControls();
    ShortenPage(this, layout);
}

void TkyAltFurtherPage::FreeRegistrationControls()
{
    if (!FOwnDate) {
        FreeControl(kyLabel11);
        FreeControl(kyDate3);
    }
    FreeControl(kyCheckBox8);
    // A box of kind Always stays on the page in a registration.
    if (FContinue == TContinueBox::Change)
        FreeControl(kyCheckBox9);
}

TShortenLayout TkyAltFurtherPage::RegistrationLayout() const
{
    TShortenLayout layout;
    layout.Rule = FRegistrationRule.value_or(TShortenRule::M);
    // Zero stands for a page without a shared change date.
    layout.ChangeDateTop = kyDate3 && !FOwnDate ? kyDate3->y() : 0;
    layout.ContinueBox = kyCheckBox9;
    layout.BottomControl = FBottomControl;
    layout.Extra = FBottomExtra;
    return layout;
}

void TkyAltFurtherPage::AddChangeRow(int top, bool withDeletedBox)
{
    kyLabel11 = altpage::Label(this, u"A változás időpontja:"_s, altpage::Left, top + 2, 0);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    kyDate3 = altpage::Date(this, altpage::RightOf(kyLabel11), top);
    kyDate3->setObjectName(u"kyDate3"_s);
    if (withDeletedBox)
        AddDeletedBox(top);
}

void TkyAltFurtherPage::AddDeletedBox(int top)
{
    // The box starts at 670 - 110 = 560 and so ends at the content's right edge.
    kyCheckBox8 = altpage::CheckBox(this, u"Törölve:"_s, u"true"_s, u"false"_s,
                                    altpage::Right - 110, top, 110);
    kyCheckBox8->setObjectName(u"kyCheckBox8"_s);
}

void TkyAltFurtherPage::AddContinueBox(int top, TContinueBox when)
{
    // Remembered because three later steps depend on it: AfterConstruction, AdjustDocumentType and
    // FreeRegistrationControls.
    FContinue = when;
    kyCheckBox9 = altpage::CheckBox(this, u"Folytatás:"_s, {}, {}, altpage::Right - 110, top, 110);
    kyCheckBox9->setObjectName(u"kyCheckBox9"_s);
}

// Call it after the last control is placed, since it measures the direct children, hidden ones
// included. With the default margin, a lowest bottom() of 491 gives a height of 491 + 1 + 8 = 500.
void TkyAltFurtherPage::FitHeight(int margin)
{
    // The embedded blocks are wider than the form's own fields: the page widens to hold them.
    int right = 680;
    // The present minimum height is the lower limit, so few controls cannot make the page shorter
    // than that.
    int bottom = minimumHeight();
    for (QObject *object : children())
        if (auto *widget = qobject_cast<QWidget *>(object); widget && widget != kyShape1) {
            right = std::max(right, widget->geometry().right() + 1 + 10);
            bottom = std::max(bottom, widget->geometry().bottom() + 1 + margin);
        }
    resize(right, bottom);
}

namespace altpage {

TkyLabel *Label(QWidget *parent, const QString &text, int x, int y, int width, int height)
{
    auto *label = new TkyLabel(text, parent);
    // Text wraps only in labels higher than one 19-pixel line.
    label->setWordWrap(height > 19);
    if (width <= 0)
        width = label->fontMetrics().horizontalAdvance(text) + 4;
    label->setGeometry(x, y, width, height);
    return label;
}

TkyLabel *Title(QWidget *parent, const QString &text, int y, int height)
{
    TkyLabel *title = Label(parent, text, Left, y, Right - Left - 24, height);
    QFont font = title->font();
    font.setBold(true);
    // Bold is set before the width is measured below, since bold text usually runs wider.
    title->setFont(font);
    // A title too long for one line takes two.
    if (height <= 19 && title->fontMetrics().horizontalAdvance(text) > title->width()) {
        title->setWordWrap(true);
        title->resize(title->width(), TwoLines);
    }
    return title;
}

TkyCheckBox *CheckBox(QWidget *parent, const QString &caption, const QString &checked,
                      const QString &unchecked, int x, int y, int width)
{
    auto *box = new TkyCheckBox(parent);
    box->SetCaption(caption);
    box->SetTxtChecked(checked);
    box->SetTxtUnchecked(unchecked);
    // For a caption 60 pixels wide and a box of 13, the width is 60 + 26 + 16 = 102.
    if (width <= 0)
        width = box->fontMetrics().horizontalAdvance(caption) + 2 * box->BoxSize() + 16;
    box->setGeometry(x, y, width, 19);
    return box;
}

TkyEdit *Edit(QWidget *parent, int x, int y, int width, int maxLength, bool upper)
{
    auto *edit = new TkyEdit(parent);
    edit->setGeometry(x, y, width, RowHeight);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (upper)
        generaldata::KeepCase(edit, true);
    return edit;
}

TkyMemo *Memo(QWidget *parent, int x, int y, int width, int height, int maxLength)
{
    auto *memo = new TkyMemo(parent);
    memo->setGeometry(x, y, width, height);
    // Cutting the text can raise textChanged again, but the second pass stops: with a limit of
    // 255, a text of 300 is cut to 255, which is no longer above the limit.
    if (maxLength > 0)
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxLength] {
            const QString text = memo->toPlainText();
            if (text.size() > maxLength)
                memo->SetText(text.left(maxLength));
        });
    return memo;
}

int RightOf(const QWidget *control, int gap)
{
    // For a control at x 90 that is 100 wide, right() is 189, so a gap of 6 gives 196.
    return control->geometry().right() + 1 + gap;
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

} // namespace altpage
