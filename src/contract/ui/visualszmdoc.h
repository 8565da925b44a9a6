#pragma once

#include "contract/model/contractdocument.h"

#include "framework/paper/documentview.h"
#include "framework/paper/kystripe.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QSplitter;
class TkyLabel;
class TOiletPaper;
class TPaperScrollHook;
class TSectionList;

namespace contract {

class TSzerződésminta;

// The chapter heading of a contract template: a band of 50 pixels with the chapter's caption
// centred on it; the chapter's frame stands below the band, inside the stripe.
class TkySZM_Fejezet : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkySZM_Fejezet(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_Fejezet>(); }

    TkyLabel *kyLabel1; // the caption
};

// What the print dialog is asked and answers: the pages offered, and the range chosen.
struct TSZMPrintRange
{
    int MinPage = 1;
    int MaxPage = 1;
    int FromPage = 1;
    int ToPage = 1;
    bool PageRange = false; // the user chose From..To rather than every page
};

// The editor of one contract template: the template laid out chapter by chapter on a paper, a
// chapter list beside it with a state icon for each chapter that edits an element, and the
// keyboard and wheel hook. Every file operation goes through the contract-document service; the
// view builds its chapters on the model the service makes (through the service's OnModelCreated)
// and frees them before the service lets the template go.
//
// The workspace makes it on its "Szerződésminta" sheet. No command makes a new template: the
// program opens existing ones only; NewEmptyDocument serves the tests and the benchmark.
class TkyVisualSZMDoc : public QWidget, public IDocumentView
{
    Q_OBJECT
public:
    explicit TkyVisualSZMDoc(QWidget *parent = nullptr);
    ~TkyVisualSZMDoc() override;

    // ---- IDocumentView ------------------------------------------------------------------------
    QWidget *Widget() override { return this; }
    // Closes the open template first (the user may keep it).
    bool OpenFile(const QString &fileName) override;
    bool OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom) override;
    bool CloseDocument() override;
    bool SaveFile() override;
    bool SaveFileAs() override;
    // The print dialog over the pages of every chapter, then the pages chosen.
    void Print() override;
    void StoreCurrentXML() override { FService->StoreCurrentXML(); }
    xml::Document *XMLDocument() override;
    TDocumentInformation DocumentInformation() override { return FService->DocumentInformation(); }
    QString Filename() const override { return FService->Filename(); }
    bool IsModified() const override { return FService->IsDocumentModified(); }
    void HandleEvents(bool enabled) override;
    void FillCounterSigner(const TCounterSigner &signer) override;
    // The activity chapter prints its codes or not.
    void SetPrintTEAOR(bool value) override;

    // ---- the template -------------------------------------------------------------------------
    using IDocumentView::NewEmptyDocument;
    // A new template of the form in place of the open one (closed first; the user may keep it).
    void NewEmptyDocument(TkySZMType form);
    TContractDocument &Service() { return *FService; }
    TSzerződésminta *Szerződésminta() const override { return FService->Szerződésminta(); }
    TkyDocument *kyDocument() const { return FService->kyDocument(); }
    QString Title() const { return FService->Title(); }

    // ---- what the view shows ------------------------------------------------------------------
    TOiletPaper *Paper() const { return FPaper; }
    TSectionList *ListView1() const { return FListView; }
    QSplitter *Splitter1() const { return FSplitter; }
    // The stripe each list item stands for (the heading stripe, then each chapter's frame).
    TkyStripe *ChapterFrame(int index) const;
    // Scrolls the paper so that the item's stripe stands at the paper's top padding.
    void ScrollToChapter(int index);
    bool HandlingEvents() const;

    // ---- seams --------------------------------------------------------------------------------
    // The save dialog: the chosen file, empty when cancelled.
    std::function<QString(QWidget *parent)> AskFileName;
    // The print dialog: true prints the range it leaves in range. By default the system's dialog
    // over the document printer.
    std::function<bool(TSZMPrintRange &range)> ExecPrintDialog;

private:
    void BuildChapters(TkySZMType form, TSzerződésminta *model);
    TkyStripe *AddChapterHeading(const TkyStripeClass *frameClass, const QString &caption);
    TkyStripe *AddSection(const TkyStripeClass *frameClass, const QString &caption,
                          IkyXMLHandlerComponent *element, void (*setup)(TkyStripe *frame));
    int AddListItem(const QString &caption, TkyStripe *stripe);
    void WireSignatures(int signatureMinimum);
    void ClearChapters();
    void AfterOpen(bool opened);
    void StripeResized();
    bool DefaultPrintDialog(TSZMPrintRange &range);
    QString DefaultAskFileName(QWidget *parent);

    std::unique_ptr<TContractDocument> FService;
    QSplitter *FSplitter;                      // owned (a Qt child)
    TOiletPaper *FPaper;                       // owned (a Qt child)
    TSectionList *FListView;                   // owned (a Qt child)
    TPaperScrollHook *FHook;                   // owned (a Qt child)
    QList<QPointer<TkyStripe>> FItemStripes;   // per list item; the stripes are the view's children
    TSzerződésminta *FBuildingModel = nullptr; // the model being built on, not yet the service's
};

} // namespace contract
