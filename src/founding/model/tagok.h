/*
 * Declares the handlers for founding members, from the lists through the members and their
 * contributions down to amounts, dates and votes. Constructors are inherited and set up no
 * children: the pointer fields stay null until CreateChildNodes assigns them. These classes do not
 * delete the raw pointers, while sequences are owned through unique_ptr. A class built around a
 * sequence derives from TLOSequenceHolder and returns it from HeldSequence; the rest derive from
 * TLOParentedNodeHandler. Contributions also share a check in TLOContribution, which reaches the
 * cash field of the derived class through CashPart.
 */
#pragma once

#include "founding/model/altalanosadatok.h"
#include "founding/model/szemely.h"

#include <memory>

namespace founding {

// ---- parts of a contribution --------------------------------------------------------------------

class TPénzbeliVagyoniBetét : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TMoneyType *Összeg = nullptr;
    // The part of Összeg due by registration; the deadline below concerns what remains. With 1000
    // in Összeg and 400 here, the deadline would apply to 600, a figure that has no field of its
    // own.
    TMoneyType *BejegyzésigSzolgáltatandóÖsszeg = nullptr;
    TLOXMLDate *FennmaradóÖsszegBefizetésiHatáridő = nullptr;

protected:
    void CreateChildNodes() override;
};

// Adds a mandatory place of payment to the cash part. TTörzsBetét and TETörzsBetét use it,
// TZrtVagyoniHozzájárulás stays with the base class.
class TPénzbeliVagyoniBetétBefizetésHelyével : public TPénzbeliVagyoniBetét
{
public:
    using TPénzbeliVagyoniBetét::TPénzbeliVagyoniBetét;

    TBefizetésHelye *BefizetésHelye = nullptr;

protected:
    void CreateChildNodes() override;
};

// Not a subclass of TPénzbeliVagyoniBetét, although the name begins the same way, so it cannot be
// passed where that type is expected. The two meet in TkyNodeHandler, the type CashPart returns.
class TPénzbeliVagyoniBetétRendelkezésreBocsátással : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TMoneyType *Összeg = nullptr;
    TBefizetésHelye *BefizetésHelye = nullptr;
    TLOXMLDate *RendelkezésreBocsátás = nullptr;

protected:
    void CreateChildNodes() override;
};

// When a contribution in kind is made available: at the foundation or by a date.
class TRendelkezésreBocsátás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    // Exactly one of the two may count as changed. Both pointers are set whichever applies, so
    // test Changed(), not null, to find out which case was chosen.
    TTrueBoolean *Alapításkor = nullptr;
    TLOXMLDate *Dátumig = nullptr;

protected:
    void CreateChildNodes() override;
    void DoQueryState() override;
};

// One member's contribution in kind (the capital's non-cash part is another class).
class TNemPénzbeliVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TCJSzovegCJSzöveg *Megnevezés = nullptr;
    TMoneyType *Érték = nullptr;

protected:
    // Children added here also reach both subclasses and the places that use this class directly
    // as an item: TETörzsBetét, and TECTőke and TEZRTAlapTőke in toke.cpp.
    void CreateChildNodes() override;
};

// The variant for TTörzsBetét and TZrtVagyoniHozzájárulás, where availability is a node with two
// alternatives.
class TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással
    : public TNemPénzbeliVagyoniHozzájárulás
{
public:
    using TNemPénzbeliVagyoniHozzájárulás::TNemPénzbeliVagyoniHozzájárulás;

    TRendelkezésreBocsátás *RendelkezésreBocsátás = nullptr;

protected:
    void CreateChildNodes() override;
};

// The variant for TVagyoniHozzájárulás. Its RendelkezésreBocsátás is a date, not the node of the
// class above, and the base has no such field, so code holding a base pointer must cast to the
// right subclass to read it.
class TTagNemPénzbeliVagyoniHozzájárulás : public TNemPénzbeliVagyoniHozzájárulás
{
public:
    using TNemPénzbeliVagyoniHozzájárulás::TNemPénzbeliVagyoniHozzájárulás;

    TLOXMLDate *RendelkezésreBocsátás = nullptr;

protected:
    void CreateChildNodes() override;
};

// The shares a shareholder receives for the contribution.
class TRészvények : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    // Three counts entered separately, for example 60 for cash, 40 for contributions in kind and
    // 100 in Összesen; CreateChildNodes does not derive the total.
    TNumber *PénzbeliVagyoniHozzájárulásUtán = nullptr;
    TNumber *NemPénzbeliVagyoniHozzájárulásUtán = nullptr;
    TNumber *Összesen = nullptr;

protected:
    void CreateChildNodes() override;
};

// ---- contributions: a cash part and any number of contributions in kind, at least one given
// ------

class TLOContribution : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    // Destroys the sequence before the TLOSequenceHolder destructor runs; a virtual HeldSequence
    // call made from there would no longer reach this class.
    ~TLOContribution() override;

    // Owner of the contributions in kind, null until the derived CreateChildNodes fills it. The
    // item type depends on the derived class and is noted beside its fields.
    std::unique_ptr<TNamedSequence> NemPénzbeliVagyoniHozzájárulás;

protected:
    // Lends the sequence without giving up ownership. The result is still null while the base
    // CreateChildNodes runs for the first time, because derived classes create the sequence after
    // that call.
    TNamedSequence *HeldSequence() const override { return NemPénzbeliVagyoniHozzájárulás.get(); }
    void DoQueryState() override;
    // The cash part and the message when neither part is given.
    virtual TkyNodeHandler *CashPart() const = 0;
    virtual QString AtLeastOneMessage() const;
    static QString ItemsMessage();
};

// The contribution of TKFTTag and TVHITag.
class TTörzsBetét : public TLOContribution
{
public:
    using TLOContribution::TLOContribution;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetétBefizetésHelyével *PénzbeliVagyoniBetét = nullptr;
    // NemPénzbeliVagyoniHozzájárulás: of TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással

protected:
    void CreateChildNodes() override;
    // Must return the field that CreateChildNodes fills: DoQueryState uses the result without a
    // null test.
    TkyNodeHandler *CashPart() const override { return PénzbeliVagyoniBetét; }
};

// The contribution of TEKFTTag and TEVHITag. It is a sibling of TTörzsBetét, not a subclass, so
// neither can stand in for the other.
class TETörzsBetét : public TLOContribution
{
public:
    using TLOContribution::TLOContribution;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetétBefizetésHelyével *PénzbeliVagyoniBetét = nullptr;
    // NemPénzbeliVagyoniHozzájárulás: of TNemPénzbeliVagyoniHozzájárulás

protected:
    void CreateChildNodes() override;
    TkyNodeHandler *CashPart() const override { return PénzbeliVagyoniBetét; }
};

// The contribution of TBTTag and TKKTTag, which keep it in a field called TörzsBetét.
class TVagyoniHozzájárulás : public TLOContribution
{
public:
    using TLOContribution::TLOContribution;

    TMoneyType *Összege = nullptr;
    TPénzbeliVagyoniBetétRendelkezésreBocsátással *PénzbeliVagyoniBetét = nullptr;
    // NemPénzbeliVagyoniHozzájárulás: of TTagNemPénzbeliVagyoniHozzájárulás

protected:
    void CreateChildNodes() override;
    TkyNodeHandler *CashPart() const override { return PénzbeliVagyoniBetét; }
    QString AtLeastOneMessage() const override;
};

// The contribution of TZRTTag, with mandatory share counts added. The at-least-one check does not
// look at Részvények, so share counts without a cash or non-cash part still fail.
class TZrtVagyoniHozzájárulás : public TLOContribution
{
public:
    using TLOContribution::TLOContribution;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetét *PénzbeliVagyoniBetét = nullptr;
    // NemPénzbeliVagyoniHozzájárulás: of TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással
    TRészvények *Részvények = nullptr;

protected:
    void CreateChildNodes() override;
    TkyNodeHandler *CashPart() const override { return PénzbeliVagyoniBetét; }
};

// ---- parts of a member --------------------------------------------------------------------------

// A business share owned alone.
class TÖnálló : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TPercent *ÜzletrészMértéke = nullptr;

protected:
    void CreateChildNodes() override;
};

// One proportion for everything. TBTTag and TKKTTag use TNyereségVeszteség under the same field
// name, so the type of Részesedés depends on the member class.
class TRészesedés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TPercent *Arány = nullptr;

protected:
    void CreateChildNodes() override;
};

class TNyereségVeszteség : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TPercent *NyereségArány = nullptr;
    TPercent *VeszteségArány = nullptr;

protected:
    void CreateChildNodes() override;
};

// Votes as a number and as a proportion, both mandatory. TBTTag and TKKTTag have a bare optional
// SzavazatSzám in place of this node.
class TSzavazat : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TPercent *SzavazatiArány = nullptr;

protected:
    void CreateChildNodes() override;
};

// A partner's management role.
class TBTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TMegbízatás *Megbízatás = nullptr;
    TKépviseletiJog *Képviselet = nullptr;

protected:
    void CreateChildNodes() override;
};

// Adds no children; it gives TKKTTag a type of its own that still converts to TBTÜgyvezetés.
class TKKTÜgyvezetés : public TBTÜgyvezetés
{
public:
    using TBTÜgyvezetés::TBTÜgyvezetés;
};

// The personal data of a sole proprietor.
class TSzemélyAdatok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCJSzovegCJSzöveg *AnyjaNeve = nullptr;
    TNYSZNyilvántartásiSzám *NyilvántartásiSzám = nullptr;

protected:
    void CreateChildNodes() override;
};

// The personal data of a bailiff.
class TVHISzemélyAdatok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCJSzovegCJSzöveg *SzolgálatiHely = nullptr;
    TTagoltCím *HivatalCíme = nullptr;
    TCJSzovegCJSzöveg *Kiterjesztés = nullptr;

protected:
    void CreateChildNodes() override;
};

// ---- members ------------------------------------------------------------------------------------

class TBTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    // Person and contribution are mandatory, the remaining three fields optional. Handlers for
    // optional children are created as well, so a set pointer does not mean that data was given.
    TSzemély *SzemélyAdatok = nullptr;
    TVagyoniHozzájárulás *TörzsBetét = nullptr;
    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TNyereségVeszteség *Részesedés = nullptr;
    TBTÜgyvezetés *Ügyvezetés = nullptr;

protected:
    void CreateChildNodes() override;
};

// The fields match TBTTag except for the type of Ügyvezetés, but the two have no common member
// base, so shared code needs a template or two versions.
class TKKTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TSzemély *SzemélyAdatok = nullptr;
    TVagyoniHozzájárulás *TörzsBetét = nullptr;
    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TNyereségVeszteség *Részesedés = nullptr;
    TKKTÜgyvezetés *Ügyvezetés = nullptr;

protected:
    void CreateChildNodes() override;
};

class TKFTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TSzemély *SzemélyAdatok = nullptr;
    TTörzsBetét *TörzsBetét = nullptr;
    TÖnálló *Üzletrész = nullptr;
    TRészesedés *Részesedés = nullptr;
    // Mandatory, in contrast to Üzletrész and Részesedés above it.
    TSzavazat *Szavazat = nullptr;

protected:
    void CreateChildNodes() override;
};

// A bailiff member: the votes come before the business share.
class TVHITag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TVHISzemélyAdatok *SzemélyAdatok = nullptr;
    TTörzsBetét *TörzsBetét = nullptr;
    TSzavazat *Szavazat = nullptr;
    TÖnálló *Üzletrész = nullptr;
    TRészesedés *Részesedés = nullptr;

protected:
    void CreateChildNodes() override;
};

// A shareholder. It has no Szavazat or Üzletrész; the share counts sit inside the contribution.
class TZRTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TSzemély *SzemélyAdatok = nullptr;
    TZrtVagyoniHozzájárulás *TörzsBetét = nullptr;
    TRészesedés *Részesedés = nullptr;

protected:
    void CreateChildNodes() override;
};

// The reduced counterpart of TKFTTag: person and contribution, with no business share, proportion
// or votes.
class TEKFTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TSzemély *SzemélyAdatok = nullptr;
    TETörzsBetét *TörzsBetét = nullptr;

protected:
    void CreateChildNodes() override;
};

class TEZRTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TSzemély *SzemélyAdatok = nullptr;

protected:
    void CreateChildNodes() override;
};

// Combines the bailiff data of TVHITag with the simpler contribution of TEKFTTag.
class TEVHITag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TVHISzemélyAdatok *SzemélyAdatok = nullptr;
    TETörzsBetét *TörzsBetét = nullptr;

protected:
    void CreateChildNodes() override;
};

class TECTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TSzemélyAdatok *SzemélyAdatok = nullptr;

protected:
    void CreateChildNodes() override;
};

// ---- member lists -------------------------------------------------------------------------------

class TLOMemberList : public TLOSequenceHolder
{
public:
    using TLOSequenceHolder::TLOSequenceHolder;
    // FMembers is released here, ahead of the base destructor, so pointers to the sequence must
    // not outlive the list.
    ~TLOMemberList() override;

protected:
    TNamedSequence *HeldSequence() const override { return FMembers.get(); }
    // Meant to be called from a derived CreateChildNodes after the base call. Until then
    // HeldSequence and the accessors return null.
    void MakeMembers(const QString &nodeName, const TLOItemClass &itemsType, int minOccurrences,
                     const QString &mandatoryMessage);
    std::unique_ptr<TNamedSequence> FMembers;
};

class TBTTagok : public TLOMemberList
{
public:
    using TLOMemberList::TLOMemberList;
    // A borrowed pointer under the element's own name; the list remains the owner. It returns the
    // same object as HeldSequence, which is protected.
    TNamedSequence *Tag() const { return FMembers.get(); } // of TBTTag

protected:
    void CreateChildNodes() override;
};

class TKFTTagok : public TLOMemberList
{
public:
    using TLOMemberList::TLOMemberList;
    TNamedSequence *Tag() const { return FMembers.get(); } // of TKFTTag

protected:
    void CreateChildNodes() override;
};

class TKKTTagok : public TLOMemberList
{
public:
    using TLOMemberList::TLOMemberList;
    TNamedSequence *Tag() const { return FMembers.get(); } // of TKKTTag

protected:
    void CreateChildNodes() override;
};

class TVHITagok : public TLOMemberList
{
public:
    using TLOMemberList::TLOMemberList;
    TNamedSequence *Tag() const { return FMembers.get(); } // of TVHITag

protected:
    void CreateChildNodes() override;
};

class TZRTTagok : public TLOMemberList
{
public:
    using TLOMemberList::TLOMemberList;
    TNamedSequence *Részvényes() const { return FMembers.get(); } // of TZRTTag

protected:
    void CreateChildNodes() override;
};

} // namespace founding
