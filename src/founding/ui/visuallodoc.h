#pragma once

#include "founding/model/foundingdocument.h"

#include "framework/paper/documentview.h"
#include "framework/paper/kystripe.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QSplitter;
class TOiletPaper;
class TPaperScrollHook;
class TSectionList;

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
class TkyVisualLODoc : public QWidget, public IDocumentView
{
    Q_OBJECT
public:
    explicit TkyVisualLODoc(QWidget *parent = nullptr);
    ~TkyVisualLODoc() override;

    // ---- IDocumentView ------------------------------------------------------------------------
    QWidget *Widget() override { return this; }
    // Closes the open document first (the user may keep it).
    bool OpenFile(const QString &fileName) override;
    bool OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom) override;
    bool CloseDocument() override;
    bool SaveFile() override;
    // The save dialog; Cancel gives false and writes nothing.
    bool SaveFileAs() override;
    // A founding document has no print: its printable form is an export.
    void Print() override {}
    void StoreCurrentXML() override { FService->StoreCurrentXML(); }
    xml::Document *XMLDocument() override;
    TDocumentInformation DocumentInformation() override;
    QString Filename() const override { return FService->Filename(); }
    bool IsModified() const override { return FService->IsDocumentModified(); }
    bool DocumentSaved() const override { return FService->DocumentSaved(); }
    TkyState StoredState() const override { return FService->StoredState(); }
    void HandleEvents(bool enabled) override;
    // A new document of the type in place of the open one (closed first; the user may keep it).
    // False when none stands: the user is told the model's reason.
    bool NewEmptyDocument(TLOType type) override;
    const TLétesítőOkirat *LétesítőOkirat() const override { return FService->LétesítőOkirat(); }

    // ---- the document -------------------------------------------------------------------------
    TFoundingDocument &Service() { return *FService; }
    TLétesítőOkirat *Model() const { return FService->LétesítőOkirat(); }
    TkyDocument *kyDocument() const { return FService->kyDocument(); }
    QString Title() const { return FService->Title(); }

    // ---- what the view shows ------------------------------------------------------------------
    TOiletPaper *OiletPaperLO() const { return FPaper; }
    TSectionList *ListViewLO() const { return FListView; }
    QSplitter *SplitterLO() const { return FSplitter; }
    // The stripe each list item stands for (the heading, then each chapter's title).
    TkyStripe *ItemStripe(int index) const;
    // Scrolls the paper so that the item's stripe stands at the paper's top padding (as far as
    // the scroll range lets it).
    void ScrollToChapter(int index);
    bool HandlingEvents() const;

    // ---- seams --------------------------------------------------------------------------------
    // The save dialog: the chosen file, empty when cancelled. By default the system's dialog
    // ("XML file-ok", extension "xml", asking before it overwrites).
    std::function<QString(QWidget *parent)> AskFileName;
    // Runs after each stripe is added while a document is built; an exception fails the build.
    std::function<void(TkyStripe *stripe)> OnStripeAdded;

private:
    void BuildChapters(TLOType type, TLétesítőOkirat *model);
    TkyStripe *AddSection(const TkyStripeClass *stripeClass, TkyNodeHandler *handler,
                          const QString &caption);
    TkyLOFejezetCim *AddChapterTitle(TkyNodeHandler *handler, const QString &title);
    void ClearChapters();
    void AfterOpen(bool opened);
    QString DefaultAskFileName(QWidget *parent);

    std::unique_ptr<TFoundingDocument> FService;
    QSplitter *FSplitter;                    // owned (a Qt child)
    TOiletPaper *FPaper;                     // owned (a Qt child)
    TSectionList *FListView;                 // owned (a Qt child)
    TPaperScrollHook *FHook;                 // owned (a Qt child)
    QList<QPointer<TkyStripe>> FItemStripes; // per list item; the stripes are the paper's
    bool FHiddenByClear = false;
};

} // namespace founding
