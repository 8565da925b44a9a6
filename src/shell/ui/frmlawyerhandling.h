#pragma once

#include "framework/controls/kyeditwithlist.h" // the settlement field, read by the exports
#include "framework/paper/documentview.h"
#include "framework/xml/dom.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace shell {

class StoredSettings;

// The lawyers of the settings ("Ügyvédek") and the current lawyer: edit, add, delete and choose.
// The main window keeps one instance for the whole run.
class TFrmLawyerHandling : public QDialog
{
    Q_OBJECT
public:
    enum TFrmMode { fmEdit, fmAdd, fmDelete, fmApply };

    explicit TFrmLawyerHandling(StoredSettings &settings, QWidget *parent = nullptr);
    ~TFrmLawyerHandling() override;

    int ShowModalInMode(TFrmMode mode);
    void SetMode(TFrmMode value);
    TFrmMode Mode() const { return FMode; }
    void RefreshCbLawyers();
    // The chosen lawyer's fields as the lawyer command writes them into a document.
    TDocumentLawyer DocumentLawyer() const;

    QString LawyerName() const;
    QString KASZ() const;
    QString Address() const;
    QString City() const;
    xml::Node XMLNode() const { return FXMLNode; }

    // The list's change handler: fills the fields from the chosen lawyer or clears them.
    void CbLawyersChange();
    // OK (or its first click in edit mode) and Cancel, as the buttons do.
    void OkClicked();
    void reject() override;
    // The settings are about to be freed: the dialog lets go of their nodes.
    void ForgetSettings();

    // Shows the dialog modally; tests answer it in place of a user.
    std::function<int(TFrmLawyerHandling *dialog)> ExecModal;

    // The controls, by the names the commands use.
    QComboBox *CbLawyers;
    QLineEdit *EdtName;
    QLineEdit *EdtEmail;
    QLineEdit *EdtTelefon;
    QLineEdit *EdtMunkáltató;
    QLineEdit *EdtKASZ;
    QLineEdit *EdtIrsz;
    TkyEditWithList *EdtWLVaros; // filled from a typed postal code, as on the request pages
    QLineEdit *EdtUtca;
    QLineEdit *EdtHsz;
    QLineEdit *EdtÉpület;
    QLineEdit *EdtEmelet;
    QLineEdit *EdtAjtó;
    QPushButton *BtnOK;
    QPushButton *BtnCancel;

private:
    void SetFieldsEditable(bool editable, bool nameAndKASZ);
    void FillFields(const xml::Node &lawyer);
    void WriteFields(const xml::Node &lawyer) const;
    xml::Node SelectedLawyer() const;
    bool CloseWithOK();
    void AfterClose();
    QString DisplayName(const xml::Node &lawyer) const;

    StoredSettings &FSettings;
    xml::Node FXMLUgyvedekNode;
    xml::Node FXMLNode;
    TFrmMode FMode = fmApply;
    bool FEditUnlocked = false;
};

} // namespace shell
