#pragma once

#include "framework/valuelimits.h"
#include "framework/xml/dom.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace shell {

// A store is a few options or a list of clients; no write makes a larger file (see
// MaxStoreFileBytes, whose other bounds follow from it).
inline constexpr qint64 MaxStoreFileSize = MaxStoreFileBytes;

// What the settings store and the client base share: one XML document, kept in memory for the
// whole run and written whole, enciphered, to one file of the configuration folder.
//
// Damaged files. A file that exists but cannot be read, deciphered, parsed or upgraded is never
// overwritten: it is moved aside (kept under a new name beside the store) before the empty store
// is written, and the user is told once. When it cannot be moved, the store runs in memory and
// refuses every write with an exception, so that nothing replaces the damaged file. A missing file
// is the silent first start. A file past a bound of the read (larger than 32 MiB, or more
// elements, texts or attributes than the program writes in that size) is not damaged: it is left
// where it is, the user is told it is too large, and the store runs in memory without writing.
//
// Several instances. Each write holds a lock file beside the store ("<file>.lock"). When another
// instance wrote the file since this one last read or wrote it, its changes are folded into this
// document first (FoldIn, three-way against the text this instance last saw), so two running
// instances never overwrite each other. Elements may be replaced by a fold-in: FoldedIn() tells
// the open dialogs to refresh their lists and find their current entry again.
class EncipheredStore : public QObject
{
    Q_OBJECT
public:
    ~EncipheredStore() override;

    // Null while nothing is loaded.
    xml::Document *Document() const { return FDocument.get(); }
    xml::Node DocumentElement() const;
    QString FileName() const { return FFileName; }
    bool IsLoaded() const { return FDocument != nullptr; }
    // The file on disk was damaged and could not be moved aside: writes are refused.
    bool InMemoryOnly() const { return FInMemoryOnly; }

signals:
    // Changes of another instance were folded into the document (during a write).
    void FoldedIn();

protected:
    explicit EncipheredStore(QObject *parent = nullptr);

    // Reads fileName into Document(). Returns false, leaving no document, when the file is missing
    // or damaged; a damaged file is moved aside with the user told (or the store set to run in
    // memory). Never throws.
    bool ReadStore(const QString &fileName);
    // Makes document the store's document over fileName, as a store nobody has written yet.
    void StartEmpty(const QString &fileName, std::unique_ptr<xml::Document> document);
    // Writes the document: under the store's lock file, folds in what another instance wrote,
    // then WriteText() enciphered. Throws Exception when the store is in memory only, the lock
    // cannot be had, the file would be larger than a read takes (the message says so) or it
    // cannot be written; the file is then unchanged.
    void WriteStore();
    void ClearStore(); // releases the document; the file stays as it is

    // Run on every document read from the file (own loads and other instances' versions) before
    // it is used; an exception makes the file count as damaged.
    virtual void Upgrade(xml::Document &document);
    // Brings the other instance's changes between base (the text this instance last read or
    // wrote) and theirs (the file now) into Document().
    virtual void FoldIn(const xml::Document &base, const xml::Document &theirs) = 0;
    // The text to write (the store sets its "Verzió" here); called after the fold-in.
    virtual QString WriteText() = 0;
    // Renames a damaged file to keep it; false when it cannot (tests make it fail, since the
    // file system rarely refuses the owner of a folder).
    virtual bool RenameDamagedFile(const QString &fileName, const QString &keptAs);
    // The subject of the sentence that tells why a write was refused: the file, by its path.
    virtual QString WhatIsWritten() const;

    // Three-way merge of the child elements accepted by filter, compared by their whole content
    // (an empty text counts as no text):
    // those base had and theirs lost are removed from ours, those theirs gained are appended to
    // ours (unless ours already holds as many). A null parent counts as one without children.
    // Reads, deciphers and parses another file of the same format (an import), safely: only a
    // regular file of sane size. Throws Exception when it cannot.
    static std::unique_ptr<xml::Document> ReadEncipheredXML(const QString &fileName);

    // Only the child elements filter accepts take part; no filter: every child element.
    static void FoldInByElementText(xml::Node ours, const xml::Node &base, const xml::Node &theirs,
                                    bool (*filter)(const xml::Node &element) = nullptr);

private:
    // Takes the file's bytes, so that they are freed before the parse; baseText, when given,
    // receives the text that was parsed (see FBaseText).
    std::unique_ptr<xml::Document> ParseStoreBytes(QByteArray fileBytes,
                                                   QByteArray *baseText = nullptr);
    [[noreturn]] void RefuseWriteOverTooLarge() const;
    // Moves a damaged file aside and tells the user; false when it could not be moved.
    bool MoveAside(const QString &fileName);

    std::unique_ptr<xml::Document> FDocument; // Owned.
    QString FFileName;
    // The file's text as this instance last read or wrote it: deciphered, converted to UTF-8 and
    // declared so, as its parse reads it.
    QByteArray FBaseText;
    QByteArray FDiskStamp; // SHA-1 of the file's bytes then; empty when there was no file
    bool FInMemoryOnly = false;
    bool FTooLarge = false; // the file is past a bound of the read: kept, never written over
};

} // namespace shell
