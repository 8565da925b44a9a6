#pragma once

#include "framework/paper/documentpaper.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QMargins>

#include <functional>
#include <memory>
#include <vector>

class QFrame;

// Free space around the sheet inside the scroll range; a change of a side tells OnChange.
class TClearance
{
public:
    std::function<void()> OnChange;
    int Right() const { return FRight; }
    int Bottom() const { return FBottom; }
    int Top() const { return FTop; }
    int Left() const { return FLeft; }
    void SetRight(int value) { Set(FRight, value); }
    void SetBottom(int value) { Set(FBottom, value); }
    void SetTop(int value) { Set(FTop, value); }
    void SetLeft(int value) { Set(FLeft, value); }

private:
    void Set(int &side, int value)
    {
        if (side == value)
            return;
        side = value;
        if (OnChange)
            OnChange();
    }
    int FRight = 4;
    int FBottom = 4;
    int FTop = 4;
    int FLeft = 4;
};

// A scroll area that shows a white sheet with a soft shadow and keeps the scroll ranges for the
// sheet's logical size. The sheet shape is only as large as the part that can be seen and moves
// as the paper scrolls. What stands on the sheet is decided by UpdateDisplay.
//
// Coordinates: the client area is the viewport; a logical point (x, y) of the sheet shows at
// (x + clearance left + inner left margin - horizontal position, y + clearance top + inner top
// margin - vertical position).
class TkyCustomPaper : public QAbstractScrollArea, public IDocumentPaper
{
    Q_OBJECT
public:
    explicit TkyCustomPaper(QWidget *parent = nullptr);
    ~TkyCustomPaper() override;

    // ---- update lock --------------------------------------------------------------------------
    void DisableUpdate();
    // The last call shows what changed meanwhile; a call without a DisableUpdate does nothing.
    void EnableUpdate();
    bool UpdateEnabled() const { return FUpdateCount <= 0; }
    int UpdateCount() const { return FUpdateCount; }

    // Sizes and shades the sheet; called once the paper has its parent.
    void InitDisplay();

    int PaperHeight() const { return FPaperHeight; }
    void SetPaperHeight(int value);
    int PaperWidth() const { return FPaperWidth; }
    void SetPaperWidth(int value);
    TClearance &PaperClearance() { return FPaperClearance; }
    const TClearance &PaperClearance() const { return FPaperClearance; }
    // The inner margins of the sheet (the request view keeps 106 left, 96 top and bottom).
    const QMargins &Padding() const { return FPadding; }
    void SetPadding(const QMargins &value) { FPadding = value; }
    int ShadowDepth() const { return FShadowDepth; }

    // ---- IDocumentPaper -----------------------------------------------------------------------
    QWidget *PaperWidget() override { return this; }
    // Scrolls so that the control becomes visible: a control outside the view is scrolled until
    // its nearer edge stands in the middle of the view.
    void ScrollInView(QWidget *control) override;
    void VertScrollBy(int delta) override;
    void HorzScrollBy(int delta) override;
    int VertScrollPosition() const override;
    // The largest vertical position.
    int VertScrollRange() const override;
    void ScrollToPosition(int position) override { VertScrollBy(position - VertScrollPosition()); }

    int HorzScrollPosition() const;

    // ---- the sheet, for the tests and the benchmark -------------------------------------------
    const QFrame *PaperShape() const { return FPaperShape; }
    int ShadowCount() const { return int(FShadowList.size()); }
    const QFrame *Shadow(int index) const { return FShadowList.at(index); }
    // The factor (of 256) by which the shadow at index darkens the paper's colour.
    static int ShadowFactor(int index, int count);
    // The colour the shadows shade.
    QColor PaperColor() const;

    std::function<void()> OnVScroll;
    std::function<void()> OnHScroll;
    std::function<void()> OnAutoScrollInView;

protected:
    // Decides which stripes are shown.
    virtual void UpdateDisplay() = 0;
    // Places the sheet and its shadows, then UpdateDisplay.
    void Refresh();
    void RecomputeScrollRanges();
    // The paper is being torn down: no display work any more.
    bool Destroying() const { return FDestroying; }
    void SetDestroying() { FDestroying = true; }

    // Scrolls the focused control of the paper into view, then OnAutoScrollInView.
    void AutoScrollInView(QWidget *control);

    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SizeSheetVertically();
    void SizeSheetHorizontally();
    void PlaceSheetVertically();
    void PlaceSheetHorizontally();
    void RebuildShadows();
    void ColourShadows();
    void PlaceShadows();
    // The scroll bars' positions that show the control as ScrollInView places it; the present
    // ones for a control in view.
    QPoint ScrollPositionsShowing(QWidget *control) const;
    // Whether the control is in view: scrolling it into view would move nothing.
    bool ShowsInPlace(QWidget *control) const;
    void ScrollControlInView(QWidget *control);
    void ClientResized();

    int FShadowDepth = 5;
    std::vector<QFrame *> FShadowList; // owned (Qt children of the viewport)
    QFrame *FPaperShape;               // owned (a Qt child of the viewport)
    TClearance FPaperClearance;
    int FPaperHeight = 5;
    int FPaperWidth = 817;
    int FUpdateCount = 0;
    QMargins FPadding;
    bool FDestroying = false;
    bool FScrolling = false;
};
