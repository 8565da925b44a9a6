#include "request/model/sections/rovat_09.h"

#include "request/model/handlerrules.h"
#include "request/model/requestnodes.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TRovat_09::Build()
{
    TRovat::Build();
    int position = 0;
    Alrovat1 = AlrovatClass().Create(this, position);
    Alrovat1->Sorszám()->MakeConstant(u"1"_s);
    if (TkyNodeHandler *főtevékenység = ChildHandler(Alrovat1, u"Főtevékenység"_s))
        WriteText(főtevékenység, u"igen"_s);
    StartingNodeNumber = position;
}

void TRovat_09::AfterConstruction()
{
    // The list starts after the fixed item, which is an "Alrovat" element too: the items stored in
    // a file are counted without it, or every load would add an empty activity.
    TkyParentedNodeHandler::AfterConstruction();
    InitAlrovatok(1);
}

void TRovat_09::AddToTevékenységiKörList(TTevékenységiKörList &list) const
{
    QList<TAlrovat *> items{Alrovat1};
    items += Alrovatok();
    for (const TAlrovat *item : std::as_const(items)) {
        TRTevékenységiKör activity;
        activity.TEÁOR = CurrentText(ChildHandler(item, u"TEÁOR25"_s)).trimmed();
        activity.Megnevezés =
            CurrentText(ChildHandler(item, u"TevékenységiKörMegnevezés"_s)).trimmed();
        if (!list.Contains(activity))
            list.Add(activity);
    }
}

} // namespace request
