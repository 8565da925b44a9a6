#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// The keyboard and wheel hook of an editor's paper. While enabled it watches the application's
// keys and wheel, and only while the main window is the active window:
// - a printable key scrolls the focused control into view; Page Up and Page Down scroll the paper
//   by three quarters of the view's height; Ctrl+Home and Ctrl+End go to its top and bottom, Home
//   and End without Ctrl scroll the focused control into view (keys act only while the focus is
//   inside the view);
// - the wheel over the paper scrolls it by the wheel step (Shift: sideways); over the list it is
//   left to the list; anywhere else in the view it is swallowed.
// A focused combo box or an open attachment list keeps the keys and the wheel.
// Only the editor of the active sheet enables its hook.
class TPaperScrollHook : public QObject
{
public:
    // What the hook scrolls; every function must be set.
    struct TTarget
    {
        QWidget *View = nullptr;  // the editor: the focus inside it, the wheel over it
        QWidget *Paper = nullptr; // the wheel over it scrolls the paper
        QWidget *List = nullptr;  // the wheel over it is left to it; may be null
        std::function<QWidget *()> MainForm;
        std::function<void(int delta)> VertScrollBy;
        std::function<void(int delta)> HorzScrollBy;
        std::function<int()> VertScrollPosition;
        std::function<int()> VertScrollRange;
        std::function<void(QWidget *control)> ScrollInView;
    };

    explicit TPaperScrollHook(TTarget target, QObject *parent = nullptr);
    ~TPaperScrollHook() override;

    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }
    // The wheel moves the paper by -(delta * multiplier / divisor), truncated toward zero: the
    // request's paper moves half the delta (1, 2), the founding document's twice (2, 1).
    void SetWheelStep(int multiplier, int divisor);

    // Scrolls the focused control into view when it is inside the view.
    void ScrollActiveControlInView();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool FocusInView() const;

    TTarget FTarget;
    bool FEnabled = false;
    int FWheelMultiplier = 1;
    int FWheelDivisor = 2;
};
