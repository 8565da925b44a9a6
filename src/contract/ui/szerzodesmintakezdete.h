#pragma once

#include "framework/kytypes.h"
#include "framework/paper/kystripe.h"

class TkyLabel;

namespace contract {

// The heading of a contract template above its first chapter: the title of the statutory model,
// the name of the document and the preamble, chosen by company form from the program's text
// resource.
class TkySSzerzodesmintaKezdete : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySSzerzodesmintaKezdete(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySSzerzodesmintaKezdete>();
    }

    // Shows the three texts of the company form (1 to 7) and adapts the layout: without a title
    // the name and the preamble move up; the two Kft forms get a bold name.
    void SetMode(TkySZMType szmType);

    TkyLabel *kyLabel1; // the title
    TkyLabel *kyLabel2; // the document name
    TkyLabel *kyLabel3; // the preamble
};

// The fixed heading of the Kft template.
class TkySzerzodesmintaKezdeteKft : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySzerzodesmintaKezdeteKft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySzerzodesmintaKezdeteKft>();
    }
};

// The fixed heading of the one-member Kft template.
class TkySzerzodesmintaKezdeteEgyszKft : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySzerzodesmintaKezdeteEgyszKft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySzerzodesmintaKezdeteEgyszKft>();
    }
};

} // namespace contract
