/*
 * Draws an information icon and shows its hint in a separate window while the pointer is over it.
 * The first mouse move creates that window, later moves refresh its text and place, and leaving or
 * destroying the icon deletes it.
 */
#include "framework/controls/kyinfo.h"

#include "framework/controls/kyappearance.h"
#include "framework/controls/kyicons.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

// The pointer's height: the hint goes below it, where the pointer does not cover it.
constexpr int kCursorHeight = 32;

} // namespace

TkyInfo::TkyInfo(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and hovering would show nothing.
    setMouseTracking(true);
    resize(16, 16);
    FRenderBitmap = RenderIcon(InfoIconName(), size());
}

TkyInfo::~TkyInfo()
{
    FreeHintWindow();
}

QString TkyInfo::Hint() const
{
    QString hint = FFormattedHint.join(u'\n');
    qsizetype end = hint.size();
    // Cuts control characters and spaces from the end only: the lines "Név", "" and " " join to
    // six characters and come back as three.
    while (end > 0 && hint.at(end - 1).unicode() <= u' ')
        --end;
    hint.truncate(end);
    return hint;
}

void TkyInfo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, FRenderBitmap);
}

void TkyInfo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FRenderBitmap = RenderIcon(InfoIconName(), size());
}

void TkyInfo::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (!FHintWindow) {
        FHintWindow = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
        FHintWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        FHintWindow->setTextFormat(Qt::PlainText);
        FHintWindow->setMargin(2);
        FHintWindow->setAutoFillBackground(true);
        QPalette palette = FHintWindow->palette();
        palette.setColor(QPalette::Window, ColorFromBGR(kyColor::Cream));
        palette.setColor(QPalette::WindowText, Qt::black);
        FHintWindow->setPalette(palette);
    }
    FHintWindow->setText(Hint());
    // The limit must be set before adjustSize, which keeps to it.
    if (const QScreen *screen = this->screen())
        FHintWindow->setMaximumWidth(screen->availableGeometry().width());
    FHintWindow->adjustSize();
    // Measured from the icon's top left corner, not from the pointer, so the window stays put
    // while the pointer moves within the icon.
    FHintWindow->move(mapToGlobal(QPoint(0, kCursorHeight)));
    FHintWindow->show();
}

void TkyInfo::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    FreeHintWindow();
}

void TkyInfo::FreeHintWindow()
{
    // Deleting null does nothing, and the QPointer clears itself, so the next move creates a new
    // window.
    delete FHintWindow.data();
}

#include "moc_kyinfo.cpp"
