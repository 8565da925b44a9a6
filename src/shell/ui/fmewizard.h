#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;

namespace shell {

// One clickable area of the start page: a dotted outline over the picture, white at rest and
// silver while the mouse is over it, with the hand cursor. Releasing any mouse button over it
// (after pressing on it) runs its task.
class TWizardShape : public QWidget
{
    Q_OBJECT
public:
    explicit TWizardShape(QWidget *parent = nullptr);
    QColor PenColor() const { return FPenColor; }

signals:
    void MouseUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ShapeMouseEnter();
    void ShapeMouseLeave();

    QColor FPenColor;
};

// The start page of the main window: a picture of the common tasks with one clickable area over
// each, and the program's title and version. It lies under the document workspace, so its areas
// act only while no document is open. The main window runs the tasks (AreaClicked, 1 to 10).
class TfmeWizard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int AreaCount = 10;

    explicit TfmeWizard(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // the title and version, right-aligned
    // Shape1 to Shape10 (index 0 to 9).
    TWizardShape *Shape(int number) const { return FShapes.at(number - 1); }

signals:
    void AreaClicked(int number);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<TWizardShape *, AreaCount> FShapes{};
    QPixmap FBackground; // the start page's drawing as last painted
};

// The fixed path of the product's web page that the start page's last area opens on the server
// host.
inline constexpr char16_t StartPageWebPath[] = u"/quintaro";

} // namespace shell
