#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QWidget>

class QPushButton;
class TkyCheckTextGroup;
class TkyEdit;
class TkyInfo;
class TkyLabel;
class TkyMemo;
class TkyNumEdit;
class TkyRepeatStripe;

// The builders the chapter and row frames of the contract template share (positions in pixels):
// every control gets its component name, so tests and the view find it by that name.
namespace contract {

class TkySZM_nev;
class TkySZM_nev_cim;

// A printable label of the deed's fixed wording, word-wrapped to width.
TkyLabel *DeedLabel(QWidget *parent, const QString &text, int x, int y, int width,
                    const char *name = nullptr);
// A hint icon with its lines (trailing blanks kept).
TkyInfo *Hint(QWidget *parent, const QStringList &lines, int x, int y);
// The hint beside a clause whose options the user must choose one of.
inline constexpr QStringView kChoose(u"Valamelyik pont jelölendő ");
// A printable label on one line at (x, y), as wide as its text.
TkyLabel *InlineText(QWidget *parent, const QString &text, int x, int y,
                     const char *name = nullptr);
// A growing memo for a name.
TkyMemo *NameMemo(QWidget *parent, int x, int y, int width, const char *name);
// The printed page of a frame may end before the widget.
void MightBreakBefore(QWidget *widget);
// Moves what was laid out on container, a plain widget that neither prints its children nor
// grows with them, onto the container's parent at the same place, names kept, and deletes the
// container: the frame then prints those controls and grows with them.
void Unwrap(QWidget *container);

// A row's controls end this far short of its right edge, where its add and delete buttons stand
// one under the other.
inline constexpr int kRowButtonsWidth = 20;
// Sizes a row frame to width and to its controls, which end above bottom; never lower than its
// add and delete buttons need.
void FitRow(TkyRepeatStripe *row, int width, int bottom);

// The left column of the captioned rows, where their controls start.
inline constexpr int kCaptionColumn = 270;
// A caption at the left, wrapped to the column, and the control beside it; y moves below the
// taller of the two.
void PlaceBeside(QWidget *parent, const QString &caption, QWidget *control, int &y, int width = 370,
                 int height = 22);
template<class Control>
Control *Beside(QWidget *parent, const QString &caption, Control *control, int &y, int width = 370,
                int height = 22)
{
    PlaceBeside(parent, caption, control, y, width, height);
    return control;
}
// A picker's button over a caption PlaceBeside put at top: it shows the caption on the screen,
// as wide as the printed caption under it, up to the caption column, so that no end of that one
// peeks out at its right. Its object name is Button1.
QPushButton *PickerButtonOverCaption(QWidget *parent, const QString &caption, int top);
// An edit with that object name, captioned at the left; y moves below it.
TkyEdit *CaptionedEdit(QWidget *parent, const QString &caption, int &y, const char *name,
                       int width = 370);

// A number edit one row high.
TkyNumEdit *Number(QWidget *parent, int x, int y, int width, const char *name);
// A number edit one row high, its digits at the right (an amount).
TkyNumEdit *RightNumber(QWidget *parent, int x, int y, int width, const char *name);
// An edit one row high.
TkyEdit *TextEdit(QWidget *parent, int x, int y, int width, const char *name);
// The button over a row's name caption, named "Button1"; it takes no focus.
QPushButton *NameButton(QWidget *parent, const QString &caption, int x, int y, int width);

// A frame embedded at (x, y); y moves below it.
template<class Frame>
Frame *Embedded(QWidget *parent, int &y, const char *name, int x = 0)
{
    auto *frame = new Frame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->move(x, y);
    y = frame->geometry().bottom() + 6;
    return frame;
}
// A name-and-address frame embedded at (x, y) with its two captions; y moves below it.
TkySZM_nev_cim *NameAndAddress(QWidget *parent, int &y, const char *name,
                               const QString &nameCaption, const QString &addressCaption,
                               int x = 0);
// The name frame's button runs the member picker.
void PickMembers(TkySZM_nev *name);

// One option of a clause: its caption and the value it stands for in the element.
struct TOption
{
    QString Caption;
    QString Value;
    const char *Name;
};
// The options of one clause stacked from y (which moves below them), joined by a group that the
// frame binds; the group is a Qt child of the parent. Under them, a wording the element holds that
// no option stands for shows while it is held (TkySZMKeptWording).
TkyCheckTextGroup *OptionGroup(QWidget *parent, const QList<TOption> &options, int x, int &y,
                               int width, const char *groupName);
// A clause that today's chapter offers no options for, whose element an older template may still
// hold a wording of: a group of no options that the frame binds, and its kept wording from (x, y)
// in width, shown read only while the element holds one. The frame grows by it.
TkyCheckTextGroup *KeptWordingOnly(QWidget *parent, int x, int y, int width, const char *groupName);

} // namespace contract
