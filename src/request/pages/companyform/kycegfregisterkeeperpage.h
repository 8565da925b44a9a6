#pragma once

#include "request/pages/companyform/kycegfpage.h"

namespace request {

class TkyAddress;

// The court or authority that keeps the register of a foreign enterprise: its name and seat.
class TkyCegfRegisterKeeperPage : public TkyCegfPage
{
    Q_OBJECT
public:
    TkyCegfRegisterKeeperPage(QWidget *parent, const QString &sectionNumber);

    TkyMemo *kyMemo2;
    request::TkyAddress *kyAddress1;

protected:
    void BindItem(TAlrovat *item, int &position) override;
};

} // namespace request
