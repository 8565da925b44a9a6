#include "founding/ui/stripes/potbefizetes.h"

#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::Hint, lodesign::Number, lodesign::TrueBox, lodesign::kInfo,
    lodesign::kInputs;

TkyLOPotbefizetesPotbefizetes::TkyLOPotbefizetesPotbefizetes(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOMoneyTypeLegmagasabbOsszeg(new TkyLOCommonMoneyType(this))
{
    kyLOMoneyTypeLegmagasabbOsszeg->setObjectName(u"kyLOMoneyTypeLegmagasabbOsszeg"_s);
    kyLOMoneyTypeLegmagasabbOsszeg->SetCaption(u"A pótbefizetés legmagasabb összege: "_s);
    kyLOMoneyTypeLegmagasabbOsszeg->move(0, 0);
    const int y = kyLOMoneyTypeLegmagasabbOsszeg->height() + 6;
    resize(kLOPaperWidth, y + 80);
    Caption(this, u"A pótbefizetés gyakorisága: "_s, 8, y);
    Hint(this, {u"Ha pótbefizetés előírható, valamelyik pont kötelezően jelölendő. "_s}, y);
    // The two answers one under the other: side by side they would not fit the band.
    kycbEgyAlkalommal = TrueBox(this, "kycbEgyAlkalommal",
                                u"Üzleti évenként legfeljebb egy alkalommal"_s, kInputs, y + 22);
    TkyLabel *each = Caption(this, u"Üzleti évenként "_s, kInputs + 20, y + 48);
    kyneUzletiEvenkent = Number(this, "kyneUzletiEvenkent", each->geometry().right() + 4, y + 46,
                                40, u"Számmal megadva"_s);
    Caption(this, u" alkalommal "_s, kyneUzletiEvenkent->geometry().right() + 4, y + 48);
    shpGyakorisagaHiba =
        ErrorMark(this, {kInputs - 6, y + 16, kInfo - kInputs, 56}, u"shpGyakorisagaHiba"_s);

    Nest(kyLOMoneyTypeLegmagasabbOsszeg, [](TPótbefizetés *e) { return e->LegmagasabbÖsszeg; });
    Bind(kycbEgyAlkalommal, [](TPótbefizetés *e) { return e->Gyakoriság->EgyAlkalommal; });
    Bind(kyneUzletiEvenkent, [](TPótbefizetés *e) { return e->Gyakoriság->ÜzletiÉvenként; });
    UseQueryStateHook();

    // Once a year or a number a year: setting one empties the other, only while assigned. An
    // emptied number (as ticking the box empties it) clears nothing.
    kycbEgyAlkalommal->SetOnCheckChanged([this](QObject *) {
        if (TPótbefizetés *e = Element(); e && HookAssigned() && kycbEgyAlkalommal->Checked())
            e->Gyakoriság->ÜzletiÉvenként->Clear();
    });
    connect(kyneUzletiEvenkent, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (TPótbefizetés *e = Element(); e && HookAssigned() && !text.isEmpty())
            e->Gyakoriság->EgyAlkalommal->Clear();
    });
}

void TkyLOPotbefizetesPotbefizetes::UpdateHiba()
{
    TPótbefizetés *e = Element();
    ShowErrorMark(shpGyakorisagaHiba, e && HookAssigned() && e->Changed() &&
                                          e->Gyakoriság->StatusDisplayEnabled() &&
                                          e->Gyakoriság->State() == kysError);
}

} // namespace founding

#include "moc_potbefizetes.cpp"
