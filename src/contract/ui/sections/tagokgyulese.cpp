/*
 * Builds the chapters on the members' meeting for the Bt, Kkt and Kft forms, together with the
 * rows that divide the votes among the members. Each constructor lays its controls out from top to
 * bottom, carrying a running y from point to point, then binds them to fields of the element and
 * last wires the rules between them. The rules pair an option with the value beside it: choosing
 * the plain option empties the value, and filling in the value chooses its option. They are held
 * off by FAssigning while the controls are being filled or unbound.
 */
#include "contract/ui/sections/tagokgyulese.h"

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

#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// Both kinds of vote row are laid out to this width. Their memos give up kRowButtonsWidth of it,
// so a change here moves the memos' right edge.
constexpr int kTagokgyuleseRowWidth = 600;
constexpr int kTagokgyuleseFrameWidth = kPointText + kPointWidth + 30;

// An option whose caption is a blank: the sentence goes on in the control beside it.
TkyCheckText *NarrowOption(QWidget *frame, const char *name)
{
    // The option is looked up by the object name given to OptionGroup, so the group must be built
    // first and the two names must match: the result is used without a null check.
    auto *option = frame->findChild<TkyCheckText *>(QString::fromLatin1(name));
    const QRect r = option->geometry();
    // Only the numbering and 16 pixels stay, so a numbering width of 20 gives an option 36 wide.
    // Callers place the next control from the new right edge.
    option->setGeometry(r.left(), r.top(), option->NumberingWidth() + 16, r.height());
    return option;
}

// The other meeting place: the address line after its option, then its caption.
TkySZM_Address_field *AddressBeside(QWidget *frame, const TkyCheckText *option)
{
    // The option must have been narrowed already, since the field starts from its right edge.
    // QRect::right() is left + width - 1: an option at 100 with width 36 ends at 135, and the
    // field starts at 139.
    auto *field = new TkySZM_Address_field(frame);
    field->setObjectName(u"kySZM_Address_field1"_s);
    const QRect r = option->geometry();
    field->setGeometry(r.right() + 4, r.top() - 2, 380, 27);
    return field;
}

} // namespace

// ---- rows ---------------------------------------------------------------------------------------

TkySZMRS_tagok_gyulese::TkySZMRS_tagok_gyulese(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_SzavazatMegosztása>(parent)
{
    Button1 = NameButton(this, u"Név (Cégnév):"_s, 0, 2, 120);
    // The memo ends 4 pixels before the space kept for the row's buttons. If that space were 50,
    // the width would be 600 - 130 - 50 = 420, and the memo would run from 126 to 546.
    kyMemo1 = NameMemo(this, 126, 2, kTagokgyuleseRowWidth - 130 - kRowButtonsWidth, "kyMemo1");
    const TkyLabel *votes = InlineText(this, u"szavazat száma: "_s, 20, 32);
    // Placed from the label's measured width, so a longer caption or another font pushes the edit
    // to the right.
    kyEdit1 = pagedesign::Edit(this, votes->geometry().right() + 6, 32, 60);
    kyEdit1->setObjectName(u"kyEdit1"_s);
    resize(kTagokgyuleseRowWidth, 60);
    // Bindings are given as functions of the item because the constructor has no item yet; the
    // field is looked up from whichever item is passed in.
    Bind(kyMemo1, [](TAlrovat_SzavazatMegosztása *item) { return item->Név; });
    Bind(kyEdit1, [](TAlrovat_SzavazatMegosztása *item) { return item->SzavazatSzám; });
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            // The item is fetched at the click and not captured at construction, so the picker
            // works on the one the row holds now. A row without an item ignores the click.
            if (TAlrovat_SzavazatMegosztása *item = Element())
                LaunchSimpleMemberPicker(this, item, kyMemo1);
        });
    });
}

// Adds nothing to the shared row except a class of its own, which the meeting frame uses as its
// design row for the Bt; the Kkt has a twin below.
TkySZMRS_tagok_gyulese_bt::TkySZMRS_tagok_gyulese_bt(QWidget *parent)
    : TkySZMRS_tagok_gyulese(parent)
{}

TkySZMRS_tagok_gyulese_kkt::TkySZMRS_tagok_gyulese_kkt(QWidget *parent)
    : TkySZMRS_tagok_gyulese(parent)
{}

// The Kft row keeps both a vote count and a percentage for each member, over another item class
// than the Bt and Kkt rows, so it is built separately.
TkySZMRS_tarsasag_taggyulese_kft::TkySZMRS_tarsasag_taggyulese_kft(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_SzavazatMegosztása2>(parent)
{
    // The number in this caption is only a start value; UpdateSorszám rewrites it once the row has
    // an item.
    kyLabel1 = InlineText(this, u"5.1. A tag szavazata "_s, 0, 0, "kyLabel1");
    Button1 = NameButton(this, u"a) Név (Elnevezés)"_s, 20, 26, 150);
    kyMemo1 = NameMemo(this, 176, 26, kTagokgyuleseRowWidth - 180 - kRowButtonsWidth, "kyMemo1");
    const TkyLabel *votes = InlineText(this, u"aa) szavazatszám "_s, 20, 56);
    // Both numbers stand at a fixed 170, not after their labels, so that they line up in one
    // column.
    kyEdit1 = Number(this, 170, 56, 70, "kyEdit1");
    kyEdit1->setToolTip(u"Számmal megadva"_s);
    Q_UNUSED(votes);
    InlineText(this, u"ab) szavazati arány "_s, 20, 84);
    kyEdit2 = Number(this, 170, 84, 70, "kyEdit2");
    // A share may be a fraction, such as 33.3 percent.
    kyEdit2->SetDecimalPointAllowed(true);
    kyEdit2->setToolTip(u"Százalékos adattal megadva"_s);
    kyLabel2 = InlineText(this, u"% "_s, kyEdit2->geometry().right() + 3, 84, "kyLabel2");
    resize(kTagokgyuleseRowWidth, 112);
    PrintsWithValue(kyEdit2, kyLabel2);

    using TItem = TAlrovat_SzavazatMegosztása2;
    Bind(kyMemo1, [](TItem *item) { return item->Név; });
    Bind(kyEdit1, [](TItem *item) { return item->SzavazatSzám; });
    Bind(kyEdit2, [](TItem *item) { return item->Arány; });
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            if (TItem *item = Element())
                LaunchSimpleMemberPicker(this, item, kyMemo1);
        });
    });
}

void TkySZMRS_tarsasag_taggyulese_kft::UpdateSorszám()
{
    // Without an item there is no number to show, and the caption from the constructor stays.
    TAlrovat_SzavazatMegosztása2 *item = Element();
    if (!item)
        return;
    // The leading 5 is fixed text and must agree with the number of the Kft frame's point on
    // votes. A row whose Sorszám node holds 3 reads "5.3. A tag szavazata ".
    kyLabel1->setText(u"5."_s + item->Sorszám()->XMLNode().text() + u". A tag szavazata "_s);
    // The label does not resize itself, and going from 9 to 10 would otherwise cut off the end of
    // the caption.
    kyLabel1->adjustSize();
}

// ---- what the frames share ----------------------------------------------------------------------

template<class E>
TkySZM_gyules_frame<E>::~TkySZM_gyules_frame()
{
    FAssigning = true; // no rule acts on what unbinding does to the controls
    // Unbinding has to happen here, while the controls still exist: Qt deletes the child widgets
    // later, in the QWidget destructor.
    this->Bindings().UnbindAll();
}

template<class E>
void TkySZM_gyules_frame<E>::AssignControls()
{
    // Filling the controls raises the same signals as the user's input. Without the flag, loading
    // a checked first option would empty the number, and loading a number would choose the months
    // option, so merely showing an element could alter it.
    FAssigning = true;
    TkySZMFrame<E>::AssignControls();
    FAssigning = false;
    // Called outright because an option whose state did not change in loading need not have
    // reported anything.
    ShowUnderlines();
}

template<class E>
void TkySZM_gyules_frame<E>::ShowUnderlines()
{
    // Each underline is visible exactly while its option is chosen. The method reads only the
    // present state, so it can be called at any time after the controls are made.
    kyShapeMonths->setVisible(kyCheckText2->Checked());
    kyShapeAddress->setVisible(kyCheckText4->Checked());
}

template<class E>
void TkySZM_gyules_frame<E>::WireRules()
{
    // Emptying the number raises textChanged with an empty text, which is not Filled, so the
    // months option is not chosen back.
    kyCheckText1->SetOnCheckChanged([this](QObject *) {
        if (!FAssigning && kyCheckText1->Checked())
            Clear(kyNumEdit1);
    });
    // Typing 6 while "legalább egyszer" is chosen moves the choice to the months option. The first
    // option's handler acts only when it becomes checked, so losing the choice does not wipe the 6
    // just typed.
    QObject::connect(kyNumEdit1, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!FAssigning && Filled(text))
            kyCheckText2->SetChecked(true);
    });
    // Not held off by FAssigning, since it changes only what is visible and has to follow loaded
    // values too.
    kyCheckText2->SetOnCheckChanged([this](QObject *) { ShowUnderlines(); });
    kyCheckText3->SetOnCheckChanged([this](QObject *) {
        if (FAssigning || !kyCheckText3->Checked())
            return;
        // Every part is emptied through its handler; the emptied line chooses nothing.
        kySZM_Address_field1->Clear();
        kySZM_Address_field1->UpdateSZM_Address();
    });
    // The composed address line is watched rather than its separate parts, so one connection
    // covers them all.
    QObject::connect(kySZM_Address_field1->kyMemo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!FAssigning && Filled(kySZM_Address_field1->kyMemo1->toPlainText()))
            kyCheckText4->SetChecked(true);
    });
    kyCheckText4->SetOnCheckChanged([this](QObject *) { ShowUnderlines(); });
}

// The template's members are defined in this source file, so both element types must be
// instantiated here. A frame over a third element type needs its own line, or linking fails.
template class TkySZM_gyules_frame<TTagokGyűlése>;
template class TkySZM_gyules_frame<TTársaságTaggyűlése>;

// ---- Bt and Kkt ---------------------------------------------------------------------------------

TkySZM_tagok_gyulese_frame::TkySZM_tagok_gyulese_frame(QWidget *parent, TkySZMType form)
    : TkySZM_gyules_frame<TTagokGyűlése>(parent)
{
    // Any form other than the Bt gets 10, so the points read "11.1." for the Bt and "10.1." for
    // the Kkt.
    const QString chapter = form == kySZMBt ? u"11."_s : u"10."_s;
    int y = Point(this, chapter + u"1."_s,
                  u"A társaság legfőbb szerve a tagok gyűlése. A tagok gyűlését évente"_s, 0);
    // Each entry holds a caption, a second text and an object name. The second text stays complete
    // even where the caption is blank because the sentence goes on in other controls.
    kyCheckTextGroup1 = OptionGroup(this,
                                    {{u"legalább egyszer"_s, u"legalább egyszer"_s, "kyCheckText1"},
                                     {u" "_s, u"hónapi gyakorisággal"_s, "kyCheckText2"}},
                                    kPointText, y, kPointWidth, "kyCheckTextGroup1");
    kyCheckText1 = findChild<TkyCheckText *>(u"kyCheckText1"_s);
    // Must come before the geometry is read, or the number edit would be placed after the option's
    // full width.
    kyCheckText2 = NarrowOption(this, "kyCheckText2");
    QRect r = kyCheckText2->geometry();
    kyNumEdit1 = Number(this, r.right() + 4, r.top() - 1, 40, "kyNumEdit1");
    MonthsCaption = InlineText(this, u"hónapi gyakorisággal"_s, kyNumEdit1->geometry().right() + 4,
                               r.top() - 1, "kyLabelMonths");
    kyShapeMonths = UnderlineBelow(this, MonthsCaption, "kyShapeMonths");

    y = Paragraph(this, u"össze kell hívni a társaság"_s, y + 6, 3);
    kyCheckTextGroup2 = OptionGroup(
        this,
        {{u"székhelyére vagy telephelyére."_s, u"székhelyére vagy telephelyére."_s, "kyCheckText3"},
         {u" "_s, u"címre."_s, "kyCheckText4"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup2");
    kyCheckText3 = findChild<TkyCheckText *>(u"kyCheckText3"_s);
    kyCheckText4 = NarrowOption(this, "kyCheckText4");
    kySZM_Address_field1 = AddressBeside(this, kyCheckText4);
    AddressCaption = InlineText(this, u"címre."_s, kySZM_Address_field1->geometry().right() + 4,
                                kyCheckText4->y() - 1, "kyLabelAddress");
    kyShapeAddress = UnderlineBelow(this, AddressCaption, "kyShapeAddress");
    y += 12;

    y = Point(this, chapter + u"2."_s,
              u"A tagok gyűlése határozatképes, ha azon a leadható szavazatok "_s, y, true);
    kyCheckTextGroup3 =
        OptionGroup(this,
                    {{u"több mint felét képviselő szavazásra jogosult tag"_s,
                      u"több mint felét képviselő szavazásra jogosult tag"_s, "kyCheckText5"},
                     {QString(), u"%-át képviselő szavazásra jogosult tag"_s, "kyCheckText6"}},
                    kPointText, y, kPointWidth, "kyCheckTextGroup3");
    kyCheckText5 = findChild<TkyCheckText *>(u"kyCheckText5"_s);
    kyCheckText6 = NarrowOption(this, "kyCheckText6");
    r = kyCheckText6->geometry();
    kyNumEdit2 = Number(this, r.right() + 4, r.top() - 1, 40, "kyNumEdit2");
    QuorumCaption = InlineText(this, u"%-át képviselő szavazásra jogosult tag"_s,
                               kyNumEdit2->geometry().right() + 4, r.top() - 1, "kyLabelQuorum");
    kyShapeQuorum = UnderlineBelow(this, QuorumCaption, "kyShapeQuorum");
    y = Paragraph(this, u"részt vesz."_s, y + 6);

    // The point number and the key of its fixed text share n: for the Bt, n = 3 gives point
    // "11.3." with the text "gyules.3". Changing the numbering means changing the keys as well.
    for (int n = 3; n <= 5; ++n)
        y = Point(this, chapter + u"%1."_s.arg(n), FixedText(form, u"gyules.%1"_s.arg(n)), y,
                  true) +
            3;

    y = Point(this, chapter + u"6."_s, u"A döntések meghozatalakor"_s, y, true);
    const QString equal = u"minden tagnak azonos mértékű szavazata van."_s;
    const QString rows = u"a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden "
                         u"tagnak legalább egy szavazata van:"_s;
    // Caption and second text are the same here, as no control continues the sentence.
    kyCheckTextGroup4 =
        OptionGroup(this, {{equal, equal, "kyCheckBox3"}, {rows, rows, "kyCheckBox4"}}, kPointText,
                    y, kPointWidth, "kyCheckTextGroup4");
    kyRepeatStripeContainer1 = new TkyRepeatStripeContainer(this);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The two row classes are siblings with no common pointer type of their own, so one branch is
    // cast to the base for the conditional to compile.
    TkyRepeatStripe *design = form == kySZMBt
                                  ? static_cast<TkyRepeatStripe *>(
                                        new TkySZMRS_tagok_gyulese_bt(kyRepeatStripeContainer1))
                                  : new TkySZMRS_tagok_gyulese_kkt(kyRepeatStripeContainer1);
    // The container starts at the size of one design row, 20 pixels left of the text column. It
    // comes last in this frame, so its bottom sets the frame's height.
    kyRepeatStripeContainer1->setGeometry(kPointText - 20, y + 4, design->width(),
                                          design->height());
    resize(kTagokgyuleseFrameWidth, kyRepeatStripeContainer1->geometry().bottom() + 8);

    using TMeeting = TTagokGyűlése;
    // The choice and the value beside it are bound to separate fields, here Gyakoriság and Hónap;
    // the rules wired below are what keep the two in step.
    Bind(kyCheckTextGroup1, [](TMeeting *m) { return m->Gyakoriság; });
    Bind(kyNumEdit1, [](TMeeting *m) { return m->Hónap; });
    Bind(kyCheckTextGroup2, [](TMeeting *m) { return m->Helyszín; });
    BindAddress(kySZM_Address_field1, [](TMeeting *m) { return m->TagoltCím; });
    Bind(kyCheckTextGroup3, [](TMeeting *m) { return m->Határozatképesség; });
    Bind(kyNumEdit2, [](TMeeting *m) { return m->HatározatképességSzázalék; });
    // For the Bt and Kkt, SzavazatMegosztása holds both the choice, in Érték, and the rows, in
    // Felsorolás. In the Kft it is itself the list.
    Bind(kyCheckTextGroup4, [](TMeeting *m) { return m->SzavazatMegosztása->Érték; });
    Container(
        kyRepeatStripeContainer1, design,
        [](TMeeting *m) { return m->SzavazatMegosztása->Felsorolás; }, 2);

    // Needs the first four options, the number, the address field and both underlines to exist
    // already, as it installs handlers on them.
    WireRules();
    // The quorum follows the same pattern as the months, but is wired here because the Kft frame
    // has no such pair.
    kyCheckText5->SetOnCheckChanged([this](QObject *) {
        if (!FAssigning && kyCheckText5->Checked())
            Clear(kyNumEdit2);
    });
    connect(kyNumEdit2, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!FAssigning && Filled(text))
            kyCheckText6->SetChecked(true);
    });
    kyCheckText6->SetOnCheckChanged([this](QObject *) { ShowUnderlines(); });
}

void TkySZM_tagok_gyulese_frame::ShowUnderlines()
{
    // The base handles the months and address underlines; only the quorum's is added.
    TkySZM_gyules_frame<TTagokGyűlése>::ShowUnderlines();
    kyShapeQuorum->setVisible(kyCheckText6->Checked());
}

// The form passed on decides the chapter number, the fixed texts and the class of the vote rows.
TkySZM_tagok_gyulese_bt::TkySZM_tagok_gyulese_bt(QWidget *parent)
    : TkySZM_tagok_gyulese_frame(parent, kySZMBt)
{}

TkySZM_tagok_gyulese_kkt::TkySZM_tagok_gyulese_kkt(QWidget *parent)
    : TkySZM_tagok_gyulese_frame(parent, kySZMKkt)
{}

// ---- the Kft ------------------------------------------------------------------------------------

TkySZM_tarsasag_taggyulese_kft::TkySZM_tarsasag_taggyulese_kft(QWidget *parent)
    : TkySZM_gyules_frame<TTársaságTaggyűlése>(parent)
{
    // Takes the y returned by Point, which is already below the point, and goes back up 20 pixels
    // to set the hint beside the point's end, right of the text column.
    const auto choose = [this](int y) {
        Hint(this, {kChoose.toString()}, kPointText + kPointWidth + 4, y - 20);
    };
    int y = Point(this, u"1."_s, FixedText(kySZMKft, u"taggyules.1"_s), 0) + 3;

    y = Point(this, u"2."_s, u"A társaság a taggyűlés kizárólagos hatáskörébe tartozó ügyekben "_s,
              y);
    choose(y);
    kyCheckTextGroup1 = OptionGroup(
        this,
        {{u"taggyűlés tartásával határozhat. "_s, u"taggyűlés tartásával"_s, "kyCheckBox5"},
         {u"taggyűlés tartása nélküli (írásbeli) döntéshozatallal is határozhat. "_s,
          u"írásbeli döntéshozatallal is"_s, "kyCheckBox6"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup1");

    y = Point(this, u"3."_s, u"A taggyűlést évente "_s, y + 6);
    choose(y);
    // The frequency is group 3 here and the place group 4, whereas the Bt and Kkt frame uses
    // groups 1 and 2. The shared rules do not depend on this, as they work through kyCheckText1 to
    // kyCheckText4, which have the same roles in both.
    kyCheckTextGroup3 = OptionGroup(
        this,
        {{u"legalább egyszer össze kell hívni. "_s, u"legalább egyszer"_s, "kyCheckText1"},
         {u" "_s, u"hónapi gyakorisággal"_s, "kyCheckText2"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup3");
    kyCheckText1 = findChild<TkyCheckText *>(u"kyCheckText1"_s);
    kyCheckText2 = NarrowOption(this, "kyCheckText2");
    QRect r = kyCheckText2->geometry();
    kyNumEdit1 = Number(this, r.right() + 4, r.top() - 1, 40, "kyNumEdit1");
    kyNumEdit1->setToolTip(u"Számmal jelölendő"_s);
    // The visible sentence is longer than the option's second text, which ends at "gyakorisággal".
    MonthsCaption = InlineText(this, u"hónapi gyakorisággal össze kell hívni. "_s,
                               kyNumEdit1->geometry().right() + 4, r.top() - 1, "kyLabelMonths");
    kyShapeMonths = UnderlineBelow(this, MonthsCaption, "kyShapeMonths");
    y += 6;

    y = Point(this, u"4."_s, u"A taggyűlést "_s, y);
    choose(y);
    kyCheckTextGroup4 = OptionGroup(this,
                                    {{u"székhelyére vagy telephelyére kell összehívni. "_s,
                                      u"székhelyére vagy telephelyére."_s, "kyCheckText3"},
                                     {u" "_s, u"címre."_s, "kyCheckText4"}},
                                    kPointText, y, kPointWidth, "kyCheckTextGroup4");
    kyCheckText3 = findChild<TkyCheckText *>(u"kyCheckText3"_s);
    kyCheckText4 = NarrowOption(this, "kyCheckText4");
    kySZM_Address_field1 = AddressBeside(this, kyCheckText4);
    AddressCaption =
        InlineText(this, u"címre kell összehívni. "_s, kySZM_Address_field1->geometry().right() + 4,
                   kyCheckText4->y() - 1, "kyLabelAddress");
    kyShapeAddress = UnderlineBelow(this, AddressCaption, "kyShapeAddress");
    Hint(this, {u"Csak belföldi cím adható meg "_s}, kPointText + kPointWidth + 4,
         kyCheckText4->y());
    y += 12;

    // The vote rows write this 5 into their own captions, so renumbering the point also means
    // changing UpdateSorszám.
    y = Point(this, u"5."_s, u"Az egyes tagokat megillető szavazatok megoszlás: "_s, y, true);
    Hint(this, {u"Kötelezően kitöltendő. "_s}, kPointText + kPointWidth + 4, y - 20);
    kyRepeatStripeContainer1 = new TkyRepeatStripeContainer(this);
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    auto *design = new TkySZMRS_tarsasag_taggyulese_kft(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->setGeometry(kPointText - 20, y + 4, design->width(),
                                          design->height());
    // Unlike in the Bt and Kkt frame, more points follow the rows; they are placed below the
    // container at its one-row height.
    y = kyRepeatStripeContainer1->geometry().bottom() + 6;

    y = Point(this, u"6."_s, FixedText(kySZMKft, u"taggyules.6"_s), y, true) + 3;
    y = Point(this, u"7."_s, u"A megismételt taggyűlés "_s, y, true);
    Hint(this, {u"Kötelezően kitöltendő. "_s}, kPointText + kPointWidth + 4, y - 20);
    const QString repeated[] = {
        u"a taggyűlés napjára is összehívható."_s,
        u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze."_s,
        u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra "
        u"hívható össze."_s};
    // The captions end in a blank that the second texts lack. These names, kyCheckText5 to
    // kyCheckText7, carry no rules here, though the first two mark the quorum options in the Bt
    // and Kkt frame.
    kyCheckTextGroup2 = OptionGroup(this,
                                    {{repeated[0] + u" "_s, repeated[0], "kyCheckText5"},
                                     {repeated[1] + u" "_s, repeated[1], "kyCheckText6"},
                                     {repeated[2] + u" "_s, repeated[2], "kyCheckText7"}},
                                    kPointText, y, kPointWidth, "kyCheckTextGroup2");
    y = Point(this, u"8."_s, FixedText(kySZMKft, u"taggyules.8"_s), y + 6, true) + 3;
    y = Point(this, u"9."_s, FixedText(kySZMKft, u"taggyules.9"_s), y, true) + 3;
    resize(kTagokgyuleseFrameWidth, y + 4);

    using TMeeting = TTársaságTaggyűlése;
    // The groups are bound by meaning, not by number: group 2 is the repeated meeting here, not
    // the place.
    Bind(kyCheckTextGroup1, [](TMeeting *m) { return m->HatározatMódja->Érték; });
    Bind(kyCheckTextGroup3, [](TMeeting *m) { return m->Gyakoriság; });
    Bind(kyNumEdit1, [](TMeeting *m) { return m->Hónap; });
    Bind(kyCheckTextGroup4, [](TMeeting *m) { return m->Helyszín; });
    BindAddress(kySZM_Address_field1, [](TMeeting *m) { return m->TagoltCím; });
    Bind(kyCheckTextGroup2, [](TMeeting *m) { return m->Megismételt; });
    Container(
        kyRepeatStripeContainer1, design, [](TMeeting *m) { return m->SzavazatMegosztása; }, 2);

    // The seat option's and the address line's handlers are set once, here.
    WireRules();
}

} // namespace contract

#include "moc_tagokgyulese.cpp"
