#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QPushButton;
class QWidget;
class TkyCheckBox;
class TkyInfo;
class TkyLabel;
class TkyMemo;
class TkyNumEdit;
class TkyRadioButton;
class TkyRadioButtonGroup;

// The builders the chapter stripes of the founding document share (positions in pixels): every
// control gets its component name, so tests and the view find it by that name.
namespace founding::lodesign {

// Where the inputs of a stripe start, right of the captions, and the column of the help icons.
constexpr int kInputs = 150;
constexpr int kInfo = 620; // clear of the row buttons at the right edge

// The hint of every amount field: the sum in figures and in words, the currency abbreviated.
const QStringList &AmountHelp();

TkyLabel *Caption(QWidget *parent, const QString &text, int x, int y, const char *name = nullptr);
TkyInfo *Hint(QWidget *parent, const QStringList &lines, int y);
// A group bound as one input: the checked button's value is the element's text.
TkyRadioButtonGroup *RadioGroup(QObject *owner, const char *name);
// A radio button of group (none: a button on its own) writing value when checked; width 0 fits
// the caption, which wraps onto a second line where it would reach the help icons' column.
TkyRadioButton *Radio(QWidget *parent, TkyRadioButtonGroup *group, const char *name,
                      const QString &caption, const QString &value, int x, int y, int width = 0);
// A check box writing "true" when ticked and nothing when not.
TkyCheckBox *TrueBox(QWidget *parent, const char *name, const QString &caption, int x, int y);
TkyNumEdit *Number(QWidget *parent, const char *name, int x, int y, int width, const QString &hint);
// A memo that grows with its text.
TkyMemo *GrowingMemo(QWidget *parent, const char *name, int x, int y, int width);
// A push button one row high (the picker buttons "Név:", "Elnevezés:").
QPushButton *Button(QWidget *parent, const char *name, const QString &caption, int x, int y,
                    int width = 130);

} // namespace founding::lodesign
