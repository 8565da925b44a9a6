/*
 * Adds to the member page two rows on joining, a date and an edit for a limit on liability, and
 * the blocks for a natural and a legal person. The constructor creates all of them; BindMember
 * fills the two rows in change requests only, and FreeRegistrationControls frees just those rows
 * with their labels.
 */
#include "request/pages/members/kyjoiningmemberpage.h"

#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyJoiningMemberPage::TkyJoiningMemberPage(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"1/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, u"A tag(ok) adatai:"_s);
    kyDate4 = AddDateRow(u"kyLabel8"_s, kyLabel8, u"A csatlakozó tag csatlakozásának időpontja:"_s,
                         u"kyDate4"_s, 340);
    kyDate4->SetShowTextUnder(false);
    // Moves the next row to 26 below the top of the date, so this must come before the edit row is
    // added.
    FNextTop = kyDate4->y() + 26;
    kyEdit1 =
        AddEditRow(u"kyLabel9"_s, kyLabel9,
                   u"A csatlakozó tag felelősségének esetleges korlátozása:"_s, u"kyEdit1"_s, 0);
    // Sets a fixed top for the person blocks, whatever the rows above left in FNextTop.
    FNextTop = 85;
    kyTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    FRegistrationRule = TShortenRule::UF;
}

void TkyJoiningMemberPage::BindMember(const TMemberParts &parts)
{
    const std::optional<TJoiningParts> joining = JoiningParts();
    // Both conditions are needed: the joining parts may be absent, and outside a change request
    // the two controls may have been freed.
    if (joining && IsChange()) {
        Bind(joining->CsatlakozásIdőpontja, kyDate4);
        Bind(joining->FelelősségKorlátozása, kyEdit1);
    }
    // Runs in either case, so the member's own parts are bound even when the joining rows aren't.
    TkyMemberPage::BindMember(parts);
}

void TkyJoiningMemberPage::FreeRegistrationControls()
{
    FreeControl(kyLabel8);
    FreeControl(kyDate4);
    FreeControl(kyLabel9);
    FreeControl(kyEdit1);
}

} // namespace request

#include "moc_kyjoiningmemberpage.cpp"
