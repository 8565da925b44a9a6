#pragma once

#include "framework/controls/droplist.h"

#include <QComboBox>
#include <QEvent>
#include <QHideEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QStyle>

#include <type_traits>

class QResizeEvent;

// The drop-down list of values that an input control (TkyEdit, TkyMemo) offers: the lines shown
// and the value lines taken for them, the list's width, which follows the control's width while
// the two are equal, and the button at the right inside the border that opens it. With more than
// one line the button shows. Choosing a line writes its value line (or the line itself) into the
// control.
//
// The control class derives from TkyWithList<its base>, says in AnnounceDropDown that the list
// is about to open, and decides itself which key, click and mouse position opens it.
template<class TBase>
class TkyWithList : public TBase
{
public:
    explicit TkyWithList(QWidget *parent)
        : TBase(parent)
        , FDropDownWidth(this->width())
        , FKnownWidth(this->width())
        , FButtonWidth(SystemScrollBarWidth(this) * 4 / 5)
    {
        this->setMouseTracking(true);
    }

    ~TkyWithList() override { delete FComboBox.data(); }

    // The lines shown in the list; setting them shows the button when there is more than one.
    const QStringList &Lines() const { return FLines; }
    void SetLines(const QStringList &value)
    {
        FLines = value;
        SetButtonVisible(FLines.size() > 1);
    }
    // The value taken for the line of the same index.
    const QStringList &ValueLines() const { return FValueLines; }
    void SetValueLines(const QStringList &value) { FValueLines = value; }
    // The width of the list. While it equals the control's width it follows the width.
    int DropDownWidth() const
    {
        FollowWidth();
        return FDropDownWidth;
    }
    void SetDropDownWidth(int value)
    {
        FollowWidth();
        FDropDownWidth = value;
    }
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool value)
    {
        if (FButtonVisible == value)
            return;
        FButtonVisible = value;
        this->UpdateTextMargins(); // the text never runs under the button
        this->update();
    }
    // Four fifths of the scroll-bar width.
    int ButtonWidth() const { return FButtonWidth; }
    // The button's area, inside the border at the right.
    QRect ButtonRect() const
    {
        const int border = TBase::kBorderWidth;
        const QRect client = this->rect().adjusted(border, border, -border, -border);
        return QRect(client.right() + 1 - FButtonWidth, client.top(), FButtonWidth,
                     client.height());
    }

    // Freezes the look, announces the drop-down, then opens the list.
    void DropListDown()
    {
        this->SetFreezeSelType(true);
        AnnounceDropDown();
        delete FComboBox.data(); // a list still waiting for its clean-up
        FCBButtonDown = true;
        this->update();
        FComboBox = TDropList::Open(this, DropDownWidth(), FLines, this->ColorFocused(),
                                    [this](int index) { ListCloseUp(index); });
    }
    // The ValueLines entry of index, or the shown line where there is none.
    QString ChosenValue(int index) const
    {
        return index < FValueLines.size() ? FValueLines.at(index) : FLines.value(index);
    }
    // The combo box whose list is open; null while the list is closed.
    QComboBox *DropList() const { return FComboBox.data(); }

protected:
    // The list is about to open: the place to fill Lines.
    virtual void AnnounceDropDown() = 0;
    // The mouse went onto the button (true) or off it, before the button is repainted.
    virtual void InButtonChanged(bool /*value*/) {}

    int RightReserve() const override { return FButtonVisible ? FButtonWidth : 0; }

    void resizeEvent(QResizeEvent *event) override
    {
        TBase::resizeEvent(event);
        FollowWidth();
    }

    void leaveEvent(QEvent *event) override
    {
        SetInButton(false);
        TBase::leaveEvent(event);
    }

    // A control that goes out of sight (its page is left) takes its open list with it.
    void hideEvent(QHideEvent *event) override
    {
        if (FComboBox)
            FComboBox->hidePopup();
        TBase::hideEvent(event);
    }

    void SetInButton(bool value)
    {
        if (FInCBButton == value)
            return;
        FInCBButton = value;
        InButtonChanged(value);
        this->update(ButtonRect());
    }

    void DrawButton(QPainter &painter) const
    {
        DrawDropButton(painter, this, ButtonRect(), FCBButtonDown, FInCBButton);
    }

private:
    void ListCloseUp(int index)
    {
        // A choice is written only into a control the user sees.
        if (index >= 0 && this->isVisible()) {
            this->SetText(ChosenValue(index));
            if constexpr (std::is_base_of_v<QLineEdit, TBase>) {
                // Selected with the caret at its start: a value longer than the edit shows from
                // its first letter, and typing still replaces it.
                const int length = int(this->text().size());
                if (this->isReadOnly())
                    this->setCursorPosition(0);
                else
                    this->setSelection(length, -length);
            } else if (!this->isReadOnly()) {
                this->selectAll();
            }
        }
        if (this->isEnabled() && this->isVisible() && this->focusPolicy() != Qt::NoFocus)
            this->setFocus(Qt::PopupFocusReason);
        FCBButtonDown = false;
        this->update();
        QMetaObject::invokeMethod(
            this, [this] { FreeDropList(); }, Qt::QueuedConnection);
    }

    void FreeDropList()
    {
        this->SetFreezeSelType(false);
        delete FComboBox.data();
    }

    void FollowWidth() const
    {
        if (FKnownWidth == this->width())
            return;
        if (FDropDownWidth == FKnownWidth)
            FDropDownWidth = this->width();
        FKnownWidth = this->width();
    }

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
