#pragma once

#include <QList>
#include <QString>

class QWidget;
class TkyCheckText;
class TkyEdit;
class TkyLabel;
class kyShape;

// The small rules the clauses of the later chapters share: a caption that continues an option's
// sentence is underlined while the option is chosen, a changed mark bolds the option's companions,
// a "% " prints only beside a value, and clearing goes through the control so that the empty
// value reaches the element.
namespace contract {

// Where the text of a numbered point starts, and how wide it runs.
inline constexpr int kPointText = 50;
inline constexpr int kPointWidth = 590;
// A numbered point: its number at the left, its text (none when empty) beside it; the next free
// top. A point that may begin a new printed page says so.
int Point(QWidget *parent, const QString &number, const QString &text, int y,
          bool mayBreak = false);
// A paragraph of the point's text column; the next free top.
int Paragraph(QWidget *parent, const QString &text, int y, int gap = 6);
// Options of one clause written inline, without letters.
void Unnumbered(const QList<TkyCheckText *> &options);
// A one-pixel line under the label, hidden until its option is chosen.
kyShape *UnderlineBelow(QWidget *parent, const QWidget *label, const char *name);
// Only the bold bit of the control's font changes.
void SetBold(QWidget *control, bool value);
// While the option carries the changed mark the companions are bold, and plain once it is
// cleared.
void BoldWhileChanged(TkyCheckText *option, const QList<QWidget *> &companions);
// Non-empty after trimming blanks.
bool Filled(const QString &text);
// Empties an edit through the control (the bound element follows).
void Clear(TkyEdit *edit);
// The label prints only while the edit holds a value (trimmed); set now and on every change.
void PrintsWithValue(TkyEdit *edit, TkyLabel *label);

} // namespace contract
