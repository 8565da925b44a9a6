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

    // ---- IkyXMLInputControl: the binding ----
    QObject *GetComponent() override { return FComponent; }
    void TextChangeNotification(IkyXMLHandlerComponent *handler) override;
    void RemoveTextChangeNotification(IkyXMLHandlerComponent *handler) override;
    const TTextChangeNotificationList &TextChangeNotificationList() const
    {
        return FTextChangeNotificationList;
    }

    // The name of the first bound handler's element or attribute: the field's name in the
    // messages about its value; empty while nothing is bound.
    QString BoundNodeName() const;
    // The field's name in the messages the lawyer reads: the caption shown beside the control
    // (the label left of its first row, or else the one just above it), without its colon; the
    // bound element's name when no label names it.
    QString FieldCaption() const;

protected:
    // XMLInputChanged of every bound handler, in the order they bound.
    void NotifyTextChanged();

private:
    QObject *FComponent; // not owned: the control itself
    TTextChangeNotificationList FTextChangeNotificationList;
};
