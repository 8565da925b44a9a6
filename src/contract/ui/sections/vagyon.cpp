/*
 * Builds the partnerships' chapters on the company's assets and on the members' contributions, and
 * binds their fields to the model. The Bt and the Kkt share the base classes; their own classes
 * pass in only what differs, a caption, a chapter number or the row to create. Layout runs from
 * the top down, with x moving along a line and y carrying the next free top, so inserting a
 * control shifts those after it. Each chapter builds one design row inside its repeat container,
 * sizes the container from it and then hands both to Container.
 */
#include "contract/ui/sections/vagyon.h"

#include "contract/model/vagyon.h"
#include "contract/ui/launchers.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/modalrun.h"
#include "framework/paper/pagedesign.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kVagyonWidth = 620;

// A label on the line at x; its right edge.
int Text(QWidget *parent, const QString &text, int x, int y)
{
    // The result lies 4 px past the edge, ready as the x of the next control: a label at x = 60
    // that is 50 wide has right() 109, and 113 is returned.
    return InlineText(parent, text, x, y)->geometry().right() + 4;
}

// An amount with its words: "<number> Ft, azaz <words> <after>"; the next free top.
int Amount(QWidget *parent, const QString &before, TkyNumEdit *&number, const char *numberName,
           TkyEdit *&words, const char *wordsName, const QString &after, int y)
{
    // The two controls come back through the reference parameters, so a caller passes its still
    // unset member fields and may bind them only after this call. An empty before starts the
    // number at x = 0.
    int x = before.isEmpty() ? 0 : Text(parent, before, 0, y);
    number = RightNumber(parent, x, y, 110, numberName);
    x = Text(parent, u"Ft, azaz"_s, number->geometry().right() + 4, y);
    // The words take what is left of the line and end at 610: with x = 170 the field is 620 - 170
    // - 10 = 440 wide.
    words = TextEdit(parent, x, y, kVagyonWidth - x - 10, wordsName);
    y += 26;
    if (!after.isEmpty())
        y = DeedLabel(parent, after, 0, y, kVagyonWidth)->geometry().bottom() + 4;
    // Needs both controls, so it comes after they are created. The words remain an edit with a
    // binding of their own, stored beside the number.
    pagedesign::FillWordsOnChange(number, words);
    return y;
}

} // namespace

// ---- the assets ---------------------------------------------------------------------------------

TkySZMRS_tarsasag_vagyona_kkt_bt::TkySZMRS_tarsasag_vagyona_kkt_bt(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_Hozzájárulás>(parent)
{
    // The memo spans 0 to 360 and the caption starts at 364; the number and "Ft" then follow from
    // the measured width of the text before them.
    kyMemo1 = NameMemo(this, 0, 4, 360, "kyMemo1");
    const int x = Text(this, u" értéke: "_s, 364, 4);
    kyNumEdit1 = RightNumber(this, x, 4, 110, "kyNumEdit1");
    Text(this, u"Ft"_s, kyNumEdit1->geometry().right() + 4, 4);
    FitRow(this, kVagyonWidth, 32);
    Bind(kyMemo1, [](TAlrovat_Hozzájárulás *item) { return item->Megnevezés; });
    Bind(kyNumEdit1, [](TAlrovat_Hozzájárulás *item) { return item->Érték; });
}

TkySZM_tarsasag_vagyona::TkySZM_tarsasag_vagyona(QWidget *parent, const QString &cashCaption)
    : TkySZMFrame<TTársaságVagyona>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    int y = DeedLabel(this, u"A tagok a társaság működéséhez szükséges vagyon mértékét"_s, 0, 0,
                      kVagyonWidth)
                ->geometry()
                .bottom() +
            3;
    // The total, the cash part a) and the non-cash part b) have the same shape, so one helper lays
    // out all three, each starting at the y the last one returned.
    y = Amount(this, {}, kyEdit1, "kyEdit1", kyEdit2, "kyEdit2",
               u"forint összegben határozzák meg, amely"_s, y);
    y = Amount(this, u"a)"_s, kyEdit3, "kyEdit3", kyEdit4, "kyEdit4", cashCaption, y);
    y = Amount(this, u"b)"_s, kyEdit5, "kyEdit5", kyEdit6, "kyEdit6",
               u"forint nem pénzbeli vagyoni hozzájárulásból áll."_s, y);
    y = DeedLabel(this, u"A nem pénzbeli vagyoni hozzájárulás megnevezése és értéke:"_s, 0, y,
                  kVagyonWidth)
            ->geometry()
            .bottom() +
        3;
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // In its place before its design row is built: the row growing as it is built (its memo
    // fitting its text) pushes down nothing laid out above.
    kyRepeatStripeContainer1->move(0, y);
    auto *design = new TkySZMRS_tarsasag_vagyona_kkt_bt(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->resize(design->size());
    resize(kVagyonWidth + 20, kyRepeatStripeContainer1->geometry().bottom() + 8);

    using TAssets = TTársaságVagyona;
    // Odd-numbered edits hold amounts, even-numbered ones their words; the total sits on the
    // element itself, a) and b) one level down in their own parts.
    Bind(kyEdit1, [](TAssets *a) { return a->Összeg; });
    Bind(kyEdit2, [](TAssets *a) { return a->Szövegesen; });
    Bind(kyEdit3, [](TAssets *a) { return a->Készpénz->Összeg; });
    Bind(kyEdit4, [](TAssets *a) { return a->Készpénz->Szövegesen; });
    Bind(kyEdit5, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Összeg; });
    Bind(kyEdit6, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Szövegesen; });
    // Items are added at the end until the list holds two.
    Container(
        kyRepeatStripeContainer1, design,
        [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Felsorolás; }, 2, false, 0, 2);
}

// The two partnerships differ here only in the wording after the cash amount; layout and bindings
// come from the base.
TkySZM_tarsasag_vagyona_bt::TkySZM_tarsasag_vagyona_bt(QWidget *parent)
    : TkySZM_tarsasag_vagyona(parent, u"forint készpénzből áll,"_s)
{}

TkySZM_tarsasag_vagyona_kkt::TkySZM_tarsasag_vagyona_kkt(QWidget *parent)
    : TkySZM_tarsasag_vagyona(parent, u"forint készpénzből,"_s)
{}

// ---- the members' contributions -----------------------------------------------------------------

TkySZMRS_tagok_vagyoni_hozzajarulasa::TkySZMRS_tagok_vagyoni_hozzajarulasa(QWidget *parent,
                                                                           int chapter)
    : TkySZMRowFrame<TAlrovat_TagokTörzsbetétje>(parent)
    , FChapter(chapter)
{
    // Shows the first row's number, "8.1." or "7.1.", until UpdateSorszám has an item to number
    // the row by.
    kyLabel15 = DeedLabel(this, u"%1.1."_s.arg(chapter), 0, 2, 60, "kyLabel15");
    int y = 2;
    Button1 = new QPushButton(u"Név (Cégnév):"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setGeometry(60, y, 120, 22);
    // Clicking the button leaves the keyboard focus in the field being edited.
    Button1->setFocusPolicy(Qt::NoFocus);
    // 620 - 230 = 390 wide from x = 186, so the memo ends at 576 and 44 px stay free at the row's
    // right.
    kyMemo1 = NameMemo(this, 186, y, kVagyonWidth - 230, "kyMemo1");
    // The next line is measured from the memo's bottom rather than by a fixed step, as a memo's
    // height follows its text.
    y = kyMemo1->geometry().bottom() + 6;
    int x = Text(this, u"vagyoni hozzájárulás összege:"_s, 60, y);
    kyNumEdit1 = RightNumber(this, x, y, 110, "kyNumEdit1");
    Text(this, u"Ft."_s, kyNumEdit1->geometry().right() + 4, y);
    y += 26;
    y = DeedLabel(this, u"A vagyoni hozzájárulás összetétele:"_s, 60, y, 500)->geometry().bottom() +
        3;
    x = Text(this, u"a)"_s, 60, y);
    kyNumEdit2 = RightNumber(this, x, y, 110, "kyNumEdit2");
    x = Text(this, u"Ft készpénz, amelynek"_s, kyNumEdit2->geometry().right() + 4, y);
    y += 26;
    x = Text(this, u"rendelkezésre bocsátásának ideje:"_s, 80, y);
    kyEdit1 = TextEdit(this, x, y, 110, "kyEdit1");
    Text(this, u","_s, kyEdit1->geometry().right() + 2, y);
    y += 26;
    y = DeedLabel(this, u"módja: befizetés "_s, 80, y, 400)->geometry().bottom() + 2;
    kyCheckTextGroup1 =
        OptionGroup(this,
                    {{u"a társaság pénzforgalmi számlájára /"_s, u"számla"_s, "kyCheckText1"},
                     {u"a társaság házipénztárába"_s, u"házipénztár"_s, "kyCheckText2"}},
                    80, y, 460, "kyCheckTextGroup1");
    // OptionGroup returns only the group, so the two options are found again by the object names
    // given above. The names must match exactly: findChild returns null for an unknown one, and
    // the calls below would use it.
    kyCheckText1 = findChild<TkyCheckText *>(u"kyCheckText1"_s);
    kyCheckText2 = findChild<TkyCheckText *>(u"kyCheckText2"_s);
    kyCheckText1->SetNumbered(false);
    kyCheckText2->SetNumbered(false);
    // Only chapter 8, the Bt's, has this line; there everything from b) down sits lower than in
    // the Kkt's row.
    if (chapter == 8)
        y = DeedLabel(this, u"(aláhúzással jelölendő)."_s, 80, y, 400)->geometry().bottom() + 4;
    x = Text(this, u"b)"_s, 60, y);
    kyMemo2 = NameMemo(this, x, y, 300, "kyMemo2");
    Text(this, u"megnevezésű"_s, kyMemo2->geometry().right() + 4, y);
    y = kyMemo2->geometry().bottom() + 4;
    kyNumEdit3 = RightNumber(this, 80, y, 110, "kyNumEdit3");
    Text(this, u"Ft értékű nem pénzbeli vagyoni hozzájárulás, amely"_s,
         kyNumEdit3->geometry().right() + 4, y);
    y += 26;
    x = Text(this, u"rendelkezésre bocsátásának ideje:"_s, 80, y);
    kyEdit2 = TextEdit(this, x, y, 110, "kyEdit2");
    resize(kVagyonWidth, y + 32);

    using TItem = TAlrovat_TagokTörzsbetétje;
    // One non-cash contribution per member: the first item of the list, made when missing.
    const auto inKind = [](TItem *item) {
        // Resolving a path may change the model: whichever of the three bindings below runs first
        // on an empty list adds item 0, and the others then find it. Items after the first have no
        // field in this row.
        auto *list = item->NemPénzbeliHozzájárulás;
        if (list->AlrovatCount() == 0)
            list->AddAlrovat(0);
        return list->GetAlrovat(0);
    };
    Bind(kyMemo1, [](TItem *item) { return item->Név; });
    Bind(kyNumEdit1, [](TItem *item) { return item->Összeg; });
    Bind(kyNumEdit2, [](TItem *item) { return item->Készpénz->Összeg; });
    Bind(kyEdit1, [](TItem *item) { return item->Készpénz->RendelkezésreBocsátásIdeje; });
    Bind(kyCheckTextGroup1, [](TItem *item) { return item->Készpénz->SzolgáltatásMódja1; });
    // The helper is captured by value because it is a local of the constructor, while the binding
    // may be resolved after the constructor has returned.
    Bind(kyMemo2, [inKind](TItem *item) { return inKind(item)->Megnevezés; });
    Bind(kyNumEdit3, [inKind](TItem *item) { return inKind(item)->Érték; });
    Bind(kyEdit2, [inKind](TItem *item) { return inKind(item)->RendelkezésreBocsátásIdeje; });

    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            // The item is asked for at the click, not captured at construction, when the row has
            // none. Without an item the click does nothing.
            if (TItem *item = Element())
                LaunchSimpleMemberPicker(this, item, kyMemo1);
        });
    });
}

// Joins the chapter and the item's number: chapter 8 and a node text of "2" give "8.2.". Without
// an item the design's number stays.
void TkySZMRS_tagok_vagyoni_hozzajarulasa::UpdateSorszám()
{
    if (TAlrovat_TagokTörzsbetétje *item = Element())
        kyLabel15->setText(u"%1."_s.arg(FChapter) + item->Sorszám()->XMLNode().text() + u"."_s);
}

// The number passed decides both the row's prefix and whether the underlining note is laid out, so
// renumbering a chapter also affects the layout.
TkySZMRS_tagok_vagyoni_hozzajarulasa_bt::TkySZMRS_tagok_vagyoni_hozzajarulasa_bt(QWidget *parent)
    : TkySZMRS_tagok_vagyoni_hozzajarulasa(parent, 8)
{}

TkySZMRS_tagok_vagyoni_hozzajarulasa_kkt::TkySZMRS_tagok_vagyoni_hozzajarulasa_kkt(QWidget *parent)
    : TkySZMRS_tagok_vagyoni_hozzajarulasa(parent, 7)
{}

// The row's type is supplied as a function because a base constructor cannot call an override of
// the derived class. The container is created in the initializer list, so it already exists when
// the function needs it as parent.
TkySZM_tagok_vagyoni_hozzajarulasa::TkySZM_tagok_vagyoni_hozzajarulasa(
    QWidget *parent, TkyRepeatStripe *(*row)(QWidget *))
    : TkySZMFrame<TSZMRovat>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    TkyRepeatStripe *design = row(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(0, 0, design->width(), design->height());
    resize(kVagyonWidth + 20, design->height() + 8);
    // The element is itself the list of members, hence the path that returns its argument
    // unchanged.
    Container(
        kyRepeatStripeContainer1, design, [](TSZMRovat *section) { return section; }, 2, true);
}

// The return type is spelled out because the lambda must convert to a pointer to a function
// returning TkyRepeatStripe *; a deduced type would be the Bt row's own and would not convert. For
// the same reason it captures nothing.
TkySZM_tagok_vagyoni_hozzajarulasa_bt::TkySZM_tagok_vagyoni_hozzajarulasa_bt(QWidget *parent)
    : TkySZM_tagok_vagyoni_hozzajarulasa(parent, [](QWidget *c) -> TkyRepeatStripe * {
        return new TkySZMRS_tagok_vagyoni_hozzajarulasa_bt(c);
    })
{}

TkySZM_tagok_vagyoni_hozzajarulasa_kkt::TkySZM_tagok_vagyoni_hozzajarulasa_kkt(QWidget *parent)
    : TkySZM_tagok_vagyoni_hozzajarulasa(parent, [](QWidget *c) -> TkyRepeatStripe * {
        return new TkySZMRS_tagok_vagyoni_hozzajarulasa_kkt(c);
    })
{}

} // namespace contract

#include "moc_vagyon.cpp"
