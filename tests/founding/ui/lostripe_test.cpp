/*
 * Checks how a stripe binds its controls to a model element, lets go of them again and reacts to
 * the element's state. An amount stripe, used alone or nested in a contribution stripe, carries
 * edits, a state icon and an error mark; the mark is refreshed through a hook that the stripe puts
 * on its element. That hook occupies a single slot per element, so installing, replacing and
 * removing it are tested separately. Binding takes SetNodeHandler() followed by AssignControls(),
 * and UnassignControls() undoes it for nested stripes too. The remaining tests cover the status
 * display switch and the tab order across blocks of widgets.
 */
#include "founding/ui/lostripe.h"

#include "founding/model/szemely.h"
#include "founding/model/tagok.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"

#include "support/gui/foundingpaper.h"
#include "support/gui/typing.h"
#include "support/warninglog.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace founding_ui_lostripe_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The order in which stripes ran Loaded, across all of them.
QStringList gLoadOrder;

// An amount: three edits, words filled from the number, and a mark shown while the currency is
// missing from a filled amount.
class TMoneyStripe : public TkyLOFrame<TMoneyType>
{
    Q_OBJECT
public:
    // The words are filled from the number only while ControlsAssigned() is true. Values pushed
    // into the edits during binding therefore do not overwrite the words the file holds.
    explicit TMoneyStripe(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Szám(new TkyNumEdit(this))
        , Betű(new TkyEdit(this))
        , Pénznem(new TkyEdit(this))
        , Icon(new TkyStatusThumbnail(this))
        , Mark(ErrorMark(this, {395, 0, 60, 26}, u"shpPenznemHiba"_s))
    {
        resize(666, 30);
        Szám->setGeometry(0, 2, 100, 22);
        Betű->setGeometry(110, 2, 280, 22);
        Pénznem->setGeometry(400, 2, 50, 22);
        Icon->move(460, 2);
        Bind(Szám, [](TMoneyType *e) { return e->Számmal; });
        Bind(Betű, [](TMoneyType *e) { return e->Betűvel; });
        Bind(
            Pénznem, [](TMoneyType *e) { return e->Pénznem; }, true);
        State(Icon, [](TMoneyType *e) { return e; });
        FillWordsOnChange(Szám, Betű, [this] { return ControlsAssigned(); });
        UseQueryStateHook();
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TMoneyStripe>(); }

    TkyNumEdit *Szám;
    TkyEdit *Betű;
    TkyEdit *Pénznem;
    TkyStatusThumbnail *Icon;
    kyShape *Mark;
    int Refreshes = 0;

protected:
    // The name is recorded before the base class runs, and it comes from objectName(), so an owner
    // that wants to recognise this stripe in the list has to name it.
    void Loaded() override
    {
        gLoadOrder << objectName();
        TkyLOFrame::Loaded();
    }
    // The mark needs a hook in place, an element, errors being shown, a changed amount and an
    // empty currency. The tests run left to right, so a null element is caught before it is used.
    // A number of 1000 without currency shows the mark; adding HUF hides it. After unbinding,
    // HookAssigned() is false and the mark goes as well.
    void UpdateHiba() override
    {
        ++Refreshes;
        TMoneyType *e = Element();
        ShowErrorMark(Mark, HookAssigned() && e && ErrorsShown(e) && e->Changed() &&
                                e->Pénznem->NodeText().isEmpty());
    }
};

// A contribution with its amount nested.
class TContributionStripe : public TkyLOFrame<TTörzsBetét>
{
    Q_OBJECT
public:
    // The nested stripe gets its element from the accessor, so binding the contribution also binds
    // the amount below it.
    explicit TContributionStripe(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Amount(new TMoneyStripe(this))
    {
        resize(666, 40);
        Amount->setObjectName(u"amount"_s);
        Nest(Amount, [](TTörzsBetét *e) { return e->Összeg; });
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TContributionStripe>(); }
    TMoneyStripe *Amount;

protected:
    void Loaded() override
    {
        gLoadOrder << u"contribution"_s;
        TkyLOFrame::Loaded();
    }
};

const QString kAmount = u"Tagok/Tag/TörzsBetét/Összeg"_s;

// Writes straight into the model without any control, so the words stay exactly as given even if
// they do not match the number. An empty string leaves that part without text.
void fillAmount(FoundingPaper &fp, const QString &number, const QString &words,
                const QString &currency)
{
    auto *amount = fp.As<TMoneyType>(kAmount);
    WriteText(amount->Számmal, number);
    WriteText(amount->Betűvel, words);
    WriteText(amount->Pénznem, currency);
}

} // namespace

// Two hooks compete for one element's slot. The later one wins, and the one that lost it must
// neither be called nor clear the slot when it is removed.
TEST(TQueryStateHook, InstallingReplacesAndRemovingClearsOnlyItsOwnSlot)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *amount = fp.As<TMoneyType>(kAmount);
    // The counters, like the paper, are declared before the hooks, so they still exist when the
    // hooks are destroyed.
    int first = 0, second = 0;
    TQueryStateHook a, b;
    a.Install(amount, [&first] { ++first; });
    EXPECT_TRUE(a.Assigned());
    EXPECT_EQ(a.Element(), amount);
    // The hook runs as part of an evaluation. Invalidating first makes the State() call that
    // follows evaluate again, which brings the counter to exactly 1.
    amount->InvalidateState();
    (void)amount->State();
    EXPECT_EQ(first, 1);

    b.Install(amount, [&second] { ++second; }); // one slot: b takes it
    EXPECT_FALSE(a.Assigned());
    EXPECT_TRUE(b.Assigned());
    a.Remove(); // no longer a's slot: b stays
    amount->InvalidateState();
    (void)amount->State();
    // Still 1 after a second evaluation: only the hook that holds the slot was called.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    b.Remove();
    EXPECT_FALSE(b.Assigned());
    EXPECT_FALSE(amount->OnQueryState());
}

// The callback belongs to an owner that can vanish before the element does. Destroying the hook
// has to empty the slot, or the next evaluation would call through a dead object.
TEST(TQueryStateHook, AHookThatWentAwayIsNeverCalled)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *amount = fp.As<TMoneyType>(kAmount);
    int calls = 0;
    {
        auto hook = std::make_unique<TQueryStateHook>();
        hook->Install(amount, [&calls] { ++calls; });
    } // the owner went without removing by hand
    amount->InvalidateState();
    (void)amount->State();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(amount->OnQueryState());
}

// Null and a wrong class are treated differently: null leaves the current binding in place, while
// an element of another class ends it and logs one warning.
TEST(TkyLOFrame, ANullHandlerKeepsTheElementAndAnotherClassUnbindsTheStripe)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *amount = fp.As<TMoneyType>(kAmount);
    auto *stripe = fp.AddStripe<TMoneyStripe>(amount);
    EXPECT_EQ(stripe->Element(), amount);
    stripe->SetNodeHandler(nullptr);
    EXPECT_EQ(stripe->Element(), amount);
    EXPECT_EQ(amount->Számmal->XMLInputControl(), stripe->Szám);

    // An element of another class: nothing of it is bound, the stripe lets go of its own and the
    // log says why.
    auto *contribution = fp.At(u"Tagok/Tag/TörzsBetét"_s); // a TTörzsBetét
    // Created just before the mismatch, so the single warning expected below comes from the two
    // calls that follow.
    WarningLog log;
    stripe->SetNodeHandler(contribution);
    stripe->AssignControls();
    EXPECT_EQ(stripe->Element(), nullptr);
    EXPECT_EQ(stripe->Bindings().Count(), 0);
    EXPECT_FALSE(stripe->HookAssigned());
    EXPECT_FALSE(amount->OnQueryState());
    EXPECT_EQ(amount->Számmal->XMLInputControl(), nullptr);
    // Asserted, not just expected, because the checks below read the first warning.
    ASSERT_EQ(log.Warnings().size(), 1);
    EXPECT_TRUE(log.Warnings().at(0).contains(u"TörzsBetét>"_s))
        << log.Warnings().at(0).toStdString();
    EXPECT_TRUE(log.Warnings().at(0).contains(u"TMoneyStripe"_s))
        << log.Warnings().at(0).toStdString();
    // Read from the XML node itself, so the comparison shows whether typing into the released edit
    // reached the document.
    const QString number = amount->Számmal->XMLNode().text();
    typeText(stripe->Szám, u"5"_s);
    EXPECT_EQ(amount->Számmal->XMLNode().text(), number);

    // Unassigning a stripe that is already unbound is allowed and changes nothing.
    stripe->UnassignControls();
    EXPECT_EQ(stripe->Element(), nullptr);
}

// The saved XML is the yardstick: binding, unbinding and typing into an unbound edit must all
// leave it identical. The amount is prepared without a currency so that the mark has a reason to
// show.
TEST(TkyLOFrame, BindingShowsTheFileAndUnbindingLeavesItUntouched)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés,
                     [](FoundingPaper &f) { fillAmount(f, u"3000000"_s, u"hárommillió"_s, {}); });
    const QString before = fp.SavedXml();
    auto *stripe = fp.AddStripe<TContributionStripe>(u"Tagok/Tag/TörzsBetét"_s);
    TMoneyStripe *money = stripe->Amount;
    EXPECT_EQ(money->Szám->text(), u"3000000"_s);
    // The words as the file holds them: binding fills nothing in.
    EXPECT_EQ(money->Betű->text(), u"hárommillió"_s);
    EXPECT_EQ(fp.SavedXml(), before);
    // The currency's ChildNodeChanged made the states evaluate: the icon shows the error of the
    // missing currency, and so does the mark.
    EXPECT_TRUE(money->HookAssigned());
    EXPECT_TRUE(money->Mark->isVisible());

    // Called on the outer stripe only; the checks that follow look at the nested one, whose hook,
    // mark and controls must be released along with it.
    stripe->UnassignControls();
    EXPECT_FALSE(money->HookAssigned());
    EXPECT_FALSE(money->Mark->isVisible());
    auto *amount = fp.As<TMoneyType>(kAmount);
    EXPECT_EQ(amount->Számmal->XMLInputControl(), nullptr);
    EXPECT_EQ(amount->Pénznem->XMLInputControl(), nullptr);
    EXPECT_FALSE(amount->OnQueryState());
    typeText(money->Szám, u"5"_s); // an unbound control writes nowhere
    EXPECT_EQ(fp.SavedXml(), before);

    // Binding again after the stray typing brings back the file's number, so what was typed into
    // the unbound edit is replaced.
    stripe->SetNodeHandler(fp.At(u"Tagok/Tag/TörzsBetét"_s));
    stripe->AssignControls();
    EXPECT_EQ(money->Szám->text(), u"3000000"_s);
    EXPECT_EQ(money->Betű->text(), u"hárommillió"_s);
    EXPECT_TRUE(money->Mark->isVisible());
}

// The same element is given and assigned a second time after the stripe was added. The list must
// still hold two entries, the nested amount before the contribution that contains it.
TEST(TkyLOFrame, LoadedRunsOncePerFrameNestedFirst)
{
    // The list is global and other tests that load these stripes append to it, so it is emptied
    // first.
    gLoadOrder.clear();
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *stripe = fp.AddStripe<TContributionStripe>(u"Tagok/Tag/TörzsBetét"_s);
    stripe->SetNodeHandler(fp.At(u"Tagok/Tag/TörzsBetét"_s));
    stripe->AssignControls();
    EXPECT_EQ(gLoadOrder, (QStringList{u"amount"_s, u"contribution"_s}));
}

TEST(TkyLOFrame, TypingFillsTheWordsAndTheMarkFollowsTheRule)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *stripe = fp.AddStripe<TMoneyStripe>(kAmount);
    auto *amount = stripe->Element();
    EXPECT_FALSE(stripe->Mark->isVisible()); // nothing filled

    typeText(stripe->Szám, u"1000"_s);
    // Evaluates the model after the typing, so that the mark reflects the new number before it is
    // checked.
    fp.Evaluate();
    EXPECT_EQ(amount->Számmal->NodeText(), u"1000"_s);
    // Compared with the conversion function itself, so the test covers the wiring between the
    // edits and not the wording.
    EXPECT_EQ(amount->Betűvel->NodeText(), FillAmountInWords(u"1000"_s));
    EXPECT_TRUE(stripe->Mark->isVisible());

    // The marks show only while the errors are displayed and the status display is on.
    fp.SetErrorsDisplayed(false);
    EXPECT_FALSE(stripe->Mark->isVisible());
    fp.SetErrorsDisplayed(true);
    EXPECT_TRUE(stripe->Mark->isVisible());
    // The status display changes the element's own state only.
    amount->SetStatusDisplayEnabled(false);
    (void)amount->State();
    EXPECT_FALSE(stripe->Mark->isVisible());
    amount->SetStatusDisplayEnabled(true);
    (void)amount->State();
    EXPECT_TRUE(stripe->Mark->isVisible());

    typeText(stripe->Pénznem, u"HUF"_s);
    fp.Evaluate();
    EXPECT_FALSE(stripe->Mark->isVisible());
    // Clearing the number empties the words too, so no words are left behind without a number.
    stripe->Szám->clear();
    EXPECT_EQ(amount->Betűvel->NodeText(), QString());
}

// The display ends up enabled when the amount is mandatory or has something filled in; only an
// optional, empty one stays without it.
TEST(TkyLOFrame, EnableStatusDisplayWhenFilled)
{
    struct Case
    {
        const char *name;
        bool mandatory;
        bool filled;
        bool enabled;
    };
    const Case cases[] = {
        {"optional, empty", false, false, false},
        {"optional, filled", false, true, true},
        {"mandatory, empty", true, false, true},
        {"mandatory, filled", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FoundingPaper fp(tlotKftTársaságiSzerződés);
        auto *amount = fp.As<TMoneyType>(kAmount);
        amount->SetMandatory(c.mandatory);
        // One filled child is enough for the amount to count as filled.
        if (c.filled)
            WriteText(amount->Pénznem, u"HUF"_s);
        // Starts from the opposite of the expected value, so the check cannot pass if the function
        // does nothing.
        amount->SetStatusDisplayEnabled(!c.enabled);
        EnableStatusDisplayWhenFilled(amount);
        EXPECT_EQ(amount->StatusDisplayEnabled(), c.enabled);
        EXPECT_EQ(amount->Pénznem->StatusDisplayEnabled(), c.enabled); // the children follow
    }
}

// The block named second is created before first, so creation order would give s1, s2, f1, f2.
// Only the arrangement can put f1 and f2 in front.
TEST(ArrangeTabOrder, BlocksFollowOneAnotherEachKeepingItsOrder)
{
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *p1 = new QLineEdit(panel);
    auto *second = new QWidget(&window);
    auto *s1 = new QLineEdit(second);
    auto *s2 = new QLineEdit(second);
    auto *first = new QWidget(&window);
    auto *f1 = new QLineEdit(first);
    auto *f2 = new QLineEdit(first);
    showActive(window);
    // The null entry stands for a block that is absent; it must be skipped without breaking the
    // link between its neighbours.
    ArrangeTabOrder(panel, {first, nullptr, second});
    QList<QWidget *> chain;
    // The focus chain also contains the plain container widgets, so only line edits are collected.
    // The chain is circular, and the walk stops once four have been found.
    for (QWidget *w = p1->nextInFocusChain(); chain.size() < 4; w = w->nextInFocusChain())
        if (qobject_cast<QLineEdit *>(w))
            chain << w;
    EXPECT_EQ(chain, (QList<QWidget *>{f1, f2, s1, s2}));
}

} // namespace founding_ui_lostripe_test
} // namespace

#include "lostripe_test.moc"
