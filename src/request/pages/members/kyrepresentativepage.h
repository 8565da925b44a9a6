#pragma once

#include "request/pages/members/kymemberpage.h"

namespace request {

class TRepresentativeItem;
class TkyNemTermSzemelyX;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;

// The pages of a person or body entitled to represent a foreign enterprise or grouping: the
// title, the natural-person block and the legal-person block, the term of the relationship and
// the change controls. A page gives its section number, its item and its own settings.
class TkyRepresentativePage : public TkyMemberPage
{
    Q_OBJECT
public:
    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyX *kyNemTermSzemelyX1;

protected:
    TkyRepresentativePage(QWidget *parent, const QString &number);

    // The bound item as the page's own class (null while unbound or of another class).
    virtual request::TRepresentativeItem *RepresentativeItem() const = 0;

    TMemberParts Parts() const override;
    void AdjustRequirements(bool propagate) override;
    // The natural person's "no tax identifier" row speaks of the tax identifier alone.
    void RecaptionTaxIdRow();
};

} // namespace request
