/*
 * Lays out four captioned stripes (an amount, a count, a mandate's term and the mandate itself)
 * and ties their controls to model elements. Each constructor makes and places the controls, then
 * registers accessors that find the matching child once an element is there. After that,
 * AssignMore adds what a plain binding can't express, such as two fields that empty each other,
 * and the query hook re-evaluates the error marks. The mandate nests the term stripe and refreshes
 * its marks from its own hook. Captions of the amount and count stripes share one measuring cache
 * and may change the height of the stripe.
 */
#include "founding/ui/stripes/common.h"

#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/pagedesign.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace founding {

// The arguments go on in another order: the name moves ahead of the caption. Caption and value are
// both QString, so swapping them in a call would still compile.
TkyRadioButton *GroupButton(QWidget *parent, TkyRadioButtonGroup *group, const QString &caption,
                            const QString &value, int x, int y, int width, const char *name)
{
    return lodesign::Radio(parent, group, name, caption, value, x, y, width);
}

namespace {

// Made on its parent: a control made without one and moved there later resolved its font and
// palette twice, as a window and then on the stripe.
template<class Edit>
Edit *HintedEdit(QWidget *parent, const QString &hint, int x, int width, const char *name)
{
    auto *edit = new Edit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    // Top 4 and height 22 put the lower edge at 26, inside the 30 pixels of a single-line row.
    edit->setGeometry(x, 4, width, 22);
    return edit;
}

} // namespace

// ---- TkyLOCommonMoneyType -----------------------------------------------------------------------

TkyLOCommonMoneyType::TkyLOCommonMoneyType(QWidget *parent)
    : TkyLOFrame(parent)
    , kylblCaption(pagedesign::Label(this, QString(), 8, 6, kCaptionColumn - 12, 19))
    , kynedtOsszeg(
          HintedEdit<TkyNumEdit>(this, u"Az összeg számmal"_s, kCaptionColumn, 100, "kynedtOsszeg"))
    , kyedtBetuvel(HintedEdit<TkyEdit>(this, u"Az összeg betűvel"_s, kCaptionColumn + 106, 200,
                                       "kyedtBetuvel"))
    , kyedtPenznem(HintedEdit<TkyEdit>(this, u"A pénznem rövidítése"_s, kCaptionColumn + 312, 50,
                                       "kyedtPenznem"))
    , kyinfoOsszeg(pagedesign::Info(this, lodesign::AmountHelp(), kInfoColumn, 8))
{
    // 30 is also the height SetWrappingCaption gives a caption that fits on one line, so a short
    // caption leaves the stripe at this size.
    resize(kLOPaperWidth, 30);
    kylblCaption->setObjectName(u"kylblCaption"_s);
    // Set for amounts; the count stripe below leaves its number field at the default.
    kynedtOsszeg->SetDecimalPointAllowed(true);
    kyedtPenznem->setMaxLength(3);
    pagedesign::KeepCase(kyedtPenznem, true);
    // Accessors are registered instead of child pointers because no element is assigned while the
    // constructor runs.
    Bind(
        kynedtOsszeg, [](TMoneyType *e) { return e->Számmal; }, true);
    Bind(
        kyedtBetuvel, [](TMoneyType *e) { return e->Betűvel; }, true);
    Bind(
        kyedtPenznem, [](TMoneyType *e) { return e->Pénznem; }, true);
    // The condition is passed as a function, so that it is asked at the time of a change; its
    // value here, during construction, would say nothing about later.
    FillWordsOnChange(kynedtOsszeg, kyedtBetuvel, [this] { return ControlsAssigned(); });
}

namespace {

// How wide a caption runs on one line in the label's font, and how tall it wraps within width.
// Every row of a list has the same captions: each is measured once for its font.
struct TCaptionExtent
{
    // Compared with the column width to decide whether the caption wraps at all.
    int Advance;
    // Measured in each case, but used only when Advance is larger than the width.
    int WrappedHeight;
};

// Holds whatever the measurement depends on. If CaptionExtent comes to use another property of the
// label, it has to be added here, or labels that differ in it would share one result.
struct TCaptionKey
{
    QString Caption;
    QFont Font;
    int Width;
    int Alignment;
    // 0 for a font sized in pixels, so that such labels share an entry across screens; otherwise
    // the label's vertical logical DPI.
    int Dpi;

    // QHash needs equality as well as the hash. Being defaulted, it takes in a new field by
    // itself, while qHash below has to be extended by hand.
    bool operator==(const TCaptionKey &) const = default;
};

// QHash finds this overload by argument-dependent lookup, so it must stay in the same namespace as
// TCaptionKey.
size_t qHash(const TCaptionKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.Caption, qHash(key.Font), key.Width, key.Alignment, key.Dpi);
}

TCaptionExtent CaptionExtent(const TkyLabel *label, const QString &caption, int width)
{
    // One cache for all labels, living until the program ends. Nothing locks it, so calls belong
    // on the GUI thread, where widgets live anyway.
    static QHash<TCaptionKey, TCaptionExtent> extents;
    // A font in pixels measures alike on every screen.
    TCaptionKey key{caption, label->font(), width, int(label->alignment()),
                    label->font().pixelSize() > 0 ? 0 : label->logicalDpiY()};
    if (const auto found = extents.constFind(key); found != extents.cend())
        return *found;
    // Reached only on a miss; these metrics belong to the same font as the one stored in the key.
    const QFontMetrics metrics = label->fontMetrics();
    const TCaptionExtent extent{
        metrics.horizontalAdvance(caption),
        metrics
            .boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | label->alignment(), caption)
            .height()};
    // A full cache is emptied as a whole. That costs no more than measuring again, since callers
    // get the extent by value and hold no reference into the table.
    if (extents.size() >= 1024)
        extents.clear();
    // The key is moved from here and must not be read afterwards.
    extents.insert(std::move(key), extent);
    return extent;
}

// A caption wider than its column wraps to a second line and the stripe grows to hold it.
void SetWrappingCaption(TkyStripe *stripe, TkyLabel *label, const QString &caption)
{
    label->setText(caption);
    KeepRoomForAccents(label); // a caption may start with an accented capital
    // Read after KeepRoomForAccents, which may change the margins. The label is then moved up and
    // made taller by this amount, so the text itself stays where it would be without it.
    const int overhang = label->contentsMargins().top();
    // 270 - 12 = 258. Starting at x = 8 the label ends before 266, which leaves 4 pixels to the
    // controls. The constructors make their labels with the same width.
    const int width = kCaptionColumn - 12;
    const TCaptionExtent extent = CaptionExtent(label, caption, width);
    // A caption of exactly 258 pixels still counts as one line; 259 wraps.
    const bool wraps = extent.Advance > width;
    label->setWordWrap(wraps);
    // Two lines take what the font's lines take, a pixel more than two rows of 18.
    const int lines = wraps ? extent.WrappedHeight : 19;
    // With a wrapped height of 37 and an overhang of 2 the label gets y = 0 and height 39. Its
    // bottom() is then 38, the last row inside it, and the stripe becomes 38 + 4 = 42 high. With
    // no overhang, y = 2 and height 37 give the same 42.
    label->setGeometry(8, (wraps ? 2 : 6) - overhang, width,
                       std::max(lines, wraps ? 36 : 19) + overhang);
    const int height = wraps ? std::max(40, label->geometry().bottom() + 4) : 30;
    // The width is kept, and a caption that needs the present height causes no resize.
    if (stripe->height() != height)
        stripe->resize(stripe->width(), height);
}

} // namespace

// May be called again at any time: a short caption after a long one brings the stripe back to 30.
void TkyLOCommonMoneyType::SetCaption(const QString &caption)
{
    SetWrappingCaption(this, kylblCaption, caption);
}

// ---- TkyLOCommonNumber --------------------------------------------------------------------------

TkyLOCommonNumber::TkyLOCommonNumber(QWidget *parent)
    : TkyLOFrame(parent)
    , kylblCaption(pagedesign::Label(this, QString(), 8, 6, kCaptionColumn - 12, 19))
    , kynedtSzammal(
          HintedEdit<TkyNumEdit>(this, u"Számmal"_s, kCaptionColumn, 100, "kynedtSzammal"))
    , kyedtBetuvel(
          HintedEdit<TkyEdit>(this, u"Betűvel"_s, kCaptionColumn + 106, 256, "kyedtBetuvel"))
    , kyinfoSzam(pagedesign::Info(this, {}, kInfoColumn, 8))
{
    resize(kLOPaperWidth, 30);
    kylblCaption->setObjectName(u"kylblCaption"_s);
    Bind(
        kynedtSzammal, [](TNumber *e) { return e->Számmal; }, true);
    Bind(
        kyedtBetuvel, [](TNumber *e) { return e->Betűvel; }, true);
    FillWordsOnChange(kynedtSzammal, kyedtBetuvel, [this] { return ControlsAssigned(); });
}

void TkyLOCommonNumber::SetCaption(const QString &caption)
{
    SetWrappingCaption(this, kylblCaption, caption);
}

// The icon is made with an empty list in the constructor, so its text comes from the owner through
// this call.
void TkyLOCommonNumber::SetHelp(const QStringList &lines)
{
    kyinfoSzam->SetFormattedHint(lines);
}

// ---- TkyLOCommonMegbizatasIdeje -----------------------------------------------------------------

TkyLOCommonMegbizatasIdeje::TkyLOCommonMegbizatasIdeje(QWidget *parent)
    : TkyLOFrame(parent)
    , kydsMegbizatasKezdete(new TkyDateSimple(this))
    , kycbHatarozatlan(pagedesign::CheckBox(this, u"határozatlan"_s, u"true"_s, QString(),
                                            kCaptionColumn, 34, 0))
    , kydsVegDatum(new TkyDateSimple(this))
    , shpMegbizatasKezdeteHiba(nullptr)
    , shpMegbizatasIdejeHiba(nullptr)
{
    // Two rows, with the controls at 4 and at 34. The two error marks start as null in the
    // initialiser list because their frames are computed from controls that must be in place
    // first.
    resize(kLOPaperWidth, 64);
    pagedesign::Label(this, u"Megbízatás kezdete: "_s, 8, 6, 0);
    kydsMegbizatasKezdete->setObjectName(u"kydsMegbizatasKezdete"_s);
    kydsMegbizatasKezdete->move(kCaptionColumn, 4);
    pagedesign::Info(this, {u"Kitöltése kötelező "_s}, kInfoColumn, 8);
    pagedesign::Label(this, u"Megbízatás ideje: "_s, 8, 36, 0);
    kycbHatarozatlan->setObjectName(u"kycbHatarozatlan"_s);
    TkyLabel *határozott =
        pagedesign::Label(this, u"határozott, "_s, pagedesign::RightOf(kycbHatarozatlan, 2), 36, 0);
    kydsVegDatum->setObjectName(u"kydsVegDatum"_s);
    // The second row is a chain: each item is placed from the right edge of the one before, so the
    // order of these statements matters.
    kydsVegDatum->move(pagedesign::RightOf(határozott, 2), 34);
    // As wide as its letters, so that it ends left of the help icon.
    TkyLabel *ig = pagedesign::Label(this, u"-ig "_s, pagedesign::RightOf(kydsVegDatum, 2), 36, 0);
    ig->resize(ig->fontMetrics().horizontalAdvance(ig->text()), ig->height());
    pagedesign::Info(this, {u"Vagy a 'határozatlan' jelölendő, vagy a végdátum kitöltendő. "_s},
                     kInfoColumn, 38);
    shpMegbizatasKezdeteHiba =
        ErrorMark(this, kydsMegbizatasKezdete->geometry().adjusted(-3, -3, 3, 3),
                  u"shpMegbizatasKezdeteHiba"_s);
    // The frame goes around the whole row, "-ig" with its descender too, and ends short of the
    // help icon.
    const int frameLeft = kCaptionColumn - 3;
    // The text ends in a space; it is trimmed so that the frame is measured to the last visible
    // letter.
    const int letters = ig->x() + ig->fontMetrics().horizontalAdvance(ig->text().trimmed());
    // The right side is kept between 634 and 637, while the icon starts at 640. If the letters end
    // at 630, 632 is raised to 634, and the width becomes 634 - 267 + 1 = 368; the 1 is there
    // because 634 is itself the last column of the frame.
    const int frameRight = std::clamp(letters + 2, kInfoColumn - 6, kInfoColumn - 3);
    shpMegbizatasIdejeHiba = ErrorMark(this, QRect(frameLeft, 31, frameRight - frameLeft + 1, 30),
                                       u"shpMegbizatasIdejeHiba"_s);

    Bind(kydsMegbizatasKezdete, [](TMegbízatásIdeje *e) { return e->MegbízatásKezdete; });
    Bind(kycbHatarozatlan, [](TMegbízatásIdeje *e) { return e->Határozatlan; });
    Bind(kydsVegDatum, [](TMegbízatásIdeje *e) { return e->MegbízatásLejárta; });
    // The marks and the mutual clearing below test HookAssigned(), so they depend on this call.
    UseQueryStateHook();
}

void TkyLOCommonMegbizatasIdeje::AssignMore(TMegbízatásIdeje *element)
{
    // Only once the hook is installed: the values pushed while binding clear nothing.
    WatchChanges(element->Határozatlan, [this] {
        TMegbízatásIdeje *e = Element();
        // Only a ticked box empties the end date; unticking it leaves the date alone.
        // ClearingPartner() stops the echo: emptying one field notifies the other watcher, which
        // would otherwise act in turn.
        if (e && HookAssigned() && !ClearingPartner() && e->Határozatlan->IsTrue())
            ClearPartner(e->MegbízatásLejárta);
    });
    WatchChanges(element->MegbízatásLejárta, [this] {
        TMegbízatásIdeje *e = Element();
        // The value isn't looked at here: a change of the end date that doesn't come from
        // ClearPartner clears the box, even when the date was emptied.
        if (e && HookAssigned() && !ClearingPartner())
            ClearPartner(e->Határozatlan);
    });
}

void TkyLOCommonMegbizatasIdeje::UpdateHiba()
{
    TMegbízatásIdeje *e = Element();
    const bool shown = e && HookAssigned() && ErrorsShown(e);
    ShowErrorMark(shpMegbizatasKezdeteHiba, shown && e->MegbízatásKezdete->NodeText().isEmpty());
    // Both flags are computed without an element too, hence the null tests; their values don't
    // matter then, because shown is false.
    const bool határozatlan = !e || !e->Határozatlan->NodeText().isEmpty();
    const bool lejárta = !e || !e->MegbízatásLejárta->NodeText().isEmpty();
    // Equal flags mean both given or neither given. A ticked box with no end date yields true and
    // false, so no frame; with a date as well it yields true and true, and the frame appears.
    ShowErrorMark(shpMegbizatasIdejeHiba, shown && határozatlan == lejárta);
}

// ---- TkyLOCommonMegbizatas ----------------------------------------------------------------------

TkyLOCommonMegbizatas::TkyLOCommonMegbizatas(QWidget *parent)
    : TkyLOFrame(parent)
    , kyrgMegbizatasTipusa(lodesign::RadioGroup(this, "kyrgMegbizatasTipusa"))
    , kyrbMegbizasiJogviszony(GroupButton(this, kyrgMegbizatasTipusa, u"megbízási jogviszony"_s,
                                          u"MegbízásiJogviszony"_s, kCaptionColumn, 6, 200,
                                          "kyrbMegbizasiJogviszony"))
    , kyrbMunkaviszony(GroupButton(this, kyrgMegbizatasTipusa, u"munkaviszony"_s, u"Munkaviszony"_s,
                                   kCaptionColumn + 210, 6, 140, "kyrbMunkaviszony"))
    , kyLOCommonMegbizatasIdeje(new TkyLOCommonMegbizatasIdeje(this))
{
    // 30 for the row of the mandate's kind plus 64 for the nested term stripe, 94 in all. The
    // nested height is read, so a change there carries over.
    resize(kLOPaperWidth, 30 + kyLOCommonMegbizatasIdeje->height());
    pagedesign::Label(this, u"Megbízatás típusa: "_s, 8, 6, 0);
    pagedesign::Info(this,
                     {u"Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő "_s},
                     kInfoColumn, 8);
    kyLOCommonMegbizatasIdeje->setObjectName(u"kyLOCommonMegbizatasIdeje"_s);
    kyLOCommonMegbizatasIdeje->move(0, 30);
    Bind(kyrgMegbizatasTipusa, [](TMegbízatás *e) { return e->MegbízatásTípusa; });
    // The nested stripe works on the term held inside the mandate, not on the mandate itself.
    Nest(kyLOCommonMegbizatasIdeje, [](TMegbízatás *e) { return e->MegbízatásIdeje; });
    UseQueryStateHook();
}

void TkyLOCommonMegbizatas::AssignMore(TMegbízatás *element)
{
    // Gives a starting state from the mandatory flag alone; QueryState later also weighs the
    // parent and whether anything is filled in.
    element->SetStatusDisplayEnabled(element->Mandatory());
}

void TkyLOCommonMegbizatas::QueryState()
{
    // Required inside an optional management that shows no errors (nothing in it is filled in),
    // the mandate shows none either: else it would switch its display on again after every
    // evaluation of the management that switched it off.
    if (TMegbízatás *e = Element()) {
        const TkyNodeHandler *parent = e->ParentNode();
        // A mandate with no parent counts as if its parent displayed errors. One that is mandatory
        // under a silent parent isn't required here, and shows errors only once it has changed
        // itself.
        const bool required = e->Mandatory() && (!parent || parent->StatusDisplayEnabled());
        const bool shown = required || e->Changed();
        // Set only on a real difference, so that an evaluation which finds the flag right doesn't
        // touch it again.
        if (e->StatusDisplayEnabled() != shown)
            e->SetStatusDisplayEnabled(shown);
    }
    // Comes after the flag is settled and runs without an element too, so that the nested stripe
    // can hide its marks.
    kyLOCommonMegbizatasIdeje->RefreshMarks();
}

} // namespace founding

#include "moc_common.cpp"
