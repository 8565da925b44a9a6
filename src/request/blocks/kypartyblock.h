#pragma once

#include "framework/paper/kystripe.h"
#include "framework/xml/dom.h"
#include "request/blocks/supplementarysheets.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPushButton;
class TFramedBoxes;
class TkyCheckBox;
class TkyEdit;
class TkyEditWithList;
class TkyLabel;

namespace request {

class TKiskorúKépviselője;
class TKézbesítésiMegbízott;
class TkyAddress;

// What the person and firm blocks share: rows of captioned controls, and the tools button with
// its menu "Személy kiválasztása" (the block's picker) and "Személy mentése adatbázisba" (the
// block's party handed to the client base). Saving is offered only when the client base would
// take the party; an unbound block's menu does nothing.
//
// A block that stands for a party which may need a delivery agent carries the box "Külföldi
// személy esetén a kézbesítési megbízott adatai:" (AttachAgentBox): ticking it opens the
// supplementary sheets inside the block, in its page, and binds them to the handlers the block
// names (DeliveryAgentHandler, RepresentativesHandler).
class TkyPartyBlock : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyPartyBlock(QWidget *parent = nullptr);

    // Enables the save item by CanSaveParty; the menu runs it just before it shows.
    void UpdateToolsMenu();
    // The menu items' work.
    void ChooseParty();
    void SaveParty();

    // Shows or hides a row: the control with its caption. The rows below move up (or down) by
    // the row's height and the block shrinks (or grows) with them, so a hidden row leaves no gap.
    void SetRowShown(QWidget *control, bool shown);
    // The caption label of a row's control; null for a row without a caption.
    TkyLabel *RowCaption(const QWidget *control) const { return FCaptions.value(control); }

    // Lays the block out across width pixels, the tools button at its right edge: what reaches
    // the right edge of the controls' column (the fields, the addresses, the blocks and headings
    // in it) ends as much further left or right as the block does; the captions and the narrower
    // controls keep their places and sizes. A memo made narrower grows by the lines it needs to
    // hold as much text as before, and the block with it: the owner places the block's
    // neighbours below it afterwards.
    void SetBlockWidth(int width);

    QPushButton *Button1; // the tools button "Eszközök..."; owned (Qt child)
    QMenu *PopupMenu1;    // owned (Qt child)
    QAction *miChoose;
    QAction *miSave;

    // The sheets the delivery-agent box opens: {cmtKézbesítési} unless the page asks for the
    // minors' representatives too. Set before binding.
    TMegbízottak Megbízottak() const { return FMegbízottak; }
    void SetMegbízottak(TMegbízottak value) { FMegbízottak = value; }
    // The delivery-agent box; null on blocks without one.
    TkyCheckBox *AgentBox() const { return FAgentBox; }
    // The open sheets; null while the box is unticked.
    TkyPotlapKezbesitesi *Kézbesítési() const;
    TkyPotlapKiskoru *Kiskorú1() const;
    TkyPotlapKiskoru *Kiskorú2() const;

protected:
    // Whether the block is bound to a party.
    virtual bool PartyBound() const = 0;
    // Whether the client base would take the party shown.
    virtual bool CanSaveParty() const = 0;
    // Hands the party element to the client base.
    virtual void SaveBoundParty() = 0;
    // Runs the block's picker and copies the choice (LaunchPersonPicker / LaunchFirmPicker).
    virtual void LaunchPicker() = 0;

    // ---- the delivery-agent box of the hosts that carry one ----
    // Wires the box: ticking opens the sheets, unticking asks ConfirmDropAgentData first.
    void AttachAgentBox(TkyCheckBox *box);
    // Binding a host whose agents hold data (or must) ticks the box silently and opens the
    // sheets; unbinding unticks it silently and closes them, keeping their data.
    void ShowAgentSheetsOnBinding(TkyCheckBox *box, bool agentsPresent);
    void HideAgentSheetsOnUnbinding(TkyCheckBox *box);
    // Whether an agent handler holds data or must: such agents show their sheets.
    static bool AgentPresent(const TkyNodeHandler *handler);
    // The handlers the sheets bind to; null where the host (or its current binding) has none.
    // Given true, a person's or firm's agent not made yet is made (the sheets open); given false,
    // it stays null (a look that must leave the model as it is).
    virtual TKézbesítésiMegbízott *DeliveryAgentHandler(bool) const { return nullptr; }
    virtual TKiskorúKépviselője *RepresentativesHandler(bool) const { return nullptr; }
    // Opens the sheets of Megbízottak below the box and binds them; the data of a single kind
    // is required, of both kinds none.
    void OpenSheets();
    // Unbinds and removes the open sheets; with clearData their handlers are reset and made
    // optional.
    void CloseSheets(bool clearData);

    // Takes a new handler in SetNodeHandler: a bound block lets go of its party first (field is
    // the block's party, which UnassignControls clears); returns the new party, null for an empty
    // value, which leaves the block without a handler.
    template<class Party>
    Party *TakeParty(Party *&field, IkyXMLHandlerComponent *value)
    {
        if (field)
            UnassignControls();
        TkyStripe::SetNodeHandler(value);
        if (!value)
            return nullptr;
        auto *party = dynamic_cast<Party *>(value);
        Q_ASSERT(party);
        field = party;
        return party;
    }

    // ---- layout ----
    // SetRowShown for a block its owner has not placed yet: only the block's rows move.
    void SetRowShownWhileBuilding(QWidget *control, bool shown);
    // Places a control under the previous one, its caption at the left; returns the control.
    template<class Control>
    Control *AddRow(const QString &caption, Control *control, int height = 22)
    {
        PlaceRow(caption, control, height);
        return control;
    }
    void PlaceRow(const QString &caption, QWidget *control, int height);
    TkyEdit *NewEdit(const QString &caption, int maxLength = 0);
    TkyEditWithList *NewCountryList(const QString &caption);
    TkyCheckBox *NewCheckBox(const QString &caption);
    TkyAddress *NewAddress(const QString &caption);
    // Keeps the edit's text in capitals as the user types.
    static void KeepUpperCase(TkyEdit *edit);

private:
    // Where the sheets stand: under the delivery-agent box, at the block's left edge.
    QPoint BelowAgentBox() const;

    void ShowRow(QWidget *control, bool shown, const std::function<void(QPoint, int)> &shift);
    // The height a row takes from its top: the control's or its caption's, and the gap below.
    int RowHeight(const QWidget *control) const;

    int FNextY = 0;
    QHash<const QWidget *, TkyLabel *> FCaptions; // each row's caption, by its control
    TkyCheckBox *FAgentBox = nullptr; // a control of the block; null on blocks without one
    TMegbízottak FMegbízottak = cmtKézbesítési;
    QPointer<TkyPotlapKezbesitesi> FKézbesítési; // Qt children while open
    QPointer<TkyPotlapKiskoru> FKiskorú1;
    QPointer<TkyPotlapKiskoru> FKiskorú2;
};

// The client base's text of a control: the text trimmed of blanks.
QString Trimmed(const TkyEdit *edit);

// The registration number the boxes show, "" while they hold no digit.
QString RegistrationNumberText(const TFramedBoxes *boxes);

// Copies a picked address into a block through its controls. A foreign address picked into a
// block that shows only the postal-code boxes empties the boxes, so the old code does not stay
// under the new settlement.
void CopyPickedAddress(TkyAddress &target, const TkyAddress &picked);

} // namespace request
