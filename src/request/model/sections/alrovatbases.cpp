/*
 * Builds the item shapes that several sections share and keeps the person data they demand in step
 * with the deleted mark. Each Build runs TAlrovat::Build, creates the children one after another
 * on a common position counter and ends by checking for unread elements. Items with persons then
 * use AfterConstruction to set which tax identifiers and birth dates are required, so Build must
 * have filled the child pointers by that time. The same Adjust methods can be called later with
 * true to notify the affected nodes as well.
 */
#include "request/model/sections/alrovatbases.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"
#include "request/model/jogviszony.h"
#include "request/model/reszveny.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/zalogjogosult.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// Fills the person and firm pointers inherited from TPersonOrFirmItem, which declares no Build of
// its own. The inherited state check and Adjust methods dereference them, so a subclass of that
// base has to create both.
void TMemberItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    // Needs the person built just above, since it reaches into its Személymutató. It has an effect
    // in registration documents only; elsewhere the birth date is governed by
    // AdjustBirthdateNeeded.
    DemandBirthDateInRegistration(TermészetesSzemély->Személymutató);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    BizalmiVagyonkezelő = CreateYesNo(this, u"BizalmiVagyonkezelő"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TPersonOrFirmItem::DoQueryState()
{
    // The item's own check comes before the base's state query, which runs whether or not an error
    // was set.
    CheckPersonOrFirm(this, TermészetesSzemély, Cégmutató);
    TAlrovat::DoQueryState();
}

void TPersonOrFirmItem::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    // When a subclass overrides DecidesFirmTaxId to return false, the null firm makes
    // AdjustTaxIdOf leave the firm's flags as they were built.
    AdjustTaxIdOf(TermészetesSzemély, DecidesFirmTaxId() ? Cégmutató : nullptr,
                  PersonDataNeeded(this), callChildNodeChanged);
}

void TPersonOrFirmItem::AfterConstruction()
{
    TAlrovat::AfterConstruction();
    // With false only the flags are set and no node is told of a change while the item is still
    // being constructed.
    AdjustTaxIdNeeded(false);
}

void TPersonOrFirmWithBirthDateItem::AfterConstruction()
{
    // The base sets the tax identifier flags first; the birth date is then added on top, so
    // skipping this call would lose the former.
    TPersonOrFirmItem::AfterConstruction();
    AdjustBirthdateNeeded(false);
}

void TPersonOrFirmWithBirthDateItem::AdjustBirthdateNeeded(bool callChildNodeChanged)
{
    // Only the person is touched, because a firm has no birth date to demand.
    AdjustBirthDateOf(TermészetesSzemély->Személymutató, PersonDataNeeded(this),
                      callChildNodeChanged);
}

void TPledgeItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    Zálogkötelezett = ConstructMandatory<TZálogkötelezett>(
        u"A zálogkötelezett adatainak kitöltése kötelező."_s, this, u"Zálogkötelezett"_s, position);
    Zálogjogosult = ConstructMandatory<TZálogjogosult>(
        u"A zálogjogosult adatainak kitöltése kötelező."_s, this, u"Zálogjogosult"_s, position);
    // The counter goes in by reference, so children that an override creates here move it on for
    // the ban and the change date below. The default creates none and leaves it unchanged.
    BuildSecuredAmount(position);
    ÜzletrésztTerhelőTilalomTípus = Create(this, u"ÜzletrésztTerhelőTilalomTípus"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TPledgeItem::AfterConstruction()
{
    TAlrovat::AfterConstruction();
    AdjustTaxIdNeeded(false);
    AdjustBirthdateNeeded(false);
}

void TPledgeItem::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    // Worked out once, so both parties follow the same mark: in a change document whose Törölve
    // reads "true", the persons and firms of pledgor and pledgee all get false.
    const bool needed = PersonDataNeeded(this);
    AdjustTaxIdOf(Zálogkötelezett->TermészetesSzemély, Zálogkötelezett->Cégmutató, needed,
                  callChildNodeChanged);
    AdjustTaxIdOf(Zálogjogosult->TermészetesSzemély, Zálogjogosult->Cégmutató, needed,
                  callChildNodeChanged);
}

void TPledgeItem::AdjustBirthdateNeeded(bool callChildNodeChanged)
{
    // Unlike the tax identifier, this reaches only the natural person of each party.
    const bool needed = PersonDataNeeded(this);
    AdjustBirthDateOf(Zálogkötelezett->TermészetesSzemély->Személymutató, needed,
                      callChildNodeChanged);
    AdjustBirthDateOf(Zálogjogosult->TermészetesSzemély->Személymutató, needed,
                      callChildNodeChanged);
}

void TRepresentativeItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    TermészetesSzemély = Construct<TTermészetesSzemély>(this, u"TermészetesSzemély"_s, position);
    Cégmutató = Construct<TCégmutató>(this, u"Cégmutató"_s, position);
    // Neither the person, the firm nor the legal relation gets a mandatory message in this Build,
    // and no check here demands exactly one of person and firm as TPersonOrFirmItem does.
    Jogviszony = Construct<TJogviszony>(this, u"Jogviszony"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TRepresentativeItem::AfterConstruction()
{
    TAlrovat::AfterConstruction();
    AdjustTaxIdNeeded(false);
}

void TRepresentativeItem::AdjustTaxIdNeeded(bool callChildNodeChanged)
{
    // The null firm keeps the body's tax identifier out of this decision, even though the item has
    // a Cégmutató child.
    AdjustTaxIdOf(TermészetesSzemély, nullptr, PersonDataNeeded(this), callChildNodeChanged);
}

void TForeignEnterpriseItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    Cégmutató = ConstructMandatory<TCégmutató>(u"A cég adatainak megadása kötelező."_s, this,
                                               u"Cégmutató"_s, position);
    KülföldiCégforma = Create(this, u"KülföldiCégforma"_s, position);
    NyilvántartóHatóság = Construct<TNyilvántartóHatóság>(this, u"NyilvántartóHatóság"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TRegisterKeeperItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    // The name is created without a mandatory message, in contrast to the address that follows.
    Név = Create(this, u"Név"_s, position);
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cím kitöltése kötelező."_s, this, u"TagoltCím"_s,
                                               position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TPreviousSeatItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    // The address stands first and the authority second; swapping the calls would change the order
    // in which the elements are expected.
    TagoltCím = ConstructMandatory<TTagoltCím>(u"A cím kitöltése kötelező."_s, this, u"TagoltCím"_s,
                                               position);
    NyilvántartóHatóság = Construct<TNyilvántartóHatóság>(this, u"NyilvántartóHatóság"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TTransferRestrictionItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    Korlátozás =
        CreateMandatory(this, u"Korlátozás"_s, position, u"A korlátozás megjelölése kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TNoticeItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    KözzétételMódja = CreateMandatory(this, u"KözzétételMódja"_s, position,
                                      u"A közzététel módjának megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TManagementTypeItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    RtÜgyvezetésTípusa = CreateMandatory(this, u"RtÜgyvezetésTípusa"_s, position,
                                         u"Az ügyvezetés típusának megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TShareClassItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    // This shape reads TRészvényX from "RészvényAdatok", whereas TShareItem reads the plainer
    // TRészvény from "Részvény"; type and element name belong together.
    RészvényAdatok = ConstructMandatory<TRészvényX>(u"A részvények adatainak megadása kötelező."_s,
                                                    this, u"RészvényAdatok"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TShareItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    Részvény = ConstructMandatory<TRészvény>(u"A részvények adatainak megadása kötelező."_s, this,
                                             u"Részvény"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TBondItem::Build()
{
    TAlrovat::Build();
    int position = 0;
    Kötvény = ConstructMandatory<TKötvény>(u"A kötvények adatainak megadása kötelező."_s, this,
                                           u"Kötvény"_s, position);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
