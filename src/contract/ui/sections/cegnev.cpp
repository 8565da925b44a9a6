/*
 * Builds the chapter holding the company's names, seat, place of central administration, sites and
 * branches, along with the repeating rows used inside it. One routine, Build, lays out every
 * variant from top to bottom. Each company form is a thin constructor that passes an outline of
 * wording, suffix texts, option numbering and row classes. A running y carries the next free top
 * from one control to the next, so the order of the statements is the order on the page. Once the
 * controls stand, Build ties them to the model through accessor lambdas. The suffix labels beside
 * the two name memos are kept up to date afterwards by memo callbacks, AssignMore and resizeEvent.
 */
#include "contract/ui/sections/cegnev.h"

#include "contract/model/aznumber.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"

#include <QToolButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// Point numbers occupy the strip left of this. CegnevPoint gives them 44 - 4 = 40 pixels, so a gap
// of 4 remains before the caption.
constexpr int kCegnevPoint = 44;  // the captions and controls start here
constexpr int kCegnevWidth = 600; // of the controls
constexpr int kMemoWidth = 470;   // a name memo, its suffix beside it
constexpr int kCegnevRowWidth = 600;

// The wording of the three variants.
struct TWordingTexts
{
    // Build reads these by fixed index, so inserting an entry means shifting all three variants
    // and the indexes in Build together. An empty string is legal: CegnevPoint then draws nothing
    // for it.
    QString Points[9]; // name, short name, foreign name, foreign short name, seat, options,
                       // central administration, sites, branches
    QString Captions[9];
    // The base and sole trader texts end in a colon because the address field follows directly
    // under this option. The Kft text ends in a full stop, since its address has a captioned point
    // of its own (7).
    QString OptionB;
};

// The argument is used unchecked as an index, so the wording constants must match the order of the
// table: base, Kft, sole trader.
const TWordingTexts &Wording(int wording)
{
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const TWordingTexts texts[] = {
        // the base
        {{u"1.1."_s, u"1.2."_s, {}, {}, u"1.3."_s, {}, {}, u"1.4."_s, u"1.5."_s},
         {u"A társaság cégneve:"_s,
          u"A társaság rövidített cégneve:"_s,
          {},
          {},
          u"A társaság székhelye:"_s,
          u"A társaság székhelye"_s,
          {},
          u"A társaság telephelye(i):"_s,
          u"A társaság fióktelepe(i):"_s},
         u"nem azonos a központi ügyintézés helyével:"_s},
        // the Kft
        {{u"1. "_s, u"2. "_s, u"3. "_s, u"4. "_s, u"5. "_s, u"6. "_s, u"7. "_s, u"8. "_s, u"9. "_s},
         {u"A társaság cégneve"_s, u"A társaság rövidített cégneve"_s,
          u"A társaság idegen nyelvű cégneve"_s, u"A társaság idegen nyelvű rövidített cégneve"_s,
          u"A társaság székhelye"_s, u"A társaság székhelye"_s, u"A központi ügyintézés helye"_s,
          u"A társaság telephelye(i)"_s, u"A társaság fióktelepe(i)"_s},
         u"nem azonos a központi ügyintézés helyével."_s},
        // the sole trader
        {{u"1.1."_s, u"1.2."_s, {}, {}, u"1.3."_s, {}, {}, u"1.4."_s, u"1.5."_s},
         {u"Az egyéni cég neve: "_s,
          u"Az egyéni cég rövidített cégneve: "_s,
          {},
          {},
          u"Az egyéni cég székhelye: "_s,
          u"Az egyéni cég székhelye"_s,
          {},
          u"Az egyéni cég telephelye(i): "_s,
          u"Az egyéni cég fióktelepe(i): "_s},
         u"nem azonos a központi ügyintézés helyével:"_s},
    };
    return texts[wording];
}

// A point number and its caption; the next free top. The page may end before a point.
int CegnevPoint(QWidget *frame, const QString &point, const QString &caption, int y)
{
    // Number and caption are independent. With neither, y comes back unchanged and the next
    // control moves up, as at the central administration of the base wording. Only a numbered
    // point is marked as a possible page break, so an unnumbered part gets no break mark here.
    if (!point.isEmpty()) {
        TkyLabel *number = DeedLabel(frame, point, 0, y, kCegnevPoint - 4);
        MightBreakBefore(number);
    }
    if (caption.isEmpty())
        return y;
    TkyLabel *label = DeedLabel(frame, caption, kCegnevPoint, y, kCegnevWidth);
    // QRect's bottom() is the last row inside the label, so a caption at y 10 with a height of 20
    // ends at 29 and the next control starts at 32.
    return label->geometry().bottom() + 3;
}

// A hint at the right of the caption line.
void HintAt(QWidget *frame, const QString &hint, int y)
{
    // The callers pass an empty hint for the forms other than the Kft, which spares them a
    // condition around each call. The hint starts at 44 + 600 + 6 = 650, clear of the controls.
    if (!hint.isEmpty())
        Hint(frame, {hint}, kCegnevPoint + kCegnevWidth + 6, y);
}

TkyRepeatStripeContainer *CegnevPlaceContainer(QWidget *frame, TkyRepeatStripe *design, int y,
                                               const char *name)
{
    // The design row must have been created with the container as its direct parent. Otherwise the
    // cast gives null and the next line dereferences it.
    auto *container = qobject_cast<TkyRepeatStripeContainer *>(design->parentWidget());
    container->setObjectName(QString::fromLatin1(name));
    design->resize(kCegnevRowWidth, design->height());
    // The container takes exactly the height of its one design row, so the caller can read its
    // bottom edge to find the next y.
    container->setGeometry(kCegnevPoint, y, kCegnevRowWidth, design->height());
    Q_UNUSED(frame);
    return container;
}

} // namespace

// ---- rows ---------------------------------------------------------------------------------------

TkySZMRS_cim::TkySZMRS_cim(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_Cím>(parent)
    , kySZM_Address_field1(new TkySZM_Address_field(this))
{
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    kySZM_Address_field1->setGeometry(1, 3, kCegnevRowWidth - 40, 27);
    resize(kCegnevRowWidth, 34);
    // The derived row with a number label inherits this binding and only rearranges the field.
    BindAddress(kySZM_Address_field1, [](TAlrovat_Cím *item) { return item->Cím; });
}

TkySZMRS_telep_cim::TkySZMRS_telep_cim(QWidget *parent)
    : TkySZMRS_cim(parent)
    , kylblNumbering(DeedLabel(this, {}, 1, 6, 20, "kylblNumbering"))
{
    kylblNumbering->setWordWrap(false);
    kylblNumbering->hide();
}

// Shows a number in front of the address only when the list holds more than one item; a single
// address, or a row without an element or list, gets the whole width. Both branches set the
// field's geometry, because a row can go from one state to the other as items are added or
// deleted.
void TkySZMRS_telep_cim::UpdateSorszám()
{
    TAlrovat_Cím *item = Element();
    // Both layouts end at the same pixel. With the button at x 570, right is 569: alone, the field
    // starts at 1 with a width of 568 and ends at 568. With a label whose right edge is 15, it
    // starts at 19 with a width of 550 and ends at 568 too.
    const int right = AddButton()->x() - 1;
    const IAlrovatList *list = item ? item->Rovat() : nullptr;
    if (list && list->AlrovatCount() > 1) {
        kylblNumbering->setText(NumberCaption(item));
        // The label must be fitted to its new text before its right edge is read below, or the
        // field would be placed by the width of the previous number. Word wrap is off, so the
        // caption stays on one line.
        kylblNumbering->adjustSize();
        kylblNumbering->resize(kylblNumbering->width(), kySZM_Address_field1->height());
        kylblNumbering->show();
        const int left = kylblNumbering->geometry().right() + 1 + 3;
        kySZM_Address_field1->setGeometry(left, kySZM_Address_field1->y(), right - left,
                                          kySZM_Address_field1->height());
    } else {
        kylblNumbering->clear();
        kylblNumbering->hide();
        kySZM_Address_field1->setGeometry(1, kySZM_Address_field1->y(), right - 1,
                                          kySZM_Address_field1->height());
    }
}

TkySZMRS_tarsasag_idegen_cegneve::TkySZMRS_tarsasag_idegen_cegneve(QWidget *parent)
    : TkySZMRS_tarsasag_idegen_cegneve(parent, u"A társaság idegen nyelvű cégneve:"_s,
                                       u"A társaság idegen nyelvű rövidített cégneve:"_s)
{}

// Takes its two captions as parameters so that the sole trader's row can reuse the layout and
// bindings with other words. Each control is placed from the bottom of the one before it, so a
// caption that wraps pushes the rest down, and the row's height is taken from the last memo.
TkySZMRS_tarsasag_idegen_cegneve::TkySZMRS_tarsasag_idegen_cegneve(QWidget *parent,
                                                                   const QString &name,
                                                                   const QString &shortName)
    : TkySZMRowFrame<TAlrovat_CégIdegenNeveÉsRövidNeve>(parent)
{
    int y = DeedLabel(this, name, 0, 2, kCegnevRowWidth - 40, "kyLabel1")->geometry().bottom() + 2;
    kyMemo3 = NameMemo(this, 0, y, kCegnevRowWidth - 40, "kyMemo3");
    y = kyMemo3->geometry().bottom() + 4;
    y = DeedLabel(this, shortName, 0, y, kCegnevRowWidth - 40, "kyLabel2")->geometry().bottom() + 2;
    kyMemo4 = NameMemo(this, 0, y, kCegnevRowWidth - 40, "kyMemo4");
    resize(kCegnevRowWidth, kyMemo4->geometry().bottom() + 5);
    Bind(kyMemo3, [](TAlrovat_CégIdegenNeveÉsRövidNeve *item) { return item->CégNév; });
    Bind(kyMemo4, [](TAlrovat_CégIdegenNeveÉsRövidNeve *item) { return item->RövidNév; });
}

TkySZMRS_tarsasag_idegen_cegneve_ec::TkySZMRS_tarsasag_idegen_cegneve_ec(QWidget *parent)
    : TkySZMRS_tarsasag_idegen_cegneve(parent, u"Az egyéni cég idegen nyelvű cégneve: "_s,
                                       u"Az egyéni cég idegen nyelvű rövidített cégneve: "_s)
{}

// ---- chapters -----------------------------------------------------------------------------------

TkySZM_cegnev_szekhely_telephely::TkySZM_cegnev_szekhely_telephely(QWidget *parent)
    : TkySZM_cegnev_szekhely_telephely(parent, {wBase, 0, nullptr, nullptr, nullptr, true,
                                                StripeClass<TkySZMRS_tarsasag_idegen_cegneve>(),
                                                StripeClass<TkySZMRS_cim>()})
{}

TkySZM_cegnev_szekhely_telephely::TkySZM_cegnev_szekhely_telephely(QWidget *parent,
                                                                   const TOutline &outline)
    : TkySZMFrame<TÁltalánosAdatok>(parent)
{
    Build(outline);
}

// Runs once, from the constructor, before there is any data. The memos must exist before the
// suffixes, and all controls before the bindings at the end.
void TkySZM_cegnev_szekhely_telephely::Build(const TOutline &outline)
{
    const TWordingTexts &w = Wording(outline.Wording);
    const bool kft = outline.Wording == wKft;
    int y = 0;

    // The hint shares the caption's line, so it has to be placed before CegnevPoint moves y on.
    HintAt(this, kft ? u"Kitöltése kötelező "_s : QString(), y);
    y = CegnevPoint(this, w.Points[0], w.Captions[0], y);
    kyMemo1 = NameMemo(this, kCegnevPoint, y, kMemoWidth, "kyMemo1");
    y = kyMemo1->geometry().bottom() + 6;
    HintAt(this, kft ? u"Szükség esetén kitöltendő "_s : QString(), y);
    y = CegnevPoint(this, w.Points[1], w.Captions[1], y);
    kyMemo2 = NameMemo(this, kCegnevPoint, y, kMemoWidth, "kyMemo2");
    y = kyMemo2->geometry().bottom() + 6;
    // Without a first suffix neither label is made, and ShowSuffixes and AlignSuffixes skip them
    // by their null pointers.
    if (outline.Suffix1) {
        kylblSuffix1 = DeedLabel(this, QString::fromUtf8(outline.Suffix1), 0, 0, 0, "kylblSuffix1");
        kylblSuffix2 = DeedLabel(this, QString::fromUtf8(outline.Suffix2), 0, 0, 0, "kylblSuffix2");
        for (TkyLabel *suffix : {kylblSuffix1, kylblSuffix2}) {
            suffix->setWordWrap(false);
            suffix->adjustSize();
        }
        // The memos leave room for the longer form beside them, within the controls' width (the
        // Kft's hints stand right of it).
        const int room = kCegnevWidth - 4 - std::max(kylblSuffix1->width(), kylblSuffix2->width());
        for (TkyMemo *memo : {kyMemo1, kyMemo2})
            memo->resize(std::min(kMemoWidth, room), memo->height());
        // The memo grows after the frame did: the suffixes follow the memo itself.
        for (TkyMemo *memo : {kyMemo1, kyMemo2}) {
            memo->SetOnHeightChanged([this](QObject *, int) { AlignSuffixes(); });
            // Typing can add or remove the company form at the end of the name, so visibility is
            // judged again at each change of text.
            connect(memo, &QPlainTextEdit::textChanged, this, [this] { ShowSuffixes(); });
        }
        // The labels keep the leading space that sets them off from the name, while the comparison
        // uses the trimmed form: " Kft." is shown, "Kft." is looked for.
        FForm = {QString::fromUtf8(outline.Suffix1).trimmed(),
                 QString::fromUtf8(outline.Suffix2).trimmed()};
    }

    // Foreign names: the Kft numbers their two lines as points of their own.
    if (kft) {
        HintAt(this, u"Szükség esetén kitöltendő "_s, y);
        // The numbers 3 and 4 belong to the chapter, not to the row, so they are drawn once,
        // beside the first row. The 2 matches the top of the row's first caption. The other number
        // goes half a row lower: for a row 80 high, at y + 42.
        DeedLabel(this, w.Points[2], 0, y + 2, kCegnevPoint - 4);
    }
    kyRepeatStripeContainer1 = new TkyRepeatStripeContainer(this);
    // The container stands at its place before its row is made: the row grows while it is laid
    // out, and the container pushes down what lies below its top, which must not be the names
    // above it.
    kyRepeatStripeContainer1->move(kCegnevPoint, y);
    auto *foreign =
        static_cast<TkyRepeatStripe *>(outline.ForeignRow->Create(kyRepeatStripeContainer1));
    CegnevPlaceContainer(this, foreign, y, "kyRepeatStripeContainer1");
    if (kft)
        DeedLabel(this, w.Points[3], 0, y + foreign->height() / 2 + 2, kCegnevPoint - 4);
    y = kyRepeatStripeContainer1->geometry().bottom() + 6;

    HintAt(this, kft ? u"Kitöltése kötelező "_s : QString(), y);
    y = CegnevPoint(this, w.Points[4], w.Captions[4], y);
    kySZM_Address_field1 = new TkySZM_Address_field(this);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    kySZM_Address_field1->setGeometry(kCegnevPoint, y, kCegnevWidth, 27);
    kySZM_Address_field1->SetCheckJelleg(true);
    y = kySZM_Address_field1->geometry().bottom() + 6;

    HintAt(this, kft ? u"Valamelyik pont kötelezően választandó. "_s : QString(), y);
    y = CegnevPoint(this, w.Points[5], w.Captions[5], y);
    kyCheckTextGroup1 =
        OptionGroup(this,
                    {{u"egyben a központi ügyintézés helye is."_s, u"a"_s, "kyCheckBox1"},
                     {w.OptionB, u"b"_s, "kyCheckBox2"}},
                    kCegnevPoint, y, kCegnevWidth, "kyCheckTextGroup1");
    // The lookup relies on the object names given to OptionGroup just above. Renaming one there
    // without changing it here leaves a null pointer that the following lines dereference.
    kyCheckBox1 = findChild<TkyCheckText *>(u"kyCheckBox1"_s);
    kyCheckBox2 = findChild<TkyCheckText *>(u"kyCheckBox2"_s);
    // A null number leaves the numbering given by the group. Only the one-member Kft replaces it,
    // and it also switches off the number of the second option.
    if (outline.FirstOptionNumber)
        kyCheckBox1->SetNumberingValue(QString::fromUtf8(outline.FirstOptionNumber));
    kyCheckBox2->SetNumbered(outline.SecondOptionNumbered);
    y += 3;

    HintAt(this,
           kft ? u"Az I. pont 6. alpont b) pontja választása esetén kitöltése kötelező. "_s
               : QString(),
           y);
    // Only the Kft has a number and caption here; for the others the address field comes straight
    // under the options.
    y = CegnevPoint(this, w.Points[6], w.Captions[6], y);
    kySZM_Address_field2 = new TkySZM_Address_field(this);
    kySZM_Address_field2->setObjectName(u"kySZM_Address_field2"_s);
    kySZM_Address_field2->setGeometry(kCegnevPoint, y, kCegnevWidth, 27);
    y = kySZM_Address_field2->geometry().bottom() + 6;

    HintAt(this, kft ? u"Szükség esetén kitöltendő "_s : QString(), y);
    y = CegnevPoint(this, w.Points[7], w.Captions[7], y);
    kyRepeatStripeContainer2 = new TkyRepeatStripeContainer(this);
    auto *site = static_cast<TkyRepeatStripe *>(outline.SiteRow->Create(kyRepeatStripeContainer2));
    CegnevPlaceContainer(this, site, y, "kyRepeatStripeContainer2");
    y = kyRepeatStripeContainer2->geometry().bottom() + 6;

    HintAt(this, kft ? u"Szükség esetén kitöltendő "_s : QString(), y);
    y = CegnevPoint(this, w.Points[8], w.Captions[8], y);
    kyRepeatStripeContainer3 = new TkyRepeatStripeContainer(this);
    // Sites and branches use the same row class, but each has its own container and design row, so
    // the two lists stay independent.
    auto *branch =
        static_cast<TkyRepeatStripe *>(outline.SiteRow->Create(kyRepeatStripeContainer3));
    CegnevPlaceContainer(this, branch, y, "kyRepeatStripeContainer3");
    y = kyRepeatStripeContainer3->geometry().bottom() + 6;
    resize(kCegnevPoint + kCegnevWidth + 30, y);

    // The model object is not known yet, so every control is tied through a lambda that receives
    // it later and picks out the field.
    Bind(kyMemo1, [](TÁltalánosAdatok *d) { return d->CégNeveÉsRövidNeve->CégNév; });
    Bind(kyMemo2, [](TÁltalánosAdatok *d) { return d->CégNeveÉsRövidNeve->RövidNév; });
    // The seat is the first item of its list, taken without a check: the list must hold at least
    // one item, and that item must be a TAlrovat_Székhely. The address, the options and the
    // central administration address all go through it, and the last two share the same
    // ÜgyintézésHelye.
    const auto seat = [](TÁltalánosAdatok *d) {
        return static_cast<TAlrovat_Székhely *>(d->CégSzékhelye->GetAlrovat(0));
    };
    BindAddress(kySZM_Address_field1, [seat](TÁltalánosAdatok *d) { return seat(d)->Cím; });
    Bind(kyCheckTextGroup1,
         [seat](TÁltalánosAdatok *d) { return seat(d)->ÜgyintézésHelye->Érték; });
    BindAddress(kySZM_Address_field2,
                [seat](TÁltalánosAdatok *d) { return seat(d)->ÜgyintézésHelye->Cím; });
    // Only this list takes its last argument from the outline: the Kft variants and the Bt pass 1,
    // the others 0.
    Container(
        kyRepeatStripeContainer1, foreign,
        [](TÁltalánosAdatok *d) { return d->CégIdegenNeveÉsRövidNeve; }, 1, false,
        outline.ForeignNamesAtMost);
    Container(kyRepeatStripeContainer2, site, [](TÁltalánosAdatok *d) { return d->CégTelephelye; });
    Container(kyRepeatStripeContainer3, branch,
              [](TÁltalánosAdatok *d) { return d->CégFióktelepe; });
}

// Works from the memos' present text and geometry, not from the object passed in.
void TkySZM_cegnev_szekhely_telephely::AssignMore(TÁltalánosAdatok *)
{
    ShowSuffixes();
    AlignSuffixes();
}

// Hides a suffix once the name typed beside it already ends with the company form, so that the
// form is not read twice. Each memo is tested against the long and the short form together,
// whichever label stands beside it. Only visibility changes; the memo keeps its width.
void TkySZM_cegnev_szekhely_telephely::ShowSuffixes()
{
    const std::pair<TkyLabel *, TkyMemo *> pairs[] = {{kylblSuffix1, kyMemo1},
                                                      {kylblSuffix2, kyMemo2}};
    for (const auto &[suffix, memo] : pairs)
        if (suffix)
            suffix->setVisible(!EndsWithCompanyForm(memo->toPlainText(), FForm));
}

// Keeps each suffix level with the last line of a name that has grown to several lines. It starts
// 5 pixels after the memo's last column and ends 5 pixels above its lower edge: a memo from 20 to
// 46 and a label 17 high give 46 + 1 - 5 - 17 = 25.
void TkySZM_cegnev_szekhely_telephely::AlignSuffixes()
{
    const std::pair<TkyLabel *, TkyMemo *> pairs[] = {{kylblSuffix1, kyMemo1},
                                                      {kylblSuffix2, kyMemo2}};
    for (const auto &[suffix, memo] : pairs)
        if (suffix)
            suffix->move(memo->geometry().right() + 4,
                         memo->geometry().bottom() + 1 - 5 - suffix->height());
}

void TkySZM_cegnev_szekhely_telephely::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so the suffixes are placed by whatever geometry the memos have
    // after it.
    TkySZMFrame<TÁltalánosAdatok>::resizeEvent(event);
    AlignSuffixes();
}

// The site and branch rows are of the kind that numbers itself when there are several.
TkySZM_cegnev_szekhely_telephely_kft::TkySZM_cegnev_szekhely_telephely_kft(QWidget *parent)
    : TkySZM_cegnev_szekhely_telephely(parent, {wKft, 1, " Korlátolt Felelősségű Társaság", " Kft.",
                                                nullptr, true,
                                                StripeClass<TkySZMRS_tarsasag_idegen_cegneve>(),
                                                StripeClass<TkySZMRS_telep_cim>()})
{}

// Differs from the Kft outline only in the options: the first is numbered "e)" and the second
// carries no number.
TkySZM_cegnev_szekhely_telephely_egysz_kft::TkySZM_cegnev_szekhely_telephely_egysz_kft(
    QWidget *parent)
    : TkySZM_cegnev_szekhely_telephely(parent,
                                       {wKft, 1, " Korlátolt Felelősségű Társaság", " Kft.", "e)",
                                        false, StripeClass<TkySZMRS_tarsasag_idegen_cegneve>(),
                                        StripeClass<TkySZMRS_telep_cim>()})
{}

// Uses the base wording and plain address rows, so sites and branches stay unnumbered however many
// there are.
TkySZM_cegnev_szekhely_telephely_bt::TkySZM_cegnev_szekhely_telephely_bt(QWidget *parent)
    : TkySZM_cegnev_szekhely_telephely(parent, {wBase, 1, " Betéti Társaság", " Bt.", nullptr, true,
                                                StripeClass<TkySZMRS_tarsasag_idegen_cegneve>(),
                                                StripeClass<TkySZMRS_cim>()})
{}

TkySZM_cegnev_szekhely_telephely_kkt::TkySZM_cegnev_szekhely_telephely_kkt(QWidget *parent)
    : TkySZM_cegnev_szekhely_telephely(
          parent, {wBase, 0, "Közkereseti Társaság", " Kkt.", nullptr, true,
                   StripeClass<TkySZMRS_tarsasag_idegen_cegneve>(), StripeClass<TkySZMRS_cim>()})
{}

TkySZM_cegnev_szekhely_telephely_zrt::TkySZM_cegnev_szekhely_telephely_zrt(QWidget *parent)
    : TkySZM_cegnev_szekhely_telephely(
          parent, {wBase, 0, "Zártkörűen Működő Részvénytársaság", "Zrt.", nullptr, true,
                   StripeClass<TkySZMRS_tarsasag_idegen_cegneve>(), StripeClass<TkySZMRS_cim>()})
{}

// Has a foreign name row of its own because the captions inside that row name the sole trader's
// firm; the wording table does not reach them.
TkySZM_cegnev_szekhely_telephely_ec::TkySZM_cegnev_szekhely_telephely_ec(QWidget *parent)
    : TkySZM_cegnev_szekhely_telephely(parent, {wEc, 0, " Egyéni Cég", " ec.", nullptr, true,
                                                StripeClass<TkySZMRS_tarsasag_idegen_cegneve_ec>(),
                                                StripeClass<TkySZMRS_cim>()})
{}

} // namespace contract

#include "moc_cegnev.cpp"
