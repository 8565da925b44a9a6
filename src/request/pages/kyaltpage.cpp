/*
 * Lays out and binds the controls that the simple general-data pages share. A page calls
 * AddChangeRow to create the controls it needs and may call SetRegistrationLayout to store how a
 * registration shortens it. AdjustDocumentType later applies that stored layout, while
 * BindChangeControls connects the controls in a change request. The helpers in generaldata work on
 * existing controls and keep no state of their own.
 */
#include "request/pages/kyaltpage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "request/pages/datasheetpage.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int ChangeLabelLeft = 90;
constexpr int ChangeDateLeft = 245;
// The deleted box is 100 wide and ends at 470 + 100 = 570, exactly where the continue box starts,
// so a wider BoxWidth would make their columns overlap.
constexpr int DeletedBoxLeft = 470;
constexpr int ContinueBoxLeft = 570;
constexpr int BoxWidth = 100;

} // namespace

TkyAltPage::TkyAltPage(QWidget *parent)
    : TkyBSection(parent)
{}

void TkyAltPage::AfterConstruction()
{
    TkyBSection::AfterConstruction();
    // Handed over once; a registration that has no use for it frees it, and the section
    // forgets a freed box.
    SetContinueCheckbox(kyCheckBox2);
}

// Controls that are not asked for stay null, and the other methods test for that. With top 100 and
// only the deleted and continue boxes, the first spans 102 to 121, the second starts at 125 and
// ends at 144, and the result is 150.
int TkyAltPage::AddChangeRow(int top, bool changeDate, bool deletedBox, bool continueBox)
{
    int bottom = top;
    if (changeDate) {
        kyLabel11 =
            datasheet::Label(this, u"A változás időpontja:"_s, ChangeLabelLeft, top + 2, 150);
        kyLabel11->setObjectName(u"kyLabel11"_s);
        kyDate3 = new TkyDate(this);
        kyDate3->setObjectName(u"kyDate3"_s);
        kyDate3->move(ChangeDateLeft, top);
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the first
        // free row.
        bottom = std::max(bottom, kyDate3->geometry().bottom() + 1);
    }
    if (deletedBox) {
        kyCheckBox1 = new TkyCheckBox(this);
        kyCheckBox1->setObjectName(u"kyCheckBox1"_s);
        kyCheckBox1->SetCaption(u"Törölve:"_s);
        kyCheckBox1->SetTxtChecked(u"true"_s);
        kyCheckBox1->SetTxtUnchecked(u"false"_s);
        kyCheckBox1->setGeometry(DeletedBoxLeft, top + 2, BoxWidth, 19);
        bottom = std::max(bottom, kyCheckBox1->geometry().bottom() + 1);
    }
    if (continueBox) {
        kyCheckBox2 = new TkyCheckBox(this);
        kyCheckBox2->setObjectName(u"kyCheckBox2"_s);
        kyCheckBox2->SetCaption(u"Folytatás:"_s);
        // If bottom still equals top, nothing was placed above and the box takes the row itself;
        // otherwise it goes 4 pixels below the lowest control.
        const int boxTop = bottom == top ? top : bottom + 4;
        kyCheckBox2->setGeometry(ContinueBoxLeft, boxTop, BoxWidth, 19);
        bottom = kyCheckBox2->geometry().bottom() + 1;
    }
    return bottom + 6;
}

void TkyAltPage::SetRegistrationLayout(TShortenRule rule, QWidget *bottom, int extra,
                                       bool freeContinueBox)
{
    FRegistrationLayout = TRegistrationLayout{rule, bottom, extra};
    FFreeContinueBox = freeContinueBox;
}

void TkyAltPage::AdjustDocumentType(TDocumentType documentType)
{
    if (documentType != dtRegistration || !FRegistrationLayout)
        return;
    // Read before the date is freed, because ShortenPage still needs the row's old position.
    const int changeDateTop = kyDate3 ? kyDate3->y() : 0;
    FreeControl(kyLabel11);
    FreeControl(kyDate3);
    FreeControl(kyCheckBox1);
    if (FFreeContinueBox)
        FreeControl(kyCheckBox2);
    ShortenPage(this, {FRegistrationLayout->Rule, changeDateTop, kyCheckBox2,
                       FRegistrationLayout->Bottom, FRegistrationLayout->Extra});
}

void TkyAltPage::BindChangeControls(IkyXMLHandlerComponent *changeDate)
{
    if (!NodeHandler() || NodeHandler()->DocumentType() != dtChange)
        return;
    if (changeDate && kyDate3)
        changeDate->SetXMLInputControl(kyDate3);
    // Törölve() is filled by TkyBSection::AssignControls, so this must run after it.
    if (Törölve() && kyCheckBox1)
        Törölve()->SetXMLInputControl(kyCheckBox1);
}

namespace generaldata {

void KeepCase(TkyEdit *edit, bool upper)
{
    // textEdited fires for the user's edits, not for text set by code. Setting the text moves the
    // caret, so its position is saved and restored.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, upper](const QString &text) {
        const QString cased = upper ? text.toUpper() : text.toLower();
        if (text == cased)
            return;
        const int caret = edit->cursorPosition();
        edit->SetText(cased);
        edit->setCursorPosition(caret);
    });
}

void PlaceAfter(TkyLabel *label, QWidget *control, int gap)
{
    label->adjustSize();
    // A label at x 90 and 60 wide has right() 149, so with a gap of 6 the control moves to 156.
    control->move(label->geometry().right() + 1 + gap, control->y());
}

void SetRowCaption(QWidget *control, const QString &caption)
{
    QWidget *block = control->parentWidget();
    if (!block)
        return;
    const QList<TkyLabel *> labels = block->findChildren<TkyLabel *>(Qt::FindDirectChildrenOnly);
    for (TkyLabel *label : labels) {
        // The label must have exactly the control's y and end left of it. The first match in child
        // order wins, and without a match nothing changes.
        if (label->y() == control->y() && label->geometry().right() < control->x()) {
            label->setText(caption);
            label->setToolTip(caption); // the row may cut a long caption short
            return;
        }
    }
}

void FitWidth(QWidget *page)
{
    int right = 680;
    // Only direct children count. One at x 600 and 100 wide needs 699 + 1 + 8 = 708 pixels.
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        right = std::max(right, child->geometry().right() + 1 + 8);
    page->resize(right, page->height());
}

} // namespace generaldata
