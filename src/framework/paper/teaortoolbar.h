#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QToolButton;

// The small floating toolbar an activity line shows just above itself while it holds the focus,
// when a request is open beside the document: its one button copies an activity of the request.
// The button takes no focus, so a click on it leaves the focus, and the toolbar, where they are.
class TkyTEAORToolbar : public QFrame
{
    Q_OBJECT
public:
    explicit TkyTEAORToolbar(QWidget *parent = nullptr);

    // The control above which the toolbar floats; not owned.
    QWidget *ReferenceControl() const { return FReferenceControl; }
    void SetReferenceControl(QWidget *value) { FReferenceControl = value; }
    // Puts the toolbar's bottom edge on the reference control's top edge, their left edges in
    // line; its visibility stays as it was. Nothing without a reference control.
    void AlignToReferenceControl();
    // The close of the window: it hides; its creator releases it.
    void FormClose() { hide(); }

    QLabel *lblCaption;                 // "Bemásolás..."
    QToolButton *sbtnLaunchTEAORPicker; // "Tevékenységi kör bemásolása"

private:
    QPointer<QWidget> FReferenceControl;
};
