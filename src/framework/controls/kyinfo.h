#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;

// The small information icon beside a field. While the pointer is over it, its formatted hint
// shows at once in a cream window just below the pointer's reach, and goes when the pointer
// leaves.
class TkyInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TkyInfo(QWidget *parent = nullptr);
    ~TkyInfo() override;

    const QStringList &FormattedHint() const { return FFormattedHint; }
    void SetFormattedHint(const QStringList &value) { FFormattedHint = value; }
    // The lines joined, without the blanks and empty lines at the end.
    QString Hint() const;
    // The hint window while it shows; null otherwise.
    QLabel *HintWindow() const { return FHintWindow; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void FreeHintWindow();

    QImage FRenderBitmap;
    QStringList FFormattedHint;
    QPointer<QLabel> FHintWindow; // owned (a Qt child, a window of its own)
};
