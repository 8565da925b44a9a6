#pragma once

#include "framework/xml/dom.h"

#include <QDialog>
#include <QSet>
#include <QTreeWidget>

class QPushButton;
class QToolButton;

// The change picker's tree: tells a click on an item's check-box image from one on its caption.
class TConvertTree : public QTreeWidget
{
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    // Where the item's state image is drawn, in viewport coordinates.
    QRect StateImageRect(QTreeWidgetItem *item) const;

signals:
    void StateImageClicked();
    void SpacePressed();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The change picker: the converted request's sections and items with a check box each; OK keeps
// the ticked items (and their sections) in the request, any other close leaves it untouched.
class TFrmConvertGUI : public QDialog
{
    Q_OBJECT
public:
    enum TState { NoState = 0, Unticked = 1, Ticked = 2 };

    TFrmConvertGUI(QWidget *owner, const xml::Node &rootNode);
    ~TFrmConvertGUI() override;

    void done(int result) override;

    // For the caller and tests.
    TConvertTree *TVDoc = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancel = nullptr;
    QToolButton *BitBtn1 = nullptr; // tick all
    QToolButton *BitBtn2 = nullptr; // untick all
    QToolButton *BitBtn3 = nullptr; // expand all

    static int Level(const QTreeWidgetItem *node);
    static TState State(const QTreeWidgetItem *node);
    static xml::Node ItemOf(const QTreeWidgetItem *node);
    const QSet<xml::Node> &NodesToKeep() const { return FNodesToKeep; }

private:
    void BuildTree();
    void ToggleNode(QTreeWidgetItem *node);
    void SetState(QTreeWidgetItem *node, TState state);
    static void SetNodeBold(QTreeWidgetItem *node, bool bold);
    void KeepNode(const xml::Node &item);
    void UnkeepNode(const xml::Node &item);
    void TickAll(bool ticked);
    QList<QTreeWidgetItem *> AllNodes() const;

    void TVDocChange(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void TVDocCollapsing(QTreeWidgetItem *node);

    xml::Node FRootNode;
    QSet<xml::Node> FNodesToKeep;
    QIcon FStateImages[3];
    bool FChanging = false;
};
