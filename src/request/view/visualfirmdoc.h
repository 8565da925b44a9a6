#pragma once

#include "framework/paper/paperdocumentview.h"
#include "request/model/requestdocument.h"
#include "request/pages/requestpagehost.h"
#include "request/view/requestview.h"
#include "request/view/savetimer.h"

#include <functional>
#include <memory>

class IExtractConversion;
class QPrinter;
class TkyPaper;

// The editor of one company-registration request: the paper with the request's pages (a TkyPaper,
// which pools the frames of the pages near the screen), the section list beside it with its groups
// and a state icon per section, the save reminder's timer, and the keyboard and wheel hook, whose
// wheel moves the paper half its delta. Every file operation goes through the request-document
// service; the view builds the pages on the model the service makes (through the page assembly)
// and frees them before the service lets the request go.
//
// The program's view factory makes it on the workspace's "Kérelem" sheet, and the workspace frees
// it after a failed open or a close. Its dialogs stand over its window, the main form, which must
// be the active window for the keyboard and wheel hook to act.
class TkyVisualFirmDoc : public TPaperDocumentView,
                         public request::IRequestPageHost,
                         public IRequestView
{
    Q_OBJECT
public:
    // The timer defaults to a real one; it runs from creation.
    explicit TkyVisualFirmDoc(QWidget *parent = nullptr,
                              std::unique_ptr<TSaveTimer> saveTimer = {});
    ~TkyVisualFirmDoc() override;

    // ---- requests -----------------------------------------------------------------------------
    // Opening, closing and saving are the base's; a new request or an import closes the open
    // request first, as an open does (the user may refuse).
    void OpenEmptyRegDocument(TFirmTypeID firmTypeID);
    void OpenEmptyChangeDocument(TFirmTypeID firmTypeID);
    void OpenEmptyNameResDocument();
    // The extract import without the paper's update lock (see ImportExtract).
    bool OpenAndConvertFile(const QString &fileName, std::shared_ptr<xml::Document> extract = {});

    // ---- IDocumentView ------------------------------------------------------------------------
    // The error question first, then the save dialog.
    bool SaveFileAs() override;
    // A registration, change or name-reservation request of what's type and company form.
    bool NewDocument(const TNewDocument &what) override;
    TDocumentInformation DocumentInformation() override { return FRequest->DocumentInformation(); }
    // Fits the paper to the pages of the request just shown.
    void AfterShown() override;
    // The lawyer command while a request is open; on its sheet the web preview, and the
    // tax-authority declaration of a registration.
    TViewCommands EnabledCommands() const override;
    // Prints only the tax-authority declaration.
    void PrintTaxDeclaration() override { PrintSections(true); }
    std::unique_ptr<xml::Document> WebPreviewDocument() const override;
    // Into the request's legal representative, each field as its control shows it.
    void WriteLawyer(const TDocumentLawyer &lawyer) override;

    // ---- printing -----------------------------------------------------------------------------
    // Opens the section choice.
    void Print() override { PrintSections(false); }

    // ---- IRequestView -------------------------------------------------------------------------
    const request::TRequestDocument *Kérelem() const override { return FRequest; }
    bool IsRegRequest() const override { return FRequest->IsRegRequest(); }
    const request::TRovat_09 *RegistrationActivities() const override;
    void SetExtractConversion(IExtractConversion *conversion) override { FConversion = conversion; }
    // Under the paper's update lock.
    bool ImportExtract(const QString &fileName, std::shared_ptr<xml::Document> extract) override;
    TSaveTimer &SaveTimer() override { return *FSaveTimer; }
    void StepSaveWarningState() override;
    bool ShouldShowSaveWarning() const override;
    void SaveWarningClicked() override;

    // ---- what the workspace reads -------------------------------------------------------------
    request::TRequestDocument &Request() { return *FRequest; }
    request::TDocMode DocumentMode() const { return FRequest->DocumentMode(); }
    bool IsChangeRequest() const { return FRequest->IsChangeRequest(); }
    TkyPaper *Paper() const { return FPaper; }
    TSectionList *ListView1() const { return FListView; }
    int IconHandlerCount() const;

    // ---- seams --------------------------------------------------------------------------------
    // The pages' builders; null shows an empty paper and list.
    void SetPageAssembly(request::IRequestPageAssembly *assembly) { FPageAssembly = assembly; }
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

protected:
    // Frees the pages, the list's items and their icons.
    void ClearChapters() override;
    // The top of the page the item stands for.
    std::optional<int> ItemPosition(int index) const override;

private:
    void PrintSections(bool apehOnly);
    void BuildPages(request::TDocMode mode, TkyNodeHandler *request);
    void StartSaveWarning();
    void ResetSaveTimer();

    request::TRequestDocument *FRequest; // the base's service
    TkyPaper *FPaper;                    // the base's paper
    std::unique_ptr<TSaveTimer> FSaveTimer;
    bool FShowingSaveWarning = false;
    request::IRequestPageAssembly *FPageAssembly = nullptr; // not owned
    IExtractConversion *FConversion = nullptr;              // not owned
    TDocumentType FBuildingType = dtNone; // the kind being built, before the service holds it
};
