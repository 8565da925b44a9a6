#pragma once

#include "framework/xml/dom.h"
#include "upgrade/extractconvert.h"

#include <QList>
#include <QString>
#include <QStringList>

// Fits a converted registry extract to what the change request of its company form holds, before
// the change picker shows it. A registry extract may carry more than the request has a place for:
// a section the company form's change request does not have, a person with two Hungarian home
// addresses, a share whose name and textual value both became "Szövegesen", an element the
// request's person, firm or share elements do not know. The fitting leaves such data out of the
// converted copy (the extract itself is never touched) and says what it left out, so that the
// lawyer can be told once the import stands.
//
// What the change request holds is given as data: the sections of each company form's change
// request, and the child elements that each element of a person, a firm, a share and an address
// item may hold, each of them at most once.

// One piece of data that the fitting left out.
struct TLeftOut
{
    QString section;    // "23. A részvényesek adatai"
    QString item;       // the item as the picker shows it ("/1. Név: ..."); empty for a section
    QString what;       // what was left out, in Hungarian
    xml::Node itemNode; // the item the data was left out of; null when a whole section went
};

// The section names of the change request of a company form (its code as the request's
// "Cégforma" attribute writes it: "09", "10/Z", "10/Ny", ...); null for a code the table does not
// know. General: the company-independent sections, the same for every form.
const QStringList *ChangeRequestFirmDependentSections(const QString &formCode);
const QStringList &ChangeRequestGeneralSections();

// Leaves out of requestElement ("VáltozásbejegyzésiKérelem", its "Cégforma" settled) whatever its
// change request has no place for, and returns what it left out, in document order; what the
// conversion dropped (droppedByConversion) is listed with the item it stood in, after what the
// fitting leaves out of that item. A company form the table does not know keeps its
// company-form-dependent sections as they are.
QList<TLeftOut>
FitToChangeRequest(const xml::Node &requestElement,
                   const QList<TConversionDropRecorder::TDrop> &droppedByConversion = {});

// The entries that still concern the request once the picker has kept what the lawyer ticked:
// every whole section, and the entries of the items still in requestElement.
QList<TLeftOut> LeftOutOfKeptItems(const QList<TLeftOut> &leftOut, const xml::Node &requestElement);

// The lines the lawyer reads: "section: what" or "section, item: what"; an item caption longer
// than maxItemCaption characters is shortened with an ellipsis.
QStringList LeftOutLines(const QList<TLeftOut> &leftOut, int maxItemCaption = 60);

// The caption of a section ("rovat. fejléc") and of an item ("/sorszám. summary"), as the picker
// shows them; read without changing the element.
QString SectionCaption(const xml::Node &section);
// The caption an element is listed under: the picker's, else its name read as words
// ("SzületésiIdő" as "Születési idő", "NincsEUID" as "Nincs EUID"), never the bare name.
QString LeftOutCaption(const QString &elementName);
QString ItemCaption(const xml::Node &item);
