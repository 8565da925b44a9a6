#pragma once

#include "framework/paper/kystripe.h"
#include "request/blocks/supplementarysheets.h"

class TkyLabel;

namespace request {

class TKézbesítésiMegbízott;
class TkyNemTermSzemely;
class TkyNemTermSzemelyKezbesitesiMegbizott;
class TkyTermSzemelyAdoNincsAdoazonosito;

// The delivery-agent sheet a host's box opens: a framed box with the agent as a natural person
// and, below, as an organisation or a professional. Both residences are mixed.
class TkyPotlapKezbesitesi : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyPotlapKezbesitesi(QWidget *parent = nullptr);
    ~TkyPotlapKezbesitesi() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyPotlapKezbesitesi>(); }

    // Binds the sheet to a TKézbesítésiMegbízott (null unbinds).
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void UnassignControls() override;
    TKézbesítésiMegbízott *KézbesítésiMegbízott() const { return FKézbesítésiMegbízott; }

    const TSheetBorder &Border() const { return FBorder; }
    // Grows with its memos; the sheet below it moves along (GrowSheet).
    void IncreaseHeightBy(int increaseBy) override { GrowSheet(this, increaseBy); }

    // Lays the sheet out across width pixels: its person and firm blocks as wide as the room
    // within its frame (TkyPartyBlock::SetBlockWidth), a heading longer than that room on as many
    // lines as it needs; the sheet takes the height of its rows.
    void SetBlockWidth(int width);

    TkyLabel *kyLabel1; // "Kézbesítési megbízott adatai:"
    TkyTermSzemelyAdoNincsAdoazonosito *kyTermSzemelyAdoNincsAdoazonosito1;
    TkyLabel *kyLabel2; // the organisation's caption
    TkyNemTermSzemelyKezbesitesiMegbizott *kyNemTermSzemelyKezbesitesiMegbizott1;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void UnbindControls();

    TSheetBorder FBorder;
    TKézbesítésiMegbízott *FKézbesítésiMegbízott = nullptr; // Not owned.
};

// Binds the agent's person and firm blocks: the person's residence retyped mixed, the firm's seat
// mixed; and lets go of them (firm first).
void BindAgentBlocks(TKézbesítésiMegbízott *agent, TkyTermSzemelyAdoNincsAdoazonosito *person,
                     TkyNemTermSzemely *firm);
void UnbindAgentBlocks(TkyTermSzemelyAdoNincsAdoazonosito *person, TkyNemTermSzemely *firm);

} // namespace request
