// The activity pages of section 9 on the paper of a real registration request.
#include "request/pages/general/kyalt9.h"

#include "pagefinding.h"
#include "pagetesting.h"

#include "support/gui/printing.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"
#include "support/testfiles.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/teaorfiller.h"
#include "framework/kydocument.h"
#include "framework/paper/sectionlist.h"
#include "framework/paper/sectionreference.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "request/model/altalanosadatok.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/general/alrovat_09.h"
#include "request/model/sections/rovat_09.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"
#include "request/view/kypaper.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_pages_activitypages_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;
using request::ChildHandler;

namespace {

const QString grain = u"Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése"_s;

request::TRovat_09 *activitiesOf(TkyDocument *document)
{
    TkyNodeHandler *kérelem =
        ChildHandler(document->DocumentElementHandler(), u"CégbejegyzésiKérelem"_s);
    auto *általános = dynamic_cast<request::TÁltalánosAdatokBejegyzés *>(
        ChildHandler(kérelem, u"ÁltalánosAdatok"_s));
    return általános ? általános->Rovat_09 : nullptr;
}

class ActivityPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearPageClassRegistry();
        RegisterRequestPages();
        TTEAORFiller::LoadTEAORZList(u"TEAOR"_s);
    }
    void TearDown() override
    {
        workspace.FreeView();
        ClearPageClassRegistry();
    }

    TkyPaper *Paper() { return workspace.View->Paper(); }
    request::TRovat_09 *Rovat() { return activitiesOf(workspace.View->kyDocument()); }

    QList<TSectionReference *> ReferencesOf(const QString &className)
    {
        return sectionPagesOf(Paper(), className);
    }
    // Scrolls the page to the top of the view, so that it has a frame.
    template<class Page>
    Page *Show(TStripeReference *reference)
    {
        return dynamic_cast<Page *>(scrollToPage(Paper(), reference));
    }
    RecordingMessages messages;
    RequestWorkspace workspace;
};

} // namespace

TEST_F(ActivityPages, TheMainAndTheFurtherActivitiesBindTheirItems)
{
    workspace.NewRegistration(3);
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    request::TRovat_09 *rovat = Rovat();
    ASSERT_TRUE(rovat);
    ASSERT_EQ(ReferencesOf(u"TkyAlt9Fixed"_s).size(), 1);
    ASSERT_EQ(ReferencesOf(u"TkyAlt9"_s).size(), 1);
    struct Case
    {
        const char *name;
        TSectionReference *reference;
        TAlrovat *item;
        bool continues;
    };
    const Case cases[] = {
        {"main", ReferencesOf(u"TkyAlt9Fixed"_s).first(), rovat->Alrovat1, false},
        {"further", ReferencesOf(u"TkyAlt9"_s).first(), rovat->GetAlrovat(0), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *page = Show<TkyAlt9>(c.reference);
        ASSERT_TRUE(page);
        auto *item = dynamic_cast<request::TAlrovat_09 *>(c.item);
        ASSERT_TRUE(item);
        EXPECT_EQ(page->Alrovat(), item);
        EXPECT_EQ(page->kyLabel1->text(), u"9/"_s);
        EXPECT_EQ(item->TEÁOR25->XMLInputControl(), page->kyTEAOR1);
        EXPECT_EQ(item->TevékenységiKörMegnevezés->XMLInputControl(), page->kyMemo1);
        EXPECT_EQ(item->Sorszám()->XMLInputControl(), page->kyXMLLabel1);
        EXPECT_EQ(page->kyXMLLabel1->text(), item->Sorszám()->NodeText());
        EXPECT_EQ(page->kyNumEdit1, nullptr); // a registration numbers its items itself
        EXPECT_EQ(page->SectionNodeHandler(), rovat);
        EXPECT_EQ(page->ContinueCheckbox() != nullptr, c.continues);
        EXPECT_EQ(page->kyCheckBox2 != nullptr, c.continues);
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(page)) {
                EXPECT_LE(child->geometry().bottom(), page->height())
                    << child->objectName().toStdString();
                EXPECT_LE(child->geometry().right(), page->width())
                    << child->objectName().toStdString();
            }
    }
    EXPECT_EQ(rovat->Alrovat1->Sorszám()->NodeText(), u"1"_s);
    // The main activity has the section's list item; the further activities have none.
    TSectionList *list = workspace.View->ListView1();
    int items = 0;
    for (int i = 0; i < list->Count(); ++i) {
        if (list->At(i)->Caption == u"9 - Tevékenység"_s) {
            ++items;
            EXPECT_EQ(list->At(i)->Reference, cases[0].reference);
        }
        EXPECT_NE(list->At(i)->Reference, cases[1].reference);
    }
    EXPECT_EQ(items, 1);
}

TEST_F(ActivityPages, ATypedCodeFillsInTheActivitysName)
{
    workspace.NewRegistration(3);
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    request::TRovat_09 *rovat = Rovat();
    struct Case
    {
        const char *name;
        QString pageClass;
        request::TAlrovat_09 *item;
    };
    const Case cases[] = {
        {"main", u"TkyAlt9Fixed"_s, dynamic_cast<request::TAlrovat_09 *>(rovat->Alrovat1)},
        {"further", u"TkyAlt9"_s, dynamic_cast<request::TAlrovat_09 *>(rovat->GetAlrovat(0))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *page = Show<TkyAlt9>(ReferencesOf(c.pageClass).first());
        ASSERT_TRUE(page);
        page->kyTEAOR1->setFocus();
        typeText(page->kyTEAOR1, u"011"_s);
        EXPECT_EQ(c.item->TevékenységiKörMegnevezés->NodeText(), u""_s);
        typeText(page->kyTEAOR1, u"1"_s);
        EXPECT_EQ(c.item->TEÁOR25->NodeText(), u"0111"_s);
        EXPECT_EQ(c.item->TevékenységiKörMegnevezés->NodeText(), grain);
        EXPECT_EQ(page->kyMemo1->toPlainText(), grain);
        saveShot(workspace.View->Paper(), u"activitypage_"_s + QString::fromLatin1(c.name));
        EXPECT_EQ(c.item->GetState(), kysOK);
    }
}

// A code of the older table (6201 is 6210 now) gives no name, and the code boxes say why: they
// are marked with the wrong code's message, not only the empty name.
TEST_F(ActivityPages, ACodeOutsideTheTableMarksTheCodeBoxes)
{
    workspace.NewRegistration(3);
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    auto *item = dynamic_cast<request::TAlrovat_09 *>(Rovat()->Alrovat1);
    ASSERT_TRUE(item);
    auto *page = Show<TkyAlt9>(ReferencesOf(u"TkyAlt9Fixed"_s).first());
    ASSERT_TRUE(page);
    page->kyTEAOR1->setFocus();
    typeText(page->kyTEAOR1, u"6201"_s);
    page->kyMemo1->setFocus(); // the code is left for the name
    EXPECT_EQ(item->TEÁOR25->NodeText(), u"6201"_s);
    EXPECT_TRUE(item->TevékenységiKörMegnevezés->NodeText().isEmpty());
    EXPECT_EQ(item->TEÁOR25->GetState(), kysError);
    EXPECT_TRUE(page->kyTEAOR1->XMLError());
    EXPECT_EQ(page->kyTEAOR1->toolTip(), u"Hibás TEÁOR-szám."_s);
    saveShot(workspace.View->Paper(), u"activitypage_oldcode"_s);

    // Typed over with a code of the table, the mark goes and the name comes.
    page->kyTEAOR1->setFocus();
    typeText(page->kyTEAOR1, u"6210"_s);
    EXPECT_EQ(item->TEÁOR25->NodeText(), u"6210"_s);
    EXPECT_FALSE(item->TevékenységiKörMegnevezés->NodeText().isEmpty());
    EXPECT_FALSE(page->kyTEAOR1->XMLError());
}

// On paper an activity shows its code boxes with the code and the edition's year, and its whole
// name, however many lines it takes.
TEST_F(ActivityPages, APrintedActivityShowsItsCodeAndItsWholeName)
{
    workspace.NewRegistration(3);
    workspace.ShowRequestTab();
    showActive(workspace.Form);
    const QString longName =
        u"Számítógépes programozás, információtechnológiai szaktanácsadás, számítógépes "
        u"üzemeltetés, valamint egyéb információtechnológiai szolgáltatás és a hozzájuk "
        u"kapcsolódó eszközök, gépek bérlése"_s;
    for (const QString &pageClass : {u"TkyAlt9Fixed"_s, u"TkyAlt9"_s}) {
        SCOPED_TRACE(pageClass.toStdString());
        auto *page = Show<TkyAlt9>(ReferencesOf(pageClass).first());
        ASSERT_TRUE(page);
        page->kyTEAOR1->setFocus();
        typeText(page->kyTEAOR1, u"6210"_s);
        page->kyMemo1->setFocus();
        page->kyMemo1->selectAll();
        typeText(page->kyMemo1, longName);
        ASSERT_EQ(page->kyMemo1->toPlainText(), longName);

        QImage sheet = blankPage(page->size());
        {
            QPainter painter(&sheet);
            page->DrawFromTo(&painter, 0, 0, 0, page->height());
        }
        saveShot(page, u"activityprint_screen_"_s + pageClass);
        if (qEnvironmentVariableIsSet("QUINTARO_SHOTS"))
            sheet.save(qEnvironmentVariable("QUINTARO_SHOTS") + u"/activityprint_"_s + pageClass +
                       u".png"_s);
        // The code boxes print.
        EXPECT_GT(inkIn(sheet, page->kyTEAOR1->geometry()), 50);
        // Every line of the name prints, descenders included.
        TkyMemo *memo = page->kyMemo1;
        const QRect area = memo->FormattingRect().translated(memo->pos());
        const QFontMetrics metrics(memo->font());
        const int lines =
            metrics.boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, longName)
                .height() /
            metrics.lineSpacing();
        ASSERT_GE(lines, 2);
        const QRect whole = memo->geometry();
        QList<int> rows;
        for (int row : inkedRows(sheet.copy(whole)))
            rows << row;
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_GE(rows.last() - rows.first() + 1,
                  (lines - 1) * metrics.lineSpacing() + metrics.ascent())
            << "the name prints " << rows.last() - rows.first() + 1 << " pixels high in " << lines
            << " lines";
        EXPECT_TRUE(page->rect().contains(memo->geometry()));
    }
}

// The smoke registration with `count` activities in all (the main one among them), each further
// one with a code and a name of its own, written into the folder; empty when it could not be.
QString withActivities(const QTemporaryDir &dir, int count)
{
    QByteArray bytes = fixtureBytes(u"smoke/kft-registration.xml"_s);
    const qsizetype end = bytes.indexOf("</CégTevékenységiKöre>");
    if (end < 0)
        return {};
    QByteArray items;
    for (int i = 2; i <= count; ++i)
        items += "<Alrovat sorszám=\"" + QByteArray::number(i) +
                 "\"><TEÁOR25>6201</TEÁOR25><TevékenységiKörMegnevezés>Tevékenység " +
                 QByteArray::number(i) + "</TevékenységiKörMegnevezés></Alrovat>";
    bytes.insert(end, items);
    const QString path = dir.filePath(u"activities%1.xml"_s.arg(count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// A request of as many activities as a section holds opens with frames for the pages in sight
// alone: a further activity's frame goes back to the pool out of sight and serves the activity
// scrolled to. The last activity's "Folytatás:" adds one more while the section holds fewer than
// the bound; at the bound it adds nothing, stays unticked and tells the lawyer why, naming the
// section as the list of sections shows it.
TEST_F(ActivityPages, ManyActivitiesShareAFewFramesAndTheSectionStopsAtItsBound)
{
    QTemporaryDir dir;
    // The section as the list of sections captions it, its bound with its thousands apart.
    const QString full = messageOf([] { ShowListFull(u"9 - Tevékenység"_s, MaxRovatItems); });
    EXPECT_TRUE(full.contains(u"„9 - Tevékenység” listába"_s) && full.contains(u"3 000"_s));
    for (const int count : {MaxRovatItems - 1, MaxRovatItems}) {
        SCOPED_TRACE(count);
        const QString path = withActivities(dir, count);
        ASSERT_FALSE(path.isEmpty());
        messages.shown.clear();
        ASSERT_TRUE(workspace.Open(path));
        workspace.ShowRequestTab();
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        const QList<TSectionReference *> further = ReferencesOf(u"TkyAlt9"_s);
        ASSERT_EQ(further.size(), count - 1);
        EXPECT_LT(Paper()->viewport()->findChildren<TkyAlt9 *>().size(), 40);

        auto *page = Show<TkyAlt9>(further.last());
        ASSERT_TRUE(page);
        request::TRovat_09 *rovat = Rovat();
        auto *last = dynamic_cast<request::TAlrovat_09 *>(rovat->Alrovatok().last());
        ASSERT_TRUE(last);
        EXPECT_EQ(page->Alrovat(), last);
        EXPECT_EQ(last->TevékenységiKörMegnevezés->XMLInputControl(), page->kyMemo1);
        EXPECT_EQ(page->kyMemo1->toPlainText(), u"Tevékenység %1"_s.arg(count));
        auto *first = dynamic_cast<request::TAlrovat_09 *>(rovat->Alrovatok().first());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->TevékenységiKörMegnevezés->XMLInputControl(), nullptr); // out of sight

        clickGlyph(page->kyCheckBox2);
        QCoreApplication::processEvents();
        if (count < MaxRovatItems) {
            EXPECT_EQ(rovat->AlrovatCount(), count);
            EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
        } else {
            EXPECT_EQ(rovat->AlrovatCount(), count - 1);
            EXPECT_EQ(messages.texts(), QStringList{full});
            EXPECT_FALSE(page->kyCheckBox2->Checked());
        }
        workspace.FreeView();
    }
}

} // namespace request_pages_activitypages_test
} // namespace
