#pragma once

#include "framework/paper/documentview.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class IDocumentPaper;
class QSplitter;
class TkyDocument;
class TkyDocumentService;
class TPaperScrollHook;
class TRetiringStripes;
class TkyStripe;
class TSectionList;

// What the three editors (request, contract template, founding document) share: a paper with a
// section list beside it in a splitter (the list never wider than 450 pixels), the keyboard and
// wheel hook over the paper, the list's items scrolling the paper to what they stand for, and the
// file commands, which go to the editor's document service. The subclass gives the paper (see
// IDocumentPaper), makes the service, builds its stripes on the service's new model and frees
// them before the service lets its document go; the service is freed with the view, after the
// subclass's destructor has freed the stripes.
class TPaperDocumentView : public QWidget, public IDocumentView
{
    Q_OBJECT
public:
    // The object names of the frame and of its splitter, paper and list; empty leaves one unnamed.
    struct TNames
    {
        QString View;
        QString Splitter;
        QString Paper;
        QString List;
    };
    // The list's width when the view is made, and the wheel's step (see
    // TPaperScrollHook::SetWheelStep).
    struct TLayout
    {
        int ListWidth = 450;
        int WheelMultiplier = 1;
        int WheelDivisor = 1;
    };
    // Makes the paper on the splitter, its parent.
    using TMakePaper = IDocumentPaper *(*)(QWidget *parent);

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

    // Scrolls the paper so that what the list's item stands for shows at the top, as far as the
    // scroll range lets it. Nothing for an item that stands for nothing on the paper.
    void ScrollToItem(int index);

    // ---- seams --------------------------------------------------------------------------------
    // The save dialog: the chosen file, empty when cancelled. By default AskXMLSaveFileName.
    std::function<QString(QWidget *parent)> AskFileName;

protected:
    TPaperDocumentView(std::unique_ptr<TkyDocumentService> service, TMakePaper makePaper,
                       const TNames &names, const TLayout &layout, QWidget *parent);

    TkyDocumentService &DocumentService() const { return *FDocumentService; }
    // Runs after an open (or a new document) whatever its outcome: a failed one that left no
    // document leaves no stripes either.
    virtual void AfterOpen(bool opened);
    // Closes the open document first (the user may keep it: false), then make opens or makes
    // the new one; AfterOpen follows whatever make gives.
    bool ReplaceDocument(const std::function<bool()> &make);
    // Frees every stripe and list item.
    virtual void ClearChapters() = 0;
    // The vertical position at which what the list's item stands for shows at the paper's top;
    // none when the item stands for nothing on the paper.
    virtual std::optional<int> ItemPosition(int index) const = 0;
    // ClearChapters for the open document as it closes (the subclass calls it when its service
    // clears the document, and in its destructor): the stripes go after the close, a slice at a
    // time between the window's events, and the document after them.
    void ClearChaptersOfClosingDocument();
    // Frees stripes taken off the paper, the last first (each unbound first when asked); while
    // the open document closes in a shown window, hands them to the retirement that frees them
    // and then the document.
    void RetireStripes(const QList<TkyStripe *> &stripes, bool unbindFirst);

    // Runs a dialog of the view with the hook off, so that the dialog has the keyboard and the
    // wheel; the hook is as it was afterwards, also when run throws.
    template<class Run>
    auto WithoutHook(Run &&run)
    {
        const THookPause pause(*this);
        return run();
    }

    QSplitter *FSplitter;           // owned (a Qt child)
    IDocumentPaper *FDocumentPaper; // owned (a Qt child of the splitter)
    TSectionList *FListView;        // owned (a Qt child)
    TPaperScrollHook *FHook;        // owned (a Qt child)

private:
    class THookPause
    {
    public:
        explicit THookPause(TPaperDocumentView &view);
        ~THookPause();
        THookPause(const THookPause &) = delete;
        THookPause &operator=(const THookPause &) = delete;

    private:
        TPaperDocumentView &FView;
        bool FHooked;
    };

    std::unique_ptr<TkyDocumentService> FDocumentService;
    bool FDocumentClosing = false;
    TRetiringStripes *FRetiring = nullptr; // frees itself once it has freed the closed document
};
