/*
 * Exercises the founding deed's view TkyVisualLODoc as a whole: building its chapter list and
 * paper, state icons, saving and opening files, the key and wheel hook, and the marks on required
 * fields. Tests that need real focus, layout or scrolling use a ShownView and call Settle before
 * reading geometry or icons; others build a bare view. RecordingMessages catches message boxes and
 * supplies queued answers, so where it is used it is set up before the view. The helpers at the
 * top read the list and the paper; those before the typing test give a new Kft its missing values
 * through its controls.
 */
#include "founding/ui/visuallodoc.h"

#include "founding/model/letesitookirat.h"
#include "founding/model/lotesting.h"
#include "founding/model/namedsequence.h"
#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/ui/lochapters.h"
#include "founding/ui/lokezdete.h"
#include "founding/ui/stripes/altalanos.h"
#include "founding/ui/stripes/potbefizetes.h"
#include "founding/ui/stripes/tagsag.h"
#include "founding/ui/stripes/zaro.h"

#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/commonszemely.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/paper/kyaddressedit.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/sectionlist.h"
#include "framework/teaor.h"
#include "framework/verstring.h"

#include "support/gui/showndocumentview.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QComboBox>
#include <QFile>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {
namespace founding_ui_visuallodoc_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The fixture directory is compiled in, so the tests do not depend on the working directory.
QString fixture(const QString &name)
{
    return QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/founding/"_s + name;
}

// The filled Kft of the fixtures, stamped with this build's version.
QByteArray filledKft()
{
    // The fixture holds the words VERSION and TIME as placeholders. Replacement hits all their
    // occurrences, so neither word may appear elsewhere in the file in capitals.
    QString text = QString::fromUtf8(readFile(fixture(u"kft-filled.xml"_s)));
    text.replace(u"VERSION"_s, GetProgramVersion());
    text.replace(u"TIME"_s, u"2025-03-05T10:00:00Z"_s);
    return text.toUtf8();
}

// Compared in full, including the carriage returns and the mid-sentence break, so a change to the
// message in the program must be repeated here.
const QString damaged = u"A megnyitni kívánt fájl sérült, vagy nem \r\na Quintaro alkalmazáshoz "
                        u"készült!\r\n\r\nElőfordulhat, hogy egy másik alkalmazás zárolta a "
                        u"fájlt.\r\nEkkor lépjen ki az adott alkalmazásból és próbálja újra!"_s;

// Captions in list order: the heading first, then the chapters. An index into the result is
// therefore also an index into the list.
QStringList listCaptions(const TkyVisualLODoc &view)
{
    QStringList captions;
    for (int i = 0; i < view.ListViewLO()->Count(); ++i)
        captions << view.ListViewLO()->At(i)->Caption;
    return captions;
}

// The first stripe of class S on the paper.
template<class S>
S *stripeOf(const TkyVisualLODoc &view)
{
    // Goes by the paper's order and by qobject_cast, so a stripe of a class derived from S matches
    // as well. The result is null when the paper has none, and the callers assert that.
    for (TkyStripe *stripe : view.OiletPaperLO()->Stripes())
        if (auto *typed = qobject_cast<S *>(stripe))
            return typed;
    return nullptr;
}

// The chapter title with that caption.
TkyLOFejezetCim *titleOf(const TkyVisualLODoc &view, const QString &caption)
{
    for (TkyStripe *stripe : view.OiletPaperLO()->Stripes())
        if (auto *title = qobject_cast<TkyLOFejezetCim *>(stripe);
            title && title->kylblTitle->text() == caption)
            return title;
    return nullptr;
}

// Gives -1 when no item has the caption. With a caption that occurs twice the first one counts.
int listIndexOf(const TkyVisualLODoc &view, const QString &caption)
{
    return int(listCaptions(view).indexOf(caption));
}

using ShownView = ShownDocumentView<TkyVisualLODoc>;

// Every chapter title of each type in the order of its deed, whether or not its stripe is part
// of the program yet.
struct PartOrder
{
    // One row of expectations per document type, used to compare the program's own layout table
    // with the order of chapters in the deed.
    TLOType type;
    QString heading;
    // May hold more chapters than the program shows; the shown ones must be among these and in
    // this order.
    QStringList chapters;
};

// The chapters that end a deed. The two lists differ only in the place of announcements, which
// three of the types do not have.
const QStringList closingWithNotice = {u"Felügyelőbizottság"_s, u"Könyvvizsgáló"_s,
                                       u"Közlemény helye"_s, u"Kelt"_s, u"Ellenjegyzés"_s};
const QStringList closingWithoutNotice = {u"Felügyelőbizottság"_s, u"Könyvvizsgáló"_s, u"Kelt"_s,
                                          u"Ellenjegyzés"_s};

QList<PartOrder> partOrders()
{
    const QString tsz = u"Társasági szerződés - adatbevitel"_s;
    const QString ao = u"Alapító okirat - adatbevitel"_s;
    const QString asz = u"Alapszabály - adatbevitel"_s;
    const QStringList partnership = {u"Általános adatok"_s,
                                     u"Tevékenységi körök"_s,
                                     u"Működés időtartama"_s,
                                     u"Vagyon"_s,
                                     u"Pótbefizetés"_s,
                                     u"Tagok gyűlése"_s,
                                     u"Ügyvezetés és képviselet"_s,
                                     u"Együttes képviselet"_s,
                                     u"Cégvezető"_s};
    // Both insertions go to index 1, so the later one ends up in front: Általános adatok,
    // Beltagok, Kültagok, Tevékenységi körök.
    QStringList bt = partnership;
    bt.insert(1, u"Kültagok"_s);
    bt.insert(1, u"Beltagok"_s);
    QStringList kkt = partnership;
    kkt.insert(1, u"Tagok"_s);
    return {
        {tlotBtTársaságiSzerződés, tsz, bt + closingWithNotice},
        {tlotKftTársaságiSzerződés, tsz,
         QStringList{u"Általános adatok"_s, u"Tagok"_s, u"Tevékenységi körök"_s,
                     u"Működés időtartama"_s, u"Törzstőke"_s, u"Pótbefizetés"_s, u"Üzletrész"_s,
                     u"Üzletrész átruházás"_s, u"Nyereségfelosztás"_s, u"Taggyűlés"_s,
                     u"Ügyvezetés és képviselet"_s, u"Cégvezető"_s, u"Együttes képviselet"_s} +
             closingWithNotice},
        {tlotEgyszemélyesKftAlapítóOkirat, ao,
         QStringList{u"Általános adatok"_s, u"Alapító"_s, u"Tevékenységi körök"_s,
                     u"Működés időtartama"_s, u"Törzstőke"_s, u"Nyereségfelosztás"_s,
                     u"Ügyvezetés és képviselet"_s, u"Cégvezető"_s, u"Együttes képviselet"_s} +
             closingWithNotice},
        {tlotZrtAlapszabály, asz,
         QStringList{u"Általános adatok"_s, u"Részvényesek"_s, u"Tevékenységi körök"_s,
                     u"Működés időtartama"_s, u"Alaptőke"_s, u"Részvények"_s, u"Pótbefizetés"_s,
                     u"Részvényátruházás"_s, u"Nyereségfelosztás"_s, u"Közgyűlés"_s,
                     u"Ügyvezetés és képviselet"_s, u"Cégvezető"_s, u"Együttes képviselet"_s} +
             closingWithNotice},
        {tlotEgyszemélyesZrtAlapszabály, asz,
         QStringList{u"Általános adatok"_s, u"Részvényes"_s, u"Tevékenységi körök"_s,
                     u"Működés időtartama"_s, u"Alaptőke"_s, u"Részvények"_s,
                     u"Nyereségfelosztás"_s, u"Ügyvezetés és képviselet"_s, u"Cégvezető"_s,
                     u"Együttes képviselet"_s} +
             closingWithNotice},
        {tlotKKTTársaságiSzerződés, tsz, kkt + closingWithNotice},
        {tlotEgyéniCégAlapítóOkirat, ao,
         QStringList{u"Általános adatok"_s, u"Tag"_s, u"Tevékenységi körök"_s,
                     u"Működés időtartama"_s, u"Tőke"_s, u"Nyereségfelosztás"_s,
                     u"Ügyvezetés és képviselet"_s, u"Cégvezető"_s, u"Együttes képviselet"_s} +
             closingWithoutNotice},
        {tlotVégrehajtóiIrodaAlapítóOkirat, ao,
         QStringList{u"Általános adatok"_s, u"Tagok"_s, u"Főtevékenység"_s, u"Törzstőke"_s,
                     u"Pótbefizetés"_s, u"Üzletrész"_s, u"Üzletrész átruházás"_s,
                     u"Nyereségfelosztás"_s, u"Taggyűlés"_s, u"Irodavezető"_s, u"Cégvezető"_s,
                     u"Együttes képviselet"_s} +
             closingWithoutNotice},
        {tlotEszVégrehajtóiIrodaAlapítóOkirat, ao,
         QStringList{u"Általános adatok"_s, u"Alapító"_s, u"Főtevékenység"_s, u"Törzstőke"_s,
                     u"Nyereségfelosztás"_s, u"Irodavezető"_s, u"Cégvezető"_s} +
             closingWithoutNotice},
    };
}

// Whether every item of part occurs in whole in the same order.
bool inOrder(const QStringList &part, const QStringList &whole)
{
    // Position in whole from which the next item is searched. For part A, C and whole A, B, C: A
    // is found at 0, the search goes on from 1 and finds C at 2. For part C, A the search for A
    // starts at 3 and fails.
    qsizetype at = 0;
    for (const QString &item : part) {
        at = whole.indexOf(item, at);
        if (at < 0)
            return false;
        // Steps past the match, so an item listed twice in part needs two occurrences in whole. An
        // empty part is in order with anything.
        ++at;
    }
    return true;
}

} // namespace

// ---- building
// ------------------------------------------------------------------------------------

TEST(TkyVisualLODoc, EachTypeListsItsHeadingAndChaptersAndBindsEveryStripeToItsChapter)
{
    for (const PartOrder &part : partOrders()) {
        SCOPED_TRACE(int(part.type));
        // Made anew for each type, so the check that nothing was shown speaks for that type alone.
        RecordingMessages messages;
        TkyVisualLODoc view;
        ASSERT_TRUE(view.NewEmptyDocument(part.type));
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(view.Title(), TFoundingDocument::NewTitle(part.type));
        const TLOLayout *layout = LOLayout(part.type);
        // The layout table that the program itself builds from. Comparing with it proves the
        // building, and comparing with partOrders proves the table.
        ASSERT_NE(layout, nullptr);

        // The list: the heading's caption, then the chapter titles of the table.
        const QStringList captions = listCaptions(view);
        // One item per chapter and one for the heading. This is asserted before the items are used
        // by index.
        ASSERT_EQ(captions.size(), layout->Chapters.size() + 1);
        EXPECT_EQ(captions.first(), part.heading);
        // The label in the heading stripe ends with a blank, as the cases of
        // EachTypeNamesItsDocumentAndItsExport show; the list caption must have lost it.
        EXPECT_FALSE(captions.first().endsWith(u' '));
        // Each table keeps the deed's order; what a table lacks is a chapter of the deed.
        EXPECT_TRUE(inOrder(captions.mid(1), part.chapters)) << captions.join(u'|').toStdString();

        // The paper: the heading bound to the type element, then per chapter its title and its
        // section stripe, both bound to the chapter element below the type element.
        const QList<TkyStripe *> stripes = view.OiletPaperLO()->Stripes();
        // One heading and two stripes per chapter. The title of chapter i is at 1 + 2i and its
        // section at 2 + 2i: chapter 0 takes stripes 1 and 2, chapter 1 takes 3 and 4.
        ASSERT_EQ(stripes.size(), 1 + 2 * layout->Chapters.size());
        // The class is checked through the layout's own entry, so the test need not name a heading
        // class for each type.
        EXPECT_TRUE(layout->Heading->IsA(stripes.first()));
        EXPECT_EQ(stripes.first()->NodeHandler(), view.Model()->TypeElement());
        EXPECT_EQ(view.ItemStripe(0), stripes.first());
        for (qsizetype i = 0; i < layout->Chapters.size(); ++i) {
            const TLOChapter &chapter = layout->Chapters.at(i);
            SCOPED_TRACE(chapter.Title.toStdString());
            auto *title = qobject_cast<TkyLOFejezetCim *>(stripes.at(1 + 2 * i));
            ASSERT_NE(title, nullptr);
            TkyStripe *section = stripes.at(2 + 2 * i);
            EXPECT_EQ(title->kylblTitle->text(), chapter.Title);
            // List item 0 is the heading, so chapter i is item i + 1. The item leads to the
            // chapter's title, not to its section.
            EXPECT_EQ(view.ItemStripe(int(i) + 1), title);
            EXPECT_TRUE(chapter.Stripe->IsA(section)) << chapter.Stripe->Name.toStdString();
            ASSERT_NE(title->NodeHandler(), nullptr);
            // Title and section share one node handler, so the icon beside the title shows the
            // state of the very element the section edits.
            EXPECT_EQ(section->NodeHandler(), title->NodeHandler());
            const xml::Node node = title->NodeHandler()->XMLNode();
            // The local name is compared, so the namespace prefix plays no part.
            EXPECT_EQ(node.localName(), chapter.Element);
            // The chapter element must be a direct child of the type element; one of the same name
            // deeper in the document would not do.
            EXPECT_EQ(node.parent(), view.Model()->TypeElement()->XMLNode());
        }
        // Section stripes have no list item: only the heading and the titles carry icons.
        EXPECT_EQ(view.ListViewLO()->StateWatchCount(), captions.size());
    }
}

TEST(TkyVisualLODoc, ClosingChaptersFollowTheType)
{
    struct Case
    {
        TLOType type;
        bool notice;
        bool joint;
    };
    // Between them the four cases cover a deed with both chapters, deeds without the notice, and
    // the one without either.
    const Case cases[] = {{tlotBtTársaságiSzerződés, true, true},
                          {tlotEgyéniCégAlapítóOkirat, false, true},
                          {tlotVégrehajtóiIrodaAlapítóOkirat, false, true},
                          {tlotEszVégrehajtóiIrodaAlapítóOkirat, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        TkyVisualLODoc view;
        ASSERT_TRUE(view.NewEmptyDocument(c.type));
        const QStringList captions = listCaptions(view);
        EXPECT_EQ(captions.contains(u"Közlemény helye"_s), c.notice);
        EXPECT_EQ(captions.contains(u"Együttes képviselet"_s), c.joint);
        // The countersignature ends the deed whichever of the optional chapters are left out.
        EXPECT_EQ(captions.last(), u"Ellenjegyzés"_s);
    }
}

TEST(TkyVisualLODoc, AFailedNewDocumentLeavesNothingAndTellsWhy)
{
    RecordingMessages messages;
    TkyVisualLODoc view;
    // Without a type nothing can be built, so the view refuses with a message and has no document
    // afterwards.
    EXPECT_FALSE(view.NewEmptyDocument(tlotUnknown));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, u"A dokumentum típusát meg kell adni."_s);
    EXPECT_EQ(view.kyDocument(), nullptr);

    // A build that fails half-way frees what it built and the new document with it.
    int added = 0;
    // Throws while the build is under way. By the order of the paper the sixth stripe is the title
    // of the third chapter, so the heading and two whole chapters already stand and have to be
    // removed.
    view.OnStripeAdded = [&added](TkyStripe *) {
        if (++added == 6)
            throw Exception(u"a sáv nem épült fel"_s);
    };
    EXPECT_FALSE(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
    // The second message is the text of the exception itself: the failure is reported to the user
    // and does not reach the caller.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.last().text, u"a sáv nem épült fel"_s);
    EXPECT_EQ(view.kyDocument(), nullptr);
    EXPECT_EQ(view.Model(), nullptr);
    EXPECT_TRUE(view.OiletPaperLO()->Stripes().isEmpty());
    EXPECT_EQ(view.ListViewLO()->Count(), 0);
    // The list must also give up its watches on the elements' states, since the elements went with
    // the document.
    EXPECT_EQ(view.ListViewLO()->StateWatchCount(), 0);

    view.OnStripeAdded = nullptr;
    // The same view must be usable again after the failure, once the hook that throws has been
    // taken off.
    EXPECT_TRUE(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
}

// ---- the view's frame
// ----------------------------------------------------------------------------

TEST(TkyVisualLODoc, ClickingAChapterPutsItsTitleAtTheTopPadding)
{
    // The height matters: in a tall window the paper could not scroll far enough to bring Kelt,
    // the last chapter but one, up to the top.
    ShownView shown({1100, 300}); // low enough for the last chapters to reach the top
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.NewEmptyDocument(tlotBtTársaságiSzerződés));
    shown.Settle();
    TOiletPaper *paper = view.OiletPaperLO();
    EXPECT_EQ(paper->Padding(), QMargins(60, 60, 60, 60));
    for (const QString &caption : {u"Kelt"_s, u"Pótbefizetés"_s}) {
        SCOPED_TRACE(caption.toStdString());
        const int index = listIndexOf(view, caption);
        ASSERT_GE(index, 0);
        QListWidgetItem *row = view.ListViewLO()->RowOf(index);
        // visualItemRect is in viewport coordinates, so the click goes to the list's viewport and
        // not to the list widget.
        QTest::mouseClick(view.ListViewLO()->viewport(), Qt::LeftButton, {},
                          view.ListViewLO()->visualItemRect(row).center());
        shown.Settle();
        TkyLOFejezetCim *title = titleOf(view, caption);
        ASSERT_NE(title, nullptr);
        // The stripe's position on the paper less the scroll value is its distance from the top,
        // which must equal the padding of 60. The next check measures the same distance on the
        // widget itself, so the paper's bookkeeping and the real layout must agree.
        EXPECT_EQ(paper->StripeTag(title) - paper->verticalScrollBar()->value(), 60);
        EXPECT_EQ(title->mapTo(paper->viewport(), QPoint(0, 0)).y(), 60);
    }
}

TEST(TkyVisualLODoc, TheSplitterNeverMakesTheListWiderThan450)
{
    ShownView shown({1400, 600});
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.NewEmptyDocument(tlotBtTársaságiSzerződés));
    shown.Settle();
    QSplitter *splitter = view.SplitterLO();
    // The wide handle is part of the view's look, and it is also what the drag below takes hold
    // of.
    EXPECT_EQ(splitter->handleWidth(), 10);
    EXPECT_LE(view.ListViewLO()->width(), 450);
    // Handle 1 lies between the first and the second pane; QSplitter's handle 0 is always hidden.
    QWidget *handle = splitter->handle(1);
    const QPoint start = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 8; ++step) {
        // Built by hand so that the left button counts as held during the move. Moving to the left
        // widens the list, here by up to 800 pixels, far more than the limit allows. The global
        // position is mapped anew for each step because the handle moves along with the drag.
        QMouseEvent move(QEvent::MouseMove, start - QPoint(100 * step, 0),
                         handle->mapToGlobal(start - QPoint(100 * step, 0)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        // Checked at each step and not just at the end, so the list may not be too wide even for a
        // moment and then be put right.
        EXPECT_LE(view.ListViewLO()->width(), 450) << step;
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start - QPoint(800, 0));
    shown.Settle();
    // Exactly 450 proves that the limit stopped the drag and that the list was not simply left at
    // its old width.
    EXPECT_EQ(view.ListViewLO()->width(), 450); // dragged as wide as it may be
}

// ---- headings
// ------------------------------------------------------------------------------------

TEST(TkyLOKezdete, EachTypeNamesItsDocumentAndItsExport)
{
    struct Case
    {
        TLOType type;
        const char *kindLabel;
        // The object name expected for the label. The class member is called kylblSzerzodes for
        // all types, but two headings name the widget kylblOkirat.
        QString kind;
        // True where the heading points to the editable contract template, which is so for the two
        // Kft types; the others point to the PDF export.
        bool editable;
    };
    const Case cases[] = {
        {tlotBtTársaságiSzerződés, "kylblSzerzodes", u"Társasági szerződés - adatbevitel "_s,
         false},
        {tlotKftTársaságiSzerződés, "kylblSzerzodes", u"Társasági szerződés - adatbevitel "_s,
         true},
        {tlotEgyszemélyesKftAlapítóOkirat, "kylblOkirat", u"Alapító okirat - adatbevitel "_s, true},
        {tlotZrtAlapszabály, "kylblSzerzodes", u"Alapszabály - adatbevitel "_s, false},
        {tlotEgyszemélyesZrtAlapszabály, "kylblOkirat", u"Alapszabály - adatbevitel "_s, false},
        {tlotKKTTársaságiSzerződés, "kylblSzerzodes", u"Társasági szerződés - adatbevitel "_s,
         false},
        {tlotEgyéniCégAlapítóOkirat, "kylblSzerzodes", u"Alapító okirat - adatbevitel "_s, false},
        {tlotVégrehajtóiIrodaAlapítóOkirat, "kylblSzerzodes", u"Alapító okirat - adatbevitel "_s,
         false},
        {tlotEszVégrehajtóiIrodaAlapítóOkirat, "kylblSzerzodes", u"Alapító okirat - adatbevitel "_s,
         false},
    };
    QStringList titles;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        // Created without a parent, so the unique_ptr is the sole owner and deletes the stripe at
        // the end of the round.
        std::unique_ptr<TkyStripe> stripe(LOLayout(c.type)->Heading->Create(nullptr));
        auto *heading = qobject_cast<TkyLOKezdete *>(stripe.get());
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->kylblSzerzodes->objectName(), QString::fromLatin1(c.kindLabel));
        EXPECT_EQ(heading->kylblSzerzodes->text(), c.kind);
        EXPECT_EQ(heading->kylblInfo->text(),
                  c.editable ? LOEditableTemplateNotice() : LOPdfNotice());
        EXPECT_TRUE(heading->kylblInfo->text().contains(
            c.editable ? u"'Exportálás -> Szerkeszthető szerződésminta'"_s
                       : u"'Exportálás -> PDF dokumentum generálása'"_s));
        EXPECT_EQ(heading->size(), QSize(666, 125));
        EXPECT_EQ(heading->kyStatusThumbnail->size(), QSize(22, 22));
        // The heading can be detached from its element like the stripes that hold input.
        EXPECT_TRUE(heading->Unassignable());
        titles << heading->kylblMinta->text();
    }
    // Every type names its own document.
    EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), titles.size());
    // Index 7 is the eighth case, tlotVégrehajtóiIrodaAlapítóOkirat. Inserting a case before it
    // shifts the index.
    EXPECT_EQ(titles.at(7), u"A VÉGREHAJTÓI IRODA ALAPÍTÓ OKIRAT MINTÁJA"_s);
}

TEST(TkyLOFejezetCim, IconAndTitleAreCentredAsAPairSixPixelsApart)
{
    // A long and a short caption, since the place of the pair depends on the width of the text.
    for (const QString &caption : {u"Ügyvezetés és képviselet"_s, u"Kelt"_s}) {
        SCOPED_TRACE(caption.toStdString());
        TkyLOFejezetCim title;
        // The title needs no document: setting the caption is enough to lay out the icon and the
        // label.
        title.SetTitle(caption);
        EXPECT_EQ(title.width(), 666);
        EXPECT_EQ(title.height(), 48);
        const QRect icon = title.kyStatusThumbnail->geometry();
        const QRect text = title.kylblTitle->geometry();
        EXPECT_EQ(icon.size(), QSize(19, 19));
        EXPECT_EQ(title.kylblTitle->text(), caption);
        EXPECT_EQ(text.left(), icon.left() + icon.width() + 6);
        // The pair is 19 + 6 + text wide and what is left of 666 is halved. With a text 100 wide
        // the icon starts at 541 / 2 = 270 and the text at 295, which leaves 271 on the right.
        EXPECT_EQ(icon.left(), (666 - 19 - text.width() - 6) / 2);
        // Integer division may leave one side a pixel wider, as in 270 against 271, so a
        // difference of one is accepted.
        EXPECT_LE(std::abs(icon.left() - (666 - text.left() - text.width())), 1);
        EXPECT_GT(text.width(), 0);
    }
}

TEST(TkyVisualLODoc, StateIconsFollowTheirElementsAsTheUserTypes)
{
    ShownView shown;
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
    shown.Settle();
    auto *heading = stripeOf<TkyLOTarsasagiSzerzodesKezdeteKft>(view);
    ASSERT_NE(heading, nullptr);
    // A new Kft lacks its mandatory content.
    EXPECT_EQ(heading->kyStatusThumbnail->KYState(), kysError);
    // Image 2 of the list is the error icon; imageOf in the test of many members spells out the
    // numbers.
    EXPECT_EQ(view.ListViewLO()->At(0)->ImageIndex(), 2);

    TkyLOFejezetCim *keltTitle = titleOf(view, u"Kelt"_s);
    ASSERT_NE(keltTitle, nullptr);
    const int keltItem = listIndexOf(view, u"Kelt"_s);
    // Kelt is required and still empty in a new deed, so its title starts out red.
    EXPECT_EQ(keltTitle->kyStatusThumbnail->KYState(), kysError)
        << int(view.Model()->KftTársaságiSzerződés->Kelt->State());
    EXPECT_EQ(view.ListViewLO()->At(keltItem)->ImageIndex(), 2);
    auto *kelt = stripeOf<TkyLOCommonKelt>(view);
    ASSERT_NE(kelt, nullptr);
    kelt->kyedtHely->setFocus();
    QTest::keyClicks(kelt->kyedtHely, u"Budapest"_s);
    kelt->kydsDatum->setFocus();
    // The keys go to the widget that has the focus, which may be an inner part of the date control
    // and not the control itself.
    QTest::keyClicks(QApplication::focusWidget(), u"2025.03.05"_s);
    // Tab leaves the date box, so that the typed date is taken over before the states are read.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    shown.Settle();
    EXPECT_EQ(view.Model()->KftTársaságiSzerződés->Kelt->Hely->NodeText(), u"Budapest"_s);
    // Only the error is ruled out here. What other state a filled chapter gets is left open, and a
    // failure prints its reason.
    EXPECT_NE(keltTitle->kyStatusThumbnail->KYState(), kysError)
        << view.Model()->KftTársaságiSzerződés->Kelt->StateString().toStdString();
    EXPECT_NE(view.ListViewLO()->At(keltItem)->ImageIndex(), 2);
    // The heading still shows the chapters that are missing.
    EXPECT_EQ(heading->kyStatusThumbnail->KYState(), view.Model()->KftTársaságiSzerződés->State());
}

// A member list of many members: a change in one member, typed or made in the model, turns the
// chapter's icon and its list item's icon, and they come back when it is undone; a member in
// error that is deleted, or a new empty member added and deleted, leaves them right. The first
// member in error gives the chapter its message.
TEST(TkyVisualLODoc, ManyMembersListStateFollowsOneMembersChangeAndTheListsAddsAndDeletes)
{
    // Long enough for the rows far down to be made only as they are brought into view, which
    // typeName relies on MakeRowOf to do.
    constexpr int kMembers = 40;
    const auto nameIn = [](TNamedSequence &members, int i) {
        return members.ItemAs<TKFTTag>(i)->SzemélyAdatok->TermészetesSzemély->Név;
    };
    // The members filled in the model and saved, so that the view opens them as natural persons.
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString saved = dir.filePath(u"tagok.xml"_s);
    {
        // The block destroys this document before the view opens the file, so the two share
        // nothing but the saved XML.
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
        TNamedSequence &members = *document.LétesítőOkirat()->KftTársaságiSzerződés->Tagok->Tag();
        // A new deed already has a first member; further ones are put after the last until there
        // are 40.
        while (members.Count() < kMembers)
            members.AddNewItemAfter(members[members.Count() - 1]);
        for (int i = 0; i < members.Count(); ++i)
            lotesting::fillKftMember(members.ItemAs<TKFTTag>(i), u"Tag %1"_s.arg(i));
        ASSERT_TRUE(document.SaveFileAs(saved));
    }
    ShownView shown;
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.OpenFile(saved));
    auto *tagok = view.Model()->KftTársaságiSzerződés->Tagok;
    TNamedSequence &members = *tagok->Tag();
    // Looks the member up by index at each call. The steps below add and delete members, so a
    // handler kept from an earlier step could belong to a deleted one.
    const auto nameOf = [&](int i) { return nameIn(members, i); };
    const auto shareOf = [&](int i) {
        return members.ItemAs<TKFTTag>(i)->Üzletrész->ÜzletrészMértéke;
    };
    shown.Settle();
    TkyLOFejezetCim *title = titleOf(view, u"Tagok"_s);
    ASSERT_NE(title, nullptr);
    const int listItem = listIndexOf(view, u"Tagok"_s);
    ASSERT_GE(listItem, 0);
    // Error is 2, warning 1 and OK 0. Another state gives -1, which marks an item without one of
    // these icons.
    const auto imageOf = [](TkyState state) {
        return state == kysError ? 2 : state == kysWarning ? 1 : state == kysOK ? 0 : -1;
    };
    // The state of the filled list, whichever it is as long as it is no error. The steps that undo
    // a change must come back to exactly this state.
    const TkyState calm = tagok->State();
    ASSERT_NE(calm, kysError) << tagok->StateString().toStdString();
    // What the chapter shows, against the list's own state and the state expected.
    const auto expectShown = [&](TkyState expected, const QString &message) {
        // Read once and compared three ways: with the expected state, with the title's icon and
        // with the list item's image. An icon that lags behind shows up even when the model is
        // right.
        const TkyState state = tagok->State();
        EXPECT_EQ(state, expected) << tagok->StateString().toStdString();
        if (!message.isEmpty()) {
            EXPECT_EQ(tagok->StateString().toStdString(), message.toStdString());
        }
        EXPECT_EQ(title->kyStatusThumbnail->KYState(), state);
        EXPECT_EQ(view.ListViewLO()->At(listItem)->ImageIndex(), imageOf(state));
    };
    // The name typed over in its memo, brought into view and focused: an empty text as a
    // Backspace over the whole name.
    const auto typeName = [&](int i, const QString &text) {
        // A member far down the list has its row made as it is brought into view.
        view.OiletPaperLO()->MakeRowOf(nameOf(i));
        // Null while no control is bound to the name. In that case the failure names the member
        // and the step goes no further, instead of typing into nothing.
        IkyXMLInputControl *bound = nameOf(i)->XMLInputControl();
        auto *memo = bound ? qobject_cast<TkyMemo *>(bound->GetComponent()) : nullptr;
        if (!memo) {
            ADD_FAILURE() << "member " << i << " has no name memo";
            return;
        }
        view.OiletPaperLO()->ScrollControlInView(memo);
        memo->setFocus();
        // With everything selected the first key replaces the old name, and a single Backspace
        // empties it.
        memo->selectAll();
        if (text.isEmpty())
            QTest::keyClick(memo, Qt::Key_Backspace);
        else
            typeText(memo, text);
        shown.Settle();
        EXPECT_EQ(nameOf(i)->NodeText(), text);
    };
    expectShown(calm, {});

    // A change, the state it must lead to, and a label that names it in a failure.
    struct Step
    {
        const char *what;
        std::function<void()> change;
        TkyState expected;
    };
    // The steps build on one another and their order must stay. Deleting member 10 moves the
    // faulty member 30 to index 29, where it is mended. The blank member put after index 20 sits
    // at 21 and is deleted from there.
    const Step steps[] = {
        {"a middle member's name typed away", [&] { typeName(25, {}); }, kysError},
        {"the name typed back", [&] { typeName(25, u"Tag 25"_s); }, calm},
        {"two members in error of different kinds, the later first",
         [&] {
             WriteText(shareOf(30), u"0.025"_s); // no percentage it takes
             // The later member is put in error first, so the chapter cannot pass by simply
             // keeping the message of whichever error came first in time.
             WriteText(nameOf(10), {});
             // The two texts must differ, or the message could not tell which member speaks for
             // the list.
             EXPECT_NE(members[10]->StateString(), members[30]->StateString());
         },
         kysError},
        {"the earlier one deleted", [&] { ASSERT_TRUE(members.Remove(members[10])); }, kysError},
        {"the later one mended", [&] { WriteText(shareOf(29), u"0.5"_s); }, calm},
        {"a new empty member added in the middle", [&] { members.AddNewItemAfter(members[20]); },
         kysError},
        {"the new member deleted", [&] { ASSERT_TRUE(members.Remove(members[21])); }, calm},
        {"the last member's name typed away", [&] { typeName(members.Count() - 1, {}); }, kysError},
        {"the last member deleted",
         [&] { ASSERT_TRUE(members.Remove(members[members.Count() - 1])); }, calm},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Lets the icons catch up before they are read.
        shown.Settle();
        // The first member in error speaks for the list.
        QString message;
        // Works out the expected message independently of the list: the text of the first member
        // in error, in document order.
        for (int i = 0; i < members.Count() && message.isEmpty(); ++i)
            if (members[i]->State() == kysError)
                message = members[i]->StateString();
        // For a calm list an empty message is passed, which makes expectShown leave the text out
        // of the comparison.
        expectShown(step.expected, step.expected == kysError ? message : QString());
        if (step.expected == kysError) {
            // An error without a text would also skip that comparison, so it is caught here.
            EXPECT_FALSE(message.isEmpty());
        }
    }
    // Forty members, one added and three deleted: member 10, the new blank one and the last.
    EXPECT_EQ(members.Count(), kMembers - 2);
}

// ---- files
// ---------------------------------------------------------------------------------------

TEST(TkyVisualLODoc, SavingANewDocumentAsksForANameOnceAndWritesTheDeed)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kft.xml"_s);
    TkyVisualLODoc view;
    int asked = 0;
    QString answer;
    // Stands in for the file dialog. An empty answer is a cancelled dialog, and the counter shows
    // how often the user would have been asked.
    view.AskFileName = [&](QWidget *) {
        ++asked;
        return answer;
    };
    ASSERT_TRUE(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
    view.StoreCurrentXML(); // as the main window does once it shows the view
    // A new document is not yet in a file but holds no edits either: being saved and being
    // modified are two separate questions.
    EXPECT_FALSE(view.DocumentSaved());
    EXPECT_FALSE(view.IsModified());

    // Save As cancelled: false, nothing written.
    EXPECT_FALSE(view.SaveFileAs());
    EXPECT_EQ(asked, 1);
    // Cancelling must leave the view without a file name as well as the directory without a file.
    EXPECT_TRUE(view.Filename().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    answer = path;
    EXPECT_TRUE(view.SaveFile());
    EXPECT_TRUE(view.SaveFile());
    // Once for the cancelled Save As and once for the first SaveFile. The second SaveFile already
    // has a name and does not ask.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(view.Filename(), path);
    EXPECT_EQ(view.Title(), path);
    EXPECT_TRUE(view.DocumentSaved());
    EXPECT_TRUE(messages.shown.isEmpty());

    const QString text = QString::fromUtf8(readFile(path));
    // The file has been written twice by now, so a single comment also proves that a second save
    // adds no further stamp.
    EXPECT_EQ(text.count(u"<!--"_s), 1);
    EXPECT_TRUE(text.contains(u"<!--Generated by Quintaro "_s + GetProgramVersion() + u"-->"_s));
    for (const QString &filler :
         {u"<lo:CégMegnevezése>Ilmo Kft</lo:CégMegnevezése>"_s,
          u"<lo:AlkalmazásNeve>Quintaro</lo:AlkalmazásNeve>"_s,
          u"<lo:AlkalmazásVerziója>"_s + GetProgramVersion() + u"</lo:AlkalmazásVerziója>"_s})
        EXPECT_TRUE(text.contains(filler)) << filler.toStdString();
    EXPECT_TRUE(text.contains(u"<lo:KftTársaságiSzerződés"_s));

    // An edit: not saved until the next save.
    auto *kelt = stripeOf<TkyLOCommonKelt>(view);
    ASSERT_NE(kelt, nullptr);
    // Changed in the model without a control, so the edited state must come from the document and
    // not from the input.
    view.Model()->KftTársaságiSzerződés->Kelt->Hely->SetXMLNodeText(u"Pécs"_s);
    EXPECT_FALSE(view.DocumentSaved());
    EXPECT_TRUE(view.IsModified());
    // The information about the document is available from the view without opening the file
    // again.
    EXPECT_EQ(view.DocumentInformation().LODocumentType, tlotKftTársaságiSzerződés);
    EXPECT_EQ(view.DocumentInformation().DocumentKind, dkLétesítőOkirat);
}

TEST(TkyVisualLODoc, TheFilledKftReopensWithEveryValueAndUnmodified)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"filled.xml"_s);
    // Written to a temporary directory, so the fixture itself is neither opened nor locked by the
    // view.
    writeFile(path, filledKft());
    ShownView shown;
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.OpenFile(path));
    shown.Settle();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    // Checked right after opening: a control that wrote its value back in another form while
    // binding would show up as a change.
    EXPECT_FALSE(view.IsModified());
    EXPECT_TRUE(view.DocumentSaved());
    EXPECT_EQ(view.Filename(), path);
    EXPECT_EQ(view.Title(), path);

    auto *kelt = stripeOf<TkyLOCommonKelt>(view);
    ASSERT_NE(kelt, nullptr);
    EXPECT_EQ(kelt->kyedtHely->text(), u"Budapest"_s);
    auto *pot = stripeOf<TkyLOPotbefizetesPotbefizetes>(view);
    ASSERT_NE(pot, nullptr);
    bool found = false;
    // The box may group the digits, as in 500 000, so blanks are removed before the search. The
    // box is found by its value, which keeps the test independent of its name.
    for (TkyNumEdit *number : pot->findChildren<TkyNumEdit *>())
        found = found || number->text().remove(u' ').contains(u"500000"_s);
    EXPECT_TRUE(found);
    auto *countersign = stripeOf<TkyLOEllenjegyzes>(view);
    ASSERT_NE(countersign, nullptr);
    EXPECT_TRUE(countersign->kymemEllenjegyzes->toPlainText().contains(u"Dr. Ügyvéd Ödön"_s));
    // Showing the values changed none of them.
    EXPECT_FALSE(view.IsModified());
    // Nothing has changed, so closing must neither ask nor refuse.
    EXPECT_TRUE(view.CloseDocument());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Registration numbers kept as the registry prints them (01-09-111222, the auditor's, the
// member's and the director's of the filled Kft) are valid numbers: no box of them is framed as
// an error, and their chapters' icons and list items are not red for them.
TEST(TkyVisualLODoc, RegistrationNumbersKeptAsTheRegistryPrintsThemAreNoError)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"filled.xml"_s);
    writeFile(path, filledKft());
    ShownView shown;
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.OpenFile(path));
    shown.Settle();
    int numbers = 0;
    // Goes over all the registration number boxes in the view, bound or not.
    for (TkyFirmRegNo *boxes : view.findChildren<TkyFirmRegNo *>()) {
        const auto &handlers = boxes->TextChangeNotificationList().Handlers();
        // The element behind a box is found as the first handler notified of its text changes. The
        // cast gives null when that handler is no element, and such a box is passed over.
        auto *number =
            handlers.isEmpty() ? nullptr : dynamic_cast<TkyNodeHandler *>(handlers.first());
        // Only numbers stored with hyphens matter here; empty ones and those stored without are
        // passed over.
        if (!number || !number->XMLNode().text().contains(u'-'))
            continue;
        ++numbers;
        EXPECT_NE(number->GetState(), kysError) << number->XMLNode().text().toStdString();
    }
    // The auditor's, the member's and the director's number. Without this count the loop could
    // pass without having checked a single one.
    EXPECT_EQ(numbers, 3);
    // The two chapters in which a number of the registry's form could turn the icon red.
    for (const QString &chapter : {u"Könyvvizsgáló"_s, u"Ügyvezetés és képviselet"_s}) {
        SCOPED_TRACE(chapter.toStdString());
        TkyLOFejezetCim *title = titleOf(view, chapter);
        ASSERT_NE(title, nullptr);
        EXPECT_NE(title->kyStatusThumbnail->KYState(), kysError);
        EXPECT_NE(view.ListViewLO()->At(listIndexOf(view, chapter))->ImageIndex(), 2);
    }
}

TEST(TkyVisualLODoc, OnlyAnUpgradedFileAsksToBeSavedWhenClosedAtOnce)
{
    for (const bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded);
        RecordingMessages messages;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"filled.xml"_s);
        writeFile(path, filledKft());
        TkyVisualLODoc view;
        // Replaces the upgrade step. Its return value alone tells the view whether the file was
        // upgraded, so the document is the same in both runs.
        view.Service().UpgradeDocument = [upgraded](xml::Document &) { return upgraded; };
        ASSERT_TRUE(view.OpenFile(path));
        EXPECT_EQ(view.IsModified(), upgraded);
        // Queued in both runs but used up only if the question comes. No closes the document
        // without saving.
        messages.queueAnswer(idNo);
        EXPECT_TRUE(view.CloseDocument());
        // The upgraded file asks once although the user changed nothing; the other closes without
        // a word.
        EXPECT_EQ(messages.shown.size(), upgraded ? 1 : 0);
        EXPECT_EQ(view.kyDocument(), nullptr);
        EXPECT_TRUE(view.OiletPaperLO()->Stripes().isEmpty());
        EXPECT_EQ(view.ListViewLO()->Count(), 0);
    }
}

TEST(TkyVisualLODoc, FilesItCannotShowAreRefused)
{
    // Silent means refused without a message, Damaged refused with the message about a damaged
    // file.
    enum Outcome { Silent, Damaged };
    const QString kft = QString::fromUtf8(filledKft());
    const qsizetype typeStart = kft.indexOf(u"<lo:KftTársaságiSzerződés>"_s);
    const qsizetype typeEnd = kft.indexOf(u"</lo:KftTársaságiSzerződés>"_s) +
                              qsizetype(strlen("</lo:KftTársaságiSzerződés>"));
    QString typeless = kft;
    typeless.remove(typeStart, typeEnd - typeStart);
    struct Case
    {
        const char *name;
        QByteArray bytes;
        Outcome outcome;
        int throwAt; // the stripe whose addition fails; 0 none
    };
    // The request is sound XML but no founding deed, and it is turned down without a message. The
    // last case opens a good file and fails only while its stripes are being built.
    const Case cases[] = {
        {"a request", readFile(fixture(u"request.xml"_s)), Silent, 0},
        {"not XML", "ez nem XML", Damaged, 0},
        {"no type element", typeless.toUtf8(), Damaged, 0},
        {"a failing stripe", kft.toUtf8(), Damaged, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lo.xml"_s);
        writeFile(path, c.bytes);
        TkyVisualLODoc view;
        int added = 0;
        if (c.throwAt > 0)
            view.OnStripeAdded = [&added, &c](TkyStripe *) {
                // The exception's own text must not be shown: when opening a file, the user gets
                // the general message about damage instead.
                if (++added == c.throwAt)
                    throw Exception(u"hiba"_s);
            };
        EXPECT_FALSE(view.OpenFile(path));
        if (c.outcome == Silent) {
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.last().text, damaged);
        }
        // Whatever the reason, a refused file leaves the view as empty as before, including the
        // stripes built ahead of the ninth.
        EXPECT_EQ(view.kyDocument(), nullptr);
        EXPECT_TRUE(view.OiletPaperLO()->Stripes().isEmpty());
        EXPECT_EQ(view.ListViewLO()->Count(), 0);
        // Refusing a file must not change it on disk, so the bytes are compared with those
        // written.
        EXPECT_EQ(readFile(path), c.bytes);
    }
}

// ---- the keyboard and wheel hook
// -----------------------------------------------------------------

TEST(TkyVisualLODoc, TheHookScrollsThePaperByKeysAndWheel)
{
    ShownView shown({1100, 400});
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
    // The hook works only while it is switched on; the last part of the test switches it off
    // again.
    view.HandleEvents(true);
    shown.Settle();
    QScrollBar *bar = view.OiletPaperLO()->verticalScrollBar();
    // The steps below scroll to two pages and to 740. On a shorter paper the scroll bar would cut
    // these values off and the checks would fail for the wrong reason.
    ASSERT_GT(bar->maximum(), 1000);
    auto *kelt = stripeOf<TkyLOCommonKelt>(view);
    ASSERT_NE(kelt, nullptr);
    // A page is three quarters of the view's height, rounded down: 300 for a view 400 high. The
    // quarter that stays in sight keeps the reader's place.
    const int page = view.height() * 3 / 4;

    // The keys act with the focus inside the view.
    QWidget *edit = kelt->kyedtHely;
    edit->setFocus();
    // Set after the focus, because giving a control the focus may itself scroll the paper.
    bar->setValue(0);
    QTest::keyClick(edit, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), page);
    QTest::keyClick(edit, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 2 * page);
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), page);
    // With Control the keys go to the very ends of the paper; End without it is tried separately
    // below.
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);

    // End alone brings the focused control into view.
    kelt->kyedtHely->setFocus();
    // Takes the paper back to the top, away from the place field, which stands near the end of the
    // deed.
    bar->setValue(0);
    QTest::keyClick(kelt->kyedtHely, Qt::Key_End);
    shown.Settle();
    const QRect visible = view.OiletPaperLO()->viewport()->rect();
    // One pixel inside the field's corner is tested, so the field counts as in view once its upper
    // left corner is.
    EXPECT_TRUE(
        visible.contains(kelt->kyedtHely->mapTo(view.OiletPaperLO()->viewport(), QPoint(1, 1))));

    // A wheel notch over the paper: twice its delta against the wheel.
    bar->setValue(500);
    QWidget *viewport = view.OiletPaperLO()->viewport();
    const QPoint at = viewport->rect().center();
    // An angle of -120 is one notch towards the user. The paper moves by twice that the other way:
    // 500 + 240 = 740.
    QWheelEvent down(at, viewport->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &down);
    EXPECT_EQ(bar->value(), 740);

    // With Shift the notch moves the paper sideways; over the list it is the list's.
    QScrollBar *across = view.OiletPaperLO()->horizontalScrollBar();
    // Sideways scrolling can be checked only if there is room for the full 240; where the paper
    // fits the window this part is passed over.
    if (across->maximum() >= 240) {
        across->setValue(0);
        QWheelEvent sideways(at, viewport->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                             Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &sideways);
        EXPECT_EQ(across->value(), 240);
        // The notch with Shift must not move the paper up or down as well.
        EXPECT_EQ(bar->value(), 740);
    }
    QWidget *list = view.ListViewLO()->viewport();
    // The same notch over the chapter list must leave the paper where it is.
    const QPoint onList = list->rect().center();
    QWheelEvent overList(onList, list->mapToGlobal(onList), {}, QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &overList);
    EXPECT_EQ(bar->value(), 740);

    // Another window active: the keys are its own.
    QWidget other;
    showActive(other);
    // The key is sent straight to the edit inside the view, so it is the inactive window and not a
    // missing receiver that stops the scrolling.
    QTest::keyClick(edit, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 740);
    // The view's window is made active again, so that the last check fails or passes on the switch
    // alone.
    showActive(shown.window);

    // Switched off, it leaves the keys alone.
    view.HandleEvents(false);
    edit->setFocus();
    bar->setValue(0);
    QTest::keyClick(edit, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
}

// ---- typing a new Kft to completion
// -----------------------------------------------------------------------------------------------

namespace {

// What the user types for an element, by its local name.
QString valueFor(const TkyNodeHandler *element)
{
    // The local name is enough to choose by, as the same kind of value is typed wherever the name
    // occurs.
    const QString name = element->XMLNode().localName();
    // Values the fields accept where free text would not do. The amount in figures and the one in
    // words belong together: 3000000 and hárommillió. The table is static and built once.
    static const QHash<QString, QString> values = {
        {u"Cégnév"_s, u"Minta Kft."_s},   {u"Főtevékenység"_s, u"Számítógépes programozás"_s},
        {u"Név"_s, u"Minta Tag"_s},       {u"Számmal"_s, u"3000000"_s},
        {u"Betűvel"_s, u"hárommillió"_s}, {u"Pénznem"_s, u"HUF"_s},
        {u"SzavazatSzám"_s, u"1"_s},      {u"SzavazatiArány"_s, u"50"_s},
        {u"Hely"_s, u"Budapest"_s},
    };
    // Elements not in the table get an arbitrary word, which will do only for free text.
    return values.value(name, u"Minta"_s);
}

// The widget a stripe of class S bound to element is, in the view; null when none is.
template<class S>
S *boundStripe(const TkyVisualLODoc &view, const TkyNodeHandler *element)
{
    // Compares handler identity, so of many stripes of one class only the one bound to this very
    // element is returned.
    for (S *stripe : view.findChildren<S *>())
        if (dynamic_cast<const TkyNodeHandler *>(stripe->NodeHandler()) == element)
            return stripe;
    return nullptr;
}

// The elements in error below element whose element children are none in error: what the user
// has still to give.
void missing(TkyDocument *doc, TkyNodeHandler *element, QList<TkyNodeHandler *> &found)
{
    // A branch that is not in error is not entered, which keeps the search to the faulty part of
    // the document. The same test catches a child node without a handler.
    if (!element || element->State() != kysError)
        return;
    // Remembers the length of the list before the children are visited, to see afterwards whether
    // one of them added something.
    const qsizetype before = found.size();
    for (xml::Node child = element->XMLNode().firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            missing(doc, doc->GetHandler(child), found);
    // Nothing was added below, so the fault lies in the element itself. If Kelt is in error
    // because of its empty Hely, only Hely is listed; if none of its children are in error, Kelt
    // itself is.
    if (found.size() == before)
        found.append(element);
}

// Types a value for element through the control the view binds to it, as the user does: text
// and numbers are typed, dates typed as the date boxes take them, an option or check box is
// clicked. An element without a control of its own is given through the view too: a choice of
// check boxes by its first box, an address through its address line's editor, a person by
// choosing a natural person. False when the view offers no way to give it.
bool give(TkyVisualLODoc &view, TkyNodeHandler *element)
{
    TkyDocument *doc = view.kyDocument();
    const auto shown = [&view](QWidget *widget) {
        // An address editor that was open may have taken the activation with it.
        view.window()->activateWindow();
        // Keyboard focus needs an active window, so the typing waits for it. A timeout is recorded
        // as a failure but does not stop the run.
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.window()));
        view.OiletPaperLO()->ScrollControlInView(widget);
        // Several rounds, because handling one event may post further ones, such as a layout after
        // the scrolling.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    const auto click = [&shown](QWidget *widget) {
        shown(widget);
        // Clicks 8 pixels from the left edge at half height, and not in the middle as QTest does
        // by default.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        QCoreApplication::processEvents();
    };
    // The plain case: a control is bound to the element. The other ways below apply only to
    // elements without one.
    if (IkyXMLInputControl *control = element->XMLInputControl()) {
        QObject *component = control->GetComponent();
        if (auto *group = qobject_cast<TkyRadioButtonGroup *>(component)) {
            // A group without buttons offers nothing to click, and the caller then reports the
            // element as stuck.
            if (group->Members().isEmpty())
                return false;
            // The first option serves as well as another, since the aim is an answer and not a
            // particular one.
            click(group->Members().constFirst());
            return true;
        }
        if (auto *box = qobject_cast<TkyCheckBox *>(component)) {
            click(box);
            return true;
        }
        auto *widget = qobject_cast<QWidget *>(component);
        if (!widget)
            return false;
        shown(widget);
        widget->setFocus();
        QCoreApplication::processEvents();
        // Asked for after the events have run: a compound control may pass the focus on to an
        // inner box, and the keys must go there.
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        // The date is typed in the form with dots, while the document stores it with hyphens.
        if (qobject_cast<TkyDateSimple *>(widget)) {
            QTest::keyClicks(focus, u"2025.03.05"_s);
        } else {
            typeText(focus, valueFor(element));
        }
        // Tab goes to whatever has the focus now, as typing may have moved it on. Leaving the
        // control is what completes the input.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        return true;
    }
    // One of several parts (say, a cash or an in-kind contribution): the first part, in the
    // order of the document, that has a control and is empty.
    const std::function<TkyNodeHandler *(const xml::Node &)> firstEmpty =
        [&](const xml::Node &node) -> TkyNodeHandler * {
        // Searches depth first, and a child is tried before its own descendants. It is a
        // std::function because the lambda calls itself.
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
            if (!child.isElement())
                continue;
            TkyNodeHandler *handler = doc->GetHandler(child);
            // A part already filled is passed over, so giving the same element again moves on to
            // the next part.
            if (handler && handler->XMLInputControl() && handler->NodeText().isEmpty())
                return handler;
            if (TkyNodeHandler *below = firstEmpty(child))
                return below;
        }
        return nullptr;
    };
    // A person: a natural person.
    if (auto *person = boundStripe<TkyLOCommonSzemely>(view, element)) {
        // Tried before the search for an empty part. Choosing the kind of person is the whole
        // step; the fields this opens turn up as missing in a later round.
        click(person->kyrbTermeszetesSzemely());
        return true;
    }
    // Goes only one level deep: the part found has a control, so the nested call takes the plain
    // way above.
    if (TkyNodeHandler *part = firstEmpty(element->XMLNode()))
        return give(view, part);
    // Climbs from the element to its ancestors, because the missing value may be a part of the
    // address while the address line is bound to an element above it.
    for (xml::Node node = element->XMLNode(); node && node.isElement(); node = node.parent()) {
        TkyNodeHandler *at = doc->GetHandler(node);
        // An address: the postal code typed into the line's editor names the settlement.
        if (auto *line = boundStripe<TkyLOAddressInput>(view, at)) {
            shown(line);
            line->ShowEditor();
            QCoreApplication::processEvents();
            TkyAddressEdit *editor = line->Editor();
            // The editor exists only after ShowEditor; without one the address cannot be given.
            if (!editor)
                return false;
            editor->kyedtIrsz->setFocus();
            // Only the postal code is typed for the place. The test expects the settlement
            // Budapest in the seat afterwards, which the editor has to derive from 1011.
            typeText(editor->kyedtIrsz, u"1011"_s);
            typeText(editor->kyedtKozterulet, u"Fő"_s);
            typeText(editor->kyedtJelleg, u"utca"_s);
            typeText(editor->kyedtHsz, u"1"_s);
            // As a Tab out of the editor would.
            line->CloseEditor();
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

} // namespace

// A new Kft's heading shows an error, and turns OK once every mandatory value is given through
// the view, as the user gives it.
TEST(TkyVisualLODoc, ANewKftHeadingTurnsFromErrorToOkOnceItsMandatoryContentIsTyped)
{
    // The activity names the program knows, as it loads them at start-up.
    TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s);
    // The activity names are shared by the whole program. The guard empties them however the test
    // ends, also when an ASSERT returns early, so other tests do not see them.
    const auto unload = qScopeGuard([] { TEAORDictionaries::FillTEAORDictionaries({}); });
    ShownView shown(QSize(1100, 800));
    TkyVisualLODoc &view = *shown.view;
    ASSERT_TRUE(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
    shown.Settle();
    auto *heading = stripeOf<TkyLOTarsasagiSzerzodesKezdeteKft>(view);
    ASSERT_NE(heading, nullptr);
    TkyNodeHandler *kft = view.Model()->KftTársaságiSzerződés;
    EXPECT_EQ(heading->kyStatusThumbnail->KYState(), kysError);
    EXPECT_EQ(view.ListViewLO()->At(0)->ImageIndex(), 2);

    QStringList given;
    QStringList stuck;
    // One value per round. The limit of 150 ends the test if the document never becomes complete,
    // and the first element that cannot be given ends it sooner.
    for (int round = 0; round < 150 && stuck.isEmpty(); ++round) {
        QList<TkyNodeHandler *> open;
        // Collected anew in each round, because a value given may bring new required elements with
        // it or settle several at once.
        missing(view.kyDocument(), kft, open);
        if (open.isEmpty())
            break;
        // The first in document order, so the deed is filled from top to bottom.
        TkyNodeHandler *next = open.constFirst();
        QString path;
        // Builds the path by climbing to the root and putting each name in front. It carries no
        // index, so the same field of two members has the same path.
        for (xml::Node n = next->XMLNode(); n && n.isElement(); n = n.parent())
            path.prepend(u'/' + n.localName());
        // Stuck when the view has no way to give the element, or when its path was already given
        // four times and is still missing. A few repeats are allowed, since an element may need
        // several parts and members share paths.
        if (!give(view, next) || given.count(path) > 3)
            stuck << path + u": "_s + next->StateString();
        given << path;
        shown.Settle();
    }
    // The paths given so far are printed on failure, which shows how far the filling came.
    EXPECT_EQ(stuck.join(u'\n').toStdString(), "") << given.join(u'\n').toStdString();
    // Needed besides the empty list of stuck elements: that list is also empty when the rounds
    // simply ran out.
    EXPECT_EQ(kft->State(), kysOK) << kft->StateString().toStdString();
    EXPECT_EQ(heading->kyStatusThumbnail->KYState(), kysOK);
    EXPECT_EQ(view.ListViewLO()->At(0)->ImageIndex(), 0);
    // What was typed reached the document.
    auto *typed = view.Model()->KftTársaságiSzerződés;
    EXPECT_EQ(typed->ÁltalánosAdatok->Cégnév->NodeText(), u"Minta Kft."_s);
    // This value was typed by nobody; it came from the postal code in the address editor.
    EXPECT_EQ(typed->ÁltalánosAdatok->Székhely->TagoltCím->Hely->NodeText(), u"Budapest"_s);
    EXPECT_EQ(typed->Kelt->Hely->NodeText(), u"Budapest"_s);
}

// ---- marks of what is missing
// ----------------------------------------------------------------------

// A new Kft, and the same document saved and opened again, marks what is required from the
// start, before anything is touched: the company name and the seat framed red with the reason
// as their hint, each member's choice of person or firm framed red. Marking changes nothing.
TEST(TkyVisualLODoc, RequiredFieldsAreMarkedAsTheDocumentOpens)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString saved = dir.filePath(u"ujkft.xml"_s);
    {
        // Saved straight from the model without a view, so the file holds an untouched new deed.
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
        ASSERT_TRUE(document.SaveFileAs(saved));
    }
    // Both ways of getting a document must mark alike: the new one and the one read from the file.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "saved and opened" : "new");
        ShownView shown(QSize(1100, 800));
        TkyVisualLODoc &view = *shown.view;
        if (reopened)
            ASSERT_TRUE(view.OpenFile(saved));
        else
            ASSERT_TRUE(view.NewEmptyDocument(tlotKftTársaságiSzerződés));
        shown.Settle();

        auto *general = stripeOf<TkyLOAltalanosAltalanosAdatok>(view);
        ASSERT_NE(general, nullptr);
        const auto *names = view.Model()->KftTársaságiSzerződés->ÁltalánosAdatok;
        EXPECT_TRUE(general->kymemName->XMLError());
        // The hint is the reason given by the element itself, not a text of the control. The next
        // check rules out that both are empty.
        EXPECT_EQ(general->kymemName->toolTip(), names->Cégnév->StateString());
        EXPECT_FALSE(general->kymemName->toolTip().isEmpty());
        TkyMemo *seat = general->kyloaiSzekhely->kymemAddress;
        EXPECT_TRUE(seat->XMLError());
        EXPECT_FALSE(seat->toolTip().isEmpty());
        // What needs nothing stays unmarked.
        EXPECT_FALSE(general->kymemForeignName->XMLError());

        auto *members = stripeOf<TkyLOTagsagKFTTagok>(view);
        ASSERT_NE(members, nullptr);
        const QList<TkyLOCommonSzemely *> choices = members->findChildren<TkyLOCommonSzemely *>();
        // Without a choice stripe the loop below would pass unseen.
        ASSERT_FALSE(choices.isEmpty());
        // isHidden asks whether the mark itself has been hidden, whatever the state of its
        // parents; isVisible would also depend on them.
        for (const TkyLOCommonSzemely *choice : choices)
            EXPECT_FALSE(choice->ChoiceMark()->isHidden());

        if (reopened) {
            // Asked only of the reopened document, which has a saved state to compare with: the
            // marks must not count as an edit.
            EXPECT_FALSE(view.IsModified());
            // Closing must raise no question either. The check on the messages after the loop
            // covers both rounds.
            EXPECT_TRUE(view.CloseDocument());
        }
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
}

} // namespace founding_ui_visuallodoc_test
} // namespace
