/*
 * Builds a small raised panel with a caption and one flat button, and places it above a reference
 * control on request. The constructor settles the size from the layout, and the placing relies on
 * that height. Nothing here follows the control, so the placing has to be called again after it
 * moves.
 */
#include "framework/paper/teaortoolbar.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TkyTEAORToolbar::TkyTEAORToolbar(QWidget *parent)
    : QFrame(parent)
    , lblCaption(new QLabel(u"Bemásolás..."_s, this))
    , sbtnLaunchTEAORPicker(new QToolButton(this))
{
    setObjectName(u"kyTEAORToolbar"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button); // the menu bar's colour
    lblCaption->setObjectName(u"lblCaption"_s);
    QFont small = lblCaption->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblCaption->setFont(small);
    sbtnLaunchTEAORPicker->setObjectName(u"sbtnLaunchTEAORPicker"_s);
    sbtnLaunchTEAORPicker->setText(u"Tevékenységi kör bemásolása"_s);
    sbtnLaunchTEAORPicker->setAutoRaise(true); // flat
    sbtnLaunchTEAORPicker->setFocusPolicy(Qt::NoFocus);
    sbtnLaunchTEAORPicker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 1, 3, 3);
    layout->setSpacing(1);
    layout->addWidget(lblCaption);
    layout->addWidget(sbtnLaunchTEAORPicker);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

void TkyTEAORToolbar::AlignToReferenceControl()
{
    if (!FReferenceControl)
        return;
    // A toolbar 40 high over a control at global (200, 300) goes to (200, 260). A child is moved
    // in its parent's coordinates, hence the mapping back.
    const QPoint global = FReferenceControl->mapToGlobal(QPoint(0, -height()));
    const QPoint place = parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
    // Read before hide(), which would make it false.
    const bool visible = isVisible();
    hide();
    move(place);
    setVisible(visible);
    if (visible)
        raise();
}

#include "moc_teaortoolbar.cpp"
