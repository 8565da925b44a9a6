#pragma once

#include "framework/kytypes.h"
#include "request/view/requestviewhost.h"
#include "shell/ui/companionview.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QStackedWidget;
class QTabBar;
class TkyVisualFirmDoc;

namespace shell {

// The frame that holds the open documents of the main window: at most one request, one contract
// template and one founding document, each in its view on its own sheet. The sheets sit in a
// stack under a tab bar that shows only the tabs of the documents open together with a request.
class TkyVisualDocument : public QWidget
{
    Q_OBJECT
public:
    enum TSheet { NoSheet = -1, TabSheet1 = 0, TabSheet2 = 1, TabSheet3 = 2 };

    TkyVisualDocument(IRequestViewHost *host, TCompanionViewFactory factory,
                      QWidget *parent = nullptr);
    ~TkyVisualDocument() override;

    bool IsKYDocumentOpen() const { return FkyVisualFirmDoc != nullptr; }
    bool IsSZMDocumentOpen() const { return FkyVisualSZMDoc != nullptr; }
    bool IsLODocumentOpen() const { return FkyVisualLODoc != nullptr; }
    bool IsDocumentOpen() const
    {
        return IsKYDocumentOpen() || IsSZMDocumentOpen() || IsLODocumentOpen();
    }
    TkyVisualFirmDoc *kyVisualFirmDoc() const { return FkyVisualFirmDoc; }
    ICompanionView *kyVisualSZMDoc() const { return FkyVisualSZMDoc.get(); }
    ICompanionView *kyVisualLODoc() const { return FkyVisualLODoc.get(); }

    void OpenEmptyKYDocument(TDocumentType type, TFirmTypeID code);
    void OpenEmptyLODocument(TLOType type);
    bool OpenKérelem(const QString &fileName);
    bool OpenSZM(const QString &fileName);
    bool OpenLO(const QString &fileName);
    bool ImportFile(const QString &fileName);

    bool CloseKYDocument();
    bool CloseSZMDocument();
    bool CloseLODocument();
    bool CloseActiveDocument();
    bool CloseAllDocuments();

    bool SaveFile();
    bool SaveFileAs();
    void PrintActiveDocument();
    void SZMSetPrintTEAOR(bool value);

    TSheet ActiveSheet() const;
    // Activates a sheet from code: the change handler does not run.
    void SetActiveSheet(TSheet sheet);
    bool TabVisible(TSheet sheet) const;
    bool TabStripVisible() const;
    QTabBar *PageControl() const { return FTabs; }

    // The sheet change's handler: the user switched tabs (also run by hand by the commands).
    void kyPageControl1Change();
    // Runs after the workspace's own change handler; the main window re-evaluates its actions.
    std::function<void()> OnTabChanged;
    // Each request view as it is made, before it holds a request.
    std::function<void(TkyVisualFirmDoc *view)> OnRequestViewCreated;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateVisualFirmDoc();
    bool CreateCompanion(TDocumentKind kind, std::unique_ptr<ICompanionView> &slot, TSheet sheet);
    void FreeVisualFirmDoc();
    void FreeCompanion(std::unique_ptr<ICompanionView> &slot);
    void UpdateTabVisibility();
    void CheckDocumentsMatch();
    void AfterOpen();

    IRequestViewHost *FHost; // not owned
    TCompanionViewFactory FFactory;
    QTabBar *FTabs;                               // owned (a Qt child)
    QStackedWidget *FStack;                       // owned (a Qt child)
    QWidget *FSheets[3] = {};                     // owned (children of the stack)
    TkyVisualFirmDoc *FkyVisualFirmDoc = nullptr; // owned (a child of its sheet)
    std::unique_ptr<ICompanionView> FkyVisualSZMDoc;
    std::unique_ptr<ICompanionView> FkyVisualLODoc;
    TSheet FActiveTab = NoSheet;
    bool FSettingTab = false;
};

} // namespace shell
