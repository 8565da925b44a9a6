#include "contract/ui/sections/cegjegyzes.h"

#include "contract/model/aznumber.h"
#include "contract/ui/launchers.h"

#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/modalrun.h"

#include <QPushButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kCegjegyzesRowWidth = 600;
constexpr int kButtonsWidth = 40;     // the row's own add and delete buttons at its right edge
constexpr int kCegjegyzesIndent = 40; // the containers stand under the headings' text
// A name's row holds its memo, a line and its frame tall, and the row's buttons.
constexpr int kNameRowHeight = 34;

// The "Név:" caption: a printable label with the picker's button over it on the screen.
QPushButton *PickerButton(QWidget *row, const QString &caption, int x, int y, int width,
                          const char *buttonName, const char *labelName = nullptr)
{
    TkyLabel *label = DeedLabel(row, caption, x, y + 2, width, labelName);
    label->setWordWrap(false);
    auto *button = new QPushButton(caption.trimmed(), row);
    button->setObjectName(QString::fromLatin1(buttonName));
    button->setGeometry(x, y, width, 22);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Runs the complex picker for the memo from a button of a bound row.
template<class Row>
void PickInto(Row *row, QPushButton *button, TkyMemo *memo)
{
    QObject::connect(button, &QPushButton::clicked, row, [row, memo] {
        RunGuarded([row, memo] {
            if (row->Element())
                LaunchComplexNamePicker(row, row->Element(), memo);
        });
    });
}

} // namespace

// ---- TkySZMRS_cegjegyzes_nev ------------------------------------------------------------------

TkySZMRS_cegjegyzes_nev::TkySZMRS_cegjegyzes_nev(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_Név>(parent)
    , Button1(PickerButton(this, u"Név:"_s, 0, 4, 50, "Button1", "kyLabel1"))
    , kyMemo1(NameMemo(this, 56, 4, kCegjegyzesRowWidth - 56 - kButtonsWidth, "kyMemo1"))
{
    resize(kCegjegyzesRowWidth, kNameRowHeight);
    Bind(kyMemo1, [](TAlrovat_Név *item) { return item->Név; });
    PickInto(this, Button1, kyMemo1);
}

// ---- TkySZMRS_cegjegyzes_egyuttes -------------------------------------------------------------

TkySZMRS_cegjegyzes_egyuttes::TkySZMRS_cegjegyzes_egyuttes(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_Együttes>(parent)
    , kyLabel5(DeedLabel(this, u"a)"_s, 0, 6, 22, "kyLabel5"))
    , Button1(PickerButton(this, u"Név:"_s, 24, 4, 44, "Button1"))
    , kyMemo1(NameMemo(this, 72, 4, 220, "kyMemo1"))
    , Button2(PickerButton(this, u"Név:"_s, 322, 4, 44, "Button2"))
    , kyMemo2(NameMemo(this, 370, 4, kCegjegyzesRowWidth - 370 - kButtonsWidth, "kyMemo2"))
{
    resize(kCegjegyzesRowWidth, 58);
    DeedLabel(this, u"és"_s, 298, 6, 20);
    // Below the names' memos, which are a line and their frame tall.
    TkyLabel *together = DeedLabel(this, u"együttesen jogosultak cégjegyzésre."_s, 24, 34, 400);
    together->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    Bind(kyMemo1, [](TAlrovat_Együttes *group) { return group->EgyikJegyző; });
    Bind(kyMemo2, [](TAlrovat_Együttes *group) { return group->MásikJegyző; });
    PickInto(this, Button1, kyMemo1);
    PickInto(this, Button2, kyMemo2);
}

void TkySZMRS_cegjegyzes_egyuttes::UpdateSorszám()
{
    if (Element())
        kyLabel5->setText(PositionCaption(Element()));
}

// ---- TkySZMRS_cegjegyzes_nev_kft --------------------------------------------------------------

TkySZMRS_cegjegyzes_nev_kft::TkySZMRS_cegjegyzes_nev_kft(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_Név>(parent)
    , kyLabel1(DeedLabel(this, u"a) Név (Elnevezés) "_s, 0, 6, 150, "kyLabel1"))
    , Button1(new QPushButton(u"a) Név (Elnevezés)"_s, this))
    , kyMemo1(NameMemo(this, 150, 4, 300, "kyMemo1"))
{
    kyLabel1->setWordWrap(false);
    Button1->setObjectName(u"Button1"_s);
    Button1->setFocusPolicy(Qt::NoFocus);
    resize(kCegjegyzesRowWidth, kNameRowHeight);
    Bind(kyMemo1, [](TAlrovat_Név *item) { return item->Név; });
    PickInto(this, Button1, kyMemo1);
    RefreshSorszámVisuals();
}

void TkySZMRS_cegjegyzes_nev_kft::UpdateSorszám()
{
    RefreshSorszámVisuals();
}

void TkySZMRS_cegjegyzes_nev_kft::RefreshSorszámVisuals()
{
    ++FCaptionsDrawn;
    if (TAlrovat_Név *item = Element())
        kyLabel1->setText(NumberCaption(item) + u" Név (Elnevezés) "_s);
    kyLabel1->adjustSize();
    Button1->setText(kyLabel1->text().trimmed());
    Button1->setGeometry(kyLabel1->x(), 4, kyLabel1->width() - 3, 22);
    const int left = kyLabel1->geometry().right() + 1;
    const int right =
        AddButton()->isVisibleTo(this) ? AddButton()->x() - 1 : width() - kButtonsWidth;
    kyMemo1->setGeometry(left, kyMemo1->y(), std::max(40, right - left), kyMemo1->height());
}

void TkySZMRS_cegjegyzes_nev_kft::resizeEvent(QResizeEvent *event)
{
    TkySZMRowFrame<TAlrovat_Név>::resizeEvent(event);
    RefreshSorszámVisuals();
}

// ---- TkySZMRS_cegjegyzes_egyuttes_kft ---------------------------------------------------------

TkySZMRS_cegjegyzes_egyuttes_kft::TkySZMRS_cegjegyzes_egyuttes_kft(QWidget *parent)
    : TkySZMRowFrame<TAlrovat_Együttes>(parent)
    , Container(new TkyRepeatStripeContainer(this))
{
    resize(kCegjegyzesRowWidth, 100);
    Container->setObjectName(u"kyRepeatStripeContainer1"_s);
    auto *design = new TkySZMRS_cegjegyzes_nev_kft(Container);
    design->resize(kCegjegyzesRowWidth - kButtonsWidth, design->height());
    Container->setGeometry(0, 0, kCegjegyzesRowWidth - kButtonsWidth, design->height());
    // A group names two at least: a list of one gets its second name, as the chapter's lists do.
    TkySZMFrame::Container(
        Container, design, [](TAlrovat_Együttes *group) { return group->EgyüttJegyzők; }, 2, true);
    kyLabelEgyuttesen = DeedLabel(this, u"együttesen jogosultak cégjegyzésre."_s, 0,
                                  Container->geometry().bottom() + 3, 400, "kyLabel2");
    resize(kCegjegyzesRowWidth, kyLabelEgyuttesen->geometry().bottom() +
                                    6); // The names are numbered through all groups: once this
                                        // group's names are numbered again,
    // the names of the groups around it that moved follow, each group looked at once.
    Container->SetOnSorszámUpdate([this](TkyRepeatStripeContainer *) {
        auto *groups = qobject_cast<TkyRepeatStripeContainer *>(parentWidget());
        if (!groups)
            return;
        for (TkyRepeatStripe *row : groups->RepeatStripes()) {
            if (row != this)
                static_cast<TkySZMRS_cegjegyzes_egyuttes_kft *>(row)->FollowMovedNumbers();
        }
    });
}

void TkySZMRS_cegjegyzes_egyuttes_kft::AfterBinding(TAlrovat_Együttes *group)
{
    // The group's names start at the group's own number, before the chapter numbers the names
    // through all groups.
    group->EgyüttJegyzők->SetSorszámKezdete(group->Sorszám()->XMLNode().text().trimmed().toInt());
    group->EgyüttJegyzők->SorszámUpdate();
    RefreshSorszámVisuals();
}

void TkySZMRS_cegjegyzes_egyuttes_kft::UpdateSorszám()
{
    RefreshSorszámVisuals();
}

void TkySZMRS_cegjegyzes_egyuttes_kft::RefreshSorszámVisuals()
{
    for (TkyRepeatStripe *row : Container->RepeatStripes())
        static_cast<TkySZMRS_cegjegyzes_nev_kft *>(row)->RefreshSorszámVisuals();
}

void TkySZMRS_cegjegyzes_egyuttes_kft::FollowMovedNumbers()
{
    const QList<TkyRepeatStripe *> &rows = Container->RepeatStripes();
    TAlrovat_Együttes *group = Element();
    if (rows.isEmpty() || !group)
        return;
    auto *first = static_cast<TkySZMRS_cegjegyzes_nev_kft *>(rows.first());
    TAlrovat_Név *firstName = first->Element();
    if (firstName && group->EgyüttJegyzők->AlrovatCount() == rows.size() &&
        first->kyLabel1->text() == NumberCaption(firstName) + u" Név (Elnevezés) "_s)
        return;
    RefreshSorszámVisuals();
}

// ---- the chapters -----------------------------------------------------------------------------

namespace {

// A point number and its heading on one line; the next free top. The page may end before it.
int Heading(QWidget *frame, const QString &point, const QString &text, int y)
{
    TkyLabel *number = DeedLabel(frame, point, 0, y, kCegjegyzesIndent - 4);
    MightBreakBefore(number);
    TkyLabel *label = DeedLabel(frame, text, kCegjegyzesIndent, y, 560);
    return label->geometry().bottom() + 4;
}

// Places a container with its design row at y; the next free top.
int PlaceContainer(TkyRepeatStripeContainer *container, TkyRepeatStripe *design, int x, int y,
                   const char *name)
{
    container->setObjectName(QString::fromLatin1(name));
    design->resize(kCegjegyzesRowWidth, design->height());
    container->setGeometry(x, y, kCegjegyzesRowWidth, design->height());
    return container->geometry().bottom() + 8;
}

} // namespace

TkySZM_cegjegyzes::TkySZM_cegjegyzes(QWidget *parent, const TOutline &outline)
    : TkySZMFrame<TCégjegyzés>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
    , kyRepeatStripeContainer2(new TkyRepeatStripeContainer(this))
{
    resize(kCegjegyzesIndent + kCegjegyzesRowWidth, 200);
    int y = Heading(this, QString::fromUtf8(outline.Point1),
                    u"Az önálló cégjegyzésre jogosultak:"_s, 0);
    auto *sole = new TkySZMRS_cegjegyzes_nev(kyRepeatStripeContainer1);
    y = PlaceContainer(kyRepeatStripeContainer1, sole, kCegjegyzesIndent, y,
                       "kyRepeatStripeContainer1");
    y = Heading(this, QString::fromUtf8(outline.Point2),
                u"Az együttes cégjegyzési joggal rendelkezők:"_s, y);
    // The container stands at its place before its row is made: the row grows while it is laid
    // out, and the container pushes down what lies below its top, which must not be the heading.
    kyRepeatStripeContainer2->move(kCegjegyzesIndent, y);
    auto *joint = new TkySZMRS_cegjegyzes_egyuttes(kyRepeatStripeContainer2);
    y = PlaceContainer(kyRepeatStripeContainer2, joint, kCegjegyzesIndent, y,
                       "kyRepeatStripeContainer2");
    resize(width(), y);

    Container(
        kyRepeatStripeContainer1, sole, [](TCégjegyzés *c) { return c->Önálló; }, 2, true);
    Container(
        kyRepeatStripeContainer2, joint, [](TCégjegyzés *c) { return c->Együttes; },
        outline.JointMinimum, outline.JointSecondItem);
}

TkySZM_cegjegyzes_bt::TkySZM_cegjegyzes_bt(QWidget *parent)
    : TkySZM_cegjegyzes(parent, {"14.1.", "14.2.", 2, true})
{}

TkySZM_cegjegyzes_kkt::TkySZM_cegjegyzes_kkt(QWidget *parent)
    : TkySZM_cegjegyzes(parent, {"13.1.", "13.2.", 2, true})
{}

TkySZM_cegjegyzes_ec::TkySZM_cegjegyzes_ec(QWidget *parent)
    : TkySZM_cegjegyzes(parent, {"8.1.", "8.2.", 1, false})
{}

TkySZM_cegjegyzes_zrt::TkySZM_cegjegyzes_zrt(QWidget *parent)
    : TkySZM_cegjegyzes(parent, {"13.1.", "13.2.", 2, true})
{}

TkySZM_cegjegyzes_egysz_zrt::TkySZM_cegjegyzes_egysz_zrt(QWidget *parent)
    : TkySZM_cegjegyzes(parent, {"11.1.", "11.2.", 2, true})
{}

TkySZM_cegjegyzes_kft::TkySZM_cegjegyzes_kft(QWidget *parent)
    : TkySZMFrame<TCégjegyzés>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
    , kyRepeatStripeContainer2(new TkyRepeatStripeContainer(this))
{
    resize(kCegjegyzesIndent + kCegjegyzesRowWidth, 200);
    TkyLabel *first = DeedLabel(this, u"1. Az önálló cégjegyzésre jogosultak "_s, 0, 0, 0);
    first->setWordWrap(false);
    first->adjustSize();
    Hint(this, {u"Önálló cégjegyzésre jogosult esetén kitöltendő "_s},
         first->geometry().right() + 6, 0)
        ->setObjectName(u"kyInfo1"_s);
    auto *sole = new TkySZMRS_cegjegyzes_nev_kft(kyRepeatStripeContainer1);
    int y = PlaceContainer(kyRepeatStripeContainer1, sole, kCegjegyzesIndent, 26,
                           "kyRepeatStripeContainer1");
    TkyLabel *second =
        DeedLabel(this, u"2. Az együttes cégjegyzési joggal rendelkezők "_s, 0, y, 0);
    second->setWordWrap(false);
    second->adjustSize();
    MightBreakBefore(second);
    Hint(this,
         {u"Együttes cégjegyzési jogosultak esetén kitöltendő. "_s,
          u"Több együttes cégjegyzés is megadható. "_s},
         second->geometry().right() + 6, y)
        ->setObjectName(u"kyInfo2"_s);
    auto *joint = new TkySZMRS_cegjegyzes_egyuttes_kft(kyRepeatStripeContainer2);
    y = PlaceContainer(kyRepeatStripeContainer2, joint, kCegjegyzesIndent, y + 26,
                       "kyRepeatStripeContainer2");
    resize(width(), y);

    Container(kyRepeatStripeContainer1, sole, [](TCégjegyzés *c) { return c->Önálló; });
    Container(kyRepeatStripeContainer2, joint, [](TCégjegyzés *c) { return c->Együttes; });
}

// The numbers come from the model; each row redraws its own caption (a group its names') as its
// list numbers it, so a renumbering costs every row once.
void TkySZM_cegjegyzes_kft::AfterBinding(TCégjegyzés *)
{
    kyRepeatStripeContainer1->SorszámFrissítés();
    kyRepeatStripeContainer2->SorszámFrissítés();
}

} // namespace contract

#include "moc_cegjegyzes.cpp"
