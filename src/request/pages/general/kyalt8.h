#pragma once

#include "request/pages/general/kyaltpage.h"

class TkyLabel;

namespace request {

// Section 8: the date of the founding document (of its amendment in a change request). Ticking
// the date's box writes today's date; the date is the one other dates of the request may take.
class TkyAlt8 : public TkyAltPage
{
    Q_OBJECT
public:
    explicit TkyAlt8(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt8>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyDate *kyDate1;

private:
    // The date stands 6 pixels right of its label, whichever caption the label shows.
    void PlaceDate();
};

} // namespace request
