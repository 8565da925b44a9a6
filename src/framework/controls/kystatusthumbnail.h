#pragma once

#include "framework/kyinterfaces.h"
#include "framework/kytypes.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

// The icon that shows a node handler's validation state: nothing while irrelevant, a tick, a
// warning triangle or an error cross, with the state's message as its hint, shown at once while
// the pointer is over it. Subscribe it with TkyNodeHandler::StateChangeNotification; the handler
// then drives it whenever it evaluates its state.
class TkyStatusThumbnail : public QWidget, public IStateHandler
{
    Q_OBJECT
public:
    explicit TkyStatusThumbnail(QWidget *parent = nullptr);

    TkyState KYState() const { return FKYState; }
    // Repaints and fires OnAfterStatusChange when the state changes.
    void SetKYState(TkyState value);
    // Fires after a change of the state or the hint.
    const std::function<void(QObject *sender)> &OnAfterStatusChange() const
    {
        return FOnAfterStatusChange;
    }
    void SetOnAfterStatusChange(std::function<void(QObject *sender)> value)
    {
        FOnAfterStatusChange = std::move(value);
    }
    // The size the four pictures were last drawn for; they are drawn again at the next paint
    // after a resize, not at every paint.
    QSize RenderedSize() const { return FRenderedSize; }

    // ---- IStateHandler ----
    QObject *GetComponent() override { return this; }
    void SetKYStateAndHint(TkyState value, const QString &hint) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ShowHint();

    QSize FRenderedSize;
    std::array<QImage, 4> FRenderedBitmaps; // one per TkyState
    TkyState FKYState = kysIrrelevant;
    std::function<void(QObject *sender)> FOnAfterStatusChange;
};
