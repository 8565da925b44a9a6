/*
 * Builds the company form section, in which both the section and its one name element are
 * mandatory. The constructor gives the base class an empty TAlrovatClass, as there are no items to
 * create.
 */
#include "request/model/sections/rovat_01.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TRovat_01::TRovat_01(IkyXMLHandlerComponent *parentHandler, const QString &nodeName, int &position)
    : TRovat(parentHandler, nodeName, TAlrovatClass{}, position, u"1"_s, u"A választott cégforma"_s,
             true)
{}

void TRovat_01::Build()
{
    TRovat::Build();
    MakeMandatory(u"A rovat kitöltése kötelező."_s);
    int position = 0;
    CégformaMegnevezés = Create(this, u"CégformaMegnevezés"_s, position);
    CégformaMegnevezés->MakeMandatory(u"A megnevezés megadása kötelező."_s);
}

} // namespace request
