/*
 * Checks a stripe that offers two alternatives, a list of directors or one chief executive, on the
 * management element of a Zrt document. Each alternative has a radio button and a branch stripe
 * under the same index, 0 for the directors and 1 for the chief executive, and the stripe stores
 * the choice in the model as a number. Leaving a branch that holds data asks first; the tests
 * queue the answer before the click, then compare the radio buttons, the branch stripes and the
 * model. The second test binds the stripe again to see it take its choice from the data.
 */
#include "founding/ui/lochoicestripe.h"

#include "founding/model/namedsequence.h"
#include "founding/model/ugyvezetes.h"
#include "founding/ui/lorepeatstripe.h"
#include "founding/ui/lostripe.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/usermessages.h"

#include "support/gui/foundingpaper.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_lochoicestripe_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// A director row: the natural person's name.
class TDirectorRow : public TkyLOFrame<TÜgyvezető, TkyLORepeatStripe>
{
    Q_OBJECT
public:
    // One row for one item of the sequence. The name belongs to the nested natural person, so the
    // binding goes one level below the director.
    explicit TDirectorRow(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Name(new TkyEdit(this))
    {
        resize(666, 30);
        Name->setGeometry(150, 4, 300, 22);
        Bind(Name, [](TÜgyvezető *e) { return e->TermészetesSzemély->Név; });
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TDirectorRow>(); }
    TkyEdit *Name;
};

// The directors: a container over the management's sequence.
class TDirectorsStripe : public TkyLOFrame<TZRTÜgyvezetés>
{
    Q_OBJECT
public:
    explicit TDirectorsStripe(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Rows(new TkyLORepeatStripeContainer(this))
    {
        resize(666, 30);
        Rows->setGeometry(0, 0, 666, 30);
        // A single row is handed over, while the number of rows follows the sequence: the first
        // test finds two for two directors.
        Container(
            Rows, new TDirectorRow(Rows), [](TZRTÜgyvezetés *e) { return e->Ügyvezető.get(); },
            u"Az ügyvezető"_s);
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TDirectorsStripe>(); }
    TkyLORepeatStripeContainer *Rows;
};

// The chief executive is a single element, so this branch needs no container and binds its name
// directly.
class TCEOStripe : public TkyLOFrame<TVezérigazgató>
{
    Q_OBJECT
public:
    explicit TCEOStripe(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
        , Name(new TkyEdit(this))
    {
        resize(666, 40);
        Name->setGeometry(150, 8, 300, 22);
        Bind(Name, [](TVezérigazgató *e) { return e->Név; });
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TCEOStripe>(); }
    TkyEdit *Name;
};

// Directors or a chief executive: both radio buttons uncheck the other first.
class TManagementChoice : public TkyLOFrame<TZRTÜgyvezetés, TkyLOChoiceStripe>
{
    Q_OBJECT
public:
    explicit TManagementChoice(QWidget *parent = nullptr)
        : TkyLOFrame(parent)
    {
        // The order of the two captions and button names sets the indices: SetBranch, Radio and
        // BranchStripe all count the directors as 0 and the chief executive as 1.
        SetupChoice(u"Ügyvezető"_s, u"Vezérigazgató"_s, "pnlUgyvezetesTipus", "kyrbUgyvezeto",
                    "kyrbVezerigazgato", "shpUgyvezetesTipusHiba", crUncheckOtherFirst);
        // The functions ask Element() at each call instead of keeping a node, so they stay right
        // when the stripe is given its element again. Without an element they yield null.
        SetBranch(0, ListBranch(
                         StripeClass<TDirectorsStripe>(),
                         [this]() -> TkyNodeHandler * { return Element(); },
                         [this]() { return Element() ? Element()->Ügyvezető.get() : nullptr; },
                         [] { return ConfirmDropAllManagersData(); }));
        // Takes no sequence, unlike the list branch: there is one element to empty and no items to
        // delete. It brings its own question about the chief executive's data.
        SetBranch(1, ElementBranch(
                         StripeClass<TCEOStripe>(),
                         [this]() -> TkyNodeHandler * {
                             return Element() ? Element()->Vezérigazgató : nullptr;
                         },
                         [] { return ConfirmDropCEOData(); }));
        UseQueryStateHook();
    }
    const TkyStripeClass *ClassType() const override { return StripeClass<TManagementChoice>(); }

protected:
    TkyNodeHandler *ChoiceElement() const override { return Element(); }
    // The choice passes through here as a plain int, and StoreChoice casts it back to the
    // enumeration. Without an element the answer is 0, and StoreChoice drops the value it is
    // given.
    int StoredChoice() const override { return Element() ? int(Element()->ÜgyvezetőTípus()) : 0; }
    void StoreChoice(int value) override
    {
        if (Element())
            Element()->SetÜgyvezetőTípus(TÜgyvezetőTípus(value));
    }
    void QueryState() override
    {
        // An optional choice without data should not be shown as an error, so the status display
        // is set by the element first and the mark is brought up to date after it.
        EnableStatusDisplayWhenFilled(Element());
        UpdateChoiceError();
    }
};

const QString kManagement = u"ÜgyvezetésKépviselet"_s;

// Clicks 8 pixels from the left edge at half height, so at (8, 10) in a widget 20 high; QTest
// would take the centre if no point were given. The events the click posts are run before
// returning.
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    QCoreApplication::processEvents();
}

} // namespace

TEST(TkyLOChoiceStripe, LeavingAListBranchDeletesAllButTheFirstItemAndEmptiesIt)
{
    FoundingPaper fp(tlotZrtAlapszabály, [](FoundingPaper &f) {
        auto *m = f.As<TZRTÜgyvezetés>(kManagement);
        // The sequence already has one item, so a single addition makes the two directors.
        m->Ügyvezető->AddNewItemAfter(m->Ügyvezető->Item(0));
        WriteText(m->Ügyvezető->ItemAs<TÜgyvezető>(0)->TermészetesSzemély->Név, u"Első"_s);
        WriteText(m->Ügyvezető->ItemAs<TÜgyvezető>(1)->TermészetesSzemély->Név, u"Második"_s);
    });
    auto *choice = fp.AddStripe<TManagementChoice>(kManagement);
    TZRTÜgyvezetés *m = choice->Element();
    // The directors hold data: their branch shows with its radio button checked.
    auto *directors = dynamic_cast<TDirectorsStripe *>(choice->BranchStripe(0));
    ASSERT_NE(directors, nullptr);
    EXPECT_EQ(directors->Rows->RepeatStripes().size(), 2);
    EXPECT_TRUE(choice->Radio(0)->Checked());
    // While the directors are the choice at least one is required; after the change to the chief
    // executive the same limit has to be 0.
    EXPECT_EQ(m->Ügyvezető->MinOccurrences(), 1);
    EXPECT_EQ(m->ÜgyvezetőTípus(), utÜgyvezető);

    // No keeps everything.
    fp.messages.queueAnswer(idNo);
    // The question comes up during the click, so its answer has to be in the queue by now.
    click(choice->Radio(1));
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_EQ(fp.messages.last().text,
              u"Figyelem!\r\n\r\nAz összes ügyvezető adatai törlésre kerülnek.\r\n"
              u"Biztosan tovább szeretne lépni?"_s);
    EXPECT_TRUE(choice->Radio(0)->Checked());
    EXPECT_FALSE(choice->Radio(1)->Checked());
    EXPECT_EQ(m->Ügyvezető->Count(), 2);
    // The branch not chosen has no stripe at all, rather than a hidden one, so null here means
    // that it was never shown.
    EXPECT_EQ(choice->BranchStripe(1), nullptr);

    // Yes: the second director goes, the first is emptied, the list may be empty again, and the
    // chief executive's block shows.
    fp.messages.queueAnswer(idYes);
    click(choice->Radio(1));
    fp.Settle();
    // One item stays although the minimum is now 0: leaving the branch empties the first director
    // and does not remove it.
    EXPECT_EQ(m->Ügyvezető->Count(), 1);
    EXPECT_FALSE(m->Ügyvezető->Item(0)->Changed());
    EXPECT_EQ(m->Ügyvezető->MinOccurrences(), 0);
    EXPECT_EQ(choice->BranchStripe(0), nullptr);
    ASSERT_NE(choice->BranchStripe(1), nullptr);
    // bottom() is the panel's last row, so the branch starts right below without a gap: a panel at
    // y 0 with a height of 30 ends at 29 and the branch is at 30.
    EXPECT_EQ(choice->BranchStripe(1)->y(), choice->Panel()->geometry().bottom() + 1);
    EXPECT_TRUE(choice->Radio(1)->Checked());
    EXPECT_FALSE(choice->Radio(0)->Checked());
    EXPECT_EQ(m->ÜgyvezetőTípus(), utVezérigazgató);
    EXPECT_TRUE(m->Vezérigazgató->Mandatory());
    // The stripe has to shrink or grow with the branch it shows, so that no room is left from the
    // directors' rows.
    EXPECT_EQ(choice->height(), choice->Panel()->height() + choice->BranchStripe(1)->height());
    EXPECT_FALSE(fp.SavedXml().contains(u"Második"_s));
}

TEST(TkyLOChoiceStripe, AnOptionalUntouchedChoiceShowsNoFrameUntilItHoldsData)
{
    FoundingPaper fp(tlotZrtAlapszabály);
    auto *m = fp.As<TZRTÜgyvezetés>(kManagement);
    // Set before the stripe is added, so that the stripe meets the element as optional from the
    // start.
    m->SetMandatory(false);
    auto *choice = fp.AddStripe<TManagementChoice>(m);
    EXPECT_FALSE(choice->ChoiceMark()->isVisible());
    // Both branches from a file, none chosen: the frame asks for a choice.
    WriteText(m->Vezérigazgató->Név, u"Vezér"_s);
    // The name was written straight into the model, behind the stripe's back. Releasing the
    // controls, giving the element again and assigning them makes the stripe choose its branch
    // from the data.
    choice->UnassignControls();
    choice->SetNodeHandler(m);
    choice->AssignControls();
    fp.Evaluate();
    ASSERT_NE(choice->BranchStripe(1), nullptr);
    EXPECT_TRUE(choice->Radio(1)->Checked()); // the only branch shown
    EXPECT_FALSE(choice->ChoiceMark()->isVisible());
    click(choice->Radio(1)); // unchecking a branch with data asks; No by default
    EXPECT_TRUE(choice->Radio(1)->Checked());
    // Just one message in the whole test: the click asked, and binding the stripe again did not.
    EXPECT_EQ(fp.messages.shown.size(), 1);
}

} // namespace founding_ui_lochoicestripe_test
} // namespace

#include "lochoicestripe_test.moc"
