#pragma once

#include "framework/paper/pagebindings.h"
#include "request/pages/general/kyaltpage.h"

namespace request {

class TkyAddress;

// The general-data pages of one address (the seat, a site, a branch): the address block with
// its caption at the top, the change row and the continue box under it. A request may hold
// thousands of sites or branches (an import of an extract makes them), so the frame goes back to
// the pool when it is out of sight and is bound again to another item: every binding is recorded
// and undone when the frame lets go of its item, and the block is typed again at every binding.
class TkyAltAddressPage : public TkyAltPage
{
    Q_OBJECT
public:
    bool Unassignable() const override { return true; }
    void AssignControls() override;
    void UnassignControls() override;

    request::TkyAddress *kyAddress1;

protected:
    // number is the section number the frame shows ("6/"); a mixed address may be Hungarian or
    // foreign, the others are Hungarian.
    TkyAltAddressPage(QWidget *parent, const QString &number, const QString &caption, bool mixed);
    TPageBindings *Bindings() override { return &FBindings; }

private:
    bool FMixed;
    TPageBindings FBindings;
};

} // namespace request
