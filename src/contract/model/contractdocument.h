#pragma once

#include "framework/docutils.h"
#include "framework/kydocumentservice.h"
#include "framework/kytypes.h"
#include "framework/valuelimits.h"
#include "framework/xml/dom.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TkyDocument;

namespace contract {

class TSzerződésminta;

// The most items a list of a contract template holds (activities, shares, sites...), and the most
// members of one of its member sections, as many as a request's section and its member section
// hold: the editor adds none past them and the open refuses a file with more. The window makes
// the rows of a list only as they come near the screen.
inline constexpr int MaxContractListItems = 3000;
inline constexpr int MaxContractMemberListItems = 1000;
// The most items the list held by the element listName holds: a member section holds fewer.
int ContractListBound(const QString &listName);

// The open contract template, without any widget: it builds new templates, opens and saves
// template files with their history, and asks the save question when the template closes. The
// view binds its chapters to the model this object builds and calls it for every file operation.
// Failures are told to the user through the message routines. A new or loaded template is built
// off to the side and replaces the open one only once it stands, so a failed open leaves the open
// template as it was; a failed save leaves the file on disk and the history as they were. Saving,
// the save question and the file information come from the service base.
class TContractDocument : public TkyFileInfoDocumentService
{
public:
    TContractDocument();
    ~TContractDocument() override;

    // A new template of that company form replaces the open one without asking (call
    // CloseDocument first). It counts as not modified until something changes in it.
    void NewEmptyDocument(TkySZMType form);
    TSzerződésminta *Szerződésminta() const { return FSzerződésminta; }

    // Brings a loaded DOM up to the current format before the model is built; true when the
    // history must record an upgrade. UpgradeSZMDocument unless a test replaces it.
    std::function<bool(xml::Document &)> UpgradeDocument;
    // The view builds its chapters on a new or loaded model here, before the root's state is
    // read and the saved state taken (binding may add items). The open template is still the
    // previous one. An exception fails the opening as a damaged file; the view frees what it
    // built before it lets the exception go.
    std::function<void(TkySZMType form, TSzerződésminta *model)> OnModelCreated;
    // The view frees what it built on the template before the template goes.
    std::function<void()> OnClearing;
    // A list of a template of the form as the editor shows it, given the list's element and the
    // caption the model knows it by; empty where the editor does not show it. Set by the view:
    // the messages at a list's bound name the list by it.
    std::function<TListName(TkySZMType form, const xml::Node &list, const QString &caption)>
        OnListCaption;

protected:
    TDocumentKind OpenedKind() const override;
    bool LoadDocumentFile(const QString &fileName, std::shared_ptr<xml::Document> dom,
                          const TDocumentInformation &info) override;
    std::unique_ptr<xml::Document> BuildOutputCopy() override;
    void ClearDocument() override;
    // Also no list of more items than ContractListBound gives.
    void CheckOutputBounds(const xml::Document &output, qint64 byteCount) const override;
    // A template's field is found in the innermost list of the editor that holds it, as the
    // editor captions the list, and that list's item.
    TFieldPlace ListPlaceOf(const xml::Node &node) const override;
    // A list past its bound as the lawyer knows it: as the editor shows it, else by the caption
    // the model knows it by.
    TListName CaptionOfList(const TOverlongList &list) const;

private:
    struct Loaded;
    void Install(Loaded &loaded);
    TkyNodeHandler *RootHandler() const override;

    TSzerződésminta *FSzerződésminta = nullptr; // owned by the document
};

} // namespace contract
