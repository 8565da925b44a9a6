#pragma once

#include "framework/kyinterfaces.h"
#include "framework/kynodehandler.h"

// Subscribes a state display to a handler and tells it the state it shows from now on, evaluated
// when not known yet: a display subscribed after the last evaluation, as the icon of a page bound
// after its file was opened, would otherwise stay empty until the next edit.
inline void ShowStateOn(TkyNodeHandler *handler, IStateHandler *display)
{
    if (!handler || !display)
        return;
    handler->StateChangeNotification(display);
    const TkyState state = handler->State(); // an evaluation tells every subscriber
    display->SetKYStateAndHint(state, handler->StateString());
}
