#pragma once

#include "export/placeholders.h"

#include "framework/kytypes.h"
#include "framework/xml/dom.h"

#include <QDialog>

#include <memory>

class IRTFDocumentSink;
class QListWidget;
class QPushButton;
class QToolButton;

// Chooses the persons of a request for one kind of officer declaration: every live person with a
// template, sorted, all ticked. After OK the caller runs the generate operation of the kind, which
// writes one declaration per ticked person, joins them and saves and opens the file.
class TkyPersonCheckList : public QDialog
{
    Q_OBJECT
public:
    explicit TkyPersonCheckList(QWidget *parent = nullptr);
    ~TkyPersonCheckList() override;

    // The request's DOM (not owned; it must outlive the dialog). Setting it also sets Cégforma.
    xml::Document *XML() const { return FXML; }
    void SetXML(xml::Document *document);
    TFirmTypeID Cégforma() const { return FCégforma; }
    void SetCégforma(TFirmTypeID value) { FCégforma = value; }
    // Where the generated document goes; the dialog's own Qt sink unless one is set (not owned).
    void SetSink(IRTFDocumentSink *sink);

    void FillChecklistForGt23();
    void FillChecklistForElected();
    void FillChecklistForSupervisor();
    // False when nothing was written: cancelled, or an error that was shown to the user.
    bool GenerateGt23();
    bool GenerateElected();
    bool GenerateSupervisor();

    void BitBtn1Click(); // tick all
    void BitBtn2Click(); // untick all
    void CheckListBox1ClickCheck();

    TLawyer Lawyer;

    QListWidget *CheckListBox1 = nullptr; // owned by the dialog, as are the buttons
    QToolButton *BitBtn1 = nullptr;
    QToolButton *BitBtn2 = nullptr;
    QPushButton *Button1 = nullptr; // OK
    QPushButton *Button2 = nullptr; // Mégse

private:
    using TChoice = QString (*)(const xml::Node &, TFirmTypeID);
    using TGenerator = QString (*)(const xml::Node &, TFirmTypeID, const TLawyer &);
    void Fill(const QString &section, TChoice choice);
    bool Generate(TGenerator generator);

    xml::Document *FXML = nullptr; // not owned
    TFirmTypeID FCégforma = 0;
    QList<xml::Node> FItems; // the entries' person items, by row
    std::unique_ptr<IRTFDocumentSink> FOwnSink;
    IRTFDocumentSink *FSink = nullptr; // not owned unless it is FOwnSink
};

// The three officer-declaration commands of the main window.
enum class TDeclarationKind { Gt23, Elected, Supervisor };

// Runs one command on the open request: the enabling test (with its message when nobody
// qualifies), the check list as a modal dialog over the main window, and after OK the
// declarations of the ticked persons. The lawyer is the current lawyer's record; sink stands in
// for the save dialog and the desktop in tests. Errors are shown to the user, never thrown.
void RunPersonCheckList(TDeclarationKind kind, xml::Document &request, const TLawyer &lawyer,
                        QWidget *mainWindow, IRTFDocumentSink *sink = nullptr);
