#pragma once

#include "request/pages/kychangerowpage.h"

class TkyCheckBox;
class TkyDate;
class TkyLabel;

namespace request {

class TkyReszveny;
class TkyReszvenyX;

// What tells one share or bond page from another.
struct TSharePageDesign
{
    QString Number;  // the section number label, "4/"
    QString Title;   // the page's title
    QString Element; // the item's element the page's stripe shows: "Részvény", "Kötvény", …
    // Pages used in change requests only bind the change controls without asking the request
    // kind.
    bool ChangeOnly = false;
};

// The share and bond pages: a title, one share stripe bound to an element of the item, the change
// date, "Törölve:" and "Folytatás:". A registration frees the change date, its label and the
// deleted mark, and the continue box takes the change date's place.
class TkySharePage : public TkyChangeRowPage
{
    Q_OBJECT
public:
    void AssignControls() override;

    // The stripe the page's element goes to.
    virtual TkyStripe *ShareStripe() const = 0;
    const TSharePageDesign &Design() const { return FDesign; }

    TkyLabel *kyLabel2;       // the title
    TkyLabel *kyLabel11;      // "A változás időpontja:"
    TkyDate *kyDate3;         // VáltozásIdőpontja
    TkyCheckBox *kyCheckBox8; // "Törölve:"
    TkyCheckBox *kyCheckBox9; // "Folytatás:"

protected:
    TkySharePage(QWidget *parent, TSharePageDesign design);
    // Places the stripe under the title and the change controls under the stripe.
    void LayOut(TkyStripe *stripe);

private:
    TSharePageDesign FDesign;
};

// A page of one class of shares or bonds by count.
class TkyShareCountPage : public TkySharePage
{
    Q_OBJECT
public:
    TkyStripe *ShareStripe() const override;

    TkyReszveny *kyReszveny1;

protected:
    TkyShareCountPage(QWidget *parent, TSharePageDesign design);
};

// A page of one class of shares with its kind, class, series and name.
class TkyShareClassPage : public TkySharePage
{
    Q_OBJECT
public:
    TkyStripe *ShareStripe() const override;

    TkyReszvenyX *kyReszvenyX1;

protected:
    TkyShareClassPage(QWidget *parent, TSharePageDesign design);
};

} // namespace request
