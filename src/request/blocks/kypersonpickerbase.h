#pragma once

#include "request/model/pickerentries.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;
class TkyEditWithList;

namespace xml {
class Document;
}

namespace request {

class ClientBaseHolder;
class TkyAddress;
class TkyTermSzemelyXSzuletesiIdoAdo;

// What the person and firm pickers share: the lists of parties, each chosen entry shown in the
// embedded block, choosing in one list emptying the others without running their change events.
class TkyPartyPickerBase : public QDialog
{
    Q_OBJECT
public:
    explicit TkyPartyPickerBase(QWidget *parent = nullptr);

    // The document whose parties the first list shows (the open request); not owned.
    xml::Document *XML() const { return FXML; }
    void SetXML(xml::Document *value) { FXML = value; }

    QLabel *lblEL1Description;
    TkyEditWithList *kyEditWithList1; // the document's parties
    QLabel *lblDBPersons;
    TkyEditWithList *kyEDBPersons; // the client base's parties
    QPushButton *Button1;          // OK
    QPushButton *Button2;          // Mégse

protected:
    void showEvent(QShowEvent *event) override;
    // FormShow: the document's list, then the client base's.
    virtual void FormShow() = 0;

    // A list's change: when its text is an entry, enables OK, shows the entry with fill and
    // empties every other list.
    void Choose(TkyEditWithList *list, const TSortedEntryList &entries,
                const std::function<void(const xml::Node &)> &fill);
    void FillList(TkyEditWithList *list, TSortedEntryList &entries,
                  const std::function<void(TSortedEntryList &)> &collect);
    // Connects a list's change event, which emptying a list never runs.
    void OnListChange(TkyEditWithList *list, std::function<void()> change);
    void EmptyList(TkyEditWithList *list);
    // A collector of parties under an element (CollectPersonNodes, CollectFirmNodes, ...).
    using TCollectParties = void (*)(const xml::Node &, TSortedEntryList &);
    // Fills a list with the parties collect finds in the open request, or in the client base.
    void FillDocumentList(TkyEditWithList *list, TSortedEntryList &entries,
                          TCollectParties collect);
    void FillClientBaseList(TkyEditWithList *list, TSortedEntryList &entries,
                            TCollectParties collect);
    // The dual pickers' companion document (ClientBaseHolder::PersonDualPickerXML or
    // FirmDualPickerXML) and its list of parties.
    using TCompanionDocument = xml::Document *(ClientBaseHolder::*)() const;
    // Sets the companion list up as the third list, under the first two, running change on its
    // change.
    void AddCompanionList(QLabel *label, TkyEditWithList *list, std::function<void()> change);
    void FillCompanionList(TkyEditWithList *list, TSortedEntryList &entries,
                           TCompanionDocument companion, TCollectParties collect);
    // A companion list's change: the chosen entry shown with fillFounding when the companion is
    // a founding document, with fill otherwise.
    void ChooseCompanion(TkyEditWithList *list, const TSortedEntryList &entries,
                         TCompanionDocument companion,
                         const std::function<void(const xml::Node &)> &fillFounding,
                         const std::function<void(const xml::Node &)> &fill);
    // The dialog's rows: a subclass inserts its own.
    QVBoxLayout *Layout() const { return FLayout; }
    QList<TkyEditWithList *> FLists; // every list of the dialog, in order

private:
    xml::Document *FXML = nullptr; // Not owned.
    bool FEmptyingList = false;
    QVBoxLayout *FLayout;
};

// The natural-person picker: the request's persons, the client base's and (dual form) the
// companion document's; the chosen one shows in a disabled person block.
class TkyPersonPickerBase : public TkyPartyPickerBase
{
    Q_OBJECT
public:
    explicit TkyPersonPickerBase(QWidget *parent = nullptr);

    // The kinds of address the caller takes (the contract-template pickers take both); and the
    // kind of the chosen person's one address: atForeign when it went into the lower (foreign)
    // address block, else atHungarian.
    void SetAcceptedAddressTypes(TAddressTypeSet value) { FAcceptedAddressTypes = value; }
    TAddressTypeSet AcceptedAddressTypes() const { return FAcceptedAddressTypes; }
    TAddressTypes OneAddressType() const { return FOneAddressType; }

    // Whether any field of the shown person's upper (domestic) address is non-blank.
    bool HasLocalAddress() const;

    const TSortedEntryList &DocumentPersons() const { return FDocumentPersons; }
    const TSortedEntryList &ClientBasePersons() const { return FClientBasePersons; }

    TkyTermSzemelyXSzuletesiIdoAdo *kyTermSzemelyXSzuletesiIdoAdo1;

protected:
    void FormShow() override;
    virtual void kyEDBPersonsChange();
    virtual void kyEditWithList1Change();
    virtual void FillDocumentPersons();
    virtual void FillClientBasePersons();
    // Where a "Személymutató" may keep a foreign residence: a request or client-base one keeps it
    // in "KülföldiLakóhely"; a contract-template one may keep it in "Lakóhely", which then goes
    // into the lower address.
    enum class TPersonSource { Request, ContractTemplate };
    void FillFieldsFromXMLNode(const xml::Node &person,
                               TPersonSource source = TPersonSource::Request);
    // A founding document's person: the name and one address.
    void FillFromFoundingDocumentPerson(const xml::Node &person);
    // Shows an address in the upper block, laid out mixed when it is foreign so that its
    // country and full postal code survive, Hungarian otherwise.
    void ShowUpperAddress(const xml::Node &tagoltCím);
    void ShowLowerAddress(const xml::Node &tagoltCím);

    TSortedEntryList FDocumentPersons;
    TSortedEntryList FClientBasePersons;
    TAddressTypeSet FAcceptedAddressTypes = atHungarian | atForeign;
    TAddressTypes FOneAddressType = atHungarian;
};

} // namespace request
