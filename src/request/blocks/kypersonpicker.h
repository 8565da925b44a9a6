#pragma once

#include "request/blocks/kypersonpickerbase.h"

namespace request {

class TkyPersonPicker : public TkyPersonPickerBase
{
    Q_OBJECT
public:
    using TkyPersonPickerBase::TkyPersonPickerBase;
};

// The person picker beside a contract template or founding document
// (ClientBaseHolder::PersonDualPickerXML): a third list offers the companion's persons.
class TkyPersonDualPicker : public TkyPersonPicker
{
    Q_OBJECT
public:
    explicit TkyPersonDualPicker(QWidget *parent = nullptr);

    const TSortedEntryList &CompanionPersons() const { return FCompanionPersons; }

    QLabel *Label2;
    TkyEditWithList *kyEditWithList2;

protected:
    void FillDocumentPersons() override;
    virtual void kyEditWithList2Change();

private:
    TSortedEntryList FCompanionPersons;
};

// The dual picker while a companion document is open, else the plain one.
std::unique_ptr<TkyPersonPickerBase> CreatePersonPicker(QWidget *parent);

} // namespace request
