/*
 * Lists the persons of a request with check boxes and writes one declaration for each ticked
 * person. RunPersonCheckList shows the required order: test that somebody qualifies, set the
 * document, fill the list, run the dialog, then generate. Filling and generating must use the same
 * declaration kind, since the fill step admits only persons who have a template of that kind. A
 * tick leads back to its person by row number, through FItems.
 */
#include "export/ui/kypersonchecklist.h"

#include "export/officerdeclarations.h"
#include "export/requestreaders.h"
#include "export/rtfsink.h"
#include "export/rtfutils.h"
#include "export/ui/qtrtfdocumentsink.h"
#include "export/ui/sortedlines.h"

#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/usermessages.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// FSink takes its value from FOwnSink, which works because FOwnSink is declared first in the class
// and members are initialised in declaration order.
TkyPersonCheckList::TkyPersonCheckList(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , FOwnSink(std::make_unique<TQtRTFDocumentSink>(this))
    , FSink(FOwnSink.get())
{
    setWindowTitle(u"Személyek kiválasztása"_s);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(621, 351);

    CheckListBox1 = new QListWidget(this);
    QPalette grey = CheckListBox1->palette();
    grey.setColor(QPalette::Base, QColor(0xee, 0xee, 0xee)); // 15658734
    CheckListBox1->setPalette(grey);
    BitBtn1 = new QToolButton(this);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn1->setToolTip(u"Az összeset kijelöli"_s);
    BitBtn2 = new QToolButton(this);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    BitBtn2->setToolTip(u"Összes kijelölés megszüntetése"_s);
    Button1 = new QPushButton(u"OK"_s, this);
    Button1->setDefault(true);
    // OK stays disabled until a row is ticked; CheckListBox1ClickCheck keeps it up to date.
    Button1->setEnabled(false);
    Button2 = new QPushButton(u"Mégse"_s, this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CheckListBox1, 1);
    layout->addLayout(buttons);

    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Qt emits itemChanged for changes made by code as well as by the user, which is why the
    // methods that alter many rows block the signals.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1ClickCheck(); });
}

// Defined here because the header only forward-declares IRTFDocumentSink, and destroying the
// unique_ptr needs the complete type.
TkyPersonCheckList::~TkyPersonCheckList() = default;

void TkyPersonCheckList::SetXML(xml::Document *document)
{
    // A null document leaves the form code as it was. Otherwise the code is read from the
    // document, with 0 standing for one that cannot be determined.
    FXML = document;
    if (!document)
        return;
    try {
        FCégforma = GetCompanyFormCode(*document);
    } catch (const Exception &) {
        FCégforma = 0;
    }
}

void TkyPersonCheckList::SetSink(IRTFDocumentSink *sink)
{
    // Null switches back to the dialog's own sink, so FSink is never null.
    FSink = sink ? sink : FOwnSink.get();
}

void TkyPersonCheckList::Fill(const QString &section, TChoice choice)
{
    // A text already held is ignored, so the first of several equal persons stands for them.
    TSortedUniqueLines<xml::Node> entries;
    if (FXML) {
        try {
            const xml::Node s = ChildAtPath(RequestElement(*FXML), u"ÁltalánosAdatok/"_s + section);
            for (const xml::Node &item : LiveItems(s)) {
                // An empty template name means that this kind of declaration does not exist for
                // the person under the current form code, so the code must be set before filling.
                if (choice(item, FCégforma).isEmpty())
                    continue;
                const QString text =
                    PersonNodeToText(ChildAtPath(item, u"TermészetesSzemély/Személymutató"_s))
                        .trimmed();
                // A person without any text could not be recognised in the list and is left out.
                if (text.isEmpty())
                    continue;
                entries.Add(text, item);
            }
        } catch (const std::exception &) {
            // A damaged request ends the collection; the persons found so far stay.
        }
    }

    // Blocks the signals for the rest of the method, as setting flags and check states would
    // otherwise run the check handler for each row.
    const QSignalBlocker blocker(CheckListBox1);
    CheckListBox1->clear();
    FItems.clear();
    for (const auto &e : entries.Entries()) {
        // Passing the list as parent appends the row, and FItems grows in the same pass, so row i
        // belongs to FItems[i]. Sorting or removing rows alone would pair ticks with the wrong
        // persons.
        auto *row = new QListWidgetItem(e.text, CheckListBox1);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
        FItems << e.value;
    }
    // Works although signals are still blocked, because it calls the check handler directly and so
    // also sets the OK button.
    BitBtn1Click();
}

void TkyPersonCheckList::FillChecklistForGt23()
{
    Fill(u"KépviseletreJogosultak"_s, &GetGt23TemplateName);
}

void TkyPersonCheckList::FillChecklistForElected()
{
    // Reads the same section as the Gt23 list, but a different template choice decides who
    // appears.
    Fill(u"KépviseletreJogosultak"_s, &GetAcceptanceTemplateName);
}

void TkyPersonCheckList::FillChecklistForSupervisor()
{
    Fill(u"FelügyelőbizottságiTagok"_s, &GetSupervisorAcceptanceTemplateName);
}

void TkyPersonCheckList::BitBtn1Click()
{
    {
        // The inner block limits the signal blocking to the loop. The single call after it
        // replaces one per row: for five rows the OK button is updated once, not five times.
        const QSignalBlocker blocker(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(Qt::Checked);
    }
    CheckListBox1ClickCheck();
}

void TkyPersonCheckList::BitBtn2Click()
{
    {
        const QSignalBlocker blocker(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    }
    CheckListBox1ClickCheck();
}

void TkyPersonCheckList::CheckListBox1ClickCheck()
{
    // The loop stops at the first ticked row, since one is enough to enable OK.
    bool any = false;
    for (int i = 0; i < CheckListBox1->count() && !any; ++i)
        any = CheckListBox1->item(i)->checkState() == Qt::Checked;
    Button1->setEnabled(any);
}

bool TkyPersonCheckList::Generate(TGenerator generator)
{
    try {
        QStringList documents;
        // Declarations are made in row order, so the joined file follows the sorted list.
        for (int i = 0; i < CheckListBox1->count(); ++i)
            if (CheckListBox1->item(i)->checkState() == Qt::Checked)
                documents << generator(FItems.at(i), FCégforma, Lawyer);
        // With nothing ticked the method returns before the sink is used, so no save is started.
        if (documents.isEmpty())
            return false;
        return SaveAndOpenRTF(*FSink, JoinDeclarations(documents));
    } catch (const Exception &e) {
        ShowError(e.Message());
        return false;
    }
}

bool TkyPersonCheckList::GenerateGt23()
{
    return Generate(&GenerateGt23RTF);
}

bool TkyPersonCheckList::GenerateElected()
{
    return Generate(&GenerateAcceptanceRTF);
}

bool TkyPersonCheckList::GenerateSupervisor()
{
    return Generate(&GenerateSupervisorAcceptanceRTF);
}

void RunPersonCheckList(TDeclarationKind kind, xml::Document &request, const TLawyer &lawyer,
                        QWidget *mainWindow, IRTFDocumentSink *sink)
{
    TFirmTypeID code = 0;
    try {
        // A code that cannot be read becomes 0, and the tests below still run with it.
        code = GetCompanyFormCode(request);
    } catch (const std::exception &) {
        code = 0;
    }
    // Tested before the dialog is built, so the user gets a message instead of an empty list.
    switch (kind) {
    case TDeclarationKind::Gt23:
        if (!CanGenerateGt23(request, code))
            return ShowNoRepresentativeForExport();
        break;
    case TDeclarationKind::Elected:
        if (!CanGenerateAcceptance(request, code))
            return ShowNoRepresentativeForExport();
        break;
    case TDeclarationKind::Supervisor:
        if (!CanGenerateSupervisorAcceptance(request, code))
            return ShowNoSupervisoryBoardMemberForExport();
        break;
    }

    TkyPersonCheckList dialog(mainWindow);
    // Has to come before filling, which reads both the document and the form code set here.
    dialog.SetXML(&request);
    dialog.Lawyer = lawyer;
    dialog.SetSink(sink);
    switch (kind) {
    case TDeclarationKind::Gt23:
        dialog.FillChecklistForGt23();
        break;
    case TDeclarationKind::Elected:
        dialog.FillChecklistForElected();
        break;
    case TDeclarationKind::Supervisor:
        dialog.FillChecklistForSupervisor();
        break;
    }
    // The dialog object outlives its modal run, so the ticks can still be read below; cancelling
    // leaves without writing anything.
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    switch (kind) {
    case TDeclarationKind::Gt23:
        dialog.GenerateGt23();
        break;
    case TDeclarationKind::Elected:
        dialog.GenerateElected();
        break;
    case TDeclarationKind::Supervisor:
        dialog.GenerateSupervisor();
        break;
    }
}

#include "moc_kypersonchecklist.cpp"
