#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace shell {

// The start-up notice on how far the client base is protected. Its check box, ticked when it
// opens, says whether it shows at the next start.
class TfrmClientBaseWarning : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmClientBaseWarning(QWidget *parent = nullptr);

    bool ShowAgain() const;

    QCheckBox *CheckBox1;
    QPushButton *CloseButton; // the close picture at the top right
};

} // namespace shell
