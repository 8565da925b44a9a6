#pragma once

#include "framework/rovat.h"

namespace request {

class TCégjegyzékszám2;
class TDátum;
class TEUID;
class TTagoltCím;

// A domestic predecessor of a company formed by transformation.
class TAlrovat_16 : public TAlrovat
{
public:
    using TAlrovat::TAlrovat;

    TkyParentedNodeHandler *JogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    TkyParentedNodeHandler *NincsEUID = nullptr;
    TkyParentedNodeHandler *JogelődElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void Build() override;
    void DoQueryState() override;
    void DoCheckWarning() override;
};

// The rules the predecessor and successor items share.
// The EUID or the mark of its absence, exactly one of them; sets the error on the item and
// returns false when it fails.
bool CheckEUIDChoice(TAlrovat *alrovat, const TkyNodeHandler *euid,
                     const TkyNodeHandler *nincsEUID);
// A request with both domestic and cross-border predecessors (or successors) may be refused: the
// warning on an otherwise valid item while the general data's flag for the pair is set.
void CheckDomesticAndForeignPair(TAlrovat *alrovat, bool pairFlag, const QString &message);
extern const QString kPredecessorPairWarning;
extern const QString kSuccessorPairWarning;

} // namespace request
