/*
 * Clicks and types through the meeting chapter of the Bt, Kkt, Kft, Zrt and Vi papers and compares
 * the result with the text of the document nodes. A template runs the rules shared by the
 * variants, and separate tests cover the rows that only some variants have: the repeated meeting,
 * the invitation and the value limit. Error frames are read after an evaluation, because they
 * follow the state of the model. Loading is tested apart from typing, since a document may hold
 * combinations that the widgets would not let a user enter.
 */
#include "founding/ui/stripes/gyules.h"

#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/common.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"

#include "../chapterchecks.h"
#include "support/gui/typing.h"

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_gyules_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

// Looks the button up by object name, so it also works through a pointer to the base stripe, which
// knows nothing of a variant's own rows. EXPECT_NE only records a failure and the null is still
// returned, so the name printed here tells which lookup went wrong.
TkyRadioButton *radio(QWidget *stripe, const char *name)
{
    auto *r = stripe->findChild<TkyRadioButton *>(QString::fromLatin1(name));
    EXPECT_NE(r, nullptr) << name;
    return r;
}

// The common part of every variant, run on the stripe of a new document.
template<class S>
void CheckCommonRules(TLOType type, const QString &path)
{
    FoundingPaper fp(type);
    auto *s = fp.AddStripe<S>(path);
    // Every variant's element is handled as the common base, so path has to lead to a meeting
    // element in a paper of the given type.
    TTagokGyűlése *e = s->Element();
    // Captions → stored values.
    click(s->kyrbDonteshozatalModjaIrasbeli);
    // The written form stores "true" and the meeting "false". The second is a real answer,
    // different from the empty text of a question not yet answered.
    EXPECT_EQ(e->DöntéshozatalGyűlésenKivülIs->NodeText(), u"true"_s);
    click(s->kyrbDonteshozatalModjaTaggyules);
    EXPECT_EQ(e->DöntéshozatalGyűlésenKivülIs->NodeText(), u"false"_s);

    // Convening: the box and the number exclude each other.
    click(s->kycbOsszehivasLegalabbEgy);
    EXPECT_EQ(e->Összehívás->ÉventeEgyszer->NodeText(), u"true"_s);
    // Typing the number unticks the box, and the node behind the box becomes empty, not "false".
    // The click on the box further down goes the other way: it empties both the number's node and
    // its edit field.
    typeText(s->kyneOsszehivasGyakorisagEvente, u"6"_s);
    EXPECT_EQ(e->Összehívás->GyakoriságÉvente->NodeText(), u"6"_s);
    EXPECT_FALSE(s->kycbOsszehivasLegalabbEgy->Checked());
    EXPECT_EQ(e->Összehívás->ÉventeEgyszer->NodeText(), QString());
    click(s->kycbOsszehivasLegalabbEgy);
    EXPECT_EQ(e->Összehívás->GyakoriságÉvente->NodeText(), QString());
    EXPECT_EQ(s->kyneOsszehivasGyakorisagEvente->text(), QString());
    EXPECT_TRUE(s->kycbOsszehivasLegalabbEgy->Checked()); // the emptied number cleared nothing

    // Venue: the box and the address exclude each other.
    click(s->kycbHelyszinSzekhely);
    EXPECT_EQ(e->Helyszín->Székhely->NodeText(), u"true"_s);
    // The address goes straight into the model, past the widgets. The box is therefore checked
    // only after UpdateMemo has run.
    chapterchecks::fillAddress(e->Helyszín->Cím->TagoltCím, u"1051"_s, u"Budapest"_s);
    s->kyloaiHelyszinCim->UpdateMemo(); // as the address editor does on closing
    EXPECT_FALSE(s->kycbHelyszinSzekhely->Checked());
    EXPECT_EQ(e->Helyszín->Székhely->NodeText(), QString());
    click(s->kycbHelyszinSzekhely);
    // Ticking the box has to empty the address in the model as well as the memo, otherwise the
    // document would name two venues.
    EXPECT_FALSE(e->Helyszín->Cím->Changed());
    EXPECT_EQ(s->kyloaiHelyszinCim->kymemAddress->toPlainText(), QString());
    EXPECT_TRUE(s->kycbHelyszinSzekhely->Checked());
    // By now each question has exactly one answer: "false" for decisions outside a meeting, the
    // yearly box, and the seat as venue. None of the three frames has a reason to show.
    fp.Evaluate();
    EXPECT_FALSE(s->shpDonteshozatalHiba->isVisible());
    EXPECT_FALSE(s->shpOsszehivasHiba->isVisible());
    EXPECT_FALSE(s->shpHelyszinHiba->isVisible());
}

} // namespace

TEST(TkyLOGyulesTagokGyulese, CommonRulesOfEveryVariant)
{
    {
        // Bt and Kkt share both the plain stripe class and the path. Kft and Vi share a path but
        // not a class, so the class can't be derived from the path.
        SCOPED_TRACE("Bt");
        CheckCommonRules<TkyLOGyulesTagokGyulese>(tlotBtTársaságiSzerződés, u"TagokGyűlése"_s);
    }
    {
        SCOPED_TRACE("Kkt");
        CheckCommonRules<TkyLOGyulesTagokGyulese>(tlotKKTTársaságiSzerződés, u"TagokGyűlése"_s);
    }
    {
        SCOPED_TRACE("Kft");
        CheckCommonRules<TkyLOGyulesTaggyules>(tlotKftTársaságiSzerződés, u"TagGyűlés"_s);
    }
    {
        SCOPED_TRACE("Zrt");
        CheckCommonRules<TkyLOGyulesKozGyules>(tlotZrtAlapszabály, u"Közgyűlés"_s);
    }
    {
        SCOPED_TRACE("Vi");
        CheckCommonRules<TkyLOGyulesVHITaggyules>(tlotVégrehajtóiIrodaAlapítóOkirat,
                                                  u"TagGyűlés"_s);
    }
}

TEST(TkyLOGyulesTaggyules, RepeatedMeetingCaptionsWriteTheirValues)
{
    // The values stand in the order of the button names below: values[i] is what a click on
    // names[i] must store.
    struct Case
    {
        TLOType type;
        QString path;
        QStringList values;
    };
    const Case cases[] = {
        {tlotKftTársaságiSzerződés,
         u"TagGyűlés"_s,
         {u"Aznap"_s, u"Max15NappalKésőbb"_s, u"Min3Max15NappalKésőbb"_s}},
        {tlotVégrehajtóiIrodaAlapítóOkirat,
         u"TagGyűlés"_s,
         {u"Aznap"_s, u"Max15NappalKésőbb"_s, u"Min3Max15NappalKésőbb"_s}},
        {tlotZrtAlapszabály,
         u"Közgyűlés"_s,
         {u"Aznap"_s, u"Max21NappalKésőbb"_s, u"Min3Max21NappalKésőbb"_s}},
    };
    // The three variants use the same object names for these buttons, though the stored texts
    // differ. With i = 1, kyrbMegismeteltMax gives Max15NappalKésőbb in the Kft paper and
    // Max21NappalKésőbb in the Zrt paper.
    const char *names[] = {"kyrbMegismeteltAznap", "kyrbMegismeteltMax", "kyrbMegismeteltMinMax"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + std::to_string(int(c.type)));
        FoundingPaper fp(c.type);
        // The base pointer is enough, since only radio() uses it from here on.
        TkyLOGyulesTagokGyulese *s = nullptr;
        if (c.type == tlotKftTársaságiSzerződés)
            s = fp.AddStripe<TkyLOGyulesTaggyules>(c.path);
        else if (c.type == tlotZrtAlapszabály)
            s = fp.AddStripe<TkyLOGyulesKozGyules>(c.path);
        else
            s = fp.AddStripe<TkyLOGyulesVHITaggyules>(c.path);
        // The Zrt's element has a different name from the one in the other two papers, so the last
        // path step depends on the type.
        TkyNodeHandler *repeated =
            fp.At(c.path + (c.type == tlotZrtAlapszabály ? u"/MegismételtKözgyűlésNapja"_s
                                                         : u"/MegismételtTaggyűlésNapja"_s));
        // Each click overwrites the value of the one before in the same node, so the three checks
        // also show that no old choice is left behind.
        for (int i = 0; i < 3; ++i) {
            click(radio(s, names[i]));
            EXPECT_EQ(repeated->NodeText(), c.values[i]);
        }
    }
    // The Zrt's invitation.
    FoundingPaper fp(tlotZrtAlapszabály);
    // Both buttons write one yes-or-no node: the postal invitation is stored as "false", not as an
    // empty text.
    auto *s = fp.AddStripe<TkyLOGyulesKozGyules>(u"Közgyűlés"_s);
    click(radio(s, "kyrbPostai"));
    EXPECT_EQ(fp.At(u"Közgyűlés/ElektronikusMeghívó"_s)->NodeText(), u"false"_s);
    click(radio(s, "kyrbElektronikus"));
    EXPECT_EQ(fp.At(u"Közgyűlés/ElektronikusMeghívó"_s)->NodeText(), u"true"_s);
}

TEST(TkyLOGyulesKozGyules, NothingChosenShowsFiveFramesEachGoingWithItsChoice)
{
    FoundingPaper fp(tlotZrtAlapszabály);
    auto *s = fp.AddStripe<TkyLOGyulesKozGyules>(u"Közgyűlés"_s);
    fp.Evaluate();
    fp.Shot(u"founding_zrt_kozgyules"_s);
    // The state is dropped and worked out again, because the frames are refreshed by that
    // calculation. The returned value isn't needed, hence the cast to void.
    s->Element()->SetStatusDisplayEnabled(false);
    s->Element()->InvalidateState();
    (void)s->Element()->State();
    EXPECT_FALSE(s->shpDonteshozatalHiba->isVisible());
    // With the display on again, the same untouched document must show its frames, so it was only
    // the switch that hid them.
    s->Element()->SetStatusDisplayEnabled(true);
    s->Element()->InvalidateState();
    (void)s->Element()->State();
    // frames and choices run in parallel: choices[i] is the answer that puts out frames[i]. A new
    // question must be added at the same position in both, and the fixed 5 in the loops raised.
    kyShape *frames[] = {s->shpDonteshozatalHiba, s->shpOsszehivasHiba, s->shpHelyszinHiba,
                         s->shpMegismeteltKozgyulesHiba, s->shpElektronikusMeghivoHiba};
    for (kyShape *f : frames)
        EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
    QWidget *choices[] = {s->kyrbDonteshozatalModjaIrasbeli, s->kycbOsszehivasLegalabbEgy,
                          s->kycbHelyszinSzekhely, radio(s, "kyrbMegismeteltAznap"),
                          radio(s, "kyrbElektronikus")};
    for (int i = 0; i < 5; ++i) {
        click(choices[i]);
        fp.Evaluate();
        // After choice i the frames 0 to i are gone and the later ones remain. With i = 1, frames
        // 0 and 1 are hidden while 2, 3 and 4 still show, so a choice that also hid another
        // question's frame would fail here.
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(frames[j]->isVisible(), j > i)
                << "after choice " << i << ": " << frames[j]->objectName().toStdString();
    }
    fp.Shot(u"founding_zrt_kozgyules_valasztva"_s);
}

TEST(TkyLOGyulesTagokGyulese, BindsNewAndFilledDocumentsAndKeepsBothConveningForms)
{
    chapterchecks::CheckChapter<TkyLOGyulesTaggyules>(
        tlotKftTársaságiSzerződés, u"TagGyűlés"_s,
        [](FoundingPaper &f) {
            auto *e = f.As<TTaggyűlés>(u"TagGyűlés"_s);
            WriteText(e->DöntéshozatalGyűlésenKivülIs, u"true"_s);
            // Both convening forms are written on purpose. The widgets clear one when the other is
            // given, but loading must keep both and mark the row, so that nothing disappears from
            // the document unasked.
            WriteText(e->Összehívás->ÉventeEgyszer, u"true"_s);
            WriteText(e->Összehívás->GyakoriságÉvente, u"6"_s);
            chapterchecks::fillAddress(e->Helyszín->Cím->TagoltCím, u"7621"_s, u"Pécs"_s);
            WriteText(e->MegismételtTaggyűlésNapja, u"Max15NappalKésőbb"_s);
        },
        [](TkyLOGyulesTaggyules *s) {
            EXPECT_TRUE(s->kyrbDonteshozatalModjaIrasbeli->Checked());
            EXPECT_TRUE(s->kycbOsszehivasLegalabbEgy->Checked());
            EXPECT_EQ(s->kyneOsszehivasGyakorisagEvente->text(), u"6"_s);
            // The document gives an address and says nothing of the seat, so the box stays empty
            // and the venue counts as answered.
            EXPECT_FALSE(s->kycbHelyszinSzekhely->Checked());
            EXPECT_TRUE(s->kyloaiHelyszinCim->kymemAddress->toPlainText().contains(u"Pécs"_s));
            EXPECT_TRUE(radio(s, "kyrbMegismeteltMax")->Checked());
            EXPECT_TRUE(s->shpOsszehivasHiba->isVisible()); // both forms given
            EXPECT_FALSE(s->shpHelyszinHiba->isVisible());
            EXPECT_FALSE(s->shpMegismeteltTaggyulesHiba->isVisible());
        },
        {});
    // The empty unbound lists mean that no text element is expected to be left without a control
    // in a new document of these types.
    const struct
    {
        TLOType type;
        QString path;
        QStringList unbound;
    } news[] = {
        {tlotBtTársaságiSzerződés, u"TagokGyűlése"_s, {}},
        {tlotKKTTársaságiSzerződés, u"TagokGyűlése"_s, {}},
        {tlotKftTársaságiSzerződés, u"TagGyűlés"_s, {}},
        {tlotZrtAlapszabály, u"Közgyűlés"_s, {}},
        {tlotVégrehajtóiIrodaAlapítóOkirat, u"TagGyűlés"_s, {}},
    };
    for (const auto &n : news) {
        SCOPED_TRACE(n.path.toStdString() + " " + std::to_string(int(n.type)));
        auto none = std::function<void(TkyLOGyulesTagokGyulese *)>();
        // The stripe class is a template argument and must be fixed at compile time, so the
        // run-time type is turned into a class by this chain. The empty braces for fill and check
        // leave the document new.
        if (n.type == tlotKftTársaságiSzerződés)
            chapterchecks::CheckChapter<TkyLOGyulesTaggyules>(n.type, n.path, {}, {}, n.unbound);
        else if (n.type == tlotZrtAlapszabály)
            chapterchecks::CheckChapter<TkyLOGyulesKozGyules>(n.type, n.path, {}, {}, n.unbound);
        else if (n.type == tlotVégrehajtóiIrodaAlapítóOkirat)
            chapterchecks::CheckChapter<TkyLOGyulesVHITaggyules>(n.type, n.path, {}, {}, n.unbound);
        else
            chapterchecks::CheckChapter<TkyLOGyulesTagokGyulese>(n.type, n.path, {}, {}, n.unbound);
    }
}

TEST(TkyLOGyulesVHITaggyules, TheValueLimitBindsItsAmount)
{
    // First the way from document to screen: figure and currency written to the model must appear
    // in the money controls.
    chapterchecks::CheckChapter<TkyLOGyulesVHITaggyules>(
        tlotVégrehajtóiIrodaAlapítóOkirat, u"TagGyűlés"_s,
        [](FoundingPaper &f) {
            auto *e = f.As<TVHITaggyűlés>(u"TagGyűlés"_s);
            WriteText(e->Értékhatár->Számmal, u"5000000"_s);
            WriteText(e->Értékhatár->Betűvel, u"ötmillió"_s);
            WriteText(e->Értékhatár->Pénznem, u"HUF"_s);
        },
        [](TkyLOGyulesVHITaggyules *s) {
            EXPECT_EQ(s->kyLOMoneyTypeErtekhatar->kynedtOsszeg->text(), u"5000000"_s);
            EXPECT_EQ(s->kyLOMoneyTypeErtekhatar->kyedtPenznem->text(), u"HUF"_s);
        },
        {});
    FoundingPaper fp(tlotVégrehajtóiIrodaAlapítóOkirat);
    auto *s = fp.AddStripe<TkyLOGyulesVHITaggyules>(u"TagGyűlés"_s);
    // Then the way back, in a new document: typing the figure stores it and fills in the words
    // too, which nobody typed.
    typeText(s->kyLOMoneyTypeErtekhatar->kynedtOsszeg, u"1000"_s);
    EXPECT_EQ(fp.At(u"TagGyűlés/Értékhatár/Számmal"_s)->NodeText(), u"1000"_s);
    EXPECT_FALSE(fp.At(u"TagGyűlés/Értékhatár/Betűvel"_s)->NodeText().isEmpty());
}

TEST(TkyLOGyulesTaggyules, AGeneralMeetingElementLeavesTheKftRowsUnbound)
{
    // The base keeps any meeting; the Kft variant's own rows bind only a Kft's meeting.
    FoundingPaper fp(tlotZrtAlapszabály);
    // A deliberate mismatch: the Kft stripe is put on a Zrt's meeting. The base part accepts the
    // element, so Element() isn't null.
    auto *s = fp.AddStripe<TkyLOGyulesTaggyules>(u"Közgyűlés"_s);
    ASSERT_NE(s->Element(), nullptr);
    // The button can be clicked, but with no node behind it the click must store nothing.
    click(radio(s, "kyrbMegismeteltAznap"));
    EXPECT_EQ(fp.At(u"Közgyűlés/MegismételtKözgyűlésNapja"_s)->NodeText(), QString());
    fp.Evaluate();
    // An unbound row must not show an error either, even though its question has no answer in the
    // document.
    EXPECT_FALSE(s->shpMegismeteltTaggyulesHiba->isVisible());
}

} // namespace founding_ui_stripes_gyules_test
} // namespace
