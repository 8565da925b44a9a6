#pragma once

#include "founding/ui/lostripe.h"

#include "framework/paper/kyaddressfield.h"

#include <functional>

namespace founding {

class TTCTagoltCím;

// A structured address of the founding document as one read-only line, with the floating address
// editor (the framework's, shared with the contract template) above it while the line has the
// focus. The editor offers every address the document holds, found through the registered
// handlers. The line shows the address's error while its status display is on.
//
// Bound by SetNodeHandler alone (with the inner "TagoltCím", a TTCTagoltCím); it has no
// AssignControls of its own.
class TkyLOAddressInput : public TkyAddressField, public IStateHandler, public ILOStripe
{
    Q_OBJECT
public:
    explicit TkyLOAddressInput(QWidget *parent = nullptr);
    ~TkyLOAddressInput() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyLOAddressInput>(); }

    // The settings of the founding document's address editor.
    static TkyAddressEditSettings EditSettings();

    TTCTagoltCím *TCTagoltCím() const;
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    void EnsureLoaded() override {}

    // The line := the address in one line; OnMemoFilled when that is not empty.
    void UpdateMemo() override;
    // Empties the eleven parts and the line.
    void Clear();

    // Fired after every refresh that leaves the line filled.
    void SetOnMemoFilled(std::function<void(TkyLOAddressInput *)> value)
    {
        FOnMemoFilled = std::move(value);
    }

    // ---- IStateHandler ----
    QObject *GetComponent() override { return this; }
    void SetKYStateAndHint(TkyState value, const QString &hint) override;

private:
    void Release();

    TTCTagoltCím *FTCTagoltCím = nullptr; // not owned
    TNodeHandlerLink FLink;               // clears when the document frees the address
    std::function<void(TkyLOAddressInput *)> FOnMemoFilled;
};

} // namespace founding
