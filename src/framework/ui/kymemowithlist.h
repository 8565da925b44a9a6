#pragma once

#include "framework/ui/kymemo.h"

#include <QPointer>
#include <QStringList>

class QComboBox;
class TDropList;

// A memo that offers a drop-down list of values, as TkyEditWithList does for an edit. With more
// than one line a button at the right opens the list, and so do Alt+Down and, in a read-only
// memo, any click. Choosing a line writes its value line (or the line itself) into the memo,
// which then fits its height when AutoHeight is on. Without lines it is a plain memo.
class TkyMemoWithList : public TkyMemo
{
    Q_OBJECT
public:
    explicit TkyMemoWithList(QWidget *parent = nullptr);
    ~TkyMemoWithList() override;

    // The lines shown in the list; setting them shows the button when there is more than one.
    const QStringList &Lines() const { return FLines; }
    void SetLines(const QStringList &value);
    // The value taken for the line of the same index.
    const QStringList &ValueLines() const { return FValueLines; }
    void SetValueLines(const QStringList &value) { FValueLines = value; }
    // The width of the list. While it equals the memo's width it follows the width.
    int DropDownWidth() const;
    void SetDropDownWidth(int value);
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool value);
    // Four fifths of the scroll-bar width.
    int ButtonWidth() const { return FButtonWidth; }
    // The button's area, inside the border at the right.
    QRect ButtonRect() const;
    // Read-only also turns the text cursor into the arrow.
    void SetReadOnly(bool value);

    // Freezes the look, announces BeforeDropDown, then opens the list.
    void DropListDown();
    // The ValueLines entry of index, or the shown line where there is none.
    QString ChosenValue(int index) const;
    // The combo box whose list is open; null while the list is closed.
    QComboBox *DropList() const;

signals:
    // Before the list opens: the place to fill Lines.
    void BeforeDropDown();

protected:
    int RightReserve() const override { return FButtonVisible ? FButtonWidth : 0; }
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void OpenByMouse();
    void ListCloseUp(int index);
    void FreeDropList();
    void SetInButton(bool value);
    // Whether a mouse event, of the memo or of its viewport, hit the button.
    bool OnButton(const QMouseEvent *event) const;
    void FollowWidth() const;

    QPointer<TDropList> FComboBox; // owned while the list is open
    QStringList FLines;
    QStringList FValueLines;
    bool FInCBButton = false;
    bool FCBButtonDown = false;
    mutable int FDropDownWidth;
    mutable int FKnownWidth; // the width FDropDownWidth was last compared with
    bool FButtonVisible = false;
    int FButtonWidth;
};
