/*
 * Builds two small windows that show the program's name and version: a white about box and a red,
 * frameless welcome window. Both construct all their widgets in the constructor and draw the same
 * mark with ProgramMark. Web addresses are made from the server host and opened through the
 * IShellOpen object passed in. The about box gets link clicks as QLabel signals and double-clicks
 * from TDoubleClickLabel, while the welcome window catches clicks on its plain labels in
 * eventFilter.
 */
#include "shell/ui/aboutwindows.h"

#include "framework/clock.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "shell/services/httptransport.h"
#include "shell/ui/shellopen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// The program's mark: the start page's red band with the name, drawn for both windows.
QPixmap ProgramMark(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(WelcomeRed, WelcomeGreen, WelcomeBlue));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    // The frame keeps 8 pixels free above, below and to its left. A height of 64 gives a side of
    // 48 and a 32-pixel letter, a height of 40 a side of 24 and a 16-pixel letter.
    const int side = height - 16;
    painter.drawRoundedRect(QRect(8, 8, side, side), 6, 6);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(side * 2 / 3);
    painter.setFont(font);
    painter.drawText(QRect(8, 8, side, side), Qt::AlignCenter, u"Q"_s);
    return pixmap;
}

QString TitleAndVersion()
{
    return ApplicationTitle() + u' ' + GetProgramVersion2();
}

} // namespace

void TDoubleClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The label's normal handling runs first; the signal comes after it.
    QLabel::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

TfrmIlmoAbout::TfrmIlmoAbout(IShellOpen *open, QWidget *parent)
    : QDialog(parent)
    , FOpen(open)
{
    setObjectName(u"frmIlmoAbout"_s);
    setWindowTitle(u"Quintaro"_s);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    auto *mark = new QLabel(this);
    mark->setPixmap(ProgramMark(64, 64));
    head->addWidget(mark, 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    auto *title = new QLabel(ApplicationTitle(), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(22);
    title->setFont(titleFont);
    names->addWidget(title);
    Label1 = new TDoubleClickLabel(this);
    Label1->setObjectName(u"Label1"_s);
    names->addWidget(Label1);
    head->addLayout(names, 1);
    layout->addLayout(head);

    // 1. The year, centred under the version.
    Label2 = new QLabel(u"© %1 Quintaro"_s.arg(CurrentDateTime().date().year()), this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setAlignment(Qt::AlignHCenter);
    layout->addWidget(Label2);
    auto *purpose = new QLabel(u"Cégbejegyzési, változásbejegyzési és cégnévfoglalási kérelmek, "
                               u"szerződésminták és létesítő okiratok készítése."_s,
                               this);
    purpose->setWordWrap(true);
    layout->addWidget(purpose);

    // 2. The build date, kept for the version label's hint.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // When the file or its time cannot be read the hint stays empty, and Label1DblClick then shows
    // nothing although it still switches its state.
    if (program.exists() && program.lastModified().isValid())
        FBuildHint = u"Build "_s + program.lastModified().toString(u"yyyy.MM.dd HH:mm:ss"_s);
    connect(Label1, &TDoubleClickLabel::DoubleClicked, this, [this] { Label1DblClick(); });

    // 3. and 4. The links on the server host.
    const QString host = UKYHost::GetHost();
    // One arg call replaces both %1, so the target and the visible text name the same host.
    Label3 = new QLabel(u"További információ: <a href=\"https://%1\">%1</a>"_s.arg(host), this);
    Label3->setObjectName(u"Label3"_s);
    Label5 = new QLabel(u"Hibák és javaslatok bejelentése: "
                        u"<a href=\"https://%1/hibabejelentes\">%1/hibabejelentes</a>"_s.arg(host),
                        this);
    Label5->setObjectName(u"Label5"_s);
    for (QLabel *link : {Label3, Label5}) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // With true QLabel would open the link itself and not emit linkActivated; this way both
        // links pass through OpenLink.
        link->setOpenExternalLinks(false);
        connect(link, &QLabel::linkActivated, this, [this](const QString &url) { OpenLink(url); });
        layout->addWidget(link);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK is the sole button; Escape still closes the box through QDialog's own reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // The layout ties the window to its content's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmIlmoAbout::Label1DblClick()
{
    // Starts as false: the first double-click turns the hint on, the second off.
    FHintShown = !FHintShown;
    Label1->setToolTip(FHintShown ? FBuildHint : QString());
    // A new tooltip would otherwise wait for the next hover, so it is shown at once under the
    // label. Switching off also hides one still on screen.
    if (FHintShown && !FBuildHint.isEmpty())
        QToolTip::showText(Label1->mapToGlobal(Label1->rect().bottomLeft()), FBuildHint, Label1);
    else
        QToolTip::hideText();
}

void TfrmIlmoAbout::OpenLink(const QString &link)
{
    FOpen->Open(QUrl(link));
}

// Without a frame there is no title bar to close the window by; that leaves Image2, OK and Escape.
TfrmFirstRunAbout::TfrmFirstRunAbout(IShellOpen *open, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , FOpen(open)
{
    setObjectName(u"frmFirstRunAbout"_s);
    setWindowTitle(u"Quintaro"_s);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(WelcomeRed, WelcomeGreen, WelcomeBlue));
    // The labels inherit this colour, which keeps their text readable on the red background.
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    auto *head = new QHBoxLayout;
    Label1 = new QLabel(TitleAndVersion(), this);
    Label1->setObjectName(u"Label1"_s);
    QFont titleFont = Label1->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(24);
    Label1->setFont(titleFont);
    head->addWidget(Label1, 1);
    // The picture in the corner closes the window.
    Image2 = new QLabel(this);
    Image2->setObjectName(u"Image2"_s);
    Image2->setPixmap(ProgramMark(40, 40));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(u"Bezárás"_s);
    // QLabel has no click signal, so the release of the mouse button is caught in eventFilter.
    Image2->installEventFilter(this);
    head->addWidget(Image2, 0, Qt::AlignTop);
    layout->addLayout(head);

    Label2 = new QLabel(
        TitleAndVersion() + u"\nDokumentumok a cégeljárás elektronikus ügyintézéséhez."_s, this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setWordWrap(true);
    layout->addWidget(Label2);
    auto *welcome = new QLabel(u"Üdvözöljük! A program a cégbejegyzési, változásbejegyzési és "
                               u"cégnévfoglalási kérelmek, a szerződésminták és a létesítő "
                               u"okiratok elkészítésében segít. Kezdésként válasszon jogi "
                               u"képviselőt, majd a kezdőlapon a kívánt feladatot."_s,
                               this);
    welcome->setObjectName(u"LabelWelcome"_s);
    welcome->setWordWrap(true);
    welcome->setMinimumWidth(460);
    layout->addWidget(welcome);

    Label4 = new QLabel(u"https://"_s + UKYHost::GetHost(), this);
    Label4->setObjectName(u"Label4"_s);
    Label4->setCursor(Qt::PointingHandCursor);
    QFont linkFont = Label4->font();
    // The label holds plain text; underline and hand cursor only make it look like a link, and
    // eventFilter makes it work as one.
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    Label4->installEventFilter(this);
    layout->addWidget(Label4);

    auto *bottom = new QHBoxLayout;
    CheckBox1 = new QCheckBox(u"Ez az ablak minden induláskor jelenjen meg"_s, this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    // Checked at each creation. The window does not store the choice; its owner can read CheckBox1
    // after closing.
    CheckBox1->setChecked(true);
    bottom->addWidget(CheckBox1, 1);
    auto *ok = new QPushButton(u"OK"_s, this);
    // The button would inherit the white-on-red palette; this gives it the application's own
    // colours.
    ok->setPalette(QApplication::palette(ok));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(ok);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TfrmFirstRunAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The button that was released is not looked at, so a right click works as well. Returning
    // true keeps the event from the label itself.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label4) {
            Label4Click();
            return true;
        }
        if (watched == Image2) {
            Image2Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmFirstRunAbout::Label4Click()
{
    // Built from the host again, not read from the label, so the label's text does not decide the
    // target.
    FOpen->Open(QUrl(u"https://"_s + UKYHost::GetHost()));
}

void TfrmFirstRunAbout::Image2Click()
{
    // Gives the same dialog result as OK, so a caller cannot tell the two apart by it.
    accept();
}

} // namespace shell

#include "moc_aboutwindows.cpp"
