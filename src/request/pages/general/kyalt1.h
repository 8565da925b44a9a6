#pragma once

#include "request/pages/kybsection.h"

class TkyLabel;

namespace request {

// Section 1 of a registration: the chosen company form. The page is bound to the section
// itself, which has no items, and has no continue box.
class TkyAlt1 : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAlt1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAlt1>(); }
    void AssignControls() override;

    TkyLabel *kyLabel2;
    TkyXMLLabel *kyXMLLabel2;
};

} // namespace request
