/*
 * Builds a page of captioned controls from the top down and ties them to one item's XML handlers,
 * so that the page can be unbound and bound again. The row builders place at FNextTop and move it
 * on, so the order in which a page's constructor calls them is the order of the rows.
 * AfterConstruction then hooks up the check boxes and rewords block rows, and AssignControls binds
 * an item. FRegistrationPending carries the request kind from the base's AssignControls to the
 * point after the bindings, where the registration layout is applied.
 */
#include "request/pages/members/kymemberpage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/controls/textmeasure.h"
#include "framework/kynodehandler.h"
#include "framework/paper/pagedesign.h"
#include "framework/rovat.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/jogviszony.h"

#include <QFont>
#include <QPointer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kRowHeight = 21;
// An edit row moves FNextTop by 21 + 6 = 27, a title by 19 + 6 = 25.
constexpr int kMemberRowGap = 6;
constexpr int kBoxWidth = 120;

} // namespace

TkyMemberPage::TkyMemberPage(QWidget *parent)
    : TkyPoolableSection(parent)
{
    // Only the width is settled here; FinishLayout works out the height once the rows stand.
    resize(kPageWidth, height());
}

// This work needs the blocks and boxes that a derived constructor creates, so it cannot be done in
// this class's own constructor.
void TkyMemberPage::AfterConstruction()
{
    TkyPoolableSection::AfterConstruction();
    SetContinueCheckbox(kyCheckBox9);
    // The mark changes while the page is already bound, so this call asks for propagation;
    // AssignControls passes false.
    WatchDeletedMark(kyCheckBox8, [this] { AdjustRequirements(true); });
    if (FAgentsSetting == TAgentsSetting::None)
        return;
    // The blocks whose sheets this page chooses name both of them.
    const QString agentsCaption =
        u"A kézbesítési megbízott, illetve a törvényes képviselő adatai:"_s;
    // An empty set fails the test: after SetMemberAgents alone only the natural-person block is
    // reworded, as the legal-person set is still empty.
    if (FNaturalPersonBlock && FNaturalPersonAgents.toInt() != 0)
        RecaptionBlockRow(FNaturalPersonBlock, FNaturalPersonBlock->kyCheckBox1, agentsCaption);
    if (FLegalPersonBlock && FLegalPersonAgents.toInt() != 0)
        RecaptionBlockRow(FLegalPersonBlock, FLegalPersonBlock->kyCheckBox1, agentsCaption);
    if (FAgentsSetting == TAgentsSetting::AtConstruction)
        SetBlockAgents();
}

void TkyMemberPage::AssignControls()
{
    // Cleared first, so that only an AdjustDocumentType call made during this binding can lead to
    // AdjustToRegistration below.
    FRegistrationPending = false;
    TkyPoolableSection::AssignControls(); // may ask AdjustDocumentType (the first time)
    if (!Alrovat())
        return;
    const TMemberParts parts = Parts();
    // The agents are set before BindMember gives the blocks their handlers.
    if (FAgentsSetting == TAgentsSetting::BeforeEachBinding)
        SetBlockAgents();
    BindMember(parts);
    if (FRegistrationPending) {
        FRegistrationPending = false;
        AdjustToRegistration();
    }
    // Has to follow AdjustToRegistration, which frees kyDate3 and kyCheckBox8 and leaves them
    // null; binding earlier would tie handlers to controls about to go.
    if (FAdjustsToRegistration) {
        BindChangeControls(parts.VáltozásIdőpontja, kyDate3, kyCheckBox8);
    } else if (kyCheckBox8) {
        // A page of change requests only binds them whatever the request says.
        kyCheckBox8->SetTxtChecked(u"true"_s);
        kyCheckBox8->SetTxtUnchecked(u"false"_s);
        // The change date is bound only together with the deleted box: a page of this kind without
        // kyCheckBox8 binds neither here.
        Bind(parts.VáltozásIdőpontja, kyDate3);
        Bind(Törölve(), kyCheckBox8);
    }
    AdjustRequirements(false);
}

void TkyMemberPage::BindMember(const TMemberParts &parts)
{
    BindNaturalPerson(parts);
    BindLegalPerson(parts);
    BindStartDate(parts);
    BindEndDate(parts);
    BindTrustee(parts);
}

void TkyMemberPage::AdjustDocumentType(TDocumentType documentType)
{
    // Freed only after the page's own bindings, as the pattern binds first.
    FRegistrationPending = FAdjustsToRegistration && documentType == dtRegistration;
}

void TkyMemberPage::AdjustToRegistration()
{
    // Read before the date is freed, because ShortenPage needs its place afterwards. A page
    // without a change date uses its full height instead.
    const int changeDateTop = kyDate3 ? kyDate3->y() : height();
    // ChangeDateLabel returns a reference, so FreeControl gets the page's own pointer, whichever
    // label the page chose.
    FreeControl(ChangeDateLabel());
    FreeControl(kyDate3);
    FreeControl(kyCheckBox8);
    if (FFreeEndDateInRegistration) {
        FreeControl(kyLabel7);
        FreeControl(kyDate2);
    }
    FreeRegistrationControls();
    // U+F moves the change date too: the continue box takes the place it would have had.
    const int lift = FRegistrationRule == TShortenRule::UF && changeDateTop >= 85 ? 53 : 0;
    // With rule UF a change date at 600 gives 600 - 53 = 547, with another rule 600. The lift
    // applies from 85 on, so a lifted value is at least 85 - 53 = 32 and cannot turn negative.
    ShortenPage(this, {FRegistrationRule, changeDateTop - lift, kyCheckBox9, nullptr, 0});
}

void TkyMemberPage::SetBlockAgents()
{
    if (FNaturalPersonBlock && FNaturalPersonAgents.toInt() != 0)
        FNaturalPersonBlock->SetMegbízottak(FNaturalPersonAgents);
    if (FLegalPersonBlock && FLegalPersonAgents.toInt() != 0)
        FLegalPersonBlock->SetMegbízottak(FLegalPersonAgents);
}

// ---- the steps ----------------------------------------------------------------------------------

void TkyMemberPage::Bind(IkyXMLHandlerComponent *handler, IkyXMLInputControl *control)
{
    FBindings.Bind(handler, control);
}

void TkyMemberPage::BindBlock(TkyStripe *block, IkyXMLHandlerComponent *handler)
{
    // An item without this element leaves the block unbound, and nothing is recorded for
    // unbinding.
    if (!block || !handler)
        return;
    block->SetNodeHandler(handler);
    // QPointer turns null when the block is destroyed, so the recorded step does nothing if it
    // runs after that.
    QPointer<TkyStripe> guarded(block);
    FBindings.Record([guarded] {
        if (!guarded)
            return;
        // The block lets its controls go while it still has its handler; only then is the handler
        // cleared.
        guarded->UnassignControls();
        guarded->SetNodeHandler(nullptr);
    });
}

void TkyMemberPage::BindNaturalPerson(const TMemberParts &parts)
{
    BindBlock(FNaturalPersonBlock, parts.TermészetesSzemély);
}

void TkyMemberPage::BindLegalPerson(const TMemberParts &parts)
{
    BindBlock(FLegalPersonBlock, parts.Cégmutató);
}

void TkyMemberPage::BindStartDate(const TMemberParts &parts)
{
    // Jogviszony is dereferenced to reach its dates, so an item without one is skipped here and in
    // BindEndDate. BindTrustee has no such step and hands its handler straight to Bind.
    if (parts.Jogviszony)
        Bind(parts.Jogviszony->Kezdete, kyDate1);
}

void TkyMemberPage::BindEndDate(const TMemberParts &parts)
{
    if (parts.Jogviszony)
        Bind(parts.Jogviszony->Vége, kyDate2);
}

void TkyMemberPage::BindTrustee(const TMemberParts &parts)
{
    Bind(parts.BizalmiVagyonkezelő, FTrusteeBox);
}

bool TkyMemberPage::IsChange() const
{
    // An unbound page has no node handler and counts as no change request.
    return NodeHandler() && NodeHandler()->DocumentType() == dtChange;
}

// ---- layout -------------------------------------------------------------------------------------

TkyLabel *TkyMemberPage::AddLabel(const QString &name, const QString &text, int x, int y, int width,
                                  bool bold)
{
    // Uses the given coordinates and leaves FNextTop alone, so that a caller can put several
    // controls in one row and advance once.
    auto *label = new TkyLabel(text, this);
    label->setObjectName(name);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->setGeometry(x, y, width, 19);
    return label;
}

TkyLabel *TkyMemberPage::AddTitle(const QString &name, const QString &text)
{
    TkyLabel *label = AddLabel(name, text, kLeft, FNextTop, kPageWidth - kLeft - 8, true);
    FNextTop += 19 + kMemberRowGap;
    return label;
}

void TkyMemberPage::PlaceBlock(TkyPartyBlock *block, const QString &name)
{
    block->setObjectName(name);
    block->move(kLeft, FNextTop);
    // The page prints at the scale of the pages around it, its number box in line with theirs.
    block->SetBlockWidth(kPageWidth - PageRightMargin - kLeft);
    // The height is read after SetBlockWidth, so that any change the new width brings to it is
    // counted.
    FNextTop += block->height() + kMemberRowGap;
}

TkyDate *TkyMemberPage::AddDate(const QString &labelName, TkyLabel *&label, const QString &caption,
                                const QString &name, int x, int captionWidth)
{
    label = AddLabel(labelName, caption, x, FNextTop, captionWidth);
    auto *date = new TkyDate(this);
    date->setObjectName(name);
    // In a row from AddDateRow with the default caption width, the date stands at 84 + 250 + 4 =
    // 338.
    date->move(x + captionWidth + 4, FNextTop);
    return date;
}

TkyDate *TkyMemberPage::AddDateRow(const QString &labelName, TkyLabel *&label,
                                   const QString &caption, const QString &name, int captionWidth)
{
    TkyDate *date = AddDate(labelName, label, caption, name, kLeft, captionWidth);
    // The taller of the date and kRowHeight counts: a date 24 high moves FNextTop by 24 + 6 = 30.
    FNextTop += std::max(date->height(), kRowHeight) + kMemberRowGap;
    return date;
}

TkyEdit *TkyMemberPage::AddEditRow(const QString &labelName, TkyLabel *&label,
                                   const QString &caption, const QString &name, int maxLength)
{
    // The edits stand in one column; a caption too long for its room pushes its edit right.
    label = AddLabel(labelName, caption, kLeft, FNextTop, kPageWidth - kLeft - 8 - 260);
    label->resize(std::max(label->width(), textmeasure::Width(label->font(), caption)),
                  label->height());
    auto *edit = new TkyEdit(this);
    edit->setObjectName(name);
    // Zero or less leaves the edit's own limit in force.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    // QRect::right() is left + width - 1, hence the + 1; the 4 is the gap. Beside a short caption
    // the edit starts at kPageWidth - 264 and is 256 wide. A longer caption takes its extra room
    // from the edit, whose right end stays 8 short of the page's edge.
    const int editLeft = label->geometry().right() + 1 + 4;
    edit->setGeometry(editLeft, FNextTop, kPageWidth - 8 - editLeft, kRowHeight);
    FNextTop += kRowHeight + kMemberRowGap;
    return edit;
}

TkyCheckBox *TkyMemberPage::AddYesNoBox(const QString &name, const QString &caption)
{
    auto *box = new TkyCheckBox(this);
    box->setObjectName(name);
    box->SetCaption(caption);
    box->SetAlignment(taLeftJustify);
    box->SetTxtChecked(u"igen"_s);
    box->SetTxtUnchecked(u"nem"_s);
    box->setGeometry(kLeft, FNextTop, kPageWidth - kLeft - 8, 19);
    FNextTop += 19 + kMemberRowGap;
    return box;
}

TkyCheckBox *TkyMemberPage::AddTrusteeBox(const QString &name)
{
    // Kept for BindTrustee; the returned pointer lets a page hold the same box under a name of its
    // own.
    FTrusteeBox =
        AddYesNoBox(name, u"A cég tagja e jogállását bizalmi vagyonkezelőként szerezte meg:"_s);
    return FTrusteeBox;
}

QList<TkyRadioButton *> TkyMemberPage::AddRadioButtons(TkyRadioButtonGroup *group,
                                                       const QString &labelName,
                                                       const QString &caption,
                                                       const QStringList &buttons)
{
    AddLabel(labelName, caption, kLeft, FNextTop, kPageWidth - kLeft - 8);
    FNextTop += 19 + 2;
    QList<TkyRadioButton *> result;
    for (const QString &text : buttons) {
        auto *button = new TkyRadioButton(this);
        // The number is the button's position in this call, counted from 1, so the second text
        // gives "kyRadioButton2".
        button->setObjectName(u"kyRadioButton%1"_s.arg(result.size() + 1));
        button->SetCaption(text);
        button->SetTxtChecked(text);
        button->SetRadioButtonGroup(group);
        button->setGeometry(kLeft + 16, FNextTop, kPageWidth - kLeft - 24, 19);
        FNextTop += 19 + 2;
        result.append(button);
    }
    // A caption with three buttons takes 21 + 3 * 21 + 6 = 90 in all.
    FNextTop += kMemberRowGap;
    return result;
}

void TkyMemberPage::AddRelationshipDates(const QString &startCaption, const QString &endCaption,
                                         bool withEnd)
{
    // Two columns, each caption above its date.
    constexpr int endLeft = 430;
    // The start caption has 430 - 84 - 8 = 338 before the end column. Both captions share this
    // line, so FNextTop moves once for the two.
    kyLabel5 = AddLabel(u"kyLabel5"_s, startCaption, kLeft, FNextTop, endLeft - kLeft - 8);
    if (withEnd)
        kyLabel7 = AddLabel(u"kyLabel7"_s, endCaption, endLeft, FNextTop, kPageWidth - endLeft - 8);
    FNextTop += 19 + 2;
    kyDate1 = new TkyDate(this);
    kyDate1->setObjectName(u"kyDate1"_s);
    kyDate1->move(kLeft, FNextTop);
    if (withEnd) {
        kyDate2 = new TkyDate(this);
        kyDate2->setObjectName(u"kyDate2"_s);
        kyDate2->move(endLeft, FNextTop);
    }
    FNextTop += std::max(kyDate1->height(), kRowHeight) + kMemberRowGap;
}

void TkyMemberPage::AddChangeControls()
{
    AddChangeDate();
    AddChangeBoxes();
}

void TkyMemberPage::AddChangeDate(const QString &labelName)
{
    // When a page's constructor calls this, the virtual ChangeDateLabel() resolves to the override
    // of the class whose constructor is running, not to one in a class derived from it.
    kyDate3 = AddDateRow(labelName, ChangeDateLabel(), u"A változás időpontja:"_s, u"kyDate3"_s);
}

void TkyMemberPage::AddChangeBoxes()
{
    kyCheckBox8 = new TkyCheckBox(this);
    kyCheckBox8->setObjectName(u"kyCheckBox8"_s);
    kyCheckBox8->SetCaption(u"Törölve:"_s);
    kyCheckBox8->SetAlignment(taLeftJustify);
    kyCheckBox8->setGeometry(kLeft, FNextTop, kBoxWidth, 19);
    kyCheckBox9 = new TkyCheckBox(this);
    kyCheckBox9->setObjectName(u"kyCheckBox9"_s);
    kyCheckBox9->SetCaption(u"Folytatás:"_s);
    kyCheckBox9->SetAlignment(taLeftJustify);
    // Stands in the deleted box's row, at its right end. A registration frees the other box but
    // keeps this one and passes it to ShortenPage.
    kyCheckBox9->setGeometry(kPageWidth - 8 - kBoxWidth, FNextTop, kBoxWidth, 19);
    FNextTop += 19 + kMemberRowGap;
}

QString TkyMemberPage::BlockName(const char *className)
{
    QString name = QString::fromLatin1(className);
    // Without a namespace lastIndexOf gives -1, so mid(0) keeps the whole name.
    name = name.mid(name.lastIndexOf(u':') + 1);
    if (name.startsWith(u'T'))
        name.remove(0, 1);
    return name + u'1';
}

void TkyMemberPage::FinishLayout()
{
    int bottom = 0;
    // The shape and the thumbnail are left out, so that their size cannot set the page's height.
    // Only direct children count, because a control inside a block has coordinates relative to
    // that block.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != kyShape1 && child != kyStatusThumbnail1)
            bottom = std::max(bottom, child->geometry().bottom() + 1);
    // A last control at 700 with height 19 gives a bottom of 719 and a page 727 high.
    resize(kPageWidth, bottom + 8);
}

void TkyMemberPage::RecaptionBlockRow(TkyStripe *block, QWidget *control, const QString &caption)
{
    // The control must be a direct child of the block; otherwise the caption stays as it is.
    if (!block || !control || control->parentWidget() != block)
        return;
    // Both values are taken before the caption changes, as they describe the old layout that the
    // growth is measured against.
    const int before = block->height();
    const int below = block->geometry().bottom() + 1;
    pagedesign::SetRowCaption(control, caption); // a long one wraps, and its block grows
    // If the block grows from 300 to 319, what stood below it moves down by 19 and the page gets
    // 19 higher. Without growth nothing moves.
    if (const int growth = block->height() - before; growth > 0 && block->parentWidget() == this) {
        MoveControlsBelow(this, below, growth);
        resize(width(), height() + growth);
        // Rows added later must start below the grown block too.
        if (FNextTop >= below)
            FNextTop += growth;
    }
}

} // namespace request

#include "moc_kymemberpage.cpp"
