#pragma once

#include <QString>
#include <QStringList>

class IkyXMLInputControl;

// An input control that keeps the value it was given without being able to show it (a wording
// that none of its options stands for), so that binding writes nothing over it. The bound handler
// tells it in its state.
class IUnshownValueKeeper
{
public:
    virtual ~IUnshownValueKeeper() = default;
    // The kept value; "" while the control shows its value.
    virtual QString UnshownXMLValue() const = 0;
    // Whether the control offers values to choose in its place (a group with no options offers
    // none: it only keeps the wording).
    virtual bool OffersChoices() const { return true; }
    // The values the control shows besides none: any other value it keeps without showing.
    virtual QStringList ShownValues() const = 0;
};

// The value a control keeps without showing it; "" when it shows its value or keeps none.
QString UnshownValueOf(IkyXMLInputControl *control);
