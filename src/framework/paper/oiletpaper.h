#pragma once

#include "framework/paper/documentpaper.h"
#include "framework/paper/stripepaper.h"

#include "framework/kyinterfaces.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QMetaObject>
#include <QPointer>
#include <QRect>

class TkyRepeatStripeContainer;
class TkyStripe;

// The scrolling sheet of paper of the contract-template and founding-document views: it stacks
// the view's stripes from top to bottom in the order they were added and keeps every one a live
// frame for the life of the view. To scroll fast over many large frames it shows and moves only
// the stripes within MaxStripeHeight of the screen area; the others stay hidden where they were.
// Within a shown stripe the rows of its lists (each list not inside another's row) that stand
// more than a screen's height from the screen are hidden as well, so that a list of hundreds of
// rows shows only the few near the screen; such a row still prints. The rows of such a list that
// were not made yet are made as they come within that band.
// Each stripe's logical top (unscrolled paper coordinates) is its tag; 0 marks a stripe that was
// never aligned.
//
// The stripes sit on the viewport; the view that adds them owns them (the paper only forgets a
// stripe that is freed). A paper freed before its stripes gives each stripe it ever took back to
// the parent it had before, so the paper never frees a stripe; one that had none is left without.
class TOiletPaper : public QAbstractScrollArea, public IDocumentPaper, public IStripePaper
{
    Q_OBJECT
public:
    explicit TOiletPaper(QWidget *parent = nullptr);
    ~TOiletPaper() override;

    const QList<TkyStripe *> &Stripes() const { return FStripes; }
    // The index among Stripes() of the one that holds widget (the widget itself or one of its
    // parents); -1 where none does.
    qsizetype StripeIndexHolding(const QWidget *widget) const;
    int StripeTag(const TkyStripe *stripe) const;

    // Appends the stripe and puts it on the paper, without aligning.
    void AddStripe(TkyStripe *stripe);
    // Right after afterStripe, or at the end when afterStripe is not on the paper.
    void AddStripeAfter(TkyStripe *stripeToAdd, TkyStripe *afterStripe);
    // Takes the stripe off the list; it keeps its parent.
    void ExtractStripe(TkyStripe *stripe);

    // Lays every stripe out below the previous one (nothing while alignment is disabled), repairs
    // the visible set and sizes the paper to the stripes.
    void AlignPaper();
    void EnableAlignment() { FAlignmentEnabled = true; }
    void DisableAlignment() { FAlignmentEnabled = false; }
    bool AlignmentEnabled() const { return FAlignmentEnabled; }

    // Shows and places the stripes near the screen area and hides the others; nothing when the
    // scroll position has not changed since the last repair.
    void RepairStripePosition();
    void ForceRepairStripePosition();
    // A forced repair once the current event is handled, however often it is asked for, that also
    // looks for the stripes' lists again: rows that moved within their list, or a list that is
    // new, are shown or hidden for their places.
    void RepairSoon() override;
    void SetVScrollPos(int newPos);
    // Scrolls the least that brings the control (a widget on one of the stripes) into the view,
    // its top first when it is taller than the view. The paper does it by itself whenever the
    // focus goes to a control on it, so that Tab never moves the focus out of sight.
    void ScrollControlInView(QWidget *control);
    // ---- IStripePaper -------------------------------------------------------------------------
    const QWidget *StripeParent() const override { return viewport(); }
    // AlignPaper, then a forced repair.
    void StripeResized() override;
    // ---- IDocumentPaper -----------------------------------------------------------------------
    QWidget *PaperWidget() override { return this; }
    void VertScrollBy(int delta) override;
    void HorzScrollBy(int delta) override;
    int VertScrollPosition() const override;
    int VertScrollRange() const override;
    void ScrollInView(QWidget *control) override { ScrollControlInView(control); }
    // SetVScrollPos, then the stripes near the screen are shown and placed even when the position
    // stays.
    void ScrollToPosition(int position) override;

    // Visibility belongs to the repair alone.
    void MakeAllStripesVisible() {}
    // Makes every row of the stripes' lists that was left to be made when shown, and of the lists
    // within those rows.
    void MakeAllRows();
    // Before the stripes print or are counted into pages: each row not made is made a batch at a
    // time, read for what it prints and given back (TkyRepeatStripeContainer::
    // MeasureRowsForPrint), so that the pages come out right without every row alive at once.
    void MeasureRowsForPrint();
    // Once a print is done (or given up): frees the rows its lists kept to bind anew.
    void FreeRowsKeptForPrint();
    // Gives back the rows of the stripes' lists that stand farther than FarRowsBand from the
    // screen, the lists within the rows kept looked through as well; the number given back. The
    // paper does it by itself once the current event is handled, after each repair.
    int ReleaseFarRows();
    // How far from the screen, in screen heights, rows are kept once made (they are made within
    // one).
    static constexpr int FarRowsBand = 3;
    // Whether the paper gives back far rows by itself (by default it does); a list whose rows are
    // all held by their user (a test of hiding and printing the far ones) keeps them.
    bool ReleasesFarRows() const { return FReleasesFarRows; }
    void SetReleasesFarRows(bool value) { FReleasesFarRows = value; }
    // Makes the row of a list that shows the handler, when it is in a row not made yet, and the
    // rows holding it of the lists within: before a control of it is looked for (to bring it into
    // view or give it the focus).
    void MakeRowOf(const IkyXMLHandlerComponent *handler);

    int BorderAroundPaper() const { return FBorderAroundPaper; }
    virtual void SetBorderAroundPaper(int value);
    virtual int GetPaperWidth() const { return FPaper.width(); }
    virtual void SetPaperWidth(int value);
    int PaperWidth() const { return GetPaperWidth(); }
    const QMargins &Padding() const { return FPadding; }
    void SetPadding(const QMargins &value) { FPadding = value; }
    // The tallest stripe seen, at least 2000: how far beyond the screen stripes stay shown.
    int MaxStripeHeight() const { return FMaxStripeHeight; }
    int PreviousVScrollPosition() const { return FPreviousVScrollPosition; }
    // The sheet and the invisible border around it, in unscrolled paper coordinates; the border
    // is the scroll range.
    QRect PaperRect() const { return FPaper; }
    QRect BorderRect() const { return FBorder; }

protected:
    // Sizes the border to the paper plus BorderAroundPaper on every side.
    virtual void UpdateBorder();

    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Page Up and Page Down are the view's keyboard hook's: the paper does not page on their
    // press as well, so a key moves the paper once.
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Entry;
    void Adopt(TkyStripe *stripe);
    // One pass of the repair: the stripes and rows near the screen shown, the far ones hidden, the
    // rows to be made noted in FRowsWanted.
    void RepairStripesOnce();
    // Shows the rows of the stripe's lists near the screen and hides the far ones; h is the
    // screen's height.
    void RepairRows(Entry &entry, TkyStripe *stripe, int h, const QWidget *focus);
    // The same for one list, and for the lists within its rows shown.
    void RepairListRows(TkyRepeatStripeContainer *list, int h, const QWidget *focus);
    void Forget(TkyStripe *stripe);
    void UpdateScrollRanges();

    QList<TkyStripe *> FStripes; // not owned
    struct Entry
    {
        int Tag = 0;
        QMetaObject::Connection Destroyed;
        // The stripe's lists not inside another list's row, found again by a posted repair.
        QList<QPointer<TkyRepeatStripeContainer>> Lists;
        bool ListsKnown = false;
    };
    QHash<const TkyStripe *, Entry> FEntries;
    // Every stripe the paper took from another parent, also after it left the list: the paper
    // gives it back when it is freed first.
    struct Taken
    {
        QPointer<QWidget> Owner;
        QMetaObject::Connection Destroyed;
    };
    QHash<const TkyStripe *, Taken> FTaken;
    int FBorderAroundPaper = 4;
    bool FAlignmentEnabled = true;
    int FMaxStripeHeight = 2000;
    QRect FBorder;
    int FPreviousVScrollPosition = -1;
    bool FRepairPosted = false;
    bool FRepairing = false;
    bool FRepairAgain = false;
    bool FReleasePosted = false;
    bool FReleasesFarRows = true;
    void ReleaseFarRowsSoon();
    // The band of a list (in its own pixels) whose rows are to be made, noted by a repair's pass.
    struct TRowsWanted
    {
        QPointer<TkyRepeatStripeContainer> List;
        int Top = 0;
        int Bottom = 0;
    };
    QList<TRowsWanted> FRowsWanted;
    QRect FPaper;
    QMargins FPadding{60, 60, 60, 60};
};
