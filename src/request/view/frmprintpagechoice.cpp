/*
 * Lists a document's sections with check boxes and prints the ticked ones. AddItem stores a page
 * reference and a group in each item's row, and FItems keeps these rows without the group headers.
 * Button3Click asks for the printer, then DoPrintPages takes the header of a group and sends its
 * ticked items through PrintItemRun and PrintRun, where RunOf finds the pages that belong
 * together. TakeFrame and GiveBack bracket the use of a pool frame. The document, company form and
 * reference list must be set before printing, because pages without a row are looked up in that
 * list.
 */
#include "request/view/frmprintpagechoice.h"

#include "framework/paper/sectionlist.h"
#include "request/pages/pageclassregistry.h"
#include "request/pages/pagetables.h"

#include "framework/controls/cutitemtips.h"
#include "framework/controls/modalrun.h"
#include "framework/kydocument.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/printfileproposal.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripepool.h"
#include "framework/paper/stripereference.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using request::FindPageClass;
using request::IsPageClass;

namespace {

// Data kept in an item's row: the address of its TStripeReference and its group number. Header
// rows carry neither, so a click on one reads a null reference and does not reach OnItemClicked.
constexpr int kReferenceRole = Qt::UserRole + 1;
constexpr int kGroupRole = Qt::UserRole + 2;

const QString kGroupHeaders[] = {u"Adatlap"_s, u"Általános adatok"_s, u"Cégformától függő adatok"_s,
                                 u"Névfoglalási kérelem"_s};

// The data-sheet pages that begin on a new sheet.
bool startsNewPage(const TStripeReference *reference)
{
    const TkyStripeClass *c = reference ? reference->StripeClass() : nullptr;
    for (const QString &name : {u"TkyAdatlap6"_s, u"TkyAdatlap8"_s, u"TkyNevfogl1"_s,
                                u"TkyAdatlap9"_s, u"TkyAdatlap4N"_s})
        if (IsPageClass(c, name))
            return true;
    return false;
}

// The company forms with a small-business-tax page after the VAT declaration.
bool hasSmallBusinessTaxPage(TFirmTypeID firmTypeID)
{
    static const int codes[] = {2, 3, 4, 7, 8, 10, 14, 16, 17, 20};
    return std::find(std::begin(codes), std::end(codes), firmTypeID) != std::end(codes);
}

} // namespace

TfrmPrintPageChoice::TfrmPrintPageChoice(QWidget *parent)
    : QDialog(parent)
    , ListView1(new QListWidget(this))
    , ProgressBar1(new QProgressBar(this))
    , BitBtn1(new QPushButton(u"+"_s, this))
    , BitBtn2(new QPushButton(u"−"_s, this))
    , BitBtn3(new QPushButton(u"NAV"_s, this))
    , Button3(new QPushButton(u"&Nyomtatás..."_s, this))
    , Button1(new QPushButton(u"&Mégse"_s, this))
    , StripePool(std::make_unique<::TStripePool>())
{
    setWindowTitle(u"Rovatok kiválasztása"_s);
    QFont font(u"Tahoma"_s);
    font.setPixelSize(11);
    setFont(font);
    resize(384, 566);
    setMinimumHeight(300);
    setFixedWidth(400);
    BitBtn1->setToolTip(u"Az összeset kijelöli"_s);
    BitBtn2->setToolTip(u"Összes kijelölés megszüntetése"_s);
    BitBtn3->setToolTip(u"Csak a NAV nyilatkozat rovat kiválasztása"_s);
    QPalette palette = ListView1->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xEF, 0xD5)); // $D5EFFF in BGR
    ListView1->setPalette(palette);
    ListView1->setIconSize(QSize(16, 18));
    ListView1->installEventFilter(this);
    ShowCutTextInToolTips(ListView1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1, 1);
    layout->addWidget(ProgressBar1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addStretch(1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    setTabOrder(Button3, ListView1);
    Button3->setDefault(true);

    // The lambda reads kyDocument when it runs, not here, so the file name proposed is that of the
    // document set later; without a document the proposal gets an empty name.
    ExecPrintDialog = [this](QPrinter *printer) {
        QPrintDialog dialog(printer, this);
        ProposePrintFile(dialog, kyDocument ? kyDocument->Filename() : QString());
        return RunModal(dialog) == QDialog::Accepted;
    };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The signal also comes when code changes a tick, so SetChecked and the three selection
    // buttons need not update the print button themselves.
    connect(ListView1, &QListWidget::itemChanged, this, [this] { ItemChecked(); });
    connect(ListView1, &QListWidget::itemClicked, this, [this](QListWidgetItem *row) {
        if (OnItemClicked && row)
            if (auto *reference =
                    static_cast<TStripeReference *>(row->data(kReferenceRole).value<void *>()))
                OnItemClicked(reference);
    });
    // The list is still empty here, so this starts the dialog with the print button disabled.
    ItemChecked();
}

TfrmPrintPageChoice::~TfrmPrintPageChoice()
{
    // The pool frees the frames it made, the held header among them.
    FHeader = nullptr;
    // TakeFrame makes the frames children of the dialog. Freed here, they leave its child list
    // before the QWidget destructor deletes the children that remain.
    StripePool.reset();
}

// ---- the list -----------------------------------------------------------------------------------

void TfrmPrintPageChoice::AddItem(const QString &caption, int imageIndex, int groupId,
                                  TStripeReference *reference, bool checked)
{
    // The group's header row above its first item: shown, neither ticked nor chosen.
    if (FItems.isEmpty() || GroupOf(ItemCount() - 1) != groupId) {
        // The condition compares with the last item alone, so the items of a group must be added
        // one after the other: groups 0, 0, 1, 0 would show the header of group 0 twice. A group
        // outside 0 to 3 borrows the last title, while its row keeps the real number.
        const int shownGroup = groupId >= 0 && groupId < 4 ? groupId : 3;
        auto *header = new QListWidgetItem(kGroupHeaders[shownGroup]);
        header->setFlags(Qt::ItemIsEnabled);
        QFont bold = ListView1->font();
        bold.setBold(true);
        header->setFont(bold);
        header->setIcon(TSectionList::RowImage(-1));
        ListView1->addItem(header);
    }
    auto *row = new QListWidgetItem(caption);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    row->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // A row without a state is as high as the others.
    row->setIcon(TSectionList::RowImage(imageIndex));
    row->setData(kReferenceRole, QVariant::fromValue<void *>(reference));
    row->setData(kGroupRole, groupId);
    ListView1->addItem(row);
    // Item indexes count FItems, not list rows: below one header, item 0 is row 1 of the list.
    FItems.append(row);
    // The tick was set before the row joined the list, when no itemChanged is sent, so the print
    // button is brought up to date here.
    ItemChecked();
}

int TfrmPrintPageChoice::ItemCount() const
{
    return int(FItems.size());
}

QListWidgetItem *TfrmPrintPageChoice::ItemRow(int index) const
{
    // An index out of range gives null here, counts as unticked in Checked and is ignored by
    // SetChecked.
    return index >= 0 && index < ItemCount() ? FItems.at(index) : nullptr;
}

bool TfrmPrintPageChoice::Checked(int index) const
{
    return index >= 0 && index < ItemCount() && FItems.at(index)->checkState() == Qt::Checked;
}

void TfrmPrintPageChoice::SetChecked(int index, bool value)
{
    if (index >= 0 && index < ItemCount())
        FItems.at(index)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

TStripeReference *TfrmPrintPageChoice::ReferenceOf(int index) const
{
    // The index must be valid, since QList::at does no recovery; callers loop from 0 to
    // ItemCount() - 1. The result is null for an item added without a reference.
    return static_cast<TStripeReference *>(FItems.at(index)->data(kReferenceRole).value<void *>());
}

int TfrmPrintPageChoice::GroupOf(int index) const
{
    return FItems.at(index)->data(kGroupRole).toInt();
}

bool TfrmPrintPageChoice::IsListed(const TStripeReference *reference) const
{
    // Compares addresses. RunOf uses this to tell a page with a row of its own from one that has
    // to be printed along with the page above it.
    for (int i = 0; i < ItemCount(); ++i)
        if (ReferenceOf(i) == reference)
            return true;
    return false;
}

// Searches the view's references in their order and compares class descriptors by address. Null
// comes back for an unregistered name, a missing list or a class without a page; PrintRun accepts
// that null, so results can be passed straight to it.
TStripeReference *TfrmPrintPageChoice::FirstOfClass(const QString &name) const
{
    const TkyStripeClass *stripeClass = FindPageClass(name);
    if (!stripeClass || !FStripeReferenceList)
        return nullptr;
    for (TStripeReference *reference : *FStripeReferenceList)
        if (reference->StripeClass() == stripeClass)
            return reference;
    return nullptr;
}

int TfrmPrintPageChoice::CheckedPageCount() const
{
    int count = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        if (!Checked(i))
            continue;
        TStripeReference *r = ReferenceOf(i);
        // An item counts as one page even without a reference; the steps below add the pages it
        // brings along.
        ++count;
        if (!r)
            continue;
        if (IsPageClass(r->StripeClass(), u"TkyAlt9Fixed"_s)) {
            // The first TkyAlt9 page prints with the fixed one, so it counts too, and the section
            // walk below continues from it instead of from the fixed page.
            if (TStripeReference *further = FirstOfClass(u"TkyAlt9"_s)) {
                ++count;
                r = further;
            }
        }
        if (IsPageClass(r->StripeClass(), u"TkyAdatlap1V2"_s))
            count += int(RunOf(r, true).size()) - 1;
        // Follows the chain of continuation sections: a section with two further ones adds 1, 1
        // and then 0 at the null end, so the item counts 3.
        for (auto *section = dynamic_cast<TSectionReference *>(r); section;) {
            section = section->NextSection();
            count += section ? 1 : 0;
        }
    }
    return count;
}

void TfrmPrintPageChoice::ItemChecked()
{
    Button3->setEnabled(CheckedPageCount() > 0);
}

void TfrmPrintPageChoice::BitBtn1Click()
{
    for (int i = 0; i < ItemCount(); ++i)
        SetChecked(i, true);
}

void TfrmPrintPageChoice::BitBtn2Click()
{
    for (int i = 0; i < ItemCount(); ++i)
        SetChecked(i, false);
}

void TfrmPrintPageChoice::BitBtn3Click()
{
    // Sets every item, so ticks made before on other pages are cleared as well.
    for (int i = 0; i < ItemCount(); ++i) {
        const TStripeReference *reference = ReferenceOf(i);
        SetChecked(i, reference && IsPageClass(reference->StripeClass(), u"TkyAdatlap8"_s));
    }
}

void TfrmPrintPageChoice::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    BitBtn3->setVisible(kyDocument && kyDocument->DocumentType() == dtRegistration);
    if (PrintingApeh) {
        // Cleared before Button3Click, which runs the modal printer dialog: a show event arriving
        // later must not start the printing again. If the user cancels there, this dialog stays
        // open with the NAV items ticked.
        PrintingApeh = false; // once
        BitBtn2Click();
        BitBtn3Click();
        Button3Click();
    }
}

bool TfrmPrintPageChoice::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel anywhere over the dialog scrolls the list.
    if (event->type() == QEvent::Wheel && watched != ListView1->viewport() && watched != ListView1)
        return QCoreApplication::sendEvent(ListView1->viewport(), event);
    return QDialog::eventFilter(watched, event);
}

void TfrmPrintPageChoice::Button3Click()
{
    // A cancelled printer dialog leaves before the printing mode is set, so there is nothing to
    // undo.
    if (!ExecPrintDialog || !ExecPrintDialog(DocumentPrinter().SystemPrinter()))
        return; // the dialog stays open
    if (kyDocument)
        kyDocument->SetInPrintingMode(true);
    try {
        DoPrintPages();
    } catch (...) {
        // An exception must not leave a slot and pass through Qt's event loop. It is kept for
        // Failure(), and since it stops here, the printing mode below is switched off after a
        // failed print too.
        FFailure = std::current_exception();
    }
    if (kyDocument)
        kyDocument->SetInPrintingMode(false);
    if (FFailure)
        reject();
    else
        accept();
}

void TfrmPrintPageChoice::Button1Click()
{
    reject();
}

// ---- printing -----------------------------------------------------------------------------------

TkyStripe *TfrmPrintPageChoice::TakeFrame(TStripeReference *reference)
{
    // The backup comes before the restore so that the pool's frame is filled with the page as it
    // stands now.
    reference->BackupStripe();
    TkyStripe *frame = StripePool->GetStripe(reference->StripeClass());
    reference->RestoreStripeTo(frame);
    // A header page says which document it heads, as the view's does.
    if (kyDocument && frame->metaObject()->indexOfProperty("DocumentType") >= 0)
        frame->setProperty("DocumentType", int(kyDocument->DocumentType()));
    frame->AssignControls();
    frame->setParent(this);
    // The frame has to be shown, but not seen: it sits wholly above the dialog's top edge. A frame
    // 300 high gets y = -301 and ends at -2.
    frame->move(0, -frame->height() - 1);
    frame->setVisible(true);
    return frame;
}

// Takes the controls off a frame and returns it to the pool for reuse; a frame that cannot be
// unassigned is freed instead. Either way the caller must drop its pointer. Null is accepted, so
// FHeader can be passed without a test.
void TfrmPrintPageChoice::GiveBack(TkyStripe *frame)
{
    if (!frame)
        return;
    if (frame->Unassignable()) {
        frame->UnassignControls();
        StripePool->ReturnStripe(frame);
    } else {
        StripePool->FreeStripe(frame);
    }
}

// Collects start and the pages directly after it that print with it, ending at the first page that
// does not belong. For the list A, A, B a start at the first A gives both A pages. With
// withUncaptioned, pages of other classes join as long as they have no row: A, X without a row, B
// with a row gives A and X. A start missing from the list gives an empty run.
QList<TStripeReference *> TfrmPrintPageChoice::RunOf(TStripeReference *start,
                                                     bool withUncaptioned) const
{
    QList<TStripeReference *> run;
    if (!FStripeReferenceList)
        return run;
    int index = FStripeReferenceList->FindElement(start);
    if (index < 0)
        return run;
    run.append(start);
    for (++index; index < FStripeReferenceList->Count(); ++index) {
        TStripeReference *next = FStripeReferenceList->Item(index);
        const bool sameClass = next->StripeClass() == start->StripeClass();
        if (!(sameClass || (withUncaptioned && !IsListed(next))))
            break;
        // A group's header page may have no row either. The prefix also matches TkyFejlecAlt and
        // TkyFejlecCegf, so the run ends before the next group instead of printing its header as a
        // page.
        if (withUncaptioned && !sameClass && next->StripeClass() &&
            next->StripeClass()->Name.startsWith(u"TkyFejlec"_s))
            break;
        run.append(next);
    }
    return run;
}

void TfrmPrintPageChoice::PrintRun(TStripeReference *start, bool newPage, bool withUncaptioned)
{
    if (!start)
        return;
    const QList<TStripeReference *> run = RunOf(start, withUncaptioned);
    bool first = true;
    for (TStripeReference *page : run) {
        // One frame is out at a time: it is filled, printed and given back before the next page is
        // taken, so a long run does not need a frame for each page.
        TkyStripe *frame = TakeFrame(page);
        try {
            // The new sheet is for the first page of the run; the others continue below it.
            if (newPage && first)
                DocumentPrinter().PrintStripeOnNewPage(frame);
            else
                DocumentPrinter().PrintStripe(frame);
        } catch (...) {
            // The frame goes back before the exception travels on to DoPrintPages, which gives
            // back the header and ends the print job.
            GiveBack(frame);
            start->RestoreStripe();
            throw;
        }
        first = false;
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        GiveBack(frame);
        start->RestoreStripe();
    }
}

void TfrmPrintPageChoice::PrintItemRun(int index, bool dataSheet)
{
    TStripeReference *reference = ReferenceOf(index);
    if (!reference)
        return;
    const bool withUncaptioned = IsPageClass(reference->StripeClass(), u"TkyAdatlap1V2"_s);
    // Starting a new sheet takes both conditions: the caller prints the data sheet and the page
    // class is one of those in startsNewPage.
    PrintRun(reference, dataSheet && startsNewPage(reference), withUncaptioned);
    // The VAT declaration brings its tax pages along, found by class and not by row: TkyAdatlap8C
    // for the company forms listed above, then TkyAdatlap8T for all forms. A page that the view
    // does not have is null and prints nothing.
    if (IsPageClass(reference->StripeClass(), u"TkyAdatlap8"_s)) {
        if (hasSmallBusinessTaxPage(FirmTypeID))
            PrintRun(FirstOfClass(u"TkyAdatlap8C"_s), false);
        PrintRun(FirstOfClass(u"TkyAdatlap8T"_s), false);
    }
    if (IsPageClass(reference->StripeClass(), u"TkyAlt9Fixed"_s))
        PrintRun(FirstOfClass(u"TkyAlt9"_s), false);
}

void TfrmPrintPageChoice::TakeHeader(const QString &className)
{
    GiveBack(FHeader);
    FHeader = nullptr;
    DocumentPrinter().SetFejléc(nullptr);
    TStripeReference *reference = FirstOfClass(className);
    // Without such a page the printer is left with no header, and neither a header nor a new page
    // is printed for the group.
    if (!reference)
        return;
    FHeader = TakeFrame(reference);
    // The company form's own title, as the page tables give it to the view's header (whose frame
    // the paper keeps only while it shows), before the header prints. The general data's header
    // keeps its own subtitle.
    auto *title = className == u"TkyFejlecCegf"_s ? FHeader->findChild<QLabel *>(u"kyLblSubTitle"_s)
                                                  : nullptr;
    if (title && kyDocument)
        for (const request::TPageRow &row :
             request::pagetables::AllRows(kyDocument->DocumentType(), FirmTypeID))
            if (row.Addition == request::TPageAddition::FormHeader) {
                title->setText(row.Title);
                break;
            }
    // The header must be set before either call below. The first one of a job goes through
    // PrintHeader; a later group calls NewPage, so that its pages do not share a sheet with the
    // group before.
    DocumentPrinter().SetFejléc(FHeader);
    if (FHeaderPrinted)
        DocumentPrinter().NewPage();
    else
        DocumentPrinter().PrintHeader();
    FHeaderPrinted = true;
}

void TfrmPrintPageChoice::DoPrintPages()
{
    ProgressBar1->setRange(0, CheckedPageCount());
    ProgressBar1->setValue(0);
    // Reset for each job, or its first header would begin with a new page.
    FHeaderPrinted = false;
    TkyPrinter &printer = DocumentPrinter();
    printer.StartPrinting();
    // From here on the job is open, so both ways out of the block call FinishPrinting.
    try {
        auto anyChecked = [this](int group) {
            for (int i = 0; i < ItemCount(); ++i)
                if (GroupOf(i) == group && Checked(i))
                    return true;
            return false;
        };
        // Without a document the type is dtNone, which takes the branch for grouped printing
        // below.
        const TDocumentType type = kyDocument ? kyDocument->DocumentType() : dtNone;
        if (type == dtReservation) {
            // The form's heading heads every sheet, whatever is ticked: each sheet says what
            // document it is. The fee and the names to reserve follow the data sheet's pages as
            // far as a sheet holds them; only the representative's page starts a sheet.
            TStripeReference *header = FirstOfClass(u"TkyFejlec"_s);
            const bool any = std::any_of(FItems.cbegin(), FItems.cend(), [](auto *row) {
                return row->checkState() == Qt::Checked;
            });
            if (header && any)
                TakeHeader(u"TkyFejlec"_s);
            for (int i = 0; i < ItemCount(); ++i) {
                TStripeReference *reference = ReferenceOf(i);
                // TakeHeader has already printed the header page, so its own ticked row is passed
                // over; otherwise it would print twice.
                if (Checked(i) && reference != header)
                    PrintRun(reference, IsPageClass(reference->StripeClass(), u"TkyAdatlap9"_s));
            }
        } else {
            // The groups print in the fixed order 0, 1, 2, and a group with nothing ticked gets no
            // header. The data sheet alone passes true, which lets its items start new sheets.
            if (anyChecked(0)) {
                TakeHeader(u"TkyFejlec"_s);
                for (int i = 0; i < ItemCount(); ++i)
                    if (GroupOf(i) == 0 && Checked(i))
                        PrintItemRun(i, true);
            }
            if (anyChecked(1)) {
                TakeHeader(u"TkyFejlecAlt"_s);
                for (int i = 0; i < ItemCount(); ++i)
                    if (GroupOf(i) == 1 && Checked(i))
                        PrintItemRun(i, false);
            }
            if (anyChecked(2)) {
                TakeHeader(u"TkyFejlecCegf"_s);
                for (int i = 0; i < ItemCount(); ++i)
                    if (GroupOf(i) == 2 && Checked(i))
                        PrintItemRun(i, false);
            }
        }
    } catch (...) {
        // The printer lets go of the header before GiveBack, which may free the frame. The
        // exception is then thrown on to Button3Click, which stores it.
        printer.SetFejléc(nullptr);
        GiveBack(FHeader);
        FHeader = nullptr;
        printer.FinishPrinting();
        throw;
    }
    printer.FinishPrinting();
    printer.SetFejléc(nullptr);
    GiveBack(FHeader);
    FHeader = nullptr;
}

#include "moc_frmprintpagechoice.cpp"
