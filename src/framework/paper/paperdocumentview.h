#pragma once

#include "framework/paper/documentview.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QSplitter;
class TkyDocument;
class TkyDocumentService;
class TkyStripe;
class TOiletPaper;
class TPaperScrollHook;
class TRetiringStripes;
class TSectionList;

// What the contract-template and founding-document editors share: a paper of stripes with a
// chapter list beside it in a splitter (the list never wider than 450 pixels), the keyboard and
// wheel hook (the wheel moves twice its delta), the stripe each list item stands for, and the
// file commands, which go to the editor's document service. The subclass makes the service,
// builds its stripes on the service's new model and frees them before the service lets its
// document go; the service is freed with the view, after the subclass's destructor has freed the
// stripes.
class TPaperDocumentView : public QWidget, public IDocumentView
{
    Q_OBJECT
public:
    // The object names of the frame and of its splitter, paper and list.
    struct TNames
    {
        QString View;
        QString Splitter;
        QString Paper;
        QString List;
    };

    TPaperDocumentView(std::unique_ptr<TkyDocumentService> service, const TNames &names,
                       QWidget *parent);
    ~TPaperDocumentView() override;

    // ---- IDocumentView ------------------------------------------------------------------------
    QWidget *Widget() override { return this; }
    // Closes the open document first (the user may keep it).
    bool OpenFile(const QString &fileName) override;
    bool OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom) override;
    bool CloseDocument() override;
    bool SaveFile() override;
    // The save dialog; Cancel gives false and writes nothing.
    bool SaveFileAs() override;
    void StoreCurrentXML() override;
    xml::Document *XMLDocument() override;
    QString Filename() const override;
    bool IsModified() const override;
    void HandleEvents(bool enabled) override;
    bool HandlingEvents() const;

    TkyDocument *kyDocument() const;
    QString Title() const;

    // The stripe each list item stands for.
    TkyStripe *ItemStripe(int index) const;
    // Scrolls the paper so that the item's stripe (or the band a chapter frame stands in, with
    // the frame's offset) stands at the paper's top padding, as far as the scroll range lets it.
    void ScrollToChapter(int index);

    // ---- seams --------------------------------------------------------------------------------
    // The save dialog: the chosen file, empty when cancelled. By default AskXMLSaveFileName.
    std::function<QString(QWidget *parent)> AskFileName;

protected:
    TkyDocumentService &DocumentService() const { return *FDocumentService; }
    // Runs after an open (or a new document) whatever its outcome: a failed one that left no
    // document leaves no stripes either.
    virtual void AfterOpen(bool opened);
    // Closes the open document first (the user may keep it: false), then make opens or makes
    // the new one; AfterOpen follows whatever make gives.
    bool ReplaceDocument(const std::function<bool()> &make);
    // Frees every stripe and list item; the subclass's ClearChapters.
    virtual void ClearChapters() = 0;
    // ClearChapters for the open document as it closes (the subclass calls it when its service
    // clears the document, and in its destructor): the stripes go after the close, a slice at a
    // time between the window's events, and the document after them.
    void ClearChaptersOfClosingDocument();
    // Takes every stripe off the paper and frees it, the last first (each unbound first when
    // asked); while the open document closes in a shown window, hands them to the retirement
    // that frees them and then the document.
    void FreeStripes(bool unbindFirst);
    // The paper as wide as its widest stripe, laid out once (building lays nothing out).
    void FinishBuilding();

    QSplitter *FSplitter;                    // owned (a Qt child)
    TOiletPaper *FPaper;                     // owned (a Qt child)
    TSectionList *FListView;                 // owned (a Qt child)
    TPaperScrollHook *FHook;                 // owned (a Qt child)
    QList<QPointer<TkyStripe>> FItemStripes; // per list item; the stripes are the paper's

private:
    std::unique_ptr<TkyDocumentService> FDocumentService;
    bool FDocumentClosing = false;
    TRetiringStripes *FRetiring = nullptr; // frees itself once it has freed the closed document
};
