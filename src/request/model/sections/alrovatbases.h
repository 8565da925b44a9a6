#pragma once

#include "framework/rovat.h"
#include "request/model/sections/alrovatrules.h"

// The item shapes that several sections of the company forms share. Each section still has its own
// item class (its name is what the section is built from); these bases give the children, their
// order, flags and checks that the items of one shape have in common.
namespace request {

class TCégmutató;
class TJogviszony;
class TKötvény;
class TNyilvántartóHatóság;
class TRészvény;
class TRészvényX;
class TTagoltCím;
class TTermészetesSzemély;
class TVáltozásIdőpontja;
class TZálogjogosult;
class TZálogkötelezett;

// An item that is a natural person or a firm, exactly one of the two; the tax identifier of the
// person and (see DecidesFirmTaxId) the firm is required unless the item is marked deleted.
class TPersonOrFirmItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // With callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    // Children, owned by the document.
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void DoQueryState() override; // exactly one of the person and the firm
    // The requirements the deleted mark relaxes hold from the item's creation on, whether or not
    // a page ever shows the item.
    void AfterConstruction() override;

    // Whether AdjustTaxIdNeeded decides on the firm's tax identifier as well as the person's.
    virtual bool DecidesFirmTaxId() const { return true; }
};

// The same, where the person's birth date follows the deleted mark too.
class TPersonOrFirmWithBirthDateItem : public TPersonOrFirmItem
{
public:
    using TPersonOrFirmItem::TPersonOrFirmItem;

    void AdjustBirthdateNeeded(bool callChildNodeChanged);

protected:
    void AfterConstruction() override; // the birth date's requirement too
};

// A member that is a natural person or a firm, with its legal relation and whether it holds its
// share as a trustee.
class TMemberItem : public TPersonOrFirmWithBirthDateItem
{
public:
    using TPersonOrFirmWithBirthDateItem::TPersonOrFirmWithBirthDateItem;

    // Children, owned by the document.
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TkyParentedNodeHandler *BizalmiVagyonkezelő = nullptr;

protected:
    void Build() override;
};

// A pledge on a business share: pledgor, pledgee, the ban on encumbering the share and the change
// date; a pledge that secures an amount puts it between the parties and the ban.
class TPledgeItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the persons and firms of both parties is required unless the item is
    // marked deleted; with callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);
    void AdjustBirthdateNeeded(bool callChildNodeChanged); // the same for the birth date

    // Children, owned by the document.
    TZálogkötelezett *Zálogkötelezett = nullptr;
    TZálogjogosult *Zálogjogosult = nullptr;
    TkyParentedNodeHandler *ÜzletrésztTerhelőTilalomTípus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    // The requirements the deleted mark relaxes hold from the item's creation on.
    void AfterConstruction() override;
    // The children that stand between the parties and the ban; none by default.
    virtual void BuildSecuredAmount(int & /*position*/) {}
};

// A natural person or a body that represents a foreign enterprise, its branch or a grouping, with
// its legal relation; only the person's tax identifier follows the item.
class TRepresentativeItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // The tax identifier of the natural person is required unless the item is marked deleted; with
    // callChildNodeChanged the states follow at once.
    void AdjustTaxIdNeeded(bool callChildNodeChanged);

    // Children, owned by the document.
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
    // The requirement the deleted mark relaxes holds from the item's creation on.
    void AfterConstruction() override;
};

// The foreign enterprise behind a Hungarian establishment: the firm, its foreign company form and
// the authority that registers it.
class TForeignEnterpriseItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TCégmutató *Cégmutató = nullptr;
    TkyParentedNodeHandler *KülföldiCégforma = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// The court or authority that keeps a foreign enterprise's register: its name and address.
class TRegisterKeeperItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// The previous seat of a body that moved its seat: the address and the authority that kept it.
class TPreviousSeatItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TTagoltCím *TagoltCím = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// Whether the articles restrict the transfer of shares.
class TTransferRestrictionItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *Korlátozás = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// How and where a company publishes its notices.
class TNoticeItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *KözzétételMódja = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// The type of management of a company limited by shares.
class TManagementTypeItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TkyParentedNodeHandler *RtÜgyvezetésTípusa = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// A class of shares by number and nominal value.
class TShareClassItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TRészvényX *RészvényAdatok = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// A class of shares.
class TShareItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TRészvény *Részvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// Bonds a company issued.
class TBondItem : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    // Children, owned by the document.
    TKötvény *Kötvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void Build() override;
};

// An item of a company limited by shares whose change date a private company may leave out (see
// RelaxChangeDateOfPrivateCompany).
template<class Base>
class TChangeDateRelaxedForPrivateCompany : public Base
{
public:
    using Base::Base;

protected:
    void Build() override
    {
        Base::Build();
        RelaxChangeDateOfPrivateCompany(this->VáltozásIdőpontja);
    }
};

} // namespace request
