#pragma once

class QWidget;

// The scrolling paper a document view shows its document on, as the view, its section list and
// its keyboard and wheel hook move it. The contract-template and founding-document editors' paper
// keeps every stripe a live frame (TOiletPaper); the request's keeps a reference for every page and
// pools the frames of the pages near the screen (the request view's TkyPaper). Positions are the
// vertical scroll bar's: 0 shows the paper's top.
class IDocumentPaper
{
public:
    // The paper's widget: the wheel over it scrolls the paper.
    virtual QWidget *PaperWidget() = 0;
    virtual void VertScrollBy(int delta) = 0;
    virtual void HorzScrollBy(int delta) = 0;
    virtual int VertScrollPosition() const = 0;
    // The largest vertical position.
    virtual int VertScrollRange() const = 0;
    // Scrolls until the control (a widget on the paper) can be seen.
    virtual void ScrollInView(QWidget *control) = 0;
    // Scrolls to the vertical position (as far as the scroll range lets it) and shows what stands
    // there.
    virtual void ScrollToPosition(int position) = 0;

protected:
    // The paper is a widget, freed by its Qt parent, never through this interface.
    ~IDocumentPaper() = default;
};
