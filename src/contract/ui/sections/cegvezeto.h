/*
 * Declares the chapter and its rows as two small hierarchies, each with a shared base that does
 * the layout and the binding. The derived chapters differ only in the point numbers they pass and
 * in the stripe class they report; the Kft's row adds a numbered caption. A chapter holds its rows
 * in a container whose design row is chosen in the base constructor.
 */
#pragma once

#include "contract/model/vezetes.h"
#include "contract/ui/szmframe.h"

class TkyCheckTextGroup;
class TkyEdit;
class TkyLabel;

// The managing-employee chapter ("Cégvezető") of every form.
namespace contract {

// The row of the forms other than the Kft, and the base of the Kft's row.
class TkySZMRS_cegvezeto : public TkySZMRowFrame<TAlrovat_Cégvezető>
{
    Q_OBJECT
public:
    explicit TkySZMRS_cegvezeto(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZMRS_cegvezeto>(); }

    // Created in the constructor as a child of the row, so Qt deletes it with the row.
    TkySZM_nev_cim *kySZM_nev_cim1;
    TkyEdit *kyEdit1; // the start of the appointment

protected:
    // True adds the caption and the a), b), c) lettering and moves the controls down to make room.
    TkySZMRS_cegvezeto(QWidget *parent, bool kft);
    // The row itself taking the focus hands it to the employee's name.
    void DoEnter() override;
    // Set only when the row is built with the Kft's wording, null otherwise.
    TkyLabel *FCaption = nullptr;
};

// The Kft's row, captioned "2.<n>. Cégvezető ".
class TkySZMRS_cegvezeto_kft : public TkySZMRS_cegvezeto
{
    Q_OBJECT
public:
    explicit TkySZMRS_cegvezeto_kft(QWidget *parent = nullptr);
    // Overridden so that the row reports its own class and not that of the base it inherits from.
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_cegvezeto_kft>();
    }
    // Rewrites the caption from the element's current number; does nothing while the row has no
    // element.
    void UpdateSorszám() override;

    // The same label as FCaption, not a second one.
    TkyLabel *kyLabel1;
};

// The constructor is protected, so a chapter is created through one of the form classes below.
class TkySZM_cegvezeto : public TkySZMFrame<TCégvezető>
{
    Q_OBJECT
public:
    TkyCheckTextGroup *kyCheckTextGroup1;           // Érték
    // Has to start as null: the constructor creates it for the Kft only and tests it before
    // binding.
    TkyCheckTextGroup *kyCheckTextGroup2 = nullptr; // ÁltalánosKépviseletiJog (Kft)
    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    // Kft: null points.
    TkySZM_cegvezeto(QWidget *parent, const char *point1, const char *point2);
};

// Declares the two members that every form's class repeats, the constructor and the ClassType
// override. The constructors are defined in the .cpp, where the point numbers are; the macro is
// undefined again after its last use.
#define QUINTARO_CEGVEZETO(Class)                                                                  \
    explicit Class(QWidget *parent = nullptr);                                                     \
    const TkyStripeClass *ClassType() const override                                               \
    {                                                                                              \
        return StripeClass<Class>();                                                               \
    }

// The form without separate point numbers: its numbering is written into the sentences.
class TkySZM_cegvezeto_kft : public TkySZM_cegvezeto
{
    Q_OBJECT
public:
    QUINTARO_CEGVEZETO(TkySZM_cegvezeto_kft)
};
class TkySZM_cegvezeto_bt : public TkySZM_cegvezeto
{
    Q_OBJECT
public:
    QUINTARO_CEGVEZETO(TkySZM_cegvezeto_bt)
};
class TkySZM_cegvezeto_kkt : public TkySZM_cegvezeto
{
    Q_OBJECT
public:
    QUINTARO_CEGVEZETO(TkySZM_cegvezeto_kkt)
};
class TkySZM_cegvezeto_ec : public TkySZM_cegvezeto
{
    Q_OBJECT
public:
    QUINTARO_CEGVEZETO(TkySZM_cegvezeto_ec)
};
class TkySZM_cegvezeto_zrt : public TkySZM_cegvezeto
{
    Q_OBJECT
public:
    QUINTARO_CEGVEZETO(TkySZM_cegvezeto_zrt)
};
class TkySZM_cegvezeto_egysz_zrt : public TkySZM_cegvezeto
{
    Q_OBJECT
public:
    QUINTARO_CEGVEZETO(TkySZM_cegvezeto_egysz_zrt)
};

#undef QUINTARO_CEGVEZETO

} // namespace contract
