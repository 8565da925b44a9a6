#pragma once

// The page classes that the assembly's tables name but nobody has registered yet. The view skips
// their rows, so the whole-request tests compare what is built with the tables less these pages.
// PendingPages() computes them from the tables and the registry; kPendingPages names them, so a
// page class that lands must leave the named list too.

#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace pendingpages {

namespace pagetables = request::pagetables;
using request::FindPageClass, request::TPageRow;

struct TRequestKind
{
    TDocumentType Kind;
    TFirmTypeID Code; // 0 for the name reservation
};

// Every kind and company-form code a request may be built for; the name reservation once.
inline QList<TRequestKind> AllRequestKinds()
{
    QList<TRequestKind> kinds;
    for (TDocumentType kind : {dtRegistration, dtChange})
        for (TFirmTypeID code = 1; code <= 22; ++code)
            if (pagetables::Buildable(kind, code))
                kinds.append({kind, code});
    kinds.append({dtReservation, 0});
    return kinds;
}

// Every page class the tables name, sorted.
inline QStringList TablePageClasses()
{
    QSet<QString> classes;
    for (const TRequestKind &request : AllRequestKinds())
        for (const TPageRow &row : pagetables::AllRows(request.Kind, request.Code))
            classes.insert(row.PageClass);
    QStringList sorted(classes.begin(), classes.end());
    sorted.sort();
    return sorted;
}

// The table classes the registry does not know, sorted.
inline QStringList PendingPages()
{
    QStringList pending;
    for (const QString &name : TablePageClasses())
        if (!FindPageClass(name))
            pending.append(name);
    return pending;
}

// The pages still to come, by name (sorted as PendingPages() sorts).
inline const QStringList kPendingPages{}; // none: every page the tables name is built

} // namespace pendingpages
