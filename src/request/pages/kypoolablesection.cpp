#include "request/pages/kypoolablesection.h"

#include "framework/controls/kycheckbox.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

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
    if (!NodeHandler() || NodeHandler()->DocumentType() != dtChange)
        return;
    BindChangeRow(changeDate, dateControl, deletedBox ? Törölve() : nullptr, deletedBox,
                  &FBindings);
}

void TkyPoolableSection::WatchDeletedMark(TkyCheckBox *deletedBox, std::function<void()> adjust)
{
    if (!deletedBox)
        return;
    QPointer<TkyPoolableSection> page(this);
    deletedBox->SetOnCheckChanged([page, adjust](QObject *) {
        if (page)
            PostDeletedChanged(page, [page, adjust] {
                // The frame may have gone back to the pool meanwhile: only a bound page adjusts.
                if (page && page->NodeHandler())
                    adjust();
            });
    });
}
