#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QStringList>

#include <functional>

class QColor;
class QPainter;

// The width of a vertical scroll bar the list controls size their button by (four fifths of it):
// the style's, but never less than the 17 pixels the forms were laid out for.
int SystemScrollBarWidth(const QWidget *control);

// The button that opens a drop-down list, drawn on control in the button rectangle: pressed while
// its list is open, lighter while the mouse is over it.
void DrawDropButton(QPainter &painter, const QWidget *control, const QRect &button, bool down,
                    bool hot);

// The drop-down list of the controls that offer lines to choose from (TkyEditWithList,
// TkyMemoWithList): a hidden combo box on the control's parent whose list opens under the
// control, as wide as asked. Only the list is ever seen.
class TDropList : public QComboBox
{
    Q_OBJECT
public:
    // Told once the list has closed, with the chosen row or -1 when nothing was chosen.
    using TCloseUp = std::function<void(int index)>;

    // Opens the list at once (an empty list closes at once). The close-up runs queued on
    // control, once the choice is known; the caller frees the box afterwards (it is owned by the
    // control's parent, or by the control when it has none).
    static TDropList *Open(QWidget *control, int width, const QStringList &lines,
                           const QColor &background, TCloseUp closeUp);

    void hidePopup() override;

protected:
    // The release of the click that opened the list reaches the list, which has taken the mouse:
    // it is no choice, and does not close the list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TDropList(QWidget *parent);

    std::function<void()> FOnClosed; // queues the close-up
    int FChosenIndex = -1;
    bool FClosed = false;
    QWidget *FPopup = nullptr; // the window of the open list; a child of the box
    QElapsedTimer FOpened;
    bool FFirstReleaseSeen = false;
};
