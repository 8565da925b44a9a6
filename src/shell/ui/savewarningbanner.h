#pragma once

#include <QFrame>

#include <functional>

class QLabel;

namespace shell {

// The save reminder of an open request, as its view keeps it: not showing, or showing while the
// document is modified. The request view implements it.
class ISaveWarningSource
{
public:
    virtual ~ISaveWarningSource() = default;
    virtual bool ShouldShowSaveWarning() const = 0; // modified and in the showing state
    virtual void StepSaveWarningState() = 0; // not showing -> showing (7 s) -> not showing (15 min)
    virtual void SaveWarningClicked() = 0;   // back to not showing, 15 min
};

// The main window's banner at its top (pnlTopInfoPanel): shows the save reminder while the open
// request's view says so. The main window creates it, sets the two callbacks, connects its
// request view's save timer to SaveTimerTick, and calls RefreshSaveWarningBanner from
// EnableActions, after a save, before Save as and after an update check.
class TSaveWarningBanner : public QFrame
{
    Q_OBJECT
public:
    explicit TSaveWarningBanner(QWidget *parent);

    // The open request's view, or nullptr when no request is open (a contract template or a
    // founding document has no reminder).
    std::function<ISaveWarningSource *()> CurrentRequestView;
    std::function<bool()> Exiting; // FExiting: the window is closing

    void RefreshSaveWarningBanner();
    void SaveTimerTick();
    void SaveWarningBannerClick();

    QLabel *Caption() const { return FCaption; }
    QLabel *Label1() const { return FLabel1; }
    bool ShowsReminder() const { return FShowsReminder; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *FCaption = nullptr;
    QLabel *FLabel1 = nullptr;
    bool FShowsReminder = false;
};

} // namespace shell
