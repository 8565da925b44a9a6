#pragma once

#include "framework/controls/kyedit.h"
#include "framework/controls/kywithlist.h"

#include <QCursor>

// An edit that offers a drop-down list of values (the settlements of a postal code, countries,
// activity names). With more than one line a button at the right opens the list; a read-only
// edit opens it on any click. Choosing a line writes its value line (or the line itself) into the
// edit.
class TkyEditWithList : public TkyWithList<TkyEdit>
{
    Q_OBJECT
public:
    explicit TkyEditWithList(QWidget *parent = nullptr);
    ~TkyEditWithList() override;

    // Read-only also turns the cursor into the arrow.
    void SetReadOnly(bool value);

signals:
    // Before the list opens: the place to fill Lines.
    void BeforeDropDown();

protected:
    void AnnounceDropDown() override;
    void InButtonChanged(bool value) override;
    void paintEvent(QPaintEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool OnButton(int x, bool inclusive) const;

    QCursor FOriginalCursor;
};
