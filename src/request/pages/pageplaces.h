#pragma once

#include "request/pages/pagedesign.h"

namespace request {

// The places of the share, pledge and other member pages, with the builders every page uses.
namespace pageplaces {

// The page builders, named here for the pages that take their places from this namespace.
using pagedesign::Label, pagedesign::CheckBox, pagedesign::CaptionedBox, pagedesign::DeletedBox,
    pagedesign::Edit, pagedesign::Memo, pagedesign::Date, pagedesign::Info, pagedesign::KeepCase,
    pagedesign::FillWordsOnChange, pagedesign::RightOf, pagedesign::PlaceAfter,
    pagedesign::SetRowCaption, pagedesign::CaptionHeight, pagedesign::FitCaptionHeight,
    pagedesign::FitWidth;

// Where the controls of a page start, right of the section number frame, and the width they
// take, ending within the page's width; the person and firm blocks are as wide as a page's
// controls.
constexpr int Left = 80;
constexpr int Width = PageWidth - PageRightMargin - Left;
constexpr int CaptionWidth = 260;
constexpr int Row = 26;

// A caption over the whole width, word-wrapped (bold for a title) at top; returns the row under
// it.
int PlaceCaption(TkyLabel *caption, int top, bool bold = false);
// A date with its caption at the left in the row at top; returns the top of the row gap pixels
// under it.
int PlaceDateRow(TkyLabel *caption, QWidget *date, int top, int gap);
// The bottom row at top: the "Törölve:" box (when the page has one) at the left, the continue box
// at the right; the page ends under them.
void PlaceBottomBoxes(QWidget *page, QWidget *deletedBox, QWidget *continueBox, int top);

} // namespace pageplaces

} // namespace request
