#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

#include <QList>

class TkyFirmRegNo;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace request {

class TkyAddress;

// The predecessor and successor pages of a cross-border transformation of capital companies
// (sections 63 and 64): the kind of succession as nine buttons, the company's registration
// number, EUID or its absence, foreign register entry, name, seat and form, and the date of the
// transformation in the date row. The page binds its typed item's elements, which the class
// gives.
class TkyAltTokeegyesito : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    TkyLabel *kyLabel2;
    TkyRadioButtonGroup *kyRadioButtonGroup1;
    QList<TkyRadioButton *> kyRadioButtons; // kyRadioButton1 to kyRadioButton9
    TkyLabel *kyLabel3;
    TkyFirmRegNo *kyFirmRegNo1;
    TkyLabel *kyLabel4;
    TkyEdit *kyEdit5;
    TkyCheckBox *kyCheckBox3;
    TkyLabel *kyLabel5;
    TkyEdit *kyEdit2;
    TkyLabel *kyLabel6;
    TkyMemo *kyMemo2;
    TkyLabel *kyLabel7;
    TkyMemo *kyMemo1;
    request::TkyAddress *kyAddress1;
    TkyLabel *kyLabel8;
    TkyMemo *kyMemo3;
    TkyInfo *kyInfo1;

protected:
    struct TElements
    {
        IkyXMLHandlerComponent *TőkeegyesítőJogutódlásTípus = nullptr;
        IkyXMLHandlerComponent *Cégjegyzékszám = nullptr;
        IkyXMLHandlerComponent *EUID = nullptr;
        IkyXMLHandlerComponent *NincsEUID = nullptr;
        IkyXMLHandlerComponent *KülföldiNyilvántartásiSzám = nullptr;
        IkyXMLHandlerComponent *KülföldiNyilvántartóHatóságNeve = nullptr;
        IkyXMLHandlerComponent *TársaságElnevezése = nullptr;
        IkyXMLHandlerComponent *TagoltCím = nullptr;
        IkyXMLHandlerComponent *TársaságiForma = nullptr;
        IkyXMLHandlerComponent *ÁtalakulásDátuma = nullptr;
    };

    TkyAltTokeegyesito(QWidget *parent, const QString &number, const QString &title);
    virtual TElements Elements() const = 0;
    // The elements of the page's item of class Item (the sections name them alike); none
    // without an item of that class.
    template<class Item>
    TElements ElementsOf() const
    {
        const auto *item = dynamic_cast<const Item *>(NodeHandler());
        if (!item)
            return {};
        return {item->TőkeegyesítőJogutódlásTípus,
                item->Cégjegyzékszám,
                item->EUID,
                item->NincsEUID,
                item->KülföldiNyilvántartásiSzám,
                item->KülföldiNyilvántartóHatóságNeve,
                item->TársaságElnevezése,
                item->TagoltCím,
                item->TársaságiForma,
                item->ÁtalakulásDátuma};
    }
    void BindControls(TAlrovat *item) override;
};

} // namespace request
