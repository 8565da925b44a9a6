#pragma once

#include "request/pages/members/kymemberpage.h"

#include <QList>
#include <QStringList>

namespace request {

class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;

// The member pages that show the member's voting weight: a title, the weight's buttons, then the
// natural-person block (with birth date) and the legal-person block. The constructor lays out the
// page down to the legal-person block; a page adds what follows.
class TkyVotingMemberPage : public TkyMemberPage
{
    Q_OBJECT
public:
    request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito
        *kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyRadioButtonGroup *kyRadioButtonGroup1; // SzavazatiJogMértéke
    TkyRadioButton *kyRadioButton1;
    TkyRadioButton *kyRadioButton2;

protected:
    // The weight's caption and its buttons beyond the two every page has.
    TkyVotingMemberPage(QWidget *parent, const QString &title, const QString &votingCaption,
                        const QStringList &moreButtons = {});

    // The first bindings of every voting page: the weight, then the person blocks.
    void BindVotingAndPersons(IkyXMLHandlerComponent *votingWeight, const TMemberParts &parts);

    QList<TkyRadioButton *> FVotingButtons; // Not owned (Qt children).
};

} // namespace request
