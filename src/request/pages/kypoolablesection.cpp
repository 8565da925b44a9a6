#include "request/pages/kypoolablesection.h"

#include "framework/controls/kycheckbox.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

TkyPoolableSection::TkyPoolableSection(QWidget *parent)
    : TkyBSection(parent)
{}

void TkyPoolableSection::UnassignControls()
{
    FBindings.UnbindAll();
    TkyBSection::UnassignControls();
}

void TkyPoolableSection::BindChangeControls(IkyXMLHandlerComponent *changeDate,
                                            IkyXMLInputControl *dateControl,
                                            TkyCheckBox *deletedBox)
{
    if (!NodeHandler() || NodeHandler()->DocumentType() != dtChange)
        return;
    FBindings.Bind(changeDate, dateControl);
    if (deletedBox) {
        deletedBox->SetTxtChecked(u"true"_s);
        deletedBox->SetTxtUnchecked(u"false"_s);
        FBindings.Bind(Törölve(), deletedBox);
    }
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
