#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

class QAction;
class QPoint;
class QWidget;

// An edit whose paste follows rules of its own (a number edit) rather than inserting the
// clipboard as it is. The edit menu pastes through it.
class IkyPasteTarget
{
public:
    virtual ~IkyPasteTarget() = default;
    virtual void PasteFromClipboard() = 0;
};

// The popup menu of an input control with the changed-mark commands: the usual edit items, then
// "Kiemelés" and "Kiemelés megszüntetése", which the owning control hooks to its Változott mark.
// The edit items act on CustomEdit, a QLineEdit or a QPlainTextEdit.
class TdmHighlighter : public QObject
{
    Q_OBJECT
public:
    // menuParent gives the menu its style; the highlighter owns the menu either way.
    explicit TdmHighlighter(QWidget *menuParent = nullptr);
    ~TdmHighlighter() override;

    // Hides the edit items (everything above "Kiemelés") when on.
    bool ShortMenu() const { return FShortMenu; }
    void SetShortMenu(bool value);
    QWidget *CustomEdit() const { return FCustomEdit; }
    // Also switches ShortMenu off for an edit and on for none.
    void SetCustomEdit(QWidget *value);
    // Enables "Kiemelés" when false and "Kiemelés megszüntetése" when true.
    bool Highlighted() const { return FHighlighted; }
    void SetHighlighted(bool value);

    // Enables the edit items for the edit's undo history, selection, text and the clipboard. Runs
    // before the menu shows.
    void pmHighlighterPopup();
    void Popup(const QPoint &globalPosition);

    void miUndoClick();
    void miCutClick();
    void miCopyClick();
    void miPasteClick();
    void miDeleteClick();
    void miSelectAllClick();

    QMenu *pmHighlighter() const { return FMenu; }
    QAction *miUndo;
    QAction *N1;
    QAction *miCut;
    QAction *miCopy;
    QAction *miPaste;
    QAction *miDelete;
    QAction *N2;
    QAction *miSelectAll;
    QAction *N3;
    QAction *miHighlight;
    QAction *miNoHighlight;

private:
    bool EditItemsActive() const { return !FShortMenu && FCustomEdit; }

    QPointer<QMenu> FMenu; // owned; a QPointer in case menuParent dies first
    bool FShortMenu = true;
    QPointer<QWidget> FCustomEdit; // not owned
    bool FHighlighted = false;
};
