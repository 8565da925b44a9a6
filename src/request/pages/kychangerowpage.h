#pragma once

#include "request/pages/kybsection.h"

#include <functional>
#include <optional>

class TkyCheckBox;

namespace request {

// The base of the pages with a change row: the change date with its label and the "Törölve:" box
// (writing "true" or "false"), and the "Folytatás:" box under them. The page builds the controls
// where its design has them and names them here (pointers to its own members, so that the
// members are cleared when a registration frees the controls); this base hands the continue box
// to the section, frees the change-only controls in a registration and shortens the page by the
// page's rule, and binds the change date and the deleted mark in change requests.
class TkyChangeRowPage : public TkyBSection
{
    Q_OBJECT
public:
    // When the page hands its continue box to the section.
    enum class TContinueBox {
        None,   // never (the page has no continue box)
        Always, // once per frame
        Change, // in change requests only; a registration frees it
    };

    void AfterConstruction() override;
    // A section may hold thousands of items, so a page's frame goes back to the pool out of
    // sight and is bound again to another item: only the pages near the view are made. A page
    // of a section that keeps its frame (the seat's) answers false.
    bool Unassignable() const override { return true; }
    // Lets go of everything the page bound of its item (UnbindPageControls), then of the item.
    void UnassignControls() override;

protected:
    explicit TkyChangeRowPage(QWidget *parent = nullptr);

    // The page's change-only controls and when its continue box goes to the section.
    void SetChangeRow(const TChangeRow &row, TContinueBox continueBox);
    const TChangeRow &ChangeRow() const { return FChangeRow; }
    TContinueBox ContinueMode() const { return FContinue; }
    // The "Törölve:" box; null where the page has none or a registration freed it.
    TkyCheckBox *DeletedMarkBox() const;

    // How a registration shortens the page once the change row is freed; without a rule the page
    // keeps its layout in a registration. The continue box is freed too when freeContinueBox is
    // set or the page hands it over in change requests only.
    void SetRegistrationRule(TShortenRule rule, QWidget *bottom = nullptr, int extra = 0,
                             bool freeContinueBox = false);
    void AdjustDocumentType(TDocumentType documentType) override;
    // The page's own controls a registration frees besides the change row (none by default).
    virtual void FreeRegistrationControls() {}

    // In change requests (in every kind with anyKind) the change date and the deleted mark get
    // their controls; a control the page has not or a null handler binds nothing.
    void BindChangeControls(IkyXMLHandlerComponent *changeDate, bool anyKind = false);
    // Once per frame: a change of the "Törölve:" box runs adjust from the event loop, after the
    // box's own change has been handled, while the page is bound.
    void WatchDeletedMark(TkyCheckBox *deletedBox, std::function<void()> adjust);

    // The requirements the deleted mark relaxes on the page's item of class Item: its tax
    // identifier, and its birth date where it has one. Adjusted without telling after every
    // binding (tell false), and told once a change of the box has been handled (tell true).
    template<class Item>
    void AdjustRequirements(bool tell) const
    {
        auto *item = dynamic_cast<Item *>(NodeHandler());
        if (!item)
            return;
        item->AdjustTaxIdNeeded(tell);
        if constexpr (requires { item->AdjustBirthdateNeeded(tell); })
            item->AdjustBirthdateNeeded(tell);
    }
    // Once per frame: a change of the "Törölve:" box tells the requirements of the item.
    template<class Item>
    void WatchRequirements(TkyCheckBox *deletedBox)
    {
        // The base runs the adjustment only while this page is alive and bound.
        WatchDeletedMark(deletedBox, [this] { AdjustRequirements<Item>(true); });
    }

    // Where the page records its bindings (the pages that go back to the pool); none: the
    // bindings last as long as the page's handler.
    virtual TPageBindings *Bindings() { return nullptr; }

private:
    struct TRegistrationLayout
    {
        TShortenRule Rule;
        QWidget *Bottom;
        int Extra;
        bool FreeContinueBox;
    };

    TChangeRow FChangeRow;
    TContinueBox FContinue = TContinueBox::None;
    std::optional<TRegistrationLayout> FRegistration;
};

} // namespace request
