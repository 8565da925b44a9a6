#include "request/blocks/kypartyblock.h"

#include "framework/controls/countrycodesutils.h"
#include "framework/controls/framedboxes.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/printable.h"
#include "framework/controls/textmeasure.h"
#include "framework/exception.h"
#include "framework/paper/pagedesign.h"
#include "framework/usermessages.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kypotlapkezbesitesi.h"
#include "request/blocks/kypotlapkiskoru.h"
#include "request/model/kezbesitesimegbizott.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPushButton>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kCaptionWidth = 260;
constexpr int kControlWidth = 380;
// The gap between the controls' column and the tools button.
constexpr int kButtonGap = 8;

// Puts the controls of sheet that take the tab key right after previous in the tab order, in
// their own order; returns the last of them. A sheet itself takes no focus, which
// QWidget::setTabOrder refuses, so its controls are moved one by one.
QWidget *ChainAfter(QWidget *previous, QWidget *sheet)
{
    QList<QWidget *> controls;
    for (QWidget *w = sheet->nextInFocusChain(); w != sheet; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && sheet->isAncestorOf(w))
            controls.append(w);
    }
    for (QWidget *control : std::as_const(controls)) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    return previous;
}

} // namespace

TkyPartyBlock::TkyPartyBlock(QWidget *parent)
    : TkyStripe(parent)
    , Button1(new QPushButton(this))
    , PopupMenu1(new QMenu(this))
    , miChoose(PopupMenu1->addAction(u"Személy kiválasztása"_s))
    , miSave(PopupMenu1->addAction(u"Személy mentése adatbázisba"_s))
{
    Button1->setToolTip(u"Eszközök..."_s);
    Button1->setText(u"..."_s);
    Button1->setGeometry(kCaptionWidth + kControlWidth + kButtonGap, 0, 28, 22);
    connect(Button1, &QPushButton::clicked, this,
            [this] { PopupMenu1->popup(Button1->mapToGlobal(QPoint(0, Button1->height()))); });
    connect(PopupMenu1, &QMenu::aboutToShow, this,
            [this] { RunGuarded([this] { UpdateToolsMenu(); }); });
    connect(miChoose, &QAction::triggered, this, [this] { RunGuarded([this] { ChooseParty(); }); });
    connect(miSave, &QAction::triggered, this, [this] { RunGuarded([this] { SaveParty(); }); });
    FNextY = 0;
}

void TkyPartyBlock::UpdateToolsMenu()
{
    miSave->setEnabled(PartyBound() && CanSaveParty());
}

void TkyPartyBlock::ChooseParty()
{
    if (PartyBound())
        LaunchPicker();
}

void TkyPartyBlock::SaveParty()
{
    if (PartyBound() && CanSaveParty())
        SaveBoundParty();
}

TkyPotlapKezbesitesi *TkyPartyBlock::Kézbesítési() const
{
    return FKézbesítési;
}

TkyPotlapKiskoru *TkyPartyBlock::Kiskorú1() const
{
    return FKiskorú1;
}

TkyPotlapKiskoru *TkyPartyBlock::Kiskorú2() const
{
    return FKiskorú2;
}

void TkyPartyBlock::AttachAgentBox(TkyCheckBox *box)
{
    FAgentBox = box;
    box->SetOnCheckedTrue([this](QObject *, bool &) { OpenSheets(); });
    box->SetOnCheckedFalse([this](QObject *, bool &allowChange) {
        if (!ConfirmDropAgentData()) {
            allowChange = false;
            return;
        }
        CloseSheets(true);
    });
}

void TkyPartyBlock::ShowAgentSheetsOnBinding(TkyCheckBox *box, bool agentsPresent)
{
    if (!agentsPresent)
        return;
    box->SetCheckedSilent(true);
    OpenSheets();
}

void TkyPartyBlock::HideAgentSheetsOnUnbinding(TkyCheckBox *box)
{
    box->SetCheckedSilent(false);
    CloseSheets(false);
}

bool TkyPartyBlock::AgentPresent(const TkyNodeHandler *handler)
{
    return handler && (handler->Changed() || handler->Mandatory());
}

void TkyPartyBlock::OpenSheets()
{
    if (!FAgentBox || FKézbesítési || FKiskorú1 || FKiskorú2)
        return;
    // Opening the sheets makes what they show: a person or firm that has no agent yet gets one.
    TKézbesítésiMegbízott *agent =
        FMegbízottak & cmtKézbesítési ? DeliveryAgentHandler(true) : nullptr;
    TKiskorúKépviselője *representatives =
        FMegbízottak & cmtKiskorú ? RepresentativesHandler(true) : nullptr;
    TMegbízottak kinds = FMegbízottak;
    if (!agent)
        kinds &= ~TMegbízottak(cmtKézbesítési);
    if (!representatives)
        kinds &= ~TMegbízottak(cmtKiskorú);
    FAgentBox->PrintSettings()->SetMightBreakBefore(true);
    InsertSupplementarySheets(this, BelowAgentBox(), kinds, FKiskorú2, FKiskorú1, FKézbesítési);
    QWidget *previous = FAgentBox;
    if (FKézbesítési) {
        previous = ChainAfter(previous, FKézbesítési);
        // With the representatives' sheets open too, neither kind is required.
        agent->SetMandatory(!FKiskorú1);
        agent->SetMandatoryMessage(UnfilledAgentMessage());
        agent->ChildNodeChanged();
        FKézbesítési->SetNodeHandler(agent);
    }
    const std::pair<TkyPotlapKiskoru *, TKépviselőAdatai *> sheets[] = {
        {FKiskorú1, representatives ? representatives->KépviselőAdatai1 : nullptr},
        {FKiskorú2, representatives ? representatives->KépviselőAdatai2 : nullptr}};
    for (const auto &[sheet, handler] : sheets) {
        if (!sheet)
            continue;
        previous = ChainAfter(previous, sheet);
        handler->SetMandatory(!FKézbesítési);
        handler->SetMandatoryMessage(UnfilledAgentMessage());
        handler->ChildNodeChanged();
        sheet->SetNodeHandler(handler);
    }
}

void TkyPartyBlock::CloseSheets(bool clearData)
{
    if (!FAgentBox)
        return;
    if (clearData) {
        if (TKézbesítésiMegbízott *agent = DeliveryAgentHandler(false))
            agent->SetMandatory(false);
        if (TKiskorúKépviselője *representatives = RepresentativesHandler(false))
            representatives->SetMandatory(false);
    }
    RemoveSupplementarySheets(this, BelowAgentBox(), FKézbesítési, clearData, FKiskorú2, FKiskorú1);
    FAgentBox->PrintSettings()->SetMightBreakBefore(false);
}

QPoint TkyPartyBlock::BelowAgentBox() const
{
    // Under the box's row: the box and what stands at its top, its caption of two lines too.
    int bottom = FAgentBox->geometry().bottom();
    for (const QObject *object : FAgentBox->parentWidget()->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        if (sibling && !sibling->isWindow() && !sibling->isHidden() &&
            sibling->y() == FAgentBox->y())
            bottom = std::max(bottom, sibling->geometry().bottom());
    }
    // The sheets take the block's whole width: at the box's column their addresses and fields
    // would have no room.
    return {0, FAgentBox->parentWidget()->mapTo(this, QPoint(0, bottom + 1)).y()};
}

void TkyPartyBlock::PlaceRow(const QString &caption, QWidget *control, int height)
{
    int rowHeight = height;
    if (!caption.isEmpty()) {
        auto *label = new TkyLabel(caption, this);
        label->setGeometry(0, FNextY, kCaptionWidth, height);
        if (textmeasure::Width(label->font(), caption) > kCaptionWidth) {
            // A caption longer than its column wraps, and the row takes the height of its lines:
            // cut short, two captions of one block would read alike, on paper above all.
            label->setToolTip(caption);
            label->setWordWrap(true);
            label->resize(kCaptionWidth, std::max(height, pagedesign::CaptionHeight(label)));
            rowHeight = std::max(height, label->height());
        } else {
            label->resize(kCaptionWidth, 22);
        }
        FCaptions.insert(control, label);
        control->setGeometry(kCaptionWidth, FNextY, kControlWidth, height);
    } else {
        control->move(0, FNextY);
    }
    FNextY += std::max(rowHeight, control->height()) + 4;
    resize(std::max(width(), kCaptionWidth + kControlWidth + 40), FNextY);
}

void TkyPartyBlock::SetBlockWidth(int width)
{
    const int shift = width - this->width();
    const int columnRight = Button1->x() - kButtonGap;
    QList<std::pair<TkyMemo *, int>> memos; // with the width of their text before
    QList<std::pair<QWidget *, int>>
        grown; // the blocks and sheets inside, with their height before
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Left alone: the tools button and what stands beside the column, and the controls that
        // end short of its edge.
        const QRect place = child->geometry();
        if (child->isWindow() || place.left() >= columnRight || place.right() + 1 < columnRight)
            continue;
        const int childWidth = child->width() + shift;
        if (auto *address = qobject_cast<TkyAddress *>(child)) {
            address->SetBlockWidth(childWidth);
        } else if (qobject_cast<TkyPartyBlock *>(child) ||
                   qobject_cast<TkyPotlapKezbesitesi *>(child)) {
            // A block or sheet inside may grow with its memos: the rows below it make room.
            const int before = child->height();
            if (auto *block = qobject_cast<TkyPartyBlock *>(child))
                block->SetBlockWidth(childWidth);
            else
                static_cast<TkyPotlapKezbesitesi *>(child)->SetBlockWidth(childWidth);
            grown.append({child, before});
        } else {
            if (auto *memo = qobject_cast<TkyMemo *>(child))
                memos.append({memo, memo->FormattingRect().width()});
            child->resize(childWidth, child->height());
        }
    }
    Button1->move(Button1->x() + shift, Button1->y());
    resize(width, height());
    for (const auto &[child, before] : std::as_const(grown)) {
        const int growth = child->height() - before;
        if (growth <= 0)
            continue;
        MoveControlsBelow(this, child->y() + before, growth);
        resize(this->width(), height() + growth);
        FNextY += growth;
    }
    // A narrower memo takes as many more lines as it needs to hold as much of a name as before,
    // so that paper, which shows its lines only, cuts no more of it; the rows below move down.
    for (const auto &[memo, textWidth] : std::as_const(memos)) {
        const QRect text = memo->FormattingRect();
        const int lines = text.height() / memo->RuleSpacing();
        const int needed = (lines * textWidth + text.width() - 1) / text.width();
        const int growth = (needed - lines) * memo->RuleSpacing();
        if (growth <= 0)
            continue;
        MoveControlsBelow(this, memo->geometry().bottom() + 1, growth);
        memo->resize(memo->width(), memo->height() + growth);
        resize(this->width(), height() + growth);
        FNextY += growth;
    }
}

int TkyPartyBlock::RowHeight(const QWidget *control) const
{
    int bottom = control->geometry().bottom();
    if (const TkyLabel *caption = RowCaption(control))
        bottom = std::max(bottom, caption->geometry().bottom());
    return bottom - control->y() + 1 + 4;
}

void TkyPartyBlock::SetRowShown(QWidget *control, bool shown)
{
    ShowRow(control, shown,
            [this](QPoint point, int distance) { ShiftInPage(this, point, distance); });
}

void TkyPartyBlock::SetRowShownWhileBuilding(QWidget *control, bool shown)
{
    ShowRow(control, shown, [this](QPoint point, int distance) {
        MoveControlsBelow(this, point.y(), distance);
        resize(width(), height() + distance);
    });
}

void TkyPartyBlock::ShowRow(QWidget *control, bool shown,
                            const std::function<void(QPoint, int)> &shift)
{
    if (control->isHidden() != shown)
        return;
    TkyLabel *caption = RowCaption(control);
    const int rowHeight = RowHeight(control);
    control->setVisible(shown);
    if (caption)
        caption->setVisible(shown);
    if (shown) {
        // Everything from the row's top moves down; the row itself goes back to its place.
        shift(QPoint(0, control->y()), rowHeight);
        for (QWidget *w : {static_cast<QWidget *>(caption), control})
            if (w)
                w->move(w->x(), w->y() - rowHeight);
    } else {
        shift(QPoint(0, control->y() + rowHeight), -rowHeight);
    }
    FNextY += shown ? rowHeight : -rowHeight;
}

TkyEdit *TkyPartyBlock::NewEdit(const QString &caption, int maxLength)
{
    auto *edit = new TkyEdit(this);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return AddRow(caption, edit);
}

TkyEditWithList *TkyPartyBlock::NewCountryList(const QString &caption)
{
    auto *list = new TkyEditWithList(this);
    list->setPlaceholderText(u"Országkód"_s);
    list->setMaxLength(2);
    KeepUpperCase(list);
    FillCountryList(list);
    AddRow(caption, list);
    list->resize(60, list->height());
    return list;
}

void TkyPartyBlock::KeepUpperCase(TkyEdit *edit)
{
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        if (text != text.toUpper())
            edit->SetText(text.toUpper());
    });
}

TkyCheckBox *TkyPartyBlock::NewCheckBox(const QString &caption)
{
    auto *box = new TkyCheckBox(this);
    box->SetTxtChecked(u"true"_s);
    box->SetTxtUnchecked({});
    AddRow(caption, box);
    box->resize(22, 22);
    return box;
}

TkyAddress *TkyPartyBlock::NewAddress(const QString &caption)
{
    auto *address = new TkyAddress(this);
    address->SetCaption(caption);
    AddRow({}, address, address->height());
    return address;
}

QString Trimmed(const TkyEdit *edit)
{
    return edit->text().trimmed();
}

QString RegistrationNumberText(const TFramedBoxes *boxes)
{
    const QString value = boxes->BoxesValue().trimmed();
    for (QChar ch : value) {
        if (ch.isDigit())
            return value;
    }
    return {};
}

void CopyPickedAddress(TkyAddress &target, const TkyAddress &picked)
{
    target.CopyFrom(picked);
    if (target.BoxesShown() && !picked.BoxesShown())
        target.kyZipNoHandler1->SetXMLValue({});
}

} // namespace request

#include "moc_kypartyblock.cpp"
