#pragma once

#include "request/pages/companyform/kycegfforeignenterprisepage.h"

namespace request {

class TkyKulfoldiVallalkozasMegbizott;

// The foreign enterprise of a commercial representation. Its name, seat and delivery agent are in
// the agent block, bound to the whole "Cégmutató"; the page binds the rest of the identification.
class TkyCegf12_1 : public TkyCegfForeignEnterprisePage
{
    Q_OBJECT
public:
    explicit TkyCegf12_1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf12_1>(); }

    request::TkyKulfoldiVallalkozasMegbizott *kyKulfoldiVallalkozasMegbizott1;

protected:
    void BindCégmutató(IkyXMLHandlerComponent *cégmutató) override;
};

} // namespace request
