#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

class TkyEditWithList;
class TkyFirmRegNo;

namespace request {

class TkyAddress;

// The predecessor and successor pages of a domestic transformation (sections 16 and 22): the
// kind of succession, the other company's registration number, EUID or its absence, name and
// seat, and the date of the transformation in the date row. The page binds its typed item's
// elements, which the class gives.
class TkyAltJogutodlas : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    TkyLabel *kyLabel2;
    TkyLabel *kyLabel3;
    TkyEditWithList *kyEditWithList1;
    TkyLabel *kyLabel4;
    TkyFirmRegNo *kyFirmRegNo1;
    TkyLabel *kyLabel5;
    TkyEdit *kyEdit5;
    TkyCheckBox *kyCheckBox3;
    TkyLabel *kyLabel6;
    TkyMemo *kyMemo1;
    request::TkyAddress *kyAddress1;
    TkyInfo *kyInfo1;

protected:
    struct TElements
    {
        IkyXMLHandlerComponent *JogutódlásTípus = nullptr;
        IkyXMLHandlerComponent *Cégjegyzékszám = nullptr;
        IkyXMLHandlerComponent *EUID = nullptr;
        IkyXMLHandlerComponent *NincsEUID = nullptr;
        IkyXMLHandlerComponent *Elnevezése = nullptr; // the predecessor's or successor's
        IkyXMLHandlerComponent *TagoltCím = nullptr;
        IkyXMLHandlerComponent *ÁtalakulásDátuma = nullptr;
    };

    TkyAltJogutodlas(QWidget *parent, const QString &number, const QString &title,
                     const QString &regNoCaption, const QStringList &hintLines);
    virtual TElements Elements() const = 0;
    // The elements of the page's item of class Item, whose name of the other company is name;
    // none without an item of that class.
    template<class Item, class Name>
    TElements ElementsOf(Name Item::*name) const
    {
        const auto *item = dynamic_cast<const Item *>(NodeHandler());
        if (!item)
            return {};
        return {item->JogutódlásTípus, item->Cégjegyzékszám, item->EUID,
                item->NincsEUID,       item->*name,          item->TagoltCím,
                item->ÁtalakulásDátuma};
    }
    void BindControls(TAlrovat *item) override;
};

} // namespace request
