#pragma once

#include "request/pages/requestpage.h"

#include "framework/paper/kysection.h"

class TkyLabel;
class TkyNumEdit;

namespace request {

class TAdatlapBaseBV;

// The costs and the fee of a registration or change request, under the sentence that asks the
// court for the registration.
class TkyAdatlap5Base : public TkySection
{
    Q_OBJECT
public:
    void AssignControls() override;

    TkyLabel *kyLabel1;
    TkyLabel *kyLabel2;
    TkyNumEdit *kyNumEdit1;
    TkyLabel *kyLabel3;
    TkyLabel *kyLabel4;
    TkyNumEdit *kyNumEdit2;
    TkyLabel *kyLabel5;
    request::TAdatlapBaseBV *Adatlap = nullptr; // not owned

protected:
    TkyAdatlap5Base(QWidget *parent, const QString &request);
};

} // namespace request
