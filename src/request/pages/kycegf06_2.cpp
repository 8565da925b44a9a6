/*
 * Composes the page for limited partners from the building steps of TkyMemberPage and connects it
 * to its typed item. Besides the rows, the constructor chooses which agents a natural person may
 * have and when that setting is applied.
 */
#include "request/pages/kycegf06_2.h"

#include "framework/controls/kylabel.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/sections/alrovat_06_02.h"

using namespace Qt::Literals::StringLiterals;

TkyCegf06_2::TkyCegf06_2(QWidget *parent)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"2/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, u"A kültag(ok) adatai:"_s);
    kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
    AddRelationshipDates(u"Tagsági jogviszony kezdete:"_s, u"Tagsági jogviszony vége:"_s, true);
    kyCheckBox1 = AddTrusteeBox(u"kyCheckBox1"_s);
    AddChangeControls();
    FinishLayout();
    FAgentsSetting = TAgentsSetting::BeforeEachBinding;
    // The two agent kinds are bit flags joined into one set, so another kind is added with a
    // further | and not by a second assignment.
    FNaturalPersonAgents = request::cmtKézbesítési | request::cmtKiskorú;
}

request::TAlrovat_06_02 *TkyCegf06_2::Alrovat_06_02() const
{
    // Looked up at each call, so the result follows the current binding and callers must test it
    // for null.
    return TypedItem<request::TAlrovat_06_02>();
}

TMemberParts TkyCegf06_2::Parts() const
{
    return MemberPartsOf(Alrovat_06_02());
}

void TkyCegf06_2::AdjustRequirements(bool propagate)
{
    // Nothing happens while no matching item is bound.
    if (request::TAlrovat_06_02 *item = Alrovat_06_02()) {
        item->AdjustTaxIdNeeded(propagate);
        item->AdjustBirthdateNeeded(propagate);
    }
}
