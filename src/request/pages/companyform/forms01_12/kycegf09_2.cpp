/*
 * Supplies the texts for a pledge on a business share and binds the amount it secures.
 */
#include "request/pages/companyform/forms01_12/kycegf09_2.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kynumedit.h"
#include "request/model/penznem.h"
#include "request/model/sections/companyform/alrovat_09_02.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

// The closing true goes with the override of BindSecuredAmount below; TkyCegf09_4 passes false and
// has no such override.
TkyCegf09_2::TkyCegf09_2(QWidget *parent)
    : TkyPledgePage(parent,
                    {u"2/"_s, u"Az üzletrészen alapított jelzálog adatai:"_s,
                     u"Az üzletrész tulajdonosának (zálogkötelezett) adatai:"_s,
                     u"A nem természetes személy zálogkötelezett adatai:"_s,
                     u"A zálogjogosult adatai:"_s,
                     u"A nem természetes személy zálogjogosult adatai:"_s,
                     u"A zálogjogosulti bizományos adatai:"_s,
                     u"A nem természetes személy zálogjogosulti bizományos adatai:"_s, true})
{}

void TkyCegf09_2::BindSecuredAmount()
{
    auto *item = dynamic_cast<request::TAlrovat_09_02 *>(NodeHandler());
    // A handler that is null or of another type leaves both controls unbound.
    if (!item)
        return;
    // The amount and its currency are separate nodes, each with its own control.
    FBindings.Bind(item->Összeg, kyNumEdit2);
    FBindings.Bind(item->Pénznem, kyEdit1);
}

} // namespace request

#include "moc_kycegf09_2.cpp"
