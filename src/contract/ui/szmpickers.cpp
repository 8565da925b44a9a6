/*
 * Fits two picker base classes to the contract template: both get its description text, and the
 * person picker also turns on one more row of its person block and fills its fields from the
 * persons of the document.
 */
#include "contract/ui/szmpickers.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "request/blocks/kytermszemelyx.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The caption beside a block's row control.
QWidget *RowCaption(const QWidget *control)
{
    const QWidget *block = control->parentWidget();
    if (!block)
        return nullptr;
    // The caption is found by its place: a label with exactly the control's y that ends left of
    // it. The first match counts, and a label one pixel higher is not found.
    for (QLabel *label : block->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->y() == control->y() && label->geometry().right() < control->x())
            return label;
    return nullptr;
}

} // namespace

TkySZMPersonPicker::TkySZMPersonPicker(QWidget *parent)
    : TkyPersonPickerBase(parent)
{
    lblEL1Description->setText(u"Szerződésminta személyek:"_s);
}

void TkySZMPersonPicker::FormShow()
{
    TkyEdit *birthPlace = kyTermSzemelyXSzuletesiIdoAdo1->kyEdit5;
    // Without a caption beside it, the edit alone is turned on.
    if (QWidget *caption = RowCaption(birthPlace)) {
        caption->setEnabled(true);
        caption->show();
    }
    birthPlace->setEnabled(true);
    birthPlace->show();
    TkyPersonPickerBase::FormShow();
}

void TkySZMPersonPicker::kyEditWithList1Change()
{
    Choose(kyEditWithList1, FDocumentPersons, [this](const xml::Node &person) {
        FillFieldsFromXMLNode(person, TPersonSource::ContractTemplate);
    });
}

TkySZMFirmPicker::TkySZMFirmPicker(QWidget *parent)
    : TkyFirmPickerBase(parent)
{
    lblEL1Description->setText(u"Szerződésminta személyek:"_s);
}

} // namespace contract

#include "moc_szmpickers.cpp"
