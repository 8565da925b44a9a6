/*
 * Manages the change date, deleted mark and continue box that a derived page describes with
 * SetChangeRow. The description has to be in place before AfterConstruction and
 * AdjustDocumentType, which act on it. A change request keeps the controls, while a registration
 * with a rule frees them and shortens the page.
 */
#include "request/pages/kychangerowpage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/kynodehandler.h"

#include <QPointer>

#include <utility>

namespace request {

TkyChangeRowPage::TkyChangeRowPage(QWidget *parent)
    : TkyBSection(parent)
{}

void TkyChangeRowPage::AfterConstruction()
{
    TkyBSection::AfterConstruction();
    // Handed over once; a registration that has no use for it frees it, and the section forgets
    // a freed box.
    if (FContinue == TContinueBox::Always && FChangeRow.ContinueBox)
        SetContinueCheckbox(*FChangeRow.ContinueBox);
}

void TkyChangeRowPage::UnassignControls()
{
    UnbindPageControls(this);
    TkyBSection::UnassignControls();
}

void TkyChangeRowPage::SetChangeRow(const TChangeRow &row, TContinueBox continueBox)
{
    FChangeRow = row;
    FContinue = continueBox;
}

TkyCheckBox *TkyChangeRowPage::DeletedMarkBox() const
{
    // Read through the pointer to the page's member at each call, so a box that has been freed and
    // cleared gives null.
    return FChangeRow.DeletedBox ? *FChangeRow.DeletedBox : nullptr;
}

void TkyChangeRowPage::SetRegistrationRule(TShortenRule rule, QWidget *bottom, int extra,
                                           bool freeContinueBox)
{
    FRegistration = TRegistrationLayout{rule, bottom, extra, freeContinueBox};
}

void TkyChangeRowPage::AdjustDocumentType(TDocumentType documentType)
{
    if (documentType == dtChange) {
        // A box in Always mode was already handed over by AfterConstruction.
        if (FContinue == TContinueBox::Change && FChangeRow.ContinueBox)
            SetContinueCheckbox(*FChangeRow.ContinueBox);
        return;
    }
    if (documentType != dtRegistration || !FRegistration)
        return;
    // The page's own controls go first, before FreeChangeRow shortens the layout by the rule.
    FreeRegistrationControls();
    FreeChangeRow(this, FChangeRow,
                  FRegistration->FreeContinueBox || FContinue == TContinueBox::Change,
                  {.Rule = FRegistration->Rule,
                   .BottomControl = FRegistration->Bottom,
                   .Extra = FRegistration->Extra});
}

void TkyChangeRowPage::BindChangeControls(IkyXMLHandlerComponent *changeDate, bool anyKind)
{
    if (!NodeHandler() || (!anyKind && NodeHandler()->DocumentType() != dtChange))
        return;
    TkyDate *date = FChangeRow.Date ? *FChangeRow.Date : nullptr;
    TkyCheckBox *deletedBox = DeletedMarkBox();
    // Without a box the deleted mark's handler is passed as null too, so the two stay a pair.
    BindChangeRow(changeDate, date, deletedBox ? Törölve() : nullptr, deletedBox, Bindings());
}

void TkyChangeRowPage::WatchDeletedMark(TkyCheckBox *deletedBox, std::function<void()> adjust)
{
    if (!deletedBox)
        return;
    // The page can be destroyed between the box's signal and the posted call, so the guarded
    // pointer is tested in both.
    QPointer<TkyChangeRowPage> page(this);
    deletedBox->SetOnCheckChanged([page, adjust = std::move(adjust)](QObject *) {
        if (page)
            PostDeletedChanged(page, [page, adjust] {
                // The frame may have gone back to the pool meanwhile: only a bound page adjusts.
                if (page && page->NodeHandler())
                    adjust();
            });
    });
}

} // namespace request

#include "moc_kychangerowpage.cpp"
