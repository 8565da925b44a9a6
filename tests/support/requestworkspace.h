#pragma once

// The workspace of the main window as the request view's tests play it: the main form with a
// tab "Kérelem" for the view, the order of the calls around new, open, import and close, the tab
// switches that turn the view's hook on and off, and the main window's reminder banner.
// Header-only: only the request view's tests use it, and they link the view.

#include "request/pages/pageassembly.h"
#include "request/view/kypaper.h"
#include "request/view/savetimer.h"
#include "request/view/visualfirmdoc.h"

#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// A save timer that fires when told.
class ManualSaveTimer : public TSaveTimer
{
public:
    int Interval() const override { return FInterval; }
    void SetInterval(int milliseconds) override { FInterval = milliseconds; }
    void Start() override
    {
        FActive = true;
        ++Starts;
    }
    void Stop() override { FActive = false; }
    bool Active() const override { return FActive; }
    // The interval ran out.
    void Fire()
    {
        if (FActive && OnTimer)
            OnTimer();
    }
    int Starts = 0;

private:
    int FInterval = 0;
    bool FActive = false;
};

class RequestWorkspace
{
public:
    RequestWorkspace()
        : Tabs(new QTabWidget(&Form))
        , StartPage(new QWidget)
        , Banner(new QLabel(QStringLiteral("Javasolt a készülő dokumentum rendszeres mentése."),
                            &Form))
    {
        auto *layout = new QVBoxLayout(&Form);
        layout->addWidget(Banner);
        layout->addWidget(Tabs);
        Banner->hide();
        Tabs->addTab(StartPage, QStringLiteral("Kezdőlap"));
        Form.resize(1400, 900);
        QObject::connect(Tabs, &QTabWidget::currentChanged, [this](int) {
            if (View)
                View->HandleEvents(Tabs->currentWidget() == View);
        });
    }
    ~RequestWorkspace() { FreeView(); }

    // The view's window: its dialogs stand over it.
    QWidget *MainForm() { return &Form; }

    // Set before the view is made; null lays the pages out with the page library's assembly.
    request::IRequestPageAssembly *Assembly = nullptr;
    request::TRequestPageAssembly PageAssembly;
    IExtractConversion *Conversion = nullptr;
    ManualSaveTimer *Timer = nullptr; // the view's, while it lives

    TkyVisualFirmDoc *EnsureView()
    {
        if (View)
            return View;
        auto timer = std::make_unique<ManualSaveTimer>();
        Timer = timer.get();
        View = new TkyVisualFirmDoc(Tabs, std::move(timer));
        View->SetPageAssembly(Assembly ? Assembly : &PageAssembly);
        View->SetExtractConversion(Conversion);
        Tabs->addTab(View, QStringLiteral("Kérelem"));
        return View;
    }

    void FreeView()
    {
        delete View.data();
        Timer = nullptr;
        Banner->hide();
    }

    // New requests: the paper's size, the tab, the baseline, the tick handler.
    void NewRegistration(TFirmTypeID firmTypeID)
    {
        EnsureView()->OpenEmptyRegDocument(firmTypeID);
        AfterNew();
    }
    void NewChange(TFirmTypeID firmTypeID)
    {
        EnsureView()->OpenEmptyChangeDocument(firmTypeID);
        AfterNew();
    }
    void NewNameReservation()
    {
        EnsureView()->OpenEmptyNameResDocument();
        AfterNew();
    }
    // The new request of a kind; a name reservation takes no company-form code.
    void NewRequest(TDocumentType kind, TFirmTypeID firmTypeID)
    {
        if (kind == dtRegistration)
            NewRegistration(firmTypeID);
        else if (kind == dtChange)
            NewChange(firmTypeID);
        else
            NewNameReservation();
    }

    // Closes the open request first; a refused close keeps it, a failed open frees the view.
    bool Open(const QString &fileName)
    {
        if (View && View->kyDocument() && !Close())
            return false;
        if (!EnsureView()->OpenFile(fileName)) {
            FreeView();
            return false;
        }
        AfterOpen();
        return true;
    }

    // The view holds the paper's update lock around the import.
    bool Import(const QString &fileName)
    {
        if (!EnsureView()->ImportExtract(fileName, {})) {
            FreeView();
            return false;
        }
        AfterOpen();
        return true;
    }

    bool Close()
    {
        if (!View)
            return true;
        if (!View->CloseDocument())
            return false;
        FreeView();
        return true;
    }

    void ShowStartPage() { Tabs->setCurrentWidget(StartPage); }
    void ShowRequestTab()
    {
        if (View)
            Tabs->setCurrentWidget(View);
    }

    // The main window's tick handler and its banner.
    void Tick()
    {
        View->StepSaveWarningState();
        Banner->setVisible(View->ShouldShowSaveWarning());
    }
    bool BannerShown() const { return !Banner->isHidden(); }
    void ClickBanner() { View->SaveWarningClicked(); }

    QWidget Form;
    QTabWidget *Tabs;
    QWidget *StartPage; // owned by Tabs
    QLabel *Banner;
    QPointer<TkyVisualFirmDoc> View;

private:
    void AfterOpen()
    {
        View->Paper()->AutoAdjustPaperSize();
        Tabs->setCurrentWidget(View);
        Timer->OnTimer = [this] { Tick(); };
    }
    void AfterNew()
    {
        AfterOpen();
        View->StoreCurrentXML();
    }
};
