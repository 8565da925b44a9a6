#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>

class QWidget;
class TkyDocument;
class TkyRepeatStripeContainer;
class TkyStripe;

// The stripes of a closed document, and the document after them, freed a slice at a time while
// the event loop runs: the close of a large document gives the window back at once instead of
// after every control of its view is gone.
//
// The stripes go out of sight where they stand at once and leave their paper's list: each moves
// above its paper's top and its controls on show that could take the focus are hidden, so that
// nothing hidden already is visited. Should the widget they stand on go while they retire (the
// view closed with its tab), they move first into a hidden holder in its window, or out of the
// window when the widget is the window; should the window go, they are freed at once. Each slice
// then frees for a millisecond, in the order a close that freed everything at once would
// follow: the rows of the last stripe's lists from the last (the innermost lists first, each row
// unbound before it goes when asked), the stripe itself, then the stripe before it, and after the
// first stripe the document. The document stays listed as open until then: closing every open
// document, the end of the event loop and the end of the application free whatever is left at
// once. The object frees itself once everything is gone.
class TRetiringStripes : public QObject
{
    Q_OBJECT
public:
    // unbindFirst: every row and stripe is unbound from its handlers before it is freed.
    explicit TRetiringStripes(bool unbindFirst);
    ~TRetiringStripes() override;

    // Takes the stripes out of sight where they stand, in the order given (the order on the
    // paper: they are freed from the last).
    void Take(const QList<TkyStripe *> &stripes);
    // Every retirement whose stripes stand within the widget moves them into a hidden holder
    // that outlives it (or, in a hidden window, frees them): called before the widget goes.
    static void MoveOutOf(const QWidget *going);
    // The document (or none) follows the stripes; the slices begin with the next pass of the
    // event loop.
    void Start(std::unique_ptr<TkyDocument> document);
    // Frees everything left now, then the object.
    void Finish();

    // Every retirement under way, finished at once.
    static void FinishAll();
    // How many retirements are under way.
    static int Pending();

private:
    void Slice();
    // Frees the next piece; false once nothing but the document is left.
    bool FreeNextPiece();
    // Moves the stripes into the hidden holder: one in the window when there is one that stays,
    // else one out of their window.
    void MoveIntoHolder(const QList<TkyStripe *> &stripes, QWidget *window);

    bool FUnbindFirst;
    QWidget *FHolder = nullptr;                       // owned, with the stripes in it once moved
    bool FHolderLeaves = false;                       // the holder left the stripes' window
    QPointer<QWidget> FPlace;                         // where the stripes stand until then
    QList<QPointer<TkyStripe>> FStripes;              // in paper order; freed from the last
    QList<QPointer<TkyRepeatStripeContainer>> FLists; // of the last stripe, in tree order
    QSet<const QWidget *> FOpenedRows;                // rows whose own lists were looked for
    bool FListsCollected = false;                     // FLists belong to the last stripe
    std::unique_ptr<TkyDocument> FDocument;
};
