#pragma once

#include "request/model/clientbaseholder.h"
#include "shell/services/encipheredstore.h"

#include <QString>

namespace shell {

// The lawyer's own list of clients: natural persons ("Személymutató") and firms ("Cégmutató", with
// one "CégAzonosító") in the request's element shape, under the root "Ügyféladatbázis",
// enciphered in "Cb.dat" in the configuration folder. Every committed change is written at once
// (Save), so the file always holds the last committed state and Reload drops uncommitted edits.
//
// The identity of an entry is its one-line display text (PersonNodeToText, FirmNodeToText): two
// entries of the same kind with equal texts are the same client.
//
// Only the dialogs, the pickers and the saves of clients use the base, never the start: the start
// checks the file and keeps its text, and the tree is built at the first use (TreeAtFirstUse).
//
// Once loaded, the store is the process's client base for the request editor (it installs itself
// in request::ClientBaseHolder, and takes itself out again when it goes away).
class ClientBase : public EncipheredStore, public request::IClientBase
{
    Q_OBJECT
public:
    explicit ClientBase(QObject *parent = nullptr);
    ~ClientBase() override;

    // Reads "Cb.dat" of the configuration folder, or starts an empty base and writes it at once.
    // Throws only for the folder failures (StoredSettings::ConfigFolder).
    void Load();
    // Sets "Verzió" and writes the whole document, every time. Throws Exception on failure.
    void Save();
    void Clear();
    void Reload(); // Clear, then Load

    // Adds the entries of another client-base file that the base does not hold yet and tells the
    // user the outcome. A file that cannot be read leaves the base as it is on disk
    // (ShowFileDamaged; one past a bound of the read is told as too large). The entries are
    // found by their identity in a set, so a load costs the clients' count, not its square.
    void Import(const QString &fileName);

    // The entry of the same kind whose display text equals party's, the first in document order,
    // party itself skipped; null for none and for other elements.
    xml::Node FindParty(const xml::Node &party) const;
    bool IsNew(const xml::Node &party) const { return FindParty(party).isNull(); }
    // Appends a copy of party at the end of the root; returns the new entry.
    xml::Node AppendParty(const xml::Node &party);
    // Copies the fields of a "Személymutató" or "Cégmutató" into dest, creating dest's missing
    // children in the order of the store's layout. source is only read.
    static void CopyParty(const xml::Node &source, const xml::Node &dest);
    // The key that tells two entries with one display text apart: "AdóazonosítóJel", or
    // "KülföldiAdóazonosítóJel (Ország)" when either of those is given; "" for every firm.
    static QString TaxKey(const xml::Node &party);
    // How many display texts the process has built so far (the work of the searches).
    static qint64 DisplayTextsBuilt();

    // request::IClientBase
    xml::Node ClientBaseDocumentElement() const override { return DocumentElement(); }
    bool CanSavePerson(const QString &name, const QString &motherName, const QString &place,
                       const QString &foreignPlace) const override;
    bool CanSaveFirm(const QString &name, const QString &place, const QString &identifier,
                     const QString &country, const QString &foreignIdentifier) const override;
    void SaveParty(const xml::Node &party) override;

protected:
    bool TreeAtFirstUse() const override { return true; }
    std::unique_ptr<xml::Document> EmptyDocument() const override;
    void FoldIn(const xml::Document &base, const xml::Document &theirs) override;
    QString WriteText() override;
    QString WhatIsWritten() const override;
};

} // namespace shell
