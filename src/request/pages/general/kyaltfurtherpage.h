#pragma once

#include "request/pages/kychangerowpage.h"
#include "request/pages/pagedesign.h"

#include <QStringList>

class TAlrovat;
class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyInfo;
class TkyLabel;
class TkyMemo;

namespace request {

// What the general-data pages of sections 14 to 64 share: the change row (the change date with
// its label, the "Törölve:" box) and the continue box, the adjustment to the request kind, and
// the small builders of their designs. Each page builds its own controls and binds its own
// elements in BindControls; this base binds the change date and the deleted mark.
class TkyAltFurtherPage : public TkyChangeRowPage
{
    Q_OBJECT
public:
    void AfterConstruction() override;
    void AssignControls() override;

    // The change date and its label (on some pages a date of the page's own), the "Törölve:"
    // box and the continue box; null where the page has none or the request kind freed them.
    TkyLabel *kyLabel11 = nullptr;
    TkyDate *kyDate3 = nullptr;
    TkyCheckBox *kyCheckBox8 = nullptr;
    TkyCheckBox *kyCheckBox9 = nullptr;

protected:
    explicit TkyAltFurtherPage(QWidget *parent = nullptr);

    // The page's own bindings on its item.
    virtual void BindControls(TAlrovat *item) = 0;
    // After every binding: the requirements that follow the deleted mark, set without telling.
    virtual void AfterBinding(TAlrovat *item) { Q_UNUSED(item); }
    // Runs from the event loop after the "Törölve:" box changed (nothing by default).
    virtual void DeletedChanged() {}
    // kyLabel11 and kyDate3 show a date of the page's own, kept in both kinds; the change row
    // is the "Törölve:" box (deletedBox, kyCheckBox8 unless the page names another) and the
    // continue box.
    void UseOwnDate(TkyCheckBox **deletedBox = nullptr);

    // ---- the design ----
    // The change row at top: "A változás időpontja:" with the date, and the "Törölve:" box.
    void AddChangeRow(int top, bool withDeletedBox = true);
    // "Törölve:" alone at the right of the row at top.
    void AddDeletedBox(int top);
    // "Folytatás:" at the right of the row at top.
    void AddContinueBox(int top, TContinueBox when);
    // A term under the row at top: its start's and end's captions left, their dates in one
    // column (side by side they would reach past the content's right edge); then the change row
    // and the continue box (always) under them.
    void AddTermAndChangeRow(TkyLabel *startCaption, TkyDate *start, TkyLabel *endCaption,
                             TkyDate *end, int top);
    // The page's size in change requests: the lowest control's bottom plus a margin, and wide
    // enough for the widest control.
    void FitHeight(int margin = 8);

private:
    bool FOwnDate = false;
};

// The places of the general-data designs (pixels on a page about 680 pixels wide), with the
// builders every page uses.
namespace altpage {

// The page builders, named here for the pages that take their places from this namespace.
using pagedesign::Label, pagedesign::CheckBox, pagedesign::CaptionedBox, pagedesign::DeletedBox,
    pagedesign::Edit, pagedesign::Memo, pagedesign::Date, pagedesign::Info, pagedesign::KeepCase,
    pagedesign::FillWordsOnChange, pagedesign::RightOf, pagedesign::PlaceAfter,
    pagedesign::SetRowCaption, pagedesign::CaptionHeight, pagedesign::FitCaptionHeight,
    pagedesign::FitWidth;

constexpr int Left = 90;      // the content's left edge, right of the section frame
constexpr int Right = 670;    // the content's right edge
constexpr int RowHeight = 22; // a single-line control

constexpr int TwoLines = 40; // the height of a label of two lines

// A bold title over the page's fields, on two lines when one is too short.
TkyLabel *Title(QWidget *parent, const QString &text, int y, int height = 19);

} // namespace altpage

} // namespace request
