/*
 * Builds the contract's chapters on the share capital of a Zrt, for several founders or for one,
 * and on how the shares are split among the shareholders. Each constructor lays printed text and
 * input boxes out from top to bottom, handing a running y from block to block, and binds the boxes
 * to paths in the XML model. For the capital, the base constructor makes the common opening, the
 * form adds its own lines from NextTop(), and LayOutRest adds the common remainder. While
 * FAssigning is set, the rules that fill, clear or check one control because of another hold
 * still, so that loading stored data does not set them off.
 */
#include "contract/ui/sections/alaptoke.h"

#include "contract/ui/launchers.h"
#include "contract/ui/sections/clauserules.h"
#include "contract/ui/sections/tagok.h"
#include "contract/ui/szmpickers.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/modalrun.h"
#include "framework/paper/pagedesign.h"
#include "request/blocks/kynemtermszemely.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kAlaptokeWidth = 640;
constexpr int kAlaptokeIndent = 30;
// A non-cash contribution of the one-member Zrt's founder: a row indented under its point, ending
// at the line's right edge; its controls end short of its add and delete buttons.
constexpr int kContributionWidth = kAlaptokeWidth - kPointText - kAlaptokeIndent;
// A shareholder's row; its controls end short of its add and delete buttons.
constexpr int kShareholderWidth = kAlaptokeWidth;
constexpr int kShareholderControls = kShareholderWidth - kRowButtonsWidth;
// A shareholder's non-cash contribution, a row inside the shareholder's.
constexpr int kNonCashLeft = 20;
// Both the inset and the outer row's button column come off the width: 640 - kRowButtonsWidth -
// 20.
constexpr int kNonCashWidth = kShareholderControls - kNonCashLeft;

// Lays a sentence out from left to right: captions and controls on one line up to right, a new
// line when the next piece does not fit.
class TLine
{
public:
    TLine(QWidget *parent, int left, int y, int right = kAlaptokeWidth)
        : FParent(parent)
        , FLeft(left)
        , FRight(right)
        , FX(left)
        , FY(y)
    {}
    // Puts a caption at the current position and moves the position behind it. The label is made
    // first and checked afterwards, since its width depends on the text. On a line from 0 to 640,
    // a caption 100 wide placed at 560 reaches 659, so it moves to 0 on the next line, 26 lower,
    // and the next piece starts at 103.
    TkyLabel *Text(const QString &text, const char *name = nullptr)
    {
        TkyLabel *label = InlineText(FParent, text, FX, FY, name);
        if (FX > FLeft && label->geometry().right() > FRight) {
            Break();
            label->move(FX, FY + 2);
        }
        if (label->geometry().right() > FRight) {
            // Longer than the line: wrapped, and the sentence goes on below it.
            label->setWordWrap(true);
            label->resize(FRight - FX, label->heightForWidth(FRight - FX));
            FX = FLeft;
            FY = label->geometry().bottom() + 4;
            return label;
        }
        FX = label->geometry().right() + 4;
        return label;
    }
    template<class Control>
    Control *Put(Control *control, int width)
    {
        // At the start of a line there is no break, even for a control wider than the line: it
        // would not fit on the next line either and would leave an empty one above it.
        if (FX > FLeft && FX + width > FRight)
            Break();
        // A control that already has a height keeps it; 22 is for one that has none yet. A box 110
        // wide at 34 puts the next piece at 148.
        control->setGeometry(FX, FY, width, control->height() > 0 ? control->height() : 22);
        FX += width + 4;
        return control;
    }
    void Break()
    {
        FX = FLeft;
        FY += 26;
    }
    // The top below the line.
    int End() const { return FY + 28; }
    int Y() const { return FY; }

private:
    // The members are not const, because the constructors start their next sentence by assigning a
    // new TLine to the same variable.
    QWidget *FParent;
    int FLeft;
    int FRight;
    int FX;
    int FY;
};

// A click on the caption toggles the option it stands before.
class TToggleOnClick : public QObject
{
public:
    // The caption is the filter's parent and deletes it, so the places that create one with new
    // need not keep the pointer.
    TToggleOnClick(QWidget *caption, TkyCheckText *option)
        : QObject(caption)
        , FOption(option)
    {
        caption->installEventFilter(this);
        caption->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Acts on the release of the left button and consumes that event. FOption becomes null by
        // itself when the option is deleted, and a click after that gets the default handling.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && FOption) {
            FOption->SetChecked(!FOption->Checked());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<TkyCheckText> FOption;
};

} // namespace

// ---- the capital --------------------------------------------------------------------------------

TkyCheckTextGroup *TkySZM_tarsasag_alaptokeje_base::ValueType(int x, int &y, const char *first,
                                                              const char *second, const char *group)
{
    // The strings first, second and group become object names, and the options are looked up by
    // them below. They must therefore be unique in the frame: the cash part uses kyCheckText1 and
    // kyCheckText2, the non-cash part kyCheckText3 and kyCheckText4.
    TkyLabel *i = InlineText(this, u"(i)"_s, x, y);
    // Each entry gives the caption, the stored value and the object name. The two texts need not
    // be equal: the first option's caption has a full stop that its value lacks.
    TkyCheckTextGroup *options =
        OptionGroup(this,
                    {{u"névértékének."_s, u"névértékének"_s, first},
                     {u"kibocsátási értékének."_s, u"kibocsátási értékének."_s, second}},
                    x + 34, y, 300, group);
    auto *firstOption = findChild<TkyCheckText *>(QString::fromLatin1(first));
    auto *secondOption = findChild<TkyCheckText *>(QString::fromLatin1(second));
    Unnumbered({firstOption, secondOption});
    // Placed after the group, because it takes its height from the second option, whose position
    // is known only once the group is laid out.
    TkyLabel *ii = InlineText(this, u"(ii)"_s, x, secondOption->y() - 2);
    new TToggleOnClick(i, firstOption);
    new TToggleOnClick(ii, secondOption);
    y += 4;
    return options;
}

QString TkySZM_tarsasag_alaptokeje_base::PointNumber(int point) const
{
    // The one-member form opens with a point of its own, 5.1., so its common points move up by
    // one: point 2 is "5.2." for several founders and "5.3." for one.
    return u"5.%1."_s.arg(FOneMember ? point + 1 : point);
}

TkySZM_tarsasag_alaptokeje_base::TkySZM_tarsasag_alaptokeje_base(QWidget *parent, bool oneMember)
    : TkySZMFrame<TTársaságVagyona>(parent)
    , FOneMember(oneMember)
{
    int y = 0;
    // Only the one-member form states the founder's undertaking first; in the other form y stays 0
    // and the capital itself is 5.1.
    if (oneMember)
        y = Point(this, u"5.1."_s,
                  u"Az alapító kötelezettséget vállal a társaság valamennyi részvényének "
                  u"átvételére."_s,
                  y);

    // The capital.
    Point(this, PointNumber(1), {}, y);
    // The point above prints its number without a text, and its result is not used: the sentence
    // starts at the same y, to the right of the number, and line.End() gives the next top.
    TLine line(this, kPointText, y);
    line.Text(u"A társaság alaptőkéje"_s);
    kyNumEdit1 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit1"), 110);
    line.Text(u"Ft,"_s);
    line.Text(u"azaz"_s);
    kyEdit1 = line.Put(TextEdit(this, 0, 0, 300, "kyEdit1"), 300);
    line.Text(u"forint, amely"_s);
    y = line.End();

    // a) the cash part.
    MightBreakBefore(InlineText(this, u"a)"_s, kPointText, y));
    // Parts a) and b) are set in by 30 from the point's text, so that their further lines start
    // clear of the letter. The old line's End() has to be saved in y before line is replaced.
    line = TLine(this, kPointText + kAlaptokeIndent, y);
    kyNumEdit2 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit2"), 110);
    line.Text(u"Ft, azaz"_s);
    kyEdit2 = line.Put(TextEdit(this, 0, 0, 300, "kyEdit2"), 300);
    // A forced break: it fixes where the printed sentence divides, whether or not the next piece
    // would still fit.
    line.Break();
    line.Text(u"forint készpénzből áll, amely az alaptőke"_s);
    kyEdit3 = line.Put(TextEdit(this, 0, 0, 50, "kyEdit3"), 50);
    line.Text(u"százaléka."_s);
    line.Break();
    line.Text(u"Ebből az alapításkor befizetett összeg "_s);
    kyNumEdit3 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit3"), 110);
    line.Text(u"Ft, amely"_s);
    line.Break();
    kyEdit4 = line.Put(TextEdit(this, 0, 0, 50, "kyEdit4"), 50);
    // The sentence runs on into the options made by ValueType, which supply its last word: the
    // shares' nominal value or their issue value.
    line.Text(u"százaléka az átvenni vállalt részvények"_s);
    y = line.End();
    kyCheckTextGroup1 = ValueType(kPointText + kAlaptokeIndent, y, "kyCheckText1", "kyCheckText2",
                                  "kyCheckTextGroup1");

    // b) the non-cash part: its amount and percentage; the forms differ below.
    MightBreakBefore(InlineText(this, u"b)"_s, kPointText, y));
    line = TLine(this, kPointText + kAlaptokeIndent, y);
    kyNumEdit4 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit4"), 110);
    line.Text(u"Ft, azaz"_s);
    kyEdit5 = line.Put(TextEdit(this, 0, 0, 300, "kyEdit5"), 300);
    line.Break();
    line.Text(u"forint nem pénzbeli vagyoni hozzájárulásból áll, amely az alaptőke"_s);
    kyEdit6 = line.Put(TextEdit(this, 0, 0, 50, "kyEdit6"), 50);
    line.Text(u"százaléka."_s);
    // The base stops here because the two forms continue b) differently. Each form's constructor
    // picks up at NextTop() and calls LayOutRest when its own lines are done.
    FNextTop = line.End();

    // The condition is false while AssignControls runs, so words loaded from the data are not
    // replaced by ones made from the amount. The amount paid in at the founding, kyNumEdit3, has
    // no box for words and needs no such rule.
    pagedesign::FillWordsOnChange(kyNumEdit1, kyEdit1, [this] { return !FAssigning; });
    pagedesign::FillWordsOnChange(kyNumEdit2, kyEdit2, [this] { return !FAssigning; });
    pagedesign::FillWordsOnChange(kyNumEdit4, kyEdit5, [this] { return !FAssigning; });

    using TAssets = TTársaságVagyona;
    // Each binding gives the way from the element to its field, not the field itself, as the
    // constructor has no element to work on.
    Bind(kyNumEdit1, [](TAssets *a) { return a->Összeg; });
    Bind(kyEdit1, [](TAssets *a) { return a->Szövegesen; });
    Bind(kyNumEdit2, [](TAssets *a) { return a->Készpénz->Összeg; });
    Bind(kyEdit2, [](TAssets *a) { return a->Készpénz->Szövegesen; });
    Bind(kyEdit3, [](TAssets *a) { return a->Készpénz->TörzstőkeSzázalék; });
    Bind(kyNumEdit3, [](TAssets *a) { return a->Készpénz->AlapításkorBefizetettÖsszeg; });
    Bind(kyEdit4, [](TAssets *a) { return a->Készpénz->AlapításkorBefizetettSzázalék; });
    Bind(kyCheckTextGroup1, [](TAssets *a) { return a->Készpénz->RészvényÉrtékTípus; });
    Bind(kyNumEdit4, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Összeg; });
    Bind(kyEdit5, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Szövegesen; });
    Bind(kyEdit6, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->TörzstőkeSzázalék; });
}

int TkySZM_tarsasag_alaptokeje_base::LayOutRest(int y)
{
    // To be called once, from the form's constructor, with the top below the form's own lines of
    // b). It creates kyMemo1, kyEdit8 and the address field, so code that uses them has to come
    // after it. The returned y is where the form's remaining points begin.
    kyCheckTextGroup2 = ValueType(kPointText + kAlaptokeIndent, y, "kyCheckText3", "kyCheckText4",
                                  "kyCheckTextGroup2");

    // The auditor's report: made (by the auditor below) or not at all.
    y = Point(this, PointNumber(2),
              u"A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó könyvvizsgálói "
              u"jelentés"_s,
              y + 6, true);
    // The group starts with a single option. Its counterpart, kyCheckText6, is made by hand
    // further down and joined to the group there, because the auditor's boxes stand between the
    // two in the printed text.
    kyCheckTextGroup3 = OptionGroup(
        this,
        {{u"jelen alapszabály melléklete,"_s, u"jelen alapszabály melléklete,"_s, "kyCheckText5"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup3");
    y = Paragraph(this, u"és a nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát"_s, y);
    kySZM_nev_cim1 = Embedded<TkySZM_nev_cim>(this, y, "kySZM_nev_cim1", 0);
    kyMemo1 = Beside(this, u"Cégnév:"_s, new TkyMemo(this), y);
    kyMemo1->setObjectName(u"kyMemo1"_s);
    kyMemo1->SetAutoHeight(true);
    kyEdit8 = CaptionedEdit(this, u"Cégjegyzékszám:"_s, y, "kyEdit8");
    kySZM_Address_field1 = Beside(this, u"Székhely:"_s, new TkySZM_Address_field(this), y, 370, 27);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    y = Paragraph(this, u"könyvvizsgáló végezte."_s, y);
    auto *none = new TkyCheckText(this);
    none->setObjectName(u"kyCheckText6"_s);
    none->SetCaption(u"készítésére nem kerül sor."_s);
    // The one-member form's stored templates hold this value for the option.
    none->SetTxtChecked(FOneMember ? u"igénybe vettek"_s : u"készítésére nem kerül sor."_s);
    none->setGeometry(kPointText, y, kPointWidth, 20);
    none->SetAutoHeight(true);
    none->SetCheckTextGroup(kyCheckTextGroup3);
    y = none->geometry().bottom() + 8;

    // The shares.
    Point(this, PointNumber(3), {}, y, true);
    TLine line(this, kPointText, y);
    line.Text(u"A társaság alaptőkéje"_s);
    kyNumEdit6 = line.Put(RightNumber(this, 0, 0, 90, "kyNumEdit6"), 90);
    line.Text(u"darab"_s);
    kyNumEdit7 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit7"), 110);
    line.Text(u"Ft névértékű névre szóló"_s);
    line.Text(u"törzsrészvényből áll."_s);
    y = line.End();
    y = Point(this, PointNumber(4), u"A részvények előállításának módja:"_s, y);
    kyCheckTextGroup4 =
        OptionGroup(this,
                    {{u"nyomdai úton történik."_s, u"nyomdai úton történik."_s, "kyCheckText7"},
                     {u"dematerializált módon történik."_s, u"dematerializált módon történik."_s,
                      "kyCheckText8"}},
                    kPointText, y, kPointWidth, "kyCheckTextGroup4");
    y += 6;

    using TAssets = TTársaságVagyona;
    Bind(kyCheckTextGroup2,
         [](TAssets *a) { return a->NemPénzbeliHozzájárulás->RészvényÉrtékTípus; });
    Bind(kyCheckTextGroup3, [](TAssets *a) { return a->KönyvvizsgálóIgénybevétel; });
    // The auditor can be entered as a person or as a firm; both sets of boxes are bound side by
    // side, and nothing here empties one when the other is filled.
    BindPerson(kySZM_nev_cim1, [](TAssets *a) { return a->Könyvvizsgáló->Személymutató; });
    Bind(kyMemo1, [](TAssets *a) { return a->Könyvvizsgáló->Cégmutató->CégAzonosító->Név; });
    Bind(kyEdit8,
         [](TAssets *a) { return a->Könyvvizsgáló->Cégmutató->CégAzonosító->Cégjegyzékszám; });
    BindAddress(kySZM_Address_field1,
                [](TAssets *a) { return a->Könyvvizsgáló->Cégmutató->CégAzonosító->TagoltCím; });
    Bind(kyNumEdit6, [](TAssets *a) { return a->Részvények->TörzsrészvényekSzáma; });
    Bind(kyNumEdit7, [](TAssets *a) { return a->Részvények->TörzsrészvényekNévértéke; });
    Bind(kyCheckTextGroup4, [](TAssets *a) { return a->Részvények->ElőállításánakMódja; });
    return y;
}

TkySZM_tarsasag_alaptokeje_base::~TkySZM_tarsasag_alaptokeje_base()
{
    FAssigning = true; // no rule acts on what unbinding does to the controls
    // Unbinding has to happen in this body, while the controls still exist: QWidget deletes its
    // children later, in its own destructor.
    Bindings().UnbindAll();
}

void TkySZM_tarsasag_alaptokeje_base::AssignControls()
{
    // The flag covers the whole of the inherited assignment, in which the controls change one
    // after another. Without it, an amount being loaded could rewrite its words or check an option
    // before the stored value of that option has arrived.
    FAssigning = true;
    TkySZMFrame<TTársaságVagyona>::AssignControls();
    FAssigning = false;
    // Called directly as well, since controls whose value did not change may report nothing, and
    // the form must still match the element just assigned.
    FollowIssueValue();
}

// ---- the Zrt's capital --------------------------------------------------------------------------

TkySZM_tarsasag_alaptokeje_zrt::TkySZM_tarsasag_alaptokeje_zrt(QWidget *parent)
    : TkySZM_tarsasag_alaptokeje_base(parent, false)
{
    // Goes on with b) where the base constructor left off, at the same indent.
    TLine line(this, kPointText + kAlaptokeIndent, NextTop());
    line.Text(u"Ebből az alapításkor rendelkezésre bocsátott érték"_s);
    kyNumEdit5 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit5"), 110);
    line.Text(u"Ft, amely"_s);
    line.Break();
    kyEdit7 = line.Put(TextEdit(this, 0, 0, 50, "kyEdit7"), 50);
    // The words break off here on purpose: LayOutRest begins with the options that complete the
    // sentence.
    line.Text(u"százaléka az átvenni vállalt részvények"_s);
    int y = LayOutRest(line.End());

    // The auditor firm comes from the firm picker; its button covers the printed caption.
    Button1 = new QPushButton(u"Cégnév:"_s, this);
    Button1->setObjectName(u"Button1"_s);
    // Uses the memo's top, so it must come after LayOutRest, which creates and places the memo.
    Button1->setGeometry(0, kyMemo1->y(), 80, 22);
    // Keeps the button out of the tab order, and a click on it does not take the focus from the
    // box being edited.
    Button1->setFocusPolicy(Qt::NoFocus);

    // The issue value: equal to the nominal value, or the amount of b).
    y = Point(this, PointNumber(5), u"A részvények kibocsátási értéke"_s, y);
    // The second option has no caption of its own: the amount, its words and the texts between
    // them are laid out beside it below. Its stored value is just "b".
    kyCheckTextGroup5 = OptionGroup(this,
                                    {{u"megegyezik a részvények névértékével."_s,
                                      u"megegyezik a részvények névértékével."_s, "kyCheckText9"},
                                     {QString(), u"b"_s, "kyCheckText10"}},
                                    kPointText, y, kPointWidth, "kyCheckTextGroup5");
    kyCheckText9 = findChild<TkyCheckText *>(u"kyCheckText9"_s);
    kyCheckText10 = findChild<TkyCheckText *>(u"kyCheckText10"_s);
    // The option is cut down to its numbering and 12 more, to make room for the amount on the same
    // line: with a numbering 18 wide it becomes 30 wide. Its old rectangle is kept because the
    // line still needs its top.
    const QRect b = kyCheckText10->geometry();
    kyCheckText10->setGeometry(b.left(), b.top(), kyCheckText10->NumberingWidth() + 12, b.height());
    line = TLine(this, kyCheckText10->geometry().right() + 4, b.top() - 1);
    kyNumEdit8 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit8"), 110);
    line.Text(u"Ft, azaz"_s);
    kyEdit9 = line.Put(TextEdit(this, 0, 0, 280, "kyEdit9"), 280);
    // Kept in a variable because the underline ends at this label's right edge.
    TkyLabel *forint = line.Text(u"forint."_s);
    kyShape1 = UnderlineBelow(this, forint, "kyShape1");
    // Replaces the position UnderlineBelow gave the shape: the line has to run from the option to
    // the end of the sentence, 1 high, and not just below the last word.
    kyShape1->setGeometry(kyCheckText10->x(), kyNumEdit8->geometry().bottom() + 1,
                          forint->geometry().right() - kyCheckText10->x(), 1);
    y = line.End();
    y = Point(this, u"5.6."_s,
              u"Az alapítók jelen alapszabály elfogadásával kötelezettséget vállalnak valamennyi "
              u"részvény átvételére."_s,
              y);
    resize(kPointText + kPointWidth + 30, y + 6);

    pagedesign::FillWordsOnChange(kyNumEdit8, kyEdit9, [this] { return !FAssigning; });
    // Choosing "equal to the nominal value" empties the amount and its words, as they belong to
    // the other option. The underline is refreshed outside the condition, so it follows the
    // options during loading too.
    kyCheckText9->SetOnCheckChanged([this](QObject *) {
        if (!FAssigning && kyCheckText9->Checked()) {
            Clear(kyEdit9);
            Clear(kyNumEdit8);
        }
        FollowIssueValue();
    });
    kyCheckText10->SetOnCheckChanged([this](QObject *) { FollowIssueValue(); });
    // Typing an amount or its words chooses option b). Empty text is ignored: when the first
    // option is chosen, its handler clears these boxes, and reacting to that would switch the
    // choice straight back. The cast gives both pointers one type, which the braced list needs.
    for (TkyEdit *edit : {static_cast<TkyEdit *>(kyNumEdit8), kyEdit9})
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!FAssigning && !text.isEmpty() && !kyCheckText10->Checked())
                kyCheckText10->SetChecked(true);
        });
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            // Without an element there is nothing to fill in, and the click does nothing. The
            // picker starts from the auditor firm's stored address and hands its result to
            // AssignFromAuditorPicker.
            if (TTársaságVagyona *assets = Element())
                LaunchFirmPicker(
                    this, assets->Könyvvizsgáló->Cégmutató->CégAzonosító->TagoltCím,
                    [this](TkySZMFirmPicker &picker) { AssignFromAuditorPicker(picker); });
        });
    });

    using TAssets = TTársaságVagyona;
    // These two bindings belong to this form alone: the one-member form has no boxes for the
    // non-cash value made available at the founding.
    Bind(kyNumEdit5,
         [](TAssets *a) { return a->NemPénzbeliHozzájárulás->AlapításkorBefizetettÖsszeg; });
    Bind(kyEdit7,
         [](TAssets *a) { return a->NemPénzbeliHozzájárulás->AlapításkorBefizetettSzázalék; });
    Bind(kyCheckTextGroup5, [](TAssets *a) { return a->Részvények->KibocsátásiÉrtéke; });
    Bind(kyNumEdit8, [](TAssets *a) { return a->Részvények->KibocsátásiÉrtékeÖsszeg; });
    Bind(kyEdit9, [](TAssets *a) { return a->Részvények->KibocsátásiÉrtékeSzövegesen; });
}

// The underline belongs to the amount, so it shows only while option b) is checked.
void TkySZM_tarsasag_alaptokeje_zrt::FollowIssueValue()
{
    kyShape1->setVisible(kyCheckText10->Checked());
}

// ApplyFirmChoice fills the name and the address; its place for the registration number is given
// as null, and that number is written separately, in its XML form. AssignFromFirmPicker of the
// shareholder's row hands over all three boxes instead.
void TkySZM_tarsasag_alaptokeje_zrt::AssignFromAuditorPicker(TkySZMFirmPicker &picker)
{
    // The number as the picker's boxes store it.
    ApplyFirmChoice(picker, kyMemo1, nullptr, kySZM_Address_field1);
    kyEdit8->SetText(picker.kyNemTermSzemelyXAdo1->kyFirmRegNo1->GetXMLValue());
}

// ---- the one-member Zrt's capital ---------------------------------------------------------------

TkySZMRS_tarsasag_alaptokeje_egysz_zrt::TkySZMRS_tarsasag_alaptokeje_egysz_zrt(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_Hozzájárulás>(parent)
{
    // The right limit leaves the button column free, while FitRow below gets the full width of the
    // row.
    TLine line(this, 0, 2, kContributionWidth - kRowButtonsWidth);
    line.Text(u"megnevezése:"_s);
    kyEdit1 = line.Put(TextEdit(this, 0, 0, 220, "kyEdit1"), 220);
    line.Text(u", értéke: "_s);
    kyNumEdit1 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit1"), 110);
    line.Text(u"Ft,"_s);
    FitRow(this, kContributionWidth, line.End());
    Bind(kyEdit1, [](TAlrovat_Hozzájárulás *item) { return item->Megnevezés; });
    Bind(kyNumEdit1, [](TAlrovat_Hozzájárulás *item) { return item->Érték; });
}

TkySZM_tarsasag_alaptokeje_egysz_zrt::TkySZM_tarsasag_alaptokeje_egysz_zrt(QWidget *parent)
    : TkySZM_tarsasag_alaptokeje_base(parent, true)
{
    int y = Paragraph(this, u"A nem pénzbeli vagyoni hozzájárulás"_s, NextTop());
    kyRepeatStripeContainer1 = new TkyRepeatStripeContainer(this);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    kyRepeatStripeContainer1->move(kPointText + kAlaptokeIndent,
                                   y); // in its place before its row grows
    // Built as a child of the container, which then takes the row's size, so that the bottom read
    // afterwards is that of the list with its one design row.
    auto *design = new TkySZMRS_tarsasag_alaptokeje_egysz_zrt(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->resize(design->size());
    y = kyRepeatStripeContainer1->geometry().bottom() + 6;
    TLine line(this, kPointText + kAlaptokeIndent, y);
    line.Text(u"Részvények száma: a  pénzbeli hozzájárulás után: "_s);
    kyNumEdit5 = line.Put(RightNumber(this, 0, 0, 90, "kyNumEdit5"), 90);
    line.Text(u" db."_s);
    line.Break();
    line.Text(u"Részvények száma a nem pénzbeli vagyoni hozzájárulás után:"_s);
    kyNumEdit9 = line.Put(RightNumber(this, 0, 0, 60, "kyNumEdit9"), 60);
    line.Text(u" db."_s);
    line.Break();
    // Unfinished like its counterpart in the other form: the options at the start of LayOutRest
    // complete it.
    line.Text(u"A nem pénzbeli vagyoni hozzájárulás értéke az átvenni vállalt részvények"_s);
    y = LayOutRest(line.End());

    // The issue value: a), or a bare amount after "b)".
    y = Point(this, PointNumber(5), u"A részvények kibocsátási értéke"_s, y);
    // There is one checkable option; b) is just a printed letter with an amount. No group can keep
    // the two apart, so the two handlers at the end of the layout do it.
    kyCheckTextGroup5 = OptionGroup(this,
                                    {{u"megegyezik a részvények névértékével."_s,
                                      // The value stored templates hold for the option.
                                      u"nyomdai úton történik."_s, "kyCheckText9"}},
                                    kPointText, y, kPointWidth, "kyCheckTextGroup5");
    kyCheckText9 = findChild<TkyCheckText *>(u"kyCheckText9"_s);
    line = TLine(this, kPointText, y);
    line.Text(u"b)"_s);
    kyNumEdit8 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit8"), 110);
    line.Text(u"Ft."_s);
    y = line.End();
    // Point 6 is printed as "5.7.", the shift by one again.
    y = Point(this, PointNumber(6), {}, y);
    line = TLine(this, kPointText, y);
    // Long sentences are handed over in pieces, because TLine starts a new line between pieces and
    // wraps inside one only when the piece is longer than a whole line.
    line.Text(u"Amennyiben az alapító (részvényes) az alaptőke készpénz részét teljes egészében "
              u"az alapításkor nem"_s);
    line.Text(u"fizeti be, köteles a fennmaradó összeget"_s);
    kyEdit7 = line.Put(TextEdit(this, 0, 0, 110, "kyEdit7"), 110);
    line.Text(u"-ig befizetni a társaság"_s);
    line.Text(u"pénzforgalmi számlájára."_s);
    y = line.End();
    resize(kPointText + kPointWidth + 30, y + 6);

    // Checking a) empties the amount of b), and typing an amount unchecks a). The two do not chase
    // each other: clearing sends an empty text, which the second handler ignores, and unchecking
    // fails the first handler's test. With 500 typed while a) is checked, a) goes off and 500
    // stays.
    kyCheckText9->SetOnCheckChanged([this](QObject *) {
        if (!FAssigning && kyCheckText9->Checked())
            Clear(kyNumEdit8);
    });
    connect(kyNumEdit8, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!FAssigning && !text.isEmpty() && kyCheckText9->Checked())
            kyCheckText9->SetChecked(false);
    });

    using TAssets = TTársaságVagyona;
    // The container gets its list from the element: every contribution in Felsorolás belongs to a
    // row modelled on the design row.
    Container(kyRepeatStripeContainer1, design,
              [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Felsorolás; });
    Bind(kyNumEdit5, [](TAssets *a) { return a->Készpénz->RészvényekSzámaHozzájárulásUtán; });
    Bind(kyNumEdit9,
         [](TAssets *a) { return a->NemPénzbeliHozzájárulás->RészvényekSzámaHozzájárulásUtán; });
    Bind(kyCheckTextGroup5, [](TAssets *a) { return a->Részvények->KibocsátásiÉrtéke; });
    Bind(kyNumEdit8, [](TAssets *a) { return a->Részvények->KibocsátásiÉrtékeÖsszeg; });
    Bind(kyEdit7, [](TAssets *a) { return a->FennmaradóBefizetésHatáridő; });
}

// This form has no underline to show or hide, but the base calls the function after each
// assignment, so it is defined with nothing to do.
void TkySZM_tarsasag_alaptokeje_egysz_zrt::FollowIssueValue() {}

// ---- the distribution of the shares -------------------------------------------------------------

TkySZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli::TkySZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli(
    QWidget *parent)
    : TkySZMRowFrame<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(parent)
{
    // Starts 20 in, and stops short of the row's own buttons; the row already lies inside the
    // shareholder's row, so two button columns stand side by side.
    TLine line(this, 20, 2, kNonCashWidth - kRowButtonsWidth);
    line.Text(u"megnevezése: "_s);
    kyMemo1 = line.Put(NameMemo(this, 0, 0, 230, "kyMemo1"), 230);
    line.Text(u" értéke: "_s);
    kyNumEdit1 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit1"), 110);
    line.Text(u"Ft,"_s);
    FitRow(this, kNonCashWidth, line.End());
    using TItem = TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás;
    Bind(kyMemo1, [](TItem *item) { return item->Megnevezés; });
    Bind(kyNumEdit1, [](TItem *item) { return item->Érték; });
}

TkySZMRS_reszvenyek_megoszlasa_zrt::TkySZMRS_reszvenyek_megoszlasa_zrt(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_TagokTörzsbetétje>(parent)
{
    int y = 2;
    // The number set here is for the first row; UpdateSorszám writes the real one from the item.
    kyLabel1 = DeedLabel(this, u"6.1."_s, 0, y, 60, "kyLabel1");
    kyLabel1->setWordWrap(false);
    y += 24;
    // What is left for a box beside its caption, once the caption column and the row's buttons are
    // taken off.
    constexpr int controlWidth = kShareholderControls - kCaptionColumn;
    kySZM_nev_cim1 = Embedded<TkySZM_nev_cim>(this, y, "kySZM_nev_cim1", 0);
    // Set before the bottom is read for the next top, because a new width can change the height of
    // the embedded frame.
    kySZM_nev_cim1->SetWidth(kShareholderControls);
    y = kySZM_nev_cim1->geometry().bottom() + 6;
    // The firm's row top is kept, as y moves on when the edit is added, and the picker button has
    // to cover that row's caption.
    const int firmTop = y;
    kyEdit1 = CaptionedEdit(this, u"Cégnév (név):"_s, y, "kyEdit1", controlWidth);
    Button1 = PickerButtonOverCaption(this, u"Cégnév (név):"_s, firmTop);
    kyEdit2 =
        CaptionedEdit(this, u"Cégjegyzékszám (nyilvántartási szám):"_s, y, "kyEdit2", controlWidth);
    kySZM_Address_field1 =
        Beside(this, u"Székhely:"_s, new TkySZM_Address_field(this), y, controlWidth, 27);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    kySZM_nev_cim2 = Embedded<TkySZM_nev_cim>(this, y, "kySZM_nev_cim2", 0);
    // The same name and address frame serves a second time, now for the firm's representative, so
    // it needs other captions than the shareholder's own.
    kySZM_nev_cim2->SetCaptions(u"Képviseletre jogosult neve:"_s, u"Lakcím:"_s);
    kySZM_nev_cim2->SetWidth(kShareholderControls);
    y = kySZM_nev_cim2->geometry().bottom() + 6;

    TLine line(this, 0, y);
    line.Text(u"Vagyoni hozzájárulás:"_s);
    kyNumEdit1 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit1"), 110);
    line.Text(u"Ft, amelyből"_s);
    y = line.End();
    line = TLine(this, 20, y);
    line.Text(u"a)"_s);
    line.Text(u" készpénz:"_s);
    kyNumEdit2 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit2"), 110);
    line.Text(u"Ft,"_s);
    line.Break();
    line.Text(u"ebből az alapításkor befizetésre kerül "_s);
    kyNumEdit6 = line.Put(RightNumber(this, 0, 0, 110, "kyNumEdit6"), 110);
    line.Text(u"Ft a társaság pénzforgalmi számlájára;"_s);
    y = line.End();
    line = TLine(this, 20, y);
    line.Text(u"b)"_s);
    line.Text(u" nem pénzbeli hozzájárulás"_s);
    y = line.End();
    // The list of non-cash contributions is nested: this row sits in the shareholders' container
    // and holds a container of its own.
    kyRepeatStripeContainer1 = new TkyRepeatStripeContainer(this);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // In its place before its design row is built: the row growing as it is built (its memo
    // fitting its text) pushes down nothing laid out above.
    kyRepeatStripeContainer1->move(kNonCashLeft, y);
    auto *design = new TkySZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->resize(design->size());
    y = kyRepeatStripeContainer1->geometry().bottom() + 6;
    TkyLabel *which = InlineText(this, u"amelyet "_s, 20, y);
    // A copy of y, so that the options start level with the word before them, while the line with
    // the deadline takes up from options and not from y.
    int options = y;
    kyCheckTextGroup2 =
        OptionGroup(this,
                    {{u"alapításkor/"_s, u"alapításkor"_s, "kyCheckText1"},
                     {u"cégbejegyzést követően"_s, u"cégbejegyzést követően"_s, "kyCheckText2"}},
                    which->geometry().right() + 4, options, 250, "kyCheckTextGroup2");
    Unnumbered({findChild<TkyCheckText *>(u"kyCheckText1"_s),
                findChild<TkyCheckText *>(u"kyCheckText2"_s)});
    line = TLine(this, 20, options);
    kyEdit3 = line.Put(TextEdit(this, 0, 0, 110, "kyEdit3"), 110);
    line.Text(u"-ig  a társaság rendelkezésére"_s);
    line.Text(u"bocsát."_s);
    y = line.End();
    // The counts after the cash part, after the non-cash part and in total are three separate
    // boxes with bindings of their own; this constructor sets up no rule that adds the first two
    // into the third.
    line = TLine(this, 0, y);
    line.Text(u"Részvények száma: a pénzbeli hozzájárulás után:"_s);
    kyNumEdit3 = line.Put(RightNumber(this, 0, 0, 90, "kyNumEdit3"), 90);
    line.Text(u"db,"_s);
    line.Break();
    line.Text(u"a nem pénzbeli hozzájárulás után:"_s);
    kyNumEdit4 = line.Put(RightNumber(this, 0, 0, 90, "kyNumEdit4"), 90);
    line.Text(u"db,"_s);
    line.Break();
    line.Text(u"összesen:"_s);
    kyNumEdit5 = line.Put(RightNumber(this, 0, 0, 90, "kyNumEdit5"), 90);
    line.Text(u"db."_s);
    FitRow(this, kShareholderWidth, line.End() + 6);

    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            // As for the auditor, a click without an element does nothing; otherwise the picker
            // starts from this shareholder firm's address.
            if (TAlrovat_TagokTörzsbetétje *item = Element())
                LaunchFirmPicker(
                    this, item->Cégmutató->CégAzonosító->TagoltCím,
                    [this](TkySZMFirmPicker &picker) { AssignFromFirmPicker(picker); });
        });
    });

    using TItem = TAlrovat_TagokTörzsbetétje;
    BindPerson(kySZM_nev_cim1, [](TItem *item) { return item->TermészetesSzemély->Személymutató; });
    Bind(kyEdit1, [](TItem *item) { return item->Cégmutató->CégAzonosító->Név; });
    Bind(kyEdit2, [](TItem *item) { return item->Cégmutató->CégAzonosító->Cégjegyzékszám; });
    BindAddress(kySZM_Address_field1,
                [](TItem *item) { return item->Cégmutató->CégAzonosító->TagoltCím; });
    // The frame's inner boxes are bound one by one rather than through BindPerson, because their
    // name and address belong to the firm's representative and not to a Személymutató.
    Bind(kySZM_nev_cim2->kyEdit1, [](TItem *item) { return Representative(item->Cégmutató)->Név; });
    BindAddress(kySZM_nev_cim2->kySZM_Address_field1,
                [](TItem *item) { return Representative(item->Cégmutató)->TagoltCím; });
    Bind(kyNumEdit1, [](TItem *item) { return item->Összeg; });
    Bind(kyNumEdit2, [](TItem *item) { return item->Készpénz->Összeg; });
    Bind(kyNumEdit6,
         [](TItem *item) { return item->Készpénz->CégbejegyzésigSzolgáltatandóÖsszeg; });
    // Here the bound element is itself the list of rows, so the path ends at
    // NemPénzbeliHozzájárulás with no Felsorolás below it.
    Container(kyRepeatStripeContainer1, design,
              [](TItem *item) { return item->NemPénzbeliHozzájárulás; });
    Bind(kyCheckTextGroup2, [](TItem *item) { return item->RendelkezésreBocsátásMódja; });
    Bind(kyEdit3, [](TItem *item) { return item->RendelkezésreBocsátásIdeje; });
    Bind(kyNumEdit3, [](TItem *item) { return item->RészvényekSzáma->PénzbeliHozzájárulásUtán; });
    Bind(kyNumEdit4,
         [](TItem *item) { return item->RészvényekSzáma->NemPénzbeliHozzájárulásUtán; });
    Bind(kyNumEdit5, [](TItem *item) { return item->RészvényekSzáma->Összesen; });
}

// Prints the row's number as a point of chapter 6: the stored number 2 gives "6.2.". Without an
// element or a number the label keeps the text it has. It is resized either way, since a longer
// number such as "6.12." needs more room.
void TkySZMRS_reszvenyek_megoszlasa_zrt::UpdateSorszám()
{
    if (TAlrovat *item = Element(); item && item->Sorszám())
        kyLabel1->setText(u"6."_s + item->Sorszám()->XMLNode().text() + u"."_s);
    kyLabel1->adjustSize();
}

void TkySZMRS_reszvenyek_megoszlasa_zrt::AssignFromFirmPicker(TkySZMFirmPicker &picker)
{
    ApplyFirmChoice(picker, kyEdit1, kyEdit2, kySZM_Address_field1);
}

TkySZM_reszvenyek_megoszlasa_zrt::TkySZM_reszvenyek_megoszlasa_zrt(QWidget *parent)
    : TkySZMFrame<TSzerződésminta>(parent)
{
    // The frame stands on the contract's root element, not on one branch, because the
    // shareholders' list and the payment deadline lie under different children of the root.
    int y = Paragraph(this,
                      u"Az 5. 3. pontban meghatározott részvények a részvényesek között az "
                      u"alábbiak szerint oszlanak meg:"_s,
                      0);
    kyRepeatStripeContainer1 = new TkyRepeatStripeContainer(this);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    kyRepeatStripeContainer1->move(0, y); // in its place before its design row grows
    auto *design = new TkySZMRS_reszvenyek_megoszlasa_zrt(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->resize(design->size());
    y = kyRepeatStripeContainer1->geometry().bottom() + 8;
    // The text set here fits the two shareholders the list has at least; the handler below
    // corrects it whenever the rows are renumbered.
    kyLabelClosing = DeedLabel(this, u"6.3."_s, 0, y, kPointText - 4, "kyLabelClosing");
    TLine line(this, kPointText, y);
    line.Text(u"Amennyiben a részvényesek az alaptőke készpénz részét teljes egészében "
              u"alapításkor nem fizették"_s);
    line.Text(u"be, kötelesek a fennmaradó összeget "_s);
    kyEdit1 = line.Put(TextEdit(this, 0, 0, 110, "kyEdit1"), 110);
    line.Text(u"-ig befizetni a társaság pénzforgalmi "_s);
    line.Text(u"számlájára."_s);
    resize(kAlaptokeWidth + 20, line.End() + 6);

    // Two shareholders at least; the closing point follows the last of them.
    Container(
        kyRepeatStripeContainer1, design,
        [](TSzerződésminta *root) { return root->ÁltalánosAdatok->TagokTörzsbetétje; }, 2, true);
    // The closing point takes the number after the last shareholder: 2 rows give "6.3.", 3 rows
    // give "6.4.". It must follow the renumbering of the rows, or it would share its number with a
    // newly added shareholder.
    kyRepeatStripeContainer1->SetOnSorszámUpdate([this](TkyRepeatStripeContainer *container) {
        kyLabelClosing->setText(u"6.%1."_s.arg(container->RowCount() + 1));
    });
    // The deadline is a single value for all shareholders, so it is bound here at the frame and
    // not in their rows.
    Bind(kyEdit1, [](TSzerződésminta *root) {
        return root->CégformátólFüggőAdatok->TörzsbetétekHatárideje->PénzbeliHozzájárulás;
    });
}

} // namespace contract

#include "moc_alaptoke.cpp"
