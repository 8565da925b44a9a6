#pragma once

#include "framework/xml/dom.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace request {
class TkyAddress;
}

namespace shell {

class ClientBase;

enum TkyClientBaseFormMode { bfmNone, bfmEditChoice, bfmEditEdit, bfmAdd, bfmDelete };

// The client base's entries of one kind, added, edited and deleted directly. The natural-person
// and the firm dialogs share this design; they differ in the entry element, the block and the
// checks. The base file changes only through ClientBase::Save; any other close reloads it.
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

    // Shows the dialog modally; tests answer it in place of a user.
    std::function<int(QDialog *dialog)> ExecModal;

    QComboBox *kyEditWithList1; // the entries of the dialog's kind
    QWidget *Block;             // the bottom panel's block
    QPushButton *Button1;       // OK
    QPushButton *Button2;       // Mégse

protected:
    TClientBaseDialog(ClientBase &clientBase, const QString &entryName, QWidget *parent);

    // A text field bound to a path of children under the entry ("CégAzonosító/Név").
    QLineEdit *AddField(const QString &caption, const QString &path);
    request::TkyAddress *AddAddress(const QString &caption, const QString &path, bool hungarian);
    QCheckBox *AddCheck(const QString &caption, const QString &path);
    void FillBlock(const xml::Node &entry);
    void WriteBlock(const xml::Node &entry) const;
    QString FieldText(const QString &path) const;
    QString AddressPlace(const QString &path) const;

    virtual QString DisplayText(const xml::Node &entry) const = 0;
    virtual bool CanSave() const = 0; // the required-data check
    virtual void ShowDataRequired() const = 0;
    virtual void ShowAlreadyPresent() const = 0;
    virtual QWidget *FirstField() const = 0;

    ClientBase &FClientBase;
    xml::Node FXMLRoot;
    xml::Node FXMLNode;
    TkyClientBaseFormMode FMode = bfmNone;

private:
    struct Binding
    {
        QString Path;
        QLineEdit *Edit = nullptr;
        request::TkyAddress *Address = nullptr;
        QCheckBox *Check = nullptr;
    };
    void SetBlockEditable();

    QString FEntryName;
    QWidget *FTopPanel;
    std::vector<Binding> FBindings;
};

class TkyClientBaseForm : public TClientBaseDialog
{
    Q_OBJECT
public:
    explicit TkyClientBaseForm(ClientBase &clientBase, QWidget *parent = nullptr);

    QLineEdit *EdtNév;
    QLineEdit *EdtSzületésiIdő;
    QLineEdit *EdtSzületésiHely;
    QLineEdit *EdtAnyjaNeve;
    QLineEdit *EdtAdóazonosítóJel;
    QLineEdit *EdtKülföldiAdóazonosítóJel;
    QLineEdit *EdtOrszág;
    request::TkyAddress *HungarianAddress;
    request::TkyAddress *ForeignAddress;

protected:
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

    QLineEdit *EdtCégjegyzékszám;
    QLineEdit *EdtNyilvántartásiSzám;
    QLineEdit *EdtKülföldiNyilvántartásiSzám;
    QLineEdit *EdtKülföldiNyilvántartóHatóságNeve;
    QLineEdit *EdtEUID;
    QCheckBox *ChkNincsEUID;
    QLineEdit *EdtNév;
    request::TkyAddress *Address;
    QLineEdit *EdtAdószám;
    QLineEdit *EdtKülföldiAdószám;
    QLineEdit *EdtOrszág;

protected:
    QString DisplayText(const xml::Node &entry) const override;
    bool CanSave() const override;
    void ShowDataRequired() const override;
    void ShowAlreadyPresent() const override;
    QWidget *FirstField() const override;
};

} // namespace shell
