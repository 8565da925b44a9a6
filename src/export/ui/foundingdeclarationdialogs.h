#pragma once

#include "export/ui/exportchoicedialog.h"

#include <functional>

class TkyNodeHandler;

namespace founding {
class TLétesítőOkirat;
}

// The choice dialogs of the declarations written from a Kft or single-member Kft founding document:
// the managing director who signs, the chairman of the founding meeting, the person who gives the
// warrant. The entries carry the model's handlers (the dialogs only read the model); on OK the
// dialog has its document written, saved and opened.
class TkyLOChoiceDialog : public TkyExportChoiceDialog
{
    Q_OBJECT
public:
    TkyLOChoiceDialog(QWidget *parent, const QString &caption);

    const founding::TLétesítőOkirat *LétesítőOkirat() const { return FLétesítőOkirat; }
    void SetLétesítőOkirat(const founding::TLétesítőOkirat *value) { FLétesítőOkirat = value; }

    // The handler of the selected entry; null when none is selected.
    const TkyNodeHandler *SelectedHandler(const QComboBox *list) const;

    // Called before each entry is added while a list is filled; a fault it raises stands for a
    // fault while reading the model. For tests.
    static std::function<void()> &FillSeam();

protected:
    void ClearHandlers(QComboBox *list);
    void AddHandler(QComboBox *list, const QString &text, const TkyNodeHandler *handler);
    // The managing directors with a natural-person name, in document order (type 2 or 3, or the
    // single-member deed alone); a fault while reading empties the list.
    void FillManagerList(QComboBox *list, bool singleMemberOnly = false);
    // Saves and opens a generated document; an empty text is never offered for saving.
    bool SaveAndOpenDocument(const QString &rtf);

    const founding::TLétesítőOkirat *FLétesítőOkirat = nullptr; // not owned

private:
    QHash<const QComboBox *, QList<const TkyNodeHandler *>> FHandlers;
};

// The members list, the deposit and the non-cash contribution declaration: the managing director.
class TkyManagerChoiceDialog : public TkyLOChoiceDialog
{
    Q_OBJECT
public:
    explicit TkyManagerChoiceDialog(QWidget *parent = nullptr);
    void InitForm() override;

    QComboBox *cbxUgyvezeto = nullptr;
};

class TkyMembersList_Kft : public TkyManagerChoiceDialog
{
    Q_OBJECT
public:
    using TkyManagerChoiceDialog::TkyManagerChoiceDialog;
    bool Generate() override; // the Kft's or the single-member Kft's list, by the document's type
};

class TkyDeposit_Kft : public TkyManagerChoiceDialog
{
    Q_OBJECT
public:
    using TkyManagerChoiceDialog::TkyManagerChoiceDialog;
    bool Generate() override;
};

class TkyApport_Kft : public TkyManagerChoiceDialog
{
    Q_OBJECT
public:
    explicit TkyApport_Kft(QWidget *parent = nullptr);
    bool Generate() override;
};

// The founding minutes of a Kft: the chairman (a natural-person member) and the director.
class TkyFoundingDecisions_Kft : public TkyLOChoiceDialog
{
    Q_OBJECT
public:
    explicit TkyFoundingDecisions_Kft(QWidget *parent = nullptr);
    void InitForm() override;
    bool Generate() override;

    QComboBox *cbxElnok = nullptr;
    QComboBox *cbxUgyvezeto = nullptr;
};

// The founder's decision of a single-member Kft: the director.
class TkyFoundingDecisions_eKft : public TkyLOChoiceDialog
{
    Q_OBJECT
public:
    explicit TkyFoundingDecisions_eKft(QWidget *parent = nullptr);
    void InitForm() override;
    bool Generate() override;

    QComboBox *cbxUgyvezeto = nullptr;
};

// The warrant: a natural-person member, or the founder; never a director. Its list has no guard:
// a fault while filling it reaches the caller.
class TkyFoundingWarrant_LO : public TkyLOChoiceDialog
{
    Q_OBJECT
public:
    explicit TkyFoundingWarrant_LO(QWidget *parent = nullptr);
    void InitForm() override;
    bool Generate() override;

    QComboBox *cbxCegjegyzesreJogosult = nullptr;
};

// The five commands of an open founding document.
enum class TFoundingDeclarationKind { MembersList, Deposit, Apport, FoundingDecisions, Warrant };

// Runs one command on a Kft or single-member Kft founding document (nothing for other types): its
// dialog over the main window (shown only when there is a choice), the document, the save dialog
// (or the given sink) and the desktop's "open". Errors are shown, never thrown. True when a file
// was written.
bool RunFoundingDeclaration(TFoundingDeclarationKind kind,
                            const founding::TLétesítőOkirat &document, const TLawyer &lawyer,
                            QWidget *mainWindow, IRTFDocumentSink *sink = nullptr);
