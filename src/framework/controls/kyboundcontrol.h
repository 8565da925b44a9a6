#pragma once

#include "framework/controls/kycommon.h"
#include "framework/kyinterfaces.h"

class QObject;

// The binding of one input control to the node handlers that show its value: the handlers bind
// and unbind themselves through IkyXMLInputControl and hear of every change of the value
// (NotifyTextChanged), then read it through GetXMLValue. A control derives from its Qt class first
// and from this second, and passes itself as the component whose destruction unbinds it. What
// the value is, how it is written and how an error shows stay with the control.
class TkyBoundControl : public IkyXMLInputControl
{
public:
    explicit TkyBoundControl(QObject *component);
    ~TkyBoundControl() override;
    TkyBoundControl(const TkyBoundControl &) = delete;
    TkyBoundControl &operator=(const TkyBoundControl &) = delete;

    // The control of the component while a handler is bound to it; null when none is (or the
    // object is no bound control). A look-up, so that a walk over a page's many objects can find
    // its bound controls without a cast of each.
    static TkyBoundControl *BoundControlOf(const QObject *component);
    // How many controls have a handler bound now, in every window.
    static qsizetype BoundCount();

    // ---- IkyXMLInputControl: the binding ----
    QObject *GetComponent() override { return FComponent; }
    void TextChangeNotification(IkyXMLHandlerComponent *handler) override;
    void RemoveTextChangeNotification(IkyXMLHandlerComponent *handler) override;
    const TTextChangeNotificationList &TextChangeNotificationList() const
    {
        return FTextChangeNotificationList;
    }

    // The field's name in the messages the lawyer reads: the caption shown beside the control
    // (the label left of its first row, or else the one just above it), without its colon; empty
    // when no label names it (the name of its element is no name the lawyer knows).
    QString FieldCaption() const override;

protected:
    // XMLInputChanged of every bound handler, in the order they bound.
    void NotifyTextChanged();

private:
    void UpdateBoundEntry();

    QObject *FComponent; // not owned: the control itself
    TTextChangeNotificationList FTextChangeNotificationList;
};
