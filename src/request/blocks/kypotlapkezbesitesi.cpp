/*
 * Shows and binds the delivery agent's data on a framed sheet, once as a natural person and once
 * as an organisation. SetNodeHandler stores the agent and passes it to BindAgentBlocks, which
 * hands the person node and the firm node to their blocks; UnassignControls and the destructor
 * undo this through UnbindAgentBlocks. Both free functions work on the blocks they are given, so
 * the minor's representative sheet uses them too. SetBlockWidth stacks the rows and derives the
 * sheet's height from them, and the frame is placed again after each size change.
 */
#include "request/blocks/kypotlapkezbesitesi.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/textmeasure.h"
#include "framework/paper/pagedesign.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemely.h"
#include "request/model/cegazonosito.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kInset = 6;
// The headings' width where the sheet is wide enough.
constexpr int kHeadingWidth = 640;

} // namespace

void BindAgentBlocks(TKézbesítésiMegbízott *agent, TkyTermSzemelyAdoNincsAdoazonosito *person,
                     TkyNemTermSzemely *firm)
{
    // This runs the block's own BindControls, which types the residence Hungarian and binds it;
    // the next steps must therefore follow it, not precede it.
    person->SetNodeHandler(agent->Személymutató);
    // The person block lays its residence out Hungarian: an agent may live abroad.
    person->kyAddress1->UnassignControls();
    person->kyAddress1->SetMixedForeignHungarian();
    person->kyAddress1->SetNodeHandler(agent->Személymutató->Lakóhely->TagoltCím);
    firm->SetAddressType(atHungarian | atForeign);
    firm->SetNodeHandler(agent->CégAzonosító);
}

// Needs the agent's nodes still alive, because the person block clears its controls through them.
// The retyped residence needs no step of its own: the person block lets go of it with its other
// fields.
void UnbindAgentBlocks(TkyTermSzemelyAdoNincsAdoazonosito *person, TkyNemTermSzemely *firm)
{
    firm->UnassignControls();
    person->UnassignControls();
}

TkyPotlapKezbesitesi::TkyPotlapKezbesitesi(QWidget *parent)
    : TkyStripe(parent)
    , kyLabel1(new TkyLabel(u"Kézbesítési megbízott adatai:"_s, this))
    , kyTermSzemelyAdoNincsAdoazonosito1(new TkyTermSzemelyAdoNincsAdoazonosito(this))
    , kyLabel2(new TkyLabel(u"Nem természetes személy vagy szakmai tevékenysége keretein belül "
                            u"eljáró természetes személy adatai:"_s,
                            this))
    , kyNemTermSzemelyKezbesitesiMegbizott1(new TkyNemTermSzemelyKezbesitesiMegbizott(this))
{
    FBorder = NewSheetBorder(this);
    int width = 0;
    for (const QWidget *block : std::initializer_list<const QWidget *>{
             kyTermSzemelyAdoNincsAdoazonosito1, kyNemTermSzemelyKezbesitesiMegbizott1})
        width = std::max(width, block->width());
    // The wider block sets the width: with blocks of 700 and 650 the sheet becomes 712 wide, and
    // SetBlockWidth then widens the narrower one to 700.
    SetBlockWidth(width + 2 * kInset);
}

void TkyPotlapKezbesitesi::SetBlockWidth(int width)
{
    const int inner = width - 2 * kInset;
    int y = kInset;
    for (QWidget *row :
         std::initializer_list<QWidget *>{kyLabel1, kyTermSzemelyAdoNincsAdoazonosito1, kyLabel2,
                                          kyNemTermSzemelyKezbesitesiMegbizott1}) {
        if (auto *label = qobject_cast<TkyLabel *>(row)) {
            // A heading longer than the sheet wraps, taking the height of its lines.
            label->setGeometry(kInset, y, std::min(kHeadingWidth, inner), 22);
            // Compares against the width set just above, so the geometry has to come first; a
            // caption that fits stays on one line.
            label->setWordWrap(textmeasure::Width(label->font(), label->text()) > label->width());
            label->resize(label->width(), std::max(22, pagedesign::CaptionHeight(label)));
        } else {
            // The cast is unchecked: a row that is not a label must be a TkyPartyBlock.
            auto *block = static_cast<TkyPartyBlock *>(row);
            if (block->width() != inner)
                block->SetBlockWidth(inner);
            block->move(kInset, y);
        }
        // Reads the height after the row was resized. A 22 pixel heading at 6 puts the next row at
        // 32.
        y += row->height() + 4;
    }
    resize(width, y + kInset);
    // Qt delays the resize event of a hidden widget, so the frame is placed here at once.
    PlaceSheetBorder(FBorder, size());
}

TkyPotlapKezbesitesi::~TkyPotlapKezbesitesi()
{
    // Done while both blocks are still whole, so their overridden unbinding runs in full; the
    // agent must outlive this call.
    if (FKézbesítésiMegbízott)
        UnbindControls();
}

void TkyPotlapKezbesitesi::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    if (FKézbesítésiMegbízott)
        UnassignControls();
    TkyStripe::SetNodeHandler(value);
    if (!value)
        return;
    auto *agent = dynamic_cast<TKézbesítésiMegbízott *>(value);
    Q_ASSERT(agent);
    FKézbesítésiMegbízott = agent;
    BindAgentBlocks(agent, kyTermSzemelyAdoNincsAdoazonosito1,
                    kyNemTermSzemelyKezbesitesiMegbizott1);
}

void TkyPotlapKezbesitesi::UnassignControls()
{
    if (FKézbesítésiMegbízott)
        UnbindControls();
    FKézbesítésiMegbízott = nullptr;
    TkyStripe::UnassignControls();
}

void TkyPotlapKezbesitesi::resizeEvent(QResizeEvent *event)
{
    TkyStripe::resizeEvent(event);
    PlaceSheetBorder(FBorder, size());
}

void TkyPotlapKezbesitesi::UnbindControls()
{
    UnbindAgentBlocks(kyTermSzemelyAdoNincsAdoazonosito1, kyNemTermSzemelyKezbesitesiMegbizott1);
}

} // namespace request

#include "moc_kypotlapkezbesitesi.cpp"
