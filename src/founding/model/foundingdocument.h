#pragma once

#include "framework/docutils.h"
#include "framework/kydocumentservice.h"
#include "framework/kytypes.h"
#include "framework/valuelimits.h"
#include "framework/xml/dom.h"

#include <QString>

#include <functional>
#include <memory>

class TkyDocument;

namespace founding {

class TLétesítőOkirat;

// The open founding document of the founding-document editor, without any widget: it creates new
// documents of the nine types, opens and saves founding-document files and asks the save question
// when the document closes. New and opened documents are built off to the side and replace the
// open one only when they stand; a failed open or save leaves the open document and the files on
// disk as they were. Failures are told to the user through the message routines. Saving and the
// save question come from the service base; the files carry no history.
class TFoundingDocument : public TkyDocumentService
{
public:
    TFoundingDocument();
    ~TFoundingDocument() override;

    // A new document of the type replaces the open one without asking (call CloseDocument
    // first). True when the new document stands; a type that is none or a failed build leaves
    // everything as it was (LastError tells why; nothing is shown). The saved state is not
    // stored: the caller stores it once the document is shown.
    bool NewEmptyDocument(TLOType type);
    // The current XML becomes the saved state, and the root's state the stored state. Does
    // nothing without a document.
    void StoreCurrentXML() override;

    TkyState StoredState() const { return FStoredState; }
    // A file name, an open document and nothing changed since the last save or open.
    bool DocumentSaved() const;
    // Fills the record from the open DOM; leaves it untouched when no document is open.
    void DocumentInformation(TDocumentInformation &info) const;

    TLétesítőOkirat *LétesítőOkirat() const { return FLétesítőOkirat; }
    // Why the last NewEmptyDocument failed.
    const QString &LastError() const { return FLastError; }

    // Brings a loaded DOM to the current format before the model is built (true when it changed
    // it); the document upgrade by default.
    std::function<bool(xml::Document &dom)> UpgradeDocument;
    // The editor builds what it shows on a new or loaded model here, while the document is still
    // off to the side (the open document, if any, is still the open one). An exception fails the
    // new document or the opening (a damaged file) and frees only the new document; the editor
    // frees what it built before it lets the exception go.
    std::function<void(TLOType type, TLétesítőOkirat *model)> OnModelCreated;
    // The editor frees what it built on the open document before the document goes.
    std::function<void()> OnClearing;
    // A list of a founding document of the type as the editor shows it, given the list's element
    // and the caption the model knows it by; empty where the editor does not show it. Set by the
    // editor: the messages at a list's bound name the list by it.
    std::function<TListName(TLOType type, const xml::Node &list, const QString &caption)>
        OnListCaption;

    static QString NewTitle(TLOType type);

protected:
    TDocumentKind OpenedKind() const override;
    // MaxFoundingDocumentFileSize.
    qint64 MaxFileSize() const override;
    // Also no list of more than MaxFoundingListItems items.
    void CheckOutputBounds(const xml::Document &output, qint64 byteCount) const override;
    // A founding document's field is found in the innermost list of the deed that holds it, as
    // the editor captions the list, and that list's item.
    TFieldPlace ListPlaceOf(const xml::Node &node) const override;
    // A list past its bound (its element and the caption the model knows it by) as the lawyer
    // knows it: as the editor shows it, else by that caption.
    TListName CaptionOfList(const xml::Node &list, const QString &caption) const;
    bool LoadDocumentFile(const QString &fileName, std::shared_ptr<xml::Document> dom,
                          const TDocumentInformation &info) override;
    bool WriteDocument() override;
    void ClearDocument() override;

private:
    struct Built;
    void Install(Built &built);
    // The copy a save writes of a document built off to the side, its filler's texts those of a
    // save; the document stays as it was.
    static std::unique_ptr<xml::Document> SavedCopy(Built &built);
    // The filler's texts a save writes: the maker, the program, its version and the moment.
    static QStringList SaveFillerTexts();
    TkyNodeHandler *RootHandler() const override;

    TLétesítőOkirat *FLétesítőOkirat = nullptr; // owned by the document
    TkyState FStoredState = kysIrrelevant;
    QString FLastError;
};

// The most a founding-document file may hold; larger files are refused as damaged.
inline constexpr qint64 MaxFoundingDocumentFileSize = 64 * 1024 * 1024;
// The most items one list of a founding document may hold (sites, activities, branches...), and
// the most of its members (`Tag`), as many as a request's section and its member section hold: a
// retail chain registers thousands of sites, and the national list of activities has 651 classes.
// The editor makes the rows of a list only as they come near the screen, so the window opens such
// a file within its time and memory goals; a file with more is refused, naming the list.
inline constexpr int MaxFoundingListItems = 3000;
inline constexpr int MaxFoundingMemberListItems = 1000;
// The most items a list of the element name itemName holds: the members' list holds fewer.
int FoundingListBound(const QString &itemName);

} // namespace founding
