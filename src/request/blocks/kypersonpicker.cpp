#include "request/blocks/kypersonpicker.h"

#include "framework/controls/kyeditwithlist.h"
#include "request/model/clientbaseholder.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyPersonDualPicker::TkyPersonDualPicker(QWidget *parent)
    : TkyPersonPicker(parent)
    , Label2(new QLabel(u"Szerződésminta személyek:"_s, this))
    , kyEditWithList2(new TkyEditWithList(this))
{
    kyEditWithList2->SetReadOnly(true);
    kyEditWithList2->setMinimumWidth(560);
    Layout()->insertWidget(4, Label2);
    Layout()->insertWidget(5, kyEditWithList2);
    FLists.append(kyEditWithList2);
    OnListChange(kyEditWithList2, [this] { kyEditWithList2Change(); });
}

void TkyPersonDualPicker::FillDocumentPersons()
{
    TkyPersonPicker::FillDocumentPersons();
    FillList(kyEditWithList2, FCompanionPersons, [](TSortedEntryList &entries) {
        if (xml::Document *companion = ClientBaseHolder::Instance().PersonDualPickerXML())
            CollectCompanionPersons(companion->documentElement(), entries);
    });
}

void TkyPersonDualPicker::kyEditWithList2Change()
{
    xml::Document *companion = ClientBaseHolder::Instance().PersonDualPickerXML();
    const TCompanionKind kind =
        companion ? CompanionKind(companion->documentElement()) : TCompanionKind::None;
    Choose(kyEditWithList2, FCompanionPersons, [this, kind](const xml::Node &person) {
        if (kind == TCompanionKind::FoundingDocument)
            FillFromFoundingDocumentPerson(person);
        else
            FillFieldsFromXMLNode2(person);
    });
}

std::unique_ptr<TkyPersonPickerBase> CreatePersonPicker(QWidget *parent)
{
    if (ClientBaseHolder::Instance().PersonDualPickerXML())
        return std::make_unique<TkyPersonDualPicker>(parent);
    return std::make_unique<TkyPersonPicker>(parent);
}

} // namespace request
