#pragma once

#include "framework/kytypes.h"
#include "framework/paper/kysection.h"

#include <QList>

class TkyCheckBox;
class TkyInfo;
class TkyLabel;
class TkyRadioButtonGroup;
class TkyStatusThumbnail;
class TkyParentedNodeHandler;

namespace request {

class TAdatlapBejegyzés;
class TÁFANyilatkozat;

// The VAT declaration of a registration request ("Nyilatkozat a NAV számára"): points a) to h),
// one box per element of the declaration. The three boxes of point b) form one group bound to
// a_pont. The page is bound to the data sheet.
class TkyAdatlap8 : public TkySection
{
    Q_OBJECT
public:
    explicit TkyAdatlap8(QWidget *parent = nullptr);
    ~TkyAdatlap8() override;

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyAdatlap8>(); }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AssignControls() override;
    void UnassignControls() override;

    // The box bound to the element of the declaration, or null.
    TkyCheckBox *Box(const QString &objectName) const;

    TkyRadioButtonGroup *kyRadioButtonGroup1;
    TkyStatusThumbnail *kyStatusThumbnail1;
    TkyInfo *kyInfo1;
    TkyInfo *kyInfo2;

    TAdatlapBejegyzés *AdatlapBejegyzés = nullptr; // not owned
    TÁFANyilatkozat *ÁFANyilatkozat = nullptr;     // not owned

private:
    struct TBinding
    {
        TkyParentedNodeHandler *TÁFANyilatkozat::*Element;
        TkyCheckBox *Box;
    };
    void Unbind();

    QList<TBinding> FBindings; // every box but those of the group
    bool FBound = false;
};

// Point i): the small-business tax (KIVA) box, which only some company forms may tick.
class TkyAdatlap8C : public TkySection
{
    Q_OBJECT
public:
    explicit TkyAdatlap8C(QWidget *parent = nullptr);
    ~TkyAdatlap8C() override;

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyAdatlap8C>(); }

    // Whether a company form may choose the small-business tax.
    static bool KivaAllowed(TFirmTypeID firmTypeID);

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // From now on the box refuses to become ticked and a click that tried says why. Unticking
    // stays allowed, so that a box ticked by a file can be cleared. The frame keeps this.
    void MakeNonFillable();

    TkyCheckBox *kyCheckBox1;
    TFirmTypeID FirmTypeID = 0;
    TAdatlapBejegyzés *AdatlapBejegyzés = nullptr; // not owned

private:
    TkyParentedNodeHandler *FBoundElement = nullptr; // not owned
    bool FTickRefused = false;
};

// Point j): paying the corporate tax in dollars or euros.
class TkyAdatlap8T : public TkySection
{
    Q_OBJECT
public:
    explicit TkyAdatlap8T(QWidget *parent = nullptr);
    ~TkyAdatlap8T() override;

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyAdatlap8T>(); }

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TkyCheckBox *kyCheckBox2;
    TkyCheckBox *kyCheckBox3;
    TAdatlapBejegyzés *AdatlapBejegyzés = nullptr; // not owned

private:
    void Unbind();
    bool FBound = false;
};

} // namespace request
