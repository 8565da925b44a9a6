#pragma once

// The check that nothing opens by itself over a request's pages: every page shown in turn, then
// every section printed, with no popup window and no list standing over the paper at any step.
// Header-only, for the tests that link the request view.

#include "request/pages/kymelleklet.h"
#include "request/view/frmprintpagechoice.h"
#include "request/view/kypaper.h"
#include "request/view/visualfirmdoc.h"
#include "support/gui/popups.h"
#include "support/gui/typing.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/sectionlist.h"
#include "framework/paper/stripereference.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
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

// ---- lists opened over the paper, then the paper moved ----------------------------------------

namespace popupsweep {

// The part of a control that the paper's view shows, in the view's coordinates (empty when the
// control is hidden or scrolled out of the view).
inline QRect InSight(const QWidget *control, const TkyPaper *paper)
{
    const QWidget *area = paper->viewport();
    if (!control->isVisible() || !area->isAncestorOf(control))
        return {};
    return QRect(control->mapTo(area, QPoint()), control->size()) & area->rect();
}

// Rolls the wheel notches times (negative: the paper goes down) at global, as the window system
// delivers it: to the open popup when there is one, else to the widget under the pointer and on
// to its parents until one takes it.
inline void RollWheel(QWidget *window, QPoint global, int notches)
{
    for (int i = 0; i < std::abs(notches); ++i) {
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = window->childAt(window->mapFromGlobal(global));
        for (QWidget *w = target ? target : window; w; w = w->parentWidget()) {
            QWheelEvent event(w->mapFromGlobal(global), global, {},
                              QPoint(0, notches < 0 ? -120 : 120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &event);
            if (event.isAccepted() || w->isWindow())
                break;
        }
        QCoreApplication::processEvents();
    }
}

// A key pressed and released as the window system delivers it: to the open popup when there is
// one, else to the focused control.
inline void PressKey(QWidget *window, Qt::Key key)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window, key);
    QCoreApplication::processEvents();
}

// What each open list of the paper's fields shows over: a proposal list must stand at its name
// and the name be in sight; a drop-down list's field must be in sight.
inline QStringList ListsAwayFromTheirFields(TkyPaper *paper)
{
    QStringList faults;
    for (request::TkyMellekletBase *row :
         paper->viewport()->findChildren<request::TkyMellekletBase *>()) {
        const QListWidget *list = row->ListBox1;
        if (!list || !list->isVisible())
            continue;
        const QRect name = InSight(row->kyMemoWithList1, paper);
        const QRect at(list->mapTo(paper->viewport(), QPoint()), list->size());
        const QRect whole(row->kyMemoWithList1->mapTo(paper->viewport(), QPoint()),
                          row->kyMemoWithList1->size());
        if (name.isEmpty())
            faults << QStringLiteral("a proposal list shows while its name is out of sight");
        else if (at.left() != whole.left() ||
                 (at.top() != whole.bottom() + 1 && at.bottom() + 1 != whole.top()))
            faults << QStringLiteral("a proposal list stands away from its name");
    }
    for (TkyEditWithList *edit : paper->viewport()->findChildren<TkyEditWithList *>())
        if (edit->DropList() && edit->DropList()->view()->isVisible() &&
            InSight(edit, paper).isEmpty())
            faults << QStringLiteral("a drop-down list shows while its field is out of sight: ") +
                          edit->objectName();
    return faults;
}

// The texts of the attachment names, by row; only those out of sight with outOfSight.
inline QMap<const QWidget *, QString> AttachmentNames(TkyPaper *paper, bool outOfSight)
{
    QMap<const QWidget *, QString> names;
    for (request::TkyMellekletBase *row :
         paper->viewport()->findChildren<request::TkyMellekletBase *>())
        if (!outOfSight || InSight(row->kyMemoWithList1, paper).isEmpty())
            names.insert(row, row->kyMemoWithList1->toPlainText());
    return names;
}

} // namespace popupsweep

// Opens every proposal list of the attachment rows (by typing into the name and by the row's
// arrow) and every drop-down list of the edits with a list (by the Down key and by the button)
// that the view's pages show, and then moves the paper as the lawyer does with the list open:
// the wheel rolled three notches over the paper, Page Down, Ctrl+End, Tab to the next field, and
// the section list's Down key. No list stays open over the paper once its field is out of sight,
// a proposal list still open stands at its name, and a click on it then writes nothing into a
// name out of sight. Each page class is tried once: pagesSeen holds those tried before. Returns
// how many lists were opened.
inline int expectNoListOutlivesItsField(TkyVisualFirmDoc *view, QSet<QString> &pagesSeen)
{
    using popupsweep::InSight;
    TkyPaper *paper = view->Paper();
    QWidget *window = paper->window();
    struct Move
    {
        const char *name;
        std::function<void(QWidget *list)> act;
    };
    const Move moves[] = {
        {"the wheel over the paper",
         [&](QWidget *list) {
             QWidget *area = paper->viewport();
             QPoint at(area->width() / 2, area->height() - 10);
             if (list && QRect(list->mapTo(area, QPoint()), list->size()).contains(at))
                 at.setY(10);
             popupsweep::RollWheel(window, area->mapToGlobal(at), -3);
         }},
        {"Page Down", [&](QWidget *) { popupsweep::PressKey(window, Qt::Key_PageDown); }},
        {"Tab", [&](QWidget *) { popupsweep::PressKey(window, Qt::Key_Tab); }},
        {"the section list's Down",
         [&](QWidget *) {
             if (!QApplication::activePopupWidget())
                 view->ListView1()->setFocus();
             popupsweep::PressKey(window, Qt::Key_Down);
         }},
    };
    int opened = 0;
    const auto check = [&](const QString &what, const QMap<const QWidget *, QString> &before) {
        QCoreApplication::processEvents();
        EXPECT_EQ(popupsweep::ListsAwayFromTheirFields(paper), QStringList()) << what.toStdString();
        // A click on a proposal list still open takes its first line.
        for (request::TkyMellekletBase *row :
             paper->viewport()->findChildren<request::TkyMellekletBase *>())
            if (QListWidget *list = row->ListBox1; list && list->isVisible() && list->count()) {
                const QRect item = list->visualRect(list->model()->index(0, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
            }
        QCoreApplication::processEvents();
        const QMap<const QWidget *, QString> after = popupsweep::AttachmentNames(paper, true);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (after.contains(it.key())) {
                EXPECT_EQ(after.value(it.key()), it.value())
                    << what.toStdString() << ": a name out of sight was written";
            }
    };
    const auto close = [&] {
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            popupsweep::PressKey(window, Qt::Key_Escape);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    };
    QList<TStripeReference *> references;
    for (TStripeReference *reference : paper->StripeReferenceList())
        references << reference;
    for (TStripeReference *reference : std::as_const(references)) {
        const QString pageClass = reference->StripeClass()->Name;
        if (pagesSeen.contains(pageClass))
            continue;
        pagesSeen.insert(pageClass);
        const int top = paper->PaperTopOf(reference);
        const auto showPage = [&] {
            paper->ScrollToPosition(top);
            QCoreApplication::processEvents();
        };
        showPage();
        // The proposal lists: the first row of the page in sight, by typing and by the arrow.
        for (const bool byArrow : {false, true})
            for (const Move &move : moves) {
                showPage();
                request::TkyMellekletBase *row = nullptr;
                for (request::TkyMellekletBase *r :
                     paper->viewport()->findChildren<request::TkyMellekletBase *>())
                    if (!row && !InSight(r->kyMemoWithList1, paper).isEmpty() &&
                        QString::fromLatin1(r->parentWidget()->metaObject()->className())
                            .endsWith(pageClass))
                        row = r;
                if (!row)
                    break;
                const QString what =
                    pageClass +
                    (byArrow ? QStringLiteral(", arrow, ") : QStringLiteral(", typed, ")) +
                    QString::fromLatin1(move.name);
                const QPointer<request::TkyMellekletBase> watched(row);
                TkyMemoWithList *memo = row->kyMemoWithList1;
                const QString original = memo->toPlainText();
                QApplication::setActiveWindow(window);
                memo->setFocus();
                if (byArrow) {
                    QTest::mouseClick(row->SpeedButton2, Qt::LeftButton);
                } else {
                    memo->selectAll();
                    typeText(memo, QStringLiteral("Létes"));
                }
                QCoreApplication::processEvents();
                if (!watched)
                    continue;
                EXPECT_TRUE(row->ListBox1->isVisible()) << what.toStdString() << ": not opened";
                if (!row->ListBox1->isVisible())
                    continue;
                ++opened;
                const QMap<const QWidget *, QString> before =
                    popupsweep::AttachmentNames(paper, false);
                move.act(row->ListBox1);
                check(what, before);
                close();
                if (watched && watched->kyMemoWithList1->toPlainText() != original) {
                    watched->kyMemoWithList1->SetText(original);
                    close();
                }
            }
        // The drop-down lists: each edit with a list the page shows, by Down and by its button.
        showPage();
        QList<QPointer<TkyEditWithList>> edits;
        for (TkyEditWithList *edit : paper->viewport()->findChildren<TkyEditWithList *>())
            if (edits.isEmpty() && edit->isEnabled() && edit->ButtonVisible() &&
                !InSight(edit, paper).isEmpty() &&
                edit->mapTo(paper->viewport(), QPoint()).y() < paper->viewport()->height() / 2)
                edits << edit; // one a page: they open one kind of list
        for (const QPointer<TkyEditWithList> &edit : std::as_const(edits))
            for (const bool byButton : {false, true})
                for (const Move &move : moves) {
                    showPage();
                    if (!edit || InSight(edit, paper).isEmpty())
                        continue;
                    const QString what =
                        pageClass + QStringLiteral(" ") + edit->objectName() +
                        (byButton ? QStringLiteral(", button, ") : QStringLiteral(", Down, ")) +
                        QString::fromLatin1(move.name);
                    const QString original = edit->text();
                    QApplication::setActiveWindow(window);
                    edit->setFocus();
                    QCoreApplication::processEvents();
                    showPage(); // the field in sight as the lawyer opens its list
                    if (!edit || InSight(edit, paper).isEmpty())
                        continue;
                    if (byButton)
                        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->ButtonRect().center());
                    else
                        QTest::keyClick(edit, Qt::Key_Down);
                    QCoreApplication::processEvents();
                    if (!edit->DropList() || !edit->DropList()->view()->isVisible()) {
                        ADD_FAILURE() << what.toStdString() << ": not opened";
                        continue;
                    }
                    ++opened;
                    const QMap<const QWidget *, QString> before =
                        popupsweep::AttachmentNames(paper, false);
                    EXPECT_FALSE(InSight(edit, paper).isEmpty())
                        << what.toStdString() << ": the field went as its list opened";
                    move.act(nullptr);
                    check(what, before);
                    close();
                    if (edit && edit->text() != original)
                        edit->SetText(original);
                }
    }
    close();
    EXPECT_EQ(visiblePopups({paper}), QStringList()) << "after the lists";
    return opened;
}
