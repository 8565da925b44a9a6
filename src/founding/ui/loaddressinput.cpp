/*
 * Shows one structured address of the document as a line and keeps it tied to that address's
 * state. Binding releases the former address, hands the eleven parts to the base field, registers
 * for state changes and then refreshes error and text. The address is reached through a link that
 * empties when the document frees it, so a stale pointer is not used.
 */
#include "founding/ui/loaddressinput.h"

#include "founding/model/valuetypes.h"

#include "framework/controls/kymemo.h"

namespace founding {

TkyLOAddressInput::TkyLOAddressInput(QWidget *parent)
    : TkyAddressField(EditSettings(), parent)
{}

TkyLOAddressInput::~TkyLOAddressInput()
{
    // The address can outlive this widget, so its registration must be withdrawn before the widget
    // goes.
    Release();
}

TkyAddressEditSettings TkyLOAddressInput::EditSettings()
{
    TkyAddressEditSettings settings;
    settings.PickSource = TkyAddressEditSettings::psHandlers;
    settings.ListButtonAlways = false;
    settings.CheckJelleg = false;
    return settings;
}

TTCTagoltCím *TkyLOAddressInput::TCTagoltCím() const
{
    return FLink.Get() ? FTCTagoltCím : nullptr;
}

void TkyLOAddressInput::Release()
{
    if (TTCTagoltCím *address = TCTagoltCím())
        address->RemoveStateChangeNotification(this);
    FTCTagoltCím = nullptr;
    FLink.Set(nullptr);
}

void TkyLOAddressInput::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyAddressField::SetNodeHandler(value);
    auto *address = dynamic_cast<TTCTagoltCím *>(value);
    // Binding the same address again stops here, which keeps the widget from being registered
    // twice.
    if (address == TCTagoltCím())
        return;
    Release();
    if (!address) {
        SetAddressParts({});
        return;
    }
    FTCTagoltCím = address;
    FLink.Set(address);
    TAddressParts parts;
    parts.Address = address;
    parts.Parts = {address->Ország,    address->Irsz,   address->Hely, address->Kerület,
                   address->Terület,   address->Jelleg, address->Hsz,  address->Épület,
                   address->Lépcsőház, address->Szint,  address->Ajtó};
    SetAddressParts(parts);
    address->StateChangeNotification(this);
    // The current state is pushed by hand, so the line does not wait for the next change to show
    // an existing error.
    SetKYStateAndHint(address->State(), address->StateString());
    UpdateMemo();
}

void TkyLOAddressInput::UnassignControls()
{
    // The editor is closed while the address is still bound.
    CloseEditor();
    Release();
    SetAddressParts({});
    TkyAddressField::UnassignControls();
}

void TkyLOAddressInput::UpdateMemo()
{
    if (!TCTagoltCím())
        return;
    TkyAddressField::UpdateMemo();
    if (FOnMemoFilled && !kymemAddress->toPlainText().isEmpty())
        FOnMemoFilled(this);
}

void TkyLOAddressInput::Clear()
{
    if (TTCTagoltCím *address = TCTagoltCím())
        address->Clear();
    UpdateMemo();
}

void TkyLOAddressInput::SetKYStateAndHint(TkyState value, const QString &hint)
{
    TTCTagoltCím *address = TCTagoltCím();
    const bool show = address && value == kysError && ErrorsShown(address);
    kymemAddress->ShowXMLError(show, show ? hint : QString());
}

} // namespace founding

#include "moc_loaddressinput.cpp"
