#pragma once

#include "framework/kytypes.h"
#include "framework/paper/activityworkspace.h"
#include "framework/paper/documentview.h"
#include "shell/ui/documentviewfactory.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QStackedWidget;
class QTabBar;
class IRequestView;

namespace request {
class TRovat_09;
}

namespace shell {

// The frame that holds the open documents of the main window: at most one document of each kind,
// each in its view on its own sheet. The sheets sit in a stack under a tab bar that shows only the
// tabs of the documents open together with a request.
//
// Every view is an IDocumentView in the slot of its kind, made by the factory; the commands go to
// the view of the active sheet. The kinds stand in one table (DocumentKinds, in
// framework/documentkinds.h), a row each: the sheet's caption, whether the kind is a companion of a
// request (a companion stands beside a request, and two companions never stand together), whether
// it is printed from here, the window's commands that make a document of the kind (unavailable
// while one is open), its Save As folder and a companion's company-form check. The sheets and every
// loop over them are sized from that table, the tabs show whenever documents stand together, and a
// view tells which of the window's other commands it enables (IDocumentView::EnabledCommands) and
// runs them, so no command switches on the kind and a new kind is a row and a view. What one kind
// alone offers is asked of its view's capability interface (IRequestView, IContractTemplateView).
class TkyVisualDocument : public QWidget, public IActivityWorkspace
{
    Q_OBJECT
public:
    // A sheet's index in the order of the kinds' table.
    enum TSheet : int { NoSheet = -1 };

    explicit TkyVisualDocument(TDocumentViewFactory factory, QWidget *parent = nullptr);
    ~TkyVisualDocument() override;

    // ---- the slots --------------------------------------------------------------------------
    // The sheet of a kind's view; NoSheet for a kind that has no editor (an extract, unknown).
    static TSheet SheetOf(TDocumentKind kind);
    static TDocumentKind KindOf(TSheet sheet);
    // How many sheets the workspace has: one for each kind of the table.
    static int SheetCount();
    // The view of a kind; null while no document of that kind is open.
    IDocumentView *View(TDocumentKind kind) const;
    // The view of the active sheet; null when that sheet is empty.
    IDocumentView *ActiveView() const { return View(KindOf(ActiveSheet())); }
    bool IsOpen(TDocumentKind kind) const { return View(kind) != nullptr; }
    bool IsDocumentOpen() const;
    // Whether one more document could open beside the open ones: some slot is free (the
    // companions share one).
    bool CanOpenAnother() const;
    // Whether the window's command (an action's name) makes a document of a kind that is open.
    bool MakesAnOpenKind(const QString &actionName) const;
    // The view a command runs on: the active sheet's when it enables the command, else the first
    // in the order of the sheets that enables it while open (see TViewCommands); null when none
    // does.
    IDocumentView *CommandView(TViewCommand command) const;
    bool CommandEnabled(TViewCommand command) const { return CommandView(command) != nullptr; }
    // The request view's own commands; null while no request view stands.
    IRequestView *RequestView() const;

    // ---- through the slot of a kind ---------------------------------------------------------
    // Closes what may not stay open beside a new document of the kind: its own open document
    // and, for a contract template or founding document, the other of the two. False when the
    // user keeps one.
    bool PrepareSlot(TDocumentKind kind);
    // Makes an empty document in the kind's view and activates its sheet; false when no view of
    // the kind can make one.
    bool NewDocument(TDocumentKind kind, const TNewDocument &what);
    // Opens a file in a new view of the kind and activates its sheet. The file is read, checked
    // and built first, beside the open documents; only a file that has opened closes what may
    // not stay open beside it (see PrepareSlot: the save question). A file that does not open,
    // or a document the user keeps, leaves every open document as it was. With a parsed DOM the
    // view does not read the file again.
    bool OpenFile(TDocumentKind kind, const QString &fileName,
                  std::shared_ptr<xml::Document> dom = {});
    // Imports a registry extract as a new change request (see IRequestView::ImportExtract) in a
    // new request view, as OpenFile opens a file: the open request is closed (see PrepareSlot:
    // the save question) only once the import has succeeded; a refused or cancelled import, or a
    // request the user keeps, leaves every open document as it was.
    bool ImportFile(const QString &fileName, std::shared_ptr<xml::Document> extract = {});
    // The view's close (it may ask); the view is freed when it closes. True also when none is open.
    bool CloseDocument(TDocumentKind kind);

    // ---- to the active sheet ----------------------------------------------------------------
    bool CloseActiveDocument();
    bool CloseAllDocuments();
    bool SaveFile();
    bool SaveFileAs();
    // A founding document is not printed from here.
    void PrintActiveDocument();
    // The activity-code printing option, to every view that prints activity codes.
    void SetPrintTEAOR(bool value);

    TSheet ActiveSheet() const;
    // Activates a sheet from code: the change handler does not run.
    void SetActiveSheet(TSheet sheet);
    bool TabVisible(TSheet sheet) const;
    bool TabStripVisible() const;
    QTabBar *PageControl() const { return FTabs; }

    // ---- the activity chapters of the other kinds ---------------------------------------------
    // A registration request's activity section; null when no request is open, or when the open
    // one has no such section.
    const request::TRovat_09 *RequestActivities() const;
    TDocumentType ActivityRequestType() const override;
    void AddRequestActivities(TTevékenységiKörList &list) const override;
    QWidget *ToolbarParent() override { return this; }

    // The sheet change's handler: the user switched tabs (also run by hand by the commands).
    void kyPageControl1Change();
    // Runs after the workspace's own change handler; the main window re-evaluates its actions.
    std::function<void()> OnTabChanged;
    // Each view as it is made, before it holds a document and before it is placed on its sheet.
    std::function<void(IDocumentView *view)> OnViewCreated;
    // A view announced that the commands it enables may have changed.
    std::function<void()> OnCommandsChanged;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool CreateView(TDocumentKind kind);
    // A view of the kind, made on its sheet but not placed there (hidden); null when the kind has
    // none.
    std::unique_ptr<IDocumentView> MakeView(TDocumentKind kind);
    // The view becomes the one on the kind's sheet, shown; the slot must be empty.
    void PlaceView(TDocumentKind kind, std::unique_ptr<IDocumentView> view);
    void FreeView(TDocumentKind kind);
    void UpdateTabVisibility();
    void CheckDocumentsMatch();
    void AfterOpen();
    // Only the view of the active sheet handles the application's keyboard and wheel: every
    // change of the sheets and of the views ends here, whatever made the view.
    void UpdateEventHandling();

    TDocumentViewFactory FFactory;
    QTabBar *FTabs;                 // owned (a Qt child)
    QStackedWidget *FStack;         // owned (a Qt child)
    std::vector<QWidget *> FSheets; // owned (children of the stack), one per kind
    // One view per sheet; a view's frame is a child of its sheet and freed with the view.
    std::vector<std::unique_ptr<IDocumentView>> FViews;
    TSheet FActiveTab = NoSheet;
    bool FSettingTab = false;
};

} // namespace shell
