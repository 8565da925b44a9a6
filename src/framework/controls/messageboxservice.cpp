#include "framework/controls/messageboxservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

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

} // namespace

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
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    box->setText(shown);
    box->setStandardButtons(buttonsOf(buttons));
    // The program speaks Hungarian whatever translation Qt finds for its own buttons.
    for (const auto &[button, text] :
         {std::pair{QMessageBox::Ok, u"OK"_s}, std::pair{QMessageBox::Cancel, u"Mégse"_s},
          std::pair{QMessageBox::Yes, u"Igen"_s}, std::pair{QMessageBox::No, u"Nem"_s}})
        if (QAbstractButton *shown = box->button(button))
            shown->setText(text);
    box->setDefaultButton(standardButtonOf(defaultButton));
    return box;
}

int TMessageBoxService::ShowMessageBox(const QString &caption, const QString &text,
                                       TMessageKind kind, TMessageButtons buttons,
                                       int defaultButton)
{
    const auto box =
        BuildMessageBox(caption, text, kind, buttons, defaultButton, QApplication::activeWindow());
    box->exec();
    const int answer = answerOf(box->standardButton(box->clickedButton()));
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
