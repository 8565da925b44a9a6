#pragma once

#include <QObject>

#include <functional>

class QPainter;
class QWidget;

// Paints a control onto a painter with its top-left corner at (x, y), in the control's own
// pixels; the page model scales the painter to the sheet.
using TPrintMethod = std::function<void(QPainter *painter, int x, int y)>;

// What a stripe asks of everything it prints: whether and how it prints, and whether a page may
// end just above or just below it.
class IPrintable
{
public:
    virtual ~IPrintable() = default;
    virtual void PrintTo(QPainter *painter, int x, int y) = 0;
    virtual bool Printable() const = 0;
    virtual void SetPrintable(bool value) = 0;
    virtual TPrintMethod PrintMethod() const = 0;
    virtual void SetPrintMethod(TPrintMethod value) = 0;
    virtual bool MightBreakBefore() const = 0;
    virtual void SetMightBreakBefore(bool value) = 0;
    virtual bool MightBreakAfter() const = 0;
    virtual void SetMightBreakAfter(bool value) = 0;
    virtual bool PrintOnNewPage() const = 0;
    virtual void SetPrintOnNewPage(bool value) = 0;
};

// The print settings every printable control carries as its child object "Printsettings"; the
// control answers for IPrintable through it (see PrintableOf).
class TPrintable : public QObject, public IPrintable
{
    Q_OBJECT
public:
    // Owned by owner (a Qt child); printMethod is normally the owner's own print routine.
    TPrintable(QObject *owner, TPrintMethod printMethod);

    // Calls the print method when one is set and Printable is on.
    void PrintTo(QPainter *painter, int x, int y) override;
    bool Printable() const override { return FPrintable; }
    void SetPrintable(bool value) override { FPrintable = value; }
    TPrintMethod PrintMethod() const override { return FPrintMethod; }
    void SetPrintMethod(TPrintMethod value) override { FPrintMethod = std::move(value); }
    bool MightBreakBefore() const override { return FMightBreakBefore; }
    void SetMightBreakBefore(bool value) override { FMightBreakBefore = value; }
    bool MightBreakAfter() const override { return FMightBreakAfter; }
    void SetMightBreakAfter(bool value) override { FMightBreakAfter = value; }
    // Kept with the control's settings; printing itself never consults it.
    bool PrintOnNewPage() const override { return FPrintOnNewPage; }
    void SetPrintOnNewPage(bool value) override { FPrintOnNewPage = value; }

private:
    bool FPrintable = true;
    TPrintMethod FPrintMethod;
    bool FMightBreakBefore = false;
    bool FMightBreakAfter = false;
    bool FPrintOnNewPage = false;
};

// The print settings of object: the object itself when it implements IPrintable, else its direct
// child "Printsettings"; null for an object that does not print.
IPrintable *PrintableOf(QObject *object);

// Whether a control counts as visible for printing: its own visibility, not whether its window is
// on screen (pages are printed from stripes that are never shown). Only an explicit hide() counts,
// and not one for standing far from the screen.
bool IsVisibleForPrinting(const QWidget *control);

// Prints the children of holder that print, each at its own place, with holder's corner at (x, y).
// A child that does not print itself (a plain panel) is looked through: what it holds prints at
// its place, so a control prints whatever widget holds it. Hidden children print nothing.
void PrintChildren(QWidget *holder, QPainter *painter, int x, int y);

// Whether a control prints on the holder's paper: it prints itself and is shown, and so is every
// widget between it and holder (a plain panel between them does not stop it).
bool PrintsWithin(const QWidget *control, const QWidget *holder);

// A control the paper hides only while it stands far from the screen (a row of a long list): it
// still prints, and ShowInSight shows it again.
void HideOutOfSight(QWidget *control);
void ShowInSight(QWidget *control);
