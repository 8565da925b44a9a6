/*
 * Keeps one context menu that serves both a text edit and a control's highlight marking. With an
 * edit set, the menu shows the editing items above the two highlight items; without one, only the
 * highlight items remain. The editing items are enabled or disabled each time the menu is about to
 * show, and their slots act on the edit through onEdit, which picks the right edit class.
 */
#include "framework/controls/dmhighlighter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Calls action with the edit as a QLineEdit or as a QPlainTextEdit, whichever it is; nothing
// happens for any other widget.
template<typename Action>
void onEdit(QWidget *edit, Action &&action)
{
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        action(line);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(edit))
        action(plain);
}

} // namespace

TdmHighlighter::TdmHighlighter(QWidget *menuParent)
    : FMenu(new QMenu(menuParent))
{
    miUndo = FMenu->addAction(u"Visszavonás"_s, this, &TdmHighlighter::miUndoClick);
    N1 = FMenu->addSeparator();
    miCut = FMenu->addAction(u"Kivágás"_s, this, &TdmHighlighter::miCutClick);
    miCopy = FMenu->addAction(u"Másolás"_s, this, &TdmHighlighter::miCopyClick);
    miPaste = FMenu->addAction(u"Beillesztés"_s, this, &TdmHighlighter::miPasteClick);
    miDelete = FMenu->addAction(u"Törlés"_s, this, &TdmHighlighter::miDeleteClick);
    N2 = FMenu->addSeparator();
    miSelectAll =
        FMenu->addAction(u"Az összes kijelölése"_s, this, &TdmHighlighter::miSelectAllClick);
    N3 = FMenu->addSeparator();
    // These two get no slot here; SetHighlighted only decides which of them can be chosen.
    miHighlight = FMenu->addAction(u"Kiemelés"_s);
    miNoHighlight = FMenu->addAction(u"Kiemelés megszüntetése"_s);
    connect(FMenu, &QMenu::aboutToShow, this, &TdmHighlighter::pmHighlighterPopup);
    // Starts as the short menu of a control that is not marked.
    FShortMenu = false;
    // Differs from the value just stored, so the call gets past its early return and really hides
    // the items.
    SetShortMenu(true);
    SetHighlighted(false);
}

TdmHighlighter::~TdmHighlighter()
{
    // Deleting the menu also takes it out of its parent's children, so the parent does not delete
    // it again.
    delete FMenu.data();
}

void TdmHighlighter::SetShortMenu(bool value)
{
    if (FShortMenu == value)
        return;
    FShortMenu = value;
    for (QAction *item : {miUndo, N1, miCut, miCopy, miPaste, miDelete, N2, miSelectAll, N3})
        item->setVisible(!value);
}

void TdmHighlighter::SetCustomEdit(QWidget *value)
{
    FCustomEdit = value;
    SetShortMenu(value == nullptr);
}

// Exactly one of the two items is enabled, so a mark can be set only when missing and removed only
// when present.
void TdmHighlighter::SetHighlighted(bool value)
{
    FHighlighted = value;
    miHighlight->setEnabled(!value);
    miNoHighlight->setEnabled(value);
}

void TdmHighlighter::pmHighlighterPopup()
{
    if (!EditItemsActive())
        return;
    bool canUndo = false;
    int selectionLength = 0;
    int textLength = 0;
    onEdit(FCustomEdit, [&](auto *edit) {
        // The lambda is compiled once for each edit class, and the two lack each other's calls, so
        // the choice must be made at compile time.
        if constexpr (std::is_same_v<decltype(edit), QLineEdit *>) {
            canUndo = edit->isUndoAvailable();
            selectionLength = int(edit->selectedText().size());
            textLength = int(edit->text().size());
        } else {
            canUndo = edit->document()->isUndoAvailable();
            selectionLength = int(edit->textCursor().selectedText().size());
            textLength = edit->document()->characterCount() - 1; // without the closing paragraph
        }
    });
    miUndo->setEnabled(canUndo);
    miCut->setEnabled(selectionLength > 0);
    miCopy->setEnabled(selectionLength > 0);
    miDelete->setEnabled(selectionLength > 0);
    miPaste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    // With 3 characters, a selection of 2 leaves the item enabled; with all 3 selected there is
    // nothing more to select.
    miSelectAll->setEnabled(textLength > 0 && selectionLength < textLength);
}

void TdmHighlighter::Popup(const QPoint &globalPosition)
{
    FMenu->popup(globalPosition);
}

void TdmHighlighter::miUndoClick()
{
    if (EditItemsActive())
        onEdit(FCustomEdit, [](auto *edit) { edit->undo(); });
}

void TdmHighlighter::miCutClick()
{
    if (EditItemsActive())
        onEdit(FCustomEdit, [](auto *edit) { edit->cut(); });
}

void TdmHighlighter::miCopyClick()
{
    if (EditItemsActive())
        onEdit(FCustomEdit, [](auto *edit) { edit->copy(); });
}

void TdmHighlighter::miPasteClick()
{
    if (!EditItemsActive())
        return;
    // An edit with its own way of pasting takes precedence over the plain paste of its base class.
    if (auto *target = dynamic_cast<IkyPasteTarget *>(FCustomEdit.data()))
        target->PasteFromClipboard();
    else
        onEdit(FCustomEdit, [](auto *edit) { edit->paste(); });
}

void TdmHighlighter::miDeleteClick()
{
    if (!EditItemsActive())
        return;
    onEdit(FCustomEdit, [](auto *edit) {
        // del() removes the selection, or the next character when there is none; the popup enables
        // this item only while something is selected. For the plain text edit a copy of the cursor
        // is enough, since it changes the same document.
        if constexpr (std::is_same_v<decltype(edit), QLineEdit *>)
            edit->del();
        else
            edit->textCursor().removeSelectedText();
    });
}

void TdmHighlighter::miSelectAllClick()
{
    if (EditItemsActive())
        onEdit(FCustomEdit, [](auto *edit) { edit->selectAll(); });
}

#include "moc_dmhighlighter.cpp"
