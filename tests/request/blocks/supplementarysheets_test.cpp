/*
 * Checks the extra sheets that a block of the form opens under a tick box for a delivery agent and
 * for a minor's two representatives. Ticking the box opens the sheets that the block's kinds and
 * its data allow, binds them to handlers of the same request and pushes down what stands below;
 * unticking asks first, then empties the data and restores the layout. Tests set the kinds, bind
 * the block, click the box and read the result from the widgets and from the XML. Unbinding also
 * closes the sheets but keeps the data, and binding again reopens them. Layout, printing, tab
 * order and the person picker are checked on the opened sheets as well.
 */
#include "request/blocks/supplementarysheets.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/controls/printable.h"
#include "framework/kyparentednodehandler.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kypotlapkezbesitesi.h"
#include "request/blocks/kypotlapkiskoru.h"
#include "request/blocks/kytermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/sections/companyform/alrovat_11_01.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

#include "blockstesting.h"
#include "support/documents.h"
#include "support/gui/geometryfaults.h"
#include "support/gui/printing.h"
#include "support/gui/typing.h"
#include "support/recordingmessages.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace request_blocks_supplementarysheets_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

TEST(ClearNodeTexts, EveryTextBackToItsDefault)
{
    std::unique_ptr<TkyDocument> doc = loadDocument(
        u"<R><Megbízott><Név>Kiss Anna</Név><Nyelv>angol</Nyelv>"
        u"<Cím><Hely>Pécs</Hely><Hsz>3</Hsz></Cím><Jegyzet>nem kezelt</Jegyzet></Megbízott></R>"_s);
    // One counter for each parent: children of the same element share theirs, and a new level
    // starts again from 0.
    int position = 0;
    auto *agent =
        TkyParentedNodeHandler::Create(doc->DocumentElementHandler(), u"Megbízott"_s, position);
    int inner = 0;
    auto *név = TkyParentedNodeHandler::Create(agent, u"Név"_s, inner);
    auto *nyelv = TkyParentedNodeHandler::Create(agent, u"Nyelv"_s, inner);
    // Set while the element holds "angol", so the reset has to bring back "magyar" and not an
    // empty text.
    nyelv->SetDefaultValue(u"magyar"_s);
    auto *cím = TkyParentedNodeHandler::Create(agent, u"Cím"_s, inner);
    int address = 0;
    auto *hely = TkyParentedNodeHandler::Create(cím, u"Hely"_s, address);
    auto *hsz = TkyParentedNodeHandler::Create(cím, u"Hsz"_s, address);

    // Called on the agent alone; the texts in Cím, one level further down, must be reached from
    // there.
    ClearNodeTexts(agent);
    EXPECT_EQ(név->NodeText(), QString());
    EXPECT_EQ(nyelv->NodeText(), u"magyar"_s);
    EXPECT_EQ(hely->NodeText(), QString());
    EXPECT_EQ(hsz->NodeText(), QString());
    // After the reset the agent counts as untouched, although its texts did change.
    EXPECT_FALSE(agent->Changed());
    // A child without a handler is none of the block's data: it stays.
    EXPECT_TRUE(toXml(*doc).contains(u"<Jegyzet>nem kezelt</Jegyzet>"_s));

    ClearNodeTexts(nullptr); // nothing to reset
    ClearNodeTexts(hely);    // a text element on its own
    EXPECT_EQ(hely->NodeText(), QString());
}

namespace {

// A member of the request: the person, with the delivery agent and the minor's representatives.
struct MemberOnPage : BlockFixture, HostOnPage<TkyTermSzemelyXAdo>
{
    // Built from the document of the first base. Bases are constructed before members, so Build
    // and host are ready here, and the page of the second base is destroyed before the document.
    TTermészetesSzemély *person;

    // inner: the person's element content; others: further persons the pickers offer.
    explicit MemberOnPage(TMegbízottak kinds, const QString &inner = {}, const QString &others = {})
        : BlockFixture(
              u"<R><TermészetesSzemély>%1</TermészetesSzemély><O>%2</O></R>"_s.arg(inner, others))
        , person(Build<TTermészetesSzemély>(u"TermészetesSzemély"_s))
    {
        // The kinds come before the binding, because binding opens sheets by itself when the
        // person already has such data.
        host->SetMegbízottak(kinds);
        host->SetNodeHandler(person);
    }
    // 1 gives the first representative, any other number the second.
    TKépviselőAdatai *Representative(int which) const
    {
        return which == 1 ? person->KiskorúKépviselője()->KépviselőAdatai1
                          : person->KiskorúKépviselője()->KépviselőAdatai2;
    }
};

int HeightOf(const QWidget *sheet)
{
    // A closed sheet counts as 0, so heights can be added without asking which sheets are open.
    return sheet ? sheet->height() : 0;
}

} // namespace

// A block laid out narrower, as a page lays it out right of its number frame, opens its sheets
// across its own width under the box: they end within the block and its page, their fields and
// addresses narrower but with room to type in, their headings whole, and no control over another.
TEST(SupplementarySheets, TheSheetsOfANarrowerBlockEndWithinIt)
{
    MemberOnPage m(cmtKézbesítési | cmtKiskorú);
    const int width = m.host->width() - 92; // a block at x = 80 on a page of 680 pixels
    // Narrowed before the click, so the sheets are laid out at the smaller width from the moment
    // they open.
    m.host->SetBlockWidth(width);
    m.page.resize(width, m.page.height());

    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);

    ASSERT_TRUE(m.host->Kézbesítési());
    ASSERT_TRUE(m.host->Kiskorú1());
    ASSERT_TRUE(m.host->Kiskorú2());
    EXPECT_EQ(m.host->width(), width);
    // Under the box's row: the box and its caption.
    int top = std::max(m.host->kyCheckBox1->geometry().bottom(),
                       m.host->RowCaption(m.host->kyCheckBox1)->geometry().bottom()) +
              1;
    // In stacking order, since top grows by the height of each sheet and is where the next one
    // must begin.
    for (const QWidget *sheet : std::initializer_list<const QWidget *>{
             m.host->Kézbesítési(), m.host->Kiskorú1(), m.host->Kiskorú2()}) {
        SCOPED_TRACE(sheet->metaObject()->className());
        EXPECT_EQ(sheet->geometry(), QRect(0, top, width, sheet->height()));
        top += sheet->height();
        for (const TkyEdit *edit : sheet->findChildren<TkyEdit *>()) {
            // Hidden edits are left out: their geometry says nothing about what the user sees.
            if (geometry::ShownOn(edit, sheet)) {
                EXPECT_LE(geometry::OnPage(edit, sheet).right() + 1, width);
            }
        }
        // Room to type: a name in a row, a street and a settlement in an address.
        QList<const TkyPartyBlock *> blocks;
        for (const TkyPartyBlock *block : sheet->findChildren<TkyPartyBlock *>())
            blocks.append(block);
        // findChildren does not return the sheet itself, so a sheet that is a party block is added
        // here.
        if (const auto *block = qobject_cast<const TkyPartyBlock *>(sheet))
            blocks.append(block);
        int names = 0;
        for (const TkyPartyBlock *block : std::as_const(blocks)) {
            // The fields of a row end 8 pixels left of the button. Edits that end elsewhere are
            // not full-row fields and are skipped below.
            const int columnRight = block->Button1->x() - 8;
            // Direct children only: an edit of a nested block is measured against the button of
            // its own block, which has its own turn in the list.
            for (const TkyEdit *edit : block->findChildren<TkyEdit *>(Qt::FindDirectChildrenOnly)) {
                if (edit->geometry().right() + 1 != columnRight || !block->RowCaption(edit))
                    continue;
                ++names;
                EXPECT_GE(edit->width(), 200) << geometry::NameOf(edit).toStdString();
            }
        }
        // Guards the loop above: if no edit matched the column, the width check would pass without
        // having looked at one.
        EXPECT_GE(names, 2);
        for (const TkyAddress *address : sheet->findChildren<TkyAddress *>()) {
            EXPECT_GE(address->kyEdit3->width(), 60);
            EXPECT_GE(address->kyEditWithList2->width(), 150);
        }
    }
    // By now top is the end of the last sheet, which the host must have grown to hold.
    EXPECT_LE(top, m.host->height());
    EXPECT_EQ(geometry::GeometryFaults(&m.page), QStringList());
}

// Every sheet keeps room inside its frame, at the block's full width and laid out narrower: no
// caption, field or button stands on or against a frame line, on the screen or on paper, where
// the band inside the frame prints without ink.
TEST(SupplementarySheets, EverySheetKeepsAMarginInsideItsFrame)
{
    // Pixels from the sheet's edge that its contents keep free, counting the frame line.
    constexpr int kMargin = 4;
    // First the full width, then the narrower block of the test above.
    for (const int narrower : {0, 92}) {
        SCOPED_TRACE(narrower);
        MemberOnPage m(cmtKézbesítési | cmtKiskorú);
        if (narrower) {
            m.host->SetBlockWidth(m.host->width() - narrower);
            m.page.resize(m.host->width(), m.page.height());
        }
        QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
        ASSERT_TRUE(m.host->Kézbesítési() && m.host->Kiskorú1() && m.host->Kiskorú2());
        for (TkyStripe *sheet : std::initializer_list<TkyStripe *>{
                 m.host->Kézbesítési(), m.host->Kiskorú1(), m.host->Kiskorú2()}) {
            SCOPED_TRACE(sheet->metaObject()->className());
            // The sheet less 4 pixels on each side; a child must fit in whole, so one starting at
            // x = 4 passes and one at x = 3 fails.
            const QRect inside = sheet->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
            int checked = 0;
            for (QWidget *child : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                // The frame lines are shapes standing in the margin by design. Child windows have
                // no place in the sheet's layout, and hidden children are not seen.
                if (child->isWindow() || child->isHidden() || qobject_cast<kyShape *>(child))
                    continue;
                ++checked;
                EXPECT_TRUE(inside.contains(child->geometry()))
                    << geometry::NameOf(child).toStdString() << " at " << child->geometry().x()
                    << "," << child->geometry().y() << " " << child->width() << "x"
                    << child->height() << " in " << sheet->width() << "x" << sheet->height();
            }
            // Makes sure the loop did measure controls and did not skip them all.
            EXPECT_GE(checked, 4);

            // As large as the sheet and printed at 0, 0, so a pixel of the image is the same point
            // as in the widget.
            QImage paper(sheet->size(), QImage::Format_RGB32);
            paper.fill(Qt::white);
            QPainter painter(&paper);
            sheet->DoPrintTo(&painter, 0, 0);
            painter.end();
            // Starts 2 pixels in, past the frame, and leaves strips 2 pixels wide at the top, left
            // and right. On a sheet 600 wide the band ends at column 597, and the right strip
            // covers columns 596 and 597, mirroring 2 and 3 on the left.
            const QRect band = sheet->rect().adjusted(2, 2, -2, -2);
            for (const QRect &edge :
                 {QRect(band.left(), band.top(), band.width(), kMargin - 2),
                  QRect(band.left(), band.top(), kMargin - 2, band.height()),
                  QRect(band.right() - kMargin + 3, band.top(), kMargin - 2, band.height())})
                EXPECT_EQ(inkIn(paper, edge), 0)
                    << edge.x() << "," << edge.y() << " " << edge.width() << "x" << edge.height();
        }
    }
}

TEST(SupplementarySheets, TheKindsDecideWhichSheetsOpenAndWhatIsRequired)
{
    // A kind standing alone must be filled in, because the box was ticked for it. With both kinds
    // open the user may mean either, so neither is mandatory.
    struct Case
    {
        const char *name;
        TMegbízottak kinds;
        bool delivery, representatives, required;
    };
    const Case cases[] = {
        {"delivery agent alone: required", cmtKézbesítési, true, false, true},
        {"both kinds: neither required", cmtKézbesítési | cmtKiskorú, true, true, false},
        {"representatives alone: required", cmtKiskorú, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemberOnPage m(c.kinds);
        // An empty person leaves the box unticked, so the click below ticks it.
        ASSERT_FALSE(m.host->kyCheckBox1->Checked());

        QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);

        ASSERT_TRUE(m.host->kyCheckBox1->Checked());
        ASSERT_EQ(m.host->Kézbesítési() != nullptr, c.delivery);
        ASSERT_EQ(m.host->Kiskorú1() != nullptr, c.representatives);
        ASSERT_EQ(m.host->Kiskorú2() != nullptr, c.representatives);
        if (c.delivery) {
            // Compares pointers: the sheet edits the person's own agent and not a copy.
            EXPECT_EQ(m.host->Kézbesítési()->KézbesítésiMegbízott(),
                      m.person->KézbesítésiMegbízott());
            EXPECT_EQ(m.person->KézbesítésiMegbízott()->Mandatory(), c.required);
        }
        if (c.representatives) {
            // The sheets must not be swapped: the first edits the first representative, the second
            // the other, and the captions below say which is which.
            EXPECT_EQ(m.host->Kiskorú1()->KépviselőAdatai(), m.Representative(1));
            EXPECT_EQ(m.host->Kiskorú2()->KépviselőAdatai(), m.Representative(2));
            EXPECT_EQ(m.Representative(1)->Mandatory(), c.required);
            EXPECT_EQ(m.Representative(2)->Mandatory(), c.required);
            EXPECT_EQ(m.host->Kiskorú1()->kyLabel3->text(),
                      u"Kiskorú egyik törvényes képviselőjének adatai:"_s);
            EXPECT_EQ(m.host->Kiskorú2()->kyLabel3->text(),
                      u"Kiskorú másik törvényes képviselőjének adatai:"_s);
            EXPECT_EQ(m.host->Kiskorú1()->kyLabel4->text(),
                      u"Kiskorú egyik törvényes képviselője kézbesítési megbízottjának adatai:"_s);
            EXPECT_EQ(m.host->Kiskorú2()->kyLabel4->text(),
                      u"Kiskorú másik törvényes képviselője kézbesítési megbízottjának adatai:"_s);
        }
        // Where the sheets meet, their border lines are hidden, so they read as one box.
        const bool all = c.delivery && c.representatives;
        if (c.delivery) {
            // Not equal to the negation means equal to all: the line is hidden when the three
            // sheets stand together and shown otherwise. The outer top and bottom lines stay in
            // both cases.
            EXPECT_NE(m.host->Kézbesítési()->Border().Bottom->isHidden(), !all);
            EXPECT_FALSE(m.host->Kézbesítési()->Border().Top->isHidden());
        }
        if (c.representatives) {
            EXPECT_NE(m.host->Kiskorú1()->Border().Top->isHidden(), !all);
            EXPECT_NE(m.host->Kiskorú1()->Border().Bottom->isHidden(), !all);
            // With the representatives alone their two sheets keep the lines between them; hiding
            // depends on the delivery sheet being open too.
            EXPECT_NE(m.host->Kiskorú2()->Border().Top->isHidden(), !all);
            EXPECT_FALSE(m.host->Kiskorú2()->Border().Bottom->isHidden());
        }
    }
}

TEST(SupplementarySheets, AFirmsSheetIsRequiredAndAnEmptyAgentIsAnError)
{
    BlockFixture f(
        u"<R><Cégmutató><CégAzonosító><Név>Wiener AG</Név></CégAzonosító></Cégmutató></R>"_s);
    auto *firm = f.Build<TCégmutató>(u"Cégmutató"_s);
    HostOnPage<TkyNemTermSzemelyX> p;
    // Both kinds are asked for, yet one sheet opens, so the agent is required as if its kind had
    // been set alone.
    p.host->SetMegbízottak(cmtKézbesítési | cmtKiskorú); // a firm has no representatives
    p.host->SetNodeHandler(firm);

    QTest::mouseClick(p.host->kyCheckBox1, Qt::LeftButton);

    ASSERT_NE(p.host->Kézbesítési(), nullptr);
    EXPECT_EQ(p.host->Kiskorú1(), nullptr);
    EXPECT_TRUE(firm->KézbesítésiMegbízott()->Mandatory());
    EXPECT_EQ(firm->KézbesítésiMegbízott()->GetState(), kysError);
    EXPECT_EQ(firm->KézbesítésiMegbízott()->StateString(),
              u"A megbízott adatai nincsenek kitöltve."_s);
    // The error of the empty agent reaches the firm that contains it.
    EXPECT_EQ(firm->GetState(), kysError);

    // Filling the agent in clears the error.
    TkyPotlapKezbesitesi *sheet = p.host->Kézbesítési();
    typeText(sheet->kyNemTermSzemelyKezbesitesiMegbizott1->kyMemo1, u"Posta Kft."_s);
    // The result is dropped: the call is there so that the text read next follows a new
    // evaluation. Other faults may remain, as the check is just that this message has gone.
    firm->KézbesítésiMegbízott()->GetState();
    EXPECT_NE(firm->KézbesítésiMegbízott()->StateString(),
              u"A megbízott adatai nincsenek kitöltve."_s);
    EXPECT_EQ(TextAt(firm->XMLNode(), {u"KézbesítésiMegbízott"_s, u"CégAzonosító"_s, u"Név"_s}),
              u"Posta Kft."_s);
}

TEST(SupplementarySheets, WhatStandsBelowMovesDownAndBack)
{
    MemberOnPage m(cmtKézbesítési | cmtKiskorú);
    // Positions before the click; the same numbers are used again at the end to show that closing
    // restores them exactly.
    const int belowOnPage = m.below->y();
    const int belowInHost = m.host->kyEdit3->y(); // the block's own row under the box
    const int pageHeight = m.page.height();
    const int hostHeight = m.host->height();
    // The box's row ends under its caption, which takes two lines.
    const int rowBottom = m.host->RowCaption(m.host->kyCheckBox1)->geometry().bottom() + 1;
    // The caption has to reach lower than the box, or the checks below could not tell which of the
    // two the sheets stand under.
    ASSERT_GT(rowBottom, m.host->kyCheckBox1->geometry().bottom() + 1);

    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);

    // Everything below moves by this one sum: with sheets of 100, 150 and 150 pixels, the row, the
    // next block and both heights would grow by 400.
    const int sheets = HeightOf(m.host->Kézbesítési()) + HeightOf(m.host->Kiskorú1()) +
                       HeightOf(m.host->Kiskorú2());
    ASSERT_GT(sheets, 0);
    EXPECT_EQ(m.below->y(), belowOnPage + sheets);
    EXPECT_EQ(m.host->kyEdit3->y(), belowInHost + sheets);
    EXPECT_EQ(m.page.height(), pageHeight + sheets);
    EXPECT_EQ(m.host->height(), hostHeight + sheets);
    // Stacked right under the box's row, in order.
    EXPECT_EQ(m.host->Kézbesítési()->y(), rowBottom);
    EXPECT_EQ(m.host->Kiskorú1()->y(), rowBottom + HeightOf(m.host->Kézbesítési()));
    EXPECT_EQ(m.host->Kiskorú2()->y(), m.host->Kiskorú1()->y() + HeightOf(m.host->Kiskorú1()));

    RecordingMessages messages;
    // Unticking asks a question, so the answer has to be waiting before the click.
    messages.queueAnswer(idYes);
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);

    EXPECT_EQ(m.below->y(), belowOnPage);
    EXPECT_EQ(m.host->kyEdit3->y(), belowInHost);
    EXPECT_EQ(m.page.height(), pageHeight);
    EXPECT_EQ(m.host->height(), hostHeight);
}

// A long firm name in a sheet's name box shows every line, typed and bound anew (a reopened
// request): the box grows, and the sheets below it and the block's own rows move down by as
// much, no sheet standing over the next and each sheet's frame around its grown rows.
TEST(SupplementarySheets, ALongNameGrowsItsSheetAndMovesTheSheetsBelow)
{
    const QString name = u"Kelet-Közép-Európai Pénzügyi Átvilágító, Könyvvizsgáló, Adótanácsadó "
                         u"és Iratkézbesítő Szolgáltató Zártkörűen Működő Részvénytársaság"_s;
    MemberOnPage m(cmtKézbesítési | cmtKiskorú);
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
    ASSERT_TRUE(m.host->Kézbesítési() && m.host->Kiskorú1() && m.host->Kiskorú2());
    // Asks the host at each call instead of keeping the pointers, since unbinding closes these
    // sheets and binding opens them anew.
    const auto sheets = [&m] {
        return QList<TkyStripe *>{m.host->Kézbesítési(), m.host->Kiskorú1(), m.host->Kiskorú2()};
    };
    const auto memos = [&m] {
        return QList<TkyMemo *>{
            m.host->Kézbesítési()->kyNemTermSzemelyKezbesitesiMegbizott1->kyMemo1,
            m.host->Kiskorú1()->kyNemTermSzemely1->kyMemo1,
            m.host->Kiskorú2()->kyNemTermSzemely1->kyMemo1};
    };
    const int sheetsTop = m.host->Kézbesítési()->y();
    // Gaps are kept rather than positions: the positions change as the names grow, the distances
    // must not.
    const int rowGap = m.host->kyEdit3->y() - (m.host->Kiskorú2()->geometry().bottom() + 1);
    const int belowGap = m.below->y() - (m.host->geometry().bottom() + 1);
    // Height of a still empty name box, read before typing; the boxes must end up taller than
    // this.
    const int formHeight = memos().first()->height();
    // The sheets stand edge to edge under the box, the block's next row and what follows the
    // block as far below them as before, and every name shows whole.
    const auto check = [&](const char *when) {
        SCOPED_TRACE(when);
        int top = sheetsTop;
        for (TkyStripe *sheet : sheets()) {
            SCOPED_TRACE(sheet->metaObject()->className());
            EXPECT_EQ(sheet->y(), top);
            top += sheet->height();
            // The frame must have grown with the sheet without running past its last pixel row.
            for (const kyShape *side : sheet->findChildren<kyShape *>())
                EXPECT_LE(side->geometry().bottom(), sheet->height() - 1);
        }
        EXPECT_EQ(m.host->kyEdit3->y() - top, rowGap);
        EXPECT_EQ(m.below->y() - (m.host->geometry().bottom() + 1), belowGap);
        EXPECT_LE(m.below->geometry().bottom(), m.page.height() - 1);
        for (TkyMemo *memo : memos()) {
            EXPECT_EQ(memo->toPlainText(), name);
            EXPECT_GT(memo->height(), formHeight);
            // Not scrolled, so the first line is in view. The cursor set to the document's end
            // then shows that the last line is in view too.
            EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            EXPECT_LT(memo->cursorRect(end).bottom(), memo->viewport()->height());
            // A grown box must not cover the rows beside it, so these have to move within the
            // sheet as well.
            for (const QWidget *other :
                 memo->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (other != memo && other->isVisible())
                    EXPECT_FALSE(other->geometry().intersects(memo->geometry()))
                        << other->metaObject()->className();
        }
    };
    for (TkyMemo *memo : memos()) {
        memo->setFocus();
        typeText(memo, name);
    }
    check("typed");

    // The names now come from the data instead of the keyboard, so the boxes have to grow during
    // binding.
    m.host->UnassignControls();
    m.host->SetNodeHandler(m.person);
    ASSERT_TRUE(m.host->Kézbesítési() && m.host->Kiskorú1() && m.host->Kiskorú2());
    check("bound anew");
}

TEST(SupplementarySheets, UntickingAsksAndOnlyYesDropsTheSheetsAndTheirData)
{
    RecordingMessages messages;
    MemberOnPage m(cmtKézbesítési | cmtKiskorú);
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
    ASSERT_NE(m.host->Kiskorú2(), nullptr);
    // One text goes to the agent and one to the second representative, so both branches of the
    // data can be seen to survive or to vanish.
    typeText(m.host->Kézbesítési()->kyTermSzemelyAdoNincsAdoazonosito1->kyEdit1, u"Kovács Ági"_s);
    typeText(m.host->Kiskorú2()->kyEdit1, u"Szülő Sára"_s);
    const QStringList agentName{u"KézbesítésiMegbízott"_s, u"Személymutató"_s, u"Név"_s};
    const xml::Node second = m.Representative(2)->XMLNode();
    ASSERT_EQ(TextAt(m.person->XMLNode(), agentName), u"Kovács Ági"_s);
    ASSERT_EQ(TextAt(second, {u"Név"_s}), u"Szülő Sára"_s);

    // With No the box must be ticked again after the click has already unticked it, and neither
    // sheets nor texts may be lost.
    messages.queueAnswer(idNo);
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, u"A megbízott adatai elvesznek. Biztosan folytatja?"_s);
    EXPECT_TRUE(m.host->kyCheckBox1->Checked());
    EXPECT_NE(m.host->Kézbesítési(), nullptr);
    EXPECT_NE(m.host->Kiskorú2(), nullptr);
    EXPECT_EQ(TextAt(m.person->XMLNode(), agentName), u"Kovács Ági"_s);
    EXPECT_EQ(TextAt(second, {u"Név"_s}), u"Szülő Sára"_s);

    messages.queueAnswer(idYes);
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
    EXPECT_FALSE(m.host->kyCheckBox1->Checked());
    EXPECT_EQ(m.host->Kézbesítési(), nullptr);
    EXPECT_EQ(m.host->Kiskorú1(), nullptr);
    EXPECT_EQ(m.host->Kiskorú2(), nullptr);
    EXPECT_EQ(TextAt(m.person->XMLNode(), agentName), QString());
    EXPECT_EQ(TextAt(second, {u"Név"_s}), QString());
    // The two handlers differ in type, so the list needs their common base. Both must stop being
    // mandatory, since an emptied agent that stayed so would be an error, as in the firm's test.
    for (TkyNodeHandler *agent : {static_cast<TkyNodeHandler *>(m.person->KézbesítésiMegbízott()),
                                  static_cast<TkyNodeHandler *>(m.person->KiskorúKépviselője())}) {
        EXPECT_FALSE(agent->Changed());
        EXPECT_FALSE(agent->Mandatory());
    }
    // The page break before the box is allowed just while sheets are open; the next test sees it
    // on.
    EXPECT_FALSE(m.host->kyCheckBox1->PrintSettings()->MightBreakBefore());
}

TEST(SupplementarySheets, RebindingKeepsTheDataAndReopensTheSheets)
{
    MemberOnPage m(cmtKézbesítési | cmtKiskorú);
    const int belowOnPage = m.below->y();
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
    EXPECT_TRUE(m.host->kyCheckBox1->PrintSettings()->MightBreakBefore());
    typeText(m.host->Kiskorú1()->kyEdit1, u"Szülő Sára"_s);

    // Unlike unticking, this closes the sheets without a question and without clearing: the name
    // is still in the person's XML below.
    m.host->UnassignControls();
    EXPECT_FALSE(m.host->kyCheckBox1->Checked());
    EXPECT_EQ(m.host->Kiskorú1(), nullptr);
    EXPECT_EQ(m.below->y(), belowOnPage);
    EXPECT_EQ(TextAt(m.Representative(1)->XMLNode(), {u"Név"_s}), u"Szülő Sára"_s);

    m.host->SetNodeHandler(m.person);
    // No click here: binding ticks the box from the data. The delivery sheet comes back as well,
    // though nothing was typed into it.
    EXPECT_TRUE(m.host->kyCheckBox1->Checked());
    ASSERT_NE(m.host->Kiskorú1(), nullptr);
    EXPECT_NE(m.host->Kézbesítési(), nullptr);
    EXPECT_EQ(m.host->Kiskorú1()->kyEdit1->text(), u"Szülő Sára"_s);
}

// Printing binds a page before it shows it: the sheets its binding opens show, and print, with
// the page.
TEST(SupplementarySheets, SheetsOpenedOnBindingAPageNotShownShowWithIt)
{
    MemberOnPage m(cmtKézbesítési | cmtKiskorú);
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
    typeText(m.host->Kiskorú1()->kyEdit1, u"Szülő Sára"_s);
    m.host->UnassignControls();
    // Hidden before the binding, so the sheets are created under a page that is not on the screen.
    m.page.hide();

    m.host->SetNodeHandler(m.person);
    ASSERT_NE(m.host->Kézbesítési(), nullptr);
    ASSERT_NE(m.host->Kiskorú1(), nullptr);
    m.page.show();

    for (const QWidget *sheet : std::initializer_list<const QWidget *>{
             m.host->Kézbesítési(), m.host->Kiskorú1(), m.host->Kiskorú2()})
        EXPECT_TRUE(sheet->isVisible()) << sheet->metaObject()->className();
}

TEST(SupplementarySheets, TabOrderRunsFromTheBoxThroughTheSheets)
{
    MemberOnPage m(cmtKézbesítési | cmtKiskorú);
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
    // The index in this array is the number recorded below, so the expected order reads 0, 1, 2.
    const QWidget *sheets[] = {m.host->Kézbesítési(), m.host->Kiskorú1(), m.host->Kiskorú2()};
    // The sheet of each control that takes the tab key, in the chain from the box on; -1 for
    // the block's own controls.
    QList<int> order;
    // The focus chain is a ring, so the walk ends when it comes back to the box.
    for (QWidget *w = m.host->kyCheckBox1->nextInFocusChain(); w != m.host->kyCheckBox1;
         w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(&m.page))
            continue;
        int sheet = -1;
        for (int i = 0; i < 3; ++i) {
            if (sheets[i]->isAncestorOf(w))
                sheet = i;
        }
        // Notes a sheet only when it differs from the one before: stops in sheets 0, 0, 1, 1, 2,
        // -1, -1 give 0, 1, 2, -1.
        if (order.isEmpty() || order.constLast() != sheet)
            order.append(sheet);
    }
    ASSERT_GE(order.size(), 4);
    EXPECT_EQ(order.mid(0, 4), (QList<int>{0, 1, 2, -1}));
    // If the chain left a sheet and came back to it later, its number would stand in the list
    // twice.
    EXPECT_EQ(order.count(0), 1); // each sheet is one stretch of the chain
    EXPECT_EQ(order.count(1), 1);
    EXPECT_EQ(order.count(2), 1);
}

TEST(SupplementarySheets, NothingOpensOutsideAPage)
{
    BlockFixture f(u"<R><TermészetesSzemély/></R>"_s);
    auto *person = f.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    QWidget window;
    // The parent is a plain widget and not a page, so there is nothing to lay the sheets out on.
    auto *host = new TkyTermSzemelyX(&window);
    host->SetNodeHandler(person);
    const int height = host->height();
    QTest::mouseClick(host->kyCheckBox1, Qt::LeftButton);
    // The tick itself is kept, but the agent does not become mandatory: without a sheet the user
    // could not fill it in.
    EXPECT_TRUE(host->kyCheckBox1->Checked());
    EXPECT_EQ(host->Kézbesítési(), nullptr);
    EXPECT_EQ(host->height(), height);
    EXPECT_FALSE(person->KézbesítésiMegbízott()->Mandatory());
}

TEST(RepresentativeSheet, TheNoIdentifierMarkEmptiesAndDisablesTheTaxIdentifier)
{
    MemberOnPage m(cmtKiskorú);
    QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
    TkyPotlapKiskoru *sheet = m.host->Kiskorú1();
    ASSERT_NE(sheet, nullptr);
    const xml::Node representative = m.Representative(1)->XMLNode();
    // Typed first, so that there is a number for the mark to remove.
    typeText(sheet->kyEdit3, u"8123456789"_s);
    ASSERT_EQ(TextAt(representative, {u"AdóazonosítóJel"_s}), u"8123456789"_s);

    QTest::mouseClick(sheet->kyCheckBox1, Qt::LeftButton);
    EXPECT_FALSE(sheet->kyEdit3->isEnabled());
    EXPECT_EQ(sheet->kyEdit3->text(), QString());
    EXPECT_EQ(TextAt(representative, {u"AdóazonosítóJel"_s}), QString());
    // Ticking stores "true"; unticking leaves an empty text and not "false", as checked further
    // down.
    EXPECT_EQ(TextAt(representative, {u"NincsAdóazonosítóJel"_s}), u"true"_s);

    QTest::mouseClick(sheet->kyCheckBox1, Qt::LeftButton);
    EXPECT_TRUE(sheet->kyEdit3->isEnabled());
    EXPECT_EQ(TextAt(representative, {u"NincsAdóazonosítóJel"_s}), QString());

    // A loaded mark shows the field disabled without touching the data.
    MemberOnPage loaded(cmtKiskorú, u"<KiskorúKépviselője><KépviselőAdatai><Név>Szülő Sára</Név>"
                                    u"<NincsAdóazonosítóJel>1</NincsAdóazonosítóJel>"
                                    u"</KépviselőAdatai></KiskorúKépviselője>"_s);
    // The sheet is open without a click, because the loaded person already has a representative.
    ASSERT_NE(loaded.host->Kiskorú1(), nullptr);
    // The file holds "1" where a click writes "true"; both count as ticked.
    EXPECT_TRUE(loaded.host->Kiskorú1()->kyCheckBox1->Checked());
    EXPECT_FALSE(loaded.host->Kiskorú1()->kyEdit3->isEnabled());
}

TEST(RepresentativeSheet, ThePickerCopiesNameMotherTaxIdentifierAndBothResidences)
{
    struct Case
    {
        const char *name;
        QString person;
        // Expected texts: the first two under Lakóhely, the other two under KülföldiLakóhely. An
        // empty one means that nothing may stand there.
        QString hely, irsz, foreignHely, foreignOrszág;
    };
    const QString extra = u"<AdóazonosítóJel>8123456789</AdóazonosítóJel>"_s;
    const Case cases[] = {
        {"Hungarian and foreign residence",
         PersonXml(u"Kiss Anna"_s, u"Nagy Ilona"_s, AddressXml({}, u"9021"_s, u"Győr"_s),
                   AddressXml(u"DE"_s, u"10115"_s, u"Berlin"_s), extra),
         u"Győr"_s, u"9021"_s, u"Berlin"_s, u"DE"_s},
        // The picker shows a foreign residence laid out mixed: it brings no postal code for the
        // Hungarian boxes, which are emptied rather than keep the old code.
        {"a foreign residence in the Hungarian block",
         PersonXml(u"Kiss Anna"_s, u"Nagy Ilona"_s, AddressXml(u"AT"_s, u"1010"_s, u"Wien"_s),
                   EmptyAddressXml(), extra),
         u"Wien"_s, QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The person to pick stands outside the member, among the others of the request, so the
        // member starts empty.
        MemberOnPage m(cmtKiskorú, {}, c.person);
        QTest::mouseClick(m.host->kyCheckBox1, Qt::LeftButton);
        // The second sheet, so the picked data must arrive at the second representative.
        TkyPotlapKiskoru *sheet = m.host->Kiskorú2();
        ASSERT_NE(sheet, nullptr);
        sheet->kyAddress1->kyZipNoHandler1->SetXMLValue(u"6720"_s); // an old postal code
        // Has to exist before the trigger: the dialog is modal, so the trigger returns only after
        // this script has picked the person and closed it.
        ScriptedModal modal([](QDialog &dialog) { return PickPerson(dialog, 0, u"Kiss Anna"_s); });

        sheet->miChoose->trigger();

        // Proves that the dialog did open, and just once; otherwise the texts below would say
        // nothing about picking.
        ASSERT_EQ(modal.runs, 1);
        const xml::Node r = m.Representative(2)->XMLNode();
        EXPECT_EQ(TextAt(r, {u"Név"_s}), u"Kiss Anna"_s);
        EXPECT_EQ(TextAt(r, {u"AnyjaNeve"_s}), u"Nagy Ilona"_s);
        EXPECT_EQ(TextAt(r, {u"AdóazonosítóJel"_s}), u"8123456789"_s);
        EXPECT_EQ(TextAt(r, {u"Lakóhely"_s, u"TagoltCím"_s, u"Hely"_s}), c.hely);
        // In the second case this is empty although 6720 stood there before, which shows that the
        // old code was cleared and not merely left unset.
        EXPECT_EQ(TextAt(r, {u"Lakóhely"_s, u"TagoltCím"_s, u"Irsz"_s}), c.irsz);
        EXPECT_EQ(TextAt(r, {u"KülföldiLakóhely"_s, u"TagoltCím"_s, u"Hely"_s}), c.foreignHely);
        EXPECT_EQ(TextAt(r, {u"KülföldiLakóhely"_s, u"TagoltCím"_s, u"Ország"_s}), c.foreignOrszág);
        // The sheet offers no saving.
        EXPECT_FALSE(sheet->miSave->isVisible());
    }
}

TEST(SupplementarySheets, TheSoleProprietorsMemberOpensTheAgentOfItsItem)
{
    BlockFixture f(
        u"<R><Alrovat><Személymutató><Név>Tag Tamás</Név></Személymutató></Alrovat></R>"_s);
    auto *item = f.Build<TAlrovat_11_01>(u"Alrovat"_s);
    HostOnPage<TkyTermSzemelyAdoSzulidoNincsKulfoldiAzonosito> p;
    p.host->SetMegbízottak(cmtKézbesítési | cmtKiskorú); // the item has no representatives
    // The block gets the person element inside the item, while the agent belongs to the item
    // itself, so the block has to find it one level up.
    p.host->SetNodeHandler(item->Személymutató);
    const int belowInHost = p.host->kyCheckBox2->y(); // the block's row under the box

    QTest::mouseClick(p.host->kyCheckBox1, Qt::LeftButton);

    ASSERT_NE(p.host->Kézbesítési(), nullptr);
    EXPECT_EQ(p.host->Kiskorú1(), nullptr);
    EXPECT_EQ(p.host->Kézbesítési()->KézbesítésiMegbízott(), item->KézbesítésiMegbízott);
    // Required, because with no representatives the agent's sheet is the only one open.
    EXPECT_TRUE(item->KézbesítésiMegbízott->Mandatory());
    EXPECT_EQ(p.host->kyCheckBox2->y(), belowInHost + p.host->Kézbesítési()->height());
    typeText(p.host->Kézbesítési()->kyTermSzemelyAdoNincsAdoazonosito1->kyEdit1, u"Kovács Ági"_s);
    // Read from the item's node: the name lands in the agent's own Személymutató and not in the
    // member's, which holds Tag Tamás.
    EXPECT_EQ(TextAt(item->XMLNode(), {u"KézbesítésiMegbízott"_s, u"Személymutató"_s, u"Név"_s}),
              u"Kovács Ági"_s);
}

} // namespace request_blocks_supplementarysheets_test
} // namespace
