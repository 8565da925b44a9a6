#pragma once

#include "framework/docutils.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/xml/dom.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TkyDocument;
class TkyNodeHandler;

// The DOM of a file about to be opened, as read gives it; null when read throws. A file too large
// for any document is told to the user here, with what is too large in it, and sets told: the
// caller then tells nothing more. tellTooLarge words it for what the file is opened as.
std::shared_ptr<xml::Document>
ReadFileToOpen(const std::function<std::shared_ptr<xml::Document>()> &read, bool &told,
               void (*tellTooLarge)(const QString &why) = ShowFileTooLarge);

// What the editors' document services share, without any widget: the open document and its file
// name, saving under that name or under one the user gives, and the save question when the
// document closes. A subclass creates, opens and installs its documents, writes the file and
// frees what it holds. A failed save is told to the user here and leaves the file on disk, the
// history and the saved state as they were.
class TkyDocumentService
{
public:
    // How many walks UntouchedSaveFits has made of a document's empty values to add up their
    // defaults, in any service: lets tests see that an open far from the bounds makes none.
    static quint64 EmptyValueWalkCount();
    TkyDocumentService();
    virtual ~TkyDocumentService();
    TkyDocumentService(const TkyDocumentService &) = delete;
    TkyDocumentService &operator=(const TkyDocumentService &) = delete;

    // Reads the file once and checks it: a file too large for any document is told so, one that
    // is no document of the program is told to the user as damaged, a document of another editor
    // gives false silently. Only then, for a file that passed, comes the save question for the
    // open document when it is modified (Cancel: false), and the file is loaded. The open
    // document is replaced only when the file is loaded; otherwise it stays, and so does the file.
    bool OpenFile(const QString &fileName);
    // The same for a file that the caller has read and parsed (null when it could not): the
    // checks on that DOM, the save question, and the DOM loaded without reading the file again.
    bool OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom);
    // The checks of an open on a parsed file (null when it could not be parsed): false, told to
    // the user, when it is no document of this editor or holds a value longer than any field;
    // info is what the file is.
    bool CheckParsedFile(xml::Document *dom, TDocumentInformation &info);
    // The save question for a modified document (Yes saves, Cancel keeps it open), then the
    // document is closed. False when it stays open.
    bool CloseDocument();
    // Under the current name; without one, under the name OnAskFileName gives.
    bool SaveFile();
    // The name is kept even when the write fails, so that the next SaveFile uses it.
    bool SaveFileAs(const QString &fileName);
    // The current XML becomes the saved state.
    virtual void StoreCurrentXML();

    bool IsDocumentModified() const;

    TkyDocument *kyDocument() const { return FkyDocument.get(); }
    const QString &Filename() const { return FFilename; }
    QString Title() const;

    // The file name for a document saved for the first time; empty when the user cancels.
    std::function<QString()> OnAskFileName;
    // Takes the document as the service lets it go, once the subclass has freed its own parts
    // of it; unset, the document is freed at once.
    std::function<void(std::unique_ptr<TkyDocument> document)> OnDocumentLetGo;
    // Runs after every change of the open document, once its root's state is current.
    std::function<void()> OnDocumentChanged;
    // Runs when the new file is written beside the target and not yet renamed over it; an
    // exception here fails the save as a failed write would. For tests.
    std::function<void()> BeforeRename;
    // Set by the editor's view, so that a message names a field of the open document as the
    // lawyer sees it: makes the field's control with the caption beside it where the editor makes
    // it only once it is needed (a row of a long list far from the view), and names the part of
    // the editor (a chapter) that shows the field where place names no list.
    std::function<void(const TkyNodeHandler *field, TFieldPlace &place)> OnPlaceField;

protected:
    // Frees the open document and makes the one built off to the side the open one.
    void InstallDocument(std::unique_ptr<TkyDocument> document, const QString &fileName);
    // The save question when the document is modified; false when the user cancels.
    bool AskSaveChanges();
    // Save As with the name from OnAskFileName, asked only once ConfirmSave agrees.
    bool SaveFileAsAskedName();

    // The handler of the open document's root, whose state is brought up to date after every
    // change; null while none is open. By default the handler of the document element.
    virtual TkyNodeHandler *RootHandler() const;
    // From now on each change of the open document runs DocumentNodeTextChanged.
    void WatchDocumentChanges();
    // Reads the root's state (which brings every state below it up to date), then tells
    // OnDocumentChanged.
    void DocumentNodeTextChanged();

    // The kind of document that this editor opens.
    virtual TDocumentKind OpenedKind() const = 0;
    // Reads and parses a file for OpenFile; throws when it cannot. By default a regular file of
    // at most MaxFileSize bytes.
    virtual std::shared_ptr<xml::Document> ReadDocumentFile(const QString &fileName);
    // The largest file this editor opens; MaxUserFileSize by default.
    virtual qint64 MaxFileSize() const;
    // Throws EDocumentBound, naming what is too large, when the open would refuse the output
    // copy written as byteCount bytes; a save calls it before it writes anything. By default
    // the value and file-size bounds of every opener.
    virtual void CheckOutputBounds(const xml::Document &output, qint64 byteCount) const;
    // Where the lawyer finds the field of a value of the copy a save writes (an element or an
    // attribute): the caption beside its control, and the list and item it stands in
    // (ListPlaceOf), or the editor's part that holds it.
    TFieldPlace FieldPlaceOf(const xml::Node &outputValue) const;
    // The list or section of the editor that holds a node of the open document, as the editor
    // captions it, and the number of the node's item there: what names a field that has no
    // caption of its own. Nothing by default.
    virtual TFieldPlace ListPlaceOf(const xml::Node &node) const;
    // How far the texts of a file this service writes may pass MaxDocumentTextLength: what its
    // opens and saves grant; none by default.
    virtual qsizetype SavedTextAllowanceOfFiles() const { return 0; }
    // Whether a save of document, built from a file and not yet installed, would write a file the
    // open takes when nothing is typed: what the save fills in (the "nem" of every yes-or-no
    // left empty, the numbers of rows, the program's stamps) may take a file the open accepted
    // past the bounds. False, told to the user as a file too large, when it would not: so no
    // file opens that its own untouched save refuses. output builds the copy the save writes.
    // Only a document whose texts, nodes or attributes come near a bound has its copy built.
    // everyElementHandled: first checks in the same walk what CheckEveryElementHandled checks,
    // throwing as it does. digestNext: the document's digest is taken next (its open stores
    // it), so the same walk takes it too.
    bool UntouchedSaveFits(const TkyDocument &document,
                           const std::function<std::unique_ptr<xml::Document>()> &output,
                           bool everyElementHandled = false, bool digestNext = false) const;
    // Loads a file of OpenedKind as the open document; false, told to the user, when it fails.
    virtual bool LoadDocumentFile(const QString &fileName, std::shared_ptr<xml::Document> dom,
                                  const TDocumentInformation &info) = 0;
    // Asked before every save; false stops it silently.
    virtual bool ConfirmSave() { return true; }
    // Writes the open document to FFilename: true once the file is in place, false or an
    // exception when nothing was written (the user is told here, not there; EDocumentBound's
    // message is shown as it is).
    virtual bool WriteDocument() = 0;
    // After a save that wrote the file and set the title.
    virtual void AfterSave() {}
    // Frees the open document; an override frees its own first, then calls this.
    virtual void ClearDocument();

    std::unique_ptr<TkyDocument> FkyDocument; // owns the handlers
    QString FFilename;

private:
    bool SaveAs(const QString &fileName);
    bool Save();
};

// A document service whose files carry a history and the file-information comment after their
// root (requests, contract templates). Every save adds a "Mentés" line and writes a new comment;
// the history, the comment and the saved state change only once the file is in place.
class TkyFileInfoDocumentService : public TkyDocumentService
{
public:
    // One line per event: a time stamp, a blank and what happened.
    const QStringList &History() const { return FHistory; }
    // The file-information comment of the document's DOM.
    const xml::Node &FileInfoNode() const { return FFileInfoNode; }
    // What the open document is; a cleared record when none is open.
    TDocumentInformation DocumentInformation() const;

protected:
    // A file of this service always carries the file-information comment: its texts may take
    // SavedTextAllowance past the whole text's bound (what a first save fills in).
    void CheckOutputBounds(const xml::Document &output, qint64 byteCount) const override;
    qsizetype SavedTextAllowanceOfFiles() const override;
    // Adds the comment, whose hash is taken of hashedText, after the root of the output copy.
    using TAddFileInfo = std::function<xml::Node(const QString &hashedText)>;

    // Installs the document with the history and the comment read from its file.
    void InstallDocument(std::unique_ptr<TkyDocument> document, const QString &fileName,
                         const QStringList &history, const xml::Node &fileInfoNode);

    // The output copy of the open document, built while the live file-information comment is
    // out of the DOM; null when the document cannot be saved.
    virtual std::unique_ptr<xml::Document> BuildOutputCopy() = 0;
    // Who saves the file, for the comment; nobody by default.
    virtual QString SaverInfo() const { return {}; }
    // The file's bytes: addFileInfo is called once with the text to hash, then the copy is
    // serialised. The hash is of the copy's text (read back first where the kind asks it) and the
    // file is the copy's bytes, in UTF-8 with the file information after them.
    QByteArray OutputBytes(xml::Document &output, const TAddFileInfo &addFileInfo);
    // Whether a save reads back what it writes before the hash is taken: the copy must parse within
    // the bounds an open keeps, its file information aside. Not by default.
    virtual bool ReadsBackWhatItWrites() const { return false; }

    bool WriteDocument() override;
    void ClearDocument() override;

    QStringList FHistory;
    xml::Node FFileInfoNode;
};
