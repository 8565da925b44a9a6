/*
 * Builds the top band of a founding document and the title bands of its chapters, each with an
 * icon that shows the state of the bound element. The heading classes differ only in the texts and
 * the label name they hand to TkyLOKezdete, whose constructor does the whole layout; a chapter
 * title is laid out again at each SetTitle. Both kinds of band share TStateIconBinding, which
 * subscribes the icon in AssignControls and releases it in UnassignControls.
 */
#include "founding/ui/lokezdete.h"

#include "founding/ui/lopaper.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/kynodehandler.h"

#include <QFont>
#include <QPalette>

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// The height of the whole heading; the notice gets what the title and the document kind leave of
// it.
constexpr int kHeadingHeight = 125;
constexpr int kTitleHeight = 48;
// Pixels between the icon and the text beside it, in the headings and in the chapter titles alike.
constexpr int kIconGap = 6;

// Sized in pixels, not points, to match the fixed pixel geometry of the bands whatever the
// screen's resolution.
QFont TimesFont(int pixelSize, bool italic)
{
    QFont font(u"Times New Roman"_s);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

// The text colour is set to black here; the heading's notice replaces it with red afterwards.
TkyLabel *BandLabel(QWidget *parent, const char *name, const QFont &font)
{
    auto *label = new TkyLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    KeepRoomForAccents(label); // the headings are in capitals
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

// ---- the state icon
// ------------------------------------------------------------------------------

void TStateIconBinding::Bind(TkyNodeHandler *element, TkyStatusThumbnail *icon)
{
    // Releases the earlier element first, so binding again leaves the icon with one subscription.
    // A null element or icon therefore ends unbound, not with the old binding.
    Unbind();
    if (!element || !icon)
        return;
    FElement.Set(element);
    FIcon = icon;
    element->StateChangeNotification(icon);
    // An element whose state is already known tells only its next change.
    const TkyState state = element->State();
    // The state was read into a local so that State() runs before StateString(); as two arguments
    // of one call their order would be unspecified.
    icon->SetKYStateAndHint(state, element->StateString());
}

void TStateIconBinding::Unbind()
{
    // The link gives null once the element is gone, and then there is nothing to unsubscribe from.
    // Both members are reset in either case, so a second call does nothing more.
    if (TkyNodeHandler *element = FElement.Get(); element && FIcon)
        element->RemoveStateChangeNotification(FIcon);
    FElement.Set(nullptr);
    FIcon = nullptr;
}

// ---- the headings
// --------------------------------------------------------------------------------

QString LOPdfNotice()
{
    // The adjacent literals join into one string before the _s suffix applies. The quoted menu
    // path is plain text, so it has to be kept in step with the menu by hand.
    return u"Ez a nyomtatvány kizárólag adatbevitel céljára használható. Ha papírra nyomtatott "
           "változat használata szükséges, kérjük válassza az 'Exportálás -> PDF dokumentum "
           "generálása' menüpontot és az eredményül kapott dokumentumot nyomtassa ki!"_s;
}

QString LOEditableTemplateNotice()
{
    return u"Ez a nyomtatvány kizárólag adatbevitel céljára használható. Ha papírra nyomtatott "
           "változat használata szükséges, kérjük válassza az 'Exportálás -> Szerkeszthető "
           "szerződésminta' menüpontot és az eredményül kapott dokumentumot nyomtassa ki!"_s;
}

// Lays out three rows from top to bottom: the title, the icon with the document kind, and the
// notice. The order matters, as the second row is centred by the measured width of its text and
// the third starts where the second ends.
TkyLOKezdete::TkyLOKezdete(QWidget *parent, const QString &minta, const QString &kind,
                           const QString &notice, const char *kindLabelName)
    : TkyStripe(parent)
    , kylblMinta(BandLabel(this, "kylblMinta", TimesFont(16, true)))
    , kylblSzerzodes(BandLabel(this, kindLabelName, TimesFont(19, false)))
    , kyStatusThumbnail(new TkyStatusThumbnail(this))
    , kylblInfo(BandLabel(this, "kylblInfo", TimesFont(16, true)))
{
    resize(kLOPaperWidth, kHeadingHeight);
    kylblMinta->setText(minta);
    kylblMinta->setWordWrap(true);
    kylblMinta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    kylblMinta->setGeometry(0, 0, kLOPaperWidth, 40);

    kyStatusThumbnail->setObjectName(u"kyStatusThumbnail"_s);
    kylblSzerzodes->setText(kind);
    kylblSzerzodes->adjustSize();
    const int kindWidth = kylblSzerzodes->width();
    // Centres icon, gap and text as one group. On a paper 700 wide with a text of 272, the icon
    // starts at (700 - 22 - 6 - 272) / 2 = 200 and the text at 228.
    const int iconLeft = (kLOPaperWidth - 22 - kIconGap - kindWidth) / 2;
    kyStatusThumbnail->setGeometry(iconLeft, 44, 22, 22);
    // Rows 42 to 67; the icon, 22 high, starts at 44 and so sits in the middle of these 26 rows.
    kylblSzerzodes->setGeometry(iconLeft + 22 + kIconGap, 42, kindWidth, 26);

    kylblInfo->setText(notice);
    kylblInfo->setWordWrap(true);
    kylblInfo->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the Window colour set below.
    kylblInfo->setAutoFillBackground(true);
    QPalette palette = kylblInfo->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    kylblInfo->setPalette(palette);
    // Right below the document kind, so its three lines have the room they take.
    kylblInfo->setGeometry(0, kylblSzerzodes->geometry().bottom() + 1, kLOPaperWidth,
                           kHeadingHeight - kylblSzerzodes->geometry().bottom() - 1);
}

void TkyLOKezdete::AssignControls()
{
    // The base class goes first here and last in UnassignControls, so the icon is bound and
    // released within the time the stripe itself is assigned.
    TkyStripe::AssignControls();
    FIconBinding.Bind(NodeHandler(), kyStatusThumbnail);
}

void TkyLOKezdete::UnassignControls()
{
    FIconBinding.Unbind();
    TkyStripe::UnassignControls();
}

TkyLOTarsasagiSzerzodesKezdeteBt::TkyLOTarsasagiSzerzodesKezdeteBt(QWidget *parent)
    : TkyLOKezdete(parent, u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA "_s,
                   u"Társasági szerződés - adatbevitel "_s, LOPdfNotice())
{}

// This heading and the one-member Kft's point to the export of the editable template; the others
// point to the PDF export.
TkyLOTarsasagiSzerzodesKezdeteKft::TkyLOTarsasagiSzerzodesKezdeteKft(QWidget *parent)
    : TkyLOKezdete(parent, u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA "_s,
                   u"Társasági szerződés - adatbevitel "_s, LOEditableTemplateNotice())
{}

// Passes its own object name for the kind label, so a lookup by name has to use "kylblOkirat"
// here; the C++ member is still kylblSzerzodes.
TkyAlapitoOkiratKezdeteEgyszKft::TkyAlapitoOkiratKezdeteEgyszKft(QWidget *parent)
    : TkyLOKezdete(parent,
                   u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"_s,
                   u"Alapító okirat - adatbevitel "_s, LOEditableTemplateNotice(), "kylblOkirat")
{}

TkyLOAlapszabalyKezdeteZrt::TkyLOAlapszabalyKezdeteZrt(QWidget *parent)
    : TkyLOKezdete(parent, u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA "_s,
                   u"Alapszabály - adatbevitel "_s, LOPdfNotice())
{}

TkyAlapszabalyKezdeteEgyszZrt::TkyAlapszabalyKezdeteEgyszZrt(QWidget *parent)
    : TkyLOKezdete(parent,
                   u"AZ EGYSZEMÉLYES ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_s,
                   u"Alapszabály - adatbevitel "_s, LOPdfNotice(), "kylblOkirat")
{}

TkyLOTarsasagiSzerzodesKezdeteKkt::TkyLOTarsasagiSzerzodesKezdeteKkt(QWidget *parent)
    : TkyLOKezdete(parent, u"A KÖZKERESETI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s,
                   u"Társasági szerződés - adatbevitel "_s, LOPdfNotice())
{}

// The kind reads "Alapító okirat" here and in the two headings below, yet the label keeps the
// default object name "kylblSzerzodes".
TkyLOAlapitoOkiratKezdeteEc::TkyLOAlapitoOkiratKezdeteEc(QWidget *parent)
    : TkyLOKezdete(parent, u"AZ EGYÉNI CÉG ALAPÍTÓ OKIRAT MINTÁJA"_s,
                   u"Alapító okirat - adatbevitel "_s, LOPdfNotice())
{}

TkyLOAlapitoOkiratKezdeteVhi::TkyLOAlapitoOkiratKezdeteVhi(QWidget *parent)
    : TkyLOKezdete(parent, u"A VÉGREHAJTÓI IRODA ALAPÍTÓ OKIRAT MINTÁJA"_s,
                   u"Alapító okirat - adatbevitel "_s, LOPdfNotice())
{}

TkyLOAlapitoOkiratKezdeteEvhi::TkyLOAlapitoOkiratKezdeteEvhi(QWidget *parent)
    : TkyLOKezdete(parent, u"AZ EGYSZEMÉLYES VÉGREHAJTÓI IRODA ALAPÍTÓ OKIRAT MINTÁJA"_s,
                   u"Alapító okirat - adatbevitel "_s, LOPdfNotice())
{}

// ---- the chapter title
// ---------------------------------------------------------------------------

TkyLOFejezetCim::TkyLOFejezetCim(QWidget *parent)
    : TkyStripe(parent)
    , kylblTitle(BandLabel(this, "kylblTitle", TimesFont(16, false)))
    , kyStatusThumbnail(new TkyStatusThumbnail(this))
{
    // The stripe and the icon get their sizes before SetTitle, which computes the positions from
    // them.
    resize(kLOPaperWidth, kTitleHeight);
    kyStatusThumbnail->setObjectName(u"kyStatusThumbnail"_s);
    // The vertical place is final: (48 - 19) / 2 = 14. SetTitle moves the icon only sideways.
    kyStatusThumbnail->setGeometry(0, (kTitleHeight - 19) / 2, 19, 19);
    kylblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // An empty caption gives icon and label a valid position until the real title is set.
    SetTitle(QString());
}

void TkyLOFejezetCim::AssignControls()
{
    // The icon follows the element bound to this stripe; the caption does not come from the
    // element but from SetTitle.
    TkyStripe::AssignControls();
    FIconBinding.Bind(NodeHandler(), kyStatusThumbnail);
}

void TkyLOFejezetCim::UnassignControls()
{
    FIconBinding.Unbind();
    TkyStripe::UnassignControls();
}

void TkyLOFejezetCim::SetTitle(const QString &title)
{
    kylblTitle->setText(title);
    kylblTitle->adjustSize(); // sized to its text
    // Measured after adjustSize, as the old width would centre the pair by the previous caption.
    const int titleWidth = kylblTitle->width();
    const int iconWidth = kyStatusThumbnail->width();
    // Division in C++ rounds toward zero, as the pair's centring wants.
    const int iconLeft = (width() - iconWidth - titleWidth - kIconGap) / 2;
    // On a stripe 700 wide with a caption of 175, the icon lands at (700 - 19 - 175 - 6) / 2 = 250
    // and the caption at 275. A caption too wide for the stripe makes iconLeft negative, and the
    // pair then runs over both edges about equally.
    kyStatusThumbnail->move(iconLeft, kyStatusThumbnail->y());
    kylblTitle->move(iconLeft + iconWidth + kIconGap, (height() - kylblTitle->height()) / 2);
}

} // namespace founding

#include "moc_lokezdete.cpp"
