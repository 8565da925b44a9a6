#pragma once

#include "request/model/pickerentries.h"

#include <QDialog>

class QVBoxLayout;

class QLabel;
class QPushButton;
class TkyEditWithList;

namespace xml {
class Document;
}

namespace request {

class TkyAddress;

// The dialog that offers the addresses already typed into the open request; the chosen one shows
// in a disabled address block, from which the calling block copies it on OK.
class TkyAddressPicker : public QDialog
{
    Q_OBJECT
public:
    explicit TkyAddressPicker(QWidget *parent = nullptr);
    ~TkyAddressPicker() override;

    TAddressTypeSet AcceptedAddressTypes() const { return FAcceptedAddressTypes; }
    // Lays the embedded block out by the value: Hungarian, foreign, or mixed for both.
    void SetAcceptedAddressTypes(TAddressTypeSet value);
    // The document whose addresses are offered; not owned.
    xml::Document *XML() const { return FXML; }
    void SetXML(xml::Document *value) { FXML = value; }

    const TSortedEntryList &Addresses() const { return FAddresses; }

    TkyEditWithList *kyEditWithList1; // Owned (Qt child), like every control below.
    TkyAddress *kyAddress1;
    QPushButton *Button1; // OK
    QPushButton *Button2; // Mégse

protected:
    void showEvent(QShowEvent *event) override;
    virtual void FillAddressLists();
    virtual void kyEditWithList1Change();
    // Shows the entry's element in the embedded block: the country when it shows, the postal
    // code into the visible postal-code field, the other nine parts.
    void ShowChosen(const xml::Node &tagoltCím);
    void FillList(TkyEditWithList *list, const TSortedEntryList &entries);
    // Empties a list's text without running its change event.
    void EmptyList(TkyEditWithList *list);
    bool EmptyingList() const { return FEmptyingList; }
    // Where a subclass puts its own rows: the dialog's layout.
    QVBoxLayout *Layout() const { return FLayout; }

    TSortedEntryList FAddresses;

private:
    TAddressTypeSet FAcceptedAddressTypes;
    xml::Document *FXML = nullptr; // Not owned.
    bool FEmptyingList = false;
    QVBoxLayout *FLayout; // Owned by the dialog.
};

// The address picker beside a contract template or founding document: a second list offers the
// companion document's addresses (ClientBaseHolder::AddressDualPickerXML).
class TkyAddressDualPicker : public TkyAddressPicker
{
    Q_OBJECT
public:
    explicit TkyAddressDualPicker(QWidget *parent = nullptr);

    const TSortedEntryList &DualAddresses() const { return FDualAddresses; }

    QLabel *Label1;
    QLabel *Label2;
    TkyEditWithList *kyEditWithList2;

protected:
    void FillAddressLists() override;
    void kyEditWithList1Change() override;
    virtual void kyEditWithList2Change();

private:
    TSortedEntryList FDualAddresses;
};

} // namespace request
