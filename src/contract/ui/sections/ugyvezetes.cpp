/*
 * Builds the form sections that record who manages and represents a company: the directors of a
 * Kft or an Ec, and the entitled partners of a Bt or a Kkt. Each constructor lays its controls out
 * from top to bottom with a running y, which the helpers move below whatever they place, and ties
 * each control to an element of the model through a small accessor function. The director sections
 * and the partnership chapters keep their lists in repeat containers, whose size comes from a
 * design row built first. The two partnership chapters share one template for their first four
 * options, and the Bt's constructor then adds a fifth. Setting the item number, the firm picker's
 * answer and the node handler of a name frame run later, on rows that are already built.
 */
#include "contract/ui/sections/ugyvezetes.h"

#include "contract/ui/launchers.h"
#include "contract/ui/sections/clauserules.h"
#include "contract/ui/sections/tagok.h"
#include "contract/ui/szmdesign.h"
#include "contract/ui/szmnev.h"
#include "contract/ui/szmpickers.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/modalrun.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kUgyvezetesRowWidth = 650;
constexpr int kUgyvezetesFrameWidth = kPointText + kPointWidth + 30;
// The partnerships' chapter: its width, where its lists of entitled partners start, and how wide
// their rows are to end at the chapter's edge.
constexpr int kPartnershipWidth = kUgyvezetesFrameWidth + 40;
constexpr int kPartnerListLeft = kPointText + 20;
// With the two constants above this comes to kPointWidth + 50: the chapter is kPointText +
// kPointWidth + 70 wide and the list starts at kPointText + 20. Changing either constant moves the
// rows' right edge along with the chapter's.
constexpr int kPartnerRowWidth = kPartnershipWidth - kPartnerListLeft;

// The inline options of the kind of the legal relationship, then " látja el.".
TkyCheckTextGroup *RelationshipOptions(QWidget *parent, int x, int &y, const char *groupName,
                                       const QString &prefix = {})
{
    // Without a prefix the two options get fixed object names, which is enough for a row holding
    // one such group. A chapter holds several groups, so it passes a prefix: "kyCheckTextGroup2"
    // gives "kyCheckTextGroup2a" and "kyCheckTextGroup2b".
    const QString a = prefix.isEmpty() ? u"kyCheckTextMb"_s : prefix + u"a"_s;
    const QString b = prefix.isEmpty() ? u"kyCheckTextMv"_s : prefix + u"b"_s;
    // The pointers made by qPrintable(a) and qPrintable(b) live only until the end of this
    // statement, so the names cannot be kept as bare pointers for later use.
    TkyCheckTextGroup *group =
        OptionGroup(parent,
                    {{u"megbízási jogviszonyban/"_s, u"megbízási jogviszonyban"_s, qPrintable(a)},
                     {u"munkaviszonyban"_s, u"munkaviszonyban"_s, qPrintable(b)}},
                    x, y, 220, groupName);
    // findChildren returns the check texts of the whole parent, including those of its other
    // groups, so the group is compared before numbering is switched off. Without the test the
    // chapter's own lettered options would lose their letters too.
    for (TkyCheckText *option : parent->findChildren<TkyCheckText *>())
        if (option->CheckTextGroup() == group)
            option->SetNumbered(false);
    // The group has already moved y below itself, so the closing words go back up by 24 to stand
    // beside the options, 4 pixels right of the 220 wide group. y then continues below those
    // words.
    y = InlineText(parent, u" látja el."_s, x + 224, y - 24)->geometry().bottom() + 8;
    return group;
}

// The name frame of an entitled partner: the member picker, the item to find the template.
TkySZM_nev *PartnerName(QWidget *parent, int y)
{
    auto *name = new TkySZM_nev(parent);
    name->setObjectName(u"kySZM_nev1"_s);
    name->move(0, y);
    PickMembers(name);
    return name;
}

} // namespace

// ---- managing directors -------------------------------------------------------------------------

TkySZMRS_ugyvezeto_kft::TkySZMRS_ugyvezeto_kft(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_TársaságÜgyvezetője>(parent)
{
    // This text is the title until an item is bound; UpdateSorszám then replaces it with the
    // item's own number. The hint's x of 0 is provisional as well, since the same method moves it
    // to the end of the title.
    kyLabel1 =
        InlineText(this, u"1. A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s, 0,
                   0, "kyLabel1");
    kyInfo1 = Hint(
        this, {u"Az ügyvezető személyétől függően az a) vagy a b) alpontot kell kitölteni. "_s}, 0,
        2);
    int y = DeedLabel(this, u"a) Természetes személy ügyvezető adatai: "_s, 0, 26, 400)
                ->geometry()
                .bottom() +
            4;
    kySZM_nev_cim1 = NameAndAddress(this, y, "kySZM_nev_cim1", u"aa) Név "_s, u"ab) Lakcím "_s);
    y = DeedLabel(this, u"b) A nem természetes személy ügyvezető adatai: "_s, 0, y, 400)
            ->geometry()
            .bottom() +
        4;
    // CaptionedEdit moves y to the next line, so the top of this one is kept for the picker button
    // that belongs to the same caption. numberTop, termTop, startTop, endTop and kindTop serve
    // their hints in the same way.
    const int firmTop = y;
    kyEdit3 = CaptionedEdit(this, u"ba) Elnevezés"_s, y, "kyEdit3");
    Button1 = PickerButtonOverCaption(this, u"ba) Elnevezés"_s, firmTop);
    const int numberTop = y;
    // The number's edit leaves room for its hint within the row.
    kyEdit4 = CaptionedEdit(this, u"bb) Nyilvántartási szám "_s, y, "kyEdit4", 350);
    // 356 is the edit's width of 350 plus a gap of 6. The date edits below follow the same sum:
    // 110 wide, with the hint at 116. A new edit width needs its hint's offset changed with it.
    Hint(this, {u"Cég esetén cégjegyzékszám "_s}, kCaptionColumn + 356, numberTop + 2);
    kySZM_Address_field1 =
        Beside(this, u"bc) Székhely "_s, new TkySZM_Address_field(this), y, 370, 27);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    kySZM_nev_cim2 =
        NameAndAddress(this, y, "kySZM_nev_cim2", u"bd) Képviseletére jogosult neve "_s,
                       u"be) Képviseletére jogosult lakcíme "_s);

    const int termTop = y;
    y = DeedLabel(this, u"c) Az ügyvezetői megbízatás "_s, 0, y, 400)->geometry().bottom() + 3;
    Hint(this, {u"Valamelyik pont jelölendő "_s}, 404, termTop + 2);
    kyCheckTextGroup1 =
        OptionGroup(this,
                    {{u"határozott időre szól. "_s, u"határozott időre,"_s, "kyCheckTextCa"},
                     {u"határozatlan időre szól. "_s, u"határozatlan időre"_s, "kyCheckTextCb"}},
                    20, y, 500, "kyCheckTextGroup1");
    // The prefix turns the options' letters into ca) and cb), to match the heading c). The hint
    // beside e) refers to ca) by name, so the prefix and the order of the two options must stay in
    // step with that text.
    kyCheckTextGroup1->SetNumberingPreFix(u"c"_s);
    const int startTop = y;
    kyEdit1 = CaptionedEdit(this, u"d) A megbízatás kezdő időpontja "_s, y, "kyEdit1", 110);
    Hint(this, {u"Kitöltése kötelező "_s}, kCaptionColumn + 116, startTop + 2);
    const int endTop = y;
    kyEdit2 = CaptionedEdit(this, u"e) A megbízatás lejárta "_s, y, "kyEdit2", 110);
    Hint(this, {u"A XII. pont 1. alpont c) pont ca) alpontja jelölése esetén kitöltendő. "_s},
         kCaptionColumn + 116, endTop + 2);
    const int kindTop = y;
    y = DeedLabel(this, u"f) A vezető tisztségviselő a társaság ügyvezetését "_s, 0, y, 400)
            ->geometry()
            .bottom() +
        3;
    Hint(this, {u"Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő "_s}, 404,
         kindTop + 2);
    kyCheckTextGroup2 = OptionGroup(
        this,
        {{u"megbízási jogviszonyban látja el. "_s, u"megbízási jogviszonyban"_s, "kyCheckTextFa"},
         {u"munkaviszonyban látja el."_s, u"munkaviszonyban"_s, "kyCheckTextFb"}},
        20, y, 500, "kyCheckTextGroup2");
    kyCheckTextGroup2->SetNumberingPreFix(u"f"_s);
    resize(kUgyvezetesRowWidth, y + 8);
    // Called here so that the hint already stands next to the title while the row has no item.
    // Inside the constructor the call reaches this class's own version, and it needs kyLabel1 and
    // kyInfo1 to exist.
    UpdateSorszám();

    using TDirector = TAlrovat_TársaságÜgyvezetője;
    // Each accessor receives the director as its argument, so no item is needed while the row is
    // being built. The natural person is bound as a whole through a person element.
    BindPerson(kySZM_nev_cim1, [](TDirector *d) { return d->SzemélyMutató; });
    Bind(kyEdit3, [](TDirector *d) { return d->CégAzonosító->Név; });
    Bind(kyEdit4, [](TDirector *d) { return d->CégAzonosító->Cégjegyzékszám; });
    BindAddress(kySZM_Address_field1, [](TDirector *d) { return d->CégAzonosító->TagoltCím; });
    // The representative's frame is bound in two parts, unlike the person above: the name and the
    // address are separate elements reached through Representative, starting from the firm's
    // identification.
    Bind(kySZM_nev_cim2->kyEdit1,
         [](TDirector *d) { return Representative(d->CégAzonosító)->Név; });
    BindAddress(kySZM_nev_cim2->kySZM_Address_field1,
                [](TDirector *d) { return Representative(d->CégAzonosító)->TagoltCím; });
    Bind(kyCheckTextGroup1, [](TDirector *d) { return d->MegbízásIdeje->Érték; });
    Bind(kyEdit1, [](TDirector *d) { return d->MegbízásIdeje->Kezdete; });
    Bind(kyEdit2, [](TDirector *d) { return d->MegbízásIdeje->Vége; });
    Bind(kyCheckTextGroup2, [](TDirector *d) { return d->MegbízásMódja; });

    // A click does nothing while the row has no item. Otherwise the picker is started with the
    // address element of the firm, and its result comes back through the callback into
    // AssignFromFirmPicker.
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            if (TDirector *director = Element())
                LaunchFirmPicker(
                    this, director->CégAzonosító->TagoltCím,
                    [this](TkySZMFirmPicker &picker) { AssignFromFirmPicker(picker); });
        });
    });
}

// Rewrites the title from the item's number, so a number text of "2" gives a title starting with
// "2. A társaság". Without an item the old text stays, but the label is still fitted and the hint
// placed.
void TkySZMRS_ugyvezeto_kft::UpdateSorszám()
{
    if (TAlrovat_TársaságÜgyvezetője *item = Element())
        kyLabel1->setText(item->Sorszám()->XMLNode().text() +
                          u". A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s);
    kyLabel1->adjustSize();
    // The label must be fitted first, because the hint is placed from its new right edge.
    // QRect::right() is the last pixel inside, hence the + 1, and 3 is the gap: a label 400 wide
    // at 0 has right() 399 and puts the hint at 403.
    kyInfo1->move(kyLabel1->geometry().right() + 1 + 3, kyInfo1->y());
}

void TkySZMRS_ugyvezeto_kft::AssignFromFirmPicker(TkySZMFirmPicker &picker)
{
    // The choice goes into the firm's name, register number and seat controls. The
    // representative's frame is not handed over, so its name and address are not part of this
    // step.
    ApplyFirmChoice(picker, kyEdit3, kyEdit4, kySZM_Address_field1);
}

TkySZMRS_ugyvezeto_ec::TkySZMRS_ugyvezeto_ec(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_TársaságÜgyvezetője>(parent)
{
    int y = 2;
    kySZM_nev_cim1 = NameAndAddress(this, y, "kySZM_nev_cim1", u"Név:"_s, u"Lakcím:"_s);
    // The row's right end is left free for the row buttons, so the name frame is narrower than the
    // row by their width.
    kySZM_nev_cim1->SetWidth(kUgyvezetesRowWidth - kRowButtonsWidth);
    // The term reads as one sentence across three controls: these opening words, the two options,
    // and the closing "szól." below them. The pieces have to stay in this order to make sense on
    // screen.
    y = InlineText(this, u"A megbízatás"_s, 0, y)->geometry().bottom() + 3;
    kyCheckTextGroup1 =
        OptionGroup(this,
                    {{u"határozott időre,"_s, u"határozott időre,"_s, "kyCheckTextA"},
                     {u"határozatlan időre"_s, u"határozatlan időre"_s, "kyCheckTextB"}},
                    20, y, 300, "kyCheckTextGroup1");
    y = InlineText(this, u"szól."_s, 20, y)->geometry().bottom() + 6;
    kyEdit1 = CaptionedEdit(this, u"A megbízatás kezdő időpontja:"_s, y, "kyEdit1", 110);
    kyEdit2 = CaptionedEdit(this, u"A megbízatás lejárta:"_s, y, "kyEdit2", 110);
    y = InlineText(this, u"A vezető tisztségviselő a társaság ügyvezetését"_s, 0, y)
            ->geometry()
            .bottom() +
        3;
    kyCheckTextGroup2 = RelationshipOptions(this, 20, y, "kyCheckTextGroup2");
    resize(kUgyvezetesRowWidth, y + 4);

    using TDirector = TAlrovat_TársaságÜgyvezetője;
    BindPerson(kySZM_nev_cim1, [](TDirector *d) { return d->SzemélyMutató; });
    Bind(kyCheckTextGroup1, [](TDirector *d) { return d->MegbízásIdeje->Érték; });
    Bind(kyEdit1, [](TDirector *d) { return d->MegbízásIdeje->Kezdete; });
    Bind(kyEdit2, [](TDirector *d) { return d->MegbízásIdeje->Vége; });
    Bind(kyCheckTextGroup2, [](TDirector *d) { return d->MegbízásMódja; });
}

TkySZM_ugyvezeto::TkySZM_ugyvezeto(QWidget *parent, bool ec)
    : TkySZMFrame<TSZMRovat>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    int y = 0;
    if (ec)
        y = Point(this, u"6.1."_s,
                  u"Az egyéni cég ügyvezetésére és képviseletére jogosult ügyvezető:"_s, y);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The two row classes are unrelated pointer types to the conditional operator, so one branch
    // is cast to the common base and the other then converts by itself. The design row is made
    // before the container is sized because the container takes its width and height from it.
    TkyRepeatStripe *design =
        ec ? static_cast<TkyRepeatStripe *>(new TkySZMRS_ugyvezeto_ec(kyRepeatStripeContainer1))
           : new TkySZMRS_ugyvezeto_kft(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(ec ? kPointText : 0, y, design->width(),
                                          design->height());
    // The frame is never narrower than the chapter width, but grows if the row needs more. For the
    // Kft the row starts at 0 and is 650 wide, so right() is 649 and the second value is 679.
    resize(std::max(kUgyvezetesFrameWidth, kyRepeatStripeContainer1->geometry().right() + 30),
           kyRepeatStripeContainer1->geometry().bottom() + 8);
    // The section itself is the list the container repeats over, so the accessor returns its
    // argument unchanged.
    Container(kyRepeatStripeContainer1, design, [](TSZMRovat *section) { return section; });
}

TkySZM_ugyvezeto_kft::TkySZM_ugyvezeto_kft(QWidget *parent)
    : TkySZM_ugyvezeto(parent, false)
{}

TkySZM_ugyvezeto_ec::TkySZM_ugyvezeto_ec(QWidget *parent)
    : TkySZM_ugyvezeto(parent, true)
{}

// ---- the partnerships' rows ---------------------------------------------------------------------

namespace {

// The controls both partner rows share, bound to the item's elements; the next free top.
template<class Row, class Item>
int BuildPartnerRow(Row *row, Item *)
{
    // Only places the controls. Each row's constructor binds them afterwards with accessors for
    // its own item type, and continues its layout from the returned y.
    int y = 2;
    row->kySZM_nev1 = PartnerName(row, y);
    row->kySZM_nev1->SetWidth(kPartnerRowWidth - kRowButtonsWidth);
    y = row->kySZM_nev1->geometry().bottom() + 6;
    y = DeedLabel(row, u"A jogi személy tag által kijelölt természetes személy:"_s, 0, y, 500)
            ->geometry()
            .bottom() +
        3;
    row->kySZM_nev_cim1 = NameAndAddress(row, y, "kySZM_nev_cim1", u"Név:"_s, u"Lakcím:"_s, 20);
    // This frame starts 20 further right than the name frame above, so it is 20 narrower and both
    // end at the same edge, just before the row buttons.
    row->kySZM_nev_cim1->SetWidth(kPartnerRowWidth - kRowButtonsWidth - 20);
    row->kyEdit1 = CaptionedEdit(row, u"A jogviszony kezdete: "_s, y, "kyEdit1", 110);
    return y;
}

} // namespace

TkySZMRS_uzletvezetes_korlatozas_nelkul::TkySZMRS_uzletvezetes_korlatozas_nelkul(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_IdőbeliKorlátozásNélkülJogosultak>(parent)
{
    using TItem = TAlrovat_IdőbeliKorlátozásNélkülJogosultak;
    int y = BuildPartnerRow(this, static_cast<TItem *>(nullptr));
    y = InlineText(this, u"A vezető tisztségviselő a társaság ügyvezetését"_s, 0, y)
            ->geometry()
            .bottom() +
        3;
    kyCheckTextGroup1 = RelationshipOptions(this, 20, y, "kyCheckTextGroup1");
    resize(kPartnerRowWidth, y + 4);
    Bind(kySZM_nev1->kyEdit1, [](TItem *i) { return i->Név; });
    BindPerson(kySZM_nev_cim1, [](TItem *i) { return i->KijelöltTermészetesSzemély; });
    Bind(kyEdit1, [](TItem *i) { return i->JogviszonyKezdete; });
    Bind(kyCheckTextGroup1, [](TItem *i) { return i->MegbízásMódja; });
}

// Runs for the item being bound. The name edit is bound to the Név element alone, while the name
// frame itself needs the whole item as its node handler, and that can only be given once there is
// an item.
void TkySZMRS_uzletvezetes_korlatozas_nelkul::AfterBinding(
    TAlrovat_IdőbeliKorlátozásNélkülJogosultak *item)
{
    kySZM_nev1->SetNodeHandler(item);
}

TkySZMRS_uzletvezetes_hatarozott_ideig::TkySZMRS_uzletvezetes_hatarozott_ideig(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_HatározottIdeigJogosultak>(parent)
{
    using TItem = TAlrovat_HatározottIdeigJogosultak;
    int y = BuildPartnerRow(this, static_cast<TItem *>(nullptr));
    // The end date has to come directly after the start date that BuildPartnerRow placed last.
    // That is why the relationship options are added by each row's constructor and not by the
    // shared function.
    kyEdit2 = CaptionedEdit(this, u"A jogviszony vége: "_s, y, "kyEdit2", 110);
    y = InlineText(this, u"A vezető tisztségviselő a társaság ügyvezetését"_s, 0, y)
            ->geometry()
            .bottom() +
        3;
    kyCheckTextGroup1 = RelationshipOptions(this, 20, y, "kyCheckTextGroup1");
    resize(kPartnerRowWidth, y + 4);
    Bind(kySZM_nev1->kyEdit1, [](TItem *i) { return i->Név; });
    BindPerson(kySZM_nev_cim1, [](TItem *i) { return i->KijelöltTermészetesSzemély; });
    Bind(kyEdit1, [](TItem *i) { return i->JogviszonyKezdete; });
    Bind(kyEdit2, [](TItem *i) { return i->JogviszonyVége; });
    Bind(kyCheckTextGroup1, [](TItem *i) { return i->MegbízásMódja; });
}

void TkySZMRS_uzletvezetes_hatarozott_ideig::AfterBinding(TAlrovat_HatározottIdeigJogosultak *item)
{
    kySZM_nev1->SetNodeHandler(item);
}

// ---- the partnerships' chapters -----------------------------------------------------------------

template<class E>
TkySZM_uzletvezetes_kepviselet<E>::TkySZM_uzletvezetes_kepviselet(QWidget *parent, bool bt)
    : TkySZMFrame<E>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
    , kyRepeatStripeContainer2(new TkyRepeatStripeContainer(this))
{
    // The base constructor only creates the two containers. They get their place, design rows and
    // bindings in BuildOptionsAToD, which a derived constructor must call; that call also carries
    // the flag that selects the wording.
    Q_UNUSED(bt);
}

// Puts the lead-in words at x and the options 20 further in, leaving y below the closing words.
// The group's name doubles as the prefix of its options' names, so the groups of one chapter do
// not share option names.
template<class E>
TkyCheckTextGroup *TkySZM_uzletvezetes_kepviselet<E>::Relationship(int x, int &y,
                                                                   const char *groupName)
{
    y = InlineText(this, u"A vezető tisztségviselő a társaság ügyvezetését"_s, x, y)
            ->geometry()
            .bottom() +
        3;
    return RelationshipOptions(this, x + 20, y, groupName, QString::fromLatin1(groupName));
}

// FNév is set by the Bt's constructor alone. The Kkt's chapter has no single named partner, and
// the null test skips this step there.
template<class E>
void TkySZM_uzletvezetes_kepviselet<E>::AssignMore(E *element)
{
    // The name frame of e) finds the template through the whole management element.
    if (FNév)
        FNév->SetNodeHandler(element);
}

namespace {

// The wording of the options; the Kkt says "tag" where the Bt says "beltag", and has no e).
struct TManagementWording
{
    // The values are filled in by position, so the order of the members must match the order of
    // the returned lists below.
    TOption A, B, C, D;
};

TManagementWording ManagementWording(bool bt)
{
    if (bt)
        return {{u"minden beltag időbeli korlátozás nélkül jogosult."_s,
                 u"minden beltag időbeli korlátozás nélkül jogosult,"_s, "kyCheckTextA"},
                {u"az alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül "
                 u"jogosult(ak):"_s,
                 u"az alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül "
                 u"jogosult(ak):"_s,
                 "kyCheckTextB"},
                {u"minden beltag határozott ideig jogosult,"_s,
                 u"minden beltag határozott ideig jogosult,"_s, "kyCheckTextC"},
                {u"az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"_s,
                 u"az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"_s,
                 "kyCheckTextD"}};
    // In both wordings only option A has two different texts, one ending in a full stop and the
    // other in a comma. The other options repeat the same text twice, so a change of wording has
    // to be made in both places.
    return {{u"minden tag időbeli korlátozás nélkül jogosult."_s,
             u"minden tag időbeli korlátozás nélkül jogosult,"_s, "kyCheckTextA"},
            {u"az alábbi tag(ok) időbeli korlátozás nélkül jogosult(ak):"_s,
             u"az alábbi tag(ok) időbeli korlátozás nélkül jogosult(ak):"_s, "kyCheckTextB"},
            {u"minden tag határozott ideig jogosult"_s, u"minden tag határozott ideig jogosult"_s,
             "kyCheckTextC"},
            {u"az alábbi tag(ok) határozott ideig jogosult(ak):"_s,
             u"az alábbi tag(ok) határozott ideig jogosult(ak):"_s, "kyCheckTextD"}};
}

// One option of group, on its own at y (its letter follows the group's order); y moves below.
TkyCheckText *OptionAt(QWidget *frame, TkyCheckTextGroup *group, const TOption &option, int &y,
                       bool mayBreak)
{
    // Options are made one at a time here because dates, lists and relationship groups stand
    // between them. The caption and the width are set before the automatic height, and y is read
    // last, so a caption that wraps pushes the next control down. At y 100 with a height of 20,
    // bottom() is 119 and the next control starts at 123.
    auto *check = new TkyCheckText(frame);
    check->setObjectName(QString::fromLatin1(option.Name));
    check->SetCaption(option.Caption);
    check->SetTxtChecked(option.Value);
    check->setGeometry(kPointText, y, kPointWidth, 20);
    check->SetAutoHeight(true);
    check->SetCheckTextGroup(group);
    if (mayBreak)
        MightBreakBefore(check);
    y = check->geometry().bottom() + 4;
    return check;
}

// A container at y with its design row; y moves below it.
TkyRepeatStripeContainer *PlaceUgyvezetesContainer(TkyRepeatStripeContainer *container,
                                                   TkyRepeatStripe *design, const char *name,
                                                   int &y)
{
    // The design row must already be a child of the container, as it is when constructed with the
    // container as its parent: BuildOptionsAToD later looks it up there. The container starts at
    // the design row's size.
    container->setObjectName(QString::fromLatin1(name));
    container->setGeometry(kPartnerListLeft, y, design->width(), design->height());
    y = container->geometry().bottom() + 6;
    return container;
}

} // namespace

template<class E>
template<class FixedTerm>
auto TkySZM_uzletvezetes_kepviselet<E>::BuildOptionsAToD(bool bt, const char *aStart,
                                                         const char *cStart, const char *cEnd,
                                                         FixedTerm fixedTerm, int &y)
    -> TOptionsAToD
{
    const TManagementWording w = ManagementWording(bt);
    // Collects the edits and groups that the two chapters keep under different member names, so
    // that each constructor can store them in its own members.
    TOptionsAToD o;
    // This sets y before anything reads it, so the caller's value does not matter. On return y is
    // the first free position below option D.
    y = Paragraph(this, u"A társaság ügyvezetésére és képviseletére"_s, 0, 3);
    kyCheckTextGroup1 = new TkyCheckTextGroup(this);
    kyCheckTextGroup1->setObjectName(u"kyCheckTextGroup1"_s);
    // The options take their letters from the order in which they join the group, so these calls
    // must stay in the order A, B, C, D. The first follows directly on the opening paragraph and
    // is therefore the one that is not marked as a possible page break.
    OptionAt(this, kyCheckTextGroup1, w.A, y, false);
    const int x = kPartnerListLeft;
    o.AStart = CaptionedEdit(this, u"A jogviszony kezdete: "_s, y, aStart, 110);
    o.ARelationship = Relationship(x, y, "kyCheckTextGroup2");

    OptionAt(this, kyCheckTextGroup1, w.B, y, true);
    PlaceUgyvezetesContainer(kyRepeatStripeContainer1,
                             new TkySZMRS_uzletvezetes_korlatozas_nelkul(kyRepeatStripeContainer1),
                             "kyRepeatStripeContainer1", y);

    OptionAt(this, kyCheckTextGroup1, w.C, y, true);
    o.CStart = CaptionedEdit(this, u"A jogviszony kezdete: "_s, y, cStart, 110);
    o.CEnd = CaptionedEdit(this, u"A jogviszony vége: "_s, y, cEnd, 110);
    o.CRelationship = Relationship(x, y, "kyCheckTextGroup3");

    OptionAt(this, kyCheckTextGroup1, w.D, y, true);
    PlaceUgyvezetesContainer(kyRepeatStripeContainer2,
                             new TkySZMRS_uzletvezetes_hatarozott_ideig(kyRepeatStripeContainer2),
                             "kyRepeatStripeContainer2", y);

    // The base class depends on E, so its members are found only through this->; an unqualified
    // Bind or Container would not be looked up there.
    this->Bind(kyCheckTextGroup1, [](E *m) { return m->Érték; });
    this->Bind(o.AStart,
               [](E *m) { return m->MindenTagKorlátozásNélkülJogosult->JogviszonyKezdete; });
    this->Bind(o.ARelationship,
               [](E *m) { return m->MindenTagKorlátozásNélkülJogosult->MegbízásMódja; });
    // The element for "all partners for a fixed term" has a different name in the two
    // partnerships, so the caller supplies the accessor. It is captured by copy because the
    // bindings outlive this function.
    this->Bind(o.CStart, [fixedTerm](E *m) { return fixedTerm(m)->JogviszonyKezdete; });
    this->Bind(o.CEnd, [fixedTerm](E *m) { return fixedTerm(m)->JogviszonyVége; });
    this->Bind(o.CRelationship, [fixedTerm](E *m) { return fixedTerm(m)->MegbízásMódja; });
    // Finds the design row that was created inside the container a few steps earlier. The lookup
    // takes a row by type alone, so it has to happen while the design row is the only repeat
    // stripe in there.
    this->Container(kyRepeatStripeContainer1,
                    kyRepeatStripeContainer1->findChild<TkyRepeatStripe *>(),
                    [](E *m) { return m->IdőbeliKorlátozásNélkülJogosultak; });
    this->Container(kyRepeatStripeContainer2,
                    kyRepeatStripeContainer2->findChild<TkyRepeatStripe *>(),
                    [](E *m) { return m->HatározottIdeigJogosultak; });
    return o;
}

TkySZM_uzletvezetes_kepviselet_bt::TkySZM_uzletvezetes_kepviselet_bt(QWidget *parent)
    : TkySZM_uzletvezetes_kepviselet<TBetétiTársaságÜzletvezetésKépviselet>(parent, true)
{
    using TM = TBetétiTársaságÜzletvezetésKépviselet;
    int y = 0;
    // The names are given in the order A's start, C's start, C's end, which for the Bt is kyEdit3,
    // kyEdit2, kyEdit4. The members assigned below have to match these object names.
    const TOptionsAToD o = BuildOptionsAToD(
        true, "kyEdit3", "kyEdit2", "kyEdit4",
        [](TM *m) { return m->MindenBeltagHatározottIdeigJogosult; }, y);
    kyEdit3 = o.AStart;
    kyCheckTextGroup2 = o.ARelationship;
    kyEdit2 = o.CStart;
    kyEdit4 = o.CEnd;
    kyCheckTextGroup3 = o.CRelationship;

    const int x = kPartnerListLeft;
    // Joining the group after the four shared options makes this one e).
    OptionAt(this, kyCheckTextGroup1,
             {u"az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, időbeli "
              u"korlátozás nélkül jogosult:"_s,
              u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli "
              u"korlátozás nélkül jogosult:"_s,
              "kyCheckTextE"},
             y, true);
    kySZM_nev1 = PartnerName(this, y);
    // PartnerName places the frame at the left edge, which suits a row, so the chapter moves it to
    // the partners' indent. The width of kPartnershipWidth - x then ends it exactly at the
    // chapter's edge.
    kySZM_nev1->move(x, y);
    kySZM_nev1->SetWidth(kPartnershipWidth - x);
    // Storing the frame here is what makes AssignMore hand it the management element.
    FNév = kySZM_nev1;
    y = kySZM_nev1->geometry().bottom() + 6;
    y = DeedLabel(this, u"A jogi személy tag által kijelölt természetes személy:"_s, x, y, 500)
            ->geometry()
            .bottom() +
        3;
    kySZM_nev_cim1 = NameAndAddress(this, y, "kySZM_nev_cim1", u"Név:"_s, u"Lakcím:"_s, x);
    kySZM_nev_cim1->SetWidth(kPartnershipWidth - x);
    kyEdit7 = CaptionedEdit(this, u"A jogviszony kezdete: "_s, y, "kyEdit7", 110);
    kyCheckTextGroup4 = Relationship(x, y, "kyCheckTextGroup4");
    resize(kPartnershipWidth, y + 6);

    // The four bindings of e) all go through the same single-partner element, including the person
    // a legal entity has appointed.
    Bind(kySZM_nev1->kyEdit1, [](TM *m) { return m->IdőbeliKorlátozásNélkülJogosultSzemély->Név; });
    BindPerson(kySZM_nev_cim1, [](TM *m) {
        return m->IdőbeliKorlátozásNélkülJogosultSzemély->KijelöltTermészetesSzemély;
    });
    Bind(kyEdit7,
         [](TM *m) { return m->IdőbeliKorlátozásNélkülJogosultSzemély->JogviszonyKezdete; });
    Bind(kyCheckTextGroup4,
         [](TM *m) { return m->IdőbeliKorlátozásNélkülJogosultSzemély->MegbízásMódja; });
}

TkySZM_uzletvezetes_kepviselet_kkt::TkySZM_uzletvezetes_kepviselet_kkt(QWidget *parent)
    : TkySZM_uzletvezetes_kepviselet<TKözkeresetiTársaságÜzletvezetésKépviselet>(parent, false)
{
    using TM = TKözkeresetiTársaságÜzletvezetésKépviselet;
    int y = 0;
    // The Kkt uses only the four shared options, so its edits are numbered in the order they
    // appear, and the chapter is closed right after the returned y.
    const TOptionsAToD o = BuildOptionsAToD(
        false, "kyEdit1", "kyEdit2", "kyEdit3",
        [](TM *m) { return m->MindenTagHatározottIdeigJogosult; }, y);
    kyEdit1 = o.AStart;
    kyCheckTextGroup2 = o.ARelationship;
    kyEdit2 = o.CStart;
    kyEdit3 = o.CEnd;
    kyCheckTextGroup3 = o.CRelationship;
    resize(kPartnershipWidth, y + 6);
}

// The template's members are defined in this source file, so both chapters are instantiated
// explicitly for code that sees only the header. A further partnership type would need its own
// line here, after the definitions.
template class TkySZM_uzletvezetes_kepviselet<TBetétiTársaságÜzletvezetésKépviselet>;
template class TkySZM_uzletvezetes_kepviselet<TKözkeresetiTársaságÜzletvezetésKépviselet>;

} // namespace contract

#include "moc_ugyvezetes.cpp"
