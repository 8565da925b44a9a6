#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

class TkyLabel;
class TkyMemo;
class TkyTEAOR;
class TTEAORFiller;
class TTEAORCopyIn;

// The company's activities: the main activity and the further ones, each a code of the activity
// classification with its name. While a request is open beside the template, an activity line
// that holds the focus offers to copy one of the request's activities.
namespace contract {

// One activity line: the code boxes and the name, linked so that a known code fills in the name.
// The chapter or row that holds it binds both.
class TkySZM_Tevekenysegi_kor_panel : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySZM_Tevekenysegi_kor_panel(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_Tevekenysegi_kor_panel>();
    }

    // The template's activities, from the chapter that holds the line; null outside one.
    TCégTevékenységiKöre *SZMCégTevékenységiKöre() const;
    // The copy-in while the line holds the focus.
    TTEAORCopyIn *CopyIn() const { return FCopyIn; }

    TkyTEAOR *kyTEAOR1; // the code; not printed until the chapter says so
    TkyMemo *kyMemo1;   // the name
    TTEAORFiller *TEAORFiller1;

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    TTEAORCopyIn *FCopyIn; // a Qt child
};

// An activity line with its list letter.
class TkySZM_Tevekenysegi_kor_panel_numbered : public TkySZM_Tevekenysegi_kor_panel
{
    Q_OBJECT
public:
    explicit TkySZM_Tevekenysegi_kor_panel_numbered(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_Tevekenysegi_kor_panel_numbered>();
    }

    // Shows the letter ("a)") before the name; an empty (trimmed) text hides it and the name
    // takes its place.
    void SetSorszám(const QString &value);

    TkyLabel *kylblNumbering;
};

// ---- rows ---------------------------------------------------------------------------------------

class TkySZMRS_tevekenysegi_kor : public TkySZMRowFrame<TAlrovat_CégTevékenységiKöre>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tevekenysegi_kor(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tevekenysegi_kor>();
    }

    TkySZM_Tevekenysegi_kor_panel *Panel;
};

// A further activity of a Kft: lettered a), b) ... while the list holds two or more.
class TkySZMRS_tevekenysegi_kor_numbered : public TkySZMRowFrame<TAlrovat_CégTevékenységiKöre>
{
    Q_OBJECT
public:
    explicit TkySZMRS_tevekenysegi_kor_numbered(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_tevekenysegi_kor_numbered>();
    }
    void UpdateSorszám() override;

    TkySZM_Tevekenysegi_kor_panel_numbered *Panel;
};

// ---- chapters -----------------------------------------------------------------------------------

// What the three chapters share: the main activity's line and the container of the others.
class TkySZM_tevekenysegi_kor_base : public TkySZMFrame<TCégTevékenységiKöre>
{
    Q_OBJECT
public:
    // Whether the codes print: the plain and the Ec chapters follow the view's option, the Kft's
    // never print.
    virtual void SetPrintTEAOR(bool value) = 0;

    TkySZM_Tevekenysegi_kor_panel *Panel; // the main activity
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;
    TkyLabel *kyLabel1; // the first point's number
    TkyLabel *kyLabel2; // the second point's number

protected:
    TkySZM_tevekenysegi_kor_base(QWidget *parent, bool numbered);
    // The code boxes of the main activity and of every row, also of the rows made later.
    void SetCodesPrintable(bool value);

private:
    void ApplyCodesPrintable();

    bool FCodesPrintable = false;
};

// Bt, Kkt and the Zrt forms: points "3.1." and "3.2." (the Bt's chapter number makes them "4.1"
// and "4.2"), and a notice on how to print the codes.
class TkySZM_tevekenysegi_kor : public TkySZM_tevekenysegi_kor_base
{
    Q_OBJECT
public:
    explicit TkySZM_tevekenysegi_kor(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tevekenysegi_kor>();
    }

    const QString &Fejezet() const { return FFejezet; }
    // A new chapter number makes the points value + ".1" and value + ".2".
    void SetFejezet(const QString &value);
    // The notice shows exactly while the codes do not print.
    void SetPrintTEAOR(bool value) override;

    TkyLabel *kyLabelNotice; // not printed

private:
    QString FFejezet;
};

class TkySZM_tevekenysegi_kor_ec : public TkySZM_tevekenysegi_kor
{
    Q_OBJECT
public:
    explicit TkySZM_tevekenysegi_kor_ec(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tevekenysegi_kor_ec>();
    }
};

// The Kft forms: numbered points, lettered further activities, codes never printed.
class TkySZM_tevekenysegi_kor_numbered : public TkySZM_tevekenysegi_kor_base
{
    Q_OBJECT
public:
    explicit TkySZM_tevekenysegi_kor_numbered(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZM_tevekenysegi_kor_numbered>();
    }
    void SetPrintTEAOR(bool value) override;
};

} // namespace contract
