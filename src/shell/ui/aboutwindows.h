#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>

class QCheckBox;

namespace shell {

class IShellOpen;

// A label that reports a double-click (the about box's version label).
class TDoubleClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// The about box ("&Névjegy"): the program's name and version, the year, and two links to the
// product's pages on the server host, opened through the shell. The build date shows as the
// version label's hint only after that label was double-clicked.
class TfrmIlmoAbout : public QDialog
{
    Q_OBJECT
public:
    // open: not owned, outlives the box.
    TfrmIlmoAbout(IShellOpen *open, QWidget *parent = nullptr);

    // Whether the version label shows its hint (the build date); a double-click switches it.
    bool BuildHintShown() const { return FHintShown; }
    // "Build " and the program file's date, empty when that date cannot be read.
    const QString &BuildHint() const { return FBuildHint; }
    void Label1DblClick();

    TDoubleClickLabel *Label1 = nullptr; // " v" and the version, written by the main window
    QLabel *Label2 = nullptr;            // the year
    QLabel *Label3 = nullptr;            // the product's home page
    QLabel *Label5 = nullptr;            // where to report errors and suggestions

private:
    void OpenLink(const QString &link);

    IShellOpen *FOpen; // not owned
    QString FBuildHint;
    bool FHintShown = false;
};

// The welcome window shown at start until the user clears its box: the program's name and
// version, the product's web address (opened through the shell) and a picture that closes it.
class TfrmFirstRunAbout : public QDialog
{
    Q_OBJECT
public:
    TfrmFirstRunAbout(IShellOpen *open, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr; // the web address
    QLabel *Image2 = nullptr; // a click closes the window
    QCheckBox *CheckBox1 = nullptr;

    void Label4Click();
    void Image2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IShellOpen *FOpen; // not owned
};

// The colour of the welcome window: red 155, green 27, blue 21.
inline constexpr int WelcomeRed = 155, WelcomeGreen = 27, WelcomeBlue = 21;

} // namespace shell
