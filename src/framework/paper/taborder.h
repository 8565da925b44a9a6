#pragma once

#include <QList>

class QWidget;

// Which controls of a block take part in its tab order.
enum class TTabControls {
    All,            // every widget that takes the focus by Tab
    ShownAndEnabled // of those, the ones shown (within the block) and enabled
};

// The controls inside block (not block itself) that take the focus by Tab, in the order of the
// focus chain. The work is linear in the block's widgets: the chain is walked only through the
// block's own widgets, never round the whole window. Where the block's controls lie apart in the
// chain (a part made after the others and not yet arranged), the parts follow one another in the
// order of the block's children.
QList<QWidget *> TabControlsInside(QWidget *block, TTabControls which = TTabControls::All);

// Puts controls one after another in the tab order, the first right after `after` (none: they only
// follow one another). What followed `after` follows the last of them.
void ChainTabOrder(QWidget *after, const QList<QWidget *> &controls);

// Moves the widgets of block (block included) that take no focus right behind `after` in the
// focus chain, where Tab never stops at them. A widget that comes into a window joins the end of
// the window's chain, and chaining the controls moves only them: the rest of each block would be
// left at the end, and Qt passes every such widget each time a later control is chained after
// them, a walk that grows with every block made. Call it once the block's controls are chained;
// `after` takes the focus (the block's last control).
void TuckNoFocusWidgets(QWidget *after, QWidget *block);
