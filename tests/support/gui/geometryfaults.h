#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// How a laid-out page (or band) of controls stands on screen, read from the widgets' real
// geometry: shared by the sweeps of the request pages, the contract chapters and the founding
// chapters.
namespace geometry {

// Shown on its page: the control and every parent up to the page (which itself may be off
// screen) are not hidden.
bool ShownOn(const QWidget *control, const QWidget *page);
// The controls of a page the user sees: shown, not inside a closed control (an edit's viewport,
// a box's glyph are the toolkit's business).
QList<QWidget *> PageControls(QWidget *page);
// The class or object name of a control, with its caption where it has one.
QString NameOf(const QWidget *w);
QString RectText(const QRect &r);
// The control's rectangle in the page's coordinates.
QRect OnPage(const QWidget *w, const QWidget *page);

// How strictly nested blocks (stripes inside the page) are taken.
struct Rules
{
    // A nested block counts where its own shown controls lie, not by its whole rectangle: a
    // control floating over a block's empty corner (a repeated row's add and delete buttons over
    // the row's nested blocks) covers nothing there, one over a control of the block does.
    bool BlocksByTheirControls = false;
    // Two sibling controls that stand over each other on purpose, besides the rules above.
    std::function<bool(const QWidget *a, const QWidget *b)> OverByDesign;
};

// What is wrong with a page's geometry, one line a fault: a shown control outside the page, a
// caption cut (in width, in height, or beside a box's glyph), two shown sibling controls over
// each other. Frames and backgrounds that stand under controls by design are left aside.
QStringList GeometryFaults(QWidget *page, const Rules &rules = {});

} // namespace geometry
