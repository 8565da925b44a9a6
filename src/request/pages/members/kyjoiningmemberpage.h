#pragma once

#include "request/pages/members/kymemberpage.h"

#include <optional>

namespace request {

class TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TkyTermSzemelyXAdoNincsKulfoldiAzonosito;

// The joining date and the liability limit of a member's item.
struct TJoiningParts
{
    IkyXMLHandlerComponent *CsatlakozásIdőpontja = nullptr;
    IkyXMLHandlerComponent *FelelősségKorlátozása = nullptr;
};

// The joining parts of a typed item; nullopt while the page is unbound.
template<class Item>
std::optional<TJoiningParts> JoiningPartsOf(Item *item)
{
    if (!item)
        return std::nullopt;
    return TJoiningParts{item->CsatlakozásIdőpontja, item->FelelősségKorlátozása};
}

// The member pages whose members may join later: the joining date and the liability limit stand
// above the person blocks, bound in change requests only; a registration frees them and the
// rest of the page moves up into their place. The constructor lays out the page down to the
// legal-person block; a page adds what follows.
class TkyJoiningMemberPage : public TkyMemberPage
{
    Q_OBJECT
public:
    request::TkyTermSzemelyXAdoNincsKulfoldiAzonosito *kyTermSzemelyXAdoNincsKulfoldiAzonosito1;
    request::TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito
        *kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    TkyLabel *kyLabel8; // joining date
    TkyDate *kyDate4;   // CsatlakozásIdőpontja, change requests only
    TkyLabel *kyLabel9; // liability limitation
    TkyEdit *kyEdit1;   // FelelősségKorlátozása, change requests only

protected:
    explicit TkyJoiningMemberPage(QWidget *parent);

    virtual std::optional<TJoiningParts> JoiningParts() const = 0;

    void BindMember(const TMemberParts &parts) override;
    void FreeRegistrationControls() override;
};

} // namespace request
