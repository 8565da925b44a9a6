#pragma once

#include "framework/kytypes.h"
#include "framework/paper/kystripe.h"

#include <QString>

class TkyLabel;
class TkyStatusThumbnail;

namespace founding {

// A state icon subscribed to one element's state changes; it lets go of the element when told,
// when it is freed, or never when the element's document went first.
class TStateIconBinding
{
public:
    TStateIconBinding() = default;
    ~TStateIconBinding() { Unbind(); }
    TStateIconBinding(const TStateIconBinding &) = delete;
    TStateIconBinding &operator=(const TStateIconBinding &) = delete;

    void Bind(TkyNodeHandler *element, TkyStatusThumbnail *icon);
    void Unbind();

private:
    TNodeHandlerLink FElement;
    TkyStatusThumbnail *FIcon = nullptr;
};

// The notices of the headings: the founding document is for typing in only, and its printable
// form comes from an export.
QString LOPdfNotice();
QString LOEditableTemplateNotice();

// The heading of a founding document: the title of the model document, the document kind with the
// state icon of the type element, and the notice on how to print. One class per document type;
// the texts are the type's.
class TkyLOKezdete : public TkyStripe
{
    Q_OBJECT
public:
    // The state icon follows the type element's state.
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TkyLabel *kylblMinta;
    TkyLabel *kylblSzerzodes; // "kylblOkirat" in the one-member Kft's and Zrt's headings
    TkyStatusThumbnail *kyStatusThumbnail;
    TkyLabel *kylblInfo;

protected:
    TkyLOKezdete(QWidget *parent, const QString &minta, const QString &kind, const QString &notice,
                 const char *kindLabelName = "kylblSzerzodes");

private:
    TStateIconBinding FIconBinding;
};

class TkyLOTarsasagiSzerzodesKezdeteBt : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyLOTarsasagiSzerzodesKezdeteBt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTarsasagiSzerzodesKezdeteBt>();
    }
};

class TkyLOTarsasagiSzerzodesKezdeteKft : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyLOTarsasagiSzerzodesKezdeteKft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTarsasagiSzerzodesKezdeteKft>();
    }
};

class TkyAlapitoOkiratKezdeteEgyszKft : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyAlapitoOkiratKezdeteEgyszKft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyAlapitoOkiratKezdeteEgyszKft>();
    }
};

class TkyLOAlapszabalyKezdeteZrt : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyLOAlapszabalyKezdeteZrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOAlapszabalyKezdeteZrt>();
    }
};

class TkyAlapszabalyKezdeteEgyszZrt : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyAlapszabalyKezdeteEgyszZrt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyAlapszabalyKezdeteEgyszZrt>();
    }
};

class TkyLOTarsasagiSzerzodesKezdeteKkt : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyLOTarsasagiSzerzodesKezdeteKkt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOTarsasagiSzerzodesKezdeteKkt>();
    }
};

class TkyLOAlapitoOkiratKezdeteEc : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyLOAlapitoOkiratKezdeteEc(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOAlapitoOkiratKezdeteEc>();
    }
};

class TkyLOAlapitoOkiratKezdeteVhi : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyLOAlapitoOkiratKezdeteVhi(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOAlapitoOkiratKezdeteVhi>();
    }
};

class TkyLOAlapitoOkiratKezdeteEvhi : public TkyLOKezdete
{
    Q_OBJECT
public:
    explicit TkyLOAlapitoOkiratKezdeteEvhi(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOAlapitoOkiratKezdeteEvhi>();
    }
};

// The title of a chapter: its caption with the chapter element's state icon, centred as a pair.
class TkyLOFejezetCim : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyLOFejezetCim(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOFejezetCim>(); }

    void AssignControls() override;
    void UnassignControls() override;
    // Sets the caption and centres icon and caption together, 6 pixels apart.
    void SetTitle(const QString &title);

    TkyLabel *kylblTitle;
    TkyStatusThumbnail *kyStatusThumbnail;

private:
    TStateIconBinding FIconBinding;
};

} // namespace founding
