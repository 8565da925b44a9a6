#pragma once

#include "request/pages/general/kyaltpage.h"

namespace request {

class TkyAddress;

// The general-data pages of one address (the seat, a site, a branch): the address block with
// its caption at the top, the change row and the continue box under it.
class TkyAltAddressPage : public TkyAltPage
{
    Q_OBJECT
public:
    void AssignControls() override;

    request::TkyAddress *kyAddress1;

protected:
    // number is the section number the frame shows ("6/"); a mixed address may be Hungarian or
    // foreign, the others are Hungarian.
    TkyAltAddressPage(QWidget *parent, const QString &number, const QString &caption, bool mixed);

private:
    bool FMixed;
};

} // namespace request
