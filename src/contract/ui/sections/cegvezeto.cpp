/*
 * Builds the chapter on the appointment of a Cégvezető and the rows that list the appointed
 * people. One chapter constructor lays out the controls from top to bottom with a running y, then
 * binds them to TCégvezető and hands the container its design row. Null point numbers select the
 * Kft's wording, which adds lettered captions, hints and a third point; the other forms pass their
 * two numbers and get plain captions. Rows follow the same split through a bool, and the Kft's row
 * also renumbers its caption.
 */
#include "contract/ui/sections/cegvezeto.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/paper/pagedesign.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The text column starts 50 pixels in and runs 600 wide. Point numbers stand at x 0 in a label 46
// wide, which leaves 4 pixels before the text.
constexpr int kCegvezetoPoint = 50;
constexpr int kCegvezetoWidth = 600;

} // namespace

// Rows created without a wording are the unlettered ones; the Kft's class goes through the
// protected constructor with true.
TkySZMRS_cegvezeto::TkySZMRS_cegvezeto(QWidget *parent)
    : TkySZMRS_cegvezeto(parent, false)
{}

TkySZMRS_cegvezeto::TkySZMRS_cegvezeto(QWidget *parent, bool kft)
    : TkySZMRowFrame<TAlrovat_Cégvezető>(parent)
{
    // Without a caption the name block starts at the top of the row; the Kft's caption pushes it
    // down to 26.
    int y = 0;
    if (kft) {
        // The number set here only stands until UpdateSorszám writes the element's own.
        FCaption = DeedLabel(this, u"2.1. Cégvezető "_s, 0, 2, 300, "kyLabel1");
        FCaption->setWordWrap(false);
        y = 26;
    }
    kySZM_nev_cim1 = new TkySZM_nev_cim(this);
    kySZM_nev_cim1->setObjectName(u"kySZM_nev_cim1"_s);
    kySZM_nev_cim1->move(0, y);
    if (kft)
        kySZM_nev_cim1->SetCaptions(u"a) Név "_s, u"b) Lakcím "_s);
    // Read from the block's geometry after SetCaptions, so a height changed by the captions is
    // taken into account.
    y = kySZM_nev_cim1->geometry().bottom() + 4;
    pagedesign::Label(this,
                      kft ? u"c) Kinevezés kezdő időpontja "_s : u"Kinevezés kezdő időpontja: "_s,
                      0, y + 2, 0);
    kyEdit1 = pagedesign::Edit(this, 270, y, 140);
    kyEdit1->setObjectName(u"kyEdit1"_s);
    // The row needs its final size here, because the chapter takes the container's first geometry
    // from the design row's width and height.
    resize(660, kyEdit1->geometry().bottom() + 8);
    // The bindings are functions of the element rather than fixed pointers, so they can be set up
    // before the row has an element.
    BindPerson(kySZM_nev_cim1, [](TAlrovat_Cégvezető *item) { return item->Személymutató; });
    Bind(kyEdit1, [](TAlrovat_Cégvezető *item) { return item->KinevezésIdőpontja; });
}

void TkySZMRS_cegvezeto::DoEnter()
{
    // The base class goes first, and the focus is read only afterwards, so the test below sees
    // whatever the base has done with it.
    TkySZMRowFrame<TAlrovat_Cégvezető>::DoEnter();
    QWidget *focused = QApplication::focusWidget();
    // A focus already on an inner control, say the date, is left where it is; only the row or the
    // name block itself passes it on. A disabled edit is skipped, as it could not take the focus.
    if ((focused == this || focused == kySZM_nev_cim1) && kySZM_nev_cim1->kyEdit1->isEnabled())
        kySZM_nev_cim1->kyEdit1->setFocus(Qt::TabFocusReason);
}

// The base constructor has already run with true when kyLabel1 is initialised, so FCaption points
// to the finished label.
TkySZMRS_cegvezeto_kft::TkySZMRS_cegvezeto_kft(QWidget *parent)
    : TkySZMRS_cegvezeto(parent, true)
    , kyLabel1(FCaption)
{}

void TkySZMRS_cegvezeto_kft::UpdateSorszám()
{
    // Without an element the caption keeps its last text. With the number 3 it becomes "2.3.
    // Cégvezető ".
    if (TAlrovat_Cégvezető *item = Element())
        kyLabel1->setText(u"2."_s + item->Sorszám()->XMLNode().text() + u". Cégvezető "_s);
}

// ---- chapters -----------------------------------------------------------------------------------

TkySZM_cegvezeto::TkySZM_cegvezeto(QWidget *parent, const char *point1, const char *point2)
    : TkySZMFrame<TCégvezető>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    // Only point1 decides the wording; point2 is read in the other forms alone.
    const bool kft = point1 == nullptr;
    int y = 0;
    // Puts a point at y and moves y below its text. With an empty number, as in the Kft, the text
    // starts at x 0 because its number is part of the sentence; otherwise it starts at 50 beside
    // the number.
    const auto point = [this, &y](const QString &number, const QString &text) {
        if (!number.isEmpty())
            MightBreakBefore(DeedLabel(this, number, 0, y, kCegvezetoPoint - 4));
        TkyLabel *label =
            DeedLabel(this, text, number.isEmpty() ? 0 : kCegvezetoPoint, y, kCegvezetoWidth);
        MightBreakBefore(label);
        y = label->geometry().bottom() + 3;
    };
    // The Kft's captions end in a blank; the second text of each option stays without it.
    const QString tail = kft ? u" "_s : QString();
    if (kft) {
        Hint(this, {u"Valamelyik pont jelölendő "_s}, kCegvezetoPoint + kCegvezetoWidth, y);
        point({}, u"1. A társaságnál cégvezető kinevezésére "_s);
    } else {
        point(QString::fromUtf8(point1), u"A társaságnál cégvezető kinevezésére"_s);
    }
    kyCheckTextGroup1 =
        OptionGroup(this,
                    {{u"sor kerülhet."_s + tail, u"sor kerülhet."_s, "kyCheckBox1"},
                     {u"nem kerülhet sor."_s + tail, u"nem kerülhet sor."_s, "kyCheckBox2"}},
                    kCegvezetoPoint, y, kCegvezetoWidth, "kyCheckTextGroup1");
    y += 6;
    if (kft) {
        Hint(this, {u"A XIII. pont 1. alpont a) pontja jelölése esetén kitöltendő "_s},
             kCegvezetoPoint + kCegvezetoWidth, y);
        point({}, u"2. Cégvezetőnek kinevezett munkavállaló(k) adatai "_s);
    } else {
        point(QString::fromUtf8(point2), u"Cégvezetőnek kinevezett munkavállaló(k):"_s);
    }
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The design row decides which row class the container works with, so it has to match the
    // chapter's wording.
    TkyRepeatStripe *design =
        kft ? static_cast<TkyRepeatStripe *>(new TkySZMRS_cegvezeto_kft(kyRepeatStripeContainer1))
            : new TkySZMRS_cegvezeto(kyRepeatStripeContainer1);
    // The container starts out exactly as large as one row, and what follows is placed under that
    // height.
    kyRepeatStripeContainer1->setGeometry(0, y, design->width(), design->height());
    y = kyRepeatStripeContainer1->geometry().bottom() + 8;
    // Only the Kft has this point; in the other forms kyCheckTextGroup2 stays null.
    if (kft) {
        Hint(this,
             {u"A XIII. pont 1. alpont a) pontja jelölése esetén kitöltendő valamelyik pont. "_s},
             kCegvezetoPoint + kCegvezetoWidth, y);
        point({}, u"3. Az ügyvezetés a cégvezető számára általános képviseleti jogot "_s);
        kyCheckTextGroup2 =
            OptionGroup(this,
                        {{u"biztosíthat. "_s, u"biztosíthat."_s, "kyCheckBox3"},
                         {u"nem biztosíthat. "_s, u"nem biztosíthat."_s, "kyCheckBox4"}},
                        kCegvezetoPoint, y, kCegvezetoWidth, "kyCheckTextGroup2");
        y += 6;
    }
    // 50 + 600 + 30 gives a width of 680, enough for the rows, which are 660 wide.
    resize(kCegvezetoPoint + kCegvezetoWidth + 30, y);

    Bind(kyCheckTextGroup1, [](TCégvezető *c) { return c->Érték; });
    // The group exists in the Kft's chapter only, hence the test.
    if (kyCheckTextGroup2)
        Bind(kyCheckTextGroup2, [](TCégvezető *c) { return c->ÁltalánosKépviseletiJog; });
    Container(kyRepeatStripeContainer1, design,
              [](TCégvezető *c) { return c->KinevezettMunkavállaló; });
}

// The null points are what selects the Kft's wording.
TkySZM_cegvezeto_kft::TkySZM_cegvezeto_kft(QWidget *parent)
    : TkySZM_cegvezeto(parent, nullptr, nullptr)
{}
// The first number goes before the question whether an appointment may be made, the second before
// the list of people.
TkySZM_cegvezeto_bt::TkySZM_cegvezeto_bt(QWidget *parent)
    : TkySZM_cegvezeto(parent, "13.1.", "13.2.")
{}
TkySZM_cegvezeto_kkt::TkySZM_cegvezeto_kkt(QWidget *parent)
    : TkySZM_cegvezeto(parent, "12.1.", "12.2.")
{}
TkySZM_cegvezeto_ec::TkySZM_cegvezeto_ec(QWidget *parent)
    : TkySZM_cegvezeto(parent, "7.1.", "7.2.")
{}
TkySZM_cegvezeto_zrt::TkySZM_cegvezeto_zrt(QWidget *parent)
    : TkySZM_cegvezeto(parent, "12.1.", "12.2.")
{}
// The one-member form differs from the Zrt above in its point numbers only.
TkySZM_cegvezeto_egysz_zrt::TkySZM_cegvezeto_egysz_zrt(QWidget *parent)
    : TkySZM_cegvezeto(parent, "10.1.", "10.2.")
{}

} // namespace contract

#include "moc_cegvezeto.cpp"
