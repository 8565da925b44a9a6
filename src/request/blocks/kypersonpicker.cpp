/*
 * Adds a companion document's persons to the person picker as a third list, filled together with
 * the document's own list each time the dialog is shown. A choice from it is read by the kind of
 * companion that lent it.
 */
#include "request/blocks/kypersonpicker.h"

#include "framework/controls/kyeditwithlist.h"
#include "request/model/clientbaseholder.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyPersonDualPicker::TkyPersonDualPicker(QWidget *parent)
    : TkyPersonPicker(parent)
    , Label2(new QLabel(u"Szerződésminta személyek:"_s, this))
    , kyEditWithList2(new TkyEditWithList(this))
{
    AddCompanionList(Label2, kyEditWithList2, [this] { kyEditWithList2Change(); });
}

void TkyPersonDualPicker::FillDocumentPersons()
{
    TkyPersonPicker::FillDocumentPersons();
    FillCompanionList(kyEditWithList2, FCompanionPersons, &ClientBaseHolder::PersonDualPickerXML,
                      CollectCompanionPersons);
}

void TkyPersonDualPicker::kyEditWithList2Change()
{
    ChooseCompanion(
        kyEditWithList2, FCompanionPersons, &ClientBaseHolder::PersonDualPickerXML,
        [this](const xml::Node &person) { FillFromFoundingDocumentPerson(person); },
        [this](const xml::Node &person) {
            // The source matters here: a contract template's foreign Lakóhely is shown in the
            // lower address instead of the upper one.
            FillFieldsFromXMLNode(person, TPersonSource::ContractTemplate);
        });
}

std::unique_ptr<TkyPersonPickerBase> CreatePersonPicker(QWidget *parent)
{
    // Tested once, when the picker is made: a companion opened later adds no third list to it.
    if (ClientBaseHolder::Instance().PersonDualPickerXML())
        return std::make_unique<TkyPersonDualPicker>(parent);
    return std::make_unique<TkyPersonPicker>(parent);
}

} // namespace request

#include "moc_kypersonpicker.cpp"
