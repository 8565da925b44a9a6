#pragma once

#include "framework/docutils.h"
#include "framework/kydocumentservice.h"
#include "framework/kytypes.h"
#include "framework/xml/dom.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TkyDocument;
class TkyNodeHandler;

namespace request {

class TCégbejegyzésiKérelem;
class TJogiKépviselőAdatai;
class TNévfoglalásiKérelem;
class TVáltozásbejegyzésiKérelem;

// Which kind of request is open.
enum TDocMode { dmNone, dmRegister, dmChange, dmReserve };

// The open request of the request editor, without any widget: it creates new requests, opens and
// saves request files with their history, and asks the save question when the request closes. The
// editor's view binds its pages to the model that this object builds and calls it for every file
// operation. Failures are told to the user through the message routines, and a failed open or save
// leaves the open request and the files on disk as they were. Saving, the save question and the
// file information come from the service base; a request with errors asks before every save.
class TRequestDocument : public TkyFileInfoDocumentService
{
public:
    TRequestDocument();
    ~TRequestDocument() override;

    // A new request replaces the open one without asking (call CloseDocument first). It counts as
    // not modified until something changes in it.
    void OpenEmptyRegDocument(TFirmTypeID firmTypeID);
    void OpenEmptyChangeDocument(TFirmTypeID firmTypeID);
    void OpenEmptyNameResDocument();
    // Imports a registry extract as a new, modified change request without a file name: convert
    // fills the empty request from the extract; pick shows what was taken over and may drop rows
    // (false: the user cancelled, which fails the import silently). Not an extract:
    // ShowFileNotImportable; any other failure: ShowImportFailed. The open request is replaced
    // only when the import succeeds. The file is read once; with the extract already parsed from
    // it, not at all.
    using TExtractConverter =
        std::function<bool(const xml::Document &extract, xml::Document &target)>;
    using TConversionPicker = std::function<bool(xml::Node requestElement)>;
    bool OpenAndConvertFile(const QString &fileName, const TExtractConverter &convert,
                            const TConversionPicker &pick,
                            std::shared_ptr<xml::Document> extract = {});
    using TkyDocumentService::SaveFileAs;
    // Save As with the name from OnAskFileName: the error question comes first, once, and only a
    // confirmed request asks for the name.
    bool SaveFileAs();

    // Whether the request shows warnings or errors.
    bool HasErrors() const;
    // The legal representative of the open request; null when there is none.
    TJogiKépviselőAdatai *JogiKépviselőAdatai() const;
    // Who saves the file, for its file-information comment: the representative's name and chamber
    // number, base64 over UTF-8.
    QString BuildSaverInfo() const;

    TDocMode DocumentMode() const { return FDocumentMode; }
    bool IsRegRequest() const { return FDocumentMode == dmRegister; }
    bool IsChangeRequest() const { return FDocumentMode == dmChange; }
    // The request element of the open request by its kind; null for the other kinds.
    TCégbejegyzésiKérelem *CégbejegyzésiKérelem() const { return FCégbejegyzésiKérelem; }
    TVáltozásbejegyzésiKérelem *VáltozásbejegyzésiKérelem() const
    {
        return FVáltozásbejegyzésiKérelem;
    }
    TNévfoglalásiKérelem *NévfoglalásiKérelem() const { return FNévfoglalásiKérelem; }

    // The editor's view builds its pages here on the request element (a TCégbejegyzésiKérelem,
    // TVáltozásbejegyzésiKérelem or TNévfoglalásiKérelem), once the model of a new or loaded
    // request stands and before it replaces the open one; an exception fails the open.
    std::function<void(TDocMode mode, TkyNodeHandler *request)> OnModelCreated;
    // A section of a request of that kind and company form as the editor's list of sections
    // captions it ("16 - Jogelőd"); empty where it does not know the section. Set by the editor's
    // view; the messages at a section's bound and of a value in a section name the section by it,
    // else by the section's heading in the file.
    std::function<QString(const TDocumentInformation &request, const xml::Node &section)>
        OnSectionCaption;
    // The view frees what it built on the request before the request goes.
    std::function<void()> OnClearing;
    // After a save that wrote the file.
    std::function<void()> OnSaved;

protected:
    TDocumentKind OpenedKind() const override;
    std::shared_ptr<xml::Document> ReadDocumentFile(const QString &fileName) override;
    // A registration of a company form that can no longer be registered is refused.
    bool LoadDocumentFile(const QString &fileName, std::shared_ptr<xml::Document> dom,
                          const TDocumentInformation &info) override;
    bool ConfirmSave() override;
    std::unique_ptr<xml::Document> BuildOutputCopy() override;
    QString SaverInfo() const override;
    // The copy must read back within the bounds an open keeps.
    bool ReadsBackWhatItWrites() const override { return true; }
    void AfterSave() override;
    void ClearDocument() override;
    // Also no section of more than MaxRovatItems items.
    void CheckOutputBounds(const xml::Document &output, qint64 byteCount) const override;
    // A request's field is found in its section (by the section's heading) and that section's
    // item, or in the page of the data sheet that shows it, or in the group of pages.
    TFieldPlace ListPlaceOf(const xml::Node &node) const override;
    // A section as the lawyer knows it: its caption in the editor's list of sections, else its
    // heading, else its element's name.
    QString CaptionOfSection(const xml::Node &section, const QString &heading) const;

private:
    struct Loaded;
    void NewModel(TDocumentType type, TFirmTypeID firmTypeID);
    bool LoadRequestFile(const QString &fileName, std::shared_ptr<xml::Document> dom);
    void BuildModel(Loaded &loaded, TFirmTypeID firmTypeID);
    // The handlers of the request without the view's pages.
    // checkHandled: every element of the file has a handler (CheckEveryElementHandled); an open
    // has it checked in the walk of UntouchedSaveFits instead.
    void BuildRequestHandlers(Loaded &loaded, TFirmTypeID firmTypeID,
                              bool checkHandled = true) const;
    // The first item of an import's picked target (its text) that the change request cannot be
    // built with on its own: its section and item captions and the model's reason. False when
    // every item builds (the fault lies elsewhere).
    struct TUnimportableItem
    {
        QString section;
        QString item;
        QString reason;
    };
    bool FindUnimportableItem(const QString &picked, TFirmTypeID firmTypeID,
                              TUnimportableItem &fault) const;
    void Install(Loaded &loaded);

    TDocMode FDocumentMode = dmNone;
    TCégbejegyzésiKérelem *FCégbejegyzésiKérelem = nullptr; // owned by the document
    TVáltozásbejegyzésiKérelem *FVáltozásbejegyzésiKérelem = nullptr;
    TNévfoglalásiKérelem *FNévfoglalásiKérelem = nullptr;
};

} // namespace request
