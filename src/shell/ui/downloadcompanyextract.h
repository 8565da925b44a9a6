#pragma once

#include "shell/services/companyextract.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace shell {

class IShellOpener;

// The company registration number in three digit-only edits: court (2), company form (2) and
// serial number (6). OK only with all ten digits; a full edit passes the focus on.
class TFrmCszRequest : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmCszRequest(QWidget *parent);
    QString RegistrationNumber() const; // the three edits joined
    QLineEdit *Edit(int index) const { return FEdits[index]; }
    QPushButton *OKButton() const { return FOK; }

private:
    void Update();
    QLineEdit *FEdits[3] = {};
    QPushButton *FOK = nullptr;
};

// The sections of the extract to buy, grouped under headers that cannot be ticked. Keeps its
// ticks between the rounds of the download.
class TfrmSectionSelector : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSectionSelector(QWidget *parent);
    bool LoadFromXMLStream(const QByteArray &xmlStream);
    // The ticked sections' values joined with "&".
    QString FResult() const;

    QListWidget *List() const { return FList; }
    QLabel *CompanyLabel() const { return FCompany; }
    QPushButton *OKButton() const { return FOK; }
    void SetAllTicked(bool ticked); // the two bitmap buttons

private:
    void Update();
    QListWidget *FList = nullptr;
    QLabel *FCompany = nullptr;
    QPushButton *FOK = nullptr;
};

// The notice shown before a download for a new change-registration request. Frees itself when
// closed; the link opens the user guide on the product server.
class TfrmDownloadSaveWarning : public QDialog
{
    Q_OBJECT
public:
    TfrmDownloadSaveWarning(IShellOpener *opener, QWidget *parent);
    static QString GuideURL();
    QLabel *Link() const { return FLink; }

private:
    QLabel *FLink = nullptr;
};

// The whole download dialogue; true when the extract arrived in stream.
bool DownloadCompanyExtract(QByteArray &stream, const QString &lawyerName, const QString &chamberId,
                            QWidget *mainWindow);

} // namespace shell
