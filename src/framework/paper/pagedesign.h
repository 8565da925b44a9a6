#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyInfo;
class TkyLabel;
class TkyMemo;
class TkyNumEdit;

// The builders every page and frame design uses (positions in pixels); the designs keep only
// their own places and sizes (namespaces altpage, pageplaces, cegfpage, the contract frames).
namespace pagedesign {

// ---- making controls ----
// A label; width 0 fits the text on one line, a height over one line wraps it.
TkyLabel *Label(QWidget *parent, const QString &text, int x, int y, int width, int height = 19);
// A label named so, placed later.
TkyLabel *Label(QWidget *page, const QString &text, const char *name);
// A check box with its caption, writing checked / unchecked; width 0 fits the caption.
TkyCheckBox *CheckBox(QWidget *parent, const QString &caption, const QString &checked,
                      const QString &unchecked, int x, int y, int width);
// A check box named so with its caption at the left of the glyph, placed later.
TkyCheckBox *CaptionedBox(QWidget *page, const QString &caption, const char *name);
// The "Törölve:" box: "true" when ticked, "false" when not.
TkyCheckBox *DeletedBox(QWidget *page, const char *name);
// An edit one row high; maxLength 0 leaves the length free; upper turns typed letters to upper
// case.
TkyEdit *Edit(QWidget *parent, int x, int y, int width, int maxLength = 0, bool upper = false);
// A memo; maxLength 0 leaves the length free, otherwise longer text is cut at that length.
TkyMemo *Memo(QWidget *parent, int x, int y, int width, int height, int maxLength = 0);
TkyDate *Date(QWidget *parent, int x, int y);
TkyInfo *Info(QWidget *parent, const QStringList &hintLines, int x, int y);

// ---- behaviour ----
// The text the user types is kept in upper (or lower) case, and so is what the handler gets.
void KeepCase(TkyEdit *edit, bool upper);
// Every change of the number fills the words edit with the number in Hungarian words, while
// active() says so (none: always).
void FillWordsOnChange(TkyNumEdit *number, TkyEdit *words, std::function<bool()> active = {});

// ---- placing ----
// Where a control beside this one starts.
int RightOf(const QWidget *control, int gap = 6);
// The label takes the width of its text and the control stands gap pixels right of it.
void PlaceAfter(TkyLabel *label, QWidget *control, int gap = 6);
// The caption of a row of a person or firm block: the label at the left of the control there.
void SetRowCaption(QWidget *control, const QString &caption);
// The height a control with a wrapped caption (a label, a check or radio box) needs for every
// line of it; the control's own height when its caption does not wrap or fits.
int CaptionHeight(const QWidget *control);
// Grows a control with a wrapped caption to the caption's height; its parent's controls below it
// move down by as much, and the parent grows with them.
void FitCaptionHeight(QWidget *control);
// The page is at least minWidth pixels wide and as wide as its widest child needs, margin
// pixels right of it; skip is left out.
void FitWidth(QWidget *page, int minWidth = 680, int margin = 8, const QWidget *skip = nullptr);

} // namespace pagedesign
