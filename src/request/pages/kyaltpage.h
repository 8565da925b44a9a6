#pragma once

#include "request/pages/kybsection.h"

#include <optional>

class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyLabel;

// What the simple pages of the general data share: the change date with its label, the
// "Törölve:" box (writing "true" or "false") and the "Folytatás:" box, each where the page has
// it, and how a registration removes the change-only ones and shortens the page.
class TkyAltPage : public TkyBSection
{
    Q_OBJECT
public:
    explicit TkyAltPage(QWidget *parent = nullptr);

    // Hands the continue box to the section.
    void AfterConstruction() override;

    TkyLabel *kyLabel11 = nullptr; // "A változás időpontja:"
    TkyDate *kyDate3 = nullptr;
    TkyCheckBox *kyCheckBox1 = nullptr; // "Törölve:"
    TkyCheckBox *kyCheckBox2 = nullptr; // "Folytatás:"

protected:
    // The row of the change-only controls and the continue box under it, from top; returns the
    // page's height. The label and date come only with changeDate.
    int AddChangeRow(int top, bool changeDate, bool deletedBox, bool continueBox);

    // How a registration shortens the page once its change-only controls are freed; no rule:
    // the page keeps its layout. The continue box goes too when freeContinueBox is set.
    void SetRegistrationLayout(TShortenRule rule, QWidget *bottom = nullptr, int extra = 0,
                               bool freeContinueBox = true);
    void AdjustDocumentType(TDocumentType documentType) override;

    // In a change request the change date (the item's VáltozásIdőpontja, when the page has one)
    // and the deleted mark get their controls.
    void BindChangeControls(IkyXMLHandlerComponent *changeDate);

private:
    struct TRegistrationLayout
    {
        TShortenRule Rule;
        QWidget *Bottom;
        int Extra;
    };
    std::optional<TRegistrationLayout> FRegistrationLayout;
    bool FFreeContinueBox = false;
};

namespace generaldata {

// The text the user types is kept in upper (or lower) case, and so is what the handler gets.
void KeepCase(TkyEdit *edit, bool upper);
// The label takes the width of its text and the control stands gap pixels right of it.
void PlaceAfter(TkyLabel *label, QWidget *control, int gap = 6);
// The caption of a row of a person or firm block: the label at the left of the control there.
void SetRowCaption(QWidget *control, const QString &caption);
// The page is at least 680 pixels wide and as wide as its widest control needs.
void FitWidth(QWidget *page);

} // namespace generaldata
