#pragma once

#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"

#include <QList>

namespace request {

// The company-form-dependent data ("CégformátólFüggőAdatok"): the numbered sections that the
// company form has, in the order of the form. Some sections exist in registration requests only,
// some in change requests only.
class TCégformátólFüggőAdatok : public TkyParentedNodeHandler
{
public:
    TCégformátólFüggőAdatok(IkyXMLHandlerComponent *parentHandler, TFirmTypeID firmTypeID,
                            int &position, const QString &nodeName);

    TFirmTypeID FirmTypeID() const { return FFirmTypeID; }

    // The sections in creation order; the pages take them by index. Not owned: the document owns
    // every handler.
    QList<TRovat *> Rovatok;
    // The sections that the forms 3, 4 and 10 reach directly; null when the form has none.
    TRovat *KözkeresetiTársaságTagjai = nullptr;
    TRovat *BetétiTársaságBeltagja = nullptr;
    TRovat *BetétiTársaságKültagja = nullptr;
    TRovat *Cégtulajdonos = nullptr;

protected:
    void Build() override;

private:
    TFirmTypeID FFirmTypeID;
};

} // namespace request
