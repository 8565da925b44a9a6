#pragma once

class QAbstractItemView;

// Gives the rows of a list that its edge cuts (wider than the room the list leaves them) a
// tooltip with their whole text, above the row's own tooltip when it has one. The rows that fit
// show only their own. The watch lives as long as the view.
void ShowCutTextInToolTips(QAbstractItemView *view);
