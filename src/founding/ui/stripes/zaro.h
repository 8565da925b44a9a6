#pragma once

#include "founding/model/letesitookirat.h"
#include "founding/ui/lostripe.h"

#include "framework/controls/kymemo.h"

class TkyDateSimple;
class TkyEdit;
class TkyRadioButtonGroup;

namespace founding {

// Where the company publishes its announcements; the pair is framed red while the required
// choice is missing.
class TkyLOCommonKozlemenyHelye : public TkyLOFrame<TKözleményHelye>
{
    Q_OBJECT
public:
    explicit TkyLOCommonKozlemenyHelye(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyLOCommonKozlemenyHelye>();
    }

    TkyRadioButtonGroup *kyrgKozlemenyHelye;
    kyShape *shpKozlemenyHelyeHiba;

protected:
    void UpdateHiba() override;
};

// The place and date of signing.
class TkyLOCommonKelt : public TkyLOFrame<TKelt>
{
    Q_OBJECT
public:
    explicit TkyLOCommonKelt(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOCommonKelt>(); }

    TkyEdit *kyedtHely;
    TkyDateSimple *kydsDatum;
};

// The memo of the countersignature: lines as typed, with their blanks, kept with LF between them
// (an XML file keeps LF through saving and reading, where a CR would be read back as LF).
class TkyLOEllenjegyzesMemo : public TkyMemo
{
    Q_OBJECT
public:
    explicit TkyLOEllenjegyzesMemo(QWidget *parent = nullptr);
    QString GetXMLValue() override;
};

// The countersignature (or notarial deed) text: any element of the document it is given.
class TkyLOEllenjegyzes : public TkyLOFrame<TLOParentedNodeHandler>
{
    Q_OBJECT
public:
    explicit TkyLOEllenjegyzes(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOEllenjegyzes>(); }

    TkyLOEllenjegyzesMemo *kymemEllenjegyzes;
};

} // namespace founding
