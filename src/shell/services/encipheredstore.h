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
// A tree built at its first use. A store the program reads at the start but uses only later (the
// client base: its dialogs, pickers and saves) checks its file whole at the start (deciphered,
// held to the bounds, parsed without a tree) and keeps the file's text, which it keeps anyway as
// the base of its next fold-in; its tree is built from that text, with the same parse, at the
// first call of Document(), which every use of the document goes through. A damaged or too large
// file is thus told and set aside at the start as ever, and the tree of a large base costs the
// start nothing. Should the build still fail, the user is told and the store goes on with an
// empty document that is never written over the file.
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

    // Null while nothing is loaded. The one way to the document: a tree the store has put off
    // (TreeAtFirstUse) is built here, at the first call.
    xml::Document *Document() const;
    xml::Node DocumentElement() const;
    QString FileName() const { return FFileName; }
    bool IsLoaded() const { return FDocument != nullptr || FTreePutOff; }
    // How many trees the stores of the process have built from a text they checked and kept at
    // their read (the work put off to the first use).
    static qint64 TreesBuiltAtFirstUse();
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
    // it is used; an exception makes the file count as damaged. A store whose tree waits for its
    // first use (TreeAtFirstUse) runs it then, so such a store's upgrade must accept every file
    // its parse reads.
    virtual void Upgrade(xml::Document &document);
    // Whether ReadStore only checks the file and keeps its text, the tree built at the first use
    // of Document(); false: the tree is built at once.
    virtual bool TreeAtFirstUse() const { return false; }
    // The document of a store without entries, as a new file starts it.
    virtual std::unique_ptr<xml::Document> EmptyDocument() const = 0;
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
    // The tree put off by ReadStore, built from FBaseText; on failure the user is told and the
    // store runs in memory over an empty document.
    void BuildPutOffTree();
    [[noreturn]] void RefuseWriteOverTooLarge() const;
    // Moves a damaged file aside and tells the user; false when it could not be moved.
    bool MoveAside(const QString &fileName);

    // Owned. Read only through Document(), which builds it while FTreePutOff is set.
    std::unique_ptr<xml::Document> FDocument;
    // The file was checked and its text kept in FBaseText; its tree is not built yet.
    bool FTreePutOff = false;
    QString FFileName;
    // The file's text as this instance last read or wrote it: deciphered, converted to UTF-8 and
    // declared so, as its parse reads it.
    QByteArray FBaseText;
    QByteArray FDiskStamp; // SHA-1 of the file's bytes then; empty when there was no file
    bool FInMemoryOnly = false;
    bool FTooLarge = false; // the file is past a bound of the read: kept, never written over
};

} // namespace shell
