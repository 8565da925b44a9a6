#pragma once

#include "request/pages/companyform/kycegfpage.h"

namespace request {

class TkyAddress;

// The previous seat of a company registered here after moving its seat from abroad: the address
// and the authority that kept its register there. Registrations only: no change-only controls.
class TkyCegfPreviousSeatPage : public TkyCegfPage
{
    Q_OBJECT
public:
    TkyCegfPreviousSeatPage(QWidget *parent, const QString &sectionNumber);

    request::TkyAddress *kyAddress1;
    TkyMemo *kyMemo2;
    TkyEdit *kyEdit3;

protected:
    void BindItem(TAlrovat *item, int &position) override;
};

} // namespace request
