#pragma once

#include "contract/model/contractdocument.h"
#include "contract/ui/contracttemplateview.h"

#include "framework/paper/kystripe.h"
#include "framework/paper/oiletpaperdocumentview.h"

#include <functional>

class TkyLabel;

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
    // On paper the caption stays with the first line of its chapter.
    QList<std::pair<int, int>> KeptTogether() const override;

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
class TkyVisualSZMDoc : public TOiletPaperDocumentView, public IContractTemplateView
{
    Q_OBJECT
public:
    explicit TkyVisualSZMDoc(QWidget *parent = nullptr);
    ~TkyVisualSZMDoc() override;

    // ---- IDocumentView ------------------------------------------------------------------------
    // The print dialog over the pages of every chapter, then the pages chosen.
    void Print() override;
    TDocumentInformation DocumentInformation() override { return FService->DocumentInformation(); }

    // ---- IContractTemplateView ----------------------------------------------------------------
    void FillCounterSigner(const TCounterSigner &signer) override;
    // The activity chapter prints its codes or not.
    void SetPrintTEAOR(bool value) override;
    TSzerződésminta *Szerződésminta() const override { return FService->Szerződésminta(); }

    // ---- the template -------------------------------------------------------------------------
    // A new template of the form in place of the open one (closed first; the user may keep it).
    void NewEmptyDocument(TkySZMType form);
    TContractDocument &Service() { return *FService; }

    // ---- what the view shows ------------------------------------------------------------------
    TOiletPaper *Paper() const { return FPaper; }
    TSectionList *ListView1() const { return FListView; }
    QSplitter *Splitter1() const { return FSplitter; }
    // The stripe each list item stands for (the heading stripe, then each chapter's frame).
    TkyStripe *ChapterFrame(int index) const { return ItemStripe(index); }

    // ---- seams --------------------------------------------------------------------------------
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
    void ClearChapters() override;
    void StripeResized();
    bool DefaultPrintDialog(TSZMPrintRange &range);

    TContractDocument *FService;               // the base's
    TSzerződésminta *FBuildingModel = nullptr; // the model being built on, not yet the service's
};

} // namespace contract
