/*
 * Checks the chapter for jointly held shares by driving its controls with simulated clicks and
 * typing and comparing them with the document underneath. The chapter holds a container of share
 * rows and each share row holds a container of holder rows, so a check goes from the stripe
 * through a row to the control, and from the sequence through an item to the node. Rows and items
 * are taken to run in parallel: row 1 must write into item 1. Questions before a delete are
 * answered from a queue that has to be filled before the click.
 */
#include "founding/ui/stripes/uzletresz.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/lopickers.h"
#include "founding/ui/stripes/commonszemely.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/usermessages.h"

#include "../chapterchecks.h"
#include "support/gui/clientbasetesting.h"
#include "support/gui/typing.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_stripes_uzletresz_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using chapterchecks::click;

namespace {

const QString kJoint = u"KözösÜzletrész"_s;

// The cast is unchecked, so the container must be the chapter's own and row i must exist; the
// tests check the sizes or have just added the row.
TkyLORSUzletreszKozos *share(TkyLOUzletreszKozosUzletresz *s, int i)
{
    return static_cast<TkyLORSUzletreszKozos *>(s->kyLORSCKozosUzletresz->RepeatStripes().at(i));
}

TkyLORSUzletreszTagNev *holder(TkyLORSUzletreszKozos *row, int i)
{
    return static_cast<TkyLORSUzletreszTagNev *>(
        row->kyLORSCUzletreszTagNev->RepeatStripes().at(i));
}

// Relies on a new document already having one share with one holder name. It adds only the second
// name, so the result is one share of 12.5 with two holders and a representative.
void fillJoint(FoundingPaper &f)
{
    TNamedSequence *shares = f.As<TKözösÜzletrész>(kJoint)->Üzletrész.get();
    auto *first = shares->ItemAs<TKözös>(0);
    WriteText(first->ÜzletrészMértéke, u"12.5"_s);
    TNamedSequence *names = first->Jogosultak->TagNév.get();
    // The second item has to exist before Item(1) is written below.
    names->AddNewItemAfter(names->Item(0));
    WriteText(names->Item(0), u"Kiss Anna"_s);
    WriteText(names->Item(1), u"Nagy Béla"_s);
    chapterchecks::fillPerson(first->KözösKépviselő, u"Kiss Anna"_s, u"Győr"_s);
}

} // namespace

TEST(TkyLOUzletreszKozosUzletresz, BindsNewAndFilledDocuments)
{
    // Both kinds of document carry the chapter under the same name, so one stripe must bind in
    // either.
    for (TLOType type : {tlotKftTársaságiSzerződés, tlotVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(type));
        chapterchecks::CheckChapter<TkyLOUzletreszKozosUzletresz>(type, kJoint, {}, {}, {});
        // The first call binds a new document without any filling; this one binds the filled one
        // and looks at the controls.
        chapterchecks::CheckChapter<TkyLOUzletreszKozosUzletresz>(
            type, kJoint, fillJoint,
            [](TkyLOUzletreszKozosUzletresz *s) {
                TkyLORSUzletreszKozos *row = share(s, 0);
                EXPECT_EQ(row->kyneUzletreszMerteke->text(), u"12.5"_s);
                // Stops the callback before holder(row, 1) would index past the end.
                ASSERT_EQ(row->kyLORSCUzletreszTagNev->RepeatStripes().size(), 2);
                EXPECT_EQ(holder(row, 0)->kymemNev->toPlainText(), u"Kiss Anna"_s);
                EXPECT_EQ(holder(row, 1)->kymemNev->toPlainText(), u"Nagy Béla"_s);
                EXPECT_EQ(row->kyLOCommonTermeszetesSzemelyKozosKepviselo->kymemNev->toPlainText(),
                          u"Kiss Anna"_s);
            },
            {});
    }
}

TEST(TkyLOUzletreszKozosUzletresz, TwoLevelsOfRowsAddAndDeleteWithTheirSubjects)
{
    FoundingPaper fp(tlotKftTársaságiSzerződés, fillJoint);
    auto *s = fp.AddStripe<TkyLOUzletreszKozosUzletresz>(kJoint);
    TNamedSequence *shares = s->Element()->Üzletrész.get();
    // A second share after the first, and a holder in it.
    QTest::mouseClick(share(s, 0)->AddButton(), Qt::LeftButton);
    // Lets work posted by the click run before the rows and items are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(shares->Count(), 2);
    TkyLORSUzletreszKozos *second = share(s, 1);
    typeText(second->kyneUzletreszMerteke, u"30"_s);
    // The text typed in row 1 must land in item 1 and not in the share that was there first.
    EXPECT_EQ(shares->ItemAs<TKözös>(1)->ÜzletrészMértéke->NodeText(), u"30"_s);
    QTest::mouseClick(holder(second, 0)->AddButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    typeText(holder(second, 1)->kymemNev, u"Tóth Ede"_s);
    TNamedSequence *names = shares->ItemAs<TKözös>(1)->Jogosultak->TagNév.get();
    ASSERT_EQ(names->Count(), 2);
    EXPECT_EQ(names->Item(1)->NodeText(), u"Tóth Ede"_s);
    EXPECT_EQ(chapterchecks::Overlaps(s), ""); // the representative moved down with the holders

    // A filled holder asks with its subject; No keeps it, Yes deletes it.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(holder(second, 1)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The shown messages add up over the test: one after this No, two after the Yes below, three
    // after the No for the share.
    ASSERT_EQ(fp.messages.shown.size(), 1);
    EXPECT_TRUE(fp.messages.last().text.contains(u"A közös üzletrész jogosultjának"_s));
    EXPECT_EQ(names->Count(), 2);
    fp.messages.queueAnswer(idYes);
    QTest::mouseClick(holder(second, 1)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Only the added holder goes, from two names to one; names belongs to the second share and is
    // not read again once that share is deleted.
    EXPECT_EQ(names->Count(), 1);

    // A filled share asks with its own subject.
    fp.messages.queueAnswer(idNo);
    QTest::mouseClick(share(s, 1)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(fp.messages.shown.size(), 3);
    EXPECT_TRUE(fp.messages.last().text.contains(u"A közös üzletrész"_s));
    EXPECT_EQ(shares->Count(), 2);
    fp.messages.queueAnswer(idYes);
    QTest::mouseClick(share(s, 1)->DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(shares->Count(), 1);
    // Looks at the saved text, because the deleted share must take what was entered below it
    // along.
    EXPECT_FALSE(fp.SavedXml().contains(u"Tóth Ede"_s));
}

TEST(TkyLORSUzletreszTagNev, ThePickerWritesTheNameOnly)
{
    MemoryClientBase base(chapterchecks::clientBaseNagyBela());
    FoundingPaper fp(tlotKftTársaságiSzerződés);
    auto *s = fp.AddStripe<TkyLOUzletreszKozosUzletresz>(kJoint);
    TkyLORSUzletreszTagNev *row = holder(share(s, 0), 0);
    const QString before = fp.Xml();
    {
        // The braces end this script before the second one is set up for the same button.
        ScriptedModal cancel([](QDialog &dialog) {
            QTest::mouseClick(static_cast<TkyLOTSzemelyPicker &>(dialog).btnCancel, Qt::LeftButton);
            return dialog.result();
        });
        click(row->btnNev);
        // Proves that the dialog opened; an unchanged document alone would also fit a button that
        // does nothing.
        EXPECT_EQ(cancel.runs, 1);
        EXPECT_EQ(chapterchecks::Difference(fp.Xml(), before),
                  ""); // a cancelled picker changes nothing
    }
    ScriptedModal modal([](QDialog &dialog) {
        // A cast to a reference throws when another kind of dialog opens, so a wrong dialog cannot
        // pass as the picker.
        auto &picker = dynamic_cast<TkyLOTSzemelyPicker &>(dialog);
        picker.kyewlAdatbazis->SetText(picker.ClientBaseLines()[0]);
        QTest::mouseClick(picker.btnOK, Qt::LeftButton);
        return dialog.result();
    });
    click(row->btnNev);
    EXPECT_EQ(modal.runs, 1);
    EXPECT_EQ(row->Element()->NodeText(), u"Nagy Béla"_s);
    EXPECT_EQ(row->kymemNev->toPlainText(), u"Nagy Béla"_s);
    // Not the address: no element of the chapter holds the person's settlement.
    EXPECT_FALSE(s->Element()->XMLNode().xml().contains(u"Szeged"_s));
}

} // namespace founding_ui_stripes_uzletresz_test
} // namespace
