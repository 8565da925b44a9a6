#include "framework/controls/kydate.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/printable.h"
#include "framework/kynodehandler.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

IkyXMLHandlerComponent *gFoundingDocumentDateHandler = nullptr; // not owned

// Cells 0 and 1 lie under the check box; 6 and 9 are the gaps between year, month and day.
constexpr int kYearFirst = 2;
constexpr int kYearLast = 5;
constexpr int kMonthFirst = 7;
constexpr int kMonthLast = 8;
constexpr int kDayFirst = 10;
constexpr int kDayLast = 11;

} // namespace

IkyXMLHandlerComponent *FoundingDocumentDateHandler()
{
    return gFoundingDocumentDateHandler;
}

void SetFoundingDocumentDateHandler(IkyXMLHandlerComponent *handler)
{
    gFoundingDocumentDateHandler = handler;
}

TkyDate::TkyDate(QWidget *parent)
    : TFramedBoxes(parent)
    , FkyCheckBox(new TkyCheckBox(this))
{
    SetColCount(12);
    SetCellToFixedValue(0, QChar(), QChar());
    SetCellToFixedValue(1, QChar(), QChar());
    SetCellToFixedValue(6, QChar(), u'-');
    SetCellToFixedValue(9, QChar(), u'-');
    FkyCheckBox->setFocusPolicy(Qt::NoFocus);
    FkyCheckBox->SetTransparent(true); // the date's own background shows around the box
    // A click of the user: the date follows the box, then the focus goes (back) to the date.
    FkyCheckBox->SetOnClick([this](QObject *) {
        CheckBoxChangedByUser();
        if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
    });
    AfterConstruction();
    SetShowTextUnder(true);
    PlaceCheckBox();
}

TkyDate::~TkyDate() = default;

void TkyDate::SetXMLValue(const QString &value)
{
    // The two blanks stand for the cells under the check box, so that a full date is read cell
    // by cell. Any other value fills the editable cells as far as it goes and is kept as it is.
    ShowValue(value.size() == 10 ? u"  "_s + value : value, value);
    UpdateCheckBoxFromValue();
}

void TkyDate::FitPastedText(QString &s) const
{
    if (s.size() == ColCount() - 2)
        s.prepend(u"  "_s);
    TFramedBoxes::FitPastedText(s);
}

bool TkyDate::IsChecked() const
{
    return FkyCheckBox->Checked();
}

void TkyDate::UpdateCheckBoxFromValue()
{
    FkyCheckBox->SetCheckedSilent(!TrimBlanks(GetXMLValue()).isEmpty());
}

void TkyDate::CheckBoxChangedByUser()
{
    InternalCheckboxClickHandler();
    emit CheckboxClicked();
}

void TkyDate::InternalCheckboxClickHandler()
{
    if (FkyCheckBox->Checked()) {
        IkyXMLHandlerComponent *founding = gFoundingDocumentDateHandler;
        if (founding && founding->XMLInputControl() != this &&
            !TrimBlanks(founding->NodeText()).isEmpty())
            SetXMLValue(founding->NodeText());
    } else {
        SetXMLValue(QString());
    }
}

void TkyDate::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        GetXMLValue().isEmpty()) {
        FkyCheckBox->SetCheckedSilent(true);
        CheckBoxChangedByUser();
    }
    TFramedBoxes::keyPressEvent(event);
    UpdateCheckBoxFromValue();
}

void TkyDate::SetShowTextUnder(bool value)
{
    FShowTextUnder = value;
    resize(width(), DefaultRowHeight() + (value ? kCaptionHeight : 0));
    update();
}

void TkyDate::PlaceCheckBox()
{
    const QRect first = CellRect(0);
    FkyCheckBox->setGeometry(first.x(), first.y(), CellRect(0).width() + CellRect(1).width(),
                             first.height());
}

void TkyDate::resizeEvent(QResizeEvent *event)
{
    TFramedBoxes::resizeEvent(event);
    PlaceCheckBox();
}

void TkyDate::DrawCaptionsUnder(QPainter &painter, bool fill) const
{
    const QRect strip(0, DefaultRowHeight(), width(), height() - DefaultRowHeight());
    if (strip.height() <= 0)
        return;
    if (fill)
        painter.fillRect(strip, ParentColor());
    QFont captionFont = font();
    captionFont.setBold(false);
    captionFont.setItalic(false);
    captionFont.setUnderline(false);
    captionFont.setStrikeOut(false);
    // The strip's height is the height of the caption's line, descenders included ("nap").
    int pixelSize = strip.height();
    do {
        captionFont.setPixelSize(pixelSize);
    } while (QFontMetrics(captionFont).height() > strip.height() && --pixelSize > 1);
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    auto caption = [&](int first, int last, const QString &text) {
        const QRect under(CellRect(first).left(), strip.top(),
                          CellRect(last).right() - CellRect(first).left() + 1, strip.height());
        painter.drawText(under, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    };
    caption(kYearFirst, kYearLast, u"év"_s);
    caption(kMonthFirst, kMonthLast, u"hó"_s);
    caption(kDayFirst, kDayLast, u"nap"_s);
}

void TkyDate::paintEvent(QPaintEvent *event)
{
    TFramedBoxes::paintEvent(event);
    if (!FShowTextUnder)
        return;
    QPainter painter(this);
    DrawCaptionsUnder(painter, true);
}

void TkyDate::DoPrintTo(QPainter *painter, int x, int y)
{
    TFramedBoxes::DoPrintTo(painter, x, y);
    if (!FShowTextUnder || !IsVisibleForPrinting(this))
        return;
    painter->save();
    painter->translate(x, y);
    DrawCaptionsUnder(*painter, false);
    painter->restore();
}

#include "moc_kydate.cpp"
