#pragma once

#include "request/pages/members/kymemberpage.h"

namespace request {

class TMemberItem;
class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;

// The member pages of the partnerships: a title, the natural-person block (with birth date) and
// the legal-person block, the term of the membership, the trustee box and the change controls.
// A page gives its section number and title, its item and its own settings.
class TkyPartnerPage : public TkyMemberPage
{
    Q_OBJECT
public:
    request::TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito
        *kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyCheckBox *kyCheckBox1; // BizalmiVagyonkezelő

protected:
    TkyPartnerPage(QWidget *parent, const QString &number, const QString &title);

    // The bound item as the page's own class (null while unbound or of another class).
    virtual request::TMemberItem *MemberItem() const = 0;

    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
};

} // namespace request
