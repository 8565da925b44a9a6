#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"

namespace request {

class TRovat_01;
class TRovat_09;
class TRovat_45;

// The general data ("ÁltalánosAdatok"): the numbered sections that both kinds of request have, in
// the order of the form. A kind inserts its own sections between them.
class TÁltalánosAdatokBase : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TRovat *Rovat_02 = nullptr; // owned by the document, like every handler
    TRovat *Rovat_03 = nullptr;
    TRovat *Rovat_04 = nullptr;
    TRovat *Rovat_05 = nullptr;
    TRovat *Rovat_06 = nullptr;
    TRovat *Rovat_07 = nullptr;
    TRovat *Rovat_08 = nullptr;
    TRovat *Rovat_10 = nullptr;
    TRovat *Rovat_11 = nullptr;
    TRovat *Rovat_13 = nullptr;
    TRovat *Rovat_14 = nullptr;
    TRovat *Rovat_15 = nullptr;
    TRovat *Rovat_16 = nullptr;
    TRovat *Rovat_18 = nullptr;
    TRovat_45 *Rovat_45 = nullptr;
    TRovat *Rovat_46 = nullptr;
    TRovat *Rovat_47 = nullptr;
    TRovat *Rovat_48 = nullptr;
    TRovat *Rovat_50 = nullptr;
    TRovat *Rovat_51 = nullptr;
    TRovat *Rovat_52 = nullptr;
    TRovat *Rovat_53 = nullptr;
    TRovat *Rovat_54 = nullptr;
    TRovat *Rovat_56 = nullptr;
    TRovat *Rovat_63 = nullptr;

    // The sections in element order.
    QList<TRovat *> Rovatok() const;
    // The section of that number; null when this kind of request has none.
    TRovat *RovatByNumber(int number) const;

    // A request that holds both domestic and cross-border predecessors gets a warning on their
    // items; the flag is stored before anyone re-evaluates.
    void InvalidateState() override;

protected:
    void Build() override;
    // A general-data section by its number, at the running position.
    TRovat *CreateRovat(int number, int &position);
    // Keeps the two flags of a pair of sections in step with whether both hold data.
    static void UpdatePairFlags(TRovat *first, TRovat *second, bool &firstFlag, bool &secondFlag);
};

// The general data of a registration request: also the chosen company form and the activities.
class TÁltalánosAdatokBejegyzés : public TÁltalánosAdatokBase
{
public:
    using TÁltalánosAdatokBase::TÁltalánosAdatokBase;

    TRovat_01 *Rovat_01 = nullptr;
    TRovat_09 *Rovat_09 = nullptr;

protected:
    void Build() override;
};

// The general data of a change request: also the successors, dissolution and liquidation.
class TÁltalánosAdatokVáltozás : public TÁltalánosAdatokBase
{
public:
    using TÁltalánosAdatokBase::TÁltalánosAdatokBase;

    TRovat *Rovat_22 = nullptr;
    TRovat *Rovat_25 = nullptr;
    TRovat *Rovat_26 = nullptr;
    TRovat *Rovat_64 = nullptr;

    void InvalidateState() override; // the successors' pair, then the predecessors'

protected:
    void Build() override;
};

} // namespace request
