#include "framework/controls/droplist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QStyle>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TDropList::TDropList(QWidget *parent)
    : QComboBox(parent)
{}

TDropList *TDropList::Open(QWidget *control, int width, const QStringList &lines,
                           const QColor &background, TCloseUp closeUp)
{
    QWidget *owner = control->parentWidget() ? control->parentWidget() : control;
    auto *box = new TDropList(owner);
    // The list drops below the control (not over it, as some styles place a combo box's list).
    box->setStyleSheet(
        u"QComboBox { combobox-popup: 0; } "
        "QComboBox QAbstractItemView { background-color: %1; }"_s.arg(background.name()));
    box->setFont(control->font());
    box->setGeometry(owner == control ? 0 : control->x(), owner == control ? 0 : control->y(),
                     width, control->height());
    box->addItems(lines);
    box->setCurrentIndex(-1);
    box->hide();
    connect(box, &QComboBox::activated, box, [box](int index) { box->FChosenIndex = index; });
    // The list closes before the chosen line is reported, so the close-up waits for it.
    box->FOnClosed = [control = QPointer<QWidget>(control), box, closeUp = std::move(closeUp)] {
        if (!control)
            return;
        QMetaObject::invokeMethod(
            control,
            [box = QPointer<TDropList>(box), closeUp] {
                if (box)
                    closeUp(box->FChosenIndex);
            },
            Qt::QueuedConnection);
    };
    if (box->count() == 0) {
        box->hidePopup(); // nothing to show: close at once rather than stay open empty
        return box;
    }
    box->showPopup();
    box->FOpened.start();
    if (QWidget *popup = box->view()->window(); popup != box->window()) {
        box->FPopup = popup;
        popup->installEventFilter(box);
    }
    return box;
}

bool TDropList::eventFilter(QObject *watched, QEvent *event)
{
    // A click opens the list as its button goes down; the list, open by then, takes the mouse and
    // is handed the button's release, which a list opened by its own combo box ignores.
    if (watched == FPopup && event->type() == QEvent::MouseButtonRelease && !FFirstReleaseSeen) {
        FFirstReleaseSeen = true;
        if (FOpened.elapsed() < QApplication::doubleClickInterval())
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TDropList::hidePopup()
{
    QComboBox::hidePopup();
    if (FOnClosed && !FClosed) {
        FClosed = true;
        FOnClosed();
    }
}

int SystemScrollBarWidth(const QWidget *control)
{
    // The forms were laid out for a system scroll bar 17 pixels wide; a narrower style's would
    // leave the drop-down button too small to hit.
    return std::max(17,
                    control->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, control));
}

void DrawDropButton(QPainter &painter, const QWidget *control, const QRect &button, bool down,
                    bool hot)
{
    const QPalette &colors = control->palette();
    QColor face = colors.color(QPalette::Button);
    if (down)
        face = face.darker(115);
    else if (hot && control->isEnabled())
        face = face.lighter(108);
    painter.fillRect(button, face);
    painter.setPen(colors.color(QPalette::Mid));
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    // The arrow of a combo box: a triangle as wide as the button less three pixels on each side,
    // half as high, pointing down; it moves a pixel when the button is pressed.
    const int arrowWidth = std::max(3, (button.width() - 6) | 1);
    const int arrowHeight = (arrowWidth + 1) / 2;
    const QPoint topLeft(button.left() + (button.width() - arrowWidth) / 2 + (down ? 1 : 0),
                         button.top() + (button.height() - arrowHeight) / 2 + (down ? 1 : 0));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(control->isEnabled() ? colors.color(QPalette::ButtonText)
                                          : colors.color(QPalette::Disabled, QPalette::ButtonText));
    for (int row = 0; row < arrowHeight; ++row) // one row of pixels at a time: crisp at any size
        painter.drawRect(topLeft.x() + row, topLeft.y() + row, arrowWidth - 2 * row, 1);
    painter.restore();
}

#include "moc_droplist.cpp"
