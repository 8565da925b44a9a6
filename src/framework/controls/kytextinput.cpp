/*
 * Gives a text control its error display, XML text rules, changed mark, border and highlight menu.
 * The menu's two actions call SetVáltozott on the control; StoreVáltozott is the common step that
 * records the mark and brings handlers, font and menu into line with it. The menu is built on
 * first request, so settings made earlier are kept in fields and applied then.
 */
#include "framework/controls/kytextinput.h"

#include "framework/controls/typinglimit.h"
#include "framework/kynodehandler.h"
#include "framework/xml/dom.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

TkyTextInput::TkyTextInput(QWidget *control, const TkyColors &colors)
    : TkyBoundControl(control)
    , TkyAppearance(control, colors)
    , FControl(control)
{}

TkyTextInput::~TkyTextInput() = default;

void TkyTextInput::ShowXMLError(bool value, const QString &errorString)
{
    // A line edit's text longer than its limit of typing (a stored value shown whole) is an
    // error of its own, beside the bound handler's.
    if (const auto *edit = qobject_cast<const QLineEdit *>(FControl)) {
        // Over-length text shows as an error even when value is false; when both errors exist, the
        // handler's message comes first.
        if (const QString tooLong = OverLengthMessage(edit); !tooLong.isEmpty()) {
            TkyAppearance::ShowXMLError(true, value ? errorString + u"\r\n"_s + tooLong : tooLong);
            return;
        }
    }
    TkyAppearance::ShowXMLError(value, errorString);
}

QString TkyTextInput::XMLText(const QString &text) const
{
    return FTrimXMLText ? TrimBlanks(text) : text;
}

QList<qsizetype> TkyTextInput::NonXmlPositions(const QString &text)
{
    QList<qsizetype> positions;
    if (xml::isXmlText(text))
        return positions;
    // Walking backwards lists the last position first, so a caller can remove each one without
    // shifting those still to come: bad units at 1 and 3 give 3, 1.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        // Tested alone, each half of a valid pair would count as a lone surrogate, so the pair is
        // stepped over together.
        if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()) {
            --i; // a whole pair
            continue;
        }
        if (!xml::isXmlText(QStringView(text).mid(i, 1)))
            positions.append(i);
    }
    return positions;
}

bool TkyTextInput::StoreVáltozott(bool value)
{
    if (FVáltozott == value)
        return false;
    // Stored before the notification, so handlers that read the mark get the new value.
    FVáltozott = value;
    NotifyTextChanged();
    QFont font = FControl->font();
    font.setBold(value);
    FControl->setFont(font);
    if (FHighlighter)
        FHighlighter->SetHighlighted(value);
    return true;
}

void TkyTextInput::SetExtendedPopup(bool value)
{
    if (FExtendedPopup == value)
        return;
    FExtendedPopup = value;
    if (!value) {
        // Only the menu and its short form go; the changed mark stays, and a menu built later
        // shows it.
        FHighlighter.reset();
        FShortHighlighterMenu = false;
    }
}

TdmHighlighter *TkyTextInput::Highlighter()
{
    if (!FExtendedPopup)
        return nullptr;
    if (FHighlighter)
        return FHighlighter.get();
    FHighlighter = std::make_unique<TdmHighlighter>(FControl);
    QObject::connect(FHighlighter->miHighlight, &QAction::triggered, FControl,
                     [this] { SetVáltozott(true); });
    QObject::connect(FHighlighter->miNoHighlight, &QAction::triggered, FControl,
                     [this] { SetVáltozott(false); });
    // The mark may have been set before the menu existed, when StoreVáltozott had no menu to
    // update.
    FHighlighter->SetHighlighted(FVáltozott);
    FHighlighter->SetCustomEdit(FControl);
    if (FShortHighlighterMenu)
        FHighlighter->SetShortMenu(true);
    return FHighlighter.get();
}

void TkyTextInput::SetShortHighlighterMenu(bool value)
{
    // With the popup off the request is dropped, not remembered for later.
    if (!FExtendedPopup)
        return;
    FShortHighlighterMenu = value;
    if (FHighlighter)
        FHighlighter->SetShortMenu(value);
}

void TkyTextInput::DrawBorder(QPainter &painter) const
{
    painter.save();
    painter.setPen(QPen(CurrentColorBorder(), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws an outline one pixel wider and higher than its rectangle, hence the
    // -1: a control 100 wide passes 99. The second ring lies one pixel further in.
    painter.drawRect(FControl->rect().adjusted(0, 0, -1, -1));
    painter.drawRect(FControl->rect().adjusted(1, 1, -2, -2));
    painter.restore();
}

bool TkyTextInput::PopupHighlighter(QContextMenuEvent *event)
{
    TdmHighlighter *highlighter = Highlighter();
    if (!highlighter)
        return false;
    highlighter->Popup(event->globalPos());
    event->accept();
    return true;
}
