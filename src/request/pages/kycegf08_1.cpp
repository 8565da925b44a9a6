/*
 * Composes the page for joint venture members, with two extra rows for a joining member. Those
 * rows belong to change requests: BindMember connects them only there, and
 * FreeRegistrationControls removes them together with their labels. The remaining rows and
 * bindings come from TkyMemberPage.
 */
#include "request/pages/kycegf08_1.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/datum.h"
#include "request/model/sections/alrovat_08_01.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf08_1::TkyCegf08_1(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"1/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, u"A tag(ok) adatai:"_s);
    // The joining member's two rows stand above the blocks: a registration removes them and the
    // rest of the page moves up into their place.
    kyDate4 = AddDateRow(u"kyLabel8"_s, kyLabel8, u"A csatlakozó tag csatlakozásának időpontja:"_s,
                         u"kyDate4"_s, 340);
    kyDate4->SetShowTextUnder(false);
    // FNextTop is where the next row goes, so the edit row starts 26 pixels below the top of the
    // date.
    FNextTop = kyDate4->y() + 26;
    kyEdit1 =
        AddEditRow(u"kyLabel9"_s, kyLabel9,
                   u"A csatlakozó tag felelősségének esetleges korlátozása:"_s, u"kyEdit1"_s, 0);
    // Sets a fixed start for the person blocks, whatever position the edit row left behind.
    FNextTop = 85;
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    AddChangeControls();
    FinishLayout();
    FRegistrationRule = TShortenRule::UF;
}

request::TAlrovat_08_01 *TkyCegf08_1::Alrovat_08_01() const
{
    return TypedItem<request::TAlrovat_08_01>();
}

TMemberParts TkyCegf08_1::Parts() const
{
    return MemberPartsOf(Alrovat_08_01());
}

void TkyCegf08_1::AdjustRequirements(bool propagate)
{
    if (request::TAlrovat_08_01 *item = Alrovat_08_01()) {
        item->AdjustTaxIdNeeded(propagate);
        item->AdjustBirthdateNeeded(propagate);
    }
}

void TkyCegf08_1::BindMember(const TMemberParts &parts)
{
    request::TAlrovat_08_01 *item = Alrovat_08_01();
    // The joining controls are bound before the base binds the common parts. The change test
    // matters because a registration frees these two controls.
    if (item && IsChange()) {
        Bind(item->CsatlakozásIdőpontja, kyDate4);
        Bind(item->FelelősségKorlátozása, kyEdit1);
    }
    TkyMemberPage::BindMember(parts);
}

// Each label goes with its control, since a caption left alone would remain on the page.
void TkyCegf08_1::FreeRegistrationControls()
{
    FreeControl(kyLabel8);
    FreeControl(kyDate4);
    FreeControl(kyLabel9);
    FreeControl(kyEdit1);
}
