#pragma once

#include "framework/rovat.h"

#include <QString>

namespace request {

// A numbered section of the general data: its number (attribute "rovat"), its element, its
// caption (attribute "fejléc") and the class of its items.
struct TÁltalánosAdatokRovat
{
    int Szám = 0;
    QString Elem;
    QString Fejléc;
    TAlrovatClass AlrovatClass; // none for section 1
};

// The sections of the general data, in number order.
const QList<TÁltalánosAdatokRovat> &ÁltalánosAdatokRovatai();
// The section of that number; nullptr for a number the general data does not have.
const TÁltalánosAdatokRovat *FindÁltalánosAdatokRovat(int szám);

// Creates the section of that number at the running position: section 1 as a TRovat_01 (always
// mandatory), any other as a TRovat with its item class. Section 9 has its own class with a
// fixed first item and is not created here. Throws Exception for a number without a section.
TRovat *CreateÁltalánosAdatokRovat(IkyXMLHandlerComponent *parentHandler, int szám, int &position,
                                   bool mandatory);

} // namespace request
