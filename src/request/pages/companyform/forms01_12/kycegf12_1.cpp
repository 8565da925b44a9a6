#include "request/pages/companyform/forms01_12/kycegf12_1.h"

#include "request/blocks/kykulfoldivallalkozasmegbizott.h"
#include "request/pages/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf12_1::TkyCegf12_1(QWidget *parent)
    : TkyCegfForeignEnterprisePage(parent, u"A külföldi vállalkozás adatai:"_s,
                                   {.TaxData = true, .CompanyForm = true})
    , kyKulfoldiVallalkozasMegbizott1(new request::TkyKulfoldiVallalkozasMegbizott(this))
{
    kyKulfoldiVallalkozasMegbizott1->setObjectName(u"kyKulfoldiVallalkozasMegbizott1"_s);
    // The block ends within the page's width: the page prints at the scale of the pages around
    // it.
    kyKulfoldiVallalkozasMegbizott1->SetBlockWidth(PageWidth - kPageEdgeGap - ContentLeft);
    PlaceBlockAtTop(kyKulfoldiVallalkozasMegbizott1);
}

void TkyCegf12_1::BindCégmutató(IkyXMLHandlerComponent *cégmutató)
{
    kyKulfoldiVallalkozasMegbizott1->SetNodeHandler(cégmutató);
}

} // namespace request

#include "moc_kycegf12_1.cpp"
