/*
 * Copies the text looked up for the code in the followed boxes into a text field on each change
 * signal. Both setters drop the old connection before making the new one, so at most one source
 * and one field are followed.
 */
#include "framework/controls/teaorfiller.h"

#include "framework/controls/kyteaor.h"

TTEAORFiller::TTEAORFiller(QObject *owner)
    : QObject(owner)
{}

TTEAORFiller::~TTEAORFiller()
{
    disconnect(FTEAORConnection);
    disconnect(FTextControlConnection);
}

void TTEAORFiller::SetTEAOR(TkyTEAOR *value)
{
    if (FTEAOR == value)
        return;
    disconnect(FTEAORConnection);
    FTEAOR = value;
    if (value)
        FTEAORConnection =
            connect(value, &TkyTEAOR::TextChanged, this, &TTEAORFiller::TEAORChanged);
}

void TTEAORFiller::SetTextControl(IkyXMLInputControl *value)
{
    if (FTextControl == value)
        return;
    disconnect(FTextControlConnection);
    FTextControl = value;
    // The interface pointer cannot notice its object's destruction, so the component's destroyed
    // signal clears it before TEAORChanged could use it.
    if (QObject *component = value ? value->GetComponent() : nullptr)
        FTextControlConnection = connect(component, &QObject::destroyed, this, [this] {
            FTextControl = nullptr;
            disconnect(FTextControlConnection);
        });
}

void TTEAORFiller::TEAORChanged()
{
    if (FTEAOR && FTEAOR->hasFocus() && FTextControl)
        FTextControl->SetXMLValue(TextFromTEAOR(FTEAOR->GetXMLValue()));
}

#include "moc_teaorfiller.cpp"
