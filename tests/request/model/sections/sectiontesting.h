#pragma once

#include "request/model/sections/altalanosalrovatclasses.h"

#include "request/model/modeltesting.h"

#include <QString>

// A general-data section with the item class of its number, built under a small root over the
// given items.
struct SectionFixture : ModelFixture
{
    TRovat *rovat = nullptr;

    SectionFixture(int szám, const QString &items, TDocumentType type = dtRegistration)
        : ModelFixture(QStringLiteral("<R><Rovat>%1</Rovat></R>").arg(items), type)
    {
        const QByteArray className = "TAlrovat_" + QByteArray::number(szám).rightJustified(2, '0');
        int position = 0;
        rovat = TkyNodeHandler::Construct<TRovat>(
            doc->DocumentElementHandler(), QStringLiteral("Rovat"),
            request::GeneralDataAlrovatClass(className.constData()), position,
            QString::number(szám), QStringLiteral("Fejléc"), false);
    }

    template<class T = TAlrovat>
    T *Item(int index = 0) const
    {
        return dynamic_cast<T *>(rovat->Alrovatok().at(index));
    }
};
