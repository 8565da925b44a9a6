/*
 * Builds the Kft's share chapters control by control and ties their fields to nodes of the
 * contract's model. A constructor works from the top down, carrying y as the next free line, sizes
 * the stripe from what it placed, and binds last, when the controls exist. The binding lambdas
 * only describe a path from an element, because no element is known at construction. A share's row
 * holds a repeat container of its own for the joint holders, so lists nest two deep. What depends
 * on the particular item is set later, in AfterBinding and UpdateSorszám. The one-member chapters
 * bind nothing.
 */
#include "contract/ui/sections/uzletresz.h"

#include "contract/ui/fixedtexts.h"
#include "contract/ui/sections/clauserules.h"
#include "contract/ui/szmdesign.h"
#include "contract/ui/szmnev.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/modalrun.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kUzletreszRowWidth = 650;
// A share's joint holders' list, indented in the share's row and ending short of its buttons.
constexpr int kHolderIndent = 20;
// 650 - 20 leaves 630, less kRowButtonsWidth: the list stops where the share row's own buttons
// begin, so the holder rows' buttons do not run under them.
constexpr int kHolderRowWidth = kUzletreszRowWidth - kHolderIndent - kRowButtonsWidth;
// The 30 px beyond the text column make room for the hints of the transfer chapter, which start 4
// px into that margin.
constexpr int kUzletreszFrameWidth = kPointText + kPointWidth + 30;

// Callers place the "% " label from this field's geometry. QRect::right() is x + width - 1, so a
// field at x = 100 has right() 169 and a label at right() + 3 starts at 172.
TkyNumEdit *Percent(QWidget *parent, int x, int y, const char *name)
{
    auto *edit = new TkyNumEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // A share need not be a whole percentage: three equal ones come to 33.33 each.
    edit->SetDecimalPointAllowed(true);
    edit->setToolTip(u"Százalékos adattal megadva"_s);
    edit->setGeometry(x, y, 70, 22);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

// ---- rows ---------------------------------------------------------------------------------------

TkySZMRS_uzletresz_tulajdonos::TkySZMRS_uzletresz_tulajdonos(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_Név>(parent)
    , kySZM_nev1(new TkySZM_nev(this))
{
    kySZM_nev1->setObjectName(u"kySZM_nev1"_s);
    // The list's heading, bb) in the share's row, already names the field, so its own caption is
    // hidden and the button carries a short text.
    kySZM_nev1->kyLabel1->hide();
    kySZM_nev1->Button1->setText(u"Név"_s);
    kySZM_nev1->move(0, 2);
    // The buttons' width is taken off a second time here: kHolderRowWidth left room for the share
    // row's buttons, this leaves room for the holder row's own.
    kySZM_nev1->SetWidth(kHolderRowWidth - kRowButtonsWidth);
    // Tall enough for the add button below the delete button at the row's right.
    resize(kHolderRowWidth, kySZM_nev1->height() + 10);
    PickMembers(kySZM_nev1);
    Bind(kySZM_nev1->kyEdit1, [](TAlrovat_Név *item) { return item->Név; });
}

// The constructor can bind the name by a path, but the name control also needs the actual node,
// which exists only once the row has an item.
void TkySZMRS_uzletresz_tulajdonos::AfterBinding(TAlrovat_Név *item)
{
    kySZM_nev1->SetNodeHandler(item);
}

// Lays out both forms of a share, a) held alone and b) held jointly, in every row; neither part is
// hidden or disabled according to the other. The order of the statements is the order on the page,
// since each block starts from the bottom of the one before it.
TkySZMRS_uzletreszek_kft::TkySZMRS_uzletreszek_kft(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_KftÜzletrészek>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    // The "3.1." is only the design's text; UpdateSorszám replaces the number once the row has an
    // item.
    kyLabel1 = InlineText(this, u"3.1. A tag üzletrésze "_s, 0, 0, "kyLabel1");
    int y =
        DeedLabel(this, u"a) Önálló üzletrész esetén: "_s, 20, 26, 400)->geometry().bottom() + 4;
    InlineText(this, u"aa) üzletrész mértéke "_s, 20, y);
    kyEdit1 = Percent(this, kCaptionColumn, y, "kyEdit1");
    kyLabel2 = InlineText(this, u"% "_s, kyEdit1->geometry().right() + 3, y, "kyLabel2");
    Hint(this, {u"Önálló üzletrész esetén kötelezően kitöltendő"_s},
         kyLabel2->geometry().right() + 6, y + 2);
    y += 28;
    kySZM_nev1 = new TkySZM_nev(this);
    kySZM_nev1->setObjectName(u"kySZM_nev1"_s);
    kySZM_nev1->kyLabel1->setText(u"ab) a tag neve "_s);
    kySZM_nev1->Button1->setText(u"ab) a tag neve"_s);
    kySZM_nev1->move(20, y);
    kySZM_nev1->SetWidth(kUzletreszRowWidth - 20 - kRowButtonsWidth);
    y = kySZM_nev1->geometry().bottom() + 8;

    y = DeedLabel(this, u"b) Közös üzletrész esetén: "_s, 20, y, 400)->geometry().bottom() + 4;
    InlineText(this, u"ba) üzletrész mértéke "_s, 20, y);
    kyEdit2 = Percent(this, kCaptionColumn, y, "kyEdit2");
    kyLabel3 = InlineText(this, u"% "_s, kyEdit2->geometry().right() + 3, y, "kyLabel3");
    Hint(this, {u"Közös üzletrész esetén kötelezően kitöltendő"_s},
         kyLabel3->geometry().right() + 6, y + 2);
    y += 28;
    y = DeedLabel(this, u"bb) üzletrész jogosultjainak neve (elnevezése) "_s, 20, y, 400)
            ->geometry()
            .bottom() +
        3;
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The design row is built before the container gets its geometry, because the container takes
    // its width and height from it. The space for bc) and bd) then follows from the container's
    // bottom edge.
    auto *holder = new TkySZMRS_uzletresz_tulajdonos(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(kHolderIndent, y, holder->width(), holder->height());
    y = kyRepeatStripeContainer1->geometry().bottom() + 6;
    kySZM_nev_cim1 = new TkySZM_nev_cim(this);
    kySZM_nev_cim1->setObjectName(u"kySZM_nev_cim1"_s);
    kySZM_nev_cim1->move(20, y);
    kySZM_nev_cim1->SetCaptions(u"bc) közös képviselő neve "_s, u"bd) közös képviselő lakcíme. "_s);
    kySZM_nev_cim1->SetWidth(kUzletreszRowWidth - 20 - kRowButtonsWidth);
    resize(kUzletreszRowWidth, kySZM_nev_cim1->geometry().bottom() + 8);

    // Each "% " label is paired with its own percentage field: kyLabel2 with the share held alone,
    // kyLabel3 with the joint one.
    PrintsWithValue(kyEdit1, kyLabel2);
    PrintsWithValue(kyEdit2, kyLabel3);
    PickMembers(kySZM_nev1);

    using TShare = TAlrovat_KftÜzletrészek;
    // The two percentages go to different nodes: aa) to the share itself, ba) to its
    // KözösÜzletrész part. Swapping the paths would still compile, as both fields have the same
    // type.
    Bind(kyEdit1, [](TShare *s) { return s->Százalék; });
    Bind(kySZM_nev1->kyEdit1, [](TShare *s) { return s->Név; });
    Bind(kyEdit2, [](TShare *s) { return s->KözösÜzletrész->Százalék; });
    Bind(kySZM_nev_cim1->kyEdit1, [](TShare *s) { return s->KözösÜzletrész->KözösKépviselő->Név; });
    BindAddress(kySZM_nev_cim1->kySZM_Address_field1,
                [](TShare *s) { return s->KözösÜzletrész->KözösKépviselő->TagoltCím; });
    Container(kyRepeatStripeContainer1, holder,
              [](TShare *s) { return s->KözösÜzletrész->Tulajdonosok; });
}

// Both name controls get their nodes here, at different depths: the single member is the share
// item itself, the common representative a node inside its joint part. The item is used unchecked,
// so it must not be null.
void TkySZMRS_uzletreszek_kft::AfterBinding(TAlrovat_KftÜzletrészek *item)
{
    kySZM_nev1->SetNodeHandler(item);
    kySZM_nev_cim1->SetNodeHandler(item->KözösÜzletrész->KözösKépviselő);
}

// Puts the item's own number into the caption: a node text of "2" gives "3.2. A tag üzletrésze ".
// A row without an item, such as one not yet bound, keeps the text it has.
void TkySZMRS_uzletreszek_kft::UpdateSorszám()
{
    TAlrovat_KftÜzletrészek *item = Element();
    if (!item)
        return;
    kyLabel1->setText(u"3."_s + item->Sorszám()->XMLNode().text() + u". A tag üzletrésze "_s);
    // The label was sized for "3.1."; a longer number such as "3.10." would be cut off without a
    // new size.
    kyLabel1->adjustSize();
}

// ---- chapters -----------------------------------------------------------------------------------

TkySZM_uzletresz_kft::TkySZM_uzletresz_kft(QWidget *parent)
    : TkySZMFrame<TKftÜzletrész>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    int y = Point(this, u"1."_s,
                  u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az "
                  u"üzletrész. "_s,
                  0);
    y = Point(this, u"2."_s, u"Az üzletrész mértéke a tagok törzsbetétjéhez igazodik. "_s, y + 3);
    y = Point(this, u"3."_s, u"A üzletrészek megoszlása "_s, y + 3);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    auto *design = new TkySZMRS_uzletreszek_kft(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(20, y, design->width(), design->height());
    // The list starts at 20 and its row is 650 wide, so it ends at 670; asking for at least 680
    // keeps 10 px free at the right.
    resize(std::max(kUzletreszFrameWidth, design->width() + 30),
           kyRepeatStripeContainer1->geometry().bottom() + 8);
    Container(kyRepeatStripeContainer1, design, [](TKftÜzletrész *s) { return s->Üzletrészek; });
}

TkySZM_uzletresz_atruhazas_kft::TkySZM_uzletresz_atruhazas_kft(QWidget *parent)
    : TkySZMFrame<TÜzletrészÁtruházás>(parent)
{
    // Expects the y that Point has just returned, the top of the next block, and steps back 20 px
    // to set the hint beside the point's last line. It must therefore run before the options move
    // on from that y.
    const auto choose = [this](int y) {
        Hint(this, {kChoose.toString()}, kPointText + kPointWidth + 4, y - 20);
    };
    int y = Point(this, u"1."_s, u"Az üzletrész a társaság tagjaira szabadon átruházható. "_s, 0);
    y = Point(this, u"2."_s, FixedText(kySZMKft, u"atruhazas.2"_s), y + 3);
    choose(y);
    // In each option the first string ends with a space and the second does not, so the two cannot
    // be exchanged freely.
    kyCheckTextGroup1 = OptionGroup(
        this,
        {{u"jogosultság a fenti sorrendben illeti meg. "_s,
          u"jogosultság a fenti sorrendben illeti meg."_s, "kyCheckText1"},
         {u"jogosultság nem illeti meg. "_s, u"jogosultság nem illeti meg."_s, "kyCheckText2"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup1");
    y = Point(this, u"3."_s, u"Az üzletrész kívülálló személyre történő átruházásához "_s, y + 6);
    choose(y);
    kyCheckTextGroup2 =
        OptionGroup(this,
                    {{u"a taggyűlés (a társaság) beleegyezése szükséges. "_s,
                      u"a taggyűlés (a társaság) beleegyezése szükséges."_s, "kyCheckText3"},
                     {u"a taggyűlés (a társaság) beleegyezése nem szükséges. "_s,
                      u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s, "kyCheckText4"}},
                    kPointText, y, kPointWidth, "kyCheckTextGroup2");
    y = Point(this, u"4."_s, u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen "_s,
              y + 6);
    choose(y);
    kyCheckTextGroup3 = OptionGroup(
        this,
        {{u"az üzletrész átruházható. "_s, u"az üzletrész átruházható"_s, "kyCheckText5"},
         {u"az üzletrész nem ruházható át. "_s, u"az üzletrész nem ruházható át."_s,
          "kyCheckText6"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup3");
    y = Point(this, u"5."_s, u"Az üzletrész felosztásához a taggyűlés hozzájárulása szükséges. "_s,
              y + 6);
    resize(kUzletreszFrameWidth, y + 4);

    using TTransfer = TÜzletrészÁtruházás;
    // Each group is bound to the Érték node of its own part of the element, in the order of points
    // 2 to 4; points 1 and 5 are fixed text.
    Bind(kyCheckTextGroup1, [](TTransfer *t) { return t->ElővásárlásiJog->Érték; });
    Bind(kyCheckTextGroup2, [](TTransfer *t) { return t->SzemélyreÁtruházás->Érték; });
    Bind(kyCheckTextGroup3, [](TTransfer *t) { return t->AdásvételKívüliJogcím->Érték; });
}

// A plain TkyStripe, not a TkySZMFrame: there is no element behind it, and the paragraph's
// returned y serves directly as the height.
TkySZM_uzletresz_egysz_kft::TkySZM_uzletresz_egysz_kft(QWidget *parent)
    : TkyStripe(parent)
{
    const int y =
        Paragraph(this,
                  u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek "
                  u"összessége az üzletrész, amely a társaság bejegyzésével keletkezik. "_s,
                  0);
    resize(kUzletreszFrameWidth, y);
}

TkySZM_uzletresz_atruhazas_egysz_kft::TkySZM_uzletresz_atruhazas_egysz_kft(QWidget *parent)
    : TkyStripe(parent)
{
    int y = Point(this, u"1."_s,
                  u"Az egyszemélyes társaság a saját üzletrészét nem szerezheti meg. "_s, 0);
    // The key is the same as in the transfer chapter above, but it is looked up under kySZM1szKft,
    // so a change to one template's entry has to be considered for the other separately.
    y = Point(this, u"2."_s, FixedText(kySZM1szKft, u"atruhazas.2"_s), y + 3);
    resize(kUzletreszFrameWidth, y + 4);
}

} // namespace contract

#include "moc_uzletresz.cpp"
