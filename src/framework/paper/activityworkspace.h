#pragma once

#include "framework/kytypes.h"

class QWidget;
class TTevékenységiKörList;

// What the activity chapters of a contract template and of a founding document ask of the
// workspace that holds them: which request is open beside them (if any), its activities, and
// the widget their copy-in toolbar floats on. The editors find it by walking up their parents,
// so neither includes the shell or the request editor.
class IActivityWorkspace
{
public:
    virtual ~IActivityWorkspace() = default;

    // The type of the open request whose activity section exists; dtNone when no such request is
    // open.
    virtual TDocumentType ActivityRequestType() const = 0;
    // Adds the open request's activities (the main one first) that the list does not hold yet.
    virtual void AddRequestActivities(TTevékenységiKörList &list) const = 0;
    // The widget that parents the floating toolbar.
    virtual QWidget *ToolbarParent() = 0;
};

// The first parent of widget (the widget itself included) that is an activity workspace; null
// when there is none.
IActivityWorkspace *FindActivityWorkspace(QWidget *widget);
