#pragma once

// The check that nothing opens by itself over a request's pages: every page shown in turn, then
// every section printed, with no popup window and no list standing over the paper at any step.
// Header-only, for the tests that link the request view.

#include "request/view/frmprintpagechoice.h"
#include "request/view/kypaper.h"
#include "request/view/visualfirmdoc.h"
#include "support/gui/popups.h"

#include "framework/paper/kyprinter.h"
#include "framework/paper/stripereference.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

// Scrolls the view's paper to each page in turn, prints every section through print (the view's
// Print when none is given) into a recorded job, and shows every page again: nothing stands open
// over the paper at any step.
inline void expectNoPopupWhileShownAndPrinted(TkyVisualFirmDoc *view,
                                              const std::function<void()> &print = {})
{
    TkyPaper *paper = view->Paper();
    const auto expectNone = [paper](const QString &step) {
        EXPECT_EQ(visiblePopups({paper}), QStringList()) << step.toStdString();
    };
    expectNone(QStringLiteral("opened"));
    const auto showEveryPage = [&](const QString &when) {
        for (TStripeReference *reference : paper->StripeReferenceList()) {
            paper->ScrollToPosition(paper->PaperTopOf(reference));
            QCoreApplication::processEvents();
            expectNone(reference->StripeClass()->Name + when);
        }
    };
    showEveryPage(QStringLiteral(" shown"));
    TRecordingPrintBackend backend;
    DocumentPrinter().SetBackend(&backend);
    view->ExecPrintDialog = [&](QPrinter *) {
        expectNone(QStringLiteral("the print dialog"));
        return true;
    };
    view->OnPrintDialogShown = [&](QWidget *dialog) {
        auto *choice = static_cast<TfrmPrintPageChoice *>(dialog);
        expectNone(QStringLiteral("the section choice"));
        choice->BitBtn1Click(); // every section
        choice->Button3->click();
    };
    if (print)
        print();
    else
        view->Print();
    DocumentPrinter().SetBackend(nullptr);
    view->ExecPrintDialog = {};
    view->OnPrintDialogShown = {};
    EXPECT_FALSE(backend.Pages.isEmpty());
    QCoreApplication::processEvents();
    expectNone(QStringLiteral("printed"));
    showEveryPage(QStringLiteral(" shown after the print"));
}
