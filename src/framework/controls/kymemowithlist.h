#pragma once

#include "framework/controls/kymemo.h"
#include "framework/controls/kywithlist.h"

// A memo that offers a drop-down list of values, as TkyEditWithList does for an edit. With more
// than one line a button at the right opens the list, and so do Alt+Down and, in a read-only
// memo, any click. Choosing a line writes its value line (or the line itself) into the memo,
// which then fits its height when AutoHeight is on. Without lines it is a plain memo.
class TkyMemoWithList : public TkyWithList<TkyMemo>
{
    Q_OBJECT
public:
    explicit TkyMemoWithList(QWidget *parent = nullptr);
    ~TkyMemoWithList() override;

    // Read-only also turns the text cursor into the arrow.
    void SetReadOnly(bool value);
    // Set by the attachment page while its list of attachment names is open: the request view's
    // scrolling keys and wheel then leave the memo alone.
    bool AttachmentListOpen() const { return FAttachmentListOpen; }
    void SetAttachmentListOpen(bool value) { FAttachmentListOpen = value; }

signals:
    // Before the list opens: the place to fill Lines.
    void BeforeDropDown();

protected:
    void AnnounceDropDown() override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void OpenByMouse();
    // Whether a mouse event, of the memo or of its viewport, hit the button.
    bool OnButton(const QMouseEvent *event) const;

    bool FAttachmentListOpen = false;
};
