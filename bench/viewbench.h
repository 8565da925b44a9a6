#pragma once

// What the benchmarks of the editors' views share: the shown window the views stand in, and a
// view opening a file in it as the workspace opens one.

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "framework/kydocument.h"
#include "framework/kyinterfaces.h"
#include "framework/kynodehandler.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/retiringstripes.h"

#include "heapmemory.h"
#include "idleloop.h"

#include <memory>
#include <type_traits>

// The window the views stand in, as big as a laptop's work area and shown, as the program's is.
inline QWidget &ViewWindow()
{
    static QWidget *shown = [] {
        auto *w = new QWidget;
        w->resize(1200, 800);
        w->show();
        QCoreApplication::processEvents();
        return w;
    }();
    return *shown;
}

// Runs the event loop until the views and documents closed before are freed, and has the
// allocator give their pages back, as it does by itself within a second or two: what a benchmark
// times after this is its own work, not the slices that free the previous run's view nor the
// allocator's thread returning what that view and the opens before it left free.
inline void FinishFreeingClosedViews()
{
    while (TRetiringStripes::Pending() > 0 || DocumentsBeingReleased() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A closed view goes with a deferred delete, which processEvents leaves to the event loop; its
    // going may start more slices.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (TRetiringStripes::Pending() > 0 || DocumentsBeingReleased() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    RunUntilEventLoopFree();
    GiveFreeMemoryBack();
}

// A fresh view filling the window, shown, with the file opened and the window brought up to date;
// null, and the run stopped with the error, when the view did not open the file.
template<class View>
std::unique_ptr<View> OpenInView(const QString &path, benchmark::State &state)
{
    QWidget &parent = ViewWindow();
    auto view = std::make_unique<View>(&parent);
    view->setGeometry(parent.rect());
    view->show();
    if (!view->OpenFile(path)) {
        state.SkipWithError("the view did not open the file");
        return nullptr;
    }
    QCoreApplication::processEvents();
    return view;
}

// The close of a large document in a view, and the event loop until it is free for the user's
// input again (a timer posted after the close fires); then the resident memory watched: how much
// of what the document held goes back, and how soon. The view goes with the document, as when its
// tab is closed; closeOnly closes the document and keeps the view, as the workspace's close does.
template<class View>
void TimeViewCloseUntilFree(benchmark::State &state, const QString &path, bool closeOnly = false)
{
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        GiveFreeMemoryBack();
        const double beforeOpen = ResidentMiB();
        auto view = OpenInView<View>(path, state);
        if (!view)
            return;
        QCoreApplication::processEvents();
        const double opened = ResidentMiB();
        state.ResumeTiming();
        if (closeOnly)
            view->CloseDocument();
        else
            view.reset();
        RunUntilEventLoopFree();
        state.PauseTiming();
        CountGivingBack(state, beforeOpen, opened);
        view.reset();
        state.ResumeTiming();
    }
}

// The control of the given kind (a line edit or a memo) bound to the handler, scrolled into the
// paper's view and focused with its caret at the end, as the user's typing finds it; null, and
// the run stopped with the error, when the handler has no such control.
template<class Control>
Control *FocusBoundControl(benchmark::State &state, TkyNodeHandler *handler, TOiletPaper *paper)
{
    // A field in a row of a long list not made yet: its row is made as it comes into view.
    if (!handler->XMLInputControl())
        paper->MakeRowOf(handler);
    IkyXMLInputControl *bound = handler->XMLInputControl();
    auto *control = bound ? qobject_cast<Control *>(bound->GetComponent()) : nullptr;
    if (!control) {
        state.SkipWithError("the field has no bound control of the kind typed into");
        return nullptr;
    }
    paper->ScrollControlInView(control);
    control->setFocus();
    if constexpr (std::is_base_of_v<QLineEdit, Control>)
        control->end(false);
    else
        control->moveCursor(QTextCursor::End);
    return control;
}
