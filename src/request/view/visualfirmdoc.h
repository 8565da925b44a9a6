#pragma once

#include "framework/paper/documentview.h"
#include "request/model/requestdocument.h"
#include "request/pages/requestpagehost.h"
#include "request/view/requestview.h"
#include "request/view/savetimer.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class IExtractConversion;
class QPrinter;
class QSplitter;
class TkyIconHandler;
class TkyPaper;
class TPaperScrollHook;
class TSectionList;

// The editor of one company-registration request: the paper with the request's pages, the section
// list beside it with a state icon per section, the save reminder's timer, and a keyboard and
// wheel hook for scrolling the paper. Every file operation goes through the request-document
// service; the view builds the pages on the model the service makes (through the page assembly)
// and frees them before the service lets the request go.
//
// The program's view factory makes it on the workspace's "Kérelem" sheet, and the workspace frees
// it after a failed open or a close. Its dialogs stand over its window, the main form, which must
// be the active window for the keyboard and wheel hook to act.
class TkyVisualFirmDoc : public QWidget,
                         public request::IRequestPageHost,
                         public IDocumentView,
                         public IRequestView
{
    Q_OBJECT
public:
    // The timer defaults to a real one; it runs from creation.
    explicit TkyVisualFirmDoc(QWidget *parent = nullptr,
                              std::unique_ptr<TSaveTimer> saveTimer = {});
    ~TkyVisualFirmDoc() override;

    // ---- requests -----------------------------------------------------------------------------
    void OpenEmptyRegDocument(TFirmTypeID firmTypeID);
    void OpenEmptyChangeDocument(TFirmTypeID firmTypeID);
    void OpenEmptyNameResDocument();
    // Closes the open request first (the user may refuse).
    bool OpenFile(const QString &fileName) override;
    bool OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom) override;
    // The extract import without the paper's update lock (see ImportExtract).
    bool OpenAndConvertFile(const QString &fileName, std::shared_ptr<xml::Document> extract = {});
    bool CloseDocument() override;
    bool SaveFile() override;
    // The error question first, then the save dialog.
    bool SaveFileAs() override;
    void StoreCurrentXML() override { FRequest->StoreCurrentXML(); }

    // ---- IDocumentView ------------------------------------------------------------------------
    QWidget *Widget() override { return this; }
    // A registration, change or name-reservation request of what's type and company form.
    bool NewDocument(const TNewDocument &what) override;
    xml::Document *XMLDocument() override;
    TDocumentInformation DocumentInformation() override { return FRequest->DocumentInformation(); }
    bool IsModified() const override { return FRequest->IsDocumentModified(); }
    // Fits the paper to the pages of the request just shown.
    void AfterShown() override;

    // ---- printing -----------------------------------------------------------------------------
    // Opens the section choice.
    void Print() override { PrintSections(false); }

    // ---- hook ---------------------------------------------------------------------------------
    void HandleEvents(bool enabled) override;
    bool HandlingEvents() const;

    // ---- IRequestView -------------------------------------------------------------------------
    const request::TRequestDocument *Kérelem() const override { return FRequest.get(); }
    bool IsRegRequest() const override { return FRequest->IsRegRequest(); }
    request::TJogiKépviselőAdatai *JogiKépviselőAdatai() const override;
    const request::TRovat_09 *RegistrationActivities() const override;
    void SetExtractConversion(IExtractConversion *conversion) override { FConversion = conversion; }
    // Under the paper's update lock.
    bool ImportExtract(const QString &fileName, std::shared_ptr<xml::Document> extract) override;
    // Prints only the tax-authority declaration.
    void PrintApeh() override { PrintSections(true); }
    std::unique_ptr<xml::Document> PreviewDocument() const override;
    TSaveTimer &SaveTimer() override { return *FSaveTimer; }
    void StepSaveWarningState() override;
    bool ShouldShowSaveWarning() const override;
    void SaveWarningClicked() override;

    // ---- what the workspace reads -------------------------------------------------------------
    request::TRequestDocument &Request() { return *FRequest; }
    TkyDocument *kyDocument() const { return FRequest->kyDocument(); }
    QString Filename() const override { return FRequest->Filename(); }
    QString Title() const { return FRequest->Title(); }
    request::TDocMode DocumentMode() const { return FRequest->DocumentMode(); }
    bool IsChangeRequest() const { return FRequest->IsChangeRequest(); }
    TkyPaper *Paper() const { return FPaper; }
    TSectionList *ListView1() const { return FListView; }
    int IconHandlerCount() const;

    // ---- seams --------------------------------------------------------------------------------
    // The pages' builders; null shows an empty paper and list.
    void SetPageAssembly(request::IRequestPageAssembly *assembly) { FPageAssembly = assembly; }
    // The save dialog: the chosen file, empty when cancelled. By default AskXMLSaveFileName.
    std::function<QString(QWidget *parent)> AskFileName;
    // When set, the section choice is shown without a modal loop and handed here (tests answer it
    // in place of a user); it is freed when this returns.
    std::function<void(QWidget *dialog)> OnPrintDialogShown;
    // When set, replaces the printer dialog of the section choice: true prints.
    std::function<bool(QPrinter *printer)> ExecPrintDialog;

    // ---- IRequestPageHost ---------------------------------------------------------------------
    TStripeReference *AppendStripeReferenceOfClass(const TkyStripeClass *stripeClass,
                                                   IkyXMLHandlerComponent *nodeHandler,
                                                   bool consolidateAfterAppend) override;
    TkyStripe *AppendStripeOfClass(const TkyStripeClass *stripeClass,
                                   IkyXMLHandlerComponent *nodeHandler,
                                   bool consolidateAfterAppend) override;
    TStripeReference *
    InsertStripeReferenceOfClassAfter(const TkyStripeClass *stripeClass,
                                      TStripeReference *afterReference, bool consolidateAfterInsert,
                                      IkyXMLHandlerComponent *nodeHandler) override;
    void RemoveStripeReference(TStripeReference *reference) override;
    TStripeReferenceList &StripeReferenceList() override;
    TStripePool &StripePool() override;
    void AutoAdjustPaperSize() override;
    TDocumentType DocumentType() const override;
    void ClearList() override;
    void SetGroupView(bool value) override;
    int AddListGroup(const QString &header) override;
    int InsertListItemInGroup(const QString &caption, int groupId) override;
    void InsertListItemAt(const QString &caption, int index, int groupId) override;
    int AddListItem(const QString &caption, int groupId) override;
    int ListItemCount() const override;
    void SetListItemReference(int index, TStripeReference *reference) override;
    void CreateListIconHandler(int index, IkyXMLHandlerComponent *sectionNodeHandler) override;

private:
    void PrintSections(bool apehOnly);
    void BuildPages(request::TDocMode mode, TkyNodeHandler *request);
    void ClearPages();
    void StartSaveWarning();
    void ResetSaveTimer();
    void ScrollToItem(int index);

    std::unique_ptr<request::TRequestDocument> FRequest;
    std::unique_ptr<TSaveTimer> FSaveTimer;
    bool FShowingSaveWarning = false;
    QSplitter *FSplitter;                                   // owned (a Qt child)
    TkyPaper *FPaper;                                       // owned (a Qt child)
    TSectionList *FListView;                                // owned (a Qt child)
    TPaperScrollHook *FHook = nullptr;                      // owned (a Qt child)
    request::IRequestPageAssembly *FPageAssembly = nullptr; // not owned
    IExtractConversion *FConversion = nullptr;              // not owned
    TDocumentType FBuildingType = dtNone; // the kind being built, before the service holds it
};
