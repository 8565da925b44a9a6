/*
 * Builds the upper part of the voting member pages and binds it in one call. The constructor
 * stacks the title, the voting-weight buttons and the two person blocks, and a derived page adds
 * its own controls below them. The derived page also looks up the weight's handler and the member
 * parts, and passes them to BindVotingAndPersons.
 */
#include "request/pages/members/kyvotingmemberpage.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyVotingMemberPage::TkyVotingMemberPage(QWidget *parent, const QString &title,
                                         const QString &votingCaption,
                                         const QStringList &moreButtons)
    : TkyMemberPage(parent)
{
    kyLabel1->setText(u"1/"_s);
    kyLabel2 = AddTitle(u"kyLabel2"_s, title);
    kyRadioButtonGroup1 = new TkyRadioButtonGroup(this);
    // The two common captions stand ahead of moreButtons, so a page's extra buttons follow them in
    // the group.
    FVotingButtons = AddRadioButtons(
        kyRadioButtonGroup1, u"kyLabel10"_s, votingCaption,
        QStringList{u"A szavazati jog mértéke meghaladja az 50%-ot"_s,
                    u"A szavazati jog mértéke minősített többségű befolyást biztosít"_s} +
            moreButtons);
    // Positions 0 and 1 are the common buttons on every page; a page reaches its extra ones
    // through FVotingButtons from index 2.
    kyRadioButton1 = FVotingButtons.at(0);
    kyRadioButton2 = FVotingButtons.at(1);
    kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 =
        AddNaturalPersonBlock<request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>();
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        AddLegalPersonBlock<request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>();
}

// Makes no lookups of its own, so the caller decides which element holds the weight.
void TkyVotingMemberPage::BindVotingAndPersons(IkyXMLHandlerComponent *votingWeight,
                                               const TMemberParts &parts)
{
    Bind(votingWeight, kyRadioButtonGroup1);
    BindNaturalPerson(parts);
    BindLegalPerson(parts);
}

} // namespace request

#include "moc_kyvotingmemberpage.cpp"
