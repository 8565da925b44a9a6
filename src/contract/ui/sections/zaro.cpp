/*
 * Builds the last chapters of the deed forms in code, without a designer file. Each constructor
 * runs from top to bottom with a running y: a helper places a label, an edit or an embedded stripe
 * at y and gives back the next free top, so the order of the statements is the order on the page.
 * The final y becomes the height of the stripe. The frames with inputs then bind their controls to
 * fields of the closing-provisions model. The fixed-text chapters bind nothing and draw their
 * wording from the text resource of a form by key.
 */
#include "contract/ui/sections/zaro.h"

#include "contract/ui/fixedtexts.h"
#include "contract/ui/sections/alairo.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/paper/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// Point numbers stand in the first 50 pixels and text starts at 50, so a 600 wide paragraph ends
// at 650. The number label is 4 narrower than its column to keep clear of the text.
constexpr int kZaroPoint = 50;
constexpr int kZaroWidth = 600;

// A point number and a paragraph; the next free top. The page may end before a point.
int ZaroParagraph(QWidget *frame, const QString &point, const QString &text, int y)
{
    // An empty point gives a paragraph without a number, and then no page break is offered before
    // it.
    if (!point.isEmpty())
        MightBreakBefore(DeedLabel(frame, point, 0, y, kZaroPoint - 4));
    // QRect's bottom is top + height - 1, so the visible gap is 7 pixels: a label at 0 that is 20
    // high has its bottom at 19, and the next top is 27.
    return DeedLabel(frame, text, kZaroPoint, y, kZaroWidth)->geometry().bottom() + 8;
}

// A caption and an edit under it; y moves below them.
TkyEdit *EditUnder(QWidget *frame, const QString &caption, int &y, const char *name)
{
    // y is passed by reference: it first moves under the caption, where the edit goes, and then
    // under the edit. A caller that needs the old top, for a hint beside the caption, must use it
    // before this call.
    y = DeedLabel(frame, caption, kZaroPoint, y, kZaroWidth)->geometry().bottom() + 2;
    TkyEdit *edit = pagedesign::Edit(frame, kZaroPoint, y, 400);
    edit->setObjectName(QString::fromLatin1(name));
    y = edit->geometry().bottom() + 8;
    return edit;
}

// An embedded stripe at y; the next free top.
int Embed(QWidget *stripe, int y)
{
    // The height is read at this moment, so the stripe must already have its final size when it is
    // embedded.
    stripe->move(kZaroPoint, y);
    return stripe->geometry().bottom() + 8;
}

// The sentence is left open on purpose: the chosen option and the words placed after the options
// complete it.
const QString kPublication =
    u"Azokban az esetekben, amikor a Ptk. a társaságot kötelezi arra, hogy "
    u"közleményt tegyen közzé, a társaság e kötelezettségének"_s;

} // namespace

// ---- fixed text ---------------------------------------------------------------------------------

TkySZMFixedText::TkySZMFixedText(QWidget *parent, TkySZMType form,
                                 std::initializer_list<TParagraph> paragraphs)
    : TkyStripe(parent)
{
    // The paragraphs stack in the order of the list; an empty list would give a stripe of height
    // 0.
    int y = 0;
    for (const TParagraph &p : paragraphs)
        y = ZaroParagraph(this, QString::fromUtf8(p.Point),
                          FixedText(form, QString::fromUtf8(p.Key)), y);
    resize(kZaroPoint + kZaroWidth + 10, y);
}

// The paragraphs come in as variadic arguments because the preprocessor also splits at commas
// inside braces; __VA_ARGS__ puts the pieces together again as one initializer list.
#define QUINTARO_FIXED_TEXT_FRAME(Class, Form, ...)                                                \
    Class::Class(QWidget *parent)                                                                  \
        : TkySZMFixedText(parent, Form, {__VA_ARGS__})                                             \
    {}

// The form argument selects whose text resource is read, so the same key can yield different
// wording: tarsasag_megszunese is looked up under six forms below. The stripes shared by the Bt
// and the Kkt read the Bt's.
QUINTARO_FIXED_TEXT_FRAME(TkySZM_tagok_felelossege_bt, kySZMBt, {"6.1.", "tagok_felelossege.1"},
                          {"6.2.", "tagok_felelossege.2"})
QUINTARO_FIXED_TEXT_FRAME(TkySZM_tagok_felelossege_kkt, kySZMKkt, {"", "tagok_felelossege"})
QUINTARO_FIXED_TEXT_FRAME(TkySZM_jogviszony_megszunese, kySZMBt, {"", "jogviszony_megszunese"})
QUINTARO_FIXED_TEXT_FRAME(TkySZM_tarsasag_megszunese_bt_kkt, kySZMBt, {"", "tarsasag_megszunese"})
QUINTARO_FIXED_TEXT_FRAME(TkySZM_tarsasag_megszunese_kft, kySZMKft, {"", "tarsasag_megszunese"})
QUINTARO_FIXED_TEXT_FRAME(TkySZM_tarsasag_megszunese_egysz_kft, kySZM1szKft,
                          {"", "tarsasag_megszunese"})
QUINTARO_FIXED_TEXT_FRAME(TkySZM_tarsasag_megszunese_ec, kySZMEc, {"", "tarsasag_megszunese"})
QUINTARO_FIXED_TEXT_FRAME(TkySZM_tarsasag_megszunese_zrt, kySZMZrt, {"", "tarsasag_megszunese"})
QUINTARO_FIXED_TEXT_FRAME(TkySZM_tarsasag_megszunese_egysz_zrt, kySZM1szZrt,
                          {"", "tarsasag_megszunese"})

#undef QUINTARO_FIXED_TEXT_FRAME

// ---- closing chapters ---------------------------------------------------------------------------

TkySZM_zaro_rendelkezesek::TkySZM_zaro_rendelkezesek(QWidget *parent, const TOutline &outline)
    : TkySZMFrame<TZáróRendelkezések>(parent)
{
    // Joins chapter and running number: chapter 18 with n = 3 gives "18.3.".
    const auto point = [&outline](int n) { return u"%1.%2."_s.arg(outline.Chapter).arg(n); };
    int y = 0;
    int n = 1;
    // The two declarations shift the later numbers: with them the publication is point 3 and the
    // last paragraph point 4, without them they are points 1 and 2. The keys zaro.4 and zaro.2
    // chosen below follow the same count, so a paragraph added here means changing those keys too.
    if (outline.Declarations) {
        y = ZaroParagraph(this, point(n++), FixedText(outline.Form, u"zaro.1"_s), y);
        y = ZaroParagraph(this, point(n++), FixedText(outline.Form, u"zaro.2"_s), y);
    }
    y = ZaroParagraph(this, point(n++), kPublication, y);
    // The first text of an option may vary with the form, while the second is the same in each
    // chapter built here, including the Kft's. Keep the second texts equal when rewording a form.
    kyCheckTextGroup1 = OptionGroup(
        this,
        {{u"a Cégközlönyben"_s, u"a Cégközlönyben"_s, "kyCheckBox1"},
         {QString::fromUtf8(outline.OptionB), u"a társaság honlapján"_s, "kyCheckBox2"}},
        kZaroPoint, y, kZaroWidth, "kyCheckTextGroup1");
    y = DeedLabel(this, u"tesz eleget."_s, kZaroPoint, y, kZaroWidth)->geometry().bottom() + 8;
    y = ZaroParagraph(this, point(n++),
                      FixedText(outline.Form, outline.Declarations ? u"zaro.4"_s : u"zaro.2"_s), y);
    // The member is the same for each form, but the object name comes from the outline, kyEdit7 in
    // the Bt and kyEdit1 in the others.
    kyEditKelt = EditUnder(this, u"Kelt:"_s, y, outline.KeltName);
    y = DeedLabel(this, QString::fromUtf8(outline.Signatures), kZaroPoint, y, kZaroWidth)
            ->geometry()
            .bottom() +
        4;
    // Created with this frame as parent and placed straight away, so what follows starts below the
    // height the signature stripe has after construction.
    kySZM_Alairo1 = new TkySZM_Alairo(this);
    kySZM_Alairo1->setObjectName(u"kySZM_Alairo1"_s);
    y = Embed(kySZM_Alairo1, y);
    kyEdit2 = EditUnder(this, u"Okirati ellenjegyzés/közjegyzői okirat elemei:"_s, y, "kyEdit2");
    kyEdit3 = EditUnder(this, u"KASZ:"_s, y, "kyEdit3");
    resize(kZaroPoint + kZaroWidth + 10, y);

    // The lambdas capture nothing and find the field from the model object they are given, so they
    // do not depend on which object is loaded. This one goes through KözzétételMódja, which must
    // exist when it runs.
    Bind(kyCheckTextGroup1, [](TZáróRendelkezések *z) { return z->KözzétételMódja->Érték; });
    Bind(kyEditKelt, [](TZáróRendelkezések *z) { return z->Kelt; });
    Bind(kyEdit2, [](TZáróRendelkezések *z) { return z->Ellenjegyezte; });
    Bind(kyEdit3, [](TZáróRendelkezések *z) { return z->KASZ; });
}

TkySZM_zaro_rendelkezesek_bt::TkySZM_zaro_rendelkezesek_bt(QWidget *parent)
    : TkySZM_zaro_rendelkezesek(
          parent, {kySZMBt, 18, true, "Tagok aláírása:", "a társaság honlapján", "kyEdit7"})
{}

TkySZM_zaro_rendelkezesek_kkt::TkySZM_zaro_rendelkezesek_kkt(QWidget *parent)
    : TkySZM_zaro_rendelkezesek(
          parent, {kySZMKkt, 17, true, "Tagok aláírása:", "a társaság honlapján", "kyEdit1"})
{}

// Without the declarations the numbering starts with the publication, as 17.1., and the last
// paragraph is 17.2.
TkySZM_zaro_rendelkezesek_zrt::TkySZM_zaro_rendelkezesek_zrt(QWidget *parent)
    : TkySZM_zaro_rendelkezesek(parent, {kySZMZrt, 17, false, "A részvényesek aláírása:",
                                         "társaság honlapján", "kyEdit1"})
{}

TkySZM_zaro_rendelkezesek_egysz_zrt::TkySZM_zaro_rendelkezesek_egysz_zrt(QWidget *parent)
    : TkySZM_zaro_rendelkezesek(parent, {kySZM1szZrt, 15, false,
                                         "Az alapító aláírása:", "a társaság honlapján", "kyEdit1"})
{}

// ---- the Kft ------------------------------------------------------------------------------------

TkySZM_egyeb_rendelkezesek_kft_base::TkySZM_egyeb_rendelkezesek_kft_base(QWidget *parent,
                                                                         bool oneMember)
    : TkySZMFrame<TZáróRendelkezések>(parent)
{
    // Selects the text resource; the one-member form has points 1 and 2, the other form has a
    // point 3 as well.
    const TkySZMType form = oneMember ? kySZM1szKft : kySZMKft;
    // The hints stand right of the text, clear of its lines.
    constexpr int kHintColumn = kZaroPoint + kZaroWidth + 4;
    Hint(this, {u"Valamelyik pont jelölendő "_s}, kHintColumn, 0);
    int y =
        ZaroParagraph(this, u"1. "_s,
                      u"Azokban az esetekben, amikor a Polgári Törvénykönyvről szóló 2013. évi V. "
                      u"törvény (Ptk.) a társaságot kötelezi arra, hogy közleményt tegyen közzé, "
                      u"a társaság e kötelezettségének "_s,
                      0);
    // Taken before the options are placed: the second hint stands 24 below the top of the group,
    // level with the second option.
    const int optionB = y + 24;
    kyCheckTextGroup1 = OptionGroup(
        this,
        {{u"a Cégközlönyben tesz eleget. "_s, u"a Cégközlönyben"_s, "kyCheckBox1"},
         {u"a társaság honlapján tesz eleget. "_s, u"a társaság honlapján"_s, "kyCheckBox2"}},
        kZaroPoint, y, kZaroWidth - 40, "kyCheckTextGroup1");
    Hint(this,
         {u"E pont választása esetén a cégjegyzéknek "_s,
          u"tartalmaznia kell a társaság honlapjának címét. "_s},
         kHintColumn, optionB);
    y += 6;
    if (oneMember) {
        y = ZaroParagraph(this, u"2. "_s, FixedText(form, u"egyeb.2"_s), y);
    } else {
        y = ZaroParagraph(this, u"2. "_s, FixedText(form, u"egyeb.2"_s), y);
        y = ZaroParagraph(this, u"3. "_s, FixedText(form, u"egyeb.3"_s), y);
    }
    // Must come before EditUnder, which moves y; afterwards the hint would stand below the date
    // instead of beside its caption.
    Hint(this, {u"Keltezés a hely és dátum megadásával. "_s}, kHintColumn, y);
    kyEdit7 = EditUnder(this, u"Kelt:"_s, y, "kyEdit7");
    y = DeedLabel(this, oneMember ? u"Egyedüli tag aláírása: "_s : u"Tagok aláírása:"_s, kZaroPoint,
                  y, kZaroWidth)
            ->geometry()
            .bottom() +
        4;
    kySZM_alairo_kft1 = new TkySZM_alairo_kft(this);
    kySZM_alairo_kft1->setObjectName(u"kySZM_alairo_kft1"_s);
    y = Embed(kySZM_alairo_kft1, y);
    y = DeedLabel(this, u"Okirati ellenjegyzés/közjegyzői okirat elemei:"_s, kZaroPoint, y,
                  kZaroWidth)
            ->geometry()
            .bottom() +
        2;
    kyMemo1 = pagedesign::Memo(this, kZaroPoint, y, kZaroWidth, 60);
    kyMemo1->setObjectName(u"kyMemo1"_s);
    // The memo starts 60 high and may grow with its text, so its bottom is read only after this.
    kyMemo1->SetAutoHeight(true);
    y = kyMemo1->geometry().bottom() + 8;
    // The hint column starts at 50 + 600 + 4 = 654, so the stripe is 674 wide, against 660 for the
    // other chapters here.
    resize(kHintColumn + 20, y);

    Bind(kyCheckTextGroup1, [](TZáróRendelkezések *z) { return z->KözzétételMódja->Érték; });
    Bind(kyEdit7, [](TZáróRendelkezések *z) { return z->Kelt; });
    // Here the countersignature goes into a memo, and KASZ has no control in this frame.
    Bind(kyMemo1, [](TZáróRendelkezések *z) { return z->Ellenjegyezte; });
}

TkySZM_egyeb_rendelkezesek_kft::TkySZM_egyeb_rendelkezesek_kft(QWidget *parent)
    : TkySZM_egyeb_rendelkezesek_kft_base(parent, false)
{}

TkySZM_egyeb_rendelkezesek_egysz_kft::TkySZM_egyeb_rendelkezesek_egysz_kft(QWidget *parent)
    : TkySZM_egyeb_rendelkezesek_kft_base(parent, true)
{}

// ---- the sole trader ----------------------------------------------------------------------------

TkySZM_egyeb_rendelkezesek_egysz_ec::TkySZM_egyeb_rendelkezesek_egysz_ec(QWidget *parent)
    : TkySZMFrame<TZáróRendelkezések>(parent)
{
    int y = 0;
    kyEdit1 = EditUnder(this, u"Kelt:"_s, y, "kyEdit1");
    y = DeedLabel(this, u"Az alapító aláírása:"_s, kZaroPoint, y, kZaroWidth)->geometry().bottom() +
        16;
    // The signature line is drawn as 60 dots; the name goes right under it.
    y = DeedLabel(this, QString(60, u'.'), kZaroPoint, y, 320)->geometry().bottom() + 2;
    // y is not advanced here, because the name label shares this row, starting 50 further right.
    DeedLabel(this, u"Név:"_s, kZaroPoint, y, 50)->setWordWrap(false);
    // Starts empty and is not bound to the model; UpdateName fills it.
    kyLabel12 = DeedLabel(this, {}, kZaroPoint + 50, y, 400, "kyLabel12");
    kyLabel12->setWordWrap(false);
    y = kyLabel12->geometry().bottom() + 10;
    kyEdit2 = EditUnder(this, u"Okirati ellenjegyzés/közjegyzői okirat elemei:"_s, y, "kyEdit2");
    kyEdit3 = EditUnder(this, u"KASZ:"_s, y, "kyEdit3");
    resize(kZaroPoint + kZaroWidth + 10, y);

    Bind(kyEdit1, [](TZáróRendelkezések *z) { return z->Kelt; });
    Bind(kyEdit2, [](TZáróRendelkezések *z) { return z->Ellenjegyezte; });
    Bind(kyEdit3, [](TZáróRendelkezések *z) { return z->KASZ; });
}

// Takes an object pointer it ignores. With no sole trader set, the label keeps the text it has;
// otherwise the whole chain down to the name must exist, as no step of it is checked.
void TkySZM_egyeb_rendelkezesek_egysz_ec::UpdateName(QObject *)
{
    if (EcTagAdatai)
        kyLabel12->setText(
            EcTagAdatai->TermészetesSzemély->Személymutató->Név->XMLNode().peekText());
}

} // namespace contract

#include "moc_zaro.cpp"
