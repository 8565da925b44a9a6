#pragma once

#include "request/pages/requestpage.h"

#include "framework/paper/kysection.h"

#include <array>

class TkyLabel;
class TkyMemo;
class TkyStatusThumbnail;

namespace request {

// The names a name reservation asks for, in five slots of a name and a short name. Trailing
// slots may stay empty but not a gap: a filled slot makes every earlier slot mandatory.
class TkyNevfogl1 : public TkySection
{
    Q_OBJECT
public:
    explicit TkyNevfogl1(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyNevfogl1>(); }
    void AssignControls() override;

    static constexpr int kSlots = 5;
    TkyLabel *kyLabelTitle;
    std::array<TkyStatusThumbnail *, kSlots> kyStatusThumbnail{}; // kyStatusThumbnail1..5
    std::array<TkyMemo *, 2 * kSlots> kyMemo{};                   // kyMemo1..10

    std::array<IkyXMLHandlerComponent *, kSlots> Névfoglalás{}; // not owned
    std::array<IkyXMLHandlerComponent *, kSlots> Név{};
    std::array<IkyXMLHandlerComponent *, kSlots> RövidNév{};

private:
    // A slot is mandatory when a later one has content; slot 5 never is of itself.
    void ApplySlotRule();
    void kyMemoChange(TkyMemo *memo);

    bool FAssigning = false; // the memos' texts are the program's while binding
};

} // namespace request
