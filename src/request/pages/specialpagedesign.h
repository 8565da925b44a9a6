#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;
class TkyCheckBox;
class TkyLabel;

// Small builders shared by the share, pledge and special member pages.
namespace specialpage {

// Where the controls of a page start, right of the section number frame; the person and firm
// blocks are as wide as a page's controls.
constexpr int Left = 80;
constexpr int Width = 680;
constexpr int CaptionWidth = 260;
constexpr int Row = 26;

TkyLabel *Label(QWidget *page, const QString &text, const char *name);
// A caption over the whole width, word-wrapped (bold for a title) at top; returns the row under
// it.
int PlaceCaption(TkyLabel *caption, int top, bool bold = false);
// A check box with its caption at the left of the glyph.
TkyCheckBox *CaptionedBox(QWidget *page, const QString &caption, const char *name);
// The "Törölve:" box: "true" when ticked, "false" when not.
TkyCheckBox *DeletedBox(QWidget *page, const char *name);
// A change of the box runs adjust from the event loop, once the box's own change has been
// handled; nothing runs when the page is gone by then.
void WatchDeletedBox(QObject *page, TkyCheckBox *box, std::function<void()> adjust);

} // namespace specialpage
