#pragma once

#include "framework/ui/kyedit.h"

#include <QComboBox>
#include <QCursor>
#include <QPointer>
#include <QStringList>

// An edit that offers a drop-down list of values (the settlements of a postal code, countries,
// activity names). With more than one line a button at the right opens the list; a read-only
// edit opens it on any click. Choosing a line writes its value line (or the line itself) into the
// edit.
class TkyEditWithList : public TkyEdit
{
    Q_OBJECT
public:
    explicit TkyEditWithList(QWidget *parent = nullptr);
    ~TkyEditWithList() override;

    // The lines shown in the list; setting them shows the button when there is more than one.
    const QStringList &Lines() const { return FLines; }
    void SetLines(const QStringList &value);
    // The value taken for the line of the same index.
    const QStringList &ValueLines() const { return FValueLines; }
    void SetValueLines(const QStringList &value) { FValueLines = value; }
    // The width of the list. While it equals the edit's width it follows the width.
    int DropDownWidth() const;
    void SetDropDownWidth(int value);
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool value);
    // Four fifths of the scroll-bar width.
    int ButtonWidth() const { return FButtonWidth; }
    // The button's area, inside the border at the right.
    QRect ButtonRect() const;
    // Read-only also turns the cursor into the arrow.
    void SetReadOnly(bool value);

    // Freezes the look, announces BeforeDropDown, then opens the list.
    void DropListDown();
    // The ValueLines entry of index, or the shown line where there is none.
    QString ChosenValue(int index) const;
    // The combo box whose list is open; null while the list is closed.
    QComboBox *DropList() const { return FComboBox; }

signals:
    // Before the list opens: the place to fill Lines.
    void BeforeDropDown();

protected:
    int RightReserve() const override { return FButtonVisible ? FButtonWidth : 0; }
    void paintEvent(QPaintEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LinesChanged();
    void ShowDropList();
    void ListCloseUp(int index);
    void FreeDropList();
    void SetInButton(bool value);
    void DrawButton(QPainter &painter) const;
    bool OnButton(int x, bool inclusive) const;
    void FollowWidth() const;

    QPointer<QComboBox> FComboBox; // owned while the list is open
    QStringList FLines;
    bool FInCBButton = false;
    QCursor FOriginalCursor;
    bool FCBButtonDown = false;
    mutable int FDropDownWidth;
    mutable int FKnownWidth; // the width FDropDownWidth was last compared with
    QStringList FValueLines;
    bool FButtonVisible = false;
    int FButtonWidth;
};
