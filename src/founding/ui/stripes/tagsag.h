#pragma once

#include "founding/model/tagok.h"
#include "founding/ui/lostripe.h"
#include "founding/ui/stripes/vezetes.h"

class TkyEdit;
class TkyLabel;
class TkyMemo;
class TkyNumEdit;

namespace founding {

class TkyLOAddressInput;
class TkyLOCommonSzemely;
class TkyLOCommonTermeszetesSzemely;
class TkyLOHozzajarulasETorzsBetet;
class TkyLOHozzajarulasTorzsBetet;
class TkyLOHozzajarulasVagyoniHozzajarulas;
class TkyLOHozzajarulasZrtVagyoniHozzajarulas;

// ---- the small stripes of a member
// ---------------------------------------------------------------

// The size of a member's own business share, in per cent.
class TkyLOUzletreszOnallo : public TkyLOFrame<TÖnálló>
{
    Q_OBJECT
public:
    explicit TkyLOUzletreszOnallo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOUzletreszOnallo>(); }

    TkyNumEdit *kyneOnalloUzletresz;
};

// A member's share of the profit where it departs from the contributions, in per cent.
class TkyLOFelosztasReszesedes : public TkyLOFrame<TRészesedés>
{
    Q_OBJECT
public:
    explicit TkyLOFelosztasReszesedes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOFelosztasReszesedes>();
    }

    TkyLabel *kylblReszesedes;
    TkyNumEdit *kyneReszesedes;
};

// A Kft member's votes at the members' meeting: the number and the ratio.
class TkyLOGyulesSzavazat : public TkyLOFrame<TSzavazat>
{
    Q_OBJECT
public:
    explicit TkyLOGyulesSzavazat(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOGyulesSzavazat>(); }

    TkyNumEdit *kyneSzavazatszam;
    TkyNumEdit *kyneSzavazatiArany;
};

// A partner's share of the profit and of the loss, in per cent.
class TkyLOFelosztasNyeresegVeszteseg : public TkyLOFrame<TNyereségVeszteség>
{
    Q_OBJECT
public:
    explicit TkyLOFelosztasNyeresegVeszteseg(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOFelosztasNyeresegVeszteseg>();
    }

    TkyNumEdit *kyneNyeresegArany;
    TkyNumEdit *kyneVesztesegArany;
};

// A Kkt partner's management: the Bt's, for the Kkt's element only.
class TkyLOVezetesKKTUgyvezetes : public TkyLOVezetesBTUgyvezetes
{
    Q_OBJECT
public:
    explicit TkyLOVezetesKKTUgyvezetes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOVezetesKKTUgyvezetes>();
    }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
};

// ---- Bt and Kkt partners
// -------------------------------------------------------------------------

// What the rows of a Bt's and a Kkt's partners share: the person or firm, the capital
// contribution, the votes, the share of the profit and the management, shown by a Management
// stripe. The row's icon follows the person data.
template<class E, class Management>
class TkyLOPartnerRow : public TkyLOFrame<E, TkyLORepeatStripe>
{
public:
    TkyStatusThumbnail *kystTag;
    TkyLOCommonSzemely *kyLOCommonSzemely;
    TkyStatusThumbnail *kystTorzsbetet;
    TkyLOHozzajarulasVagyoniHozzajarulas *kyLOHozzajarulasVagyoniHozzajarulas;
    TkyStatusThumbnail *kystTagokGyuleseSzavazat;
    TkyNumEdit *kyneSzavazatszam;
    TkyStatusThumbnail *kystFelosztasReszesedes;
    TkyLOFelosztasNyeresegVeszteseg *kyLOFelosztasNyeresegVeszteseg;
    TkyStatusThumbnail *kystUgyvezetesEsKepviselet;

protected:
    // member: who may manage, as the management's help names it ("beltag", "tag").
    TkyLOPartnerRow(QWidget *parent, const char *managementName, const QString &member);
    void Loaded() override;
    Management *PartnerManagement() const { return FManagement; }

private:
    Management *FManagement;
};

extern template class TkyLOPartnerRow<TBTTag, TkyLOVezetesBTUgyvezetes>;
extern template class TkyLOPartnerRow<TKKTTag, TkyLOVezetesKKTUgyvezetes>;

// One partner of a Bt.
class TkyLORSTagsagBTTag : public TkyLOPartnerRow<TBTTag, TkyLOVezetesBTUgyvezetes>
{
    Q_OBJECT
public:
    explicit TkyLORSTagsagBTTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLORSTagsagBTTag>(); }

    TkyLOVezetesBTUgyvezetes *kyLOVezetesBTUgyvezetes;
};

// One partner of a Kkt: as the Bt's, with the Kkt's management.
class TkyLORSTagsagKKTTag : public TkyLOPartnerRow<TKKTTag, TkyLOVezetesKKTUgyvezetes>
{
    Q_OBJECT
public:
    explicit TkyLORSTagsagKKTTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLORSTagsagKKTTag>(); }

    TkyLOVezetesKKTUgyvezetes *kyLOVezetesKKTUgyvezetes;
};

// The partners of a Bt ("Beltagok" or "Kültagok").
class TkyLOTagsagBTTagok : public TkyLOFrame<TBTTagok>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagBTTagok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTagsagBTTagok>(); }

    TkyLORepeatStripeContainer *kyLORSCTag;
};

class TkyLOTagsagKKTTagok : public TkyLOFrame<TKKTTagok>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagKKTTagok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTagsagKKTTagok>(); }

    TkyLORepeatStripeContainer *kyLORSCTag;
};

// ---- Kft members
// ---------------------------------------------------------------------------------

// One member of a Kft: the person or firm, the share capital contribution, the own business
// share, the share of the profit and the votes. Its icon follows the whole member.
class TkyLORSTagsagKFTTag : public TkyLOFrame<TKFTTag, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSTagsagKFTTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLORSTagsagKFTTag>(); }

    TkyStatusThumbnail *kystTag;
    TkyLOCommonSzemely *kyLOCommonSzemely;
    TkyStatusThumbnail *kystTorzsbetet;
    TkyLOHozzajarulasTorzsBetet *kyLOHozzajarulasTorzsBetet;
    TkyStatusThumbnail *kystUzletreszOnallo;
    TkyLOUzletreszOnallo *kyLOUzletreszOnallo;
    TkyStatusThumbnail *kystFelosztasReszesedes;
    TkyLOFelosztasReszesedes *kyLOFelosztasReszesedes;
    TkyStatusThumbnail *kystGyulesSzavazat;
    TkyLOGyulesSzavazat *kyLOGyulesSzavazat;

protected:
    void Loaded() override;
};

class TkyLOTagsagKFTTagok : public TkyLOFrame<TKFTTagok>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagKFTTagok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTagsagKFTTagok>(); }

    TkyLORepeatStripeContainer *kyLORSCTag;
};

// The founder of a one-member Kft.
class TkyLOTagsagEKFTTag : public TkyLOFrame<TEKFTTag>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagEKFTTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTagsagEKFTTag>(); }

    TkyStatusThumbnail *kystTag;
    TkyLOCommonSzemely *kyLOCommonSzemely;
    TkyStatusThumbnail *kystTorzsbetet;
    TkyLOHozzajarulasETorzsBetet *kyLOHozzajarulasETorzsBetet;
};

// ---- Zrt shareholders
// ----------------------------------------------------------------------------

// One shareholder: the person or firm, the contribution with its shares, the share of the profit.
class TkyLORSTagsagZrtTag : public TkyLOFrame<TZRTTag, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSTagsagZrtTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLORSTagsagZrtTag>(); }

    TkyStatusThumbnail *kystReszvenyes;
    TkyLOCommonSzemely *kyLOCSZSzemelyAdatok;
    TkyStatusThumbnail *kystTorzsbetet;
    TkyLOHozzajarulasZrtVagyoniHozzajarulas *kyLOHJZVHTorzsBetet;
    TkyStatusThumbnail *kystReszesedes;
    TkyLOFelosztasReszesedes *kyLOFelosztasReszesedes;
};

class TkyLOTagsagZRTTagok : public TkyLOFrame<TZRTTagok>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagZRTTagok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTagsagZRTTagok>(); }

    TkyLORepeatStripeContainer *kyLORSCZRTTagok;
};

// The one shareholder of a one-member Zrt.
class TkyLOTagsagEZRTTag : public TkyLOFrame<TEZRTTag>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagEZRTTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTagsagEZRTTag>(); }

    TkyStatusThumbnail *kystReszvenyes;
    TkyLOCommonSzemely *kyLOCommonSzemely;
};

// ---- sole proprietor and bailiff offices
// ---------------------------------------------------------

// The sole proprietor: the natural person, the mother's name and the registration number.
class TkyLOTagsagECTag : public TkyLOFrame<TECTag>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagECTag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTagsagECTag>(); }

    TkyStatusThumbnail *kystTag;
    TkyLOCommonTermeszetesSzemely *kyLOCommonTermeszetesSzemely;
    TkyMemo *kymemAnyjaNeve;
    TkyEdit *kyedtNyilvantartasiSzam;
};

// A bailiff's personal data: the natural person, the court, the office and the extension of the
// district.
class TkyLOTagsagVHISzemelyAdatok : public TkyLOFrame<TVHISzemélyAdatok>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagVHISzemelyAdatok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTagsagVHISzemelyAdatok>();
    }

    TkyLOCommonTermeszetesSzemely *kyLOCommonTermeszetesSzemely;
    TkyMemo *kymemSzolgalatiHely;
    TkyLOAddressInput *kyloaiHivatalCime;
    TkyMemo *kymemKiterjesztes;
};

// One member of a bailiff office.
class TkyLORSTagsagVHITag : public TkyLOFrame<TVHITag, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    explicit TkyLORSTagsagVHITag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLORSTagsagVHITag>(); }

    TkyStatusThumbnail *kystTag;
    TkyLOTagsagVHISzemelyAdatok *kyLOTagsagVHISzemelyAdatok;
    TkyLOHozzajarulasTorzsBetet *kyLOHozzajarulasTorzsBetet;
    TkyStatusThumbnail *kystTorzsbetet;
    TkyLOGyulesSzavazat *kyLOGyulesSzavazat;
    TkyStatusThumbnail *kystGyulesSzavazat;
    TkyLOUzletreszOnallo *kyLOUzletreszOnallo;
    TkyStatusThumbnail *kystUzletreszOnallo;
    TkyLOFelosztasReszesedes *kyLOFelosztasReszesedes;
    TkyStatusThumbnail *kystFelosztasReszesedes;

protected:
    void Loaded() override;
};

class TkyLOTagsagVHITagok : public TkyLOFrame<TVHITagok>
{
    Q_OBJECT
public:
    explicit TkyLOTagsagVHITagok(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOTagsagVHITagok>(); }

    TkyLORepeatStripeContainer *kyLORSCVHITag;
};

// The one member of a one-member bailiff office.
class TkyloTagsagEVHITag : public TkyLOFrame<TEVHITag>
{
    Q_OBJECT
public:
    explicit TkyloTagsagEVHITag(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyloTagsagEVHITag>(); }

    TkyStatusThumbnail *kystTag;
    TkyLOTagsagVHISzemelyAdatok *kyLOTagsagVHISzemelyAdatok;
    TkyLOHozzajarulasETorzsBetet *kyLOETorzsBetet;
    TkyStatusThumbnail *kystTorzsbetet;
};

} // namespace founding
