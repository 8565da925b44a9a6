/*
 * Binds five pairs of memos to the name slots of a reservation and recomputes which slots are
 * mandatory. AssignControls fetches the nodes, sets their requirements, attaches the memos and
 * then applies the slot rule once. After that, each user edit reaches kyMemoChange, which applies
 * the rule again. FAssigning keeps the text changes made by binding out of that path.
 */
#include "request/pages/datasheet/kynevfogl1.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/kynodehandler.h"
#include "framework/statedisplay.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace request {

using pagedesign::Label;

namespace {

const char16_t *const kSlotCaptions[] = {
    u"Első helyen megjelölt elnevezés:",     u"Második helyen megjelölt elnevezés:",
    u"Harmadik helyen megjelölt elnevezés:", u"Negyedik helyen megjelölt elnevezés:",
    u"Ötödik helyen megjelölt elnevezés:",
};

} // namespace

TkyNevfogl1::TkyNevfogl1(QWidget *parent)
    : TkySection(parent)
    , kyLabelTitle(Label(this, u"A (leendő) cég lefoglalni kívánt elnevezése:"_s, 10, 8, 500))
{
    constexpr int slotHeight = 110;
    // Slot i owns memos 2i and 2i + 1, the name and the short name. For i = 2 the top is 34 + 2 *
    // 110 = 254 and the memos are 4 and 5. AssignControls relies on the same numbering.
    for (int i = 0; i < kSlots; ++i) {
        const int top = 34 + i * slotHeight;
        kyStatusThumbnail[i] = new TkyStatusThumbnail(this);
        kyStatusThumbnail[i]->setGeometry(10, top + 2, 16, 16);
        Label(this, QString::fromUtf16(kSlotCaptions[i]), 34, top, 400);
        kyMemo[2 * i] = new TkyMemo(this);
        kyMemo[2 * i]->setGeometry(34, top + 20, 620, 40);
        Label(this, u"Rövidített elnevezés:"_s, 34, top + 62, 400);
        kyMemo[2 * i + 1] = new TkyMemo(this);
        kyMemo[2 * i + 1]->setGeometry(34, top + 82, 620, 24);
    }
    resize(680, 34 + kSlots * slotHeight + 10);
    for (TkyMemo *memo : kyMemo)
        connect(memo, &TkyMemo::Changed, this, [this, memo] { kyMemoChange(memo); });
}

void TkyNevfogl1::AssignControls()
{
    TkySection::AssignControls();
    IkyXMLHandlerComponent *névfoglalások = NodeHandler();
    if (!névfoglalások)
        return;
    FAssigning = true;
    // The guard clears the flag on every way out of the function, so later edits are not ignored.
    const auto done = qScopeGuard([this] { FAssigning = false; });
    int position = 0;
    for (int i = 0; i < kSlots; ++i) {
        Névfoglalás[i] = PageChild(névfoglalások, u"Névfoglalás"_s, position);
        int inner = 0;
        Név[i] = PageChild(Névfoglalás[i], u"Név"_s, inner);
        RövidNév[i] = PageChild(Névfoglalás[i], u"RövidNév"_s, inner);
        // The name is mandatory within every slot, even a slot that may itself stay empty. The
        // short name gets no such requirement.
        Név[i]->SetMandatory(true);
        Név[i]->SetMandatoryMessage(u"Az elnevezés megadása kötelező."_s);
        if (i == 0) {
            Névfoglalás[i]->SetMandatory(true);
            Névfoglalás[i]->SetMandatoryMessage(u"Legalább az első elnevezést ki kell tölteni."_s);
        } else {
            Névfoglalás[i]->SetMandatoryMessage(u"Az elnevezés üresen maradt."_s);
        }
        // The requirements changed after the model evaluated the states.
        Név[i]->InvalidateState();
        Névfoglalás[i]->InvalidateState();
        Név[i]->SetXMLInputControl(kyMemo[2 * i]);
        RövidNév[i]->SetXMLInputControl(kyMemo[2 * i + 1]);
    }
    SetSectionNodeHandler(névfoglalások);
    // The rule needs all five nodes, so it runs after the loop. The thumbnails are connected last,
    // when the requirements are settled.
    ApplySlotRule();
    for (int i = 0; i < kSlots; ++i)
        ShowStateOn(Névfoglalás[i], kyStatusThumbnail[i]);
}

void TkyNevfogl1::ApplySlotRule()
{
    for (IkyXMLHandlerComponent *slot : Névfoglalás)
        if (!slot)
            return; // not bound (yet)
    // The walk goes from the last slot back, carrying whether a later one is filled. With only
    // slots 1 and 4 filled, slot 4 stays optional while slots 3 and 2 become mandatory. Slot 1 is
    // left out because binding already made it mandatory.
    bool laterFilled = Névfoglalás[4]->Changed();
    for (int i = 3; i >= 1; --i) {
        Névfoglalás[i]->SetMandatory(laterFilled);
        Névfoglalás[i]->ChildNodeChanged();
        laterFilled = laterFilled || Névfoglalás[i]->Changed();
    }
}

void TkyNevfogl1::kyMemoChange(TkyMemo *memo)
{
    // Only the user's edits: binding sets the texts, and so does a load before it.
    if (FAssigning || !memo->document()->isModified())
        return;
    ApplySlotRule();
    // Clearing the flag means the next change counts only if it is again an edit by the user.
    memo->document()->setModified(false);
}

} // namespace request

#include "moc_kynevfogl1.cpp"
