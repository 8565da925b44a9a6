/*
 * Offers a toolbar for a line inside an activity workspace and copies a picked activity into that
 * line. Enter builds the toolbar when the workspace's request type is accepted, and Exit takes it
 * away. A click on its button runs Pick, which fills a modal picker from the workspace and passes
 * the choice to FApply.
 */
#include "framework/paper/teaorcopyin.h"

#include "framework/controls/modalrun.h"
#include "framework/paper/activityworkspace.h"
#include "framework/paper/teaorpicker.h"
#include "framework/paper/teaortoolbar.h"
#include "framework/records.h"

#include <QToolButton>
#include <QWidget>

IActivityWorkspace *FindActivityWorkspace(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (auto *workspace = dynamic_cast<IActivityWorkspace *>(w))
            return workspace;
    return nullptr;
}

TTEAORCopyIn::TTEAORCopyIn(QWidget *line, std::initializer_list<TDocumentType> accepted,
                           TRemoveListed removeListed, TApply apply)
    : QObject(line)
    , FLine(line)
    , FAccepted(accepted)
    , FRemoveListed(std::move(removeListed))
    , FApply(std::move(apply))
{}

TTEAORCopyIn::~TTEAORCopyIn()
{
    // The toolbar is a child of the workspace's toolbar parent, not of this object, so it would
    // outlive it.
    Exit();
}

void TTEAORCopyIn::Enter()
{
    // A repeated Enter would otherwise leave a second toolbar behind.
    Exit();
    IActivityWorkspace *workspace = FindActivityWorkspace(FLine);
    if (!workspace || !FAccepted.contains(workspace->ActivityRequestType()))
        return;
    QWidget *parent = workspace->ToolbarParent();
    if (!parent)
        return;
    FToolbar = new TkyTEAORToolbar(parent);
    FToolbar->SetReferenceControl(FLine);
    FToolbar->show();
    FToolbar->AlignToReferenceControl();
    // The paper may scroll the focused line into view once the focus has moved: the toolbar
    // follows it there.
    QMetaObject::invokeMethod(
        this,
        [toolbar = FToolbar] {
            if (toolbar)
                toolbar->AlignToReferenceControl();
        },
        Qt::QueuedConnection);
    connect(FToolbar->sbtnLaunchTEAORPicker, &QToolButton::clicked, this,
            [this] { RunGuarded([this] { Pick(); }); });
}

void TTEAORCopyIn::Exit()
{
    if (!FToolbar)
        return;
    // Later: the focus leaves the line also while the toolbar's own click is running (the picker
    // takes it).
    FToolbar->hide();
    FToolbar->deleteLater();
    FToolbar = nullptr;
}

void TTEAORCopyIn::Pick()
{
    IActivityWorkspace *workspace = FindActivityWorkspace(FLine);
    // Looked up afresh, since the request type may have changed after Enter.
    if (!workspace || workspace->ActivityRequestType() == dtNone)
        return;
    TkyTEAORPicker picker(FLine->window());
    {
        TTevékenységiKörList list;
        workspace->AddRequestActivities(list);
        // Entries must go before the picker is filled, or they would still be offered.
        if (FRemoveListed)
            FRemoveListed(list);
        picker.FillListFromTevékenységiKörList(list);
    }
    // Any other result leaves the line as it was.
    if (RunModal(picker) != QDialog::Accepted)
        return;
    if (FApply)
        FApply(picker.FTEÁOR, picker.FMegnevezés);
}

#include "moc_teaorcopyin.cpp"
