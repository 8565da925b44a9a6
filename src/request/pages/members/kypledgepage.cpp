/*
 * Shows one pledge: the pledgor and the pledgee, each with a person block and a firm block, the
 * ban on the share, and the change controls. A TPledgePageDesign supplies the wording and decides
 * whether the secured amount appears. The constructor creates and places the controls, and
 * AfterConstruction sets up the person blocks and moves the item number into the pledgor's block.
 * SetNodeHandler keeps the item as FPledge, which AssignControls then binds, recording the
 * bindings in FBindings. The radio buttons choose between two wordings of the pledgee captions,
 * applied after each binding and on a click.
 */
#include "request/pages/members/kypledgepage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/datum.h"
#include "request/model/sections/alrovatbases.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/zalogjogosult.h"
#include "request/pages/pageplaces.h"

#include <QFont>
#include <QPointer>

#include <utility>

using namespace Qt::Literals::StringLiterals;
using request::MoveIntoBlock, request::TPledgeItem, request::TPledgePageDesign,
    request::TShortenRule, request::TZálogjogosult, request::TZálogkötelezett,
    request::TkyNemTermSzemelyXAdo, request::TkyPledgePage, request::TkyPoolableSection,
    request::TkyTermSzemelyXSzuletesiIdoAdo, request::cmtKiskorú, request::cmtKézbesítési;

namespace request {

namespace {

using pagedesign::CaptionedBox, pagedesign::DeletedBox, pagedesign::Label, pageplaces::CaptionWidth,
    pageplaces::PlaceBottomBoxes, pageplaces::PlaceCaption, pageplaces::PlaceDateRow,
    pageplaces::Row;
constexpr int kLeft = pageplaces::Left;
constexpr int kCaptionWidth = CaptionWidth;
// Serves both as the step from row to row and as the height added to the pledgor's block for the
// item number.
constexpr int kRow = Row;

} // namespace

TkyPledgePage::TkyPledgePage(QWidget *parent, TPledgePageDesign design)
    : TkyPoolableSection(parent)
    , kyLabel2(Label(this, design.Title, "kyLabel2"))
    , kyLabel3(Label(this, design.PledgorCaption, "kyLabel3"))
    , kyTermSzemelyXSzuletesiIdoAdo1(new TkyTermSzemelyXSzuletesiIdoAdo(this))
    , kyLabel7(Label(this, u"Alrovatszám:"_s, "kyLabel7"))
    , kyEdit3(new TkyEdit(this))
    , kyLabel4(Label(this, design.PledgorFirmCaption, "kyLabel4"))
    , kyNemTermSzemelyXAdo1(new TkyNemTermSzemelyXAdo(this))
    , kyRadioButtonGroup1(new TkyRadioButtonGroup(this))
    , kyRadioButton1(new TkyRadioButton(this))
    , kyRadioButton2(new TkyRadioButton(this))
    , kyLabel8(Label(this, design.PledgeeCaption, "kyLabel8"))
    , kyTermSzemelyXSzuletesiIdoAdo2(new TkyTermSzemelyXSzuletesiIdoAdo(this))
    , kyLabel9(Label(this, design.PledgeeFirmCaption, "kyLabel9"))
    , kyNemTermSzemelyXAdo2(new TkyNemTermSzemelyXAdo(this))
    , kyLabel10(Label(this, u"Az üzletrészt terhelő tilalom típusa:"_s, "kyLabel10"))
    , kyEditWithList1(new TkyEditWithList(this))
    , kyLabel11(Label(this, u"A változás időpontja:"_s, "kyLabel11"))
    , kyDate3(new TkyDate(this))
    , kyCheckBox8(DeletedBox(this, "kyCheckBox8"))
    , kyCheckBox9(CaptionedBox(this, u"Folytatás:"_s, "kyCheckBox9"))
    , FDesign(std::move(design))
{
    // The labels read design before it is moved from. Members initialise in the order of their
    // declaration, so FDesign has to be declared after those labels, and the body reads FDesign
    // instead of the parameter.
    kyLabel1->setText(FDesign.Number);
    kyTermSzemelyXSzuletesiIdoAdo1->setObjectName(u"kyTermSzemelyXSzuletesiIdoAdo1"_s);
    kyNemTermSzemelyXAdo1->setObjectName(u"kyNemTermSzemelyXAdo1"_s);
    kyTermSzemelyXSzuletesiIdoAdo2->setObjectName(u"kyTermSzemelyXSzuletesiIdoAdo2"_s);
    kyNemTermSzemelyXAdo2->setObjectName(u"kyNemTermSzemelyXAdo2"_s);
    kyEdit3->setObjectName(u"kyEdit3"_s);
    kyRadioButtonGroup1->setObjectName(u"kyRadioButtonGroup1"_s);
    kyRadioButton1->setObjectName(u"kyRadioButton1"_s);
    kyRadioButton1->SetCaption(u"Zálogjogosult"_s);
    // The text that stands for the checked button begins in lower case, unlike the caption on
    // screen.
    kyRadioButton1->SetTxtChecked(u"zálogjogosult"_s);
    kyRadioButton1->SetRadioButtonGroup(kyRadioButtonGroup1);
    kyRadioButton2->setObjectName(u"kyRadioButton2"_s);
    kyRadioButton2->SetCaption(u"Zálogjogosulti bizományos"_s);
    kyRadioButton2->SetTxtChecked(u"zálogjogosulti bizományos"_s);
    kyRadioButton2->SetRadioButtonGroup(kyRadioButtonGroup1);
    kyEditWithList1->setObjectName(u"kyEditWithList1"_s);
    kyEditWithList1->SetLines(
        {QString(), u"Elidegenítési és terhelési tilalom"_s, u"Elidegenítési tilalom"_s});
    kyEditWithList1->SetReadOnly(true);
    kyDate3->setObjectName(u"kyDate3"_s);
    // The lower (foreign) residence is never used on this page.
    kyTermSzemelyXSzuletesiIdoAdo1->kyAddress2->setEnabled(false);
    kyTermSzemelyXSzuletesiIdoAdo2->kyAddress2->setEnabled(false);

    // The blocks end within the page's width, so that the page prints at the scale of the pages
    // around it, its number box in line with theirs.
    for (TkyPartyBlock *block : std::initializer_list<TkyPartyBlock *>{
             kyTermSzemelyXSzuletesiIdoAdo1, kyNemTermSzemelyXAdo1, kyTermSzemelyXSzuletesiIdoAdo2,
             kyNemTermSzemelyXAdo2})
        block->SetBlockWidth(pageplaces::Width);
    // The placing starts only after the blocks have their width, since the positions below are
    // taken from the blocks' bottoms. top runs down the page: PlaceCaption takes the current one
    // and returns the next.
    int top = PlaceCaption(kyLabel2, 8, true);
    top = PlaceCaption(kyLabel3, top);
    kyTermSzemelyXSzuletesiIdoAdo1->move(kLeft, top);
    // The item number of the share gets a row at the bottom of the pledgor's block, into which
    // AfterConstruction moves it.
    const int numberTop = kyTermSzemelyXSzuletesiIdoAdo1->geometry().bottom() + 1;
    // numberTop is the block's bottom before it grows, so the label and the edit land in the added
    // strip. Growing the block now also makes what follows leave room for that strip.
    kyTermSzemelyXSzuletesiIdoAdo1->resize(kyTermSzemelyXSzuletesiIdoAdo1->width(),
                                           kyTermSzemelyXSzuletesiIdoAdo1->height() + kRow);
    kyLabel7->setGeometry(kLeft, numberTop + 2, kCaptionWidth, 19);
    kyEdit3->setGeometry(kLeft + kCaptionWidth, numberTop, 120, 22);
    // A block at 60 with height 300 has bottom() 359, so the next row starts at 359 + 1 + 8 = 368.
    top = kyTermSzemelyXSzuletesiIdoAdo1->geometry().bottom() + 1 + 8;
    top = PlaceCaption(kyLabel4, top);
    kyNemTermSzemelyXAdo1->move(kLeft, top);
    top = kyNemTermSzemelyXAdo1->geometry().bottom() + 1 + 8;
    kyRadioButton1->setGeometry(kLeft, top, 200, 19);
    kyRadioButton2->setGeometry(kLeft + 220, top, 280, 19);
    top += kRow;
    top = PlaceCaption(kyLabel8, top);
    kyTermSzemelyXSzuletesiIdoAdo2->move(kLeft, top);
    top = kyTermSzemelyXSzuletesiIdoAdo2->geometry().bottom() + 1 + 8;
    top = PlaceCaption(kyLabel9, top);
    kyNemTermSzemelyXAdo2->move(kLeft, top);
    top = kyNemTermSzemelyXAdo2->geometry().bottom() + 1 + 8;
    // Only a design with SecuredAmount gets these four controls; otherwise the ban's row follows
    // the pledgee's firm block directly.
    if (FDesign.SecuredAmount) {
        kyLabel5 = Label(this,
                         u"A zálogjoggal biztosított követelés összege vagy az az összeg, amelynek "
                         u"erejéig a zálogjogosult kielégítést kereshet:"_s,
                         "kyLabel5");
        top = PlaceCaption(kyLabel5, top);
        kyNumEdit2 = new TkyNumEdit(this);
        kyNumEdit2->setObjectName(u"kyNumEdit2"_s);
        kyNumEdit2->SetDecimalPointAllowed(true);
        kyNumEdit2->setGeometry(kLeft + kCaptionWidth, top, 200, 22);
        top += kRow;
        kyLabel6 = Label(this, u"Pénznem:"_s, "kyLabel6");
        kyLabel6->setGeometry(kLeft, top + 2, kCaptionWidth, 19);
        kyEdit1 = new TkyEdit(this);
        kyEdit1->setObjectName(u"kyEdit1"_s);
        kyEdit1->setMaxLength(3);
        kyEdit1->setGeometry(kLeft + kCaptionWidth, top, 60, 22);
        // QLineEdit emits textEdited for the user's edits and not for setText(), so the correction
        // does not set this off again. Typing "u" after "E" gives "Eu", which becomes "EU"; text
        // already in upper case is left untouched.
        connect(kyEdit1, &QLineEdit::textEdited, kyEdit1, [this](const QString &text) {
            if (text != text.toUpper())
                kyEdit1->SetText(text.toUpper());
        });
        top += kRow;
    }
    kyLabel10->setGeometry(kLeft, top + 2, kCaptionWidth, 19);
    kyEditWithList1->setGeometry(kLeft + kCaptionWidth, top, 320, 22);
    top += kRow + 8;
    top = PlaceDateRow(kyLabel11, kyDate3, top, 8);
    PlaceBottomBoxes(this, kyCheckBox8, kyCheckBox9, top);
    // The addresses of the pointers are passed, so the base works on this page's own members and
    // not on copies.
    SetChangeRow({&kyLabel11, &kyDate3, &kyCheckBox8, &kyCheckBox9}, TContinueBox::Always);
    SetRegistrationRule(TShortenRule::F);

    // The buttons keep this event; the guarded pointer makes it do nothing once the page is gone.
    // One event serves both buttons, as UpdatePledgeeLabels reads their states itself.
    QPointer<TkyPledgePage> page(this);
    const TControlEvent follow = [page](QObject *) {
        if (page)
            page->UpdatePledgeeLabels();
    };
    kyRadioButton1->SetOnClick(follow);
    kyRadioButton2->SetOnClick(follow);
}

void TkyPledgePage::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyPoolableSection::SetNodeHandler(value);
    // The cast gives null for no handler and for an item of another class; AssignControls then
    // stops after the base's part.
    FPledge = dynamic_cast<TPledgeItem *>(value);
}

void TkyPledgePage::AfterConstruction()
{
    TkyPoolableSection::AfterConstruction();
    kyTermSzemelyXSzuletesiIdoAdo1->SetMegbízottak(cmtKézbesítési | cmtKiskorú);
    kyTermSzemelyXSzuletesiIdoAdo1->SetDeleteLowerAddress(true);
    kyTermSzemelyXSzuletesiIdoAdo1->SetUpperAddressForeign(true);
    // Until now the label and the edit lie on the page, over the strip the constructor added. From
    // here on they belong to the pledgor's block, yet AssignControls still binds the edit
    // separately.
    MoveIntoBlock(kyTermSzemelyXSzuletesiIdoAdo1, kyLabel7, nullptr);
    MoveIntoBlock(kyTermSzemelyXSzuletesiIdoAdo1, kyEdit3,
                  kyTermSzemelyXSzuletesiIdoAdo1->kyCheckBox1);
    // The pledgee's block gets the delivery agent only, without the minor's representative that
    // the pledgor's block has.
    kyTermSzemelyXSzuletesiIdoAdo2->SetMegbízottak(cmtKézbesítési);
    kyTermSzemelyXSzuletesiIdoAdo2->SetDeleteLowerAddress(true);
    kyTermSzemelyXSzuletesiIdoAdo2->SetUpperAddressForeign(true);
    WatchRequirements<TPledgeItem>(kyCheckBox8);
}

void TkyPledgePage::AssignControls()
{
    TkyPoolableSection::AssignControls();
    TPledgeItem *item = FPledge;
    if (!item)
        return;
    // Both parties are dereferenced below without a null test, so a pledge item must have both by
    // the time it is bound. Their inner person and firm elements may be null, as BindBlock skips
    // those.
    TZálogkötelezett *pledgor = item->Zálogkötelezett;
    TZálogjogosult *pledgee = item->Zálogjogosult;
    BindBlock(kyTermSzemelyXSzuletesiIdoAdo1, pledgor->TermészetesSzemély);
    FBindings.Bind(pledgor->CégjegyzékAlrovatszám, kyEdit3);
    BindBlock(kyNemTermSzemelyXAdo1, pledgor->Cégmutató);
    // The group is bound as one control; the two buttons have no handlers of their own.
    FBindings.Bind(pledgee->ZálogjogosultVagyBizományos, kyRadioButtonGroup1);
    BindBlock(kyTermSzemelyXSzuletesiIdoAdo2, pledgee->TermészetesSzemély);
    BindBlock(kyNemTermSzemelyXAdo2, pledgee->Cégmutató);
    BindSecuredAmount();
    FBindings.Bind(item->ÜzletrésztTerhelőTilalomTípus, kyEditWithList1);
    BindChangeControls(item->VáltozásIdőpontja);
    AdjustRequirements<TPledgeItem>(false);
    // Called directly, so that the captions match the choice the item brought without waiting for
    // a click.
    UpdatePledgeeLabels();
}

// With neither button checked both captions keep their present text, which on a new page is the
// pledgee wording from the constructor.
void TkyPledgePage::UpdatePledgeeLabels()
{
    if (kyRadioButton1->Checked()) {
        kyLabel8->setText(FDesign.PledgeeCaption);
        kyLabel9->setText(FDesign.PledgeeFirmCaption);
    } else if (kyRadioButton2->Checked()) {
        kyLabel8->setText(FDesign.AgentCaption);
        kyLabel9->setText(FDesign.AgentFirmCaption);
    }
}

void TkyPledgePage::BindBlock(TkyStripe *block, IkyXMLHandlerComponent *handler)
{
    // A missing element leaves the block unbound and records nothing. The block itself must exist;
    // the callers pass blocks made in the constructor.
    if (!handler)
        return;
    block->SetNodeHandler(handler);
    QPointer<TkyStripe> guard(block);
    // Unbinding releases the block's controls but leaves its node handler set, unlike the step the
    // member pages record; the next call with a handler replaces it.
    FBindings.Record([guard] {
        if (guard)
            guard->UnassignControls();
    });
}

} // namespace request

#include "moc_kypledgepage.cpp"
