#pragma once

#include "framework/paper/kystripe.h"

class QToolButton;
class TAlrovat;
class kyShape;

// One row of a repeat container: the stripe of one item of a list, with a small delete button
// and a small add button at its right edge. While the pointer is on one of the buttons, a frame
// marks the row they belong to. Row classes derive from it and show their item's number in
// UpdateSorszám.
class TkyRepeatStripe : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyRepeatStripe(QWidget *parent = nullptr);
    ~TkyRepeatStripe() override;

    // How many rows were made in all, and how many live now: tests count the work.
    static quint64 MadeInAll();
    static qint64 Alive();

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyRepeatStripe>(); }

    // The item the row shows: set with a handler that is a TAlrovat, kept otherwise.
    TAlrovat *AlrovatNode() const { return FAlrovatNode; }
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    // Shows the item's number again; the rows that show one override it.
    virtual void UpdateSorszám() {}
    virtual void NodeHandlerDeleted() {}

    QToolButton *DeleteButton() const { return FBtnDelete; }
    QToolButton *AddButton() const { return FBtnAdd; }
    // The frame around the row, shown while the pointer is on one of its buttons.
    kyShape *Frame() const { return FShpFrame; }
    // For rows whose design wires them to the focus: show and hide the frame.
    void ShowFrame();
    void HideFrame();

protected:
    // The row frame itself taking the focus hands it to the row's first control.
    void DoEnter() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceButtons();

    kyShape *FShpFrame;               // owned (a Qt child)
    QToolButton *FBtnDelete;          // owned (a Qt child)
    QToolButton *FBtnAdd;             // owned (a Qt child)
    TAlrovat *FAlrovatNode = nullptr; // not owned: the document owns it
};
