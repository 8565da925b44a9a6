#pragma once

#include "request/pages/companyform/kycegfpage.h"

class TkyEditWithList;

namespace request {

class TkyAddress;

// A foreign enterprise (or grouping) behind a Hungarian establishment: its identification from
// the item's "Cégmutató"/"CégAzonosító", its foreign company form and the authority that keeps
// its register. The pages differ in which parts of the identification they show.
class TkyCegfForeignEnterprisePage : public TkyCegfPage
{
    Q_OBJECT
public:
    struct TShape
    {
        bool NameAndSeat = false; // "Elnevezése:" and "Székhely:" on the page itself
        bool TaxData = false;     // the foreign tax number, its country and its absence
        bool CompanyForm = false; // the item's "KülföldiCégforma"
    };

    TkyCegfForeignEnterprisePage(QWidget *parent, const QString &title, TShape shape);

    TkyMemo *kyMemo1 = nullptr;
    request::TkyAddress *kyAddress1 = nullptr;
    TkyEdit *kyEdit5;
    TkyCheckBox *kyCheckBox3;
    TkyEdit *kyEdit4 = nullptr;
    TkyEditWithList *kyEditWithList1 = nullptr;
    TkyCheckBox *kyCheckBox2 = nullptr;
    TkyEdit *kyEdit1 = nullptr;
    TkyMemo *kyMemo2;
    TkyEdit *kyEdit3;

protected:
    void BindItem(TAlrovat *item, int &position) override;
    // The whole "Cégmutató", before the page binds its parts; for a page with a block of its own.
    virtual void BindCégmutató(IkyXMLHandlerComponent *cégmutató) { Q_UNUSED(cégmutató); }

private:
    TShape FShape;
};

} // namespace request
