#pragma once

#include "founding/model/szemely.h"
#include "founding/ui/lostripe.h"

#include <QStringList>

class TkyCheckBox;
class TkyDateSimple;
class TkyEdit;
class TkyInfo;
class TkyLabel;
class TkyNumEdit;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace founding {

// The captioned row every small section stripe is: the caption at the left, the controls from
// kCaptionColumn on, an information icon at the right.
inline constexpr int kCaptionColumn = 270;
inline constexpr int kInfoColumn = 640;

// An amount: the number, its Hungarian words (filled on every change of the number) and the
// currency (three letters at most). The owner gives the caption.
class TkyLOCommonMoneyType : public TkyLOFrame<TMoneyType>
{
    Q_OBJECT
public:
    explicit TkyLOCommonMoneyType(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOCommonMoneyType>(); }
    void SetCaption(const QString &caption);

    TkyLabel *kylblCaption;
    TkyNumEdit *kynedtOsszeg;
    TkyEdit *kyedtBetuvel;
    TkyEdit *kyedtPenznem;
    TkyInfo *kyinfoOsszeg;
};

// A count: the number and its words.
class TkyLOCommonNumber : public TkyLOFrame<TNumber>
{
    Q_OBJECT
public:
    explicit TkyLOCommonNumber(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOCommonNumber>(); }
    void SetCaption(const QString &caption);
    void SetHelp(const QStringList &lines);

    TkyLabel *kylblCaption;
    TkyNumEdit *kynedtSzammal;
    TkyEdit *kyedtBetuvel;
    TkyInfo *kyinfoSzam;
};

// The term of a mandate: its start, and either "határozatlan" or an end date (ticking one clears
// the other while the stripe is bound). Red frames mark a missing start and a term given both
// ways or neither.
class TkyLOCommonMegbizatasIdeje : public TkyLOFrame<TMegbízatásIdeje>
{
    Q_OBJECT
public:
    explicit TkyLOCommonMegbizatasIdeje(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOCommonMegbizatasIdeje>();
    }
    // Shows and hides the two marks (the owner runs it from its own hook).
    void RefreshMarks() { UpdateHiba(); }

    TkyDateSimple *kydsMegbizatasKezdete;
    TkyCheckBox *kycbHatarozatlan;
    TkyDateSimple *kydsVegDatum;
    kyShape *shpMegbizatasKezdeteHiba;
    kyShape *shpMegbizatasIdejeHiba;

protected:
    void AssignMore(TMegbízatásIdeje *element) override;
    void UpdateHiba() override;
};

// A mandate: its kind (optional) and its term.
class TkyLOCommonMegbizatas : public TkyLOFrame<TMegbízatás>
{
    Q_OBJECT
public:
    explicit TkyLOCommonMegbizatas(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOCommonMegbizatas>();
    }
    void RefreshMarks() { UpdateHiba(); }

    TkyRadioButtonGroup *kyrgMegbizatasTipusa;
    TkyRadioButton *kyrbMegbizasiJogviszony;
    TkyRadioButton *kyrbMunkaviszony;
    TkyLOCommonMegbizatasIdeje *kyLOCommonMegbizatasIdeje;

protected:
    void AssignMore(TMegbízatás *element) override;
    void QueryState() override;
    void UpdateHiba() override { kyLOCommonMegbizatasIdeje->RefreshMarks(); }
};

// ---- design helpers of the founding stripes
// ------------------------------------------------------

// A radio button of a group, writing value when checked.
TkyRadioButton *GroupButton(QWidget *parent, TkyRadioButtonGroup *group, const QString &caption,
                            const QString &value, int x, int y, int width, const char *name);

} // namespace founding
