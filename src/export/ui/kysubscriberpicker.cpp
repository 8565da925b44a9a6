/*
 * Turns one representative of the request into the signatory record of a signature sample. Showing
 * the dialog reads the persons from the DOM into sorted lines and a parallel list of nodes. A
 * chosen line fills the read-only block from the node at the same index and enables OK. OK checks
 * the three typed fields, and done() then builds the record from what the widgets hold and hands
 * the generated document to the sink. SetXML therefore has to come before the dialog is shown;
 * without a document the list stays empty and nothing is written.
 */
#include "export/ui/kysubscriberpicker.h"

#include "export/requestreaders.h"
#include "export/rtfsink.h"
#include "export/signaturesample.h"
#include "export/ui/qtrtfdocumentsink.h"
#include "export/ui/sortedlines.h"

#include "request/blocks/kyaddress.h"
#include "request/blocks/kytermszemelyx.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/usermessages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the typed text in one case.
void KeepCase(TkyEdit *edit, bool upper)
{
    // QLineEdit emits textEdited for the user's edits and not for setText, so text put in by the
    // program, such as the preset nationality, has to be in the right case already.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, upper](const QString &text) {
        const QString wanted = upper ? text.toUpper() : text.toLower();
        if (text != wanted) {
            // Replacing the text sends the cursor to the end, so its place is put back. Typing "x"
            // after "AB" in "AB12" gives "ABx12" with the cursor at 3; the text becomes "ABX12"
            // and the cursor returns to 3.
            const int cursor = edit->cursorPosition();
            edit->SetText(wanted);
            edit->setCursorPosition(cursor);
        }
    });
}

} // namespace

QString GetOfficeName(const xml::Node &person)
{
    // The office is not below the person but beside it, under the same parent item, so the search
    // starts one level up.
    const xml::Node item = person ? person.parent() : xml::Node();
    if (!item.isElement() || !FindChildElement(item, u"Tisztség"_s))
        return {};
    const QString holder = TextAtPath(item, u"Tisztség/Tisztségviselő"_s);
    // The executive office counts only when the holder is empty. A holder with some other text
    // gives an empty name, even if an executive office is present as well.
    if (holder.isEmpty())
        return TextAtPath(item, u"Tisztség/VezetőTisztségviselő"_s);
    if (holder == u"cégvezető"_s || holder == u"végelszámoló"_s)
        return holder;
    return {};
}

TkySubscriberPicker::TkySubscriberPicker(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , FOwnSink(std::make_unique<TQtRTFDocumentSink>(this))
    , FSink(FOwnSink.get())
{
    setWindowTitle(u"Személy kiválasztása"_s);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    kyEditWithList1 = new TkyEditWithList(this);
    kyEditWithList1->SetReadOnly(true);
    kyTermSzemelyX1 = new request::TkyTermSzemelyX(this);
    // The first address block is the domestic one and the second the foreign one;
    // FillFieldsFromXMLNode and BuildProcurator rely on this split.
    kyTermSzemelyX1->kyAddress1->SetHungarian();
    kyTermSzemelyX1->kyAddress1->SetCaption(u"Cím:"_s);
    kyTermSzemelyX1->kyAddress2->SetForeign();
    kyTermSzemelyX1->kyAddress2->SetCaption(u"Külföldi cím:"_s);
    kyTermSzemelyX1->kyCheckBox1->hide();
    kyTermSzemelyX1->Button1->hide();
    kyTermSzemelyX1->kyAddress1->Button1->hide();
    kyTermSzemelyX1->kyAddress2->Button1->hide();
    // Disabled as a whole, the block only displays the person, yet BuildProcurator reads the name
    // and address back from its fields.
    kyTermSzemelyX1->setEnabled(false);
    // The block lays its rows out itself; the dialog keeps the room they take, without the
    // hidden delivery-agent box at the bottom.
    kyTermSzemelyX1->setFixedSize(kyTermSzemelyX1->width(),
                                  kyTermSzemelyX1->kyAddress2->geometry().bottom() + 4);

    kyEdit1 = new TkyEdit(this);
    KeepCase(kyEdit1, true);
    kyEdit2 = new TkyEdit(this);
    KeepCase(kyEdit2, false);
    kyEdit2->SetText(u"magyar"_s);
    kyEdit3 = new TkyEdit(this);
    KeepCase(kyEdit3, true);
    kyLabel5 = new TkyLabel(this);
    Button1 = new QPushButton(u"OK"_s, this);
    Button1->setDefault(true);
    // OK stays disabled until a line of the list is matched, so the record cannot be built through
    // it before a person has been filled in.
    Button1->setEnabled(false);
    Button2 = new QPushButton(u"Mégse"_s, this);

    auto *person = new QFormLayout;
    person->addRow(u"Személy:"_s, kyEditWithList1);
    auto *typed = new QFormLayout;
    typed->addRow(u"Személyi igazolvány száma:"_s, kyEdit1);
    typed->addRow(u"Állampolgársága:"_s, kyEdit2);
    typed->addRow(u"Lakcímkártya száma:"_s, kyEdit3);
    typed->addRow(u"Tisztség megnevezése:"_s, kyLabel5);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(person);
    layout->addWidget(kyTermSzemelyX1);
    layout->addLayout(typed);
    layout->addLayout(buttons);
    setTabOrder(kyEditWithList1, kyEdit1);
    setTabOrder(kyEdit1, kyEdit2);
    setTabOrder(kyEdit2, kyEdit3);
    kyEditWithList1->setFocus();

    // textChanged also reports text set by the program, which is how the preselection in showEvent
    // fills the fields.
    connect(kyEditWithList1, &QLineEdit::textChanged, this,
            [this] { RunGuarded([this] { kyEditWithListChange(); }); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TkySubscriberPicker::~TkySubscriberPicker() = default;

void TkySubscriberPicker::SetSink(IRTFDocumentSink *sink)
{
    // Null switches back to the dialog's own sink. A sink passed in is not owned and must outlive
    // its use in done().
    FSink = sink ? sink : FOwnSink.get();
}

void TkySubscriberPicker::RefillPersonList()
{
    TSortedUniqueLines<xml::Node> lines;
    if (FXML) {
        try {
            const xml::Node section =
                ChildAtPath(RequestElement(*FXML), u"ÁltalánosAdatok/KépviseletreJogosultak"_s);
            for (const xml::Node &item : LiveItems(section)) {
                if (!IsCompleteNaturalPerson(item))
                    continue;
                const xml::Node person = ChildAtPath(item, u"TermészetesSzemély"_s);
                // Lines that differ only in case merge, and the person kept is the first in
                // document order.
                lines.Add(PersonNodeToText(ChildAtPath(person, u"Személymutató"_s)), person);
            }
        } catch (const std::exception &) {
            // A damaged request ends the list; the persons found so far stay.
        }
    }
    QStringList texts;
    // Both lists are rebuilt from the same sorted entries, so index i means the same person in the
    // lines and in FPersons.
    FPersons.clear();
    for (const auto &e : lines.Entries()) {
        texts << e.text;
        FPersons << e.value;
    }
    kyEditWithList1->SetLines(texts);
    kyEditWithList1->SetButtonVisible(true);
}

void TkySubscriberPicker::kyEditWithListChange()
{
    // The lines are unique, so the text alone identifies the person. Text that matches no line
    // leaves the fields and the OK button as they are.
    const qsizetype line = kyEditWithList1->Lines().indexOf(kyEditWithList1->text());
    if (line < 0)
        return;
    // The line is longer than the field: its start, the name, is what tells the persons apart.
    kyEditWithList1->setCursorPosition(0);
    Button1->setEnabled(true);
    FillFieldsFromXMLNode(FPersons.at(line));
}

void TkySubscriberPicker::FillFieldsFromXMLNode(const xml::Node &person)
{
    const xml::Node p = ChildAtPath(person, u"Személymutató"_s);
    kyTermSzemelyX1->kyEdit1->SetText(TextAtPath(p, u"Név"_s));
    kyTermSzemelyX1->kyEdit2->SetText(TextAtPath(p, u"AnyjaNeve"_s));
    kyTermSzemelyX1->kyAddress1->FillFromXMLNode(ChildAtPath(p, u"Lakóhely/TagoltCím"_s));
    kyTermSzemelyX1->kyAddress2->FillFromXMLNode(ChildAtPath(p, u"KülföldiLakóhely/TagoltCím"_s));

    // The office is kept apart from the label: with no office the label shows a hint in italics,
    // while the record gets the empty string.
    sTisztségMegnevezése = GetOfficeName(person);
    QFont font = kyLabel5->font();
    font.setItalic(sTisztségMegnevezése.isEmpty());
    kyLabel5->setFont(font);
    kyLabel5->setText(sTisztségMegnevezése.isEmpty() ? u"(kézi kitöltés a generált dokumentumban)"_s
                                                     : sTisztségMegnevezése);

    // The foreign address is used only when it is complete and the domestic one is not. With both
    // complete, or neither, the domestic one is taken.
    FAddressToUse = !HasCompleteDomesticResidence(p) && HasCompleteForeignResidence(p)
                        ? request::atForeign
                        : request::atHungarian;
}

void TkySubscriberPicker::Button1Click()
{
    // The first empty field ends the check with its message and the dialog stays open. Trimming
    // serves the test only; the record takes the text as typed.
    if (kyEdit1->text().trimmed().isEmpty())
        return ShowIDCardNumberRequired();
    if (kyEdit2->text().trimmed().isEmpty())
        return ShowNationalityRequired();
    if (kyEdit3->text().trimmed().isEmpty())
        return ShowAddressCardNumberRequired();
    accept();
}

TProcurator TkySubscriberPicker::BuildProcurator() const
{
    TProcurator p;
    p.Name = kyTermSzemelyX1->kyEdit1->text();
    p.MothersName = kyTermSzemelyX1->kyEdit2->text();
    const bool foreign = FAddressToUse == request::atForeign;
    const request::TkyAddress *block =
        foreign ? kyTermSzemelyX1->kyAddress2 : kyTermSzemelyX1->kyAddress1;
    // Only the country and the postcode depend on the kind of address: a foreign postcode is plain
    // text, a domestic one comes from its handler, and the country is then left unset. The fields
    // after this are read alike from either block.
    if (foreign) {
        p.Address.Country = block->kyEditWithList1->text();
        p.Address.ZipNo = block->kyEdit1->text();
    } else {
        p.Address.ZipNo = block->kyZipNoHandler1->GetXMLValue();
    }
    p.Address.City = block->kyEditWithList2->text();
    p.Address.PublicPlaceName = block->kyEdit3->text();
    p.Address.PublicPlaceType = block->kyEdit4->text();
    p.Address.HouseNo = block->kyEdit5->text();
    p.Address.Building = block->kyEdit6->text();
    p.Address.Level = block->kyEdit8->text();
    p.Address.Door = block->kyEdit9->text();
    p.IDCardNo = kyEdit1->text();
    p.Nationality = kyEdit2->text();
    p.AddressCardNo = kyEdit3->text();
    p.OfficeName = sTisztségMegnevezése;
    return p;
}

void TkySubscriberPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    RunGuarded([this] {
        RefillPersonList();
        // With a single person there is nothing to choose: setting the line fills the fields, and
        // the focus moves to the first value to be typed.
        if (kyEditWithList1->Lines().size() == 1) {
            kyEditWithList1->SetText(kyEditWithList1->Lines().constFirst());
            kyEdit1->setFocus();
        }
    });
}

void TkySubscriberPicker::done(int result)
{
    // The document is written as the dialog closes with OK; a fault is shown, and the dialog
    // closes all the same.
    if (result == QDialog::Accepted && FXML)
        RunGuarded([this] {
            // The record is built here, while the widgets still hold the chosen person; Lawyer
            // must have been set by the caller by now.
            SaveAndOpenRTF(*FSink, GenerateSignatureSampleRTF(*FXML, BuildProcurator(), Lawyer));
        });
    QDialog::done(result);
}

#include "moc_kysubscriberpicker.cpp"
