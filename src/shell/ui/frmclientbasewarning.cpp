/*
 * Builds a frameless notice of fixed size: a coloured band with the close button on top, the text
 * and the check box in the middle, a second band below. The constructor does nearly all the work,
 * and closing stores nothing; the caller runs the dialog modally, then reads the check box and
 * saves the answer itself. The button accepts and Escape rejects, and the tick can be read after
 * either.
 */
#include "shell/ui/frmclientbasewarning.h"

#include "framework/usermessages.h"
#include "framework/verstring.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// The colour goes into the palette's Window role, which a plain widget paints only with
// autoFillBackground on.
QWidget *band(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setFixedHeight(24);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(0x2B, 0x4C, 0x7E));
    widget->setPalette(palette);
    return widget;
}

} // namespace

TfrmClientBaseWarning::TfrmClientBaseWarning(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , CheckBox1(new QCheckBox(u"Ez az üzenet minden induláskor jelenjen meg"_s))
    , CloseButton(new QPushButton(u"✕"_s))
{
    setObjectName(u"frmClientBaseWarning"_s);
    setWindowTitle(u"Adatvédelmi figyelmeztetés"_s);
    setFixedSize(622, 375);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = band(this);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 2, 0);
    topLayout->addStretch();
    CloseButton->setFlat(true);
    CloseButton->setFixedSize(22, 22);
    CloseButton->setToolTip(u"Bezárás"_s);
    // With no title bar this button is the visible way out; as the default button it also answers
    // Enter.
    CloseButton->setDefault(true);
    topLayout->addWidget(CloseButton);
    layout->addWidget(top);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(24, 12, 24, 12);
    auto *heading = new QLabel(u"Tájékoztatás"_s);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    heading->setFont(headingFont);
    body->addWidget(heading);
    for (
        const QString &text :
        {u"A Quintaro beépített ügyfél-adatbázissal rendelkezik. Az adatbázis olyan titkosítást "
         u"tartalmaz, melynek célja, hogy tartalmát a Quintaroon keresztül lehessen megtekinteni."_s,
         u"A védelem azonban nem teljeskörű és nem helyettesít egyéb adatvédelmet. Komolyabb "
         u"adatvédelmi igény esetén a számítógép hozzáférhetőségének korlátozása és a kimentett "
         u"állományok védelme a Felhasználóra hárul."_s}) {
        auto *paragraph = new QLabel(text);
        paragraph->setWordWrap(true);
        body->addWidget(paragraph);
    }
    body->addStretch();
    body->addWidget(new QLabel(ApplicationTitle() + u' ' + GetProgramVersion2()));
    // The main window finds the box by this object name once the dialog has closed, so renaming it
    // breaks that lookup.
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setChecked(true);
    body->addWidget(CheckBox1);
    // The stretch of 1 gives the body the height the two bands leave.
    layout->addLayout(body, 1);
    layout->addWidget(band(this));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool TfrmClientBaseWarning::ShowAgain() const
{
    return CheckBox1->isChecked();
}

} // namespace shell

#include "moc_frmclientbasewarning.cpp"
