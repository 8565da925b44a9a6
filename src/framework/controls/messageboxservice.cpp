#include "framework/controls/messageboxservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

QMessageBox::Icon iconOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Error:
        return QMessageBox::Critical;
    case TMessageKind::Question:
        return QMessageBox::Question;
    case TMessageKind::Information:
        return QMessageBox::Information;
    case TMessageKind::Warning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(TMessageButtons buttons)
{
    switch (buttons) {
    case TMessageButtons::OK:
        return QMessageBox::Ok;
    case TMessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TMessageButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case TMessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton standardButtonOf(int answer)
{
    switch (answer) {
    case idOK:
        return QMessageBox::Ok;
    case idCancel:
        return QMessageBox::Cancel;
    case idYes:
        return QMessageBox::Yes;
    case idNo:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

int answerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return idOK;
    case QMessageBox::Cancel:
        return idCancel;
    case QMessageBox::Yes:
        return idYes;
    case QMessageBox::No:
        return idNo;
    default:
        return 0;
    }
}

// The text as a label shows it: lines broken at LF only, and never within a number whose
// thousands stand apart ("3 000" keeps its groups on one line).
QString messageLines(const QString &text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    static const QRegularExpression groupGap(u"(?<=\\d) (?=\\d{3}(?!\\d))"_s);
    shown.replace(groupGap, QString(QChar::Nbsp));
    return shown;
}

// The Hungarian buttons of a box.
const std::pair<QMessageBox::StandardButton, QString> kMessageButtonTexts[] = {
    {QMessageBox::Ok, u"OK"_s},
    {QMessageBox::Cancel, u"Mégse"_s},
    {QMessageBox::Yes, u"Igen"_s},
    {QMessageBox::No, u"Nem"_s}};

QRect availableGeometryFor(QWidget *parent)
{
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// The widest a message's text is laid out in its window.
constexpr int kScrollingMessageWidth = 640;

// The window of a message too tall for a box; its answer is the button pressed, 0 without one.
int runScrollingMessage(const QString &caption, const QString &text, TMessageKind kind,
                        TMessageButtons buttons, int defaultButton, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(u"ScrollingMessage"_s);
    dialog.setWindowTitle(caption);
    const QString shown = messageLines(text);
    const qsizetype paragraph = shown.indexOf(u"\n\n"_s);
    const QString head = paragraph < 0 ? QString() : shown.left(paragraph);
    const QString body = paragraph < 0 ? shown : shown.mid(paragraph + 2);

    auto *icon = new QLabel(&dialog);
    QMessageBox pictured; // the box's own picture of the kind
    pictured.setIcon(iconOf(kind));
    icon->setPixmap(pictured.iconPixmap());
    icon->setAlignment(Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    if (!head.isEmpty()) {
        auto *headLabel = new QLabel(head, &dialog);
        headLabel->setObjectName(u"MessageHead"_s);
        headLabel->setTextFormat(Qt::PlainText);
        headLabel->setWordWrap(true);
        texts->addWidget(headLabel);
    }
    auto *bodyLabel = new QLabel(body);
    bodyLabel->setObjectName(u"MessageBody"_s);
    bodyLabel->setTextFormat(Qt::PlainText);
    bodyLabel->setWordWrap(true);
    bodyLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bodyLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bodyLabel->setContentsMargins(4, 4, 4, 4);
    auto *area = new QScrollArea(&dialog);
    area->setWidget(bodyLabel);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texts->addWidget(area, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto *box = new QDialogButtonBox(&dialog);
    const QMessageBox::StandardButtons standard = buttonsOf(buttons);
    for (const auto &[button, label] : kMessageButtonTexts)
        if (standard & button) {
            QPushButton *pushButton = box->addButton(QDialogButtonBox::StandardButton(int(button)));
            pushButton->setText(label);
            pushButton->setDefault(button == standardButtonOf(defaultButton));
        }
    int answer = 0;
    QObject::connect(box, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton *button) {
        answer = answerOf(QMessageBox::StandardButton(int(box->standardButton(button))));
        dialog.accept();
    });
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(top, 1);
    layout->addWidget(box);

    // As wide as the text needs up to its width, as tall as it needs up to most of the screen.
    const QRect screen = availableGeometryFor(parent);
    const int bodyWidth = qMin(kScrollingMessageWidth, screen.width() * 3 / 4);
    area->setMinimumWidth(bodyWidth + area->verticalScrollBar()->sizeHint().width() +
                          2 * area->frameWidth());
    layout->activate();
    const int chrome = dialog.sizeHint().height() - area->sizeHint().height();
    const int wanted = chrome + bodyLabel->heightForWidth(bodyWidth) + 2 * area->frameWidth();
    // Room for the window's frame: its title bar above, its edges around.
    const QMargins frame(8, 32, 8, 8);
    const QRect room = screen.marginsRemoved(frame);
    dialog.resize(qMin(dialog.sizeHint().width(), room.width()),
                  qMin(wanted, room.height() * 4 / 5));
    // Over the middle of its parent, but wholly on the screen.
    QRect placed(QPoint(), dialog.size());
    placed.moveCenter(parent ? parent->geometry().center() : room.center());
    placed.moveLeft(qMax(room.left(), qMin(placed.left(), room.right() + 1 - placed.width())));
    placed.moveTop(qMax(room.top(), qMin(placed.top(), room.bottom() + 1 - placed.height())));
    dialog.setGeometry(placed);
    dialog.exec();
    return answer;
}

} // namespace

bool NeedsScrollingMessage(const QString &text, QWidget *parent)
{
    const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    const int height = metrics
                           .boundingRect(QRect(0, 0, kScrollingMessageWidth, 1 << 24),
                                         Qt::TextWordWrap, messageLines(text))
                           .height();
    return height > availableGeometryFor(parent).height() / 2;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const QString &caption, const QString &text,
                                             TMessageKind kind, TMessageButtons buttons,
                                             int defaultButton, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(caption);
    box->setIcon(iconOf(kind));
    // Plain text: a reason or file name handed in must never be taken for markup. The label
    // breaks lines at LF, so the CR of each CR LF would only show as a stray glyph.
    box->setTextFormat(Qt::PlainText);
    box->setText(messageLines(text));
    box->setStandardButtons(buttonsOf(buttons));
    // The program speaks Hungarian whatever translation Qt finds for its own buttons.
    for (const auto &[button, text] : kMessageButtonTexts)
        if (QAbstractButton *shown = box->button(button))
            shown->setText(text);
    box->setDefaultButton(standardButtonOf(defaultButton));
    return box;
}

int TMessageBoxService::ShowMessageBox(const QString &caption, const QString &text,
                                       TMessageKind kind, TMessageButtons buttons,
                                       int defaultButton)
{
    QWidget *parent = QApplication::activeWindow();
    int answer = 0;
    if (NeedsScrollingMessage(text, parent)) {
        answer = runScrollingMessage(caption, text, kind, buttons, defaultButton, parent);
    } else {
        const auto box = BuildMessageBox(caption, text, kind, buttons, defaultButton, parent);
        box->exec();
        answer = answerOf(box->standardButton(box->clickedButton()));
    }
    if (answer != 0)
        return answer;
    // Closed without a button (title bar, Escape without an escape button): the safest answer.
    switch (buttons) {
    case TMessageButtons::OK:
        return idOK;
    case TMessageButtons::YesNo:
        return idNo;
    case TMessageButtons::OKCancel:
    case TMessageButtons::YesNoCancel:
        return idCancel;
    }
    return idCancel;
}
