/*
 * Lays out the deed's chapters on the capital and on the members' contributions, and ties their
 * fields to the template's model. Each constructor places its controls from the top down with a
 * running y, then binds each field through a small function that walks from the chapter's or row's
 * model object to one element. The members' chapter repeats a row for each member, and that row
 * holds a nested list of non-cash contributions. A oneMember flag, fixed by the thin derived
 * classes, selects wording, fields and the matching nested row type. Captions that carry a number
 * or letter are built with a starting text and rewritten by UpdateSorszám from the row's element.
 */
#include "contract/ui/sections/torzstoke.h"

#include "contract/model/aznumber.h"
#include "contract/ui/launchers.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/printable.h"
#include "framework/paper/pagedesign.h"

#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The right edge that the deed's text and the amount lines are laid out to; the chapters
// themselves are made 40 wider than this.
constexpr int kTorzstokeWidth = 620;
constexpr int kHintX = kTorzstokeWidth + 4;

// The left edge for a control that follows the widget on the same line. QWidget's right() is the
// last pixel inside, so a widget at 0 with width 100 gives 99 + 4 = 103, three free pixels. The
// widget must already have its final size, and the result is in its parent's coordinates, so it
// suits siblings only.
int After(const QWidget *widget)
{
    return widget->geometry().right() + 4;
}

// The vertical counterpart of After: bottom() is the last row of pixels inside, so a gap of 4
// leaves three free rows and a gap of 6 leaves five.
int Below(const QWidget *widget, int gap = 4)
{
    return widget->geometry().bottom() + gap;
}

// A paragraph of the deed's wording; the next free top.
int TorzstokeParagraph(QWidget *parent, const QString &text, int x, int y,
                       int width = kTorzstokeWidth)
{
    // The width argument is the right edge to keep, not the label's own width: with x = 60 and the
    // default 620 the label gets 560. The returned top comes from the label's real height, so
    // longer wording pushes down what follows.
    return Below(DeedLabel(parent, text, x, y, width - x), 6);
}

// An amount on its own line: number, words and currency; the words follow the number as typed.
// The next free top.
int AmountLine(QWidget *parent, int x, int y, TkyNumEdit *&number, const char *numberName,
               TkyEdit *&words, const char *wordsName, TkyEdit *&currency, const char *currencyName)
{
    // The pointers are references to the caller's members and are set here, so the caller can bind
    // them only after this call.
    number = RightNumber(parent, x, y, 110, numberName);
    TkyLabel *azaz = InlineText(parent, u", azaz"_s, After(number), y);
    // The 70 held back leaves room for the currency box and its gap: the words end at pixel 549,
    // the currency starts at 553 and, being 60 wide, stays inside 620. A wider currency box needs
    // a larger reserve.
    words = TextEdit(parent, After(azaz), y, kTorzstokeWidth - After(azaz) - 70, wordsName);
    currency = TextEdit(parent, After(words), y, 60, currencyName);
    pagedesign::FillWordsOnChange(number, words);
    return y + 28;
}

// The first part of the amount hints. It ends in the article "a ", so the caller's next string has
// to continue the sentence with the currency's part.
QString Amounts()
{
    return u"Az összeget számmal és betűvel, a "_s;
}

} // namespace

// ---- the Kft's capital --------------------------------------------------------------------------

TkySZM_tarsasag_torzstokeje::TkySZM_tarsasag_torzstokeje(QWidget *parent, bool oneMember)
    : TkySZMFrame<TTársaságVagyona>(parent)
{
    // The top of the next line, raised by hand after each one. Controls that share a line must all
    // be placed before y moves on.
    int y = 0;
    TkyLabel *point1 = InlineText(this, u"1. A társaság törzstőkéjének összege "_s, 0, y);
    Hint(this,
         {u"Kitöltése kötelező.Az összeget számmal és betűvel, "_s,
          u"a pénznemet rövidítéssel kiírva kell megadni. "_s},
         After(point1), y);
    y += 26;
    y = AmountLine(this, 20, y, kyEdit1, "kyEdit1", kyEdit2, "kyEdit2", kyEdit7, "kyEdit7");

    // Only the wording differs between the two forms here; the fields and their bindings are the
    // same for both.
    TkyLabel *point2 =
        InlineText(this,
                   oneMember ? u"2. Az alapító vagyoni hozzájárulásának összetétele "_s
                             : u"2. A tagok vagyoni hozzájárulásának összetétele "_s,
                   0, y);
    MightBreakBefore(point2);
    Hint(this, {u"A vagyoni hozzájárulás fajtájától függően kell kitölteni. "_s}, After(point2), y);
    y += 26;
    const QStringList amountHint{Amounts(), u"pénznemet rövidítéssel kiírva kell megadni. "_s};
    TkyLabel *a = InlineText(this, u"a) Pénzbeli vagyon hozzájárulás összege "_s, 20, y);
    Hint(this, amountHint, After(a), y);
    y += 26;
    y = AmountLine(this, 40, y, kyEdit3, "kyEdit3", kyEdit4, "kyEdit4", kyEdit8, "kyEdit8");
    TkyLabel *b = InlineText(this, u"b) Nem pénzbeli vagyoni hozzájárulás összege "_s, 20, y);
    Hint(this, amountHint, After(b), y);
    y += 26;
    y = AmountLine(this, 40, y, kyEdit5, "kyEdit5", kyEdit6, "kyEdit6", kyEdit9, "kyEdit9");
    TkyLabel *c =
        InlineText(this, u"c) A nem pénzbeli vagyoni hozzájárulás aránya a törzstőkében "_s, 20, y);
    kyEdit10 = RightNumber(this, After(c), y, 60, "kyEdit10");
    // A share may be a fraction, unlike the amounts above, which leave this setting alone.
    kyEdit10->SetDecimalPointAllowed(true);
    kyEdit10->setToolTip(u"Százalékos adattal megadva"_s);
    // Kept as a member because the sign's printing is switched later, depending on whether the box
    // before it is filled.
    kyLabelPercent = InlineText(this, u"% "_s, After(kyEdit10), y);
    kyLabelPercent->setObjectName(u"kyLabelPercent"_s);
    Hint(this,
         {u"Az V. pont 2. alpont b) pontja kitöltése esetén "_s,
          u"kötelezően kitöltendő, százalékos adattal megadva. "_s},
         After(kyLabelPercent), y);
    y += 30;

    const QString who = oneMember ? u"Az alapító"_s : u"A tag"_s;
    // Points 3 to 5 are the deed's fixed wording; each may begin a new printed page.
    for (const QString &text :
         {u"3. "_s + who +
              u" a pénzbeli vagyoni hozzájárulás cégbejegyzésig be nem fizetett részét a "
              u"társaság osztalékra fordítható eredményéből nem teljesítheti."_s,
          u"4. A pénzbeli vagyoni hozzájárulást legkésőbb a cégbejegyzést követő második "
          u"teljes üzleti év végéig kell rendelkezésre bocsátani. A nem pénzbeli vagyoni "
          u"hozzájárulást a cégbejegyzési kérelem benyújtásáig kell a társaság "
          u"rendelkezésére bocsátani."_s,
          u"5. Az ügyvezető a vagyoni hozzájárulások szolgáltatásáról a cégbíróságnak "
          u"nyilatkozik."_s}) {
        TkyLabel *point = DeedLabel(this, text, 0, y, kTorzstokeWidth);
        MightBreakBefore(point);
        // The next top follows the label's real bottom instead of a fixed step, as these
        // paragraphs differ in length and wrap to different heights.
        y = Below(point, 6);
    }
    resize(kTorzstokeWidth + 40, y + 4);

    using TAssets = TTársaságVagyona;
    // The edits' numbers do not follow the screen: the currency boxes come last, so the lines are
    // 1, 2, 7 for the total, 3, 4, 8 for the cash and 5, 6, 9 for the non-cash part. Keep these
    // triples together when changing a binding.
    Bind(kyEdit1, [](TAssets *a) { return a->Összeg; });
    Bind(kyEdit2, [](TAssets *a) { return a->Szövegesen; });
    Bind(kyEdit7, [](TAssets *a) { return a->Pénznem; });
    Bind(kyEdit3, [](TAssets *a) { return a->Készpénz->Összeg; });
    Bind(kyEdit4, [](TAssets *a) { return a->Készpénz->Szövegesen; });
    Bind(kyEdit8, [](TAssets *a) { return a->Készpénz->Pénznem; });
    Bind(kyEdit5, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Összeg; });
    Bind(kyEdit6, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Szövegesen; });
    Bind(kyEdit9, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Pénznem; });
    Bind(kyEdit10, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->TörzstőkeSzázalék; });
    // QLineEdit emits textChanged for typing and for text set by code alike, so the sign follows
    // the box in both cases; textEdited would miss the latter.
    connect(kyEdit10, &QLineEdit::textChanged, this, [this] { UpdatePercentSign(); });
}

// The base class goes first, so that the sign is judged by the text the box holds afterwards. The
// extra call is needed because textChanged is not emitted when the text stays the same: a box that
// was empty and remains empty would leave the sign's print setting untouched.
void TkySZM_tarsasag_torzstokeje::AssignControls()
{
    TkySZMFrame<TTársaságVagyona>::AssignControls();
    UpdatePercentSign();
}

// Prints the percent sign only beside a filled share, so that an empty share does not leave a lone
// "%" on paper. A box holding just spaces counts as empty, and a label without print settings is
// left alone.
void TkySZM_tarsasag_torzstokeje::UpdatePercentSign()
{
    if (TPrintable *print = kyLabelPercent->PrintSettings())
        print->SetPrintable(!kyEdit10->text().trimmed().isEmpty());
}

TkySZM_tarsasag_torzstokeje_kft::TkySZM_tarsasag_torzstokeje_kft(QWidget *parent)
    : TkySZM_tarsasag_torzstokeje(parent, false)
{}

TkySZM_tarsasag_torzstokeje_egysz_kft::TkySZM_tarsasag_torzstokeje_egysz_kft(QWidget *parent)
    : TkySZM_tarsasag_torzstokeje(parent, true)
{}

// ---- the sole trader's capital ------------------------------------------------------------------

TkySZM_tarsasag_torzstokeje_ec::TkySZM_tarsasag_torzstokeje_ec(QWidget *parent)
    : TkySZMFrame<TTársaságVagyona>(parent)
{
    int y = 0;
    TkyLabel *intro = InlineText(this, u"5.1. A társaság jegyzett tőkéje"_s, 0, y);
    kyEdit1 = RightNumber(this, After(intro), y, 110, "kyEdit1");
    // The currency is part of the fixed wording in this form, so the amount lines have no currency
    // box, AmountLine is not used, and the words may run to the right edge.
    TkyLabel *azaz = InlineText(this, u"Ft, azaz"_s, After(kyEdit1), y);
    kyEdit2 = TextEdit(this, After(azaz), y, kTorzstokeWidth - After(azaz), "kyEdit2");
    y += 26;
    y = Below(InlineText(this, u"forint, amely"_s, 0, y), 6);

    TkyLabel *a = InlineText(this, u"a)"_s, 20, y);
    kyEdit3 = RightNumber(this, After(a), y, 110, "kyEdit3");
    azaz = InlineText(this, u"Ft, azaz"_s, After(kyEdit3), y);
    kyEdit4 = TextEdit(this, After(azaz), y, kTorzstokeWidth - After(azaz), "kyEdit4");
    y += 26;
    TkyLabel *cash = InlineText(this, u"forint készpénzből áll, amely a jegyzett tőke"_s, 40, y);
    kyEdit7 = RightNumber(this, After(cash), y, 50, "kyEdit7");
    kyEdit7->SetDecimalPointAllowed(true);
    InlineText(this, u"%-a"_s, After(kyEdit7), y);
    y += 28;

    TkyLabel *b = InlineText(this, u"b)"_s, 20, y);
    kyEdit5 = RightNumber(this, After(b), y, 110, "kyEdit5");
    azaz = InlineText(this, u"Ft, azaz"_s, After(kyEdit5), y);
    kyEdit6 = TextEdit(this, After(azaz), y, kTorzstokeWidth - After(azaz), "kyEdit6");
    y += 26;
    y = Below(InlineText(this, u"forint nem pénzbeli hozzájárulásból áll."_s, 40, y), 6);
    y = TorzstokeParagraph(
        this,
        u"A pénzbeli és a nem pénzbeli hozzájárulást az alapításkor rendelkezésre kell "
        u"bocsátani. "_s,
        0, y);

    TkyLabel *dividend = InlineText(this, u"5.2. Osztalékelőleg fizetésére"_s, 0, y);
    MightBreakBefore(dividend);
    y += 24;
    // The first two strings of an option are separate even where they look alike: the first option
    // has a full stop in one and none in the other, while the second has it in both. Changing one
    // of them does not change the other.
    kyCheckTextGroup2 =
        OptionGroup(this,
                    {{u"sor kerülhet."_s, u"sor kerülhet"_s, "kyCheckText3"},
                     {u"nem kerülhet sor."_s, u"nem kerülhet sor."_s, "kyCheckText4"}},
                    20, y, 400, "kyCheckTextGroup2");
    resize(kTorzstokeWidth + 40, y + 4);

    // The caption after each words edit supplies "forint": the words are the bare amount.
    for (auto [number, words] :
         {std::pair{kyEdit1, kyEdit2}, std::pair{kyEdit3, kyEdit4}, std::pair{kyEdit5, kyEdit6}})
        pagedesign::FillWordsOnChange(number, words);

    using TAssets = TTársaságVagyona;
    // The same member names stand for other things than in the Kft's chapter: kyEdit7 is the cash
    // part's share here and the total's currency there. No currency element is bound, since the
    // captions fix it.
    Bind(kyEdit1, [](TAssets *a) { return a->Összeg; });
    Bind(kyEdit2, [](TAssets *a) { return a->Szövegesen; });
    Bind(kyEdit3, [](TAssets *a) { return a->Készpénz->Összeg; });
    Bind(kyEdit4, [](TAssets *a) { return a->Készpénz->Szövegesen; });
    Bind(kyEdit7, [](TAssets *a) { return a->Készpénz->TörzstőkeSzázalék; });
    Bind(kyEdit5, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Összeg; });
    Bind(kyEdit6, [](TAssets *a) { return a->NemPénzbeliHozzájárulás->Szövegesen; });
    Bind(kyCheckTextGroup2, [](TAssets *a) { return a->Osztalékelőleg->Érték; });
}

// ---- the non-cash contributions -----------------------------------------------------------------

TkySZMRS_tagok_torzsbeteje_nem_penzbeli::TkySZMRS_tagok_torzsbeteje_nem_penzbeli(QWidget *parent,
                                                                                 bool oneMember)
    : TkySZMRowFrame<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(parent)
    , FOneMember(oneMember)
{
    constexpr int x = 20;
    int y = 2;
    TkyLabel *name = InlineText(this, u"ba) megnevezése "_s, x, y);
    name->setObjectName(u"kyLabelName"_s);
    kyMemo1 = NameMemo(this, 180, y, kTorzstokeWidth - 200, "kyMemo1");
    y = Below(kyMemo1, 6);
    TkyLabel *value = InlineText(this, u"bb) értéke "_s, x, y);
    value->setObjectName(u"kyLabelValue"_s);
    Hint(this, {Amounts(), u"pénznemet rövidítéssel kiírva kell megadni. "_s}, 150, y);
    y = AmountLine(this, 180, y, kyEdit1, "kyEdit1", kyEdit2, "kyEdit2", kyEdit3, "kyEdit3");
    // The order must match the tails in UpdateSorszám, which pairs caption and wording by index.
    // The list holds two captions for one member and three otherwise, the same counts as in
    // Letters.
    FCaptions = {name, value};
    // Only the form with several members asks when the contribution is handed over;
    // kyCheckTextGroup1 and kyEdit4 are created in this branch alone.
    if (!oneMember) {
        TkyLabel *when =
            InlineText(this, u"bc) A tag a nem pénzbeli vagyoni hozzájárulást "_s, x, y);
        when->setObjectName(u"kyLabelWhen"_s);
        FCaptions << when;
        Hint(this, {u"Valamelyik kötelezően jelölendő "_s}, After(when), y);
        y += 24;
        kyCheckTextGroup1 = OptionGroup(
            this,
            {{u"alapításkor"_s, u"alapításkor"_s, "kyCheckText1"},
             {u"cégbejegyzést követően"_s, u"cégbejegyzést követően"_s, "kyCheckText2"}},
            x + 20, y, 300, "kyCheckTextGroup1");
        // Reaches every option below this row, which at this point means the two just made.
        for (auto *option : findChildren<TkyCheckText *>())
            option->SetNumbered(false);
        TkyLabel *by = InlineText(this, u"bocsátja a társaság rendelkezésére "_s, x + 20, y);
        kyEdit4 = TextEdit(this, After(by), y, 110, "kyEdit4");
        TkyLabel *till = InlineText(this, u"-ig. "_s, After(kyEdit4), y);
        Hint(this,
             {u"Naptári nap szerint meghatározandó, azonban az időpont "_s,
              u"nem lehet a cégbejegyzéstől számított három évet meghaladó. "_s},
             After(till), y);
        y += 28;
        // The options are found by the object names given to the group above, so both spellings
        // have to change together.
        auto *atFounding = findChild<TkyCheckText *>(u"kyCheckText1"_s);
        auto *afterRegistration = findChild<TkyCheckText *>(u"kyCheckText2"_s);
        // A contribution made at the founding needs no later date, so choosing this option empties
        // the date box. The test keeps a click that leaves the option unticked from erasing the
        // date.
        atFounding->SetOnClick([this, atFounding](QObject *) {
            if (atFounding->Checked())
                kyEdit4->SetText({});
        });
        // The reverse link: typing a date selects the option it belongs to. QLineEdit emits
        // textEdited for the user's typing but not for setText, so a date set that way does not
        // tick the option by itself. Blank text ticks nothing, and erasing the date leaves the
        // option as it is.
        connect(kyEdit4, &QLineEdit::textEdited, this, [afterRegistration](const QString &text) {
            if (!text.trimmed().isEmpty() && !afterRegistration->Checked())
                afterRegistration->SetChecked(true);
        });
    }
    resize(kTorzstokeWidth, y + 2);

    using TItem = TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás;
    Bind(kyMemo1, [](TItem *item) { return item->Megnevezés; });
    Bind(kyEdit1, [](TItem *item) { return item->Érték; });
    Bind(kyEdit2, [](TItem *item) { return item->Szövegesen; });
    Bind(kyEdit3, [](TItem *item) { return item->Pénznem; });
    // The same test as in the layout above, because these two controls exist only in that form.
    if (!oneMember) {
        Bind(kyCheckTextGroup1, [](TItem *item) { return item->RendelkezésreBocsátásMódja; });
        Bind(kyEdit4, [](TItem *item) { return item->RendelkezésreBocsátásIdeje; });
    }
}

// Gives the letters of this row's parts, running on from one contribution to the next. With three
// parts, the second contribution passes 3 * 2 - 3 + 1 = 4, then 5 and 6 to AZNumber; with two
// parts the third passes 5 and 6. While n stays 0 the parts are simply 1 to per, which also covers
// a row without an element and a number that does not parse, as toInt then returns 0.
QStringList TkySZMRS_tagok_torzsbeteje_nem_penzbeli::Letters() const
{
    const int per = FOneMember ? 2 : 3;
    int n = 0;
    if (auto *item = Element()) {
        // Lettered by number only among several contributions.
        int siblings = 0;
        const QString name = item->XMLNode().localName();
        // Counts the elements of the same name under the same parent, this one included, so a
        // result above 1 means that there is at least one other. Text nodes and elements of other
        // names are passed over.
        for (xml::Node node = item->XMLNode().parent().firstChild(); node;
             node = node.nextSibling())
            siblings += node.isElement() && node.localName() == name;
        // A lone contribution starts from the first letter whatever number it carries.
        if (siblings > 1 && item->Sorszám())
            n = item->Sorszám()->XMLNode().text().trimmed().toInt();
    }
    QStringList letters;
    for (int i = 1; i <= per; ++i)
        letters << (n > 0 ? AZNumber(per * n - per + i) : AZNumber(i));
    return letters;
}

// Rewrites the captions as "b" plus letter plus wording, the "b" being the point of the member's
// row that these parts belong to. The loop stops at the shorter list, so the one-member form never
// reaches the third wording. The labels are resized to their new text, while the controls beside
// them keep their places.
void TkySZMRS_tagok_torzsbeteje_nem_penzbeli::UpdateSorszám()
{
    static const QString tails[] = {u") megnevezése "_s, u") értéke "_s,
                                    u") A tag a nem pénzbeli vagyoni hozzájárulást "_s};
    const QStringList letters = Letters();
    for (int i = 0; i < FCaptions.size() && i < letters.size(); ++i) {
        FCaptions[i]->setText(u"b"_s + letters[i] + tails[i]);
        FCaptions[i]->adjustSize();
    }
}

TkySZMRS_tagok_torzsbeteje_kft_nem_penzbeli::TkySZMRS_tagok_torzsbeteje_kft_nem_penzbeli(
    QWidget *parent)
    : TkySZMRS_tagok_torzsbeteje_nem_penzbeli(parent, false)
{}

TkySZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli::
    TkySZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli(QWidget *parent)
    : TkySZMRS_tagok_torzsbeteje_nem_penzbeli(parent, true)
{}

// ---- a member's contribution --------------------------------------------------------------------

TkySZMRS_tagok_torzsbeteje::TkySZMRS_tagok_torzsbeteje(QWidget *parent, bool oneMember)
    : TkySZMRowFrame<TAlrovat_TagokTörzsbetétje>(parent)
    , FOneMember(oneMember)
{
    int y = 2;
    kyLabelPoint = InlineText(this, u"1. "_s, 0, y);
    kyLabelPoint->setObjectName(u"kyLabelPoint"_s);
    kyMemo1 = NameMemo(this, 30, y, 360, "kyMemo1");
    Button1 = new QPushButton(u"tag"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setGeometry(After(kyMemo1), y, 50, 22);
    // Clicking the button leaves the keyboard focus in the field that has it, and Tab skips the
    // button.
    Button1->setFocusPolicy(Qt::NoFocus);
    y = Below(kyMemo1, 4);
    y = TorzstokeParagraph(
        this,
        u"(a tag nevének vagy elnevezésének megjelölése) törzsbetétje, törzsbetétjének "
        u"mértéke, összetétele: "_s,
        0, y);
    const QStringList amountHint{Amounts(), u"pénznemet rövidítéssel kiírva kell megadni. "_s};
    // This label and FPoint2 are kept as members because they repeat the member's number and are
    // renumbered along with kyLabelPoint.
    FPoint1 = InlineText(this, u"1.1. A tag törzsbetétjének mértéke "_s, 0, y);
    Hint(this, amountHint, After(FPoint1), y);
    y += 26;
    y = AmountLine(this, 20, y, kyEdit1, "kyEdit1", kyEdit2, "kyEdit2", kyEdit3, "kyEdit3");
    FPoint2 = InlineText(this, u"1.2. A tag törzsbetétjének összetétele "_s, 0, y);
    Hint(this, {u"A törzsbetét összetételétől függően kitöltendő. "_s}, After(FPoint2), y);
    y += 26;
    TkyLabel *a = InlineText(this, u"a) Pénzbeli vagyon betét összege "_s, 20, y);
    Hint(this,
         {u"Pénzbeli vagyoni betét estén kötelezően kitöltendő, "_s,
          u"az összeget számmal és betűvel, a pénznemet "_s, u"rövidítéssel kell megadni. "_s},
         After(a), y);
    y += 26;
    y = AmountLine(this, 40, y, kyEdit4, "kyEdit4", kyEdit5, "kyEdit5", kyEdit6, "kyEdit6");
    TkyLabel *aa = InlineText(
        this, u"aa) A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege "_s, 40, y);
    Hint(this, amountHint, After(aa), y);
    y += 26;
    y = AmountLine(this, 60, y, kyEdit7, "kyEdit7", kyEdit8, "kyEdit8", kyEdit9, "kyEdit9");
    TkyLabel *ab = InlineText(
        this, u"ab) A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti "_s, 40,
        y);
    Hint(this, {u"Valamelyik kötelezően jelölendő "_s}, After(ab), y);
    y += 24;
    kyCheckTextGroup1 = OptionGroup(this,
                                    {{oneMember ? u"a társaság pénzforgalmi számlájára. "_s
                                                : u"a társaság pénzforgalmi számlájára"_s,
                                      u"számla"_s, "kyCheckText1"}},
                                    60, y, 400, "kyCheckTextGroup1");
    kyCheckTextGroup2 =
        OptionGroup(this, {{u"a társaság házipénztárába. "_s, u"házipénztár"_s, "kyCheckText2"}},
                    60, y, 400, "kyCheckTextGroup2");
    // Looked up before the list of contributions is built: in the form with several members its
    // row has options with these same names, and the search goes down through all descendants.
    // Here the names are still unique.
    kyCheckText1 = findChild<TkyCheckText *>(u"kyCheckText1"_s);
    kyCheckText2 = findChild<TkyCheckText *>(u"kyCheckText2"_s);
    kyCheckText1->SetNumbered(false);
    kyCheckText2->SetNumbered(false);
    y += 4;
    TkyLabel *ac = InlineText(this, u"ac) "_s, 40, y);
    y = TorzstokeParagraph(
        this,
        u"A fennmaradó összegnek a tag által a társaság pénzfogalmi számlájára történő "
        u"befizetésének határideje."_s,
        After(ac), y);
    kyEdit10 = TextEdit(this, 60, y, 110, "kyEdit10");
    Hint(this,
         {oneMember ? u"A VI. pont 2. alpontjában megadott pénzbeli betét fennmaradó részének "_s
                    : u"A VI. pont 1. alpont 1.2. pontjában megadott pénzbeli betét fennmaradó "
                      u"részének "_s,
          u"befizetési határideje, amely nem lehet későbbi az V. pont 3. alpontjában "_s,
          u"megjelölt időpontnál. "_s},
         After(kyEdit10), y);
    y += 30;
    TkyLabel *b = InlineText(this, u"b) Nem pénzbeli vagyoni hozzájárulás "_s, 20, y);
    const QWidget *bHint = Hint(
        this, {u"Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. "_s}, After(b), y);
    // The contributions' list starts below both the caption and its hint.
    y = std::max({y + 24, b->geometry().bottom() + 6, bHint->geometry().bottom() + 2});
    kyRepeatStripeContainer1 = new TkyRepeatStripeContainer(this);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The two row types are different classes, so one branch is cast to their common base to give
    // the conditional expression a single type. The row has to be of the same form as this one,
    // since the flag also decides which fields it has.
    TkyRepeatStripe *design =
        oneMember
            ? static_cast<TkyRepeatStripe *>(
                  new TkySZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli(kyRepeatStripeContainer1))
            : new TkySZMRS_tagok_torzsbeteje_kft_nem_penzbeli(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(0, y, design->width(), design->height());
    resize(kTorzstokeWidth + 40, kyRepeatStripeContainer1->geometry().bottom() + 8);

    using TItem = TAlrovat_TagokTörzsbetétje;
    // The fields come in three groups: the whole contribution on the item itself, its cash part on
    // Készpénz, and, also on Készpénz, the portion of the cash due by registration in kyEdit7 to
    // kyEdit9.
    Bind(kyMemo1, [](TItem *item) { return item->Név; });
    Bind(kyEdit1, [](TItem *item) { return item->Összeg; });
    Bind(kyEdit2, [](TItem *item) { return item->Szövegesen; });
    Bind(kyEdit3, [](TItem *item) { return item->Pénznem; });
    Bind(kyEdit4, [](TItem *item) { return item->Készpénz->Összeg; });
    Bind(kyEdit5, [](TItem *item) { return item->Készpénz->Szövegesen; });
    Bind(kyEdit6, [](TItem *item) { return item->Készpénz->Pénznem; });
    Bind(kyEdit7, [](TItem *item) { return item->Készpénz->CégbejegyzésigSzolgáltatandóÖsszeg; });
    Bind(kyEdit8,
         [](TItem *item) { return item->Készpénz->CégbejegyzésigSzolgáltatandóSzövegesen; });
    Bind(kyEdit9, [](TItem *item) { return item->Készpénz->CégbejegyzésigSzolgáltatandóPénznem; });
    Bind(kyCheckTextGroup1, [](TItem *item) { return item->Készpénz->SzolgáltatásMódja1; });
    Bind(kyCheckTextGroup2, [](TItem *item) { return item->Készpénz->SzolgáltatásMódja2; });
    Bind(kyEdit10, [](TItem *item) { return item->Készpénz->RendelkezésreBocsátásIdeje; });
    Container(kyRepeatStripeContainer1, design,
              [](TItem *item) { return item->NemPénzbeliHozzájárulás; });

    // The two ways of paying exclude each other, though each has its own element.
    kyCheckText1->SetOnClick([this](QObject *) {
        if (kyCheckText1->Checked() && kyCheckText2->Checked())
            kyCheckText2->SetChecked(false);
    });
    // The mirror of the handler above. Unticking a box does not tick the other, so both may be
    // clear. If SetChecked(false) were to run the other box's handler, that one would find its own
    // box unticked and do nothing, so the two cannot chase each other.
    kyCheckText2->SetOnClick([this](QObject *) {
        if (kyCheckText2->Checked() && kyCheckText1->Checked())
            kyCheckText1->SetChecked(false);
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            // The element is asked for at the click, not remembered from construction, so the
            // picker works on the item the row holds at that moment. A row without one ignores the
            // click.
            if (TItem *item = Element())
                LaunchSimpleMemberPicker(this, item, kyMemo1);
        });
    });
}

// Puts the member's number into the three captions: "3" gives "3. ", "3.1. ..." and "3.2. ...".
// The number's text is used as it stands, without conversion. The one-member form keeps the "1."
// set by the constructor, as does a row without an element or number.
void TkySZMRS_tagok_torzsbeteje::UpdateSorszám()
{
    TAlrovat_TagokTörzsbetétje *item = Element();
    if (FOneMember || !item || !item->Sorszám())
        return;
    const QString n = item->Sorszám()->XMLNode().text().trimmed();
    kyLabelPoint->setText(n + u". "_s);
    kyLabelPoint->adjustSize();
    FPoint1->setText(n + u".1. A tag törzsbetétjének mértéke "_s);
    FPoint1->adjustSize();
    FPoint2->setText(n + u".2. A tag törzsbetétjének összetétele "_s);
    FPoint2->adjustSize();
}

TkySZMRS_tagok_torzsbeteje_kft::TkySZMRS_tagok_torzsbeteje_kft(QWidget *parent)
    : TkySZMRS_tagok_torzsbeteje(parent, false)
{}

TkySZMRS_tagok_torzsbeteje_egysz_kft::TkySZMRS_tagok_torzsbeteje_egysz_kft(QWidget *parent)
    : TkySZMRS_tagok_torzsbeteje(parent, true)
{}

// ---- the members' contributions -----------------------------------------------------------------

TkySZM_tag_torzsbetetje::TkySZM_tag_torzsbetetje(QWidget *parent, bool oneMember)
    : TkySZMFrame<TSZMRovat>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    TkyRepeatStripe *design =
        oneMember ? static_cast<TkyRepeatStripe *>(
                        new TkySZMRS_tagok_torzsbeteje_egysz_kft(kyRepeatStripeContainer1))
                  : new TkySZMRS_tagok_torzsbeteje_kft(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(0, 0, design->width(), design->height());
    resize(design->width() + 20, design->height() + 8);
    // The selector returns the section itself, so the members' rows are bound directly to it and
    // not to a child element as in the nested list. Of the arguments after it only the last
    // depends on the form: 1 for one member, 0 otherwise.
    Container(
        kyRepeatStripeContainer1, design, [](TSZMRovat *section) { return section; }, 1, false,
        oneMember ? 1 : 0);
}

TkySZM_tag_torzsbetetje_kft::TkySZM_tag_torzsbetetje_kft(QWidget *parent)
    : TkySZM_tag_torzsbetetje(parent, false)
{}

// The flag passes down from here: this chapter creates the one-member row, which in turn creates
// the one-member contribution row.
TkySZM_tag_torzsbetetje_egysz_kft::TkySZM_tag_torzsbetetje_egysz_kft(QWidget *parent)
    : TkySZM_tag_torzsbetetje(parent, true)
{}

} // namespace contract

#include "moc_torzstoke.cpp"
