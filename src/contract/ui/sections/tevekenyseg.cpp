/*
 * Lays out the deed's list of business activities: one main activity and a repeated list of
 * further ones, each a TEÁOR code with its description. The same line panel serves the main
 * activity and the rows; it finds its chapter by walking up its parents, so it must stand inside
 * one to know what is already listed. Between entering and leaving, a panel can take over
 * activities from registration and change requests. The numbered rows put a letter before the text
 * once there are two of them. Whether codes print is decided by the chapter, which passes it to
 * its panels again whenever the container's rows change.
 */
#include "contract/ui/sections/tevekenyseg.h"

#include "contract/model/aznumber.h"
#include "contract/ui/sections/clauserules.h"

#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/printable.h"
#include "framework/controls/teaorfiller.h"
#include "framework/paper/teaorcopyin.h"
#include "framework/records.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kTevekenysegLineWidth = 560;
constexpr int kTevekenysegIndent = 50;
// A further activity's row: its line, and right of it the row's add and delete buttons.
constexpr int kTevekenysegRowWidth = kTevekenysegLineWidth + kRowButtonsWidth;

} // namespace

// ---- the activity lines -------------------------------------------------------------------------

TkySZM_Tevekenysegi_kor_panel::TkySZM_Tevekenysegi_kor_panel(QWidget *parent)
    : TkyStripe(parent)
    , kyTEAOR1(new TkyTEAOR(this))
    , TEAORFiller1(new TTEAORFiller(this))
{
    kyTEAOR1->setObjectName(u"kyTEAOR1"_s);
    kyTEAOR1->move(0, 0);
    kyMemo1 = NameMemo(this, kyTEAOR1->geometry().right() + 6, 2, 0, "kyMemo1");
    // The text fills what the code leaves of the line: if the code ends at 99, the memo starts at
    // 105 and is 455 wide.
    kyMemo1->resize(kTevekenysegLineWidth - kyMemo1->x(), kyMemo1->height());
    resize(kTevekenysegLineWidth,
           std::max(kyTEAOR1->height(), kyMemo1->geometry().bottom() + 1) + 2);
    // The filler works on this pair, so it needs both controls of the same line.
    TEAORFiller1->SetTEAOR(kyTEAOR1);
    TEAORFiller1->SetTextControl(kyMemo1);
    // Codes start as not printed. A chapter that wants them has to switch them on through
    // SetCodesPrintable, also for rows made later.
    kyTEAOR1->PrintSettings()->SetPrintable(false);

    // Registration and change requests both list their activities.
    FCopyIn = new TTEAORCopyIn(
        this, {dtRegistration, dtChange},
        [this](TTevékenységiKörList &list) {
            // Takes what this chapter already lists out of the list on offer. Without a bound
            // chapter the list stays as it is.
            if (TCégTevékenységiKöre *listed = SZMCégTevékenységiKöre())
                listed->RemoveFromTevékenységiKörList(list);
        },
        [this](const QString &teáor, const QString &megnevezés) {
            // The code goes in first and the text last, so the description that came with the code
            // is the one that stays in the memo.
            kyTEAOR1->SetXMLValue(teáor);
            kyMemo1->SetText(megnevezés);
        });
}

// Walks up from the panel to the nearest chapter and returns its bound item. That works for the
// main activity, a child of the chapter, and for a row's panel, which lies deeper. The result is
// null outside a chapter or in an unbound one, so callers must test it. It is looked up on each
// call, so a chapter bound anew is followed.
TCégTevékenységiKöre *TkySZM_Tevekenysegi_kor_panel::SZMCégTevékenységiKöre() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *chapter = dynamic_cast<TkySZM_tevekenysegi_kor_base *>(w))
            return chapter->Element();
    return nullptr;
}

// Entering calls the base first and leaving calls it last, so the copy-in is active only while the
// stripe counts as entered.
void TkySZM_Tevekenysegi_kor_panel::DoEnter()
{
    TkyStripe::DoEnter();
    FCopyIn->Enter();
}

void TkySZM_Tevekenysegi_kor_panel::DoExit()
{
    FCopyIn->Exit();
    TkyStripe::DoExit();
}

TkySZM_Tevekenysegi_kor_panel_numbered::TkySZM_Tevekenysegi_kor_panel_numbered(QWidget *parent)
    : TkySZM_Tevekenysegi_kor_panel(parent)
{
    // Stays hidden, with the memo in its usual place, until SetSorszám gets a text.
    kylblNumbering = DeedLabel(this, {}, kyMemo1->x(), 4, 0, "kylblNumbering");
    kylblNumbering->setWordWrap(false);
    kylblNumbering->hide();
}

// Shows the number between code and text, or gives its room back to the text when it is empty.
// With the code ending at 99 and a number 20 wide, the number takes 105 to 124 and the memo starts
// at 128; without a number it returns to 105.
void TkySZM_Tevekenysegi_kor_panel_numbered::SetSorszám(const QString &value)
{
    const QString text = value.trimmed();
    const int left = kyTEAOR1->geometry().right() + 6;
    if (text.isEmpty()) {
        kylblNumbering->setText({});
        kylblNumbering->hide();
        kyMemo1->move(left, kyMemo1->y());
    } else {
        kylblNumbering->setText(text);
        kylblNumbering->adjustSize();
        kylblNumbering->move(left, kylblNumbering->y());
        kyMemo1->move(kylblNumbering->geometry().right() + 1 + 3, kyMemo1->y());
        kylblNumbering->show();
    }
    // The memo's right edge stays at the panel's edge, so a start at 128 leaves 432 of 560.
    kyMemo1->resize(width() - kyMemo1->x(), kyMemo1->height());
    // The text takes the lines of the width beside the number: fitted before (the row bound
    // first, or bound anew with another number's width), it would keep another width's lines.
    if (kyMemo1->AutoHeight())
        kyMemo1->AdjustHeight();
    // Comes after the memo's height is final, because the number's label takes over that height.
    if (!text.isEmpty())
        kylblNumbering->resize(kylblNumbering->width(), kyMemo1->height());
    kyMemo1->update();
}

// ---- rows ---------------------------------------------------------------------------------------

TkySZMRS_tevekenysegi_kor::TkySZMRS_tevekenysegi_kor(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_CégTevékenységiKöre>(parent)
    , Panel(new TkySZM_Tevekenysegi_kor_panel(this))
{
    Panel->setObjectName(u"Panel"_s);
    Panel->move(0, 2);
    FitRow(this, kTevekenysegRowWidth, Panel->geometry().bottom() + 4);
    Bind(Panel->kyTEAOR1, [](TAlrovat_CégTevékenységiKöre *item) { return item->TEÁOR_08; });
    Bind(Panel->kyMemo1,
         [](TAlrovat_CégTevékenységiKöre *item) { return item->TevékenységiKörMegnevezés; });
}

TkySZMRS_tevekenysegi_kor_numbered::TkySZMRS_tevekenysegi_kor_numbered(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_CégTevékenységiKöre>(parent)
    , Panel(new TkySZM_Tevekenysegi_kor_panel_numbered(this))
{
    // The panel keeps the object name it has in the plain row; only its class differs, adding the
    // number.
    Panel->setObjectName(u"Panel"_s);
    Panel->move(0, 2);
    FitRow(this, kTevekenysegRowWidth, Panel->geometry().bottom() + 4);
    Bind(Panel->kyTEAOR1, [](TAlrovat_CégTevékenységiKöre *item) { return item->TEÁOR_08; });
    Bind(Panel->kyMemo1,
         [](TAlrovat_CégTevékenységiKöre *item) { return item->TevékenységiKörMegnevezés; });
}

// A single activity gets no letter. From two on, number 2 becomes AZNumber(2) with a bracket after
// it. The letter depends on the length of the list as well as on the row's own number, so going
// from one row to two changes the first row too. An unbound row or chapter gives an empty text,
// which clears the number.
void TkySZMRS_tevekenysegi_kor_numbered::UpdateSorszám()
{
    QString letter;
    if (TAlrovat_CégTevékenységiKöre *item = Element()) {
        const TCégTevékenységiKöre *chapter = Panel->SZMCégTevékenységiKöre();
        if (chapter && chapter->Felsorolás->AlrovatCount() >= 2)
            letter = AZNumber(item->Sorszám()->XMLNode().text().trimmed().toInt()) + u")"_s;
    }
    Panel->SetSorszám(letter);
}

// ---- chapters -----------------------------------------------------------------------------------

TkySZM_tevekenysegi_kor_base::TkySZM_tevekenysegi_kor_base(QWidget *parent, bool numbered)
    : TkySZMFrame<TCégTevékenységiKöre>(parent)
    , Panel(new TkySZM_Tevekenysegi_kor_panel(this))
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    // The numbered form counts its points 1. and 2.; the other starts with 3.1. and 3.2., which
    // SetFejezet can replace through kyLabel1 and kyLabel2.
    kyLabel1 =
        DeedLabel(this, numbered ? u"1. "_s : u"3.1."_s, 0, 0, kTevekenysegIndent - 4, "kyLabel1");
    TkyLabel *main = DeedLabel(this, numbered ? u"Főtevékenység "_s : u"Főtevékenység:"_s,
                               kTevekenysegIndent, 0, 300, "kyLabelFo");
    Panel->setObjectName(u"Panel"_s);
    Panel->move(kTevekenysegIndent, main->geometry().bottom() + 4);
    int y = Panel->geometry().bottom() + 8;
    kyLabel2 =
        DeedLabel(this, numbered ? u"2. "_s : u"3.2."_s, 0, y, kTevekenysegIndent - 4, "kyLabel2");
    TkyLabel *further = DeedLabel(
        this, numbered ? u"További tevékenységi kör(ök) "_s : u"Egyéb tevékenységi kör(ök):"_s,
        kTevekenysegIndent, y, 300, "kyLabelTovabbi");
    if (numbered)
        Hint(this,
             {u"A TEÁOR számot nem kell feltüntetni "_s, u"(nyomtatásban nem jelenik meg), csak "_s,
              u"a könnyebb kitöltést segíti. "_s, u"A főtevékenység kitöltése kötelező. "_s},
             kTevekenysegIndent + 310, 2);
    y = further->geometry().bottom() + 4;
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // In its place before its design row is built: the row growing as it is built (its memo
    // fitting its text) pushes down nothing laid out above.
    kyRepeatStripeContainer1->move(kTevekenysegIndent, y);
    // The two branches make different classes, so one is cast to the common base to give the
    // conditional expression a single type.
    TkyRepeatStripe *design =
        numbered ? static_cast<TkyRepeatStripe *>(
                       new TkySZMRS_tevekenysegi_kor_numbered(kyRepeatStripeContainer1))
                 : new TkySZMRS_tevekenysegi_kor(kyRepeatStripeContainer1);
    kyRepeatStripeContainer1->resize(design->size());
    resize(kTevekenysegIndent + kTevekenysegRowWidth + 30,
           kyRepeatStripeContainer1->geometry().bottom() + 8);

    Bind(Panel->kyTEAOR1, [](TCégTevékenységiKöre *c) { return c->Főtevékenység->TEÁOR_08; });
    Bind(Panel->kyMemo1,
         [](TCégTevékenységiKöre *c) { return c->Főtevékenység->TevékenységiKörMegnevezés; });
    // Bound only to the list of a TCégTevékenységiKöre: the frame stays unbound otherwise.
    Container(kyRepeatStripeContainer1, design,
              [](TCégTevékenységiKöre *c) { return c->Felsorolás; });
}

// The value is kept as well as applied, because the callback reads FCodesPrintable when the rows
// change, not the value of this call.
void TkySZM_tevekenysegi_kor_base::SetCodesPrintable(bool value)
{
    FCodesPrintable = value;
    ApplyCodesPrintable();
    // The rows a long list makes as they are shown, or before it prints, follow the option.
    kyRepeatStripeContainer1->SetOnStripesChanged(
        [this](TkyRepeatStripeContainer *) { ApplyCodesPrintable(); });
}

void TkySZM_tevekenysegi_kor_base::ApplyCodesPrintable()
{
    // The main activity's panel lies outside the container and is set by itself. The search in the
    // rows also finds numbered panels, as their class derives from this one.
    Panel->kyTEAOR1->PrintSettings()->SetPrintable(FCodesPrintable);
    for (TkyRepeatStripe *row : kyRepeatStripeContainer1->RepeatStripes())
        for (auto *line : row->findChildren<TkySZM_Tevekenysegi_kor_panel *>())
            line->kyTEAOR1->PrintSettings()->SetPrintable(FCodesPrintable);
}

TkySZM_tevekenysegi_kor::TkySZM_tevekenysegi_kor(QWidget *parent)
    : TkySZM_tevekenysegi_kor_base(parent, false)
{
    // The base ended the frame 8 below the container, so this puts the notice 4 below it, inside
    // that margin. The frame is then made taller to hold the notice.
    const int y = height() - 4;
    kyLabelNotice = DeedLabel(
        this,
        u"Amennyiben szeretné, hogy a TEÁOR kódok szerepeljenek a nyomtatásban, kérjük, jelölje be "
        u"az 'Egyéb' menü 'TEÁOR nyomtatása szerződésmintára' pontját!"_s,
        kTevekenysegIndent, y, kTevekenysegLineWidth, "kyLabelNotice");
    kyLabelNotice->setAlignment(Qt::AlignCenter);
    // The notice speaks to the person filling in the form and must not appear in the deed.
    kyLabelNotice->PrintSettings()->SetPrintable(false);
    QPalette grey = kyLabelNotice->palette();
    grey.setColor(QPalette::WindowText, Qt::darkGray);
    kyLabelNotice->setPalette(grey);
    resize(width(), kyLabelNotice->geometry().bottom() + 8);
}

// Takes the chapter without a closing dot: "4" gives "4.1" and "4.2". An unchanged value leaves
// the labels alone.
void TkySZM_tevekenysegi_kor::SetFejezet(const QString &value)
{
    if (value == FFejezet)
        return;
    FFejezet = value;
    kyLabel1->setText(value + u".1"_s);
    kyLabel2->setText(value + u".2"_s);
}

void TkySZM_tevekenysegi_kor::SetPrintTEAOR(bool value)
{
    // The notice tells how to switch the codes on, so it shows only while they are off.
    kyLabelNotice->setVisible(!value);
    SetCodesPrintable(value);
}

TkySZM_tevekenysegi_kor_ec::TkySZM_tevekenysegi_kor_ec(QWidget *parent)
    : TkySZM_tevekenysegi_kor(parent)
{}

TkySZM_tevekenysegi_kor_numbered::TkySZM_tevekenysegi_kor_numbered(QWidget *parent)
    : TkySZM_tevekenysegi_kor_base(parent, true)
{}

// This form never prints its codes, as its hint says, whatever the option. The call is still
// needed: it also sets the callback that covers rows made later.
void TkySZM_tevekenysegi_kor_numbered::SetPrintTEAOR(bool value)
{
    Q_UNUSED(value);
    SetCodesPrintable(false);
}

} // namespace contract

#include "moc_tevekenyseg.cpp"
