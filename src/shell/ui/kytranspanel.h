#pragma once

#include "framework/controls/kypanel.h"

namespace shell {

// A panel that lets its parent's background show through (it paints nothing of its own) and
// prints its children at their places, nothing while it is hidden; the toolbar holds its lawyer
// panel and its spacer in it.
class TkyTransPanel : public TkyPanel
{
    Q_OBJECT
public:
    explicit TkyTransPanel(QWidget *parent = nullptr);
};

} // namespace shell
