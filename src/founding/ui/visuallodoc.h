#pragma once

#include "founding/model/foundingdocument.h"
#include "founding/ui/foundingdocumentview.h"

#include "framework/paper/kystripe.h"
#include "framework/paper/oiletpaperdocumentview.h"

#include <functional>

namespace founding {

class TLétesítőOkirat;
class TkyLOFejezetCim;

// The editor of one founding document: the document laid out as stripes on a paper in the fixed
// chapter order of its type (the heading, then each chapter's title and section stripe), a chapter
// list beside it with the state icons of the heading and the chapter titles, and the keyboard and
// wheel hook. Every file operation goes through the founding-document service; the view builds
// its stripes on the model the service makes, while that model is still off to the side (a
// failed build discards only the new document), and frees them before the service lets the
// document go. A founding document is not printed.
//
// The workspace makes it on its "Alapító okirat" sheet, one view per document.
class TkyVisualLODoc : public TOiletPaperDocumentView, public IFoundingDocumentView
{
    Q_OBJECT
public:
    explicit TkyVisualLODoc(QWidget *parent = nullptr);
    ~TkyVisualLODoc() override;

    // ---- IDocumentView ------------------------------------------------------------------------
    // A founding document has no print: its printable form is an export.
    void Print() override {}
    TDocumentInformation DocumentInformation() override;
    bool DocumentSaved() const override { return FService->DocumentSaved(); }
    TkyState StoredState() const override { return FService->StoredState(); }
    // A new document of what's founding type, as NewEmptyDocument.
    bool NewDocument(const TNewDocument &what) override;

    // ---- IFoundingDocumentView ----------------------------------------------------------------
    const TLétesítőOkirat *LétesítőOkirat() const override { return FService->LétesítőOkirat(); }

    // ---- the document -------------------------------------------------------------------------
    // A new document of the type in place of the open one (closed first; the user may keep it).
    // False when none stands: the user is told the model's reason.
    bool NewEmptyDocument(TLOType type);
    TFoundingDocument &Service() { return *FService; }
    TLétesítőOkirat *Model() const { return FService->LétesítőOkirat(); }

    // ---- what the view shows ------------------------------------------------------------------
    TOiletPaper *OiletPaperLO() const { return FPaper; }
    TSectionList *ListViewLO() const { return FListView; }
    QSplitter *SplitterLO() const { return FSplitter; }
    // The list's items (ItemStripe) stand for the heading, then each chapter's title.

    // ---- seams --------------------------------------------------------------------------------
    // Runs after each stripe is added while a document is built; an exception fails the build.
    std::function<void(TkyStripe *stripe)> OnStripeAdded;

private:
    void BuildChapters(TLOType type, TLétesítőOkirat *model);
    TkyStripe *AddSection(const TkyStripeClass *stripeClass, TkyNodeHandler *handler,
                          const QString &caption);
    TkyLOFejezetCim *AddChapterTitle(TkyNodeHandler *handler, const QString &title);
    void ClearChapters() override;

    TFoundingDocument *FService; // the base's
};

} // namespace founding
