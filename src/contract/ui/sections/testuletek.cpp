/*
 * Lays out the deed's chapters on the supervisory board, the board of directors and the chief
 * executive, and binds their controls to the contract model. Each constructor works down the page
 * with a cursor y: a helper places a control and moves y below it, so the order of the statements
 * is the order on paper. When the layout is done the widget takes its size from the last y or the
 * last control, and then the Bind calls tie each control to a field of the bound item. A chapter
 * repeats its members through a container that is sized from one design row. The concrete classes
 * at the end of each part only choose wording, chapter number and row class through constructor
 * arguments.
 */
#include "contract/ui/sections/testuletek.h"

#include "contract/ui/launchers.h"
#include "contract/ui/szmpickers.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/modalrun.h"
#include "framework/paper/pagedesign.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// Numbers stand in a column 50 wide and texts start right of it. A member's row is wider than a
// text, so the frames below are 50 + 660 + 10 = 720 wide.
constexpr int kTestuletekPoint = 50;
constexpr int kTestuletekWidth = 600;
constexpr int kTestuletekRowWidth = 660;

// The mandate's period: the Kft's captions end the sentence themselves.
TkyCheckTextGroup *Mandate(QWidget *row, int &y, bool kft, const QString &fixedValue)
{
    // In the Kft wording each option already ends with "szól.", so nothing follows the group. In
    // the other wording the options stand between two labels, "A megbízatás" above and "szól."
    // below.
    if (kft) {
        y = DeedLabel(row, u"c) A felügyelőbizottsági megbízatás "_s, 0, y, 400)
                ->geometry()
                .bottom() +
            2;
        // Each option has its caption, the value it stands for and its object name. Caption and
        // value differ here: the caption closes the sentence, the value holds only the term. The
        // value for a fixed term comes from the caller.
        TkyCheckTextGroup *group = OptionGroup(
            row,
            {{u"határozott időre szól. "_s, fixedValue, "kyCheckBoxMandate1"},
             {u"határozatlan időre szól. "_s, u"határozatlan időre"_s, "kyCheckBoxMandate2"}},
            20, y, 500, "kyCheckTextGroup1");
        // The prefix ties the options to point c) above them. The hint beside the end date speaks
        // of point ca), so prefix and hint must change together.
        group->SetNumberingPreFix(u"c"_s);
        return group;
    }
    y = DeedLabel(row, u"A megbízatás"_s, 0, y, 400)->geometry().bottom() + 2;
    TkyCheckTextGroup *group =
        OptionGroup(row,
                    {{u"határozott időre"_s, fixedValue, "kyCheckBoxMandate1"},
                     {u"határozatlan időre"_s, u"határozatlan időre"_s, "kyCheckBoxMandate2"}},
                    20, y, 500, "kyCheckTextGroup1");
    // OptionGroup has moved y below its options, so this label lands under them and completes the
    // sentence.
    y = DeedLabel(row, u"szól."_s, 0, y, 400)->geometry().bottom() + 4;
    return group;
}

// Builds one sentence around two options: a label that opens it, the options, and a label that
// closes it. The slash belongs to the first caption only, not to its value. The caller names the
// group, because the member's row and the chief executive's block use different names.
TkyCheckTextGroup *Engagement(QWidget *row, int &y, const char *groupName)
{
    y = DeedLabel(row, u"A vezető tisztségviselő a társaság ügyvezetését"_s, 0, y, 500)
            ->geometry()
            .bottom() +
        2;
    TkyCheckTextGroup *group = OptionGroup(
        row,
        {{u"megbízási jogviszonyban/"_s, u"megbízási jogviszonyban"_s, "kyCheckBoxEngagement1"},
         {u"munkaviszonyban"_s, u"munkaviszonyban"_s, "kyCheckBoxEngagement2"}},
        20, y, 500, groupName);
    y = DeedLabel(row, u" látja el."_s, 0, y, 400)->geometry().bottom() + 4;
    return group;
}

// Places one point and returns the y for what follows it. With a number such as "14.1.", the
// number takes x 0 to 45 and the text starts at 50. With an empty number the text starts at 0,
// since the Kft texts carry their number themselves. The result comes from the text's label alone:
// a text at y 0 with height 20 has its bottom at 19, so the next control goes to 22.
int TestuletekPoint(QWidget *frame, const QString &number, const QString &text, int y)
{
    if (!number.isEmpty())
        MightBreakBefore(DeedLabel(frame, number, 0, y, kTestuletekPoint - 4));
    TkyLabel *label =
        DeedLabel(frame, text, number.isEmpty() ? 0 : kTestuletekPoint, y, kTestuletekWidth);
    MightBreakBefore(label);
    return label->geometry().bottom() + 3;
}

} // namespace

// ---- supervisory board --------------------------------------------------------------------------

TkySZMRS_felugyelobizottsag_tagja::TkySZMRS_felugyelobizottsag_tagja(QWidget *parent)
    : TkySZMRS_felugyelobizottsag_tagja(parent, nullptr)
{}

// Builds both wordings of the row. The Kft rows pass a caption; the public constructor passes null
// and gets the Zrt wording, without the numbered caption, the sub-point letters and the hints.
TkySZMRS_felugyelobizottsag_tagja::TkySZMRS_felugyelobizottsag_tagja(QWidget *parent,
                                                                     const char *caption)
    : TkySZMRowFrame<TAlrovat_FelügyelőBizottságiTag>(parent)
    , FCaption(caption ? QString::fromUtf8(caption) : QString())
{
    // The choice rests on the pointer, not on the text: an empty caption would still give the Kft
    // layout.
    const bool kft = caption != nullptr;
    int y = 2;
    if (kft) {
        // The 1 stands in until UpdateSorszám writes the row's real number. Without word wrap,
        // adjustSize makes the label as wide as its text, which the hint's position relies on: a
        // label from 0 to 199 puts the hint at 203. UpdateSorszám finds that hint by the name
        // kyInfo1.
        kyLabel15 = DeedLabel(this, u"3.1."_s + FCaption, 0, y, 500, "kyLabel15");
        kyLabel15->setWordWrap(false);
        kyLabel15->adjustSize();
        Hint(this,
             {u"A felügyelőbizottsági tag személyétől függően az a) "_s,
              u"vagy a b) pontot kell kitölteni "_s},
             kyLabel15->geometry().right() + 1 + 3, y)
            ->setObjectName(u"kyInfo1"_s);
        y = kyLabel15->geometry().bottom() + 4;
        y = DeedLabel(this, u"a) Természetes személy felügyelőbizottsági tag(ok) adatai: "_s, 0, y,
                      600)
                ->geometry()
                .bottom() +
            3;
    }
    kySZM_nev_cim1 = NameAndAddress(this, y, "kySZM_nev_cim1", kft ? u"aa) Név "_s : u"Név:"_s,
                                    kft ? u"ab) Lakcím "_s : u"Lakcím:"_s);
    if (kft)
        y = DeedLabel(this, u"b) A nem természetes személy felügyelőbizottsági tag(ok) adatai: "_s,
                      0, y, 600)
                ->geometry()
                .bottom() +
            3;
    // The top of the caption is kept because CaptionedEdit moves y on, and the picker's button has
    // to go back up to the caption's line. Both calls get the same caption text.
    const int firmTop = y;
    const QString firmCaption = kft ? u"ba) Elnevezés "_s : u"Cégnév (név):"_s;
    kyEdit3 = CaptionedEdit(this, firmCaption, y, "kyEdit3");
    Button1 = PickerButtonOverCaption(this, firmCaption, firmTop);
    kyEdit4 = CaptionedEdit(this,
                            kft ? u"bb) Nyilvántartási szám (cég esetén cégjegyzékszám) "_s
                                : u"Cégjegyzékszám (nyilvántartási szám):"_s,
                            y, "kyEdit4");
    kySZM_Address_field1 = Beside(this, kft ? u"bc) Székhely "_s : u"Székhely:"_s,
                                  new TkySZM_Address_field(this), y, 370, 27);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    kySZM_nev_cim2 = NameAndAddress(this, y, "kySZM_nev_cim2",
                                    kft ? u"bd) Képviseletére jogosult neve "_s
                                        : u"Képviseletre jogosult neve:"_s,
                                    kft ? u"be) Képviseletére jogosult lakcíme "_s : u"Lakcím:"_s);
    // The three tops are remembered for the Kft hints. Those can be placed only later, because
    // their x comes from the right edge of kyEdit1, which does not exist yet.
    const int mandateTop = y;
    kyCheckTextGroup1 = Mandate(this, y, kft, u"határozott időre,"_s);
    const int startTop = y;
    kyEdit1 = CaptionedEdit(
        this, kft ? u"d) A megbízatás kezdő időpontja "_s : u"A megbízatás kezdő időpontja: "_s, y,
        "kyEdit1", 140);
    const int endTop = y;
    kyEdit2 = CaptionedEdit(this, kft ? u"e) A megbízatás lejárta "_s : u"A megbízatás lejárta: "_s,
                            y, "kyEdit2", 140);
    if (kft) {
        // The mandate's hints stand right of the dates' edits, on the lines they speak of.
        const int hintX = kyEdit1->geometry().right() + 8;
        Hint(this, {u"Valamelyik pont jelölendő "_s}, hintX, mandateTop)
            ->setObjectName(u"kyInfo2"_s);
        Hint(this, {u"Kitöltése kötelező "_s}, hintX, startTop + 2)->setObjectName(u"kyInfo3"_s);
        Hint(
            this,
            {u"A XV. pont 3. alpont 3.1. pont c) alpont ca) pontja jelölése esetén kitöltendő. "_s},
            hintX, endTop + 2)
            ->setObjectName(u"kyInfo4"_s);
    }
    // The height follows from the last y, so a control added to the row must come before this
    // line.
    resize(kTestuletekRowWidth, y + 4);

    using TItem = TAlrovat_FelügyelőBizottságiTag;
    // The lambdas only say where a field lies within an item. They capture no item, so the same
    // bindings serve whichever item the row shows.
    BindPerson(kySZM_nev_cim1, [](TItem *item) { return item->Személymutató; });
    Bind(kyEdit3, [](TItem *item) { return item->CégAzonosító->Név; });
    Bind(kyEdit4, [](TItem *item) { return item->CégAzonosító->Cégjegyzékszám; });
    BindAddress(kySZM_Address_field1, [](TItem *item) { return item->CégAzonosító->TagoltCím; });
    // Name and address of the representative belong to one entry, the first of the firm's list. If
    // the list is empty that entry is added, so asking for the field can itself change the model.
    // The second lambda then finds the entry and adds no other. Further entries of the list are
    // not shown in this row.
    const auto representative = [](TItem *item) {
        auto *list = item->CégAzonosító->KépviseletreJogosultak;
        if (list->AlrovatCount() == 0)
            list->AddAlrovat(0);
        return list->GetAlrovat(0);
    };
    Bind(kySZM_nev_cim2->kyEdit1,
         [representative](TItem *item) { return representative(item)->Név; });
    BindAddress(kySZM_nev_cim2->kySZM_Address_field1,
                [representative](TItem *item) { return representative(item)->TagoltCím; });
    Bind(kyCheckTextGroup1, [](TItem *item) { return item->MegbízásIdeje->Érték; });
    Bind(kyEdit1, [](TItem *item) { return item->MegbízásIdeje->Kezdete; });
    Bind(kyEdit2, [](TItem *item) { return item->MegbízásIdeje->Vége; });

    // The item is asked for at the click, not when the row is built, so the picker starts from the
    // address of the item bound at that moment. An unbound row does nothing. With the row as the
    // connection's context, Qt drops the connection when the row is destroyed.
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            if (TItem *item = Element())
                LaunchFirmPicker(
                    this, item->CégAzonosító->TagoltCím,
                    [this](TkySZMFirmPicker &picker) { AssignFromFirmPicker(picker); });
        });
    });
}

// Hands the choice to the controls of the firm, not to the model item. The representative's
// controls are not passed on, so a newly chosen firm does not bring its representative along.
void TkySZMRS_felugyelobizottsag_tagja::AssignFromFirmPicker(TkySZMFirmPicker &picker)
{
    ApplyFirmChoice(picker, kyEdit3, kyEdit4, kySZM_Address_field1);
}

// Rewrites the Kft caption with the row's number from the XML: for the second member it becomes
// "3." + "2" + FCaption, and FCaption brings its own leading dot. Rows in the Zrt wording have no
// kyLabel15, and unbound rows have no number, so both return at once.
void TkySZMRS_felugyelobizottsag_tagja::UpdateSorszám()
{
    if (!kyLabel15 || !Element())
        return;
    kyLabel15->setText(u"3."_s + Element()->Sorszám()->XMLNode().text() + FCaption);
    // The label is resized before the hint moves, because the hint takes its x from the new right
    // edge: going from 9 to 10 makes the caption wider. Only direct children are searched, so a
    // control nested deeper with the same name is not moved instead.
    kyLabel15->adjustSize();
    // The first hint follows the caption.
    if (QWidget *hint = findChild<QWidget *>(u"kyInfo1"_s, Qt::FindDirectChildrenOnly))
        hint->move(kyLabel15->geometry().right() + 1 + 3, hint->y());
}

TkySZMRS_felugyelobizottsag_tagja_kft::TkySZMRS_felugyelobizottsag_tagja_kft(QWidget *parent)
    : TkySZMRS_felugyelobizottsag_tagja(parent, ". A fel ügyelőbizottsági tag adatai ")
{}

TkySZMRS_felugyelobizottsag_tagja_egysz_kft::TkySZMRS_felugyelobizottsag_tagja_egysz_kft(
    QWidget *parent)
    : TkySZMRS_felugyelobizottsag_tagja(parent, ". A felügyelőbizottsági tag adatai ")
{}

TkySZM_felugyelobizottsag::TkySZM_felugyelobizottsag(QWidget *parent, const TOutline &outline)
    : TkySZMFrame<TFelügyelőBizottság>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    // Chapter 0 is not a number but the mark of the Kft wording.
    const bool kft = outline.Chapter == 0;
    // Gives "14.1." for chapter 14 and point 1, and an empty string for the Kft, which makes
    // TestuletekPoint start the text at the left edge. The outline is captured by reference, which
    // holds only because the lambda is not used after the constructor.
    const auto number = [&outline](int n) {
        return outline.Chapter ? u"%1.%2."_s.arg(outline.Chapter).arg(n) : QString();
    };
    int y = 0;
    // Placed before the point's label, while y is still the top of that line.
    if (kft)
        Hint(this, {u"Valamelyik pont jelölendő "_s}, kTestuletekPoint + kTestuletekWidth, y);
    y = TestuletekPoint(this, number(1),
                        kft ? u"1. A társaságnál felügyelőbizottság választására "_s
                            : u"A társaságnál felügyelőbizottság választására"_s,
                        y);
    kyCheckTextGroup1 = OptionGroup(this,
                                    {{u"sor kerül."_s, u"sor kerül."_s, "kyCheckBox1"},
                                     {u"nem kerül sor."_s, u"nem kerül sor."_s, "kyCheckBox2"}},
                                    kTestuletekPoint, y, kTestuletekWidth, "kyCheckTextGroup1");
    y = TestuletekPoint(this, number(2),
                        kft ? u"2. A társaságnál nem ügydöntő felügyelőbizottság működik. "_s
                            : u"A társaságnál nem ügydöntő felügyelőbizottság működik."_s,
                        y + 4);
    // Here y is already the top of point 3, so the hint stands beside the heading of the members.
    if (kft)
        Hint(this,
             {u"A XV. pont 1. alpont a) pontja kitöltése esetén kitöltendő. "_s,
              u"Ha a társaságnál kötelező felügyelőbizottság létrehozása, "_s,
              u"háromnál kevesebb tagú felügyelőbizottság felállítása semmis. "_s},
             kTestuletekPoint + kTestuletekWidth, y);
    y = TestuletekPoint(
        this, number(3),
        kft ? u"3. A felügyelőbizottság tagjai "_s : u"A felügyelőbizottság tagjai:"_s, y);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The row class comes from the outline, so one frame serves several kinds of row. The cast is
    // unchecked: Row must name a class derived from TkyRepeatStripe. The container takes its size
    // from this design row, so the row has to be built first.
    auto *design = static_cast<TkyRepeatStripe *>(outline.Row->Create(kyRepeatStripeContainer1));
    kyRepeatStripeContainer1->setGeometry(kft ? 0 : kTestuletekPoint, y, design->width(),
                                          design->height());
    resize(kTestuletekPoint + kTestuletekRowWidth + 10,
           kyRepeatStripeContainer1->geometry().bottom() + 8);

    Bind(kyCheckTextGroup1, [](TFelügyelőBizottság *f) { return f->Választás->Érték; });
    Container(
        kyRepeatStripeContainer1, design, [](TFelügyelőBizottság *f) { return f->Tagok; },
        kft ? 1 : 3, false, 0, kft ? 0 : 3);
}

// The two Kft forms share everything but the row class, and with it the member's caption.
TkySZM_felugyelobizottsag_kft::TkySZM_felugyelobizottsag_kft(QWidget *parent)
    : TkySZM_felugyelobizottsag(parent, {0, StripeClass<TkySZMRS_felugyelobizottsag_tagja_kft>()})
{}
TkySZM_felugyelobizottsag_egysz_kft::TkySZM_felugyelobizottsag_egysz_kft(QWidget *parent)
    : TkySZM_felugyelobizottsag(parent,
                                {0, StripeClass<TkySZMRS_felugyelobizottsag_tagja_egysz_kft>()})
{}
// Both Zrt forms use the same row class and differ in the chapter: the points run from 14.1. to
// 14.3. here and from 12.1. to 12.3. in the next class. The numbers are fixed here and do not
// follow the chapter's place in the deed.
TkySZM_felugyelobizottsag_zrt::TkySZM_felugyelobizottsag_zrt(QWidget *parent)
    : TkySZM_felugyelobizottsag(parent, {14, StripeClass<TkySZMRS_felugyelobizottsag_tagja>()})
{}
TkySZM_felugyelobizottsag_egysz_zrt::TkySZM_felugyelobizottsag_egysz_zrt(QWidget *parent)
    : TkySZM_felugyelobizottsag(parent, {12, StripeClass<TkySZMRS_felugyelobizottsag_tagja>()})
{}

// ---- board and chief executive ------------------------------------------------------------------

TkySZMRS_igazgatosag_tagja::TkySZMRS_igazgatosag_tagja(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_IgazgatóságTagok>(parent)
{
    int y = 2;
    kySZM_nev_cim1 = NameAndAddress(this, y, "kySZM_nev_cim1", u"Név:"_s, u"Lakcím:"_s);
    // A member of the board has only the Zrt wording, hence the fixed false.
    kyCheckTextGroup1 = Mandate(this, y, false, u"határozott időre,"_s);
    kyEdit1 = CaptionedEdit(this, u"A megbízatás kezdő időpontja: "_s, y, "kyEdit1", 140);
    kyEdit2 = CaptionedEdit(this, u"A megbízatás lejárta: "_s, y, "kyEdit2", 140);
    kyCheckTextGroup2 = Engagement(this, y, "kyCheckTextGroup2");
    resize(kTestuletekRowWidth, y + 4);

    using TItem = TAlrovat_IgazgatóságTagok;
    BindPerson(kySZM_nev_cim1, [](TItem *item) { return item->Személymutató; });
    Bind(kyCheckTextGroup1, [](TItem *item) { return item->MegbízásIdeje->Érték; });
    Bind(kyEdit1, [](TItem *item) { return item->MegbízásIdeje->Kezdete; });
    Bind(kyEdit2, [](TItem *item) { return item->MegbízásIdeje->Vége; });
    // The engagement is a field of the member itself, while the choice of the mandate lies in
    // MegbízásIdeje beside its two dates.
    Bind(kyCheckTextGroup2, [](TItem *item) { return item->MegbízásMódja; });
}

TkySZM_igazgatosag_vezerigazgato::TkySZM_igazgatosag_vezerigazgato(QWidget *parent, bool oneMember)
    : TkySZMFrame<TIgazgatóságVezérigazgató>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    // The flag oneMember decides more than the number: also the wording of the first option, the
    // object names of the chief executive's controls, whether the engagement is asked, and whether
    // the container shows its buttons.
    const int chapter = oneMember ? 9 : 11;
    const auto number = [chapter](int n) { return u"%1.%2."_s.arg(chapter).arg(n); };
    int y = TestuletekPoint(this, number(1), u"A társaság ügyvezetéseként"_s, 0);
    // The values are short and the same in both forms, so the captions may be worded differently
    // without changing what the model holds.
    kyCheckTextGroup1 = OptionGroup(
        this,
        {{oneMember ? u"igazgatóság működik és az igazgatóság tagjai képviselik a társaságot."_s
                    : u"igazgatóság működik és a társaságot az igazgatóság tagjai képviselik."_s,
          u"igazgatóság"_s, "kyCheckBox1"},
         {u"igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait vezérigazgató "
          u"gyakorolja, és a vezérigazgató képviseli a társaságot."_s,
          u"igazgatóság kinevezésére nem kerül sor"_s, "kyCheckBox2"}},
        kTestuletekPoint, y, kTestuletekWidth, "kyCheckTextGroup1");
    y = TestuletekPoint(this, number(2), u"Az igazgatóság tagjai:"_s, y + 4);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // Built before the container is placed, as its width and height become those of the container.
    auto *design = new TkySZMRS_igazgatosag_tagja(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(kTestuletekPoint, y, design->width(), design->height());
    y = kyRepeatStripeContainer1->geometry().bottom() + 8;
    y = TestuletekPoint(this, number(3), u"A vezérigazgató:"_s, y);
    auto *chief = new QWidget(this); // the chief executive's controls, indented
    chief->move(kTestuletekPoint, y);
    // Counts from the top of the chief's own widget, not of the frame. The widget gets its height
    // from cy once its last control stands, and the frame then ends 8 below it.
    int cy = 0;
    kySZM_nev_cimChief = NameAndAddress(chief, cy, oneMember ? "kySZM_nev_cim2" : "kySZM_nev_cim1",
                                        u"Név:"_s, u"Lakcím:"_s);
    // The value for a fixed term has a comma in one form and none in the other. They are different
    // strings to whatever compares them.
    kyCheckTextGroupMandate =
        Mandate(chief, cy, false, oneMember ? u"határozott időre"_s : u"határozott időre,"_s);
    // Mandate names its group kyCheckTextGroup1, which the frame's first group already bears, so
    // this one is renamed to keep the names distinct.
    kyCheckTextGroupMandate->setObjectName(oneMember ? u"kyCheckTextGroup4"_s
                                                     : u"kyCheckTextGroup2"_s);
    kyEditStart = CaptionedEdit(chief, u"A megbízatás kezdő időpontja: "_s, cy,
                                oneMember ? "kyEdit3" : "kyEdit1", 140);
    kyEditEnd = CaptionedEdit(chief, u"A megbízatás lejárta: "_s, cy,
                              oneMember ? "kyEdit4" : "kyEdit2", 140);
    // In the one-member form the pointer keeps its null from the header, and the binding below
    // tests for that.
    if (!oneMember)
        kyCheckTextGroup3 = Engagement(chief, cy, "kyCheckTextGroup3");
    chief->resize(kTestuletekRowWidth, cy);
    resize(kTestuletekPoint + kTestuletekRowWidth + 10, chief->geometry().bottom() + 8);

    using TBoard = TIgazgatóságVezérigazgató;
    Bind(kyCheckTextGroup1, [](TBoard *b) { return b->Érték; });
    BindPerson(kySZM_nev_cimChief, [](TBoard *b) { return b->Vezérigazgató->Személymutató; });
    Bind(kyCheckTextGroupMandate, [](TBoard *b) { return b->Vezérigazgató->MegbízásIdeje->Érték; });
    Bind(kyEditStart, [](TBoard *b) { return b->Vezérigazgató->MegbízásIdeje->Kezdete; });
    Bind(kyEditEnd, [](TBoard *b) { return b->Vezérigazgató->MegbízásIdeje->Vége; });
    if (kyCheckTextGroup3)
        Bind(kyCheckTextGroup3, [](TBoard *b) { return b->Vezérigazgató->MegbízásMódja; });
    Container(
        kyRepeatStripeContainer1, design, [](TBoard *b) { return b->Igazgatóság->Tagok; }, 3, false,
        0, 3);
    // Only the one-member form shows the container's buttons; the other form hides them.
    kyRepeatStripeContainer1->SetButtonsVisible(oneMember);
}

// The flag is oneMember: false gives chapter 11 with the engagement, true in the next class gives
// chapter 9 without it.
TkySZM_igazgatosag_vezerigazgato_zrt::TkySZM_igazgatosag_vezerigazgato_zrt(QWidget *parent)
    : TkySZM_igazgatosag_vezerigazgato(parent, false)
{}
TkySZM_igazgatosag_vezerigazgato_egysz_zrt::TkySZM_igazgatosag_vezerigazgato_egysz_zrt(
    QWidget *parent)
    : TkySZM_igazgatosag_vezerigazgato(parent, true)
{}

} // namespace contract

#include "moc_testuletek.cpp"
