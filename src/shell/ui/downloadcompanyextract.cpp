/*
 * Asks for a company's registration number, lets the user choose sections of its extract, shows
 * the price offer and fetches the extract into the caller's buffer. DownloadCompanyExtract drives
 * the dialogs: the number and the lawyer's data make a base query, the ticked sections are
 * appended to it, and the accepted offer's identifier comes last. In both input dialogs a private
 * Update keeps OK disabled until the input is usable, so the driver takes an accepted dialog's
 * result without a check of its own. The save notice stands apart from that path.
 */
#include "shell/ui/downloadcompanyextract.h"

#include "framework/usermessages.h"
#include "shell/services/httptransport.h"
#include "shell/services/shellopener.h"
#include "shell/ui/waitdialogs.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace shell {

// --- TFrmCszRequest ------------------------------------------------------------------------

TFrmCszRequest::TFrmCszRequest(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(ApplicationTitle());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Kérjük, adja meg a cégjegyzékszámot!"_s, this));
    auto *row = new QHBoxLayout;
    const int lengths[3] = {2, 2, 6};
    for (int i = 0; i < 3; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setMaxLength(lengths[i]);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
        if (i < 2)
            edit->setAlignment(Qt::AlignCenter);
        FEdits[i] = edit;
        row->addWidget(edit, lengths[i]);
        if (i < 2)
            row->addWidget(new QLabel(u"-"_s, this));
        connect(edit, &QLineEdit::textChanged, this, [this, i, edit] {
            // Update must come first: a full last edit passes the focus to OK, and a disabled
            // button does not take it. If an earlier edit is still short, OK stays disabled and
            // the focus stays here.
            Update();
            if (edit->text().size() == edit->maxLength())
                (i < 2 ? static_cast<QWidget *>(FEdits[i + 1]) : FOK)->setFocus();
        });
    }
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(this);
    FOK = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    FOK->setDefault(true);
    buttons->addButton(u"Mégse"_s, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Gives OK its disabled start; it has to wait until FOK exists, as Update dereferences it.
    Update();
}

QString TFrmCszRequest::RegistrationNumber() const
{
    return FEdits[0]->text() + FEdits[1]->text() + FEdits[2]->text();
}

void TFrmCszRequest::Update()
{
    // The edits hold at most 2 + 2 + 6 characters, so a joined length of 10 means that all three
    // are full.
    FOK->setEnabled(RegistrationNumber().size() == 10);
}

// --- TfrmSectionSelector -------------------------------------------------------------------

TfrmSectionSelector::TfrmSectionSelector(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(ApplicationTitle() + u" - Rovatok kiválasztása"_s);
    auto *layout = new QVBoxLayout(this);
    FCompany = new QLabel(u"Cégnév: -"_s, this);
    layout->addWidget(FCompany);
    auto *row = new QHBoxLayout;
    FList = new QListWidget(this);
    row->addWidget(FList);
    auto *side = new QVBoxLayout;
    auto *all = new QToolButton(this);
    all->setText(u"✓"_s);
    all->setToolTip(u"Az összeset kijelöli"_s);
    auto *none = new QToolButton(this);
    none->setText(u"✗"_s);
    none->setToolTip(u"Összes kijelölés megszüntetése"_s);
    connect(all, &QToolButton::clicked, this, [this] { SetAllTicked(true); });
    connect(none, &QToolButton::clicked, this, [this] { SetAllTicked(false); });
    side->addWidget(all);
    side->addWidget(none);
    side->addStretch();
    row->addLayout(side);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(this);
    FOK = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    FOK->setToolTip(u"Árajánlat kérése"_s);
    FOK->setDefault(true);
    buttons->addButton(u"Mégse"_s, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(FList, &QListWidget::itemChanged, this, &TfrmSectionSelector::Update);
    resize(420, 480);
    Update();
}

bool TfrmSectionSelector::LoadFromXMLStream(const QByteArray &xmlStream)
{
    // Parsing goes into a local list first, so a stream that fails leaves the rows, ticks and
    // company name as they were.
    TSectionList sections;
    if (!ParseSectionList(xmlStream, sections))
        return false;
    // Each change to a row would emit itemChanged and run Update, which walks the whole list; the
    // blocker holds that back and one Update at the end makes up for it.
    const QSignalBlocker blocker(FList);
    FList->clear();
    for (const TSectionItem &section : std::as_const(sections.Items)) {
        auto *item = new QListWidgetItem(section.Caption, FList);
        item->setData(Qt::UserRole, section.Value);
        if (section.Header) {
            // List items are checkable by default; without this SetAllTicked would give the header
            // a check box and FResult would add its value.
            item->setFlags(Qt::ItemIsEnabled);
            // The hex form has its bytes in blue, green, red order: D5 is 213, EF is 239, FF is
            // 255.
            item->setBackground(QColor(255, 239, 213)); // $D5EFFF
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(section.Ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    FCompany->setText(u"Cégnév: "_s +
                      (sections.CompanyName.isEmpty() ? u"-"_s : sections.CompanyName));
    Update();
    return true;
}

// Read afresh from the rows at each call, so there is no second record of the choice to keep in
// step. Ticked values x and y give x&y; no ticks give an empty string, which disables OK.
QString TfrmSectionSelector::FResult() const
{
    QStringList values;
    for (int i = 0; i < FList->count(); ++i) {
        const QListWidgetItem *item = FList->item(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            values << item->data(Qt::UserRole).toString();
    }
    return values.join(u'&');
}

void TfrmSectionSelector::SetAllTicked(bool ticked)
{
    for (int i = 0; i < FList->count(); ++i) {
        QListWidgetItem *item = FList->item(i);
        if (item->flags() & Qt::ItemIsUserCheckable)
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    Update();
}

void TfrmSectionSelector::Update()
{
    FOK->setEnabled(!FResult().isEmpty());
}

// --- TfrmDownloadSaveWarning ---------------------------------------------------------------

TfrmDownloadSaveWarning::TfrmDownloadSaveWarning(IShellOpener *opener, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    // Closing deletes the dialog, so it must be made with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ApplicationTitle());
    auto *layout = new QHBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    layout->addWidget(picture);
    auto *column = new QVBoxLayout;
    auto *text = new QLabel(
        u"Figyelem!\nÚj változásbejegyzési kérelemhez a letöltött adatokat először fájlba kell "
        "menteni. Ezután automatikusan elindul a mentett adatok importálása. Az adatok mentése "
        "lehetővé teszi, hogy a letöltést követő importálás megszakítható és később ismételten "
        "elkezdhető legyen, a \"Fájl\" menü \"Importálás\" menüpontjának kiválasztásával."_s,
        this);
    text->setWordWrap(true);
    column->addWidget(text);
    FLink = new QLabel(u"Bővebb információ a <a href=\"guide\" style=\"color: blue; "
                       "text-decoration: underline\">felhasználói útmutató</a>ban."_s,
                       this);
    FLink->setTextFormat(Qt::RichText);
    // A click then emits linkActivated instead of opening the href, which is only a marker; the
    // handler ignores it and takes the address from GuideURL.
    FLink->setOpenExternalLinks(false);
    // The dialog keeps the bare pointer, so the opener must outlive it; with a null one the link
    // does nothing.
    connect(FLink, &QLabel::linkActivated, this, [opener] {
        if (opener)
            opener->OpenURL(QUrl(GuideURL()));
    });
    column->addWidget(FLink);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    layout->addLayout(column);
    // A window of a fixed width is not told the height its wrapped text needs at that width:
    // without it the text was cut at the top and the bottom.
    setFixedWidth(420);
    // Has to follow the filling of the layout, from which the height is worked out.
    setFixedHeight(heightForWidth(420));
}

QString TfrmDownloadSaveWarning::GuideURL()
{
    return u"https://"_s + UKYHost::GetHost() + u"/download/Cegbizonyitvanyletoltes_v5.doc"_s;
}

// --- DownloadCompanyExtract ----------------------------------------------------------------

bool DownloadCompanyExtract(QByteArray &stream, const QString &lawyerName, const QString &chamberId,
                            QWidget *mainWindow)
{
    // The caller's stream is assigned only just before the true return, so a false return leaves
    // it untouched.
    TFrmCszRequest numberDialog(mainWindow);
    if (numberDialog.exec() != QDialog::Accepted)
        return false;
    const QString baseQuery =
        ExtractBaseQuery(numberDialog.RegistrationNumber(), lawyerName, chamberId);

    QByteArray sections;
    if (!TfrmDownloadWait(mainWindow).DownloadSectionList(sections, baseQuery))
        return false;
    TfrmSectionSelector selector(mainWindow);
    if (!selector.LoadFromXMLStream(sections)) {
        ShowError(u"Rovatlista-betöltési hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s);
        return false;
    }
    // Only cancelling the selector or a complete download leaves the loop. A failed offer, a
    // refused price or a failed fetch shows the same selector again, and the next round asks for a
    // new offer.
    for (;;) {
        if (selector.exec() != QDialog::Accepted)
            return false;
        const QString chosen = baseQuery + u'&' + selector.FResult();
        QString offerId, offerText;
        if (!TfrmDownloadWait(mainWindow).DownloadPriceOffer(offerId, offerText, chosen))
            continue;
        if (!ConfirmPriceOffer(offerText))
            continue;
        QByteArray extract;
        // Fetches with the very query that was priced, plus the offer's identifier, encoded
        // because it becomes a query value. Base b with ticks x and y is priced as b&x&y and
        // fetched as b&x&y&azonosito=id.
        if (TfrmDownloadWait(mainWindow)
                .DownloadFirmDataToStream(extract, chosen + u"&azonosito="_s +
                                                       EncodeExtractValue(offerId))) {
            stream = extract;
            return true;
        }
    }
}

} // namespace shell

#include "moc_downloadcompanyextract.cpp"
