#pragma once

#include "request/pages/kybsection.h"

#include <QStringList>

#include <optional>

class TAlrovat;
class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyInfo;
class TkyLabel;
class TkyMemo;

// What the general-data pages of sections 14 to 64 share: the change row (the change date with
// its label, the "Törölve:" box) and the continue box, the adjustment to the request kind, and
// the small builders of their designs. Each page builds its own controls and binds its own
// elements in BindControls; this base binds the change date and the deleted mark.
class TkyAltFurtherPage : public TkyBSection
{
    Q_OBJECT
public:
    // When the page hands its continue box to the section.
    enum class TContinueBox { None, Always, Change };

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
    // The "Törölve:" box; page 26 names it otherwise.
    virtual TkyCheckBox *DeletedBox() const { return kyCheckBox8; }
    // A registration frees the change-only controls, then the page shortens itself.
    void AdjustDocumentType(TDocumentType documentType) override;
    virtual void FreeRegistrationControls();
    virtual TShortenLayout RegistrationLayout() const;

    // ---- the design ----
    // The change row at top: "A változás időpontja:" with the date, and the "Törölve:" box.
    void AddChangeRow(int top, bool withDeletedBox = true);
    // "Törölve:" alone at the right of the row at top.
    void AddDeletedBox(int top);
    // "Folytatás:" at the right of the row at top.
    void AddContinueBox(int top, TContinueBox when);
    // The page's size in change requests: the lowest control's bottom plus a margin, and wide
    // enough for the widest control.
    void FitHeight(int margin = 8);

    // How the page adjusts itself in a registration; none for the pages that have no
    // change-only controls or are used in change requests only.
    std::optional<TShortenRule> FRegistrationRule;
    QWidget *FBottomControl = nullptr; // rule B
    int FBottomExtra = 0;              // rule B
    // kyLabel11 and kyDate3 show a date of the page's own, kept in both kinds.
    bool FOwnDate = false;
    TContinueBox FContinue = TContinueBox::None;
};

// Builders of the page designs (positions in pixels on a page about 680 pixels wide).
namespace altpage {

constexpr int Left = 90;      // the content's left edge, right of the section frame
constexpr int Right = 670;    // the content's right edge
constexpr int RowHeight = 22; // a single-line control

constexpr int TwoLines = 40; // the height of a label of two lines

// A label; width 0 fits the text on one line.
TkyLabel *Label(QWidget *parent, const QString &text, int x, int y, int width, int height = 19);
// Where a control beside this one starts.
int RightOf(const QWidget *control, int gap = 6);
// A bold title over the page's fields, on two lines when one is too short.
TkyLabel *Title(QWidget *parent, const QString &text, int y, int height = 19);
// A check box with its caption, writing checked / unchecked; width 0 fits the caption.
TkyCheckBox *CheckBox(QWidget *parent, const QString &caption, const QString &checked,
                      const QString &unchecked, int x, int y, int width);
// An edit; maxLength 0 leaves the length free; upper turns typed letters to upper case.
TkyEdit *Edit(QWidget *parent, int x, int y, int width, int maxLength = 0, bool upper = false);
// A memo; maxLength 0 leaves the length free, otherwise longer text is cut at that length.
TkyMemo *Memo(QWidget *parent, int x, int y, int width, int height, int maxLength = 0);
TkyDate *Date(QWidget *parent, int x, int y);
TkyInfo *Info(QWidget *parent, const QStringList &hintLines, int x, int y);

} // namespace altpage
