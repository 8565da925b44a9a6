#pragma once

#include "request/blocks/kypersonpickerbase.h" // TkyPartyPickerBase

namespace request {

class TkyNemTermSzemelyXAdo;

// The legal-person picker: the request's firms, the client base's and (dual form) the companion
// document's; the chosen one shows in a disabled firm block.
class TkyFirmPickerBase : public TkyPartyPickerBase
{
    Q_OBJECT
public:
    explicit TkyFirmPickerBase(QWidget *parent = nullptr);

    // The trimmed registration number shown, else the record number, else the foreign one.
    virtual QString GetCjszOrNysz() const;

    const TSortedEntryList &DocumentFirms() const { return FDocumentFirms; }
    const TSortedEntryList &ClientBaseFirms() const { return FClientBaseFirms; }

    TkyNemTermSzemelyXAdo *kyNemTermSzemelyXAdo1;

protected:
    void FormShow() override;
    virtual void FillDocumentFirms();
    virtual void FillClientBaseFirms();
    // A "Cégmutató" of the request, the client base or a contract template.
    virtual void FillFieldsFromXMLNode(const xml::Node &firm);
    // A founding document's "Cégmutató".
    void FillFromFoundingDocumentFirm(const xml::Node &firm);
    // Shows the seat, laid out mixed when it is foreign so that its country and full postal code
    // survive, Hungarian otherwise.
    void ShowSeat(const xml::Node &tagoltCím);

    TSortedEntryList FDocumentFirms;
    TSortedEntryList FClientBaseFirms;
};

class TkyFirmPicker : public TkyFirmPickerBase
{
    Q_OBJECT
public:
    using TkyFirmPickerBase::TkyFirmPickerBase;
};

// The firm picker beside a contract template or founding document
// (ClientBaseHolder::FirmDualPickerXML).
class TkyFirmDualPicker : public TkyFirmPicker
{
    Q_OBJECT
public:
    explicit TkyFirmDualPicker(QWidget *parent = nullptr);

    const TSortedEntryList &CompanionFirms() const { return FCompanionFirms; }

    QLabel *Label2;
    TkyEditWithList *kyEditWithList2;

protected:
    void FillDocumentFirms() override;
    virtual void kyEditWithList2Change();

private:
    TSortedEntryList FCompanionFirms;
};

// The dual picker while a companion document is open, else the plain one.
std::unique_ptr<TkyFirmPickerBase> CreateFirmPicker(QWidget *parent);

} // namespace request
