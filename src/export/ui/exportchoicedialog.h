#pragma once

#include "export/placeholders.h"

#include "framework/xml/dom.h"

#include <QDialog>
#include <QList>

#include <memory>

class IRTFDocumentSink;
class QComboBox;
class QFormLayout;
class QPushButton;

// The common frame of the export choice dialogs: one or two labelled drop-down lists whose entries
// carry a DOM node each, an OK button (default, disabled until the choices allow it) and a cancel
// button. A dialog of this kind lives for one command, run by RunExportChoiceDialog: InitForm
// fills the lists, the dialog is shown only when ChoicesAvailable, and Generate writes the
// document after OK. The dialogs only read the documents they are given.
class TkyExportChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    TkyExportChoiceDialog(QWidget *parent, const QString &caption);
    ~TkyExportChoiceDialog() override;

    // Fills the lists, selects the first entry of each list that has one, and sets OK.
    virtual void InitForm() = 0;
    // False when there is nothing to choose (every list holds exactly one entry): the caller
    // then generates without showing the dialog. An empty list counts as a choice.
    virtual bool ChoicesAvailable() const;
    // Enables OK exactly when every list has a selection.
    virtual void UpdateOKButton();
    // Builds the document from the selections, asks for the file and opens it; false when
    // nothing was written (a question answered No, the save cancelled). Throws Exception.
    virtual bool Generate() = 0;

    // Where the document goes; the dialog's own save dialog unless one is set (not owned).
    void SetSink(IRTFDocumentSink *sink);

    // The drafting lawyer, copied in by the caller.
    TLawyer Lawyer;

    QPushButton *OKButton() const { return FOK; }
    QPushButton *CancelButton() const { return FCancel; }
    const QList<QComboBox *> &Lists() const { return FLists; }

    // The entries of a list: texts as shown and their nodes, in list order.
    int EntryCount(const QComboBox *list) const;
    xml::Node EntryNode(const QComboBox *list, int index) const;
    // The node of the selected entry; null when none is selected.
    xml::Node SelectedNode(const QComboBox *list) const;

protected:
    // A drop-down list under the ones made before, with its label.
    QComboBox *AddList(const QString &label, const QString &objectName);
    void ClearEntries(QComboBox *list);
    void AddEntry(QComboBox *list, const QString &text, const xml::Node &node);
    // Selects the first entry when there is one, none otherwise.
    void SelectFirst(QComboBox *list);
    // The save-and-open step with the dialog's sink; false when the user cancelled.
    bool SaveAndOpen(const QString &rtf);

private:
    QFormLayout *FForm = nullptr;
    QPushButton *FOK = nullptr;
    QPushButton *FCancel = nullptr;
    QList<QComboBox *> FLists;
    QList<QList<xml::Node>> FNodes; // by list, by entry
    std::unique_ptr<IRTFDocumentSink> FOwnSink;
    IRTFDocumentSink *FSink = nullptr; // not owned unless it is FOwnSink
};

// The protocol of one export command, once the command applies: InitForm; a modal run (RunModal)
// when ChoicesAvailable, else OK at once; Generate after OK. A fault is shown to the user, never
// thrown. True when a document was written.
bool RunExportChoiceDialog(TkyExportChoiceDialog &dialog);
