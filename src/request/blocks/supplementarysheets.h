#pragma once

#include "framework/kyinterfaces.h"

#include <QFlags>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QWidget;
class TkyStripe;
class kyShape;

namespace request {

class TkyPotlapKezbesitesi;
class TkyPotlapKiskoru;

// The supplementary sheets a host's delivery-agent box opens.
enum TMegbízottTípus { cmtKézbesítési = 0x1, cmtKiskorú = 0x2 };
Q_DECLARE_FLAGS(TMegbízottak, TMegbízottTípus)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMegbízottak)

// Makes room for distance pixels at point of the host (host coordinates), or gives it back when
// negative: what stands below the point moves, on the host and on every container up to the page
// that holds it; they change height with it, and the page so that what follows it moves too.
void ShiftInPage(TkyStripe *host, QPoint point, int distance);

// Grows a sheet by distance pixels (shrinks it when negative), as a memo of it that grows with its
// text asks: what stands from its foot down on the host moves along, the next sheet, which starts
// right there, included, and the host and its page grow with it.
void GrowSheet(TkyStripe *sheet, int distance);

// Creates the sheets of kinds inside host, stacked from point (host coordinates: under the
// delivery-agent box, at the host's left edge) downwards, each laid out across the host's width
// right of the point, and sets the references to them: the delivery sheet first, then the
// representatives' "egyik" and "másik" sheets. The page holding the host
// and every container between them grow by the sheets' height, and what stands below the point
// moves down. Nothing happens when no page (TkySection) holds the host.
void InsertSupplementarySheets(TkyStripe *host, QPoint point, TMegbízottak kinds,
                               QPointer<TkyPotlapKiskoru> &kiskorú2,
                               QPointer<TkyPotlapKiskoru> &kiskorú1,
                               QPointer<TkyPotlapKezbesitesi> &kézbesítési);

// Unbinds and frees the sheets that exist (delivery, then "egyik", then "másik"), moves what stood
// below them back up and shrinks the host and its page; the references are cleared. With
// clearData each sheet's handler is made optional, reset (ClearNodeTexts) and reported changed.
void RemoveSupplementarySheets(TkyStripe *host, QPoint point,
                               QPointer<TkyPotlapKezbesitesi> &kézbesítési, bool clearData,
                               QPointer<TkyPotlapKiskoru> &kiskorú2,
                               QPointer<TkyPotlapKiskoru> &kiskorú1);

// The four lines framing a sheet; Qt children of the sheet.
struct TSheetBorder
{
    kyShape *Top = nullptr;
    kyShape *Bottom = nullptr;
    kyShape *Left = nullptr;
    kyShape *Right = nullptr;
};
TSheetBorder NewSheetBorder(QWidget *sheet);
void PlaceSheetBorder(const TSheetBorder &border, QSize size);

// Resets the data below a handler: an element that holds only text gets its handler's default
// value back; otherwise every child node with a handler of the document is reset the same way.
void ClearNodeTexts(IkyXMLHandlerComponent *handler);

} // namespace request
