/*
 * Ties a page's change row to the record that lets its frame be used again: what
 * BindChangeControls binds is noted in FBindings, and UnassignControls empties that record before
 * the base class does its own unbinding.
 */
#include "request/pages/kypoolablesection.h"

#include "framework/controls/kycheckbox.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyPoolableSection::TkyPoolableSection(QWidget *parent)
    : TkyChangeRowPage(parent)
{}

void TkyPoolableSection::UnassignControls()
{
    FBindings.UnbindAll();
    TkyChangeRowPage::UnassignControls();
}

void TkyPoolableSection::BindChangeControls(IkyXMLHandlerComponent *changeDate,
                                            IkyXMLInputControl *dateControl,
                                            TkyCheckBox *deletedBox)
{
    // A page with no handler, or one in a request of another kind, leaves here with nothing bound
    // or recorded.
    if (!NodeHandler() || NodeHandler()->DocumentType() != dtChange)
        return;
    // Without a deleted box, null stands in for its node too, so Törölve() isn't called.
    BindChangeRow(changeDate, dateControl, deletedBox ? Törölve() : nullptr, deletedBox,
                  &FBindings);
}

} // namespace request

#include "moc_kypoolablesection.cpp"
