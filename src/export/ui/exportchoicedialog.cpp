/*
 * Provides the frame on which export choice dialogs are built and the routine that takes one from
 * filling to saving. The drop-down lists and their DOM nodes are kept in two parallel containers,
 * so a selected index leads straight to a node. A derived dialog adds its lists with AddList,
 * fills them in InitForm and reads the selection in Generate. Selection changes drive the OK
 * button, while clearing and adding entries are kept silent. The finished text goes to the current
 * sink, either the dialog's own or one set by the caller.
 */
#include "export/ui/exportchoicedialog.h"

#include "export/rtfsink.h"
#include "export/ui/qtrtfdocumentsink.h"

#include "framework/controls/modalrun.h"
#include "framework/exception.h"
#include "framework/usermessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TkyExportChoiceDialog::TkyExportChoiceDialog(QWidget *parent, const QString &caption)
    : QDialog(parent, Qt::Tool)
    , FOwnSink(std::make_unique<TQtRTFDocumentSink>(this))
    , FSink(FOwnSink.get())
{
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    FForm = new QFormLayout;
    FOK = new QPushButton(u"OK"_s, this);
    FOK->setDefault(true);
    FOK->setEnabled(false);
    FCancel = new QPushButton(u"Mégse"_s, this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(FForm);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only forward-declares IRTFDocumentSink, and deleting FOwnSink
// needs the complete type.
TkyExportChoiceDialog::~TkyExportChoiceDialog() = default;

QComboBox *TkyExportChoiceDialog::AddList(const QString &label, const QString &objectName)
{
    auto *list = new QComboBox(this);
    list->setObjectName(objectName);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(30);
    FForm->addRow(new QLabel(label, this), list);
    // Both containers grow together: the list at position 1 in FLists has its nodes at FNodes[1].
    FLists << list;
    FNodes << QList<xml::Node>();
    // A choice made with the mouse or the keyboard, or a typed text, re-tests OK.
    connect(list, &QComboBox::currentIndexChanged, this, [this] { UpdateOKButton(); });
    connect(list, &QComboBox::editTextChanged, this, [this] { UpdateOKButton(); });
    return list;
}

void TkyExportChoiceDialog::ClearEntries(QComboBox *list)
{
    const qsizetype at = FLists.indexOf(list);
    const QSignalBlocker blocker(list);
    list->clear();
    FNodes[at].clear();
}

// Qt selects the first item added to an empty combo box by itself, so the index goes back to -1
// after each addition. Signals are blocked meanwhile, hence OK is not re-tested here. The list
// must come from AddList, or it has no row in FNodes.
void TkyExportChoiceDialog::AddEntry(QComboBox *list, const QString &text, const xml::Node &node)
{
    const qsizetype at = FLists.indexOf(list);
    const QSignalBlocker blocker(list);
    list->addItem(text);
    FNodes[at] << node;
    list->setCurrentIndex(-1);
    if (list->isEditable())
        list->setEditText({});
}

void TkyExportChoiceDialog::SelectFirst(QComboBox *list)
{
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

int TkyExportChoiceDialog::EntryCount(const QComboBox *list) const
{
    return int(FNodes.value(FLists.indexOf(list)).size());
}

xml::Node TkyExportChoiceDialog::EntryNode(const QComboBox *list, int index) const
{
    const QList<xml::Node> nodes = FNodes.value(FLists.indexOf(list));
    return index >= 0 && index < nodes.size() ? nodes.at(index) : xml::Node();
}

xml::Node TkyExportChoiceDialog::SelectedNode(const QComboBox *list) const
{
    return EntryNode(list, list->currentIndex());
}

// Two lists with 1 and 1 entries give false; 1 and 0 give true, so the dialog is then shown with
// OK disabled.
bool TkyExportChoiceDialog::ChoicesAvailable() const
{
    for (const QList<xml::Node> &nodes : FNodes)
        if (nodes.size() != 1)
            return true;
    return false;
}

void TkyExportChoiceDialog::UpdateOKButton()
{
    bool all = true;
    for (const QComboBox *list : std::as_const(FLists))
        all = all && list->currentIndex() >= 0;
    FOK->setEnabled(all);
}

void TkyExportChoiceDialog::SetSink(IRTFDocumentSink *sink)
{
    FSink = sink ? sink : FOwnSink.get();
}

bool TkyExportChoiceDialog::SaveAndOpen(const QString &rtf)
{
    return SaveAndOpenRTF(*FSink, rtf);
}

bool RunExportChoiceDialog(TkyExportChoiceDialog &dialog)
{
    // Generate may run without the dialog having been shown, so InitForm must already have made
    // the selections it reads.
    try {
        dialog.InitForm();
        const int result = dialog.ChoicesAvailable() ? RunModal(dialog) : int(QDialog::Accepted);
        return result == QDialog::Accepted && dialog.Generate();
    } catch (const std::exception &e) {
        const auto *exception = dynamic_cast<const Exception *>(&e);
        ShowError(exception ? exception->Message() : QString::fromUtf8(e.what()));
        return false;
    }
}

#include "moc_exportchoicedialog.cpp"
