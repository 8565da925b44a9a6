/*
 * Builds the frames that say how profit is shared, who may receive a dividend and whether an
 * interim dividend may be decided on, one for each form of company. Section frames bind their
 * controls to a TNyereségFelosztása; the Kft, Bt and Kkt ones also hold a container of rows, each
 * row bound to one TAlrovat_NyereségFelosztása. Constructors stack the points from the top with a
 * running y, then bind. The Kft frame alone adds rules between its controls, and needs FAssigning
 * raised while it loads or unbinds so that stored values do not set them off.
 */
#include "contract/ui/sections/nyereseg.h"

#include "contract/ui/fixedtexts.h"
#include "contract/ui/launchers.h"
#include "contract/ui/sections/clauserules.h"
#include "contract/ui/szmdesign.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/modalrun.h"
#include "framework/paper/pagedesign.h"

#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The rows take their memo widths from this. In the Kft row the memo starts at 216 and is 400 -
// kRowButtonsWidth wide, in the Bt row 126 and 490 - kRowButtonsWidth, so both end at 616 -
// kRowButtonsWidth, 4 px short of the space kept for the buttons.
constexpr int kNyeresegRowWidth = 620;

// The interim-dividend options of the Kft forms.
TkyCheckTextGroup *InterimDividend(QWidget *parent, int &y)
{
    // y is the caller's own variable, taken by reference so that what OptionGroup does to it
    // reaches the layout that follows. Binding the group and looking up its options are left to
    // the caller, since the two Kft frames do this differently.
    return OptionGroup(
        parent,
        {{u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása "
          u"mellett - jogosult osztalékelőleg fizetéséről határozni. "_s,
          u"jogosult"_s, "kyCheckText3"},
         {u"nem jogosult osztalékelőleg fizetéséről határozni. "_s, u"nem jogosult"_s,
          "kyCheckText4"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup3");
}

} // namespace

// ---- rows ---------------------------------------------------------------------------------------

TkySZMRS_nyereseg_felosztasa::TkySZMRS_nyereseg_felosztasa(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_NyereségFelosztása>(parent)
{}

// Serves the name button of the Kft, Bt and Kkt rows. The row's constructor must have set kyMemo1
// before a click can arrive, and a click in a row without an item does nothing.
void TkySZMRS_nyereseg_felosztasa::LaunchNamePicker()
{
    RunGuarded([this] {
        if (TAlrovat_NyereségFelosztása *item = Element())
            LaunchSimpleMemberPicker(this, item, kyMemo1);
    });
}

TkySZMRS_nyereseg_felosztasa_kft::TkySZMRS_nyereseg_felosztasa_kft(QWidget *parent)
    : TkySZMRS_nyereseg_felosztasa(parent)
{
    // The number in this caption is a starting value; UpdateSorszám replaces it with the number of
    // the item.
    kyLabel1 =
        InlineText(this, u"4.1. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s,
                   0, 0, "kyLabel1");
    Button1 = NameButton(this, u"a) A tag neve (elnevezése) "_s, 20, 26, 190);
    kyMemo1 = NameMemo(this, 216, 26, kNyeresegRowWidth - 220 - kRowButtonsWidth, "kyMemo1");
    const TkyLabel *rate = InlineText(this, u"b) A részesedés mértéke: "_s, 20, 56);
    // Held in a local of its own type, because SetDecimalPointAllowed is called on it; the object
    // is still named kyEdit1 like the rate edit of the Bt row. Decimals are allowed so that a
    // fractional percentage can be entered.
    auto *number = new TkyNumEdit(this);
    number->setObjectName(u"kyEdit1"_s);
    number->SetDecimalPointAllowed(true);
    number->setGeometry(rate->geometry().right() + 6, 56, 70, 22);
    number->setAlignment(Qt::AlignRight);
    kyEdit1 = number;
    kyLabel2 = InlineText(this, u"% "_s, number->geometry().right() + 3, 56, "kyLabel2");
    Hint(this, {u"Százalékos adattal megadva"_s}, kyLabel2->geometry().right() + 6, 58);
    resize(kNyeresegRowWidth, 86);
    PrintsWithValue(kyEdit1, kyLabel2);

    Bind(kyMemo1, [](TAlrovat_NyereségFelosztása *item) { return item->Név; });
    Bind(kyEdit1, [](TAlrovat_NyereségFelosztása *item) { return item->Arány; });
    connect(Button1, &QPushButton::clicked, this, [this] { LaunchNamePicker(); });
}

// Rebuilds the whole caption from the item's number: a node text of 2 gives "4.2. A tagot
// megillető...". Without an item the old text stays. The wording must match the one in the
// constructor, or the caption would change when the row is numbered.
void TkySZMRS_nyereseg_felosztasa_kft::UpdateSorszám()
{
    if (TAlrovat_NyereségFelosztása *item = Element())
        kyLabel1->setText(u"4."_s + item->Sorszám()->XMLNode().text() +
                          u". A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);
    // The label does not grow with its text by itself; going from 9 to 10 adds a digit that would
    // be cut off at the old width.
    kyLabel1->adjustSize();
}

// One row carries a name and two separate rates, for profit and for loss. The constructor also
// serves the Kkt row, so a change here shows in both forms.
TkySZMRS_nyereseg_felosztasa_bt::TkySZMRS_nyereseg_felosztasa_bt(QWidget *parent)
    : TkySZMRS_nyereseg_felosztasa(parent)
{
    Button1 = NameButton(this, u"Név (Cégnév):"_s, 0, 2, 120);
    kyMemo1 = NameMemo(this, 126, 2, kNyeresegRowWidth - 130 - kRowButtonsWidth, "kyMemo1");
    // Both rates' edits start at one column, right of the wider caption.
    const TkyLabel *profit = InlineText(this, u"nyereség megosztásának aránya: "_s, 20, 32);
    const TkyLabel *loss = InlineText(this, u"veszteség viselésének aránya:"_s, 20, 60);
    // Both captions must exist before this line, as their real widths decide the column. If they
    // end at 200 and 190, both edits start at 206.
    const int column = std::max(profit->geometry().right(), loss->geometry().right()) + 6;
    // Lays one rate out beside its caption and returns the edit for binding. The line is worked
    // back from the caption: one asked for at 32 stands at 34, and the edit goes to 32 again.
    const auto rate = [this, column](const TkyLabel *label, const char *name) {
        const int y = label->y() - 2; // the caption stands 2 px below its line
        TkyEdit *edit = pagedesign::Edit(this, column, y, 70);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAlignment(Qt::AlignRight);
        InlineText(this, u" %"_s, edit->geometry().right() + 2, y);
        return edit;
    };
    kyEdit1 = rate(profit, "kyEdit1");
    kyEdit2 = rate(loss, "kyEdit2");
    const int y = 88;
    resize(kNyeresegRowWidth, y + 2);

    Bind(kyMemo1, [](TAlrovat_NyereségFelosztása *item) { return item->Név; });
    Bind(kyEdit1, [](TAlrovat_NyereségFelosztása *item) { return item->Arány; });
    // The loss rate has an element of its own, so the two rates may differ and neither is derived
    // from the other.
    Bind(kyEdit2, [](TAlrovat_NyereségFelosztása *item) { return item->VeszteségArány; });
    connect(Button1, &QPushButton::clicked, this, [this] { LaunchNamePicker(); });
}

// Layout, bindings and the name picker come unchanged from the Bt row.
TkySZMRS_nyereseg_felosztasa_kkt::TkySZMRS_nyereseg_felosztasa_kkt(QWidget *parent)
    : TkySZMRS_nyereseg_felosztasa_bt(parent)
{}

// ---- the Kft ------------------------------------------------------------------------------------

TkySZM_nyereseg_felosztasa_kft::TkySZM_nyereseg_felosztasa_kft(QWidget *parent)
    : TkySZMFrame<TNyereségFelosztása>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    // Point returns the y below what it has laid out, and each call passes it on with a small gap.
    // Inserting a point in this chain therefore moves everything after it.
    int y = Point(this, u"1."_s, FixedText(kySZMKft, u"nyereseg.1"_s), 0);
    y = Point(this, u"2."_s, FixedText(kySZMKft, u"nyereseg.2"_s), y + 3);

    y = Point(this, u"3."_s, u"Az eredmény a tagok között "_s, y + 3);
    // y already lies below the point's text, so 20 px are taken back to set the hint beside its
    // last line.
    Hint(this, {kChoose.toString()}, kPointText + kPointWidth + 4, y - 20);
    // The caption of kyCheckBox2 and the string after it are different wordings, so a change to
    // one must not be copied blindly to the other.
    kyCheckTextGroup1 = OptionGroup(this,
                                    {{u"a törzsbetétek arányában oszlik meg. "_s,
                                      u"a törzsbetétek arányában oszlik meg."_s, "kyCheckBox1"},
                                     {u"nem a törzsbetétek arányban oszlik meg. "_s,
                                      u"az alábbi arányban oszlik meg:"_s, "kyCheckBox2"}},
                                    kPointText, y, kPointWidth, "kyCheckTextGroup1");

    y = Point(this, u"4."_s, u"Az eredmény felosztása: "_s, y + 6);
    Hint(this, {u"Kitöltése a X. pont 3. alpont b) pontja választása esetén kötelező. "_s},
         kPointText + kPointWidth + 4, y - 20);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The row is made before the container is placed, because the container takes its width and
    // height from it. Starting 20 px left of the text column puts what stands at x = 20 inside the
    // row, such as the name button, in line with the text.
    auto *design = new TkySZMRS_nyereseg_felosztasa_kft(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(kPointText - 20, y + 4, design->width(),
                                          design->height());
    y = kyRepeatStripeContainer1->geometry().bottom() + 6;

    y = Point(this, u"5."_s, u"Osztalékra az a tag jogosult, aki "_s, y);
    Hint(this, {kChoose.toString()}, kPointText + kPointWidth + 4, y - 20);
    kyCheckTextGroup2 = OptionGroup(
        this,
        {{u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal "
          u"szemben a tagsági jogai gyakorlására jogosult."_s,
          u"az osztalékfizetésről szóló döntés meghozatalának időpontjában"_s, "kyCheckText1"},
         {u"a tárgyév"_s, u"a tárgyév"_s, "kyCheckText2"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup2");
    // These two are looked up early because the layout just below needs the geometry of
    // kyCheckText2.
    kyCheckText1 = findChild<TkyCheckText *>(u"kyCheckText1"_s);
    kyCheckText2 = findChild<TkyCheckText *>(u"kyCheckText2"_s);
    // The month and the day continue the sentence of "a tárgyév".
    const QRect year = kyCheckText2->geometry();
    // Narrowed to make room for the month on the same line. year is a copy taken before, so its
    // top and height still hold.
    kyCheckText2->setGeometry(year.left(), year.top(), 110, year.height());
    // Read again after the narrowing: with a width of 110 right() is left + 109, so the month edit
    // starts at left + 113.
    int x = kyCheckText2->geometry().right() + 4;
    kyEdit1 = pagedesign::Edit(this, x, year.top() - 1, 80);
    kyEdit1->setObjectName(u"kyEdit1"_s);
    kyEdit1->setToolTip(u"A hónap megnevezésével vagy számával megadva"_s);
    kyLabelHonap = InlineText(this, u"hónap "_s, kyEdit1->geometry().right() + 3, year.top() - 1,
                              "kyLabelHonap");
    kyNumEdit1 = new TkyNumEdit(this);
    kyNumEdit1->setObjectName(u"kyNumEdit1"_s);
    kyNumEdit1->setToolTip(u"Számmal megadva"_s);
    kyNumEdit1->setGeometry(kyLabelHonap->geometry().right() + 4, year.top() - 1, 36, 22);
    // Two characters are enough for a day of the month.
    kyNumEdit1->setMaxLength(2);
    // The sentence goes on below the day: it is too long for the line.
    y = year.top() + 26;
    // y was set back to the line of "a tárgyév" plus 26, whatever OptionGroup left in it. With the
    // steps of 26 and 28 below, point 6 starts 80 px under the top of that option.
    kyLabelNapjaig =
        InlineText(this, u"napjáig a társasággal szemben a tagsági jogai gyakorlására "_s,
                   kPointText + 20, y, "kyLabelNapjaig");
    y += 26;
    kyLabelJogosult = InlineText(this, u"jogosult volt. "_s, kPointText + 20, y, "kyLabelJogosult");
    // The labels must exist by now, since each underline is placed from its label. Collecting the
    // lines in Underlines lets ShowUnderlines switch them together.
    for (const auto &[label, name] :
         {std::pair{kyLabelHonap, "kyShapeHonap"}, std::pair{kyLabelNapjaig, "kyShapeNapjaig"},
          std::pair{kyLabelJogosult, "kyShapeJogosult"}})
        Underlines.append(UnderlineBelow(this, label, name));
    y += 28;

    y = Point(this, u"6."_s, u"Az ügyvezető "_s, y);
    Hint(this, {kChoose.toString()}, kPointText + kPointWidth + 4, y - 20);
    kyCheckTextGroup3 = InterimDividend(this, y);
    // The first two belong to point 3 and the last two to the group made just above, so the lookup
    // has to wait until that group exists.
    kyCheckBox1 = findChild<TkyCheckText *>(u"kyCheckBox1"_s);
    kyCheckBox2 = findChild<TkyCheckText *>(u"kyCheckBox2"_s);
    kyCheckText3 = findChild<TkyCheckText *>(u"kyCheckText3"_s);
    kyCheckText4 = findChild<TkyCheckText *>(u"kyCheckText4"_s);
    resize(kPointText + kPointWidth + 30, y + 6);

    using TProfit = TNyereségFelosztása;
    Bind(kyCheckTextGroup1, [](TProfit *p) { return p->Érték; });
    // The month, the day and the choice between the two dates sit together in
    // OsztalékraJogosultTag, apart from the Érték that holds how the result is shared.
    Bind(kyCheckTextGroup2, [](TProfit *p) { return p->OsztalékraJogosultTag->Érték; });
    Bind(kyEdit1, [](TProfit *p) { return p->OsztalékraJogosultTag->Hónap; });
    Bind(kyNumEdit1, [](TProfit *p) { return p->OsztalékraJogosultTag->Nap; });
    Bind(kyCheckTextGroup3, [](TProfit *p) { return p->OsztalékelőlegHatározat; });
    Container(kyRepeatStripeContainer1, design, [](TProfit *p) { return p->Felsorolás; });

    // Leaving "a tárgyév" empties the month and the day, which have no meaning without it. The
    // underlines are updated before the FAssigning test, so they follow the option during a load
    // too, while the clearing is held back and stored values survive.
    kyCheckText2->SetOnCheckChanged([this](QObject *) {
        ShowUnderlines();
        if (FAssigning || kyCheckText2->Checked())
            return;
        Clear(kyEdit1);
        Clear(kyNumEdit1);
    });
    // Untrimmed: a blank typed alone chooses "a tárgyév" too.
    for (TkyEdit *edit : {kyEdit1, static_cast<TkyEdit *>(kyNumEdit1)})
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            // Typing 5 as the day chooses kyCheckText2 at once. The test for empty text matters
            // when the handler above clears the edits: without it that change would choose the
            // option again.
            if (!FAssigning && !text.isEmpty())
                kyCheckText2->SetChecked(true);
        });
    // Takes in both edits and the three labels, so the whole sentence continued after "a tárgyév"
    // is handled with the option.
    BoldWhileChanged(kyCheckText2,
                     {kyEdit1, kyNumEdit1, kyLabelHonap, kyLabelJogosult, kyLabelNapjaig});
}

// Runs before the base destructors, while kyCheckText2, the edits and Underlines can still be used
// by the handlers.
TkySZM_nyereseg_felosztasa_kft::~TkySZM_nyereseg_felosztasa_kft()
{
    FAssigning = true; // no rule acts on what unbinding does to the controls
    Bindings().UnbindAll();
}

// Loading may push the option, the month and the day in any order: with the flag down, an option
// going off could clear a month that had just arrived.
void TkySZM_nyereseg_felosztasa_kft::AssignControls()
{
    FAssigning = true;
    TkySZMFrame<TNyereségFelosztása>::AssignControls();
    FAssigning = false;
    // Repeated after the load for the case where the pushed values left kyCheckText2 as it was and
    // its handler did not run.
    ShowUnderlines();
}

void TkySZM_nyereseg_felosztasa_kft::ShowUnderlines()
{
    // std::as_const keeps the range loop from detaching the Qt list and copying it.
    for (kyShape *line : std::as_const(Underlines))
        line->setVisible(kyCheckText2->Checked());
}

// With a single member there is nothing to share out by rows, so this form has no container and no
// rule between controls, and needs no FAssigning.
TkySZM_nyereseg_felosztasa_egysz_kft::TkySZM_nyereseg_felosztasa_egysz_kft(QWidget *parent)
    : TkySZMFrame<TNyereségFelosztása>(parent)
{
    int y = Point(this, u"1."_s, FixedText(kySZM1szKft, u"nyereseg.1"_s), 0);
    y = Point(this, u"2."_s, u"Az ügyvezető "_s, y + 3);
    Hint(this, {kChoose.toString()}, kPointText + kPointWidth + 4, y - 20);
    kyCheckTextGroup3 = InterimDividend(this, y);
    KeptDistribution = KeptWordingOnly(this, kPointText, y, kPointWidth, "KeptDistribution");
    resize(kPointText + kPointWidth + 30, y + 6);
    Bind(kyCheckTextGroup3, [](TNyereségFelosztása *p) { return p->OsztalékelőlegHatározat; });
    // Érték is bound although this form offers no option for it; the choice the user makes here
    // goes to OsztalékelőlegHatározat.
    Bind(KeptDistribution, [](TNyereségFelosztása *p) { return p->Érték; });
}

// ---- Bt and Kkt ---------------------------------------------------------------------------------

TkySZM_nyereseg_felosztasa_bt_kkt::TkySZM_nyereseg_felosztasa_bt_kkt(QWidget *parent,
                                                                     TkySZMType form)
    : TkySZMFrame<TNyereségFelosztása>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    // Whatever is not kySZMBt is laid out as a Kkt; the two subclasses below pass one of these two
    // forms.
    const bool bt = form == kySZMBt;
    // The chapter number is joined to the point number, giving "10.1." for the Bt and "9.1." for
    // the Kkt.
    const QString chapter = bt ? u"10."_s : u"9."_s;
    int y = Point(this, chapter + u"1."_s, FixedText(form, u"nyereseg.1"_s), 0);
    y = Point(this, chapter + u"2."_s, u"A nyereség és a veszteség a tagok között"_s, y + 3);
    const QString proportional = u"a vagyoni hozzájárulásuk arányában oszlik meg,"_s;
    const QString rows = u"az alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a "
                         u"veszteség viseléséből egyik tagot sem lehet kizárni:"_s;
    // Just the first caption depends on the form: it ends with a full stop in the Bt and a comma
    // in the Kkt. The string after it ends with the comma in both, so it must not be changed along
    // with the Bt caption.
    kyCheckTextGroup1 =
        OptionGroup(this,
                    {{bt ? u"a vagyoni hozzájárulásuk arányában oszlik meg."_s : proportional,
                      proportional, "kyCheckBox1"},
                     {rows, rows, "kyCheckBox2"}},
                    kPointText, y, kPointWidth, "kyCheckTextGroup1");
    kyCheckBox1 = findChild<TkyCheckText *>(u"kyCheckBox1"_s);
    kyCheckBox2 = findChild<TkyCheckText *>(u"kyCheckBox2"_s);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    TkyRepeatStripe *design =
        bt ? static_cast<TkyRepeatStripe *>(
                 new TkySZMRS_nyereseg_felosztasa_bt(kyRepeatStripeContainer1))
           : new TkySZMRS_nyereseg_felosztasa_kkt(kyRepeatStripeContainer1);
    // The size comes from the row chosen above, and the frame's height below is measured from the
    // container, so these steps have to stay in this order.
    kyRepeatStripeContainer1->setGeometry(kPointText - 20, y + 4, design->width(),
                                          design->height());
    resize(kPointText + kPointWidth + 30, kyRepeatStripeContainer1->geometry().bottom() + 8);

    Bind(kyCheckTextGroup1, [](TNyereségFelosztása *p) { return p->Érték; });
    // Always two rows: a list of one gets a second item before the container is bound.
    Container(
        kyRepeatStripeContainer1, design, [](TNyereségFelosztása *p) { return p->Felsorolás; }, 2,
        true);
}

// Passing the form here settles the chapter number, the fixed text, the first caption and the row
// class together.
TkySZM_nyereseg_felosztasa_bt::TkySZM_nyereseg_felosztasa_bt(QWidget *parent)
    : TkySZM_nyereseg_felosztasa_bt_kkt(parent, kySZMBt)
{}

TkySZM_nyereseg_felosztasa_kkt::TkySZM_nyereseg_felosztasa_kkt(QWidget *parent)
    : TkySZM_nyereseg_felosztasa_bt_kkt(parent, kySZMKkt)
{}

// ---- the Zrt forms ------------------------------------------------------------------------------

TkySZM_nyereseg_felosztasa_zrt_frame::TkySZM_nyereseg_felosztasa_zrt_frame(QWidget *parent,
                                                                           bool oneMember)
    : TkySZMFrame<TNyereségFelosztása>(parent)
{
    // oneMember decides more than the fixed texts: the numbering runs 7.1 to 7.2 instead of 9.1 to
    // 9.3, and the sentence names "Az ügyvezetés" instead of "Az igazgatóság".
    const TkySZMType form = oneMember ? kySZM1szZrt : kySZMZrt;
    int y = 0;
    if (oneMember) {
        y = Point(this, u"7.1."_s, FixedText(form, u"nyereseg.1"_s), y);
        y = Point(this, u"7.2."_s,
                  u"Az ügyvezetés – ha a társaságnál felügyelőbizottság működik, a "
                  u"felügyelőbizottság jóváhagyása mellett – "_s,
                  y + 3, true);
    } else {
        y = Point(this, u"9.1."_s, FixedText(form, u"nyereseg.1"_s), y);
        y = Point(this, u"9.2."_s, FixedText(form, u"nyereseg.2"_s), y + 3);
        y = Point(this, u"9.3."_s,
                  u"Az igazgatóság – ha a társaságnál felügyelőbizottság működik, a "
                  u"felügyelőbizottság jóváhagyása mellett – "_s,
                  y + 3);
    }
    // The options stand in the middle of a sentence that the point above begins and the paragraph
    // below ends, hence the slash in the first caption; the string after it has none.
    kyCheckTextGroup1 = OptionGroup(this,
                                    {{u"jogosult/"_s, u"jogosult"_s, "kyCheckText1"},
                                     {u"nem jogosult"_s, u"nem jogosult"_s, "kyCheckText2"}},
                                    kPointText, y, 200, "kyCheckTextGroup1");
    // The options are found by object name, so this must follow the OptionGroup call that creates
    // them.
    Unnumbered({findChild<TkyCheckText *>(u"kyCheckText1"_s),
                findChild<TkyCheckText *>(u"kyCheckText2"_s)});
    y = Paragraph(this, u"osztalékelőleg fizetéséről határozni."_s, y);
    KeptDistribution = KeptWordingOnly(this, kPointText, y, kPointWidth, "KeptDistribution");
    resize(kPointText + kPointWidth + 30, y);
    // Here kyCheckTextGroup1 holds the interim dividend choice. In the Kft, Bt and Kkt frames the
    // group of that name is bound to Érték, which in this frame belongs to KeptDistribution.
    Bind(kyCheckTextGroup1, [](TNyereségFelosztása *p) { return p->OsztalékelőlegHatározat; });
    Bind(KeptDistribution, [](TNyereségFelosztása *p) { return p->Érték; });
}

// false selects the wording with three points and the igazgatóság; the subclass after this one
// passes true for the form with one member.
TkySZM_nyereseg_felosztasa_zrt::TkySZM_nyereseg_felosztasa_zrt(QWidget *parent)
    : TkySZM_nyereseg_felosztasa_zrt_frame(parent, false)
{}

TkySZM_nyereseg_felosztasa_egysz_zrt::TkySZM_nyereseg_felosztasa_egysz_zrt(QWidget *parent)
    : TkySZM_nyereseg_felosztasa_zrt_frame(parent, true)
{}

} // namespace contract

#include "moc_nyereseg.cpp"
