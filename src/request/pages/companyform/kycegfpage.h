#pragma once

#include "request/pages/kychangerowpage.h"

class TAlrovat;
class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyLabel;
class TkyMemo;

namespace request {

// The base of the single-fact pages of the company forms (the company's type and management,
// restricted share transfer, notices, foreign enterprises, previous seats): a title under the
// section number, the page's own controls, and at the bottom the change-only row ("A változás
// időpontja:", "Törölve:") with the "Folytatás:" box. The pages react to the deleted mark only by
// binding it. What a registration keeps of the bottom rows is the page's change rule.
class TkyCegfPage : public TkyChangeRowPage
{
    Q_OBJECT
public:
    // What a registration does with the change-only controls and the continue box.
    enum class TChangeRule {
        None,         // no change-only controls and no continue box
        FreeAll,      // all of them go, continue box included; height := the minimum height
        ContinueUp,   // the continue box stays and moves to the change date's top
        ToChangeDate, // all of them go, continue box included; height := the change date's top
    };

    // sectionNumber is the number the page's frame shows ("8" becomes "8/").
    TkyCegfPage(QWidget *parent, const QString &sectionNumber, const QString &title,
                TChangeRule rule);

    // The inherited binding and adjustment first; then the page's elements, then the change date
    // and the deleted mark (change requests).
    void AssignControls() override;

    TChangeRule ChangeRule() const { return FChangeRule; }
    // Where the page's own controls start, under the title.
    int ContentTop() const { return FContentTop; }
    static constexpr int ContentLeft = 90;
    static constexpr int ContentWidth = 570;

    TkyLabel *kyLabel2; // the title
    TkyLabel *kyLabel11 = nullptr;
    TkyDate *kyDate3 = nullptr;
    TkyCheckBox *kyCheckBox8 = nullptr; // "Törölve:"
    TkyCheckBox *kyCheckBox9 = nullptr; // "Folytatás:"

protected:
    // Binds the page's own elements of the item, from position on, in the schema's order.
    virtual void BindItem(TAlrovat *item, int &position) = 0;

    // Ends the design: the change-only row and the continue box go under contentBottom, and the
    // page's height and minimum height follow. Called once at the end of a constructor.
    void FinishLayout(int contentBottom);
    // Puts an embedded block at the top of the content: every control from ContentTop down moves
    // below it, and the page grows by as much (and widens to cover it).
    void PlaceBlockAtTop(QWidget *block);

private:
    TChangeRule FChangeRule;
    int FContentTop;
};

// Small builders of the pages' designs.
namespace cegfpage {

// A label as high as its text needs at that width (it wraps at blanks).
TkyLabel *Label(QWidget *parent, const QString &text, int x, int y, int width);
// A box with its caption left of the glyph, writing ticked (and "" when unticked); as high as
// its caption needs.
TkyCheckBox *CheckBox(QWidget *parent, const QString &name, const QString &caption,
                      const QString &ticked, int x, int y, int width);
TkyEdit *Edit(QWidget *parent, const QString &name, int x, int y, int width, int maxLength = 0);
TkyMemo *Memo(QWidget *parent, const QString &name, int x, int y, int width, int height = 44);
// A caption at the content's left and its control beside it, from top; returns the top of the
// next row.
int Row(QWidget *parent, const QString &caption, QWidget *control, int top);

} // namespace cegfpage

} // namespace request
