#pragma once

#include "request/blocks/kypartyblock.h"

namespace request {

class TSzemélymutató;
class TTermészetesSzemély;

// What the natural-person blocks share: saving hands the bound person's "Személymutató" to the
// client base, and a block bound to a whole "TermészetesSzemély" opens that person's delivery
// agent and minors' representatives in its sheets.
class TkyPersonBlock : public TkyPartyBlock
{
    Q_OBJECT
public:
    using TkyPartyBlock::TkyPartyBlock;

protected:
    // The person the block is bound to; null while unbound and on blocks bound to a
    // "Személymutató" alone.
    virtual TTermészetesSzemély *BoundPerson() const { return nullptr; }
    // The "Személymutató" the client base takes: the bound person's unless a block binds one
    // directly.
    virtual TSzemélymutató *BoundPersonIndex() const;

    void SaveBoundParty() override;
    TKézbesítésiMegbízott *DeliveryAgentHandler(bool make) const override;
    TKiskorúKépviselője *RepresentativesHandler(bool make) const override;
};

} // namespace request
