/*
 * Builds and binds a page whose set of rows is chosen by the shape given to the constructor. The
 * rows are stacked from the top down, and an optional control is created only when its flag is
 * set, so its pointer stays null otherwise. The shape is kept because binding tests the same flags
 * again: layout and binding have to change together, or a null control would be bound. Binding
 * then walks the item's elements in order, with a separate position counter for each nesting
 * level.
 */
#include "request/pages/companyform/kycegfforeignenterprisepage.h"

#include "framework/controls/countrycodesutils.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemo.h"
#include "framework/rovat.h"
#include "request/blocks/kyaddress.h"
#include "request/pages/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegfForeignEnterprisePage::TkyCegfForeignEnterprisePage(QWidget *parent, const QString &title,
                                                           TShape shape)
    : TkyCegfPage(parent, u"1"_s, title, TChangeRule::ToChangeDate)
    , kyEdit5(cegfpage::Edit(this, u"kyEdit5"_s, 0, 0, 250))
    , kyCheckBox3(cegfpage::CheckBox(
          this, u"kyCheckBox3"_s, u"A szervezet EUID-val nem rendelkezik:"_s, u"true"_s, 0, 0, 400))
    , kyMemo2(cegfpage::Memo(this, u"kyMemo2"_s, 0, 0, 380))
    , kyEdit3(cegfpage::Edit(this, u"kyEdit3"_s, 0, 0, 300, 50))
    , FShape(shape)
{
    // The running top is the y of the next free row. The controls made in the initializer list sit
    // at 0, 0 until their row is reached, so the optional rows can push them down.
    int top = ContentTop();
    if (shape.NameAndSeat) {
        kyMemo1 = cegfpage::Memo(this, u"kyMemo1"_s, 0, 0, 380);
        top = cegfpage::Row(this, u"Elnevezése:"_s, kyMemo1, top);
        kyAddress1 = new request::TkyAddress(this);
        kyAddress1->setObjectName(u"kyAddress1"_s);
        kyAddress1->SetCaption(u"Székhely:"_s);
        kyAddress1->move(ContentLeft, top);
        // The address ends within the page's width: the page prints at the scale of the pages
        // around it.
        kyAddress1->SetBlockWidth(PageWidth - kPageEdgeGap - kyAddress1->x());
        // QRect::bottom() is the last row of pixels inside the block, hence the + 1 before the gap
        // of 8: a block at y 100 that is 50 high has bottom 149, and the next row starts at 158.
        top = kyAddress1->geometry().bottom() + 1 + 8;
    }
    pagedesign::KeepCase(kyEdit5, true);
    top = cegfpage::Row(this, u"EUID:"_s, kyEdit5, top);
    kyCheckBox3->move(ContentLeft, top);
    top = kyCheckBox3->geometry().bottom() + 1 + 6;
    if (shape.TaxData) {
        kyEdit4 = cegfpage::Edit(this, u"kyEdit4"_s, 0, 0, 330, 40);
        top = cegfpage::Row(this, u"Külföldi közteherviselési azonosító:"_s, kyEdit4, top);
        kyEditWithList1 = new TkyEditWithList(this);
        kyEditWithList1->setObjectName(u"kyEditWithList1"_s);
        kyEditWithList1->setPlaceholderText(u"Országkód"_s);
        kyEditWithList1->setMaxLength(2);
        kyEditWithList1->resize(80, 21);
        pagedesign::KeepCase(kyEditWithList1, true);
        // The lines show code and name; choosing one writes only the code.
        FillCountryList(kyEditWithList1);
        kyEditWithList1->SetDropDownWidth(300);
        top = cegfpage::Row(this, u"Ország:"_s, kyEditWithList1, top);
        kyCheckBox2 =
            cegfpage::CheckBox(this, u"kyCheckBox2"_s,
                               u"A külföldi vállalkozás külföldi közteherviselési azonosítóval nem "
                               u"rendelkezik:"_s,
                               u"true"_s, ContentLeft, top, ContentWidth);
        // The height is read back from the box because the builder makes it taller when the
        // caption has to wrap.
        top = kyCheckBox2->geometry().bottom() + 1 + 6;
    }
    if (shape.CompanyForm) {
        kyEdit1 = cegfpage::Edit(this, u"kyEdit1"_s, 0, 0, ContentWidth);
        top = cegfpage::Row(this, u"Cégforma:"_s, kyEdit1, top);
    }
    top = cegfpage::Row(this, u"Nyilvántartó hatóság:"_s, kyMemo2, top);
    top = cegfpage::Row(this, u"Nyilvántartási szám:"_s, kyEdit3, top);
    FinishLayout(top);
}

void TkyCegfForeignEnterprisePage::BindItem(TAlrovat *item, int &position)
{
    IkyXMLHandlerComponent *cégmutató = PageChild(item, u"Cégmutató"_s, position);
    BindCégmutató(cégmutató);
    // Each nested element starts its own counter at 0. The item's own position must stay untouched
    // by these inner lookups, since the elements after "Cégmutató" go on from it.
    int inCégmutató = 0;
    IkyXMLHandlerComponent *azonosító = PageChild(cégmutató, u"CégAzonosító"_s, inCégmutató);
    int inAzonosító = 0;
    BindChild(azonosító, u"EUID"_s, inAzonosító, kyEdit5);
    BindChild(azonosító, u"NincsEUID"_s, inAzonosító, kyCheckBox3);
    if (FShape.NameAndSeat) {
        BindChild(azonosító, u"Név"_s, inAzonosító, kyMemo1);
        kyAddress1->SetMixedForeignHungarian();
        kyAddress1->SetNodeHandler(PageChild(azonosító, u"TagoltCím"_s, inAzonosító));
    }
    if (FShape.TaxData) {
        BindChild(azonosító, u"KülföldiAdószám"_s, inAzonosító, kyEdit4);
        BindChild(azonosító, u"Ország"_s, inAzonosító, kyEditWithList1);
        BindChild(azonosító, u"NincsAdószám"_s, inAzonosító, kyCheckBox2);
    }
    // This element is a child of the item, not of "CégAzonosító", so it uses the outer position.
    if (FShape.CompanyForm)
        BindChild(item, u"KülföldiCégforma"_s, position, kyEdit1);
    IkyXMLHandlerComponent *hatóság = PageChild(item, u"NyilvántartóHatóság"_s, position);
    int inHatóság = 0;
    BindChild(hatóság, u"Név"_s, inHatóság, kyMemo2);
    BindChild(hatóság, u"NyilvántartásiSzám"_s, inHatóság, kyEdit3);
}

} // namespace request

#include "moc_kycegfforeignenterprisepage.cpp"
