#pragma once

#include "framework/docutils.h" // IntToLetters
#include "framework/kyinterfaces.h"
#include "framework/kytypes.h"

#include <QFont>
#include <QList>
#include <QString>

class QWidget;

// The node handlers bound to a control. The control calls TextChanged whenever its text changes;
// every handler then reads the control's value.
class TTextChangeNotificationList
{
public:
    void Add(IkyXMLHandlerComponent *handler) { FHandlers.append(handler); }
    void Remove(IkyXMLHandlerComponent *handler) { FHandlers.removeOne(handler); }
    bool IsEmpty() const { return FHandlers.isEmpty(); }
    const QList<IkyXMLHandlerComponent *> &Handlers() const { return FHandlers; }
    // XMLInputChanged of every handler in list order.
    void TextChanged();

private:
    QList<IkyXMLHandlerComponent *> FHandlers; // not owned
};

// The displays of one handler's state (icons, thumbnails).
class TStateChangeNotificationList
{
public:
    void Add(IStateHandler *handler) { FHandlers.append(handler); }
    void Remove(IStateHandler *handler) { FHandlers.removeOne(handler); }
    bool IsEmpty() const { return FHandlers.isEmpty(); }
    // Passes the state and its message to every display in list order.
    void SetKYStateAndHint(TkyState value, const QString &hint);

private:
    QList<IStateHandler *> FHandlers; // not owned
};

// value without the blanks at either end: every character up to the space, not the wider Unicode
// white space of QString::trimmed (a no-break space stays).
QString TrimBlanks(const QString &value);

// The font of the input controls and labels: Arial, 16 pixels, no style.
QFont DefaultControlFont();
// The forms ask for Arial, Tahoma and Times New Roman. Where those are missing, the program uses
// the metric-compatible Liberation families (Tahoma: Liberation Sans, the closest of them), so
// that screen, printout and exports keep the widths the layouts are made for. Called once at
// start-up, before any widget is made.
void InstallFontSubstitutes();
bool IsNonDefaultFont(const QFont &font);
// Makes the application object, once it is made, run on Qt's own event loop rather than GLib's.
// GLib's loop is woken with a write to its event descriptor for every event posted to it, and a
// form posts one for each control it builds (a new Kft request about 1,900); Qt's own is woken once
// until it has run. The program needs nothing of GLib's loop: its file dialogs, also the desktop's
// own, run modal on their own loop. A QT_NO_GLIB the user has set is kept (set empty, it keeps
// GLib's loop). Called before the application object is made.
void SelectEventLoop();
// The height of a line of text in the font on the screen.
int FontTextHeight(const QFont &font);

// Moves every direct child of container whose top is at or below position and that is anchored
// to the top down by distance (up when negative). Children are anchored to the top unless
// SetAnchoredToTop(child, false) says otherwise.
void MoveControlsBelow(QWidget *container, int position, int distance);
void SetAnchoredToTop(QWidget *control, bool value);
bool IsAnchoredToTop(const QWidget *control);
