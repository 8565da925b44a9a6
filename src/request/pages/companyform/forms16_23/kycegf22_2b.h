#pragma once

#include "request/pages/kybsection.h"

class TkyCheckBox;
class TkyDate;
class TkyLabel;

namespace request {

class TAlrovat_22_02;
class TkyNemTermSzemelyMegbizott;
class TkyTermSzemelyMegbizott;

// The person or body entitled to represent a foreign grouping's Hungarian establishment, in a
// registration: the agent blocks and the relation, without a change date or a deleted mark. The
// frame goes back to the pool out of sight and is bound again to another item.
class TkyCegf22_2b : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyCegf22_2b(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyCegf22_2b>(); }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AfterConstruction() override;
    void AssignControls() override;
    bool Unassignable() const override { return true; }
    void UnassignControls() override;

    TkyLabel *kyLabel2;
    request::TkyTermSzemelyMegbizott *kyTermSzemelyMegbizott1;
    TkyLabel *kyLabel3;
    request::TkyNemTermSzemelyMegbizott *kyNemTermSzemelyMegbizott1;
    TkyLabel *kyLabel4;
    TkyDate *kyDate1; // Jogviszony/Kezdete
    TkyLabel *kyLabel5;
    TkyDate *kyDate2;         // Jogviszony/Vége
    TkyCheckBox *kyCheckBox9; // "Folytatás:"

    request::TAlrovat_22_02 *FAlrovat_22_02 = nullptr; // Not owned.
};

} // namespace request
