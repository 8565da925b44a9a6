#pragma once

#include "founding/model/altalanosadatok.h"
#include "founding/ui/lostripe.h"

class TkyCheckBox;
class TkyDateSimple;
class TkyLabel;
class TkyMemo;
class TkyTEAOR;
class TTEAORCopyIn;
class TTEAORFiller;

namespace founding {

// One activity: the code boxes, an aid never stored in the document, and the description. Typing
// a known description fills the code; a code typed fills the description. While a registration
// request is open beside a Kft or one-member Kft deed, the line offers to copy in one of the
// request's activities that the deed does not list yet. Its owner binds the description.
class TkyLOTEAORTevekenysegiKor : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyLOTEAORTevekenysegiKor(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTEAORTevekenysegiKor>();
    }

    // The code boxes := the code of the description (empty for an unknown one).
    void FillTEAORFromText();
    // The activities of the deed whose activities the request's may be copied into: the
    // one-member Kft's, else the Kft's; null for every other deed, and outside a founding document.
    TTevékenységiKörök *CopyTarget() const;
    // The copy-in while the line holds the focus.
    TTEAORCopyIn *CopyIn() const { return FCopyIn; }

    TkyTEAOR *kyTEAOR;
    TkyMemo *kymemTevekenysegiKorMegnevezes;
    TTEAORFiller *TEAORFiller;

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    TTEAORCopyIn *FCopyIn; // a Qt child
};

// A further activity.
class TkyLORSTEAORTevekenysegiKor : public TkyLOFrame<TTevékenység, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSTEAORTevekenysegiKor(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLORSTEAORTevekenysegiKor>();
    }

    TkyLOTEAORTevekenysegiKor *kyLOTevekenysegiKor;

protected:
    void AssignMore(TTevékenység *element) override;
};

// The activities of the companies: the main one and any number of further ones.
class TkyLOTEAORTevekenysegiKorok : public TkyLOFrame<TTevékenységiKörök>
{
    Q_OBJECT
public:
    explicit TkyLOTEAORTevekenysegiKorok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTEAORTevekenysegiKorok>();
    }

    TkyLOTEAORTevekenysegiKor *kyLOTKFotevekenyseg;
    TkyLabel *kylblTovabbiTevekenyseg;
    TkyLORepeatStripeContainer *kyLORSCTovabbiTevekenyseg;

protected:
    void AssignMore(TTevékenységiKörök *element) override;
    void QueryState() override;

private:
    void UpdateCaption();

    bool FRefreshQueued = false;
};

// The main activity of a bailiff office.
class TkyLOTEAORFotevekenyseg : public TkyLOFrame<TTevékenység>
{
    Q_OBJECT
public:
    explicit TkyLOTEAORFotevekenyseg(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTEAORFotevekenyseg>();
    }

    TkyLOTEAORTevekenysegiKor *kyLOTKFotevekenyseg;
};

// The term of operation: "határozatlan" or an end date; giving one clears the other.
class TkyLOIdoMukodesIdotartama : public TkyLOFrame<TMűködésIdőtartama>
{
    Q_OBJECT
public:
    explicit TkyLOIdoMukodesIdotartama(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOIdoMukodesIdotartama>();
    }

    TkyCheckBox *kycbHatarozatlan;
    TkyDateSimple *kydsVegDatum;

protected:
    void AssignMore(TMűködésIdőtartama *element) override;
};

} // namespace founding
