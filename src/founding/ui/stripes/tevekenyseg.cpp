/*
 * Binds the activity descriptions and the duration of a founding document to input controls, and
 * fills in an activity code that is worked out from the description. One activity line is shared
 * by the repeated rows and by both stripes that show a main activity; the stripe around it binds
 * its memo, and the line itself knows no element. Loading therefore runs in two steps: the binding
 * puts the text into the memo, then AssignMore has the line derive the code from that text. The
 * duration stripe uses the same AssignMore step to keep its two choices mutually exclusive.
 */
#include "founding/ui/stripes/tevekenyseg.h"

#include "founding/model/letesitookirat.h"
#include "founding/model/namedsequence.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/printable.h"
#include "framework/controls/teaorfiller.h"
#include "framework/paper/pagedesign.h"
#include "framework/paper/teaorcopyin.h"
#include "framework/records.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::GrowingMemo, lodesign::Hint, lodesign::TrueBox,
    lodesign::kInputs;

namespace {

// Total width of one activity line; the description memo gets what the code box and the gap of 6
// leave over.
constexpr int kTevekenysegLineWidth = 600;

} // namespace

// ---- TkyLOTEAORTevekenysegiKor ------------------------------------------------------------------

TkyLOTEAORTevekenysegiKor::TkyLOTEAORTevekenysegiKor(QWidget *parent)
    : TkyStripe(parent)
    , kyTEAOR(new TkyTEAOR(this))
    , TEAORFiller(new TTEAORFiller(this))
{
    kyTEAOR->setObjectName(u"kyTEAOR"_s);
    kyTEAOR->move(8, 0);
    // The code is an aid to filling in the form, so it stays off the printed page while the
    // description is printed.
    kyTEAOR->PrintSettings()->SetPrintable(false);
    const int left = kyTEAOR->geometry().right() + 6;
    kymemTevekenysegiKorMegnevezes =
        GrowingMemo(this, "kymemTevekenysegiKorMegnevezes", left, 2, kTevekenysegLineWidth - left);
    // The memo starts 2 lower than the code box, so its height counts with that offset. With a box
    // of 24 and a memo of 20 the line becomes max(24, 22) + 2 = 26 high.
    resize(kTevekenysegLineWidth,
           std::max(kyTEAOR->height(), kymemTevekenysegiKorMegnevezes->height() + 2) + 2);
    kymemTevekenysegiKorMegnevezes->SetAutoHeight(true);
    TEAORFiller->SetTEAOR(kyTEAOR);
    TEAORFiller->SetTextControl(kymemTevekenysegiKorMegnevezes);

    // Only a description the user types derives the code: loading and picking set both.
    connect(kymemTevekenysegiKorMegnevezes, &TkyMemo::textChanged, this, [this] {
        if (kymemTevekenysegiKorMegnevezes->hasFocus())
            FillTEAORFromText();
    });

    // The founding document copies from a registration request only.
    FCopyIn = new TTEAORCopyIn(
        this, {dtRegistration},
        [this](TTevékenységiKörList &list) {
            // The target is looked up at each call, because the element behind the stripe can
            // change after construction. Without a target the list is left as it came.
            if (TTevékenységiKörök *listed = CopyTarget())
                listed->RemoveFromTevékenységiKörList(list);
        },
        [this](const QString &teáor, const QString &megnevezés) {
            kyTEAOR->SetXMLValue(teáor);
            kymemTevekenysegiKorMegnevezes->SetText(megnevezés);
        });
}

// Overwrites the code with the one found for the trimmed description. It reads the memo, not an
// element, so callers must have the text in place first.
void TkyLOTEAORTevekenysegiKor::FillTEAORFromText()
{
    kyTEAOR->SetXMLValue(
        TTEAORFiller::TEAORFromText(kymemTevekenysegiKorMegnevezes->toPlainText().trimmed()));
}

TTevékenységiKörök *TkyLOTEAORTevekenysegiKor::CopyTarget() const
{
    // The line has no element of its own: the stripe that holds it has.
    const TkyNodeHandler *owner = nullptr;
    // The search stops at the nearest enclosing stripe whose handler is a TkyNodeHandler; plain
    // widgets and stripes with another or no handler are passed over.
    for (QWidget *w = parentWidget(); w && !owner; w = w->parentWidget())
        if (auto *stripe = qobject_cast<TkyStripe *>(w))
            owner = dynamic_cast<const TkyNodeHandler *>(stripe->NodeHandler());
    const TLétesítőOkirat *root = owner ? FindLétesítőOkirat(owner) : nullptr;
    if (!root)
        return nullptr;
    // The result is null for any document form other than these two, and that keeps the copy-in
    // from being entered there.
    if (root->ESzKftAlapítóOkirat)
        return root->ESzKftAlapítóOkirat->TevékenységiKörök;
    if (root->KftTársaságiSzerződés)
        return root->KftTársaságiSzerződés->TevékenységiKörök;
    return nullptr;
}

void TkyLOTEAORTevekenysegiKor::DoEnter()
{
    TkyStripe::DoEnter();
    if (CopyTarget())
        FCopyIn->Enter();
}

void TkyLOTEAORTevekenysegiKor::DoExit()
{
    // Exit runs without asking for a target, since the target may have gone since DoEnter. It can
    // thus come without a matching Enter. The order mirrors DoEnter: the copy-in ends before the
    // base class does.
    FCopyIn->Exit();
    TkyStripe::DoExit();
}

// ---- TkyLORSTEAORTevekenysegiKor ----------------------------------------------------------------

TkyLORSTEAORTevekenysegiKor::TkyLORSTEAORTevekenysegiKor(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOTevekenysegiKor(new TkyLOTEAORTevekenysegiKor(this))
{
    kyLOTevekenysegiKor->setObjectName(u"kyLOTevekenysegiKor"_s);
    kyLOTevekenysegiKor->move(0, 3);
    resize(kLOPaperWidth, kyLOTevekenysegiKor->height() + 6);
    Bind(
        kyLOTevekenysegiKor->kymemTevekenysegiKorMegnevezes, [](TTevékenység *e) { return e; },
        true);
}

void TkyLORSTEAORTevekenysegiKor::AssignMore(TTevékenység *)
{
    kyLOTevekenysegiKor->FillTEAORFromText();
}

// ---- TkyLOTEAORTevekenysegiKorok ----------------------------------------------------------------

namespace {

const QStringList kMainHelp{u"A TEÁOR szám értéke nem kerül "_s,
                            u"mentésre a dokumentumba, csak "_s, u"a könnyebb kitöltést segíti. "_s,
                            u"A főtevékenység kitöltése kötelező. "_s};

TkyLOTEAORTevekenysegiKor *MainActivity(QWidget *stripe, int &y)
{
    Caption(stripe, u"Főtevékenység "_s, 8, y);
    Hint(stripe, kMainHelp, y);
    y += 22;
    auto *line = new TkyLOTEAORTevekenysegiKor(stripe);
    line->setObjectName(u"kyLOTKFotevekenyseg"_s);
    line->move(0, y);
    y += line->height() + 4;
    return line;
}

} // namespace

TkyLOTEAORTevekenysegiKorok::TkyLOTEAORTevekenysegiKorok(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 4;
    kyLOTKFotevekenyseg = MainActivity(this, y);
    kylblTovabbiTevekenyseg =
        Caption(this, u"További tevékenység"_s, 8, y, "kylblTovabbiTevekenyseg");
    y += 22;
    kyLORSCTovabbiTevekenyseg = new TkyLORepeatStripeContainer(this);
    kyLORSCTovabbiTevekenyseg->setObjectName(u"kyLORSCTovabbiTevekenyseg"_s);
    auto *row = new TkyLORSTEAORTevekenysegiKor(kyLORSCTovabbiTevekenyseg);
    row->setObjectName(u"kyLORSTKTovabbiTevekenyseg"_s);
    // The container starts out exactly one row high, and the stripe's own height is computed from
    // that.
    kyLORSCTovabbiTevekenyseg->setGeometry(0, y, kLOPaperWidth, row->height());
    y += row->height();
    resize(kLOPaperWidth, y + 4);

    Bind(kyLOTKFotevekenyseg->kymemTevekenysegiKorMegnevezes,
         [](TTevékenységiKörök *e) { return e->Főtevékenység; });
    Container(
        kyLORSCTovabbiTevekenyseg, row,
        [](TTevékenységiKörök *e) { return e->TovábbiTevékenység.get(); },
        u"A további tevékenység"_s);
    UseQueryStateHook();
    kyLORSCTovabbiTevekenyseg->SetOnStripesChanged(
        [this](TkyRepeatStripeContainer *) { UpdateCaption(); });
}

void TkyLOTEAORTevekenysegiKorok::UpdateCaption()
{
    // The plural needs at least two rows: 0 or 1 gives the singular, 2 the plural. The label is
    // resized afterwards because its text length changes.
    kylblTovabbiTevekenyseg->setText(kyLORSCTovabbiTevekenyseg->RowCount() > 1
                                         ? u"További tevékenységek"_s
                                         : u"További tevékenység"_s);
    kylblTovabbiTevekenyseg->adjustSize();
}

void TkyLOTEAORTevekenysegiKorok::AssignMore(TTevékenységiKörök *)
{
    // The code has no binding of its own, so it is derived again for each element assigned.
    kyLOTKFotevekenyseg->FillTEAORFromText();
    UpdateCaption();
}

void TkyLOTEAORTevekenysegiKorok::QueryState()
{
    // An activity added or removed outside the rows (the picker, a copy from the request) shows:
    // the rows are read again once the evaluation that ran the hook is over, once however often
    // it ran.
    if (FRefreshQueued)
        return;
    FRefreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so that a state query raised by Refresh itself can queue
            // another one. Three queries before the event loop gets here still give a single
            // refresh.
            FRefreshQueued = false;
            // The element may have been unassigned between queueing and running. With this stripe
            // as the context object, Qt drops the call if the stripe is destroyed first.
            if (ControlsAssigned())
                kyLORSCTovabbiTevekenyseg->Refresh();
        },
        Qt::QueuedConnection);
}

// ---- TkyLOTEAORFotevekenyseg --------------------------------------------------------------------

TkyLOTEAORFotevekenyseg::TkyLOTEAORFotevekenyseg(QWidget *parent)
    : TkyLOFrame(parent)
{
    int y = 4;
    kyLOTKFotevekenyseg = MainActivity(this, y);
    // No margin is added, as MainActivity has already left 4 below the line.
    resize(kLOPaperWidth, y);
    Bind(kyLOTKFotevekenyseg->kymemTevekenysegiKorMegnevezes, [](TTevékenység *e) { return e; });
}

// ---- TkyLOIdoMukodesIdotartama ------------------------------------------------------------------

TkyLOIdoMukodesIdotartama::TkyLOIdoMukodesIdotartama(QWidget *parent)
    : TkyLOFrame(parent)
    , kycbHatarozatlan(TrueBox(this, "kycbHatarozatlan", u"határozatlan"_s, kInputs, 6))
    , kydsVegDatum(new TkyDateSimple(this))
{
    TkyLabel *caption = Caption(this, u"A társaság működésének időtartama: "_s, 8, 6);
    // Right of its caption, so that the caption neither covers it nor takes its clicks; the
    // end date, the other choice, on the line below it.
    const int x = std::max(kInputs, pagedesign::RightOf(caption, 4));
    // Only x changes. If kInputs were 200 and the caption ended at 230, the box would move to 234;
    // with a shorter caption it stays at 200.
    kycbHatarozatlan->move(x, kycbHatarozatlan->y());
    TkyLabel *határozott = Caption(this, u"határozott, "_s, x, 34);
    kydsVegDatum->setObjectName(u"kydsVegDatum"_s);
    kydsVegDatum->move(pagedesign::RightOf(határozott), 32);
    Caption(this, u"-ig "_s, pagedesign::RightOf(kydsVegDatum, 2), 34);
    resize(kLOPaperWidth, kydsVegDatum->geometry().bottom() + 6);
    Hint(this, {u"Vagy a 'határozatlan' jelölendő, vagy a végdátum kitöltendő. "_s}, 6);
    Bind(kycbHatarozatlan, [](TMűködésIdőtartama *e) { return e->Határozatlan; });
    Bind(kydsVegDatum, [](TMűködésIdőtartama *e) { return e->VégDátum; });
}

void TkyLOIdoMukodesIdotartama::AssignMore(TMűködésIdőtartama *element)
{
    // Only once assigned: the values pushed while binding clear nothing, so a file holding both
    // keeps both.
    WatchChanges(element->Határozatlan, [this] {
        // The element is fetched anew when the change arrives and may be null by then.
        // ClearingPartner breaks the circle: ticking the box clears the end date, and that change
        // would otherwise run the other watch and clear the box just ticked. Unticking clears
        // nothing.
        TMűködésIdőtartama *e = Element();
        if (e && ControlsAssigned() && !ClearingPartner() && e->Határozatlan->IsTrue())
            ClearPartner(e->VégDátum);
    });
    WatchChanges(element->VégDátum, [this] {
        TMűködésIdőtartama *e = Element();
        // There is no test of the value here: any change of the end date made by the user clears
        // the indefinite choice.
        if (e && ControlsAssigned() && !ClearingPartner())
            ClearPartner(e->Határozatlan);
    });
}

} // namespace founding

#include "moc_tevekenyseg.cpp"
