#include "framework/paper/paperdocumentview.h"

#include "framework/kydocumentservice.h"
#include "framework/paper/documentpaper.h"
#include "framework/paper/oiletpaperdocumentview.h"
#include "framework/paper/sectionlist.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QSplitter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {
namespace framework_paper_paperdocumentview_test {

using namespace Qt::StringLiterals;

namespace {

// A paper of 1000 positions that only moves: where it stands is all it knows.
class StandInPaper : public QAbstractScrollArea, public IDocumentPaper
{
public:
    using QAbstractScrollArea::QAbstractScrollArea;

    QWidget *PaperWidget() override { return this; }
    void VertScrollBy(int delta) override { ScrollToPosition(Position + delta); }
    void HorzScrollBy(int delta) override { Sideways += delta; }
    int VertScrollPosition() const override { return Position; }
    int VertScrollRange() const override { return 1000; }
    void ScrollInView(QWidget *) override {}
    void ScrollToPosition(int position) override { Position = std::clamp(position, 0, 1000); }

    int Position = 0;
    int Sideways = 0;
};

// A service that has no document and opens none.
class NoDocuments : public TkyDocumentService
{
protected:
    TDocumentKind OpenedKind() const override { return dkUnknown; }
    bool LoadDocumentFile(const QString &, std::shared_ptr<xml::Document>,
                          const TDocumentInformation &) override
    {
        return false;
    }
    bool WriteDocument() override { return false; }
};

// The base with the stand-in paper, its list's items standing where Positions says (an item
// missing there stands for nothing on the paper), and the wheel moving half its delta.
class StandInView : public TPaperDocumentView
{
public:
    StandInView()
        : TPaperDocumentView(std::make_unique<NoDocuments>(), makePaper,
                             {u"View"_s, u"Splitter"_s, u"Paper"_s, u"List"_s}, {300, 1, 2},
                             nullptr)
    {
        FListView->SetGroupView(false);
        for (int i = 0; i < 3; ++i)
            FListView->AddItem(u"Fejezet %1"_s.arg(i + 1), -1);
    }

    StandInPaper &Paper() const { return *static_cast<StandInPaper *>(FDocumentPaper); }
    TSectionList &List() const { return *FListView; }

    template<class Run>
    auto RunDialog(Run &&run)
    {
        return WithoutHook(std::forward<Run>(run));
    }

    void Print() override {}
    TDocumentInformation DocumentInformation() override { return {}; }

    QHash<int, int> Positions;
    int Cleared = 0;

protected:
    void ClearChapters() override { ++Cleared; }
    std::optional<int> ItemPosition(int index) const override
    {
        if (!Positions.contains(index))
            return std::nullopt;
        return Positions.value(index);
    }

private:
    static IDocumentPaper *makePaper(QWidget *parent) { return new StandInPaper(parent); }
};

void wheel(QWidget *target, int delta)
{
    const QPoint local = target->rect().center();
    QWheelEvent event(local, target->mapToGlobal(local), {}, QPoint(0, delta), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

// The frame the three editors share: the paper and the list side by side in the splitter under
// the names the editor gives, the list never wider than 450 whatever the splitter is dragged to.
TEST(TPaperDocumentView, TheFrameIsThePaperAndTheListSideBySide)
{
    StandInView view;
    view.resize(1200, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto *splitter = view.findChild<QSplitter *>(u"Splitter"_s);
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(view.objectName(), u"View"_s);
    EXPECT_EQ(view.Paper().objectName(), u"Paper"_s);
    EXPECT_EQ(view.List().objectName(), u"List"_s);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), &view.Paper());
    EXPECT_EQ(splitter->widget(1), &view.List());
    splitter->setSizes({100, 1100});
    EXPECT_EQ(view.List().width(), 450);
}

// An item chosen in the list brings what it stands for to the paper's top; choosing the item
// that is already chosen brings it back after the paper moved; an item that stands for nothing
// on the paper leaves the paper where it is.
TEST(TPaperDocumentView, TheListsItemsScrollThePaperToWhatTheyStandFor)
{
    StandInView view;
    view.Positions = {{0, 0}, {1, 640}};
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    view.List().setCurrentItem(view.List().RowOf(1));
    EXPECT_EQ(view.Paper().Position, 640);

    view.Paper().Position = 100;
    const QRect row = view.List().visualItemRect(view.List().RowOf(1));
    QTest::mouseClick(view.List().viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(view.Paper().Position, 640);

    view.List().setCurrentItem(view.List().RowOf(2));
    EXPECT_EQ(view.Paper().Position, 640);

    view.ScrollToItem(-1);
    view.ScrollToItem(3);
    EXPECT_EQ(view.Paper().Position, 640);
}

// The hook moves the editor's paper by the editor's wheel step, and a dialog of the view runs
// without it: the hook is as it was afterwards, off stays off, and a dialog that fails does not
// leave the paper deaf to the wheel.
TEST(TPaperDocumentView, TheWheelMovesThePaperExceptWhileADialogRuns)
{
    StandInView view;
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.HandleEvents(true);
    wheel(&view.Paper(), -240);
    EXPECT_EQ(view.Paper().Position, 120); // half the delta

    const int shown = view.RunDialog([&] {
        EXPECT_FALSE(view.HandlingEvents());
        wheel(&view.Paper(), -240);
        return 7;
    });
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(view.Paper().Position, 120);
    EXPECT_TRUE(view.HandlingEvents());

    EXPECT_THROW(view.RunDialog([]() -> int { throw std::runtime_error("the dialog failed"); }),
                 std::runtime_error);
    EXPECT_TRUE(view.HandlingEvents());
    wheel(&view.Paper(), -240);
    EXPECT_EQ(view.Paper().Position, 240);

    view.HandleEvents(false);
    view.RunDialog([] { return 0; });
    EXPECT_FALSE(view.HandlingEvents());
}

// The chapter a list is told by at its bound is the one whose frame shows it: the chapter of the
// nearest element that holds the list, a frame bound to the root counting only the lists it
// names; none where no chapter shows the list. A chapter whose element is the list names it as
// the list, else as the chapter that holds it.
TEST(ListCaptionInChapters, NamesTheChapterWhoseFrameShowsTheList)
{
    const std::unique_ptr<xml::Document> file = xml::Document::parse(
        u"<SzerződésMinta><ÁltalánosAdatok><CégTelephelye/><TagokTörzsbetétje><Alrovat>"
        u"<NemPénzbeliHozzájárulás/></Alrovat></TagokTörzsbetétje><Cégjegyzés><Önálló/>"
        u"</Cégjegyzés></ÁltalánosAdatok><Egyéb/></SzerződésMinta>"_s,
        DocumentReadOptions());
    const xml::Node root = file->documentElement();
    const xml::Node general = root.firstChild();
    const xml::Node sites = general.firstChild();
    const xml::Node contributions = sites.nextSibling();
    const xml::Node inKind = contributions.firstChild().firstChild();
    const xml::Node signing = contributions.nextSibling();
    const xml::Node alone = signing.firstChild();
    const xml::Node other = general.nextSibling();
    using TChapter = TOiletPaperDocumentView::TChapterOfLayout;
    const QList<TChapter> chapters{
        {u"1. Általános adatok"_s, u"ÁltalánosAdatok"_s, nullptr, {}},
        {u"6. A részvények megoszlása"_s,
         u"."_s,
         nullptr,
         {u"ÁltalánosAdatok/TagokTörzsbetétje"_s}},
        {u"13. Cégjegyzés"_s, u"ÁltalánosAdatok/Cégjegyzés"_s, nullptr, {}},
    };
    struct Case
    {
        xml::Node List;
        QString Chapter;
        bool InChapter;
    };
    const Case cases[] = {
        {sites, u"1. Általános adatok"_s, true},
        {contributions, u"6. A részvények megoszlása"_s, false},
        {inKind, u"6. A részvények megoszlása"_s, true},
        {signing, u"13. Cégjegyzés"_s, false},
        {alone, u"13. Cégjegyzés"_s, true},
        {other, QString(), false}, // under the root, which only the root's frame holds
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.List.localName().toStdString());
        const TListName named =
            TOiletPaperDocumentView::ListCaptionInChapters(chapters, c.List, u"Lista"_s);
        EXPECT_EQ(named.Caption, c.Chapter);
        EXPECT_EQ(named.InChapter, c.InChapter);
    }
}

} // namespace framework_paper_paperdocumentview_test
} // namespace
