#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

#include "framework/kytypes.h"

class TkyCheckTextGroup;
class TkyEdit;
class TkyLabel;
class TkyMemo;

// The closing chapters: publication, place and date, the members' signatures and the
// countersignature; and the chapters that show the deed's fixed wording only.
namespace contract {

class TkySZM_Alairo;
class TkySZM_alairo_kft;

// A chapter of fixed paragraphs, each a point number and a text of the form's text resource.
class TkySZMFixedText : public TkyStripe
{
    Q_OBJECT
public:
    struct TParagraph
    {
        const char *Point;
        const char *Key;
    };

protected:
    TkySZMFixedText(QWidget *parent, TkySZMType form, std::initializer_list<TParagraph> paragraphs);
};

#define QUINTARO_FIXED_TEXT(Class)                                                                 \
    explicit Class(QWidget *parent = nullptr);                                                     \
    const TkyStripeClass *ClassType() const override                                               \
    {                                                                                              \
        return StripeClass<Class>();                                                               \
    }

class TkySZM_tagok_felelossege_bt : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_tagok_felelossege_bt)
};
class TkySZM_tagok_felelossege_kkt : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_tagok_felelossege_kkt)
};
// Shared by the Bt and the Kkt (the Bt's wording).
class TkySZM_jogviszony_megszunese : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_jogviszony_megszunese)
};
class TkySZM_tarsasag_megszunese_bt_kkt : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_tarsasag_megszunese_bt_kkt)
};
class TkySZM_tarsasag_megszunese_kft : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_tarsasag_megszunese_kft)
};
class TkySZM_tarsasag_megszunese_egysz_kft : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_tarsasag_megszunese_egysz_kft)
};
class TkySZM_tarsasag_megszunese_ec : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_tarsasag_megszunese_ec)
};
class TkySZM_tarsasag_megszunese_zrt : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_tarsasag_megszunese_zrt)
};
class TkySZM_tarsasag_megszunese_egysz_zrt : public TkySZMFixedText
{
    Q_OBJECT
public:
    QUINTARO_FIXED_TEXT(TkySZM_tarsasag_megszunese_egysz_zrt)
};

// ---- the closing chapters of the Bt, Kkt and Zrt forms -----------------------------------------

class TkySZM_zaro_rendelkezesek : public TkySZMFrame<TZáróRendelkezések>
{
    Q_OBJECT
public:
    TkyCheckTextGroup *kyCheckTextGroup1; // the publication
    TkyEdit *kyEditKelt;                  // kyEdit7 in the Bt, kyEdit1 in the others
    TkySZM_Alairo *kySZM_Alairo1;
    TkyEdit *kyEdit2; // the countersignature
    TkyEdit *kyEdit3; // KASZ

protected:
    struct TOutline
    {
        TkySZMType Form;
        int Chapter;       // the points' chapter number
        bool Declarations; // the partnerships' members declare first
        const char *Signatures;
        const char *OptionB;
        const char *KeltName;
    };
    TkySZM_zaro_rendelkezesek(QWidget *parent, const TOutline &outline);
};

#define QUINTARO_CLOSING(Class)                                                                    \
    explicit Class(QWidget *parent = nullptr);                                                     \
    const TkyStripeClass *ClassType() const override                                               \
    {                                                                                              \
        return StripeClass<Class>();                                                               \
    }

class TkySZM_zaro_rendelkezesek_bt : public TkySZM_zaro_rendelkezesek
{
    Q_OBJECT
public:
    QUINTARO_CLOSING(TkySZM_zaro_rendelkezesek_bt)
};
class TkySZM_zaro_rendelkezesek_kkt : public TkySZM_zaro_rendelkezesek
{
    Q_OBJECT
public:
    QUINTARO_CLOSING(TkySZM_zaro_rendelkezesek_kkt)
};
class TkySZM_zaro_rendelkezesek_zrt : public TkySZM_zaro_rendelkezesek
{
    Q_OBJECT
public:
    QUINTARO_CLOSING(TkySZM_zaro_rendelkezesek_zrt)
};
class TkySZM_zaro_rendelkezesek_egysz_zrt : public TkySZM_zaro_rendelkezesek
{
    Q_OBJECT
public:
    QUINTARO_CLOSING(TkySZM_zaro_rendelkezesek_egysz_zrt)
};

// ---- the Kft's other provisions ----------------------------------------------------------------

class TkySZM_egyeb_rendelkezesek_kft_base : public TkySZMFrame<TZáróRendelkezések>
{
    Q_OBJECT
public:
    TkyCheckTextGroup *kyCheckTextGroup1;
    TkyEdit *kyEdit7; // Kelt
    TkySZM_alairo_kft *kySZM_alairo_kft1;
    TkyMemo *kyMemo1; // the countersignature

protected:
    TkySZM_egyeb_rendelkezesek_kft_base(QWidget *parent, bool oneMember);
};

class TkySZM_egyeb_rendelkezesek_kft : public TkySZM_egyeb_rendelkezesek_kft_base
{
    Q_OBJECT
public:
    QUINTARO_CLOSING(TkySZM_egyeb_rendelkezesek_kft)
};
class TkySZM_egyeb_rendelkezesek_egysz_kft : public TkySZM_egyeb_rendelkezesek_kft_base
{
    Q_OBJECT
public:
    QUINTARO_CLOSING(TkySZM_egyeb_rendelkezesek_egysz_kft)
};

// ---- the sole trader's other provisions --------------------------------------------------------

class TkySZM_egyeb_rendelkezesek_egysz_ec : public TkySZMFrame<TZáróRendelkezések>
{
    Q_OBJECT
public:
    QUINTARO_CLOSING(TkySZM_egyeb_rendelkezesek_egysz_ec)

    // The sole trader, whose name the signature shows (set by the builder).
    TEcTagAdatai *EcTagAdatai = nullptr;
    // The signature's name := the sole trader's name, untrimmed.
    void UpdateName(QObject *sender = nullptr);

    TkyEdit *kyEdit1; // Kelt
    TkyLabel *kyLabel12;
    TkyEdit *kyEdit2;
    TkyEdit *kyEdit3;
};

#undef QUINTARO_FIXED_TEXT
#undef QUINTARO_CLOSING

} // namespace contract
