/*
 * Builds the three pages on which a company fills in its tax declaration: points a to h, point i
 * and point j. The first page is generated from two tables, the other two are laid out by hand. In
 * each, SetNodeHandler finds the data sheet by a cast, AssignControls ties the boxes to elements
 * of its declaration, and UnassignControls or the destructor takes the ties back. That is done
 * only while the page has a node handler and remembers having bound something, so the elements are
 * not left pointing at deleted boxes.
 */
#include "request/pages/datasheet/kyadatlap8.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/controls/textmeasure.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/statedisplay.h"
#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "request/model/adatlap.h"
#include "request/model/afanyilatkozat.h"
#include "request/pages/pagedesign.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The columns of the page: the point letter takes 8 to 30, the boxes and texts start at 30, and a
// label 34 wide at the right edge repeats the value.
constexpr int PointLeft = 8;
constexpr int BoxLeft = 30;
constexpr int ValueLabelWidth = 34;

using TElement = TkyParentedNodeHandler *TÁFANyilatkozat::*;

// One box of the declaration, in the page's order from top to bottom.
struct TBoxRow
{
    // Only the first row of a point carries the letter, and that row makes the constructor write
    // the heading. A row moved to the front of its point has to take the letter along.
    const char *Point; // the point it opens, or nullptr
    // The element names use other letters than the page: point a holds the g_pont elements, point
    // c the b_pont ones and point h the f_pont one.
    TElement Element;  // nullptr: a box of the a_pont group
    // Becomes the object name of the box, by which Box() finds it, so it has to be unique on the
    // page.
    const char *Name;
    // The text passed to SetTxtChecked. The three boxes of the a_pont group are told apart by it,
    // with 1, 2 and 3.
    const char *Value;
    const char16_t *Caption;
    bool ShowValue; // a label beside the box repeats its value
};

// clang-format off
const TBoxRow BoxRows[] = {
    {"a", &TÁFANyilatkozat::g_pont_1, "kyCheckBox31", "X", u"Az Áfa tv. 89/A §-ában meghatározott adóraktár üzemeltetőjeként járunk el.", false},
    {nullptr, &TÁFANyilatkozat::g_pont_2, "kyCheckBox33", "X", u"Az Áfa tv. 96. §-a szerinti közvetett vámjogi képviselőként járunk el.", false},
    {"b", nullptr, "kyCheckBox1", "1", u"5. §-a szerint: az Áfa tv. szerinti gazdasági tevékenységet nem folytatunk", false},
    {nullptr, nullptr, "kyCheckBox32", "2", u"7. §-a szerint: kizárólag közhatalmi tevékenységet folytatunk.", false},
    {nullptr, nullptr, "kyCheckBox21", "3", u"Áfaalanyként belföldi nyilvántartásba vételre nem vagyunk kötelezettek.", false},
    {"c", &TÁFANyilatkozat::b_pont_1, "kyCheckBox2", "1", u"Az áfafizetési kötelezettséget az általános szabályok alapján állapítjuk meg.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_G, "kyCheckBox3", "G", u"Viszonteladóként ezen tevékenységünkre az Áfa tv. XVI/2. alfejezetének rendelkezéseit alkalmazzuk.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_H, "kyCheckBox4", "H", u"Viszonteladóként ezen tevékenységünk egészére nem alkalmazzuk az Áfa tv. XVI/2. alfejezetének rendelkezéseit.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_I, "kyCheckBox5", "I", u"Az adó összegének megállapítása érdekében a globális nyilvántartáson alapuló módszert alkalmazzuk.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_J, "kyCheckBox6", "J", u"Műalkotásnak, gyűjteménydarabnak, vagy régiségnek a viszonteladó általi közvetlen importja esetében, illetve műalkotás annak alkotójától, vagy az alkotó jogutódjától történő közvetlen beszerzése esetében a termék értékesítésének adóalapját az Áfa tv. 217. §-a alapján állapítjuk meg.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_K, "kyCheckBox7", "K", u"Az áfafizetési kötelezettséget a nyilvános árverés szervezőjére vonatkozó különös szabályok alapján állapítjuk meg.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_L, "kyCheckBox8", "L", u"Az áfafizetési kötelezettséget az utazásszervezési szolgáltatásra vonatkozó egyedi nyilvántartáson alapuló módszer alapján állapítjuk meg.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_M, "kyCheckBox10", "M", u"Befektetési arany más adóalany részére történő értékesítését adókötelessé tesszük.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_R, "kyCheckBox11", "R", u"Befektetési aranyat értékesítő fél nevében és javára folytatott közvetítői tevékenységünket adókötelessé tesszük.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_N, "kyCheckBox12", "N", u"Az áfafizetési kötelezettséget a mezőgazdasági kompenzációs rendszer helyett az általános áfa-fizetési szabályok szerint állapítjuk meg.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_S, "kyCheckBox13", "S", u"A lakóingatlannak nem minősülő ingatlan (ingatlanrész) bérbeadása, haszonbérbeadása tevékenységünkre adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_T, "kyCheckBox14", "T", u"A lakóingatlannak minősülő és lakóingatlannak nem minősülő ingatlan (ingatlanrész) bérbeadása, haszonbérbe adása tevékenységünkre adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_V, "kyCheckBox28", "V", u"A lakóingatlannak nem minősülő egyes beépített ingatlan (ingatlanrész) és az ehhez tartozó földrészlet értékesítése, illetve az egyes beépítetlen ingatlan (ingatlanrész) értékesítése tevékenységükre az adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.", true},
    {nullptr, &TÁFANyilatkozat::b_pont_P, "kyCheckBox15", "P", u"A lakóingatlannak minősülő és a lakóingatlannak nem minősülő egyes beépített ingatlan (ingatlanrész) és az ehhez tartozó földrészlet értékesítése, illetve az egyes beépítetlen ingatlan (ingatlanrész) értékesítése tevékenységünkre az adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.", true},
    {"d", &TÁFANyilatkozat::c_pont_6, "kyCheckBox16", "6", u"Kizárólag közérdekű, vagy egyéb sajátos jellegére tekintettel adómentes tevékenységet folytatunk.", true},
    {nullptr, &TÁFANyilatkozat::c_pont_2, "kyCheckBox17", "2", u"Alanyi adómentességet választunk.", true},
    {nullptr, &TÁFANyilatkozat::c_pont_7, "kyCheckBox18", "7", u"Az Áfa tv. XIV. fejezete alapján mezőgazdasági tevékenységnek minősülő tevékenységet folytatunk és a kompenzációs felár megtéríttetésére tartunk igényt.", true},
    {nullptr, &TÁFANyilatkozat::c_pont_8, "kyCheckBox19", "8", u"Mezőgazdasági kompenzációs rendszer mellett alanyi adómentességet választunk.", true},
    {nullptr, &TÁFANyilatkozat::c_pont_5, "kyCheckBox20", "5", u"Lemondunk a mezőgazdasági kompenzációs rendszer alkalmazásáról, és alanyi adómentességet választunk.", true},
    {"e", &TÁFANyilatkozat::j_pont, "kyCheckBox23", "X", u"Az adott naptári évben, valamint – amennyiben ilyen termékértékesítést vagy szolgáltatásnyújtást teljesítettünk – az adott naptári évet megelőző naptári évben a távolról is nyújtható szolgáltatásaink és/vagy Közösségen belüli távértékesítéseink ellenértéke együttesen a 10.000 eurónak megfelelő pénzösszeget nem haladja meg, de a szolgáltatást igénybevevő nem adóalany letelepedési helye (lakóhelye vagy szokásos tartózkodási helye) vagy a termék rendeltetés helye szerinti adózást alkalmazzuk.", false},
    {nullptr, &TÁFANyilatkozat::j_pont_2, "kyCheckBox9", "X", u"Az adott naptári évben, valamint – amennyiben ilyen termékértékesítést vagy szolgáltatásnyújtást teljesítettünk – az adott naptári évet megelőző naptári évben a távolról is nyújtható szolgáltatásaink és/vagy Közösségen belüli távértékesítéseink ellenértéke együttesen a 10.000 eurónak megfelelő pénzösszeget meghaladta.", false},
    {"f", &TÁFANyilatkozat::e_pont_1, "kyCheckBox22", "1", u"Kereskedelmi kapcsolatot kívánunk létesíteni az EK más tagállamában illetőséggel bíró adóalannyal.", true},
    {nullptr, &TÁFANyilatkozat::e_pont_8, "kyCheckBox30", "8", u"Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak vagy nem adóalany jogi személynek minősülünk és az adóévben az EK más tagállamában általunk beszerzett termék ellenértéke a 10.000 eurónak megfelelő pénzösszeget meghaladja.", true},
    {nullptr, &TÁFANyilatkozat::e_pont_9, "kyCheckBox26", "9", u"Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak vagy nem adóalany jogi személynek minősülünk és az adóévben az EK más tagállamában általunk beszerzett termék ellenértéke a 10.000 eurónak megfelelő pénzösszeget nem haladja meg, de a belföldi áfafizetési kötelezettséget választjuk.", true},
    {nullptr, &TÁFANyilatkozat::e_pont_7, "kyCheckBox29", "7", u"Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak minősülünk, közösségi adószámmal nem rendelkezünk és az EK más tagállamában illetősséggel bíró adóalanynak szolgáltatást nyújtunk, illetve tőle szolgáltatást igénybe veszünk.", true},
    {"g", &TÁFANyilatkozat::k_pont_1, "kyCheckBox34", "X", u"Termék értékesítése, szolgáltatás nyújtása, valamint termék Közösségen belüli beszerzése esetében, a külföldi pénznemben kifejezett adóalap forintra történő átszámításához az MNB által hivatalosan közzétett árfolyamot alkalmazzuk.", false},
    {nullptr, &TÁFANyilatkozat::k_pont_2, "kyCheckBox35", "X", u"Termék értékesítése, szolgáltatás nyújtása, valamint termék Közösségen belüli beszerzése esetében, a külföldi pénznemben kifejezett adóalap forintra történő átszámításához az EKB által hivatalosan közzétett árfolyamot alkalmazzuk.", false},
    {"h", &TÁFANyilatkozat::f_pont_penzforgalom, "kyCheckBox27", "X", u"Az Áfa-törvény XIII/A. fejezete szerinti pénzforgalmi elszámolást választjuk.", false},
};
// clang-format on

// The heading of each point, and what stands under it before its first box.
struct TPointHeading
{
    // Compared with the first character of a row's Point.
    char Point;
    const char16_t *Heading;
    // May be nullptr. The text of point h is the exception to the placement above: it is written
    // after the last box.
    const char16_t *Lead;
};

// The constructor takes the closing statement of point h by its index, 7, so an entry put in
// before it or a change of order must be followed there.
const TPointHeading PointHeadings[] = {
    {'a', u"Bejelentés az Áfa tv. 89/A. §-a vagy 96. §-a alapján", nullptr},
    {'b', u"Az áfaalanyiság, áfaalanyként való nyilvántartásba vétel kizárása",
     u"Nem minősülünk az általános forgalmi adó alanyának az Áfa tv."},
    {'c', u"Az áfafizetési kötelezettség megállapításának módja:", nullptr},
    {'d', u"Áfamentesség:", nullptr},
    {'e', u"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján", nullptr},
    {'f',
     u"Közösségi adószám igénylése, illetve bejelentés az Áfa tv. 20. §-a és 257/B. §-a alapján",
     nullptr},
    {'g',
     u"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az Áfa. tv. 80. §-a vagy 80/A. §-a "
     u"alapján",
     nullptr},
    {'h', u"Pénzforgalmi elszámolás választásával kapcsolatos nyilatkozat",
     u"Ezúton kijelentjük, hogy a pénzforgalmi elszámolás választásának alapjául szolgáló "
     u"feltételek esetünkben fennállnak."},
};

// Changes a copy, so the font passed in keeps its weight.
QFont BoldFont(const QFont &base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

// A word-wrapped label at (left, top), width wide; returns the row under it.
int AddText(QWidget *page, const QString &text, int left, int top, int width, bool bold = false)
{
    auto *label = new TkyLabel(text, page);
    // The font is set before the text is measured: bold letters are wider and may wrap into one
    // more line.
    if (bold)
        label->setFont(BoldFont(label->font()));
    // Wrapping has to be on before heightForWidth is asked, as the height depends on the line
    // breaks.
    label->setWordWrap(true);
    // As high as the text is on screen or on paper, whichever is more.
    const int height =
        std::max(label->heightForWidth(width),
                 textmeasure::ScreenAndPaperRect(label->font(), QRect(0, 0, width, 10000),
                                                 Qt::TextWordWrap, text)
                     .height());
    // The 10000 in the measuring rectangle is just room for the text to grow; the label gets the
    // measured height. With top 8 and a height of 16 the next row starts at 26.
    label->setGeometry(left, top, width, height);
    return top + height + 2;
}

// A check box at (left, top), width wide, as high as its caption needs; returns the row under it.
int PlaceBox(TkyCheckBox *box, int left, int top, int width)
{
    // The square and the gap after it take 7/4 of the box size, plus 2. Multiplying first keeps
    // the fraction: a size of 16 gives 28, so a width of 600 leaves 570 for the caption, while 7 /
    // 4 alone would be cut to 1.
    const int captionWidth = width - box->BoxSize() * 7 / 4 - 2;
    // Printed, the caption may take a line more than on screen.
    const int textHeight =
        textmeasure::ScreenAndPaperRect(box->font(), QRect(0, 0, captionWidth, 10000),
                                        Qt::TextWordWrap, box->Caption())
            .height();
    // At least the square plus 4, so a box with a short or empty caption is not cut off. A caption
    // 40 high beside a square of 16 gives 44, and from top 100 the next row is 146.
    const int height = qMax(box->BoxSize() + 4, textHeight + 4);
    box->setGeometry(left, top, width, height);
    return top + height + 2;
}

// The parent owns the new box as its Qt child, so no caller deletes it. The box still has to be
// placed, either by PlaceBox or with a geometry of its own.
TkyCheckBox *MakeBox(QWidget *parent, const QString &name, const QString &caption,
                     const QString &value)
{
    auto *box = new TkyCheckBox(parent);
    box->setObjectName(name);
    box->SetCaption(caption);
    box->SetTxtChecked(value);
    return box;
}

// Gives nullptr both for a null handler and for one that is not a registration's data sheet, so
// the pages test the result before they use the declaration.
TAdatlapBejegyzés *DataSheetOf(IkyXMLHandlerComponent *value)
{
    return dynamic_cast<TAdatlapBejegyzés *>(value);
}

} // namespace

// ---- TkyAdatlap8 -------------------------------------------------------------------------------

TkyAdatlap8::TkyAdatlap8(QWidget *parent)
    : TkySection(parent)
    , kyRadioButtonGroup1(new TkyRadioButtonGroup(this))
    , kyStatusThumbnail1(new TkyStatusThumbnail(this))
    , kyInfo1(new TkyInfo(this))
    , kyInfo2(new TkyInfo(this))
{
    setObjectName(u"kyAdatlap8"_s);
    kyStatusThumbnail1->setObjectName(u"kyStatusThumbnail1"_s);
    kyInfo1->setObjectName(u"kyInfo1"_s);
    kyInfo2->setObjectName(u"kyInfo2"_s);
    kyInfo1->SetFormattedHint({u"Áfaköteles tevékenység esetén az adómegállapítás módját"_s,
                               u"ebben a rovatban kell jelölni. Ha a különös adózási mód, vagy"_s,
                               u"adómentesség helyett választja az általános szabályokat,"_s,
                               u"a megfelelő pontot és az 1. pontot is jelölni kell."_s});
    kyInfo2->SetFormattedHint({u"Ebben a rovatban kell jelölnie mentessége jogcímét."_s});

    // From here on top is the next free row: each helper takes it and returns the row under what
    // it placed, so the order of the calls is the order on the page.
    int top = 8;
    top = AddText(this, u"Nyilatkozat a NAV számára"_s, BoxLeft, top, 500, true);
    top = AddText(this, u"1. számú melléklet"_s, BoxLeft, top, 500);
    kyStatusThumbnail1->setGeometry(PointLeft, 8, 16, 16); // left of the texts
    // This is PageWidth - 72. A box ends at PageWidth - 42 and the value label starts at PageWidth
    // - 38, which leaves 4 between them.
    const int boxWidth = PageWidth - BoxLeft - ValueLabelWidth - 8;
    // One pass over the table builds the page and collects the bindings. A row that opens a point
    // first writes its heading, and then every row makes its box.
    for (const TBoxRow &row : BoxRows) {
        if (row.Point) {
            for (const TPointHeading &heading : PointHeadings) {
                // The headings are searched by letter, so a letter missing from PointHeadings
                // would give a box without a heading, not an error.
                if (heading.Point != row.Point[0])
                    continue;
                // A little more space before a new point than between the boxes of one point.
                top += 6;
                auto *pointLabel = new TkyLabel(QString::fromLatin1(row.Point) + u") "_s, this);
                pointLabel->setGeometry(PointLeft, top, BoxLeft - PointLeft, 16);
                // AddText moves top below the heading, but the info icon has to stand level with
                // the heading's first line.
                const int headingTop = top;
                // The heading is 24 narrower than the boxes. It ends 4 before the info icon, which
                // starts 20 from the right end of the column, so the later label does not cover
                // it.
                top = AddText(this, QString::fromUtf16(heading.Heading), BoxLeft, top,
                              boxWidth - 24, true);
                if (heading.Point == 'c')
                    kyInfo1->move(BoxLeft + boxWidth - 20, headingTop);
                else if (heading.Point == 'd')
                    kyInfo2->move(BoxLeft + boxWidth - 20, headingTop);
                // Point b has its lead here, above its boxes; the one of point h waits until the
                // loop is over.
                if (heading.Lead && heading.Point != 'h')
                    top = AddText(this, QString::fromUtf16(heading.Lead), BoxLeft, top, boxWidth);
            }
        }
        TkyCheckBox *box = MakeBox(this, QString::fromLatin1(row.Name),
                                   QString::fromUtf16(row.Caption), QString::fromLatin1(row.Value));
        // The value label shares the row of the box, for example (G), and has to be placed before
        // PlaceBox moves top on.
        if (row.ShowValue) {
            auto *value = new TkyLabel(u"(%1)"_s.arg(QString::fromLatin1(row.Value)), this);
            value->setGeometry(PageWidth - ValueLabelWidth - 4, top, ValueLabelWidth, 16);
        }
        top = PlaceBox(box, BoxLeft, top, boxWidth);
        // A box with an element is bound by itself in AssignControls. The others join the radio
        // group, which is bound as a whole to a_pont, so they must not get a binding of their own.
        if (row.Element)
            FBindings.append({row.Element, box});
        else
            box->SetRadioButtonGroup(kyRadioButtonGroup1);
    }
    // Point h) ends in its statement.
    top = AddText(this, QString::fromUtf16(PointHeadings[7].Lead), BoxLeft, top + 2, boxWidth);
    // The height is known only now, as it depends on how the captions wrap.
    resize(PageWidth, top + 8);
}

// The boxes are Qt children and are deleted after this body has run, so the elements have to let
// go of them here.
TkyAdatlap8::~TkyAdatlap8()
{
    Unbind();
}

TkyCheckBox *TkyAdatlap8::Box(const QString &objectName) const
{
    // Looks only at direct children and gives nullptr when none has the name.
    return findChild<TkyCheckBox *>(objectName, Qt::FindDirectChildrenOnly);
}

// Keeps typed pointers to the data sheet and its declaration, both null for any other handler.
// Unbind works through them, so what was bound for a former data sheet has to be unbound before
// they are replaced.
void TkyAdatlap8::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkySection::SetNodeHandler(value);
    AdatlapBejegyzés = DataSheetOf(value);
    ÁFANyilatkozat = AdatlapBejegyzés ? AdatlapBejegyzés->ÁFANyilatkozat : nullptr;
}

void TkyAdatlap8::AssignControls()
{
    TkySection::AssignControls();
    if (!ÁFANyilatkozat || !NodeHandler())
        return;
    // The table holds pointers to members, not elements; they are resolved here against the
    // declaration of the current data sheet.
    for (const TBinding &binding : std::as_const(FBindings))
        (ÁFANyilatkozat->*binding.Element)->SetXMLInputControl(binding.Box);
    ÁFANyilatkozat->a_pont->SetXMLInputControl(kyRadioButtonGroup1);
    // The thumbnail follows the state of the whole declaration, and Unbind has to remove this
    // notification again.
    ShowStateOn(ÁFANyilatkozat, kyStatusThumbnail1);
    // The section works on the declaration from here on, not on the data sheet that NodeHandler()
    // gives.
    SetSectionNodeHandler(ÁFANyilatkozat);
    // Set last, so a page that left early above has nothing for Unbind to take back.
    FBound = true;
}

// Unbind still asks for NodeHandler(), so it runs before the base class does its part.
void TkyAdatlap8::UnassignControls()
{
    Unbind();
    TkySection::UnassignControls();
}

void TkyAdatlap8::Unbind()
{
    // A data sheet that left its document took the declaration along: nothing to unbind then.
    if (FBound && ÁFANyilatkozat && NodeHandler()) {
        for (const TBinding &binding : std::as_const(FBindings))
            (ÁFANyilatkozat->*binding.Element)->SetXMLInputControl(nullptr);
        ÁFANyilatkozat->a_pont->SetXMLInputControl(nullptr);
        ÁFANyilatkozat->RemoveStateChangeNotification(kyStatusThumbnail1);
    }
    // Cleared even when nothing could be unbound, so that the destructor does not repeat the work
    // after UnassignControls.
    FBound = false;
}

// ---- TkyAdatlap8C ------------------------------------------------------------------------------

TkyAdatlap8C::TkyAdatlap8C(QWidget *parent)
    : TkySection(parent)
    , kyCheckBox1(MakeBox(this, u"kyCheckBox1"_s, QString(), u"X"_s))
{
    setObjectName(u"kyAdatlap8C"_s);
    resize(PageWidth, 70);
    auto *point = new TkyLabel(u"i) "_s, this);
    point->setGeometry(PointLeft, 8, BoxLeft - PointLeft, 16);
    AddText(this, u"A kisvállalati adózás (KIVA) választásával kapcsolatos nyilatkozat"_s, BoxLeft,
            8, PageWidth - BoxLeft - 8, true);
    // The box has no caption, as the heading says what it stands for, so it gets a fixed size
    // instead of going through PlaceBox.
    kyCheckBox1->setGeometry(BoxLeft, 36, 24, 20);
}

TkyAdatlap8C::~TkyAdatlap8C()
{
    // FBoundElement is null when the page was never bound or UnassignControls has already run.
    if (FBoundElement && NodeHandler())
        FBoundElement->SetXMLInputControl(nullptr);
}

// Looks the company form up in a fixed list: 4 is allowed, 5 is not. The 0 that SetNodeHandler
// falls back to is not in the list, so an unknown form counts as not allowed.
bool TkyAdatlap8C::KivaAllowed(TFirmTypeID firmTypeID)
{
    static constexpr std::array<TFirmTypeID, 10> allowed{2, 3, 4, 7, 8, 10, 14, 16, 17, 20};
    return std::find(allowed.begin(), allowed.end(), firmTypeID) != allowed.end();
}

void TkyAdatlap8C::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkySection::SetNodeHandler(value);
    AdatlapBejegyzés = DataSheetOf(value);
    // Reset first, so that the form of a former document does not stay when the new handler has no
    // document to read it from.
    FirmTypeID = 0;
    if (value && value->OwnerDocument() && value->OwnerDocument()->XMLDocument())
        FirmTypeID =
            GetDocumentInformationFromXML(*value->OwnerDocument()->XMLDocument()).FirmTypeID;
}

void TkyAdatlap8C::AssignControls()
{
    TkySection::AssignControls();
    // The box is bound whatever the company form is; the form decides only whether it may be
    // ticked.
    if (AdatlapBejegyzés && AdatlapBejegyzés->ÁFANyilatkozat && NodeHandler()) {
        FBoundElement = AdatlapBejegyzés->ÁFANyilatkozat->i_pont;
        FBoundElement->SetXMLInputControl(kyCheckBox1);
    }
    if (!KivaAllowed(FirmTypeID))
        MakeNonFillable();
}

void TkyAdatlap8C::UnassignControls()
{
    if (FBoundElement && NodeHandler())
        FBoundElement->SetXMLInputControl(nullptr);
    // Forgotten here, so the destructor does not touch the element again.
    FBoundElement = nullptr;
    TkySection::UnassignControls();
}

void TkyAdatlap8C::MakeNonFillable()
{
    // Refuses the tick through allowChange and only notes it; the message is left to the click
    // handler below.
    kyCheckBox1->SetOnCheckedTrue([this](QObject *, bool &allowChange) {
        allowChange = false;
        FTickRefused = true;
    });
    // Refusing the untick too would keep a box that a file ticked ticked for good.
    kyCheckBox1->SetOnCheckedFalse({});
    kyCheckBox1->SetOnClick([this](QObject *) {
        // Reads and clears the flag in one step, so one refused tick brings one message and a
        // later click that unticks the box brings none.
        if (std::exchange(FTickRefused, false))
            ShowItemNotAllowedForCompanyForm();
    });
}

// ---- TkyAdatlap8T ------------------------------------------------------------------------------

TkyAdatlap8T::TkyAdatlap8T(QWidget *parent)
    : TkySection(parent)
    , kyCheckBox2(MakeBox(this, u"kyCheckBox2"_s,
                          u"A társasági adó fizetési kötelezettségünket az adóévben amerikai "
                          u"dollárban teljesítjük. (USD)"_s,
                          u"X"_s))
    , kyCheckBox3(MakeBox(this, u"kyCheckBox3"_s,
                          u"A társasági adó fizetési kötelezettségünket az adóévben euróban "
                          u"teljesítjük. (EUR)"_s,
                          u"X"_s))
{
    setObjectName(u"kyAdatlap8T"_s);
    resize(PageWidth, 86);
    auto *point = new TkyLabel(u"j) "_s, this);
    point->setGeometry(PointLeft, 8, BoxLeft - PointLeft, 16);
    // The boxes are placed below the heading by its measured height, so a heading that wraps
    // pushes them down.
    int top =
        AddText(this, u"Társasági adó devizában történő megfizetésével kapcsolatos nyilatkozat"_s,
                BoxLeft, 8, PageWidth - BoxLeft - 8, true);
    top = PlaceBox(kyCheckBox2, BoxLeft, top + 4, PageWidth - BoxLeft - 8);
    top = PlaceBox(kyCheckBox3, BoxLeft, top, PageWidth - BoxLeft - 8);
    // The page holds both boxes, however many lines their captions take.
    resize(PageWidth, std::max(86, top + 6));
}

TkyAdatlap8T::~TkyAdatlap8T()
{
    Unbind();
}

void TkyAdatlap8T::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkySection::SetNodeHandler(value);
    // Null for a handler of any other type; the page is then shown but AssignControls binds
    // nothing.
    AdatlapBejegyzés = DataSheetOf(value);
}

void TkyAdatlap8T::AssignControls()
{
    TkySection::AssignControls();
    // Returning here leaves FBound as it was, so on a fresh page Unbind has nothing to do.
    if (!AdatlapBejegyzés || !AdatlapBejegyzés->ÁFANyilatkozat || !NodeHandler())
        return;
    AdatlapBejegyzés->ÁFANyilatkozat->m_pont_1->SetXMLInputControl(kyCheckBox2);
    AdatlapBejegyzés->ÁFANyilatkozat->m_pont_2->SetXMLInputControl(kyCheckBox3);
    FBound = true;
}

void TkyAdatlap8T::UnassignControls()
{
    // Before the base call, while the node handler that Unbind asks for is still there.
    Unbind();
    TkySection::UnassignControls();
}

void TkyAdatlap8T::Unbind()
{
    // FBound is set only after AssignControls has found the declaration, so just the data sheet
    // and the node handler are tested here.
    if (FBound && AdatlapBejegyzés && NodeHandler()) {
        AdatlapBejegyzés->ÁFANyilatkozat->m_pont_1->SetXMLInputControl(nullptr);
        AdatlapBejegyzés->ÁFANyilatkozat->m_pont_2->SetXMLInputControl(nullptr);
    }
    // Makes a second call, such as the destructor's after UnassignControls, do nothing.
    FBound = false;
}

} // namespace request

#include "moc_kyadatlap8.cpp"
