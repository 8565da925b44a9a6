#pragma once

#include "framework/xml/dom.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class TkyDocument;
class TkyNodeHandler;

namespace request {
class TkyNemTermSzemelyXAdo;
class TkyPartyBlock;
class TkyTermSzemelyXSzuletesiIdoAdo;
} // namespace request

namespace shell {

class ClientBase;

enum TkyClientBaseFormMode { bfmNone, bfmEditChoice, bfmEditEdit, bfmAdd, bfmDelete };

// The client base's entries of one kind, added, edited and deleted directly. The natural-person
// and the firm dialogs share this design; they differ in the entry element, the block and the
// checks. The bottom panel is the request editor's block for the kind: it is bound, as the
// request pages bind it, to a copy of the entry in a document of its own, and OK writes that
// copy back into the entry. The base file changes only through ClientBase::Save; any other close
// reloads it.
class TClientBaseDialog : public QDialog
{
    Q_OBJECT
public:
    ~TClientBaseDialog() override;

    void SetEditModeChoice();
    void SetAddMode();
    void SetDeleteMode();
    void SetEditModeEdit();
    TkyClientBaseFormMode Mode() const { return FMode; }
    void FillEditList();
    // Chooses a line of the list, as the user does.
    void ChooseLine(int index);
    void OkClicked();
    void reject() override;
    int ShowModal(); // FillEditList, then modal
    xml::Node XMLNode() const { return FXMLNode; }
    // The copy of the entry the block is bound to; null while the block is unbound.
    xml::Node BoundCopy() const;

    // Shows the dialog modally; tests answer it in place of a user.
    std::function<int(QDialog *dialog)> ExecModal;

    QComboBox *kyEditWithList1;    // the entries of the dialog's kind
    request::TkyPartyBlock *Block; // the bottom panel's block
    QPushButton *Button1;          // OK
    QPushButton *Button2;          // Mégse

protected:
    // Takes the block (made without a parent) into the bottom panel.
    TClientBaseDialog(ClientBase &clientBase, const QString &entryName,
                      request::TkyPartyBlock *block, QWidget *parent);

    // Binds the block to a fresh copy of the entry.
    void FillBlock(const xml::Node &entry);
    // Writes the copy the block edits into the entry, creating missing children.
    void WriteBlock(const xml::Node &entry) const;

    // The party's handler built under the copy's root, and the element of it that stands for
    // the entry.
    virtual TkyNodeHandler *BuildParty(TkyNodeHandler *root) const = 0;
    virtual xml::Node CopyOf(TkyNodeHandler *party) const = 0;
    // Binds the block to the party built from entry; and writes what the block shows beside the
    // party's handlers into the entry.
    virtual void BindBlock(TkyNodeHandler *party, const xml::Node &entry) = 0;
    virtual void WriteUnbound(const xml::Node &entry) const;

    virtual QString DisplayText(const xml::Node &entry) const = 0;
    virtual bool CanSave() const = 0; // the required-data check of the written entry
    virtual void ShowDataRequired() const = 0;
    virtual void ShowAlreadyPresent() const = 0;
    virtual QWidget *FirstField() const = 0;

    ClientBase &FClientBase;
    xml::Node FXMLRoot;
    xml::Node FXMLNode;
    TkyClientBaseFormMode FMode = bfmNone;

private:
    void UnbindBlock();
    void SetBlockEditable();

    QString FEntryName;
    QWidget *FTopPanel;
    std::unique_ptr<TkyDocument> FCopy; // the document of the entry's copy
    TkyNodeHandler *FParty = nullptr;   // owned by FCopy
};

class TkyClientBaseForm : public TClientBaseDialog
{
    Q_OBJECT
public:
    explicit TkyClientBaseForm(ClientBase &clientBase, QWidget *parent = nullptr);

    request::TkyTermSzemelyXSzuletesiIdoAdo *kyTermSzemelyXSzuletesiIdoAdo1;

protected:
    TkyNodeHandler *BuildParty(TkyNodeHandler *root) const override;
    xml::Node CopyOf(TkyNodeHandler *party) const override;
    void BindBlock(TkyNodeHandler *party, const xml::Node &entry) override;
    void WriteUnbound(const xml::Node &entry) const override;
    QString DisplayText(const xml::Node &entry) const override;
    bool CanSave() const override;
    void ShowDataRequired() const override;
    void ShowAlreadyPresent() const override;
    QWidget *FirstField() const override;
};

class TkyClientBaseNTForm : public TClientBaseDialog
{
    Q_OBJECT
public:
    explicit TkyClientBaseNTForm(ClientBase &clientBase, QWidget *parent = nullptr);

    request::TkyNemTermSzemelyXAdo *kyNemTermSzemelyXAdo1;

protected:
    TkyNodeHandler *BuildParty(TkyNodeHandler *root) const override;
    xml::Node CopyOf(TkyNodeHandler *party) const override;
    void BindBlock(TkyNodeHandler *party, const xml::Node &entry) override;
    QString DisplayText(const xml::Node &entry) const override;
    bool CanSave() const override;
    void ShowDataRequired() const override;
    void ShowAlreadyPresent() const override;
    QWidget *FirstField() const override;
};

} // namespace shell
