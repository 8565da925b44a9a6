/*
 * Shows or hides the save reminder according to the current request's view, which keeps the
 * reminder's state itself. A timer tick or a click first changes that state in the view, then the
 * refresh reads it back and updates the banner. Both callbacks may be left unset: the banner then
 * counts as having no request and not closing.
 */
#include "shell/ui/savewarningbanner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

namespace shell {

TSaveWarningBanner::TSaveWarningBanner(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"pnlTopInfoPanel"_s);
    setFixedHeight(22);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    FCaption = new QLabel(this);
    FCaption->setAlignment(Qt::AlignCenter);
    layout->addWidget(FCaption, 1);
    FLabel1 = new QLabel(this);
    FLabel1->setObjectName(u"Label1"_s);
    FLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(FLabel1);
    hide();
}

void TSaveWarningBanner::RefreshSaveWarningBanner()
{
    // Tested before the view is asked for, so a closing window leaves the banner as it is and does
    // not touch the view.
    if (Exiting && Exiting())
        return;
    ISaveWarningSource *view = CurrentRequestView ? CurrentRequestView() : nullptr;
    if (view && view->ShouldShowSaveWarning()) {
        FCaption->setText(u"Javasolt a készülő dokumentum rendszeres mentése."_s);
        FLabel1->hide();
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(255, 251, 211));
        setPalette(colours);
        setCursor(Qt::ArrowCursor);
        FShowsReminder = true;
        show();
    } else {
        FShowsReminder = false;
        hide();
    }
}

void TSaveWarningBanner::SaveTimerTick()
{
    // Stepping comes before the refresh, so a tick that ends the showing state hides the banner at
    // once.
    if (ISaveWarningSource *view = CurrentRequestView ? CurrentRequestView() : nullptr)
        view->StepSaveWarningState();
    RefreshSaveWarningBanner();
}

void TSaveWarningBanner::SaveWarningBannerClick()
{
    if (ISaveWarningSource *view = CurrentRequestView ? CurrentRequestView() : nullptr)
        view->SaveWarningClicked();
    RefreshSaveWarningBanner();
}

void TSaveWarningBanner::mouseReleaseEvent(QMouseEvent *event)
{
    // Counts as a click only if the left button is released inside the banner; dragging off it
    // before letting go leaves the reminder up.
    if (FShowsReminder && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        SaveWarningBannerClick();
    QFrame::mouseReleaseEvent(event);
}

} // namespace shell

#include "moc_savewarningbanner.cpp"
