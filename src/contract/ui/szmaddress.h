#pragma once

#include "framework/paper/kyaddressfield.h"

#include <QStringList>

#include <functional>

namespace xml {
class Node;
}

namespace contract {

class TSZM_TagoltCím;

// The address line of the contract template: a structured address ("TagoltCím") shown as one
// read-only line, with the floating editor above it while it has the focus. The editor offers
// every "TagoltCím" of the template; the chapter that owns the line decides whether it checks the
// public-space type (the registered seat does). The line's changed mark is kept in the
// "Változott" attribute of the settlement.
class TkySZM_Address_field : public TkyAddressField
{
    Q_OBJECT
public:
    explicit TkySZM_Address_field(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_Address_field>(); }

    // A TSZM_TagoltCím binds it; anything else leaves it unbound and empty.
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void UnassignControls() override;
    TSZM_TagoltCím *TagoltCím() const;

    bool CheckJelleg() const { return EditSettings().CheckJelleg; }
    void SetCheckJelleg(bool value);

    // Empties the line and the address, through the eleven handlers.
    void Clear();
    // Every part shows its text in the control bound to it (the open editor's inputs).
    void UpdateSZM_Address();
    // Writes an address filled by fill (a block's SaveTo into a scratch "TagoltCím") into the
    // bound address through its handlers, then refreshes the line and the open editor.
    void TakeAddress(const std::function<void(const xml::Node &tagoltCím)> &fill);

    TkyMemo *kyMemo1; // the line (kymemAddress)

protected:
    void EditorOpened(TkyAddressEdit *editor) override;

private:
    TSZM_TagoltCím *FTagoltCím = nullptr; // not owned
};

} // namespace contract
