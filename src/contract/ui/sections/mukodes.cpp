/*
 * Builds the frame for the duration of the company in several wordings and ties it to the first
 * item of a TSZMRovat section. The constructor lays out the controls for the given variant, binds
 * the option group and the date edit to that item and then, for some variants, adds rules that
 * make the date and the options follow each other. Loading a section goes through AssignControls,
 * which raises FAssigning so that these rules stay quiet while stored values are pushed in. The
 * destructor raises the same flag before it unbinds.
 */
#include "contract/ui/sections/mukodes.h"

#include "contract/ui/sections/clauserules.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/pagedesign.h"

#include <QEvent>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kMukodesWidth = 640;

// The first item of the section, made when the section has none.
TAlrovat_MűködésBefejezése *FirstItem(TSZMRovat *section)
{
    // Binding an empty section therefore changes the model: the item is added at index 0 before
    // its elements are handed out.
    if (section->AlrovatCount() == 0)
        section->AddAlrovat(0);
    // The cast gives null for an item of another type, and the bindings use the result at once, so
    // the first item must be a TAlrovat_MűködésBefejezése.
    return dynamic_cast<TAlrovat_MűködésBefejezése *>(section->GetAlrovat(0));
}

// Runs work when the watched widget is pressed with the mouse.
class TPressWatcher : public QObject
{
public:
    // The watched widget is the parent, so Qt deletes the watcher with it and the bare new at the
    // call needs no owner.
    TPressWatcher(QWidget *watched, std::function<void()> work)
        : QObject(watched)
        , FWork(std::move(work))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Reaching the widget with the Tab key is no press and does not run the work. An empty
        // function is skipped, since calling one would throw.
        if (event->type() == QEvent::MouseButtonPress && FWork)
            FWork();
        // QObject's filter returns false, so the press goes on to the widget and can still place
        // the caret.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FWork;
};

} // namespace

// The controls must exist before they are looked up, bound or wired, so the order is layout,
// lookup, Bind, rules.
TkySZM_mukodes_idotartama_frame::TkySZM_mukodes_idotartama_frame(QWidget *parent, TVariant variant)
    : TkySZMFrame<TSZMRovat>(parent)
    , FVariant(variant)
{
    const bool kft = variant == vKft || variant == vEgyszKft;
    int y = 0;
    if (kft) {
        kyLabel1 = InlineText(this, u"1. A társaság: "_s, 0, y, "kyLabel1");
        Hint(this, {u"Valamelyik pont kötelezően választandó. "_s},
             kyLabel1->geometry().right() + 4, y + 2);
        y += 24;
        kyCheckTextGroup1 =
            OptionGroup(this,
                        {{u"határozatlan időre"_s, u"határozatlan"_s, "kyCheckBox1"},
                         {u"határozott időre"_s, u"határozott"_s, "kyCheckBox2"}},
                        20, y, 300, "kyCheckTextGroup1");
        y = InlineText(this, u"jön létre."_s, 20, y)->geometry().bottom() + 10;
        const TkyLabel *before = InlineText(
            this, variant == vKft ? u"2. A tagok a társaságot"_s : u"2. Az alapító a társaságot "_s,
            0, y);
        kyEdit1 = pagedesign::Edit(this, before->geometry().right() + 6, y, 110);
        kyEdit1->setAlignment(Qt::AlignCenter);
        kyLabelIg = InlineText(this, u"-ig tartó határozott időre hozzák létre "_s,
                               kyEdit1->geometry().right() + 6, y, "kyLabelIg");
        Hint(this,
             variant == vKft
                 ? QStringList{u"A IV. pont 1. alpont b) pontja jelölése esetén a kitöltés "_s,
                               u"kötelező dátum vagy a határidő egyértelmű megadásával. "_s}
                 : QStringList{u"A IV. pont 1. alpont b) pontja jelölése esetén a kitöltés "_s,
                               u"kötelező, dátum vagy a határidő más egyértelmű megadásával. "_s},
             kyLabelIg->geometry().right() + 4, y + 2);
        y += 28;
    } else {
        kyLabel1 = InlineText(
            this, variant == vEc ? u"Az egyéni cég időtartama:"_s : u"A társaság időtartama:"_s, 0,
            y, "kyLabel1");
        y += 24;
        kyCheckTextGroup1 = OptionGroup(this,
                                        {{u"határozatlan."_s, u"határozatlan"_s, "kyCheckBox1"},
                                         {u"határozott,"_s, u"határozott"_s, "kyCheckBox2"}},
                                        20, y, 130, "kyCheckTextGroup1");
        // The date continues the sentence of "határozott,".
        const QRect fixed = findChild<TkyCheckText *>(u"kyCheckBox2"_s)->geometry();
        // QRect::right() is the last column inside the rectangle, so + 4 leaves 3 free pixels: an
        // option ending at column 149 puts the edit at 153.
        kyEdit1 = pagedesign::Edit(this, fixed.right() + 4, fixed.top() - 1, 110);
        kyEdit1->setAlignment(Qt::AlignCenter);
        kyLabelIg =
            InlineText(this, u" -ig."_s, kyEdit1->geometry().right() + 2, fixed.top(), "kyLabelIg");
        kyShape1 = UnderlineBelow(this, kyLabelIg, "kyShape1");
        y += 12;
    }
    kyEdit1->setObjectName(u"kyEdit1"_s);
    // Both layouts give the options the same object names, so one lookup serves either; a renamed
    // option would leave a null pointer here.
    kyCheckBox1 = findChild<TkyCheckText *>(u"kyCheckBox1"_s);
    kyCheckBox2 = findChild<TkyCheckText *>(u"kyCheckBox2"_s);
    resize(kMukodesWidth, y);

    Bind(kyCheckTextGroup1, [](TSZMRovat *s) { return FirstItem(s)->Érték; });
    Bind(kyEdit1, [](TSZMRovat *s) { return FirstItem(s)->BefejezésIdeje; });

    if (kft)
        BoldWhileChanged(kyCheckBox2, {kyEdit1, kyLabel1});
    else
        BoldWhileChanged(kyCheckBox2, {kyEdit1, kyLabelIg});
    // kyShape1 stays null in the Kft wordings, which then get no handler on kyCheckBox2.
    if (kyShape1)
        kyCheckBox2->SetOnCheckChanged([this](QObject *) { ShowUnderline(); });

    // The Ec and the Zrt leave the date and the options to the user.
    if (variant == vEc || variant == vZrt)
        return;
    // Emptying the date here fires the text handler below; its Filled test keeps that change from
    // choosing kyCheckBox2 again.
    kyCheckBox1->SetOnCheckChanged([this](QObject *) {
        if (!FAssigning && kyCheckBox1->Checked())
            Clear(kyEdit1);
    });
    connect(kyEdit1, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!FAssigning && Filled(text))
            kyCheckBox2->SetChecked(true);
    });
    // The click chooses kyCheckBox2 before a character is typed. The Element() test keeps a frame
    // with no section bound from reacting.
    if (variant == vBtKkt)
        new TPressWatcher(kyEdit1, [this] {
            if (!FAssigning && Element())
                kyCheckBox2->SetChecked(true);
        });
}

TkySZM_mukodes_idotartama_frame::~TkySZM_mukodes_idotartama_frame()
{
    FAssigning = true; // no rule acts on what unbinding does to the controls
    // Unbinding happens here, while the members the handlers use still exist; the base destructors
    // run later.
    Bindings().UnbindAll();
}

// Unlike FirstItem it adds nothing: no section, an empty section or a first item of another type
// gives null.
TAlrovat_MűködésBefejezése *TkySZM_mukodes_idotartama_frame::MűködésBefejezése0() const
{
    TSZMRovat *section = Element();
    return section && section->AlrovatCount() > 0
               ? dynamic_cast<TAlrovat_MűködésBefejezése *>(section->GetAlrovat(0))
               : nullptr;
}

void TkySZM_mukodes_idotartama_frame::AssignControls()
{
    // Without the flag, loading "határozatlan" together with a stored date could clear the date,
    // or the arriving date could choose kyCheckBox2.
    FAssigning = true;
    TkySZMFrame<TSZMRovat>::AssignControls();
    FAssigning = false;
    // Called after the load as well, so that the mark is right even when the pushed values changed
    // no check state.
    ShowUnderline();
}

void TkySZM_mukodes_idotartama_frame::ShowUnderline()
{
    if (kyShape1)
        kyShape1->setVisible(kyCheckBox2->Checked());
}

// This constructor and the four after it differ just in the variant they pass on; layout, bindings
// and rules come from the shared frame.
TkySZM_mukodes_idotartama::TkySZM_mukodes_idotartama(QWidget *parent)
    : TkySZM_mukodes_idotartama_frame(parent, vBtKkt)
{}

TkySZM_mukodes_idotartama_kft::TkySZM_mukodes_idotartama_kft(QWidget *parent)
    : TkySZM_mukodes_idotartama_frame(parent, vKft)
{}

TkySZM_mukodes_idotartama_egysz_kft::TkySZM_mukodes_idotartama_egysz_kft(QWidget *parent)
    : TkySZM_mukodes_idotartama_frame(parent, vEgyszKft)
{}

TkySZM_mukodes_idotartama_ec::TkySZM_mukodes_idotartama_ec(QWidget *parent)
    : TkySZM_mukodes_idotartama_frame(parent, vEc)
{}

TkySZM_mukodes_idotartama_zrt::TkySZM_mukodes_idotartama_zrt(QWidget *parent)
    : TkySZM_mukodes_idotartama_frame(parent, vZrt)
{}

} // namespace contract

#include "moc_mukodes.cpp"
