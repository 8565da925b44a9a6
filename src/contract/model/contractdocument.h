#pragma once

#include "framework/docutils.h"
#include "framework/kytypes.h"
#include "framework/xml/dom.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TkyDocument;

namespace contract {

class TSzerződésminta;

// The open contract template, without any widget: it builds new templates, opens and saves
// template files with their history, and asks the save question when the template closes. The
// view binds its chapters to the model this object builds and calls it for every file operation.
// Failures are told to the user through the message routines. A new or loaded template is built
// off to the side and replaces the open one only once it stands, so a failed open leaves the open
// template as it was; a failed save leaves the file on disk and the history as they were.
class TContractDocument
{
public:
    TContractDocument();
    ~TContractDocument();
    TContractDocument(const TContractDocument &) = delete;
    TContractDocument &operator=(const TContractDocument &) = delete;

    // A new template of that company form replaces the open one without asking (call
    // CloseDocument first). It counts as not modified until something changes in it.
    void NewEmptyDocument(TkySZMType form);
    // Asks about saving the open template when it is modified (Cancel: false), then loads the
    // file when it is a contract template; a request or founding document gives false silently.
    bool OpenFile(const QString &fileName);
    // The save question for a modified template (Yes saves, Cancel keeps it open), then the
    // template is closed. False when it stays open.
    bool CloseDocument();
    // Under the current name; without one, under the name OnAskFileName gives.
    bool SaveFile();
    // The name is kept even when the write fails, so that the next SaveFile uses it.
    bool SaveFileAs(const QString &fileName);
    // The current XML becomes the saved state.
    void StoreCurrentXML();

    bool IsDocumentModified() const;
    // What the open template is; a cleared record when none is open.
    TDocumentInformation DocumentInformation() const;

    TkyDocument *kyDocument() const { return FkyDocument.get(); }
    TSzerződésminta *Szerződésminta() const { return FSzerződésminta; }
    const QString &Filename() const { return FFilename; }
    QString Title() const;
    // One line per event: a time stamp, a blank and what happened.
    const QStringList &History() const { return FHistory; }
    // The file-information comment of the template's DOM.
    const xml::Node &FileInfoNode() const { return FFileInfoNode; }

    // Brings a loaded DOM up to the current format before the model is built; true when the
    // history must record an upgrade. UpgradeSZMDocument unless a test replaces it.
    std::function<bool(xml::Document &)> UpgradeDocument;
    // After each change of a value, once the states are up to date.
    std::function<void()> OnDocumentChanged;
    // The view frees what it built on the template before the template goes.
    std::function<void()> OnClearing;
    // The file name for a template saved for the first time; empty when the user cancels.
    std::function<QString()> OnAskFileName;
    // Runs when the new file is written beside the target and not yet renamed over it; an
    // exception here fails the save as a failed write would. For tests.
    std::function<void()> BeforeRename;

private:
    struct Loaded;
    bool OpenSZMFile(const QString &fileName, std::shared_ptr<xml::Document> dom);
    void Install(Loaded &loaded);
    bool SaveDocument();
    bool AskSaveChanges();
    void ClearDocument();
    void DocumentNodeTextChanged();

    std::unique_ptr<TkyDocument> FkyDocument; // owns the handlers
    QString FFilename;
    TSzerződésminta *FSzerződésminta = nullptr; // owned by the document
    QStringList FHistory;
    xml::Node FFileInfoNode;
};

} // namespace contract
