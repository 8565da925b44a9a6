#pragma once

#include "framework/xml/dom.h"

#include <QString>

namespace request {

// What the request editor's person and firm blocks and pickers use of the client base, the
// lawyer's own list of clients kept by the shell (shell/services/clientbase.h). The blocks never
// include the shell: they reach the base through this interface, which the shell's store
// implements and installs in ClientBaseHolder when it has loaded its file. Tests install an
// in-memory one over a fixture document.
class IClientBase
{
public:
    virtual ~IClientBase() = default;

    // The root element "Ügyféladatbázis" of the loaded base; null while nothing is loaded. The
    // pickers collect its "Személymutató" elements (natural persons) and its "Cégmutató" elements
    // (firms, each with a "CégAzonosító" child) at any depth, in the request's own element shape.
    // They only read it: every change goes through the store, which writes its file after it.
    virtual xml::Node ClientBaseDocumentElement() const = 0;

    // Whether a natural person may be stored (the blocks enable "Személy mentése adatbázisba" with
    // it): the name and the mother's name are not blank and at least one of the two settlement
    // names is not blank. A block without a foreign address passes "" as foreignPlace.
    virtual bool CanSavePerson(const QString &name, const QString &motherName, const QString &place,
                               const QString &foreignPlace) const = 0;
    // Whether a firm may be stored: the name and the settlement are not blank and either the
    // identifier is not blank or both the country and the foreign identifier are not. The blocks
    // pass the company registration number as identifier and "" for the last two.
    virtual bool CanSaveFirm(const QString &name, const QString &place, const QString &identifier,
                             const QString &country, const QString &foreignIdentifier) const = 0;

    // Stores a "Személymutató" or "Cégmutató" element of an open document in the base and tells
    // the user the outcome: a new party is appended and the file written ("Személy mentve az
    // adatbázisba."); a party with the same one-line text and the same tax key changes nothing
    // ("Ez a személy már szerepel az adatbázisban."); one with another tax key is overwritten only
    // when the user says Yes. The element itself is never changed, nor are its missing children
    // created. Failures are reported to the user, never thrown.
    virtual void SaveParty(const xml::Node &party) = 0;
};

// The rules of IClientBase::CanSavePerson and CanSaveFirm, for the store and for test doubles.
// Blanks alone count as empty in every argument.
bool ClientBaseCanSavePerson(const QString &name, const QString &motherName, const QString &place,
                             const QString &foreignPlace);
bool ClientBaseCanSaveFirm(const QString &name, const QString &place, const QString &identifier,
                           const QString &country, const QString &foreignIdentifier);

// The process-wide references the request editor reads and the shell sets: the client base and
// the companion document of the request's dual pickers. Nothing here is owned; whoever sets a
// reference clears it before the object goes away.
class ClientBaseHolder
{
public:
    static ClientBaseHolder &Instance();
    // Clears every reference, as at program start (for tests).
    static void Reset();

    // The client base; nullptr while none is installed (the blocks then offer no saving and the
    // pickers no clients).
    IClientBase *ClientBase() const { return FClientBase; }
    void SetClientBase(IClientBase *clientBase) { FClientBase = clientBase; }
    // Clears the client base only when it still is this one, so that a store going away never
    // removes a newer one.
    void RemoveClientBase(const IClientBase *clientBase);

    // The XML document of the contract template or founding document open beside a request, the
    // companion the dual pickers offer; the workspace sets all three to the same document when it
    // opens one and clears all three when it closes it. nullptr when there is none.
    xml::Document *PersonDualPickerXML() const { return FPersonDualPickerXML; }
    xml::Document *FirmDualPickerXML() const { return FFirmDualPickerXML; }
    xml::Document *AddressDualPickerXML() const { return FAddressDualPickerXML; }
    void SetPersonDualPickerXML(xml::Document *document) { FPersonDualPickerXML = document; }
    void SetFirmDualPickerXML(xml::Document *document) { FFirmDualPickerXML = document; }
    void SetAddressDualPickerXML(xml::Document *document) { FAddressDualPickerXML = document; }
    // Sets (or with nullptr clears) all three, as the workspace does.
    void SetDualPickerXML(xml::Document *document);

private:
    IClientBase *FClientBase = nullptr;             // Not owned.
    xml::Document *FPersonDualPickerXML = nullptr;  // Not owned.
    xml::Document *FFirmDualPickerXML = nullptr;    // Not owned.
    xml::Document *FAddressDualPickerXML = nullptr; // Not owned.
};

} // namespace request
