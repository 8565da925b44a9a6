/*
 * Builds the chapter on additional payments for each company form, in two shapes. For the
 * multi-member forms a shared frame lays out the four numbered points, binds the options and the
 * occasions, and leaves a gap at FAmountTop that the derived constructor fills with its amount
 * controls. The frame constructor therefore has to finish before a derived one reads FAmountTop.
 * FAssigning is shared by both levels and is set while values move between template and controls,
 * so that the rules linking controls react to the user only. The one-member forms do without the
 * frame and show a fixed sentence.
 */
#include "contract/ui/sections/potbefizetes.h"

#include "contract/ui/fixedtexts.h"
#include "contract/ui/sections/clauserules.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The texts that differ between the multi-member forms; everything else in the frame depends only
// on whether the form is the Kft. Once is what the option stands for in the template and
// OnceCaption what the user reads, so the two may differ.
struct TWording
{
    QString Chapter; // "9." for point 9.1 and on; empty for the Kft's 1 to 4
    QString Meeting; // who may order the payments
    QString Once;    // the value of the once-a-year option
    QString OnceCaption;
};

// Kft, Bt and Kkt have their own case and every other form gets the Zrt's wording, so a new form
// needs a case here unless the general meeting's texts suit it.
TWording WordingOf(TkySZMType form)
{
    const QString bt = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót "
                       u"jóváhagyó tagok gyűlésén"_s;
    const QString meeting = u"A tagok gyűlése a veszteségek fedezésére a tagok számára"_s;
    switch (form) {
    case kySZMKft: {
        const QString once = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves "
                             u"beszámolót jóváhagyó taggyűlésen"_s;
        return {{}, u"A taggyűlés a veszteségek fedezésére a tagok számára "_s, once, once};
    }
    case kySZMBt:
        return {u"9."_s, meeting, bt, bt};
    case kySZMKkt:
        // The Kkt keeps its own value under the Bt's wording.
        return {u"8."_s, meeting,
                u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
                u"jóváhagyó taggyűlésen"_s,
                bt};
    default: {
        const QString zrt = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti "
                            u"beszámolót jóváhagyó közgyűlésen"_s;
        return {u"7."_s, u"A közgyűlés a veszteségek fedezésére a tagok számára"_s, zrt, zrt};
    }
    }
}

} // namespace

TkySZM_potbefizetes_frame::TkySZM_potbefizetes_frame(QWidget *parent, TkySZMType form)
    : TkySZMFrame<TPótbefizetés>(parent)
{
    const bool kft = form == kySZMKft;
    const TWording wording = WordingOf(form);
    // With n = 3 the Kft gets "3.", while the Bt's chapter "9." gives "9.3.".
    const auto number = [&wording, kft](int n) {
        return kft ? u"%1."_s.arg(n) : wording.Chapter + u"%1."_s.arg(n);
    };

    int y = Point(this, number(1), wording.Meeting, 0);
    // The y returned by Point is where the next control goes, so the hint steps back 20 to stand
    // beside the point's own text, right of the text column.
    if (kft)
        Hint(this, {u"Valamelyik kötelezően jelölendő "_s}, kPointText + kPointWidth + 4, y - 20);
    kyCheckTextGroup1 = OptionGroup(
        this,
        {{u"pótbefizetést előírhat."_s, u"pótbefizetést előírhat."_s, "kyCheckBox1"},
         {u"pótbefizetést nem írhat elő."_s, u"pótbefizetést nem írhat elő."_s, "kyCheckBox2"}},
        kPointText, y, kPointWidth, "kyCheckTextGroup1");
    // The options are found by the object names given to the group just above. findChild returns
    // null for a name it does not find, so a renamed option has to be renamed here as well.
    kyCheckBox1 = findChild<TkyCheckText *>(u"kyCheckBox1"_s);
    kyCheckBox2 = findChild<TkyCheckText *>(u"kyCheckBox2"_s);

    // Point 2, the amount, is the derived frame's; it leaves room here.
    y = Point(this, number(2), {}, y + 6, !kft);
    // The gap must hold what the derived constructor places in it: the Kft has three rows 28
    // apart, at 0, 28 and 56, which makes 84, and the other forms have a single row in 30. A
    // further row needs a larger step here, or it would overlap point 3.
    FAmountTop = y;
    y += kft ? 84 : 30;

    y = Point(this, number(3), FixedText(form, u"potbefizetes.3"_s), y, !kft);
    if (kft)
        Hint(this, {u"A VII. pont 1. alpont a) pontja jelölése esetén alkalmazandó."_s},
             kPointText + kPointWidth + 4, y - 20);

    y = Point(this, number(4), u"A pótbefizetés"_s, y + 3, !kft);
    if (kft)
        Hint(this,
             {u"A VII. pont 1. alpont a) pontja jelölése esetén "_s,
              u"valamelyik pont kötelezően jelölendő. "_s},
             kPointText + kPointWidth + 4, y - 20);
    // The object names differ by form, so one pair of variables serves both the creation of the
    // options and their lookup below.
    const char *onceName = kft ? "kyCheckBox3" : "kyCheckBox5";
    const char *yearlyName = kft ? "kyCheckBox4" : "kyCheckBox6";
    FrequencyGroup =
        OptionGroup(this,
                    {{wording.OnceCaption, wording.Once, onceName},
                     {u"üzleti évenként"_s, u"üzleti évenként"_s, yearlyName}},
                    kPointText, y, kPointWidth, kft ? "kyCheckTextGroup2" : "kyCheckTextGroup3");
    OnceOption = findChild<TkyCheckText *>(QString::fromLatin1(onceName));
    YearlyOption = findChild<TkyCheckText *>(QString::fromLatin1(yearlyName));
    // The occasions continue the sentence of "üzleti évenként".
    const QRect yearly = YearlyOption->geometry();
    // The option is narrowed before the edit is placed, because the edit's position is taken from
    // its right edge. With left at 100 and a width of 150, right() is 249 and the edit starts at
    // 253. At the full width of the column the edit would fall outside the text.
    YearlyOption->setGeometry(yearly.left(), yearly.top(), 150, yearly.height());
    OccasionsEdit = Number(this, YearlyOption->geometry().right() + 4, yearly.top() - 1, 40,
                           kft ? "kyEdit4" : "kyEdit1");
    OccasionsCaption =
        InlineText(this,
                   kft ? u"alkalommal írható elő. "_s
                       : u" alkalommal írható elő (pótbefizetés gyakorisága)."_s,
                   OccasionsEdit->geometry().right() + 3, yearly.top() - 1, "kyLabelAlkalom");
    // The shape's visibility is not settled here: it follows the yearly option in ShowUnderline,
    // on each change of the option and after each binding.
    kyShape1 = UnderlineBelow(this, OccasionsCaption, "kyShape1");
    resize(kPointText + kPointWidth + 30, yearly.top() + 32);

    // The frequency is kept in two values, the chosen wording and the number of occasions, and
    // each is bound by itself. The Kft's rules below are what keeps the two in step.
    Bind(kyCheckTextGroup1, [](TPótbefizetés *p) { return p->VeszteségFedezet->Érték; });
    Bind(FrequencyGroup, [](TPótbefizetés *p) { return p->Gyakoriság->Érték; });
    Bind(OccasionsEdit, [](TPótbefizetés *p) { return p->Gyakoriság->Alkalom; });

    // This handler needs no FAssigning test, because it only shows the option's state and changes
    // no value.
    YearlyOption->SetOnCheckChanged([this](QObject *) { ShowUnderline(); });
    BoldWhileChanged(YearlyOption, {OccasionsEdit, OccasionsCaption});
    // In the other forms the options and the occasions stay independent: typing 3 occasions there
    // does not choose the yearly option.
    if (!kft)
        return;
    // Once a year leaves no number to give, so the user's choice of it empties the occasions.
    // While binding, a number stored beside this option is left as it is.
    OnceOption->SetOnCheckChanged([this](QObject *) {
        if (!FAssigning && OnceOption->Checked())
            Clear(OccasionsEdit);
    });
    // Typing a number, say 2, chooses the yearly option it belongs to. An emptied edit chooses
    // nothing, otherwise the clearing in the rule above would switch the choice straight back.
    connect(OccasionsEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!FAssigning && Filled(text))
            YearlyOption->SetChecked(true);
    });
}

// The unbinding is done in this destructor because the handlers read FAssigning through this, and
// the member no longer exists once the destructor has finished. The flag stays set, as no rule may
// run after this point.
TkySZM_potbefizetes_frame::~TkySZM_potbefizetes_frame()
{
    FAssigning = true; // no rule acts on what unbinding does to the controls
    Bindings().UnbindAll();
}

// The flag encloses the whole base call, so the stored values arrive unchanged: occasions are not
// cleared, options are not switched and the Kft's amount in words is not written anew. The
// underline is refreshed at the end because an option that already had the right state may report
// no change.
void TkySZM_potbefizetes_frame::AssignControls()
{
    FAssigning = true;
    TkySZMFrame<TPótbefizetés>::AssignControls();
    FAssigning = false;
    ShowUnderline();
}

void TkySZM_potbefizetes_frame::ShowUnderline()
{
    kyShape1->setVisible(YearlyOption->Checked());
}

// Fills the frame's gap with three rows, the number, its words and the currency, starting at
// FAmountTop and ending within the 84 reserved for this form.
TkySZM_potbefizetes_kft::TkySZM_potbefizetes_kft(QWidget *parent)
    : TkySZM_potbefizetes_frame(parent, kySZMKft)
{
    int y = FAmountTop;
    TkyLabel *caption = InlineText(this, u"A pótbefizetés összege: "_s, kPointText, y);
    kyEdit1 = Number(this, caption->geometry().right() + 6, y, 120, "kyEdit1");
    kyEdit1->setAlignment(Qt::AlignRight);
    kyEdit1->setToolTip(u"Az összeg számmal"_s);
    y += 28;
    caption = InlineText(this, u"azaz "_s, kPointText, y);
    kyEdit2 = pagedesign::Edit(this, caption->geometry().right() + 6, y, 400);
    kyEdit2->setObjectName(u"kyEdit2"_s);
    kyEdit2->setToolTip(u"Az összeg betűvel"_s);
    y += 28;
    caption = InlineText(this, u"pénznem: "_s, kPointText, y);
    kyEdit3 = pagedesign::Edit(this, caption->geometry().right() + 6, y, 60);
    kyEdit3->setObjectName(u"kyEdit3"_s);
    kyEdit3->setToolTip(u"A pénznem rövidítése"_s);
    Hint(this,
         {u"A VII. pont 1. alpont a) pontja jelölése esetén kitöltendő. "_s,
          u"Az összeget számmal és betűvel, a "_s,
          u"pénznemet rövidítéssel kiírva kell megadni. "_s},
         kPointText + kPointWidth + 4, FAmountTop + 2);

    Bind(kyEdit1, [](TPótbefizetés *p) { return p->Összeg; });
    Bind(kyEdit2, [](TPótbefizetés *p) { return p->Szövegesen; });
    Bind(kyEdit3, [](TPótbefizetés *p) { return p->Pénznem; });
    // The words follow the number only when the user changes it. Words corrected by hand therefore
    // survive loading, and last until the number is next edited.
    connect(kyEdit1, &QLineEdit::textChanged, this, [this] {
        if (!FAssigning)
            FillAmountInWords(kyEdit1, kyEdit2);
    });
}

// The currency is the fixed text "Ft.", so only the amount is bound and one row is enough. The
// form is passed on to the frame, which picks the wording and the point numbers by it.
TkySZM_potbefizetes_bt_kkt_zrt::TkySZM_potbefizetes_bt_kkt_zrt(QWidget *parent, TkySZMType form)
    : TkySZM_potbefizetes_frame(parent, form)
{
    const int y = FAmountTop;
    TkyLabel *caption = InlineText(this, u"A pótbefizetés összege legfeljebb"_s, kPointText, y);
    kyEdit9 = Number(this, caption->geometry().right() + 6, y, 120, "kyEdit9");
    kyEdit9->setAlignment(Qt::AlignRight);
    InlineText(this, u"Ft."_s, kyEdit9->geometry().right() + 4, y);
    Bind(kyEdit9, [](TPótbefizetés *p) { return p->Összeg; });
}

// This form and the next two differ only in the form they pass on; each is a class of its own so
// that ClassType can tell them apart.
TkySZM_potbefizetes_bt::TkySZM_potbefizetes_bt(QWidget *parent)
    : TkySZM_potbefizetes_bt_kkt_zrt(parent, kySZMBt)
{}

TkySZM_potbefizetes_kkt::TkySZM_potbefizetes_kkt(QWidget *parent)
    : TkySZM_potbefizetes_bt_kkt_zrt(parent, kySZMKkt)
{}

TkySZM_potbefizetes_zrt::TkySZM_potbefizetes_zrt(QWidget *parent)
    : TkySZM_potbefizetes_bt_kkt_zrt(parent, kySZMZrt)
{}

// There are no options to link here, so the class binds its two values directly and needs neither
// FAssigning nor an AssignControls of its own.
TkySZM_potbefizetes_egysz_kft::TkySZM_potbefizetes_egysz_kft(QWidget *parent)
    : TkySZMFrame<TPótbefizetés>(parent)
{
    kyLabel1 = DeedLabel(this,
                         u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában "
                         u"állapítja meg. "_s,
                         0, 0, kPointText + kPointWidth, "kyLabel1");
    // An older template's highest amount stays in view and in reach: the deed writes it after
    // the chapter's text.
    int y = kyLabel1->geometry().bottom() + 6;
    TkyLabel *caption = InlineText(this, u"A pótbefizetés összege legfeljebb"_s, kPointText, y);
    kyEdit9 = Number(this, caption->geometry().right() + 6, y, 120, "kyEdit9");
    kyEdit9->setAlignment(Qt::AlignRight);
    InlineText(this, u"Ft."_s, kyEdit9->geometry().right() + 4, y);
    y += 28;
    KeptFrequency = KeptWordingOnly(this, kPointText, y, kPointWidth, "KeptFrequency");
    resize(kPointText + kPointWidth + 30, y + 3);
    Bind(kyEdit9, [](TPótbefizetés *p) { return p->Összeg; });
    // This is the same value that the other forms bind to their frequency options.
    Bind(KeptFrequency, [](TPótbefizetés *p) { return p->Gyakoriság->Érték; });
}

// Derives from the plain stripe, without a model type, because the sentence is fixed and nothing
// is bound.
TkySZM_potbefizetes_egysz_zrt::TkySZM_potbefizetes_egysz_zrt(QWidget *parent)
    : TkyStripe(parent)
{
    kyLabel1 = DeedLabel(this,
                         u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában "
                         u"állapítja meg."_s,
                         0, 0, kPointText + kPointWidth, "kyLabel1");
    resize(kPointText + kPointWidth + 30, kyLabel1->geometry().bottom() + 6);
}

} // namespace contract

#include "moc_potbefizetes.cpp"
